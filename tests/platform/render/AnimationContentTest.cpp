/*
 * Feeds JSON texts through an in-memory content system to the controller, clip and timeline
 * loaders, and checks both what they build and what they refuse. The fixture registers one clip
 * and one controller that refers to it by key, so loading the controller pulls in the clip as
 * well. One test goes on to play the result on a small object tree in stepped engine time. The
 * loaders keep a cache that outlives a single test, so the fixture empties it on both sides of
 * each one.
 */
#include "platform/render/AnimationContent.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/content/FakeContentSystem.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Graphic.h"
#include "tests/support/EngineScope.h"
#include "tests/support/TestEnv.h"

namespace {

using platform::GameObject;

// The sprite and active tracks change at 0.5 while the position track runs from 0 to 4 over the
// second, so one sample at clip time 0.5 checks all three.
constexpr const char* kBlink = R"({"name": "Blink", "length": 1, "loop": true,
  "tracks": [{"kind": "sprite", "path": "", "keys": [[0, "Open"], [0.5, "Shut"]]},
             {"kind": "position", "x": [[0, 0], [1, 4]]},
             {"kind": "active", "path": "Hat", "keys": [[0, true], [0.5, false]]}],
  "events": [{"time": 0.5, "function": "Wink", "int": 2}, {"time": 0.75, "function": "Say", "string": "hi"}]})";

// Sleep has no clip and Awake starts at 0, so the controller stays in Sleep until a test sets the
// parameter.
constexpr const char* kFace = R"({"name": "Face", "parameters": [{"name": "Awake", "type": "bool", "default": 0}],
  "states": [{"name": "Sleep"}, {"name": "Blink", "clip": "Clips/Blink", "speed": 2}], "defaultState": "Sleep",
  "transitions": [{"from": "Sleep", "to": "Blink", "conditions": [{"mode": "if", "parameter": "Awake"}]}]})";

struct AnimationContentFixture : ::testing::Test {
  AnimationContentFixture() {
    platform::ClearAnimationContentCache();
    fake.AddText("Clips/Blink", kBlink);
    fake.AddText("Controllers/Face", kFace);
  }
  // Runs before the members are destroyed, so cached clips and controllers are dropped while the
  // engine and the content system still exist.
  ~AnimationContentFixture() override { platform::ClearAnimationContentCache(); }

  testsupport::PlatformLogCapture logs;
  testsupport::EngineScope env;
  platform::content::FakeContentSystem fake;
  // Declared after the content system it refers to, so it is built later and destroyed first.
  platform::content::CurrentContentScope use{fake};
};

TEST_F(AnimationContentFixture, AControllerAndItsClipsReadFromContentAndPlay) {
  const auto controller = platform::LoadAnimatorController("Controllers/Face");
  ASSERT_TRUE(controller);
  ASSERT_EQ(controller->states.size(), 2u);
  EXPECT_EQ(controller->states[1].motion, platform::LoadAnimationClip("Clips/Blink")) << "a clip is read once per key";
  EXPECT_EQ(controller->states[1].speed, 2);
  const platform::AnimationClip& clip = *controller->states[1].motion;
  EXPECT_TRUE(clip.loop);
  ASSERT_EQ(clip.events.size(), 2u);
  EXPECT_EQ(clip.events[0].argument, platform::AnimationEvent::Argument::Int);
  EXPECT_EQ(clip.events[1].stringParameter, "hi");

  GameObject& go = GameObject::Create("Face");
  // The child's name has to match the "Hat" path in the clip, or the active track finds nothing to
  // switch.
  GameObject& hat = GameObject::Create("Hat", *go.transform());
  auto* image = go.AddComponent<platform::Image>();
  auto* animator = go.AddComponent<platform::Animator>();
  animator->SetRuntimeAnimatorController(controller);
  animator->SetBool("Awake", true);
  // This step only takes the transition into Blink and adds no time to its clip, as the position
  // checked below shows.
  env.engine.Step(0.125);
  EXPECT_EQ(animator->currentStateName(), "Blink");
  // 0.25 s at speed 2 puts the clip at 0.5: x is 4 * 0.5 = 2, and keys lying exactly at 0.5
  // already apply.
  env.engine.Step(0.25);
  EXPECT_EQ(image->sprite()->name(), "Shut");
  EXPECT_NEAR(go.transform()->localPosition().x, 2, 1e-4f);
  EXPECT_FALSE(hat.activeSelf());
}

