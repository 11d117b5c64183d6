// Countdowns on the manual clock: the frame step, enabling after a pause of the object, the
// recently-finished window, pausing, and the text and fill displays.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "client/ui/TimedBehavior.h"
#include "tests/client/ui/UiTestSupport.h"

namespace {

using uitest::UiFixture;

// A popup timer that also writes down the two end reports of the base.
struct ProbeTimer final : PopupTimer {
  // Points at the fixture's vector, so the reports written here and the "complete" written by the
  // fixture's subscription land in one ordered list.
  std::vector<std::string>* trace = nullptr;

 protected:
  void OnTimerRecentlyFinished() override { trace->push_back("recent"); }
  // The word is pushed before the base call, so whatever the base raises from its own end handling
  // comes after "finished" in the trace.
  void OnTimerFinished() override {
    trace->push_back("finished");
    PopupTimer::OnTimerFinished();
  }
};

// The frame run at the end of the constructor gives the new timer its first frame before a test
// schedules anything.
struct TimedBehaviorTest : UiFixture {
  TimedBehaviorTest() {
    object = &platform::GameObject::Create("Timer");
    timer = object->AddComponent<ProbeTimer>();
    timer->trace = &trace;
    updates = timer->OnTimerUpdate.Subscribe([this](float t) { remaining.push_back(t); });
    complete = timer->OnCountdownComplete.Subscribe([this] { trace.push_back("complete"); });
    Frame();
  }
  // The comparison with 0 is exact, so a report counts only if the remainder was clamped; a last
  // report of -0.01 would be missed and fail the test.
  size_t ZeroUpdates() const {
    size_t n = 0;
    for (float t : remaining) n += t == 0;
    return n;
  }

