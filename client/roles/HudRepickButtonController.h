#pragma once
// The repick vote of a lobby whose game type is not a classic variant: the button shows the
// votes so far against the votes required, sends the local player's vote once, and takes
// clicks again only when the server says a vote is allowed. A lobby of one player cannot vote.

#include <cstdint>

#include "client/ui/UIController.h"
#include "platform/core/Object.h"
#include "platform/ui/Button.h"
#include "platform/ui/TextLabel.h"
#include "rules/observations/GameObservations.h"

class HudRepickButtonController final : public UIController {
 public:
  platform::Ref<platform::Button> RepickButton;
  platform::Ref<platform::TextLabel> RepickLabel;

  void Start() override;
  void OnEnable() override;

  void OnGameModeChanged(const GameMode& mode);
  void RepickUpdated(int32_t);
  void RepickAllowedUpdated(bool allowed);
  void HideRepickButton();
  void HandleRepickClick();

 private:
  bool started_ = false;
};

// The repick button on the lobby timer canvas, present in every lobby.
enum class HudCanvas : uint8_t;
void BuildRepickPanels(HudCanvas canvas, platform::GameObject& root);
