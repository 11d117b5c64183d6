// The motions a person plays on its animator's triggers, stepped a twentieth of a second at a
// time through the character's own animation controller: where the hands, the head and the body
// are at the moments that make each motion read, and how each one ends.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "client/world/art/FigureArt.h"
#include "client/world/cast/HxmCharacter.h"
#include "client/world/presentation/CharacterAnimationController.h"
#include "platform/core/Transform.h"
#include "tests/client/world/WorldFixture.h"

namespace worldtest {
namespace {

using platform::Vector3;
using Motion = FigureRig::Motion;

// The fixture seats one figure and finds its rig and its animation controller. A test starts a
// motion on the controller, lets Run step the engine in units of this constant, and has Measure
// turn the rig's transforms into a Reading to compare with limits or with an idle reading taken
// earlier. Because the step is fixed, a given moment falls on the same frame in each run. The
// figure keeps its state between motions, so tests call Idle before starting something unrelated.
constexpr float kStep = 0.05f;

float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

// What a moment of a motion is judged by, measured in the world from the figure's feet.
struct Reading {
  float rightHandHeight, leftHandHeight, headHeight, neckHeight;
  // How far the right hand is before its shoulder, and the body before the feet, along the
  // way the figure faced when it stood.
  float rightHandReach, bodyForward;
  // The body's up axis: 1 standing, 0 lying.
  float upright;
  // The head's tilt against the torso, in degrees.
  float headTilt;
  // The body's roll in degrees and its height over the feet, in the figure's own measure.
  float bodyRoll, bodyHeight;
  // The mean of the tint's red, green and blue, which falls as the figure chars.
  float brightness;
  bool lying;
  Motion motion;
};

class FigureMotionsTest : public WorldFixture {
 protected:
  // A constructor cannot stop a test, so it returns early when the figure or its rig is missing
  // and leaves the pointers null. Each test therefore opens by asserting rig and animations before
  // using them.
  FigureMotionsTest() {
    Phase(GamePhase::LOBBY);
    Me(0);
    Seat(1, 101, 1, 0, {0, 2, 0});
    env.engine.Step(kStep);
    character = At(1);
    if (!character) return;
    rig = character->GetComponent<FigureRig>();
    animations = character->GetComponent<CharacterAnimationController>();
    if (!rig) return;
    // Taken once, while the figure stands, so that reach and lunge are measured along a fixed
    // direction even when the body later turns or falls. Dropping y keeps it horizontal.
    facing = rig->body->TransformPoint(Vector3::Forward()) - rig->body->position();
    facing.y = 0;
  }
  // Time is rounded to whole steps: 0.22 s is 4.4 steps, so 4 are run. Plain truncation could lose
  // a step whenever a float division lands just under a whole number.
  void Run(float seconds) {
    for (int i = 0, n = static_cast<int>(std::lround(seconds / kStep)); i < n; ++i) env.engine.Step(kStep);
  }
  Reading Measure() const {
    const Vector3 feet = character->transform()->position();
    // The hand is a point 1.62 down the arm's own axis. Going through the arm's transform makes it
    // follow the arm's rotation and that of the body carrying it.
    const auto hand = [](const platform::Ref<platform::Transform>& arm) { return arm->TransformPoint({0, -1.62f, 0}); };
    const Vector3 right = hand(rig->rightArm), left = hand(rig->leftArm);
    const Vector3 headUp = rig->head->rotation() * Vector3::Up(), torsoUp = rig->torso->rotation() * Vector3::Up();
    // The y of this vector gives upright, and its x and y give the roll: an up axis of (-0.5,
    // 0.87, 0) reads as about 30 degrees, and one leaning towards positive x as negative.
    const Vector3 bodyUp = rig->body->rotation() * Vector3::Up();
    const platform::Color tint = rig->tint();
    // The values are matched to Reading's fields by position alone. Most are floats, so a field
    // added or moved there without the same change here would shift the numbers without a compile
    // error. The clamp keeps rounding from handing acos a value beyond 1, which would give NaN.
    return {right.y - feet.y,
            left.y - feet.y,
            rig->head->position().y - feet.y,
            rig->torso->TransformPoint({0, 2.3f, 0}).y - feet.y,
            Dot(right - rig->rightArm->position(), facing),
            Dot(rig->body->position() - feet, facing),
            bodyUp.y,
            std::acos(std::clamp(Dot(headUp, torsoUp), -1.0f, 1.0f)) * 180 / 3.14159265f,
            std::atan2(-bodyUp.x, bodyUp.y) * 180 / 3.14159265f,
            rig->body->localPosition().y,
            (tint.r + tint.g + tint.b) / 3,
            rig->lying(),
            rig->motion()};
  }

