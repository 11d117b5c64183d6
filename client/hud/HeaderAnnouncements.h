#pragma once
// The line of text across the top of the game screen in the play phase: that voting begins and
// how many votes put a player on trial, each step of a trial (the defence, the judgment, the
// verdict with its counts, last words, the execution and the executed player's role), whether
// a last will was found, that it is too late to vote, and the doom notices of players about to
// die or dead of guilt or a curse. Every line types itself out; some clear themselves after a
// while, the others stay until the next. The verdict also goes to the chat as a green notice.
//
// Names of players are the simulation's display names, whose markup is already escaped, so a
// player cannot style or break the header with their name.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "client/hud/HeaderRules.h"
#include "client/ui/TypewriterTextPlayerBase.h"
#include "foundation/containers/Observable.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "platform/ui/Canvas.h"
#include "rules/records/DeathRecords.h"
#include "rules/records/GamePhases.h"
#include "rules/records/TrialRecords.h"
#include "rules/records/Tuning.h"

class ChatLogMessage;
class GameInfo;
class GameSimulation;
class VotesNeededState;

class HeaderAnnouncements final : public TypewriterTextPlayerBase {
 public:
  platform::Ref<platform::CanvasGroup> headerCanvasGroup;
  int32_t m_votesNeeded = 0;

  void Start() override;
  void OnDestroy() override;

  void Clear() override;
  void AddLine(const std::string& message) override;

  void HandleOnGameInfoChanged(const GameInfo& info);
  void HandleIncomingChatMessage(const ChatLogMessage& message);
  void HandleVotesNeededObservation(const VotesNeededState& state);
  void HandleTrialDataChanged(const TrialData& trial);
  void HandleExecutedPlayerLastWill(int32_t position, const std::string& lastWillText);
  void HandlePlayerDoom(const PlayerDoom& doom);
  void PostNoticeToChat(const std::string& message);

  bool IsShown() const { return headerCanvasGroup && headerCanvasGroup->alpha() > 0; }

 private:
  platform::Routine ShowVotesNeededAnnouncement();
  platform::Routine ShowHeaderMessage(TrialData trial);
  void UpdateVotesNeededDisplay();
  void ShowVerdict(const TrialData& trial);
  std::string VotesNeededLine() const;
  // The player's display name in white.
  std::string WhiteName(int32_t position) const;
  std::string WithName(std::string_view key, int32_t position) const;

  GameSimulation* sim_ = nullptr;
  platform::SubscriptionSet subscriptions_;
};

// Builds the header under `parent` (the header canvas).
void BuildHeaderAnnouncements(platform::GameObject& parent);
