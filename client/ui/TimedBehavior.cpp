/*
 * Derives the remainder from the stored end time and the UTC clock whenever it is needed.
 * Scheduling arms the countdown, then Update or OnEnable, whichever first finds the end passed,
 * reports it through the virtual hooks. The two share endReported_, which stops a second report.
 * The derived timers override the hooks to raise events, set an image's fill or write a label.
 */
#include "client/ui/TimedBehavior.h"

#include <cmath>

#include "foundation/text/TimeUtils.h"

// ---- TimedBehavior

float TimedBehavior::SecondsToEnd() const {
  return static_cast<float>(endTime_.SecondsSince(platform::CurrentClock().UtcNow()));
}

void TimedBehavior::Schedule(platform::DateTime end, float remaining, float total) {
  endTime_ = end;
  timeRemaining_ = remaining;
  totalTime = total;
  IsRunning = true;
  // Re-arms the report. The flag starts out true, so a timer that was never scheduled stays silent
  // even when IsRunning is set.
  endReported_ = false;
}

void TimedBehavior::ScheduleFor(float seconds) {
  Schedule(platform::CurrentClock().UtcNow().AddSeconds(seconds), seconds, seconds);
}

void TimedBehavior::ScheduleForWithOriginalTime(float seconds, float originalTime) {
  // Scheduling 30 seconds with an original time of 120 makes a ProgressTimer begin at 30 / 120 =
  // 0.25 of its fill.
  Schedule(platform::CurrentClock().UtcNow().AddSeconds(seconds), seconds, originalTime);
}

void TimedBehavior::ScheduleAt(platform::DateTime time) {
  const float seconds = static_cast<float>(time.SecondsSince(platform::CurrentClock().UtcNow()));
  Schedule(time, seconds, seconds);
}

void TimedBehavior::Pause(bool pause) {
  if (pause) {
    if (!IsPaused) {
      // Takes the remainder as last stored, without reading the clock again.
      pauseTime_ = timeRemaining_;
      IsPaused = true;
    }
    IsRunning = false;
    return;
  }
  if (IsPaused) {
    timeRemaining_ = pauseTime_;
    // The old end time kept approaching during the pause, so a new one is set: paused with 20
    // seconds left and resumed an hour later, the countdown ends 20 seconds from now.
    endTime_ = platform::CurrentClock().UtcNow().AddSeconds(pauseTime_);
    IsPaused = false;
  }
  IsRunning = true;
}

void TimedBehavior::Update() {
  if (!IsRunning || endReported_) return;
  float t = SecondsToEnd();
  if (t <= 0) t = 0;
  timeRemaining_ = t;
  OnTimerUpdated(t);
  if (t <= 0) {
    // Set before the hooks run, because a hook may schedule again; setting it afterwards would
    // silence the new countdown. IsRunning stays true after the end, so this flag is what stops
    // further updates.
    endReported_ = true;
    OnTimerRecentlyFinished();
    OnTimerFinished();
  }
}

void TimedBehavior::OnEnable() {
  if (!IsRunning) return;
  timeRemaining_ = SecondsToEnd();
  if (timeRemaining_ > 0) return;
  if (!endReported_) {
    endReported_ = true;
    // Needs the unclamped negative remainder. With the window at -1, an end 0.4 seconds ago counts
    // as recent (-0.4 > -1), while one 5 seconds ago gets only OnTimerFinished.
    if (timeRemaining_ > recentWindow) OnTimerRecentlyFinished();
    OnTimerFinished();
  }
  timeRemaining_ = 0;
}

// ---- PopupTimer

void PopupTimer::OnTimerUpdated(float timeRemaining) { OnTimerUpdate.Raise(timeRemaining); }

void PopupTimer::OnTimerFinished() {
  // OnEnable reports an end without calling OnTimerUpdated, so the zero is sent from here. After
  // an end found in Update, listeners receive 0 a second time before the completion event.
  OnTimerUpdated(0);
  OnCountdownComplete.Raise();
}

// ---- ProgressTimer

void ProgressTimer::Start() {
  ProgressImage = GetComponent<platform::Image>();
  if (!ProgressImage) platform::PlatformLog(platform::LogLevel::Warning, "Unable to retrieve Image component for ProgressTimer.");
}

void ProgressTimer::OnTimerUpdated(float timeRemaining) {
  // Without a positive length there is nothing to drain: the image stays full.
  if (platform::Image* image = ProgressImage.Get()) image->SetFillAmount(totalTime > 0 ? timeRemaining / totalTime : 1.0f);
}

void ProgressTimer::OnTimerFinished() {
  OnTimerUpdated(0);
  if (onCountdownComplete) onCountdownComplete();
}

void ProgressTimer::Reset() {
  paused = false;
  if (platform::Image* image = ProgressImage.Get()) image->SetFillAmount(1);
}

void ProgressTimer::PauseTimer() {
  platform::PlatformLog(platform::LogLevel::Info, "Calling PauseTimer.");
  paused = true;
  Pause(true);
}

void ProgressTimer::UnpauseTimer() {
  platform::PlatformLog(platform::LogLevel::Info, "Calling UnpauseTimer.");
  paused = false;
  Pause(false);
}

// ---- TextTimer

void TextTimer::Create() { text = GetComponent<platform::TextLabel>(); }

std::string TextTimer::Format(float timeRemaining) const {
  // Rounding up keeps a started second on display: 59.3 shows as 60 and 0.2 as 1, so zero appears
  // only at the end.
  const int32_t seconds = static_cast<int32_t>(std::ceil(timeRemaining));
  return LimitToTwoLargest ? TimeUtils::ConvertToDHMSwLargestTwoElements(seconds, ShowAbbreviations, SmallAbbreviations)
                           : TimeUtils::ConvertToHMS(seconds, ShowAbbreviations, ShowLeadingZeroes);
}

void TextTimer::OnTimerUpdated(float timeRemaining) {
  platform::TextLabel* label = text.Get();
  if (!label) return;
  std::string display = Format(timeRemaining);
  if (label->text() != display) label->SetText(std::move(display));
}

void TextTimer::OnTimerFinished() {
  // The zero time goes in first and stays as the fallback; the localized text replaces it only
  // when the key is set and exists. The callback comes last, so it finds the final text on the
  // label.
  OnTimerUpdated(0);
  if (!KeyForL10nAtZero.empty() && l10nStringExists(KeyForL10nAtZero))
    if (platform::TextLabel* label = text.Get()) label->SetText(l10n(KeyForL10nAtZero));
  if (onTimerFinished) onTimerFinished();
}
