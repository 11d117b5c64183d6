/*
 * Turns changes in the game simulation into single typed lines on a banner that is hidden by its
 * alpha. Start subscribes to the simulation's observables, and each handler picks a text, calls
 * Clear and then AddLine, so a new announcement replaces the one before it. Lines that must come
 * later run as routines, which wait and then go on. The choice of trial, verdict and doom texts
 * and the counting of votes are left to HeaderRules. The number of votes needed is kept in a
 * field, because it can arrive before or after the moment it is announced.
 */
#include "client/hud/HeaderAnnouncements.h"

#include <algorithm>
#include <memory>

#include "client/game/GameObservations.h"
#include "client/game/GameSimulation.h"
#include "client/hud/HudGame.h"
#include "client/shell/ClientRoleExtensions.h"
#include "client/ui/TemplateParts.h"
#include "client/ui/UiPalette.h"
#include "client/ui/UiStyle.h"
#include "foundation/extensions/ClientExtensions.h"
#include "foundation/text/Replace.h"
#include "platform/core/GameObject.h"
#include "platform/core/PlatformLog.h"
#include "protocol/game/EventMessages.h"
#include "rules/chatlog/ChatLogEntries.h"
#include "rules/observations/GameObservations.h"
#include "rules/observations/PlayerObservations.h"

// The alpha is set to 0 before the simulation is looked up, so the banner is hidden even when
// there is none and the method returns early. The observables hand over shared pointers that may
// be null, while the handlers take references; each lambda therefore tests the pointer first.
void HeaderAnnouncements::Start() {
  if (headerCanvasGroup) headerCanvasGroup->SetAlpha(0);
  sim_ = HudGame().Game().GetCurrentGameSim();
  if (!sim_ || !sim_->observations) {
    platform::PlatformLog(platform::LogLevel::Warning, "HeaderAnnouncements: no game simulation; the header stays empty.");
    return;
  }
  GameObservations& store = *sim_->observations;
  subscriptions_ += store.gameInfo.OnDataChanged.Subscribe([this](const std::shared_ptr<GameInfo>& info) {
    if (info) HandleOnGameInfoChanged(*info);
  });
  subscriptions_ += sim_->incomingChatMessage.OnChanged.Subscribe([this](const std::shared_ptr<ChatLogMessage>& message) {
    if (message) HandleIncomingChatMessage(*message);
  });
  subscriptions_ += store.votesNeededObservation.OnDataChanged.Subscribe(
      [this](const std::shared_ptr<VotesNeededState>& state) {
        if (state) HandleVotesNeededObservation(*state);
      });
  subscriptions_ += sim_->trialData.OnChanged.Subscribe([this](const std::shared_ptr<TrialData>& trial) {
    if (trial) HandleTrialDataChanged(*trial);
  });
  subscriptions_ += sim_->executedPlayerLastWill.Subscribe(
      [this](int32_t position, const std::string& will) { HandleExecutedPlayerLastWill(position, will); });
  subscriptions_ += sim_->playerDoom.OnChanged.Subscribe([this](const std::shared_ptr<PlayerDoom>& doom) {
    if (doom) HandlePlayerDoom(*doom);
  });
}

// The subscribed lambdas capture this object, so they have to be dropped before it goes away. With
// sim_ null, a later call to WhiteName falls back to an empty name instead of reading the
// simulation.
void HeaderAnnouncements::OnDestroy() {
  TypewriterTextPlayerBase::OnDestroy();
  subscriptions_.Clear();
  sim_ = nullptr;
}

// Hides the banner along with the text. AddLine is the counterpart that sets the alpha back to 1,
// so a handler that clears and then finds nothing to say leaves no empty banner behind.
void HeaderAnnouncements::Clear() {
  TypewriterTextPlayerBase::Clear();
  if (headerCanvasGroup) headerCanvasGroup->SetAlpha(0);
}

void HeaderAnnouncements::AddLine(const std::string& message) {
  if (headerCanvasGroup) headerCanvasGroup->SetAlpha(1);
  TypewriterTextPlayerBase::AddLine(message);
}

