/*
 * Keeps the play and trial phases a player may type in, puts them on the wire and applies the game
 * events that change them. The rule methods edit the two sets in place, and those that broadcast
 * do so after their last edit, so listeners are told once per change. Silence leaves a flag up
 * that the defendant's trial starts consult until ClearSilence lowers it.
 */
#include "rules/observations/ChatAvailability.h"

#include "rules/observations/ObservationBodies.h"
#include "rules/RecordCodec.h"

using observation_bodies::CountedBytesSize;
using observation_bodies::ReadCountedBytes;
using observation_bodies::WriteCountedBytes;

ChatAvailableStagesObservation::ChatAvailableStagesObservation() { InitializeStandardChat(); }

int32_t ChatAvailableStagesObservation::GetMessageBodyByteCount() const {
  // The 1 is the VIP bool. A fresh record holds five phases in each set, so its body takes 1 + 5 +
  // 1 + 5 + 1 = 13 bytes.
  return CountedBytesSize(Data->usablePlayStages) + CountedBytesSize(Data->usableTrialStages) + 1;
}

void ChatAvailableStagesObservation::WriteBody(WriteBuffer& writer) const {
  WriteCountedBytes(writer, Data->usablePlayStages);
  WriteCountedBytes(writer, Data->usableTrialStages);
  writer.WriteBool(Data->m_bIsVIP);
}

bool ChatAvailableStagesObservation::ReadFromInternal() {
  Data->usablePlayStages.Clear();
  ReadCountedBytes(*this, [this](uint8_t phase) { Data->usablePlayStages.Add(rules_codec::ReadAsSent<PlayPhase>(phase, "usablePlayStages")); });
  Data->usableTrialStages.Clear();
  ReadCountedBytes(*this, [this](uint8_t phase) { Data->usableTrialStages.Add(rules_codec::ReadAsSent<TrialPhase>(phase, "usableTrialStages")); });
  Data->m_bIsVIP = ReadBool();
  return true;
}

void ChatAvailableStagesObservation::InitializeStandardChat() {
  for (PlayPhase phase : {PlayPhase::FIRST_DISCUSSION, PlayPhase::DISCUSSION, PlayPhase::VOTING, PlayPhase::TRIBUNAL,
                          PlayPhase::NIGHT_START}) {
    AddStage(phase);
  }
  for (TrialPhase phase : {TrialPhase::VOTING, TrialPhase::RESULTS, TrialPhase::EXECUTION, TrialPhase::EXECUTION_REVEAL,
                           TrialPhase::EXECUTION_LAST_WILL}) {
    AddStage(phase);
  }
}

void ChatAvailableStagesObservation::HandleDeath() {
  // Drops what only the living have: FIRST_DISCUSSION is standard chat but is not in the list
  // below. The trial set is not emptied, only added to.
  Data->usablePlayStages.Clear();
  for (PlayPhase phase :
       {PlayPhase::DAY, PlayPhase::WHO_DIED_AND_HOW, PlayPhase::DISCUSSION, PlayPhase::VOTING, PlayPhase::VOTING_RESULTS,
        PlayPhase::PRE_DISCUSSION_DOOM, PlayPhase::POST_DISCUSSION_DOOM, PlayPhase::POST_TRIAL_DOOM,
        PlayPhase::POST_TRIAL_WHO_DIED_AND_HOW, PlayPhase::NIGHT_START, PlayPhase::NIGHT, PlayPhase::NIGHT_END_CINEMATIC,
        PlayPhase::PRE_DISCUSSION, PlayPhase::NIGHT_WRAP_UP, PlayPhase::TRIBUNAL}) {
    AddStage(phase);
  }
  // Walks the enum by number, so it relies on TrialPhase having no gaps between these two values;
  // a phase numbered outside them is not added.
  for (int phase = static_cast<int>(TrialPhase::STARTING); phase <= static_cast<int>(TrialPhase::HANGMAN_EXECUTION_LAST_WILL);
       ++phase) {
    AddStage(static_cast<TrialPhase>(phase));
  }
  Broadcast();
}

void ChatAvailableStagesObservation::AddJail() {
  if (!Data->m_bIsVIP) {
    AddStage(PlayPhase::NIGHT);
    Broadcast();
  } else if (Data->usablePlayStages.Contains(PlayPhase::NIGHT)) {
    RemoveStage(PlayPhase::NIGHT);
    Broadcast();
  }
}

void ChatAvailableStagesObservation::StartTrialAsDefendant() {
  AddStage(TrialPhase::DEFENSE);
  // A silenced defendant still gets DEFENSE, but no last words. StartProsecutionAsDefendant
  // follows the same pattern.
  if (!m_bIsSilenced) AddStage(TrialPhase::LAST_WORDS);
  Broadcast();
}

void ChatAvailableStagesObservation::StartProsecutionAsProsecutor() {
  AddStage(TrialPhase::PROSECUTION);
  Broadcast();
}

void ChatAvailableStagesObservation::StartProsecutionAsDefendant() {
  AddStage(TrialPhase::PROSECUTION);
  if (!m_bIsSilenced) AddStage(TrialPhase::PROSECUTION_LAST_WORDS);
  Broadcast();
}

void ChatAvailableStagesObservation::ResetTrial() {
  // All four go, whichever start method ran, so the caller need not know the player's part in the
  // trial. None of them belongs to the standard chat, which stays whole.
  for (TrialPhase phase :
       {TrialPhase::DEFENSE, TrialPhase::LAST_WORDS, TrialPhase::PROSECUTION, TrialPhase::PROSECUTION_LAST_WORDS}) {
    RemoveStage(phase);
  }
  Broadcast();
}

void ChatAvailableStagesObservation::Silence() {
  m_bIsSilenced = true;
  Data->usablePlayStages.Clear();
  Data->usableTrialStages.Clear();
  Broadcast();
}

void ChatAvailableStagesObservation::ClearSilence(bool a_bCanChatAtNight) {
  m_bIsSilenced = false;
  // Brings back the standard phases only: a DEFENSE held before Silence is not restored, and NIGHT
  // returns only through the parameter.
  InitializeStandardChat();
  if (a_bCanChatAtNight) AddStage(PlayPhase::NIGHT);
  Broadcast();
}

void ChatAvailableStagesObservation::SocialiteEntertaining() {
  AddStage(PlayPhase::NIGHT);
  Broadcast();
}

void ChatAvailableStagesObservation::ClearEntertainment(bool a_bCanChatAtNight) {
  // The set does not record why NIGHT was added, so the caller must say whether the player may
  // still type then for another reason.
  if (!a_bCanChatAtNight) RemoveStage(PlayPhase::NIGHT);
  Broadcast();
}