  platform::GameObject* object = nullptr;
  ProbeTimer* timer = nullptr;
  std::vector<std::string> trace;
  std::vector<float> remaining;
  // Declared last and so destroyed first: the callbacks behind these subscriptions write into the
  // two vectors above.
  platform::Subscription updates, complete;
};

TEST_F(TimedBehaviorTest, ACountdownReportsEveryFrameThenItsEndOnce) {
  timer->ScheduleFor(3);
  RunFor(2.5);
  // More than 100 reports in 2.5 s means a frame step below 25 ms, and it also guarantees that the
  // loop below has neighbours to compare.
  ASSERT_GT(remaining.size(), 100u);
  for (size_t i = 1; i < remaining.size(); ++i) EXPECT_LT(remaining[i], remaining[i - 1]);
  EXPECT_TRUE(trace.empty());
  RunFor(2);
  EXPECT_EQ(trace, (std::vector<std::string>{"recent", "finished", "complete"}));
  EXPECT_EQ(ZeroUpdates(), 2u) << "the frame's own report of 0, then the finished one";
  // Reaching the end does not clear IsRunning. At 4.5 s, which is 1.5 s past the end, the timer
  // still counts as running and its remainder stays at 0.
  EXPECT_TRUE(timer->IsRunning);
  EXPECT_EQ(timer->TimeRemaining(), 0);
}

// The script drives the shared timer, and the two fields after it hold the complete trace and the
// number of exact zero reports expected from that script alone.
struct LifeCase {
  const char* name;
  std::function<void(TimedBehaviorTest&)> script;
  std::vector<std::string> trace;
  size_t zeroUpdates;
};

TEST_F(TimedBehaviorTest, EndsAreReportedOncePerScheduleWhateverHappensToTheObject) {
  const std::vector<LifeCase> cases = {
      {"enabled long after the end: finished, not recent",
       [](TimedBehaviorTest& t) {
         t.timer->ScheduleFor(10);
         t.RunFor(2);
         t.object->SetActive(false);
         // 2 + 20 = 22 s on a schedule of 10, so the object wakes 12 s late, beyond the
         // recently-finished window. Enabling delivers a single zero report, against two when a
         // running frame meets the end.
         t.clock().Advance(20);
         t.object->SetActive(true);
       },
       {"finished", "complete"}, 1},
      {"enabled just after the end: recent, then finished",
       [](TimedBehaviorTest& t) {
         t.timer->ScheduleFor(10);
         t.RunFor(2);
         t.object->SetActive(false);
         // 2 + 8.5 = 10.5 s, only half a second late, which still counts as recent. Together with
         // the case above this puts the window somewhere between 0.5 and 12 s.
         t.clock().Advance(8.5);
         t.object->SetActive(true);
       },
       {"recent", "finished", "complete"}, 1},
      {"enabled again and again after the end",
       [](TimedBehaviorTest& t) {
         t.timer->ScheduleFor(1);
         t.RunFor(2);
         // The end was already reported during RunFor(2). Three rounds of disabling and enabling
         // must add neither a trace entry nor a zero report, so the count stays at 2.
         for (int i = 0; i < 3; ++i) {
           t.object->SetActive(false);
           t.object->SetActive(true);
           t.Frame();
         }
       },
       {"recent", "finished", "complete"}, 2},
      {"scheduled to zero: on the next frame",
       [](TimedBehaviorTest& t) {
         t.timer->ScheduleFor(0);
         // Five frames rather than one, so a timer that repeated its end on later frames would
         // show up in the trace.
         t.Frames(5);
       },
       {"recent", "finished", "complete"}, 2},
      {"scheduled to a past time: on the next frame",
       [](TimedBehaviorTest& t) {
         t.timer->ScheduleAt(t.clock().UtcNow().AddSeconds(-30));
         // The total length keeps its sign while the reported remainder is clamped to 0. "recent"
         // is expected although the end lies 30 s back, because here a running frame meets the
         // end, not an enabling.
         EXPECT_LT(t.timer->totalTime, 0);
         t.Frames(5);
       },
       {"recent", "finished", "complete"}, 2},
      {"a new schedule reports its own end",
       [](TimedBehaviorTest& t) {
         t.timer->ScheduleFor(1);
         t.RunFor(1.5);
         // Scheduling again re-arms the end reports: two schedules with two zero reports each make
         // the expected 4.
         t.timer->SetSeconds(1);
         t.RunFor(1.5);
       },
       {"recent", "finished", "complete", "recent", "finished", "complete"}, 4},
      {"paused across the end: nothing until resumed",
       [](TimedBehaviorTest& t) {
         t.timer->ScheduleFor(2);
         t.RunFor(1);
         t.timer->Pause(true);
         // The clock passes the original end at 2 s while paused. About 1 s was left at the pause,
         // so after resuming, 0.5 s is still silent and the further 1 s brings the end.
         t.RunFor(5);
         EXPECT_TRUE(t.trace.empty());
         t.timer->Pause(false);
         t.RunFor(0.5);
         EXPECT_TRUE(t.trace.empty());
         t.RunFor(1);
       },
       {"recent", "finished", "complete"}, 2},
  };
  for (const LifeCase& c : cases) {
    SCOPED_TRACE(c.name);
    trace.clear();
    remaining.clear();
    c.script(*this);
    EXPECT_EQ(trace, c.trace);
    EXPECT_EQ(ZeroUpdates(), c.zeroUpdates);
    // The cases share one timer, so it is left unpaused and stopped for the next script. IsRunning
    // has to be cleared last, because Pause(false) sets it again.
    timer->Pause(true);
    timer->Pause(false);
    timer->IsRunning = false;
  }
}

TEST_F(TimedBehaviorTest, PauseKeepsTheRemainderOfTheFirstPause) {
  timer->ScheduleFor(10);
  RunFor(3);
  const float atPause = timer->TimeRemaining();
  timer->Pause(true);
  RunFor(2);
  // A second pause must not measure again: about 7 s were left at the first one, and taking the
  // remainder now would give 5.
  timer->Pause(true);
  EXPECT_TRUE(timer->IsPaused);
  EXPECT_FALSE(timer->IsRunning);
  RunFor(4);
  timer->Pause(false);
  EXPECT_FALSE(timer->IsPaused);
  EXPECT_FLOAT_EQ(timer->TimeRemaining(), atPause);
  // The end moves to the moment of resuming plus the kept remainder: paused at 3 s and resumed at
  // 9 s, the countdown now ends at about 16 s instead of 10.
  EXPECT_NEAR(timer->endTime().SecondsSince(clock().UtcNow()), atPause, 1e-3);
}

TEST_F(TimedBehaviorTest, ResumingATimerThatWasNeverPausedKeepsItsEndTime) {
  timer->ScheduleFor(5);
  const platform::DateTime end = timer->endTime();
  // Stopping through the flag stores no remainder, so resuming has nothing to rebuild the end from
  // and must leave it alone; the second that passes meanwhile is lost to the countdown.
  timer->IsRunning = false;
  RunFor(1);
  // Taken before resuming, so the final check proves that resuming and one frame together give
  // exactly one report.
  const size_t reports = remaining.size();
  timer->Pause(false);
  EXPECT_TRUE(timer->IsRunning);
  EXPECT_EQ(timer->endTime(), end);
  Frame();
  EXPECT_EQ(remaining.size(), reports + 1);
}

// The label is added before the timer, and no frame is run here, so the first test can check that
// the timer holds its label without one.
struct TextTimerTest : UiFixture {
  TextTimerTest() {
    auto& object = platform::GameObject::Create("Text");
    label = object.AddComponent<platform::TextLabel>();
    timer = object.AddComponent<TextTimer>();
  }
  platform::TextLabel* label = nullptr;
  TextTimer* timer = nullptr;
};

TEST_F(TextTimerTest, TheLabelShowsTheRemainderRoundedUpInTheChosenForm) {
  struct Case {
    float seconds;
    bool twoLargest, abbreviations, leadingZeroes;
    const char* shown;
  };
  // 59.2 rounds up to 60 s and carries into the minute. 3725 is 1 h, 2 min and 5 s. Rounding up
  // also hides the small frame step that passes before the label is read.
  const std::vector<Case> cases = {
      {59.2f, true, false, false, "1:00"},
      {59.2f, true, true, false, "1m 0s"},
      {3725, false, false, true, "01:02:05"},
      {3725, false, false, false, "1:2:5"},
      {0.2f, true, false, false, "0:01"},
  };
  EXPECT_TRUE(timer->text) << "the label of its own object";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shown);
    timer->LimitToTwoLargest = c.twoLargest;
    timer->ShowAbbreviations = c.abbreviations;
    timer->ShowLeadingZeroes = c.leadingZeroes;
    // A marker text, so that a draw made by SetSeconds itself would be noticed.
    label->SetText("before");
    timer->SetSeconds(c.seconds);
    EXPECT_EQ(label->text(), "before") << "setting the time draws nothing";
    Frame();
    EXPECT_EQ(label->text(), c.shown);
  }
}

