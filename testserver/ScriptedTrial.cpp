// The scripted game's trial: the defendant the votes name, the defense, the judgment with the
// bots' and the player's votes, and the verdict with the execution it may bring.

#include "testserver/ScriptedGame.h"

#include "protocol/game/Messages.h"

namespace testserver {

// Carries a trial from the count of the votes to the verdict. CountVotes sets defendant_, which
// the later steps read, so the defense has to come first. StartJudgment empties judgments_ and
// enters the bots' votes, HandleJudgment adds or replaces the players', and AnnounceVerdict counts
// them and kills a guilty defendant. A defendant_ of -1 means nobody stands trial.
void ScriptedGame::EnterDefense(double seconds) {
  CountVotes();
  SendGameInfo(ObservationStatus::UPDATED);
  OpenHangmanTrial();
  TrialStateMessage trial(TrialData(defendant_, TrialProsecutor(), TrialPhase::DEFENSE, static_cast<float>(seconds), TrialVerdict::NONE, false));
  Send(trial);
  // With nobody on trial the cast would turn -1 into seat 255.
  if (options_.targetLists && defendant_ >= 0) {
    ChatStatusMessage typing(static_cast<uint8_t>(defendant_), ChatStatus::TYPING);
    Send(typing);
  }
}

// The most votes win with no threshold, so a single vote can bring a seat to trial. Votes for dead
// or unknown seats are left out.
void ScriptedGame::CountVotes() {
  std::map<int32_t, int> tally;
  for (const auto& [voter, target] : votes_)
    if (const ScriptedSeat* seat = SeatAt(target); seat != nullptr && seat->alive) ++tally[target];
  defendant_ = -1;
  int most = 0;
  // The map runs in rising seat order and only a higher count replaces the leader, so a tie goes
  // to the lowest seat: with 3 votes each for 4 and 9, seat 4 stands trial.
  for (const auto& [target, count] : tally)
    if (count > most) {
      most = count;
      defendant_ = target;
    }
  if (defendant_ < 0) {
    // Nobody voted: the first living bot stands trial, so every game shows a trial.
    for (const ScriptedSeat& seat : seats_)
      if (seat.isBot && seat.alive) {
        defendant_ = seat.position;
        break;
      }
  }
  logger_.Log("ScriptedGame: seat " + std::to_string(defendant_) + " is put on trial with " + std::to_string(most) + " votes");
}

// trialPhase_ has to be VOTING before this runs, because CapabilityOf grants TRIAL only then.
void ScriptedGame::StartJudgment() {
  // Votes left from an earlier trial would otherwise count in this verdict.
  judgments_.clear();
  if (options_.targetLists && defendant_ >= 0) {
    // The defence's line goes out before the judgment begins.
    ChatStatusMessage submitted(static_cast<uint8_t>(defendant_), ChatStatus::SUBMITTED);
    Send(submitted);
    SendChatLine(defendant_, "I am innocent, I swear.");
  }
  // The judges learn they may judge before the judgment opens.
  SendCapabilities();
  TrialStateMessage trial(TrialData(defendant_, TrialProsecutor(), TrialPhase::VOTING, static_cast<float>(options_.judgmentSeconds), TrialVerdict::NONE, false));
  Send(trial);
  for (const ScriptedSeat& seat : seats_) {
    if (!seat.isBot || !seat.alive || seat.position == defendant_) continue;
    // Of the four draws, 0 and 1 mean guilty, 2 innocent and 3 abstain, so a bot says guilty half
    // the time. The option fixes the pick at 0.
    const uint32_t pick = options_.botsJudgeGuilty ? 0 : random_() % 4;
    const auto vote = pick < 2 ? JudgmentVote::JudgmentVoteEnum::GUILTY
                      : pick == 2 ? JudgmentVote::JudgmentVoteEnum::INNOCENT
                                  : JudgmentVote::JudgmentVoteEnum::ABSTAIN;
    // Stored as well as sent, since the verdict is counted from judgments_.
    judgments_[seat.position] = vote;
    JudgmentVoteMessage message(seat.position, false, vote, false, 1);
    Send(message);
  }
}

void ScriptedGame::AnnounceVerdict() {
  int guilty = 0;
  int innocent = 0;
  for (const auto& [voter, vote] : judgments_) {
    guilty += vote == JudgmentVote::JudgmentVoteEnum::GUILTY;
    innocent += vote == JudgmentVote::JudgmentVoteEnum::INNOCENT;
    ChatLogMessage line(std::make_shared<ChatLogJudgmentVoteEntry>(voter, defendant_, false, vote, false, 1));
    Send(line);
  }
  // Guilty needs a strict majority over innocent: 3 to 3 acquits, and so does a trial with no
  // votes. Abstentions count for neither side.
  verdict_ = guilty > innocent ? TrialVerdict::GUILTY : TrialVerdict::INNOCENT;
  TrialStateMessage trial(TrialData(defendant_, TrialProsecutor(), TrialPhase::RESULTS, static_cast<float>(options_.verdictSeconds), verdict_, false));
  Send(trial);
  // Sent again because the right to judge depends on the trial phase and on who is alive.
  SendCapabilities();
  ChatLogMessage verdictLine(std::make_shared<ChatLogTrialVerdictEntry>(defendant_, verdict_));
  Send(verdictLine);
  logger_.Log(std::string("ScriptedGame: the verdict is ") + (verdict_ == TrialVerdict::GUILTY ? "guilty" : "innocent") + " (" +
              std::to_string(guilty) + " to " + std::to_string(innocent) + ")");
  ScriptedSeat* seat = SeatAt(defendant_);
  if (verdict_ != TrialVerdict::GUILTY || seat == nullptr) return;
  PlayExecution();
  // An execution belongs to the current day, so day_ is passed as it is, unlike the night's kills.
  KillRecordMessage kill(Kill(*seat, KilledByReason::EXECUTED, day_, true));
  Send(kill);
  SendDiscussionPlayer(*seat, ObservationStatus::UPDATED);
  SendDeadCard(*seat);
  ShowDeath(*seat, KillType::LYNCHED);
  if (options_.teamAndBetLines) SendGhostBets();
  if (options_.targetLists && !options_.executedWill.empty()) {
    LastWillMessage will(static_cast<uint8_t>(defendant_), options_.executedWill);
    Send(will);
  }
}

// Judgments outside a trial or from the defendant are dropped silently; one from a seat that may
// not judge at the moment, such as a dead one, is logged.
void ScriptedGame::HandleJudgment(int32_t seat, const JudgmentVoteMessage& judgment) {
  if (playPhase_ != PlayPhase::TRIAL || defendant_ < 0 || seat == defendant_) return;
  if (!HasCapability(CapabilityOf(seat), Capability::TRIAL)) {
    logger_.LogWarning("ScriptedGame: refused a judgment of seat " + std::to_string(seat) + ": the seat may not judge now");
    return;
  }
  // Read before the write below, which creates the entry. A first vote is echoed as new; a second
  // replaces it and is echoed as changed.
  const bool changed = judgments_.count(seat) != 0;
  judgments_[seat] = judgment.judgmentVote;
  JudgmentVoteMessage echo(seat, changed, judgment.judgmentVote, false, 1);
  Send(echo);
}

}  // namespace testserver
