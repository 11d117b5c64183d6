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

#include "client/hud/TypewriterTextPlayerBase.h"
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

// What the header decides, without a scene.
namespace HeaderRules {

// The header's own wait between the defence's two lines; every other time is the game's
// shared tuning.
inline constexpr float DEFENSE_FOLLOW_UP_TIME = 3;

// One seat as the judgment count sees it.
struct Voter {
  bool valid = false;
  bool alive = false;
};

struct VerdictCount {
  int32_t guilty = 0;
  int32_t innocent = 0;
  bool operator==(const VerdictCount&) const = default;
};

// The weights of the guilty and innocent votes: the anonymous list alone when it holds any
// entry; otherwise each open vote paired with its seat by index (as far as both lists reach),
// counted only for a valid seat that is alive (or any seat with the ghost modifier in the
// deck) and not the defendant's.
VerdictCount CountVerdict(const std::vector<JudgmentVote>& anonymousVotes, const std::vector<JudgmentVote>& votes,
                          const std::vector<Voter>& seats, bool deckHasGhostModifier, int32_t defendantPosition);

// The verdict's text key; empty when there is no verdict.
std::string VerdictKey(const TrialData& trial);

// The key of the line a trial step shows with the defendant's name, for the steps that show
// just one line; empty for the steps that show nothing, the verdict and the reveal.
std::string TrialStepKey(TrialPhase phase, bool amIOnTrial);

// Whether a trial step leaves the header entirely alone (not even clearing it).
bool TrialStepTouchesNothing(const TrialData& trial);

// The doom notice's key for this viewer, empty when this viewer sees none.
std::string DoomKey(const PlayerDoom& doom, bool isMe);

// Every occurrence of `placeholder` replaced.
std::string Replace(std::string text, std::string_view placeholder, std::string_view value);

}  // namespace HeaderRules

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