std::string HeaderAnnouncements::WhiteName(int32_t position) const {
  return ExtensionMethods::ToWhiteNameString(sim_ ? sim_->GetDisplayName(position) : std::string());
}

// A text without the placeholder comes back as it was, so callers can pass any key here without
// knowing whether it mentions the player.
std::string HeaderAnnouncements::WithName(std::string_view key, int32_t position) const {
  return ReplaceAll(l10n(key), "%name%", WhiteName(position));
}

// Phases that are not listed leave the current line standing, as does any game phase but PLAY.
void HeaderAnnouncements::HandleOnGameInfoChanged(const GameInfo& info) {
  if (info.gamePhase != GamePhase::PLAY) return;
  switch (info.playPhase) {
    case PlayPhase::VOTING:
    case PlayPhase::TRIBUNAL:
      Clear();
      AddLine(l10n("GUI_VOTE_WILL_BEGIN"));
      ClearLinesIn(Tuning::VOTE_START_ANNOUNCEMENT_TIME);
      // The routine waits one second longer than the opening line is given, so the count follows
      // after that line has been cleared.
      StartRoutine(ShowVotesNeededAnnouncement());
      return;
    case PlayPhase::NIGHT_START: {
      Clear();
      const DaytimeState* day = sim_ && sim_->observations ? sim_->observations->daytime.Data.get() : nullptr;
      // The line is shown from day number 2 on: at number 1 the header is only cleared, at 2 it
      // says that it is too late to vote. Missing daytime data is treated like number 1.
      if (day && day->daynightNumber >= 2) {
        AddLine(l10n("GUI_GAME_DISCUSSION_TOO_LATE_TO_VOTE"));
        ClearLinesIn(Tuning::NIGHT_START_TIME);
      }
      return;
    }
    case PlayPhase::NIGHT:
      Clear();
      return;
    default:
      return;
  }
}

std::string HeaderAnnouncements::VotesNeededLine() const {
  return ReplaceAll(l10n("GUI_XVOTES_NEEDED"), "%x%", "<color=white>" + std::to_string(m_votesNeeded) + "</color>");
}

// Both conditions are tested after the wait, since voting may have ended meanwhile. The count is
// also read only then, so a number that arrived during the wait is the one shown.
platform::Routine HeaderAnnouncements::ShowVotesNeededAnnouncement() {
  co_await platform::WaitSeconds{Tuning::VOTE_START_ANNOUNCEMENT_TIME + 1};
  // Until the server has said how many votes it takes, there is no count to announce.
  if (!HudGame().Game().IsVotingPhase() || m_votesNeeded <= 0) co_return;
  Clear();
  AddLine(VotesNeededLine());
}

// The field is stored before the display is updated because VotesNeededLine reads it. An unchanged
// number does not type the line again: going from 0 to 5 during voting shows it, a second 5 does
// nothing.
void HeaderAnnouncements::HandleVotesNeededObservation(const VotesNeededState& state) {
  const bool changed = state.requiredVotes != m_votesNeeded;
  m_votesNeeded = state.requiredVotes;
  if (changed) UpdateVotesNeededDisplay();
}

void HeaderAnnouncements::UpdateVotesNeededDisplay() {
  if (!HudGame().Game().IsVotingPhase() || m_votesNeeded <= 0) return;
  Clear();
  AddLine(VotesNeededLine());
}

void HeaderAnnouncements::HandleIncomingChatMessage(const ChatLogMessage& message) {
  const auto* vote = dynamic_cast<const ChatLogTrialVoteEntry*>(message.entry.get());
  // The cast gives null for every other kind of chat entry, and votes other than the final result
  // are ignored, so neither disturbs the line on screen.
  if (!vote || vote->trialVote != TrialVote::TrialVoteEnum::FINALRESULT) return;
  // A negative position means that no player was chosen. Position 0 is a real seat and gets the
  // line with a name.
  const std::string line = vote->position < 0 ? l10n("GUI_GAME_DISCUSSION_TOO_LATE_TO_VOTE")
                                              : WithName("GUI_GAME_DISCUSSION_VOTE_FINAL_RESULT", vote->position);
  Clear();
  AddLine(line);
}

