// The scripted game's days and votes: the first day's dawn, the bots' lines in each
// discussion, and the voting, where the bots gang up on a suspect or two and the player's
// vote is counted and shown.

#include "testserver/ScriptedGame.h"
#include "testserver/ScriptedWrapUp.h"

#include "protocol/game/Messages.h"
#include "rules/observations/GameObservations.h"
#include "rules/observations/PlayerObservations.h"

namespace testserver {

namespace {

// Our own placeholder lines.
const std::vector<std::string> kBotLines = {"Good morning, everyone.",
                                            "Did anyone see anything last night?",
                                            "I have nothing to report yet.",
                                            "Let's hear from the quiet ones.",
                                            "I trust the first speaker.",
                                            "Someone is lying here.",
                                            "We should vote carefully today.",
                                            "I was at home all night, honest."};

}  // namespace

void ScriptedGame::EnterFirstDay() {
  DaytimeState daytime{DaytimeType::DAY, 1};
  SendObservation<DaytimeObservation>(ObservationStatus::UPDATED, daytime);
  ChatLogMessage line(std::make_shared<ChatLogDayNightEntry>(true, 1));
  Send(line);
  if (options_.endScenes.enabled)
    for (ZeraMeetingMessage& meeting : FirstDayMeetings(seats_)) Send(meeting);
}

// ---- the discussions ----------------------------------------------------------------------------

void ScriptedGame::ScheduleBotLines(double seconds) {
  std::vector<int32_t> speakers;
  for (const ScriptedSeat& seat : seats_)
    if (seat.isBot && seat.alive) speakers.push_back(seat.position);
  // Without a living bot there is nobody to pick, and the modulo below would divide by zero.
  if (speakers.empty()) return;
  const double now = Now();
  const int lines = std::max(options_.chatLinesPerDiscussion, 0);
  for (int i = 0; i < lines; ++i) {
    const int32_t speaker = speakers[random_() % speakers.size()];
    const std::string& text = kBotLines[random_() % kBotLines.size()];
    // Each line falls in the middle of its equal share of the phase: 5 lines in 30 seconds come 3,
    // 9, 15, 21 and 27 seconds from now. The times rise, which SendBotLinesDue needs, since it
    // looks only at the front of the queue.
    pendingChat_.push_back({now + seconds * (i + 0.5) / lines, speaker, text});
  }
}

void ScriptedGame::SendBotLinesDue(double now) {
  while (!pendingChat_.empty() && pendingChat_.front().at <= now) {
    // A copy, because the erase destroys the entry. The speaker may have died since the line was
    // scheduled; the line is then dropped.
    const TimedChat chat = pendingChat_.front();
    pendingChat_.erase(pendingChat_.begin());
    const ScriptedSeat* seat = SeatAt(chat.speaker);
    if (seat != nullptr && seat->alive) SendChatLine(chat.speaker, chat.text);
  }
}

// ---- the voting ---------------------------------------------------------------------------------

int32_t ScriptedGame::VotesToPutOnTrial() const {
  int32_t living = 0;
  for (const ScriptedSeat& seat : seats_) living += seat.alive ? 1 : 0;
  // More than half of the living must agree: 9 living need 5 votes, 10 need 6. The half is rounded
  // down before the 1 is added.
  return living / 2 + 1;
}

void ScriptedGame::SendVotesNeeded(bool always) {
  std::vector<PlayerVotingState> votes;
  for (const auto& [voter, target] : votes_) votes.push_back({voter, target, 1});
  // The update stands first in the condition, so votesNeeded_ is worked out anew even when always
  // is true; always only forces the sending when the update reports no change.
  if (!SharedUtils::UpdateVotesNeeded(votes, VotesToPutOnTrial(), votesNeeded_) && !always) return;
  SendObservation<VotesNeededObservation>(ObservationStatus::UPDATED, votesNeeded_);
}

void ScriptedGame::CastBotVotes() {
  votes_.clear();
  // The count the town needs goes out as the voting opens, then with every vote that moves it.
  votesNeeded_ = {};
  SendVotesNeeded(true);
  std::vector<int32_t> candidates;
  // The host's seat is not a candidate for the bots' suspects; other human seats are.
  for (const ScriptedSeat& seat : seats_)
    if (seat.alive && seat.position != humanSeat_) candidates.push_back(seat.position);
  if (candidates.empty()) return;
  // The bots gang up on one or two suspects.
  const int32_t suspectA = candidates[random_() % candidates.size()];
  // The second draw can hit the same seat, and then there is just one suspect.
  const int32_t suspectB = candidates[random_() % candidates.size()];
  for (const ScriptedSeat& seat : seats_) {
    // About a third of the living bots abstain. A suspect does not vote for itself but for the
    // other suspect; with a single suspect that is itself again, so the second check skips it.
    if (!seat.isBot || !seat.alive || random_() % 3 == 0) continue;
    int32_t target = random_() % 2 == 0 ? suspectA : suspectB;
    if (target == seat.position) target = target == suspectA ? suspectB : suspectA;
    if (target == seat.position) continue;
    votes_[seat.position] = target;
    PlayerVotingState vote{seat.position, target, 1};
    SendObservation<PlayerVotingObservation>(ObservationStatus::UPDATED, vote);
    SendVotesNeeded(false);
  }
}

void ScriptedGame::HandleVote(int32_t seat, const MenuChoiceMessage& choice) {
  // HandleMenuChoice hands over whatever it has no other taker for, so other choice types and
  // votes outside the voting are dropped here in silence.
  if (choice.choiceType != MenuChoiceType::Vote || playPhase_ != PlayPhase::VOTING) return;
  const ScriptedSeat* voter = SeatAt(seat);
  // The dead have no vote, and nobody votes for itself or for the dead.
  if (voter == nullptr || !voter->alive) {
    logger_.LogWarning("ScriptedGame: refused a vote of seat " + std::to_string(seat) + ": the seat is not in play");
    return;
  }
  const ScriptedSeat* target = SeatAt(choice.targetIndex);
  // Any mode but TargetPosition takes the vote back: the seat is erased from votes_ and the
  // observation goes out with targetPosition left as constructed. A new target replaces the old
  // one, as votes_ holds one entry for each seat.
  const bool votes = choice.choiceMode == MenuChoiceMode::TargetPosition;
  if (votes && (target == nullptr || !target->alive || choice.targetIndex == seat)) {
    logger_.LogWarning("ScriptedGame: refused a vote of seat " + std::to_string(seat) + " for seat " + std::to_string(choice.targetIndex));
    return;
  }
  PlayerVotingState vote;
  vote.playerPosition = seat;
  if (votes) {
    votes_[seat] = choice.targetIndex;
    vote.targetPosition = choice.targetIndex;
  } else {
    votes_.erase(seat);
  }
  SendObservation<PlayerVotingObservation>(ObservationStatus::UPDATED, vote);
  SendVotesNeeded(false);
}

}  // namespace testserver
