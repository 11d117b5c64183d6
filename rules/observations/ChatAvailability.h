#pragma once
// In which phases a player may type in the day chat. The server keeps, for every player, a
// set of play phases and a set of trial phases and sends the local player's as the
// observation CHAT_AVAILABLE_STAGES. During the TRIAL play phase the trial set decides,
// otherwise the play set. The rules that change the sets (death, jail, trial, silence,
// entertainment) run on the server; they belong to the shared model, so they live here too.

#include <cstdint>

#include "rules/EnumSet.h"
#include "rules/records/GamePhases.h"
#include "rules/observations/Observation.h"
#include "rules/observations/ObservationCollections.h"

class ActiveChatStagesInfo {
 public:
  InsertionOrderedSet<PlayPhase> usablePlayStages;
  InsertionOrderedSet<TrialPhase> usableTrialStages;
  bool m_bIsVIP = false;  // the player is the VIP of a VIP game
  bool operator==(const ActiveChatStagesInfo&) const = default;
};
ZIRE_LISTED_FIELDS_OF(ActiveChatStagesInfo, usablePlayStages, usableTrialStages, m_bIsVIP)

// Body, 3 + a + b: count and play phases, count and trial phases (one byte each, in the
// sets' order), m_bIsVIP bool. Reading empties both sets first.
class ChatAvailableStagesObservation final : public Observation<ActiveChatStagesInfo> {
 public:
  // Starts with the standard chat of a living player.
  ChatAvailableStagesObservation();

  // Not part of the body.
  bool m_bIsSilenced = false;

  ObservationType type() const override { return ObservationType::CHAT_AVAILABLE_STAGES; }
  int32_t GetMessageBodyByteCount() const override;
  void WriteBody(WriteBuffer& writer) const override;
  bool ReadFromInternal() override;

  // Adds the living player's phases to both sets (removes nothing). No event.
  void InitializeStandardChat();
  // The dead talk in nearly every play phase and in every trial phase. Broadcasts.
  void HandleDeath();
  // No event.
  void AddStage(PlayPhase a_phase) { Data->usablePlayStages.Add(a_phase); }
  void RemoveStage(PlayPhase a_phase) { Data->usablePlayStages.Remove(a_phase); }
  void AddStage(TrialPhase a_phase) { Data->usableTrialStages.Add(a_phase); }
  void RemoveStage(TrialPhase a_phase) { Data->usableTrialStages.Remove(a_phase); }
  // A jailed player talks at night; a jailed VIP loses the night instead (broadcast only
  // when it had it).
  void AddJail();
  void StartTrialAsDefendant();
  void StartProsecutionAsProsecutor();
  void StartProsecutionAsDefendant();
  // Takes back the four phases of defendant and prosecutor. Broadcasts.
  void ResetTrial();
  // Empties both sets. Broadcasts.
  void Silence();
  // Back to the standard chat (added to what the sets hold), with NIGHT when the flag says so.
  void ClearSilence(bool a_bCanChatAtNight);
  void SocialiteEntertaining();
  void ClearEntertainment(bool a_bCanChatAtNight);
};

// The trial phases in which a trial's defendant, prosecutor and jurors may type.
struct TrialChattablePhaseLists {
  static constexpr EnumSet<TrialPhase> DefendantTextChattablePhases{
      TrialPhase::DEFENSE, TrialPhase::PROSECUTION, TrialPhase::HANGMAN, TrialPhase::PROSECUTION_LAST_WORDS,
      TrialPhase::VOTING};
  static constexpr EnumSet<TrialPhase> ProsecutionTextChattablePhases{TrialPhase::DEFENSE, TrialPhase::PROSECUTION,
                                                                      TrialPhase::VOTING};
  static constexpr EnumSet<TrialPhase> JurorTextChattablePhases{
      TrialPhase::STARTING,   TrialPhase::PROSECUTION, TrialPhase::HANGMAN,    TrialPhase::PRE_DEFENSE,
      TrialPhase::DEFENSE,    TrialPhase::VOTING,      TrialPhase::RESULTS,    TrialPhase::LAST_WORDS,
      TrialPhase::PROSECUTION_LAST_WORDS, TrialPhase::RETURNING};
};