// Only whether the will is empty matters here; its text is not shown in the header, and the
// position is not used.
void HeaderAnnouncements::HandleExecutedPlayerLastWill(int32_t, const std::string& lastWillText) {
  Clear();
  if (lastWillText.empty()) {
    AddLine(l10n("GUI_THERE_WAS_NO_WILL"));
    ClearLinesIn(Tuning::NO_LAST_WILL_FOUND_TIME);
  } else {
    AddLine(l10n("GUI_THERE_WAS_A_HANGING_WILL"));
    ClearLinesIn(Tuning::LAST_WILL_FOUND_TIME);
  }
}

void HeaderAnnouncements::HandleTrialDataChanged(const TrialData& trial) { StartRoutine(ShowHeaderMessage(trial)); }

// The trial is taken by value so that the routine owns its copy. A reference could be left
// dangling once the routine has waited and the caller's object is gone.
platform::Routine HeaderAnnouncements::ShowHeaderMessage(TrialData trial) {
  // This test has to come before any Clear, because these steps must leave the previous line in
  // place.
  if (HeaderRules::TrialStepTouchesNothing(trial)) co_return;
  const int32_t defendant = trial.defendantPosition;
  switch (trial.trialPhase) {
    case TrialPhase::RESULTS:
    case TrialPhase::HANGMAN_RESULTS:
      ShowVerdict(trial);
      co_return;
    case TrialPhase::EXECUTION_REVEAL:
    case TrialPhase::HANGMAN_EXECUTION_REVEAL: {
      Clear();
      if (!sim_) co_return;
      // The role comes from the defendant's kill record, and the first match ends the search. Null
      // entries are skipped; if no record matches, the header stays cleared.
      for (const auto& record : sim_->killRecords.Data()) {
        if (!record || record->playerId != defendant) continue;
        const std::string role = ClientRoleExtensions::ToColorizedDisplayString(record->playerRole, record->playerFaction);
        AddLine(ReplaceAll(WithName("GUI_GAME_WHO_DIED_AND_HOW_1_2", defendant), "%role%", role));
        break;
      }
      co_return;
    }
    default:
      break;
  }
  const std::string key = HeaderRules::TrialStepKey(trial.trialPhase, HudGame().Game().AmIOnTrial());
  if (key.empty()) co_return;
  Clear();
  AddLine(WithName(key, defendant));
  if (trial.trialPhase == TrialPhase::RETURNING) ClearLinesIn(Tuning::TRIAL_RETURNING_TIME);
  if (trial.trialPhase == TrialPhase::DEFENSE) {
    co_await platform::WaitSeconds{HeaderRules::DEFENSE_FOLLOW_UP_TIME};
    Clear();
    AddLine(l10n("GUI_GAME_DEFENSE"));
  }
}

// Counts the votes, then fills one text twice: once for the header and once for the chat.
void HeaderAnnouncements::ShowVerdict(const TrialData& trial) {
  Clear();
  if (!sim_ || !sim_->observations) return;
  std::vector<HeaderRules::Voter> seats;
  // A seat without data still adds a default entry, neither valid nor alive. Leaving it out would
  // shift the later seats, and the vote at index 3 would be paired with seat 4.
  for (const DiscussionPlayerObservation& seat : sim_->observations->discussionPlayers)
    seats.push_back(seat.Data ? HeaderRules::Voter{seat.Data->valid, seat.Data->alive} : HeaderRules::Voter{});
  // A missing deck counts as one without the ghost modifier.
  const auto& deck = sim_->roleDeckBuilder.Data();
  const bool ghost = deck && std::find(deck->modifierCards.begin(), deck->modifierCards.end(), Role::GHOST_ZERA) !=
                                 deck->modifierCards.end();
  const HeaderRules::VerdictCount count = HeaderRules::CountVerdict(
      sim_->anonymousJudgmentVotes.Data(), sim_->judgmentVotes.Data(), seats, ghost, trial.defendantPosition);
  const std::string key = HeaderRules::VerdictKey(trial);
  // Without a verdict there is nothing to announce: no empty line, no empty notice.
  if (key.empty()) return;
  const std::string text = l10n(key);
  // The chat version has bold counts and a player mention in place of the name. Positions start at
  // 0 and mentions at 1, so defendant 4 becomes [[@5]].
  const std::string notice =
      ReplaceAll(ReplaceAll(ReplaceAll(text, "%x%", "<b>" + std::to_string(count.guilty) + "</b>"), "%y%",
                            "<b>" + std::to_string(count.innocent) + "</b>"),
                 "%name%", "[[@" + std::to_string(trial.defendantPosition + 1) + "]]");
  const std::string line = ReplaceAll(ReplaceAll(ReplaceAll(text, "%x%", std::to_string(count.guilty)), "%y%",
                                                 std::to_string(count.innocent)),
                                      "%name%", WhiteName(trial.defendantPosition));
  AddLine(line);
  PostNoticeToChat(notice);
}

