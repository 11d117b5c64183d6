#pragma once
// Countdowns to a moment in UTC wall-clock time. The end time is kept, not a frame-time
// remainder, so a countdown keeps its pace while the application is paused or its object is
// disabled, and catches up when it runs again.
//
// TimedBehavior keeps the end time and the remainder; each frame of a running countdown it
// reports the remainder (OnTimerUpdated) and, once at zero, its end (OnTimerRecentlyFinished,
// then OnTimerFinished). Enabling the object re-evaluates at once: an end found then is
// reported there, as "recently finished" too when it lies less than -recentWindow seconds back.
// Each schedule reports its end exactly once: on the first frame after a schedule to zero or to
// a past time, and never again however often the object is enabled, until the next schedule.
//
// PopupTimer raises events, ProgressTimer drains an image's fill, TextTimer writes the remaining
// time into its label (only when the text changes). Main thread only.

#include <functional>
#include <string>

#include "client/ui/UIController.h"
#include "platform/core/Clock.h"
#include "platform/core/Event.h"
#include "platform/ui/UiElements.h"

class TimedBehavior : public UIController {
 public:
  bool IsRunning = false;
  bool IsPaused = false;
  // How far past the end (negative seconds) an end found at enabling still counts as recent.
  float recentWindow = -1;
  // The full length, the reference of progress displays.
  float totalTime = 0;

  float TimeRemaining() const { return timeRemaining_; }
  platform::DateTime endTime() const { return endTime_; }

  void ScheduleFor(float seconds);
  // As ScheduleFor, with `originalTime` as the full length (a countdown resumed part-way).
  void ScheduleForWithOriginalTime(float seconds, float originalTime);
  // `time` is UTC; in the past, the remainder and the full length are negative.
  void ScheduleAt(platform::DateTime time);
  // Pausing keeps the remainder of the first pause; resuming restarts from it.
  void Pause(bool pause);

  void Update() override;
  void OnEnable() override;

 protected:
  virtual void OnTimerRecentlyFinished() {}
  virtual void OnTimerFinished() {}
  virtual void OnTimerUpdated(float /*timeRemaining*/) {}

 private:
  void Schedule(platform::DateTime end, float remaining, float total);
  float SecondsToEnd() const;

  float pauseTime_ = 0;
  platform::DateTime endTime_{};
  float timeRemaining_ = 0;
  // The end of the current schedule has been reported.
  bool endReported_ = true;
};

class PopupTimer : public TimedBehavior {
 public:
  platform::Event<> OnCountdownComplete;
  platform::Event<float> OnTimerUpdate;

  float Seconds() const { return TimeRemaining(); }
  void SetSeconds(float value) {
    IsRunning = true;
    ScheduleFor(value);
  }

 protected:
  void OnTimerFinished() override;
  void OnTimerUpdated(float timeRemaining) override;
};

class ProgressTimer : public TimedBehavior {
 public:
  platform::Ref<platform::Image> ProgressImage;
  bool paused = false;
  std::function<void()> onCountdownComplete = [] {};

  float Seconds() const { return TimeRemaining(); }
  void SetSeconds(float value) { ScheduleFor(value); }
  void SetSecondsWithOriginalTime(float seconds, float originaTime) { ScheduleForWithOriginalTime(seconds, originaTime); }
  // Fills the image again without reporting an end; a running countdown redraws the fill on
  // its next frame.
  void Reset();
  void PauseTimer();
  void UnpauseTimer();
  void ResumeTimer() { UnpauseTimer(); }

  void Start() override;

 protected:
  void OnTimerFinished() override;
  void OnTimerUpdated(float timeRemaining) override;
};

class TextTimer : public TimedBehavior {
 public:
  bool ShowAbbreviations = false;
  bool SmallAbbreviations = false;
  bool LimitToTwoLargest = true;
  // The text shown at the end instead of the zero time, when the key exists.
  std::string KeyForL10nAtZero;
  bool ShowLeadingZeroes = false;
  platform::Ref<platform::TextLabel> text;
  std::function<void()> onTimerFinished = [] {};

  float Seconds() const { return TimeRemaining(); }
  void SetSeconds(float value) {
    IsRunning = true;
    ScheduleFor(value);
  }
  // The display string of a remainder.
  std::string Format(float timeRemaining) const;

  void Awake() override { Create(); }

 protected:
  // Takes the label of its own object; derived timers extend it.
  virtual void Create();
  void OnTimerFinished() override;
  void OnTimerUpdated(float timeRemaining) override;
};
