#pragma once
// The phase clock: during name picking and the play phase a day or night icon whose fill
// drains as the phase runs out, the whole seconds left, the day or night number (or the
// name-picking title) and, on full-moon nights, the moon. A new day crows, a new night howls;
// the counters of days and nights seen only grow until the next lobby, so a repeated or older
// day-time state never sounds twice.
//
// The clock recomputes everything from the game state whenever the game information, the play
// phase, the trial or the day-time state changes, and counts down on the fixed step.

#include <cstdint>
#include <optional>
#include <vector>

#include "client/hud/PhaseClockRules.h"
#include "client/shell/audio/Sounds.h"
#include "client/ui/UIController.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "platform/ui/UiElements.h"
#include "rules/observations/GameObservations.h"
#include "rules/records/GamePhases.h"
#include "rules/records/TrialRecords.h"
#include "client/game/GameSimulation.h"

class HudTimeChangePanel final : public UIController {
 public:
  static constexpr std::string_view RoosterSound = Sounds::ROOSTER;
  static constexpr std::string_view HowlSound = Sounds::WOLVES;

  platform::Ref<platform::GameObject> dayGO;
  platform::Ref<platform::GameObject> nightGO;
  platform::Ref<platform::GameObject> fullMoon;
  platform::Ref<platform::Image> dayFill;
  platform::Ref<platform::Image> nightFill;
  platform::Ref<platform::TextLabel> timeRemaining;
  int32_t m_dayNumber = 0;
  int32_t m_nightNumber = 0;
  bool started = false;
  std::optional<DaytimeState> cachedDayState;
  float phaseTimeTotal = 0;
  float timeRemainingInPhase = 0;
  std::optional<GameInfo> _gameInfo;
  PlayPhaseState _playPhaseState;
  platform::Ref<platform::TextLabel> _dayNightText;
  platform::Ref<platform::GameObject> _dayNightHUDElementGO;
  std::vector<TrialPhase> timedTrialPhases{TrialPhase::PROSECUTION, TrialPhase::DEFENSE,
                                           TrialPhase::VOTING,      TrialPhase::RESULTS,
                                           TrialPhase::LAST_WORDS,  TrialPhase::PROSECUTION_LAST_WORDS,
                                           TrialPhase::HANGMAN};

  void Start() override;
  void OnDestroy() override { subs_.Clear(); }
  void FixedUpdate() override;

  void HandleGameInfoChanged(const GameInfo& info);
  void HandlePlayPhaseChanged(const PlayPhaseState& state);
  void HandleTrialDataChanged() { Validate(); }
  static bool ShouldShow();
  void Validate();
  void Reset();
  void UpdateDayNightNumber(GamePhase phase, const DaytimeState& state);
  void OnDaytimeChanged(const DaytimeState& state);
  // One fixed step of `stepSeconds`.
  void UpdateTimer(float stepSeconds);

  bool IsShown() const;

 private:
  platform::Routine SubscribeWhenReady();
  void SetShown(bool shown);
  void ShowTime(const std::string& text);

  platform::SubscriptionSet subs_;
};

// Builds the clock under `parent` (the timer canvas).
void BuildPhaseClock(platform::GameObject& parent);
