/*
 * Plays small timelines through a TimelineDirector and checks which markers it emits in each step
 * and where its clip tracks put an object. The fixture subscribes to signals, to the stop and to
 * one action, and gathers them all in one list, so order across the kinds can be compared. Time
 * moves only through Step and SetTime; passing a marker emits it in the first case and not in the
 * second.
 */
#include "platform/render/Timeline.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "tests/support/EngineScope.h"
#include "tests/support/TestEnv.h"

namespace {

using platform::AnimationClip;
using platform::AnimationCurve;
using platform::AnimationEvent;
using platform::Animator;
using platform::ClipTrack;
using platform::ClipTrackKind;
using platform::GameObject;
using platform::Timeline;
using platform::TimelineDirector;
using platform::TimelineMarker;
using Kind = TimelineMarker::Kind;
using Strings = std::vector<std::string>;

struct TimelineFixture : ::testing::Test {
  TimelineFixture() {
    auto t = std::make_shared<Timeline>();
    t->name = "Reveal";
    t->duration = 4;
    // Given out of order: the director emits them by time.
    t->markers = {{2, Kind::Action, "Open", "Door", AnimationEvent::Argument::Int, 2, ""},
                  {0, Kind::Signal, "Begin", "", AnimationEvent::Argument::None, 0, ""},
                  {1, Kind::Signal, "Card", "", AnimationEvent::Argument::None, 0, ""},
                  {3, Kind::Action, "Shut", "Door", AnimationEvent::Argument::String, 0, "slam"},
                  {3, Kind::Signal, "Flash", "", AnimationEvent::Argument::None, 0, ""},
                  {4, Kind::Signal, "End", "", AnimationEvent::Argument::None, 0, ""}};
    timeline = t;
    director->SetTimeline(timeline);
    subs.push_back(director->onLabelSignal.Subscribe([this](const std::string& l) { seen.push_back(l); }));
    subs.push_back(director->onStopped.Subscribe([this] { seen.push_back("stopped"); }));
    subs.push_back(director->AddActionHandler("Door", "Open", [this](const TimelineMarker& m) {
      seen.push_back("Open " + std::to_string(m.intParameter));
    }));
  }
  // What the step emitted.
  Strings Step(double seconds) {
    // Clears first, so the result holds only what this step emitted.
    seen.clear();
    director->Step(seconds);
    return seen;
  }

