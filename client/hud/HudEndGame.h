#pragma once
// The results of a finished game on the end-game canvas: a banner that names the winners (or a
// draw) with the way home, and the roster of every seat with the role it played, the winners
// marked. Both follow the simulation's results record and show only in the results phase.

#include <functional>
#include <memory>
#include <vector>

#include "client/ui/UIController.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "platform/ui/TextLabel.h"
#include "rules/observations/GameObservations.h"
#include "rules/records/DeathRecords.h"

enum class HudCanvas : uint8_t;

// One seat of the roster: its number and name, the role it played, and a mark when it won.
class HudEndGameRosterRow final : public UIController {
 public:
  platform::Ref<platform::TextLabel> nameText;
  platform::Ref<platform::TextLabel> roleText;
  platform::Ref<platform::TextLabel> wonText;
};

class HudEndGame final : public UIController {
 public:
  platform::Ref<platform::TextLabel> winText;
  // The roster's panel beside the banner; its rows are copies of the template, under its parent.
  platform::Ref<platform::GameObject> roster;
  platform::Ref<HudEndGameRosterRow> rowTemplate;
  std::vector<platform::Ref<HudEndGameRosterRow>> rows;
  // Leaves the game for the home screen; the client's own leave unless a test sets it.
  std::function<void()> returnHome;

  void Start() override;
  void OnDestroy() override;

  void HandleGameInfoChanged(const GameInfo& info);
  void HandleGameResults(const GameResults& results);
  void HandleOnContinueClick();
  // Raised with the banner's text as the results fill it (what the headless client prints).
  static platform::Event<const std::string&>& OnBannerShown();

 private:
  void FillRoster(const GameResults& results);

  platform::SubscriptionSet subs_;
};

// The banner and the roster on the end-game canvas, and the roster row's template.
void BuildEndGamePanels(HudCanvas canvas, platform::GameObject& root);
void RegisterEndGameTemplates();