TEST_F(TextTimerTest, TheEndShowsTheKeysTextWhenItExists) {
  int finished = 0;
  timer->onTimerFinished = [&] { ++finished; };
  timer->KeyForL10nAtZero = "GUI_TIME_UP";
  timer->SetSeconds(1);
  RunFor(1.5);
  EXPECT_EQ(label->text(), "0:00") << "a key missing from the table leaves the zero time";
  EXPECT_EQ(finished, 1);

  // The text is added after the first countdown has ended, so the second one passes only if the
  // key is looked up again at its own end.
  localization->Set("GUI_TIME_UP", "Time's up");
  timer->SetSeconds(1);
  RunFor(1.5);
  EXPECT_EQ(label->text(), "Time's up");
  EXPECT_EQ(finished, 2);
}

TEST_F(TextTimerTest, WithoutALabelTheCountdownStillEnds) {
  auto* bare = platform::GameObject::Create("Bare").AddComponent<TextTimer>();
  int finished = 0;
  bare->onTimerFinished = [&] { ++finished; };
  bare->SetSeconds(1);
  RunFor(1.5);
  EXPECT_EQ(finished, 1);
}

struct ProgressTimerTest : UiFixture {
  ProgressTimerTest() {
    auto& object = platform::GameObject::Create("Bar");
    image = object.AddComponent<platform::Image>();
    timer = object.AddComponent<ProgressTimer>();
    timer->onCountdownComplete = [this] { ++completed; };
    Frame();
  }
  platform::Image* image = nullptr;
  ProgressTimer* timer = nullptr;
  int completed = 0;
};