  HxmCharacter* character = nullptr;
  FigureRig* rig = nullptr;
  CharacterAnimationController* animations = nullptr;
  Vector3 facing;
};

TEST_F(FigureMotionsTest, EachTriggerPlaysItsMotionAndEndsAsItShould) {
  ASSERT_TRUE(rig && animations);
  // The baseline for the whole table, read before any motion starts; the two assertions make sure
  // it really is a standing figure.
  const Reading idle = Measure();
  ASSERT_NEAR(idle.upright, 1, 0.01f);
  ASSERT_FALSE(idle.lying);

  using Start = std::function<void(CharacterAnimationController&)>;
  // These two wrap an animation value or a trigger name into the same Start type, so a table row
  // need not care how its motion begins. They capture by value because the returned function
  // outlives the call.
  const auto animation = [](CharacterAnimation a) { return Start([a](CharacterAnimationController& c) { c.SetAnimation(a); }); };
  const auto trigger = [](const char* t) { return Start([t](CharacterAnimationController& c) { c.SetTrigger(t); }); };
  struct Moment {
    // Seconds from the start of the case, not from the previous moment, so a case must list its
    // moments in rising order.
    float at;
    const char* what;
    std::function<bool(const Reading&, const Reading& idle)> holds;
  };
  struct Case {
    const char* name;
    Start start;
    std::vector<Moment> moments;
  };
  // The hands may be up to 0.2 off their idle height, but the body must be back over its feet and
  // almost exactly upright.
  const auto standing = [](const Reading& l, const Reading& i) {
    return l.motion == Motion::None && !l.lying && std::fabs(l.rightHandHeight - i.rightHandHeight) < 0.2f &&
           std::fabs(l.leftHandHeight - i.leftHandHeight) < 0.2f && std::fabs(l.bodyForward) < 0.01f && l.upright > 0.999f;
  };
  // The motion must be over as well: a figure at rest on the ground reports lying and
  // Motion::None, not Death or BurningKill.
  const auto lyingAsABody = [](const Reading& l, const Reading&) {
    return l.lying && l.motion == Motion::None && std::fabs(l.upright) < 0.01f && std::fabs(l.bodyHeight - 0.44f) < 0.01f;
  };
  const std::vector<Case> cases = {
      {"Kill",
       animation(CharacterAnimation::KILL),
       {{0.22f, "the arm draws back up",
         [](const Reading& l, const Reading& i) { return l.motion == Motion::Kill && l.rightHandHeight > i.headHeight; }},
        {0.45f, "the striking arm is raised forward and the body lunges",
         [](const Reading& l, const Reading& i) {
           // Reach and height are both needed: an arm held straight up would fail the first, and
           // one hanging at the side the second.
           return l.rightHandReach > 1.2f && l.rightHandHeight > i.rightHandHeight + 1.2f && l.bodyForward > 0.4f;
         }},
        {1.2f, "back at idle", standing}}},
      {"Death",
       animation(CharacterAnimation::LYNCHED),
       {{0.15f, "it staggers, still on its feet",
         [](const Reading& l, const Reading&) { return l.motion == Motion::Death && !l.lying && l.upright > 0.9f; }},
        {0.75f, "falling, not snapped down",
         [](const Reading& l, const Reading&) { return !l.lying && l.upright < 0.9f && l.upright > 0.1f; }},
        {1.6f, "lying as a body lies", lyingAsABody}}},
      {"Dead", animation(CharacterAnimation::DEAD), {{1.6f, "lying as a body lies", lyingAsABody}}},
      {"BurningKill",
       animation(CharacterAnimation::BURN),
       {{0.8f, "flailing on its feet, charring",
         [](const Reading& l, const Reading& i) {
           // The brightness must lie between two limits, darker than 95% of idle but still above
           // 0.3, so the charring is caught under way. A left hand more than 1 away from its idle
           // height shows the flailing.
           return l.motion == Motion::BurningKill && l.upright > 0.8f && l.brightness < 0.95f * i.brightness && l.brightness > 0.3f &&
                  std::fabs(l.leftHandHeight - i.leftHandHeight) > 1;
         }},
        {2.8f, "lying charred",
         [&](const Reading& l, const Reading& i) { return lyingAsABody(l, i) && l.brightness < 0.3f; }}}},
      {"Victory",
       animation(CharacterAnimation::VICTORY),
       {{1.0f, "both hands above the head",
         [](const Reading& l, const Reading&) {
           // The hands are compared with the head's height at the same moment, not at idle,
           // because a hop lifts them all together.
           return l.motion == Motion::Victory && l.rightHandHeight > l.headHeight + 0.3f && l.leftHandHeight > l.headHeight + 0.3f;
         }},
        {8.0f, "still cheering while the state holds",
         [](const Reading& l, const Reading&) { return l.motion == Motion::Victory && l.rightHandHeight > l.headHeight + 0.3f; }}}},
      {"Hanging",
       Start([](CharacterAnimationController& c) { c.GetHung(); }),
       {{0.1f, "standing on the trapdoor", [](const Reading& l, const Reading&) { return l.upright > 0.99f && l.bodyHeight > -0.05f; }},
        {1.5f, "dropped, limp, the head tilted",
         [](const Reading& l, const Reading& i) {
           // The body has dropped below its standing height, the head leans more than 15 degrees
           // from the torso, and neither hand is more than 0.1 above where it hangs at idle.
           return l.motion == Motion::Hanging && l.bodyHeight < -0.3f && l.headTilt > 15 &&
                  l.rightHandHeight < i.rightHandHeight + 0.1f && l.leftHandHeight < i.leftHandHeight + 0.1f;
         }},
        {6.0f, "still hanging, not lying", [](const Reading& l, const Reading&) { return l.motion == Motion::Hanging && !l.lying; }}}},
      {"Jeer",
       trigger("Jeer"),
       {{0.8f, "a fist raised over the head",
         [](const Reading& l, const Reading&) { return l.motion == Motion::Jeer && l.rightHandHeight > l.neckHeight; }},
        {2.2f, "back at idle", standing}}},
  };

  // The cases share one figure and run in sequence, so each has to hand it on standing and in its
  // own colours.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.start(*animations);
    float now = 0;
    for (const Moment& m : c.moments) {
      // Only the time since the last moment is run. For Kill, 0.22 gives 4 steps, the next 0.23
      // gives 5 and the last 0.75 gives 15, so the readings fall at 0.20, 0.45 and 1.20 s.
      Run(m.at - now);
      now = m.at;
      const Reading l = Measure();
      // A failed moment does not end the test, so the later moments and cases still report, with
      // the numbers that were measured.
      EXPECT_TRUE(m.holds(l, idle)) << m.what << " at " << m.at << " s: hand heights " << l.rightHandHeight << "/"
                                    << l.leftHandHeight << ", reach " << l.rightHandReach << ", upright " << l.upright
                                    << ", body " << l.bodyForward << " forward " << l.bodyHeight << " up, head tilt " << l.headTilt
                                    << ", brightness " << l.brightness;
    }
    // The next case starts from a figure standing in its own colours.
    animations->Idle();
    // Two steps are allowed for the idle to take hold, even from lying or hanging.
    Run(kStep * 2);
    EXPECT_TRUE(standing(Measure(), idle)) << "an idle after " << c.name << " stands the figure up";
    EXPECT_NEAR(Measure().brightness, idle.brightness, 0.001f) << "in its own colours again";
  }
}

TEST_F(FigureMotionsTest, AVictoryHopsAHangedBodySwaysFromTheNeckAJeerTurnsToTheFacedSide) {
  ASSERT_TRUE(rig && animations);
  animations->SetAnimation(CharacterAnimation::VICTORY);
  // Both start far outside the heights expected, so the first sample replaces them.
  float low = 10, high = -10;
  for (int i = 0; i < 40; ++i) {
    // One step per sample over 40 steps, or 2 s, so that the top of a hop and the landing are not
    // skipped between readings.
    Run(kStep);
    low = std::min(low, Measure().bodyHeight), high = std::max(high, Measure().bodyHeight);
  }
  EXPECT_LT(low, 0.05f) << "it lands";
  EXPECT_GT(high, 0.4f) << "and hops";

  animations->Idle();
  animations->GetHung();
  // The drop has to be over before the neck's position is noted; otherwise the fall itself would
  // count as movement of the neck.
  Run(1.2f);
  const Vector3 neck = rig->torso->TransformPoint({0, 2.3f, 0});
  float left = 0, right = 0, neckMoved = 0;
  for (int i = 0; i < 80; ++i) {
    Run(kStep);
    const Reading l = Measure();
    // Both extremes start at 0, so a body that leaned to one side only would leave the other at 0
    // and fail its check below.
    left = std::min(left, l.bodyRoll), right = std::max(right, l.bodyRoll);
    const Vector3 d = rig->torso->TransformPoint({0, 2.3f, 0}) - neck;
    neckMoved = std::max(neckMoved, std::sqrt(Dot(d, d)));
  }
  EXPECT_LT(left, -2) << "it sways one way";
  EXPECT_GT(right, 2) << "and the other";
  EXPECT_LT(neckMoved, 0.25f) << "around the rope at its neck";

  // The crowd faces the gallows by the side its sprite faces: the jeer turns that way.
  for (const float side : {1.0f, -1.0f}) {
    animations->Idle();
    // A negative x scale mirrors the figure. It is set and stepped once before the trigger, so the
    // jeer starts with the new side in place.
    character->transform()->SetLocalScale({side, 1, 1});
    Run(kStep);
    animations->SetTrigger("Jeer");
    Run(0.8f);
    // Measured afresh, because the stored facing dates from construction and knows nothing of the
    // turn.
    const Vector3 looks = rig->body->TransformPoint(Vector3::Forward()) - rig->body->position();
    // Multiplying by side lets one limit serve both directions: at side -1, an x of -0.6 becomes
    // 0.6 and passes.
    EXPECT_GT(looks.x * side, 0.4f) << "facing " << (side > 0 ? "right" : "left");
  }
}

TEST_F(FigureMotionsTest, AfterAKillTheFigureWalksAgainAndALaidOutBodyStaysDown) {
  ASSERT_TRUE(rig && animations);
  animations->SetAnimation(CharacterAnimation::KILL);
  Run(0.3f);
  // Struck again mid-strike: the strike starts over.
  animations->SetAnimation(CharacterAnimation::KILL);
  Run(kStep);
  EXPECT_EQ(rig->motion(), Motion::Kill);
  // Had the second strike been ignored, the clock would read about 0.35 s here; a single step
  // shows that it began again from zero.
  EXPECT_NEAR(rig->motionTime(), kStep, 0.001f);
  Run(1.0f);
  // Fatal on purpose: the walking checks below mean little while the strike is still playing.
  ASSERT_EQ(rig->motion(), Motion::None);

  animations->SetRunning(true);
  float widest = 0;
  for (int i = 0; i < 30; ++i) {
    // The test moves the figure itself, half a unit along x per step, because the walk is judged
    // on a figure that really changes place.
    character->transform()->SetPosition(character->transform()->position() + Vector3{0.5f, 0, 0});
    Run(kStep);
    widest = std::max(widest, std::fabs(rig->leftLeg->localRotation().x - rig->rightLeg->localRotation().x));
  }
  EXPECT_GT(rig->walkAmount(), 0.99f) << "it walks";
  EXPECT_GT(widest, 0.2f) << "the legs swing";
  // 90 degrees is the heading for positive x, the direction in which the loop moved it.
  EXPECT_NEAR(rig->heading(), 90, 1) << "and it faces where it goes";
  animations->SetRunning(false);

  // A body the cast laid down does not get up, nor play what a living figure plays.
  rig->LieDown();
  animations->SetAnimation(CharacterAnimation::VICTORY);
  Run(0.5f);
  // In the table test Idle raises a figure whose own animation laid it down. After LieDown it must
  // not, and the victory before it must not start either.
  animations->Idle();
  Run(kStep);
  EXPECT_TRUE(rig->lying());
  EXPECT_EQ(rig->motion(), Motion::None);
  // The pose is measured as well as the flag, since a body could report lying and still be drawn
  // upright.
  EXPECT_NEAR(Measure().upright, 0, 0.01f);
}

TEST_F(FigureMotionsTest, APortraitsCopyMovesAsTheFigureItShows) {
  ASSERT_TRUE(rig && animations);
  FigurePortrait* portrait = FigurePortrait::Show(*character->gameObject(), {64, 96});
  ASSERT_NE(portrait, nullptr);
  FigureRig* copy = portrait->copy();
  ASSERT_NE(copy, nullptr);
  // Only the original's controller is driven from here on; whatever the copy does has to come from
  // following it.
  animations->SetAnimation(CharacterAnimation::VICTORY);
  Run(1.0f);
  EXPECT_EQ(copy->motion(), Motion::Victory);
  const float head = copy->head->position().y;
  // The copy's hand is held against the copy's own head, so it does not matter where in the world
  // the copy is placed.
  EXPECT_GT(copy->rightArm->TransformPoint({0, -1.62f, 0}).y, head) << "the copy cheers too";
  animations->SetAnimation(CharacterAnimation::KILLED);
  Run(2.0f);
  EXPECT_TRUE(copy->lying()) << "and falls with the figure";
  animations->Idle();
  Run(kStep * 2);
  // Standing up must reach the copy too, or the portrait would go on showing a fallen figure.
  EXPECT_FALSE(copy->lying());
  EXPECT_EQ(copy->motion(), Motion::None);
}

}  // namespace
}  // namespace worldtest
