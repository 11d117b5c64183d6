/*
 * Turns the game state into the phase clock's display. Once the services are ready,
 * SubscribeWhenReady connects the state events and calls Validate, which works out the total and
 * remaining time of the current phase; UpdateTimer then counts the remainder down locally and
 * drains the fill of the active icon. A day-time state that arrives before `started` is set waits
 * in cachedDayState until Validate replays it in the play phase. Each run of Validate in a timed
 * phase overwrites the local countdown.
 */
#include "client/hud/HudTimeChangePanel.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "client/game/GameSimulation.h"
#include "client/game/SimulationService.h"
#include "client/hud/HudGame.h"
#include "client/ui/seams/CinematicSeam.h"
#include "foundation/extensions/WaitConditions.h"
#include "foundation/text/Replace.h"
#include "platform/core/Clock.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "rules/records/Tuning.h"

namespace {

// Rounds to the nearest whole second: 12.6 gives "13" and 0.4 gives "0", so the label can read 0
// shortly before the time is up.
std::string NoDecimals(float seconds) {
  char text[32];
  std::snprintf(text, sizeof text, "%.0f", static_cast<double>(seconds));
  return text;
}

bool IsActive(const platform::Ref<platform::GameObject>& object) {
  const platform::GameObject* o = object.Get();
  return o && o->activeSelf();
}

DaytimeState CurrentDaytime() {
  const GameSimulation* sim = HudGame().Game().GetCurrentGameSim();
  if (!sim || !sim->observations) return {};
  return *sim->observations->daytime.Data;
}

}  // namespace

void HudTimeChangePanel::Start() { StartRoutine(SubscribeWhenReady()); }

platform::Routine HudTimeChangePanel::SubscribeWhenReady() {
  co_await WaitForServiceInitialization{};
  GameSimulation* sim = HudGame().Game().GetCurrentGameSim();
  if (sim && sim->observations) {
    GameObservations& store = *sim->observations;
    subs_ += store.daytime.OnDataChanged.Subscribe([this](const std::shared_ptr<DaytimeState>& state) {
      if (state) OnDaytimeChanged(*state);
    });
    subs_ += store.gameInfo.OnDataChanged.Subscribe([this](const std::shared_ptr<GameInfo>& info) {
      if (info) HandleGameInfoChanged(*info);
    });
    subs_ += sim->playPhaseState.OnChanged.Subscribe([this](const PlayPhaseState& s) { HandlePlayPhaseChanged(s); });
    subs_ += sim->trialData.OnChanged.Subscribe([this](const std::shared_ptr<TrialData>&) { HandleTrialDataChanged(); });
  }
  // The subscriptions report changes, so this call shows the state that is already there.
  Validate();
}

void HudTimeChangePanel::HandleGameInfoChanged(const GameInfo& info) {
  // Information that changes neither phase is dropped, because Validate would set the countdown
  // back to the length it computes for the phase.
  if (_gameInfo && _gameInfo->gamePhase == info.gamePhase && _gameInfo->playPhase == info.playPhase) return;
  _gameInfo = info;
  Validate();
}

void HudTimeChangePanel::HandlePlayPhaseChanged(const PlayPhaseState& state) {
  // A stored NONE does not count as a repeat, so whatever state follows it is validated, another
  // NONE included.
  if (_playPhaseState.playPhase != PlayPhase::NONE && _playPhaseState.playPhase == state.playPhase) return;
  _playPhaseState = state;
  Validate();
}

bool HudTimeChangePanel::ShouldShow() {
  const GameView game = HudGame().Game();
  return game.IsGamePhasePlay() || game.IsPickNamesPhase();
}

bool HudTimeChangePanel::IsShown() const { return gameObject() && gameObject()->activeSelf(); }

void HudTimeChangePanel::SetShown(bool shown) {
  if (gameObject()) gameObject()->SetActive(shown);
}

void HudTimeChangePanel::ShowTime(const std::string& text) {
  if (platform::TextLabel* label = timeRemaining.Get()) label->SetText(text);
}

void HudTimeChangePanel::Validate() {
  const GameView game = HudGame().Game();
  const GameInfo& info = game.GetCurrentGameInfo();
  const DaytimeState daytime = CurrentDaytime();
  switch (info.gamePhase) {
    case GamePhase::LOBBY:
    case GamePhase::RESULTS:
      Reset();
      started = false;
      return;
    case GamePhase::PICK_NAMES:
      SetShown(true);
      started = true;
      ShowTime(std::to_string(PhaseClockRules::RoundSeconds(Tuning::PICK_NAMES_TIME)));
      phaseTimeTotal = timeRemainingInPhase = Tuning::PICK_NAMES_TIME;
      UpdateDayNightNumber(info.gamePhase, daytime);
      SetActive(fullMoon, false);
      return;
    case GamePhase::PLAY: {
      SetShown(true);
      started = true;
      const TrialData* trial = game.IsTrialPhase() ? game.GetCurrentTrialData() : nullptr;
      // Outside a trial phase the rules get a null trial and 0. Inside one, untilEnd is the number
      // of seconds from the clock's present time to the end of the trial phase.
      const double untilEnd = trial ? trial->phaseEndTime.SecondsSince(platform::CurrentClock().UtcNow()) : 0.0;
      phaseTimeTotal = PhaseClockRules::PlayPhaseLength(info, trial, timedTrialPhases, untilEnd);
      // Only the remaining time is held at 0 or above; phaseTimeTotal keeps the computed value,
      // which ShowsFor judges below.
      timeRemainingInPhase = std::max(0.0f, phaseTimeTotal);
      ShowTime(std::to_string(PhaseClockRules::RoundSeconds(timeRemainingInPhase)));
      UpdateDayNightNumber(info.gamePhase, daytime);
      // `started` must already be true here, or OnDaytimeChanged would only store the state again.
      if (cachedDayState) OnDaytimeChanged(*cachedDayState);
      SetActive(fullMoon, game.IsFullMoonNight());
      // This comes after the replay because OnDaytimeChanged sets the visibility from ShouldShow
      // alone, which would override the decision made from the phase length.
      SetShown(PhaseClockRules::ShowsFor(phaseTimeTotal));
      return;
    }
    default:
      return;
  }
}