TEST_F(ProgressTimerTest, TheFillDrainsFromFullToEmpty) {
  // Five seconds left of ten gives 5 / 10 = 0.5, where a fill based on the remainder alone would
  // start at 1. Three seconds later it is 2 / 10 = 0.2.
  timer->SetSecondsWithOriginalTime(5, 10);
  Frame();
  EXPECT_NEAR(image->fillAmount(), 0.5f, 0.01f) << "a resumed countdown keeps its full length";
  RunFor(3);
  EXPECT_NEAR(image->fillAmount(), 0.2f, 0.01f);
  RunFor(3);
  EXPECT_EQ(image->fillAmount(), 0);
  EXPECT_EQ(completed, 1);
}

TEST_F(ProgressTimerTest, ResetFillsWithoutReportingAnEnd) {
  timer->SetSeconds(4);
  RunFor(2);
  // Reset touches the picture and not the schedule: the fill jumps to 1, and the next frame draws
  // 2 / 4 = 0.5 again. The end still arrives at 4 s.
  timer->Reset();
  EXPECT_EQ(image->fillAmount(), 1);
  EXPECT_EQ(completed, 0);
  Frame();
  EXPECT_NEAR(image->fillAmount(), 0.5f, 0.01f) << "the running countdown redraws";
  RunFor(3);
  EXPECT_EQ(completed, 1);
}

TEST_F(ProgressTimerTest, ALengthOfZeroShowsAFullFill) {
  // A value that is neither empty nor full, so the 1 below must have been written by the timer.
  // With a length of 0 there is no ratio to take, and the fill is full although the countdown
  // ends.
  image->SetFillAmount(0.3f);
  timer->SetSeconds(0);
  Frame();
  EXPECT_EQ(image->fillAmount(), 1);
  EXPECT_EQ(completed, 1);
}

TEST_F(ProgressTimerTest, PauseAndUnpauseAreLoggedAndStopTheDrain) {
  timer->SetSeconds(4);
  RunFor(1);
  timer->PauseTimer();
  // Read after pausing and compared exactly two seconds later, so even one more frame of draining
  // would fail.
  const float fill = image->fillAmount();
  RunFor(2);
  EXPECT_EQ(image->fillAmount(), fill);
  EXPECT_TRUE(timer->paused);
  timer->ResumeTimer();
  EXPECT_FALSE(timer->paused);
  EXPECT_EQ(EngineLogCount("Calling PauseTimer."), 1u);
  // ResumeTimer logs the "Unpause" wording, so this text is not the method's name.
  EXPECT_EQ(EngineLogCount("Calling UnpauseTimer."), 1u);
}

TEST_F(ProgressTimerTest, WithoutAnImageItWarnsAndStillEnds) {
  auto* bare = platform::GameObject::Create("Bare").AddComponent<ProgressTimer>();
  int done = 0;
  bare->onCountdownComplete = [&] { ++done; };
  Frame();
  // The fixture's own timer has an image, so the single warning comes from the bare one.
  EXPECT_EQ(EngineLogCount("Unable to retrieve Image component for ProgressTimer."), 1u);
  bare->SetSeconds(1);
  RunFor(1.5);
  EXPECT_EQ(done, 1);
}

}  // namespace