void HeaderAnnouncements::PostNoticeToChat(const std::string& message) {
  if (!sim_) return;
  auto entry = std::make_shared<ChatLogCustomTextEntry>(message, "green_text");
  entry->showInChat = true;
  entry->showInChatLog = true;
  sim_->PostLocalLine(entry, LocalLineWindow::ChatAndLog);
}

void HeaderAnnouncements::HandlePlayerDoom(const PlayerDoom& doom) {
  // Position -1 stands for no player, and such a notice leaves the header as it was. Past this
  // point the header is cleared, even if the viewer then turns out to have no text for this doom.
  if (doom.doomType == DoomType::NONE || doom.playerPosition == -1) return;
  Clear();
  const std::string key = HeaderRules::DoomKey(doom, HudGame().Game().CheckIfThisIsMe(doom.playerPosition));
  if (key.empty()) return;
  std::string text = WithName(key, doom.playerPosition);
  if (text.empty()) return;
  // The headshot is put in front only after the text is known not to be empty, so a picture never
  // appears without words.
  if (sim_) {
    const std::string headshot = sim_->GetPlayerInlineHeadshotString(doom.playerPosition, 1.1);
    if (!headshot.empty()) text = headshot + text;
  }
  AddLine(text);
}

// The canvas group sits on the root object, above the banner and the label, so one alpha value
// hides both.
void BuildHeaderAnnouncements(platform::GameObject& parent) {
  platform::GameObject& object = platform::GameObject::Create("HeaderAnnouncements", *parent.transform());
  auto* rect = object.AddComponent<platform::RectTransform>();
  rect->SetSizeDelta({640, 100});
  rect->SetAnchoredPosition({0, 520});
  auto* header = object.AddComponent<HeaderAnnouncements>();
  header->headerCanvasGroup = object.AddComponent<platform::CanvasGroup>();
  // A dark banner under the line, so it reads over any part of the town.
  auto& banner = TemplateParts::Child(object, "Banner", {0, 0}, {640, 100});
  TemplateParts::Frame(*banner.AddComponent<platform::Image>(), UiPalette::Panel);
  // Hiding works through alpha and leaves the banner active, so it must not catch clicks meant for
  // what lies beneath it.
  banner.GetComponent<platform::Image>()->SetRaycastTarget(false);
  // The label is 608 by 84 inside a banner of 640 by 100, which leaves 16 at each side and 8 above
  // and below.
  auto* label = TemplateParts::Child(banner, "Text", {0, 0}, {608, 84}).AddComponent<platform::TextLabel>();
  label->SetColor(UiPalette::Accent);
  label->SetAlignment(platform::TextAnchor::MiddleCenter);
  // An announcement reads at heading size and wraps; one too long for the title's two lines
  // ends in an ellipsis rather than running over the stage under it.
  label->SetFontSize(UiStyle::Type::Heading);
  label->SetEnableWordWrapping(true);
  label->SetOverflowMode(platform::TextOverflowMode::Ellipsis);
  header->textLabel = label;
}