void HudTimeChangePanel::Reset() {
  // With the counters at 0, day 1 and night 1 of the next game pass the number checks in
  // OnDaytimeChanged again.
  m_dayNumber = 0;
  m_nightNumber = 0;
  SetShown(false);
  cachedDayState.reset();
  started = false;
}

void HudTimeChangePanel::UpdateDayNightNumber(GamePhase phase, const DaytimeState& state) {
  platform::TextLabel* label = _dayNightText.Get();
  switch (phase) {
    case GamePhase::PLAY:
      SetActive(_dayNightHUDElementGO, true);
      // Any day-time type but DAY takes the night text. For night 2, "%num%" in the localized text
      // is replaced by "2".
      if (label)
        label->SetText(ReplaceAll(l10n(state.daytimeType == DaytimeType::DAY ? "GUI_DAY_NUM" : "GUI_NIGHT_NUM"), "%num%",
                                  std::to_string(state.daynightNumber)));
      return;
    case GamePhase::PICK_NAMES:
      SetActive(_dayNightHUDElementGO, true);
      if (label) label->SetText(l10n("GUI_PICK_NAMES"));
      return;
    default:
      SetActive(_dayNightHUDElementGO, false);
      return;
  }
}

void HudTimeChangePanel::OnDaytimeChanged(const DaytimeState& state) {
  platform::PlatformLog(platform::LogLevel::Info, "Received DayTimeState message: " +
                                                      std::string(DaytimeTypeName(state.daytimeType)) + " number " +
                                                      std::to_string(state.daynightNumber) + ".");
  if (!started) {
    // Only the latest waiting state is kept; a newer one replaces it.
    cachedDayState = state;
    return;
  }
  SetShown(ShouldShow());
  // The day-time state may come after the phase that validated the title: the title follows it,
  // or the night would still read as the day before it.
  if (state.daytimeType != DaytimeType::NONE) UpdateDayNightNumber(HudGame().Game().GetCurrentGameInfo().gamePhase, state);
  const int32_t number = state.daynightNumber;
  if (state.daytimeType == DaytimeType::DAY) {
    // With m_dayNumber at 2, another day 2 changes neither sound nor icons, while day 3 does both.
    if (number > m_dayNumber) {
      m_dayNumber = number;
      // The day is already counted at this point, so a crow held back by a cinematic is skipped,
      // not played later.
      if (!ICinematicUiSeam::Current().IsCinematicPlaying()) PlaySound(RoosterSound);
      SetActive(dayGO, true);
      SetActive(nightGO, false);
    }
  } else if (number > m_nightNumber) {
    m_nightNumber = number;
    if (state.daytimeType == DaytimeType::NIGHT) {
      PlaySound(HowlSound);
      SetActive(dayGO, false);
      SetActive(nightGO, true);
    }
  }
  // When Validate replays the cached state, `state` refers to the value inside cachedDayState, so
  // the reset has to follow its last use.
  cachedDayState.reset();
}

void HudTimeChangePanel::FixedUpdate() { UpdateTimer(static_cast<float>(platform::Time::deltaTime())); }

void HudTimeChangePanel::UpdateTimer(float stepSeconds) {
  // The countdown runs only while the clock and its parents are active; time spent hidden is not
  // subtracted afterwards.
  if (!started || !ShouldShow() || !gameObject() || !gameObject()->activeInHierarchy()) return;
  timeRemainingInPhase = std::max(0.0f, timeRemainingInPhase - stepSeconds);
  ShowTime(NoDecimals(timeRemainingInPhase));
  // phaseTimeTotal is the divisor below, so a total of 0 or less must stop here.
  if (timeRemainingInPhase == 0 || phaseTimeTotal <= 0) return;
  // The fill is the share still left: 30 of 40 seconds gives 0.75. It goes to the day icon if that
  // is active, else to the night icon.
  const float fill = timeRemainingInPhase / phaseTimeTotal;
  if (IsActive(dayGO)) {
    if (platform::Image* image = dayFill.Get()) image->SetFillAmount(fill);
  } else if (IsActive(nightGO)) {
    if (platform::Image* image = nightFill.Get()) image->SetFillAmount(fill);
  }
}