TEST_F(AnimationContentFixture, ATimelineReadsItsTracksAndMarkers) {
  fake.AddText("Timelines/Reveal", R"({"name": "Reveal", "duration": 3,
    "tracks": [{"binding": "Actor", "clips": [{"start": 1, "clip": "Clips/Blink"}]}],
    "markers": [{"time": 0.5, "signal": "Card"}, {"time": 2, "target": "Door", "action": "Open", "string": "wide"}]})");
  const auto timeline = platform::LoadTimeline("Timelines/Reveal");
  ASSERT_TRUE(timeline);
  EXPECT_EQ(timeline->duration, 3);
  ASSERT_EQ(timeline->tracks.size(), 1u);
  EXPECT_EQ(timeline->tracks[0].clips[0].clip->name, "Blink");
  ASSERT_EQ(timeline->markers.size(), 2u);
  // The marker's kind follows from the fields it has: "signal" makes a Signal, "target" with
  // "action" an Action.
  EXPECT_EQ(timeline->markers[0].kind, platform::TimelineMarker::Kind::Signal);
  EXPECT_EQ(timeline->markers[1].kind, platform::TimelineMarker::Kind::Action);
  EXPECT_EQ(timeline->markers[1].target, "Door");
  EXPECT_EQ(timeline->markers[1].stringParameter, "wide");
}

TEST_F(AnimationContentFixture, BadDataIsRefusedWholeWithTheReasonLogged) {
  struct Case {
    const char* text;
    const char* reason;
  };
  const Case controllers[] = {
      {"{", "does not read"},
      {R"({"name": "X", "states": []})", "no states"},
      {R"({"name": "X", "states": [{"name": "A", "clip": "Clips/Missing"}]})", "its clip \"Clips/Missing\" does not load"},
      {R"({"name": "X", "states": [{"name": "A"}], "defaultState": "B"})", "no state \"B\""},
      {R"({"name": "X", "states": [{"name": "A"}], "transitions": [{"from": "A", "to": "A", "conditions": [{"mode": "if", "parameter": "P"}]}]})",
       "no parameter \"P\""},
      {R"({"name": "X", "parameters": [{"name": "P", "type": "colour"}], "states": [{"name": "A"}]})", "unknown type \"colour\""},
      {R"({"name": "X", "states": [{"name": "A", "clip": "Clips/Bad"}]})", "a track of unknown kind \"wobble\""},
      {R"({"name": "X", "states": [{"name": "A", "speed": "fast"}]})", "\"speed\" is not a number"},
  };
  // Only the track kind is wrong here, and that is enough to refuse the clip and, with it, the
  // controller that uses it.
  fake.AddText("Clips/Bad", R"({"name": "Bad", "length": 1, "tracks": [{"kind": "wobble"}]})");
  for (const Case& c : controllers) {
    logs.lines.clear();
    // Every case reuses one key, so this also relies on a refused load not being cached: each new
    // text must be read afresh to log its own reason.
    fake.AddText("Controllers/Bad", c.text);
    EXPECT_FALSE(platform::LoadAnimatorController("Controllers/Bad")) << c.text;
    EXPECT_TRUE(testsupport::HasLine(logs, c.reason)) << c.text;
    EXPECT_TRUE(testsupport::HasLine(logs, "\"Controllers/Bad\"")) << "the key is named";
  }
  EXPECT_FALSE(platform::LoadTimeline("Timelines/None"));
  EXPECT_TRUE(testsupport::HasLine(logs, "No timeline \"Timelines/None\""));
}

}  // namespace