  testsupport::PlatformLogCapture logs;
  testsupport::EngineScope env;
  GameObject& go = GameObject::Create("Cinematic");
  TimelineDirector* director = go.AddComponent<TimelineDirector>();
  std::shared_ptr<const Timeline> timeline;
  std::vector<platform::Subscription> subs;
  Strings seen;
};

TEST_F(TimelineFixture, PlayingEmitsEachMarkerItPassesOnceInTimeOrder) {
  director->Play();
  struct Case {
    double step;
    Strings emitted;
  };
  // The steps reach 0.5, 1, 1.5, 2.5 and then 4, as the time stops at the duration. A marker at
  // the starting time is emitted, and one landed on exactly is not repeated by the next step. The
  // stop comes after the last marker.
  const Case cases[] = {
      {0.5, {"Begin"}},
      {0.5, {"Card"}},  // exactly on the marker's time
      {0.5, {}},
      {1, {"Open 2"}},
      {2, {"Flash", "End", "stopped"}},
      {1, {}},
  };
  for (const Case& c : cases) EXPECT_EQ(Step(c.step), c.emitted) << "to " << director->time();
  EXPECT_FALSE(director->isPlaying());
  EXPECT_DOUBLE_EQ(director->time(), 4);
  EXPECT_TRUE(testsupport::HasLine(logs, "no action 'Shut' on 'Door'")) << "an action nobody handles is told";
}

TEST_F(TimelineFixture, PauseResumeAndASeekEmitOnlyTheMarkersPlayPasses) {
  director->Play();
  EXPECT_EQ(Step(0.25), (Strings{"Begin"}));
  director->Pause();
  EXPECT_EQ(Step(5), Strings{}) << "paused";
  EXPECT_DOUBLE_EQ(director->time(), 0.25);
  director->Resume();
  // From 0.25 to 1.25, which shows that the 5 seconds stepped while paused were not saved up.
  EXPECT_EQ(Step(1), (Strings{"Card"}));

  director->SetTime(3.5);  // past Open, Shut and Flash
  // Runs from 3.5 to 3.75, where there is no marker; those jumped over are not caught up on.
  EXPECT_EQ(Step(0.25), Strings{});
  EXPECT_EQ(Step(1), (Strings{"End", "stopped"}));

  director->SetTime(1);
  director->Play();
  EXPECT_EQ(Step(0.5), (Strings{"Card"})) << "playing on from a seek emits the marker at that time";
  director->SetTime(0);
  EXPECT_EQ(Step(0.5), (Strings{"Begin"})) << "a seek back plays the markers again";

  // A handler that seeks ends the step it is called from.
  director->SetTime(1.5);
  subs.push_back(director->AddActionHandler("Door", "Open", [this](const TimelineMarker&) { director->SetTime(0.5); }));
  // The step would have gone from 1.5 to 3.5. At 2 both handlers for Open run, the fixture's and
  // the one that seeks, and the rest of the step is then dropped: the time stays at 0.5 exactly.
  EXPECT_EQ(Step(2), (Strings{"Open 2"})) << "Flash and the rest wait";
  EXPECT_DOUBLE_EQ(director->time(), 0.5);
  EXPECT_EQ(Step(0.75), (Strings{"Card"}));
}

TEST_F(TimelineFixture, TracksSampleTheirClipOnTheBoundAnimatorAndHoldItsEnd) {
  auto slide = std::make_shared<AnimationClip>();
  slide->name = "Slide";
  slide->length = 1;
  slide->tracks = {ClipTrack::Vector(ClipTrackKind::Position, "", AnimationCurve::Linear(0, 0, 1, 10), AnimationCurve(),
                                     AnimationCurve())};
  auto t = std::make_shared<Timeline>();
  t->name = "Move";
  t->duration = 4;
  // Each entry gives start time, clip, offset into the clip and length. The second starts at 2.5,
  // half way into the slide, and runs for 0.25 s; a length of -1 lets the clip run to its own end.
  t->tracks = {{"Actor", {{1, slide, 0, -1}, {2.5f, slide, 0.5f, 0.25f}}}, {"Nobody", {{0, slide, 0, -1}}}};
  director->SetTimeline(t);
  GameObject& actor = GameObject::Create("Actor");
  director->SetBinding("Actor", actor.AddComponent<Animator>());

  struct Case {
    double time;
    float x;
  };
  // At 2.25 the first clip is over and holds 10. At 2.6 the second is 0.5 + 0.1 into the slide,
  // giving 6; from 2.75 on it holds the value at 0.75, which is 7.5.
  const Case cases[] = {{0.5, 0}, {1.5, 5}, {2.25, 10}, {2.5, 5}, {2.6, 6}, {3.5, 7.5f}, {4, 7.5f}};
  for (const Case& c : cases) {
    director->SetTime(c.time);
    // Applies the tracks at the current time without playing. The track with no bound animator is
    // logged and does not keep the other from being applied.
    director->Evaluate();
    EXPECT_NEAR(actor.transform()->localPosition().x, c.x, 1e-4f) << "at " << c.time;
  }
  EXPECT_TRUE(testsupport::HasLine(logs, "no animator bound to 'Nobody'"));

  director->SetTime(1);
  director->Play();
  // Reaches 1.25, a quarter of the way into the first clip: x 2.5.
  director->Step(0.25);
  EXPECT_NEAR(actor.transform()->localPosition().x, 2.5f, 1e-4f) << "playing applies the tracks each step";
}

}  // namespace
