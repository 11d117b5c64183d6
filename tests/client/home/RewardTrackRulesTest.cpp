/*
 * Checks the reward-track arithmetic without a popup: which step a reward id stands for, where the
 * bar belongs, how it moves per frame, and which header text and item markers go with a step.
 * Checkpoint lookups supply the start and target of the bar tween, whose Step is then called until
 * the bar arrives. Referral markers depend on whether the bar is still running, which the last
 * table passes in as a plain flag.
 */
#include "client/home/popups/RewardTrackRules.h"

#include <gtest/gtest.h>

namespace {

using namespace RewardTrack;

TEST(NewUserTrack, ARewardIdGivesItsStepAndAnythingElseKeepsTheStep) {
  struct Case {
    int32_t id;
    LoginPopupType type;
    int32_t step;
  };
  const std::vector<Case> cases = {
      {100700, LoginPopupType::NUE, 5},  {601800, LoginPopupType::NUE, 1},   {603400, LoginPopupType::NUE, 2},
      {603500, LoginPopupType::NUE, 3},  {123456, LoginPopupType::NUE, 0},   {601800, LoginPopupType::ADMIN, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(NewUserStep(c.id, c.type, 0), c.step) << c.id;
  // The third argument is the step held so far. An unknown id hands it back unchanged, 3 here and
  // 0 for 123456 in the table.
  EXPECT_EQ(NewUserStep(42, LoginPopupType::NUE, 3), 3);
}

TEST(RewardTrackBar, CheckpointsClampAndTheBarRunsToItsTargetOnTheClock) {
  const std::vector<float> checkpoints = {0.0f, 0.2f, 0.4f, 0.6f};
  EXPECT_FLOAT_EQ(Checkpoint(checkpoints, -1), 0.0f);
  EXPECT_FLOAT_EQ(Checkpoint(checkpoints, 2), 0.4f);
  EXPECT_FLOAT_EQ(Checkpoint(checkpoints, 9), 0.6f) << "more friends than checkpoints stop at the last";
  // An empty list gives 0 instead of being indexed at a clamped position that does not exist.
  EXPECT_FLOAT_EQ(Checkpoint({}, 3), 0.0f);

  BarTween bar;
  bar.Start(Checkpoint(checkpoints, 1), Checkpoint(checkpoints, 2));
  int finished = 0;
  int frames = 0;
  // The cap of 100 frames ends the loop if the bar does not arrive, so a broken tween fails the
  // counts below instead of hanging the run.
  while (bar.isTweening() && frames < 100) {
    finished += bar.Step(1.0f / 60, 1.0f) ? 1 : 0;
    ++frames;
  }
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(frames, 12) << "0.2 of fill at one unit a second is twelve frames";
  EXPECT_FLOAT_EQ(bar.current(), 0.4f);
  EXPECT_FALSE(bar.Step(1.0f / 60, 1.0f)) << "a finished bar stays";

  // Start and target equal: the bar is done in its first frame.
  bar.Start(0.0f, 0.0f);
  EXPECT_TRUE(bar.Step(1.0f / 60, 1.0f));
}

TEST(RewardTrackTexts, SubHeadersByStepAndItemUnderThePointer) {
  // A second argument of -1 means that the pointer is over no item, and the reached step then
  // chooses the text.
  EXPECT_EQ(NewUserSubHeaderKey(5, -1), "GUI_NEU_REWARD_COMPELETE");
  EXPECT_EQ(NewUserSubHeaderKey(2, -1), "GUI_NEU_HOW_TO");
  EXPECT_EQ(NewUserSubHeaderKey(5, 3), "GUI_NEU_REWARD_3");
  EXPECT_EQ(ReferAFriendSubHeaderKey(-1), "GUI_RAFHOW_TO");
  EXPECT_EQ(ReferAFriendSubHeaderKey(4), "GUI_RAFREWARD4");
}

TEST(RewardTrackMarkers, OwnedAndJustGot) {
  struct NewUser {
    int32_t reward, reached;
    bool owned, justGot;
  };
  // With step 2 reached, item 1 is owned but no longer new, item 2 is both, and item 3 is neither.
  for (const NewUser& c : std::vector<NewUser>{{1, 2, true, false}, {2, 2, true, true}, {3, 2, false, false}})
    EXPECT_EQ((std::pair{NewUserMarkers(c.reward, c.reached).owned, NewUserMarkers(c.reward, c.reached).justGot}),
              (std::pair{c.owned, c.justGot}))
        << c.reward;

  struct Referral {
    int32_t reward, friends;
    bool gotNew, tweening, owned, justGot;
  };
  const std::vector<Referral> cases = {
      {3, 3, true, true, false, false},   // the bar still runs towards the new reward
      {3, 3, true, false, true, true},    // it arrived
      {2, 3, true, true, true, false},    // earlier rewards stay owned meanwhile
      {3, 3, false, false, true, false},  // shown at once from the shop
      {4, 3, false, false, false, false},
  };
  for (const Referral& c : cases) {
    const Markers m = ReferAFriendMarkers(c.reward, c.friends, c.gotNew, c.tweening);
    EXPECT_EQ(m.owned, c.owned) << c.reward << c.gotNew << c.tweening;
    EXPECT_EQ(m.justGot, c.justGot) << c.reward << c.gotNew << c.tweening;
  }
}

}  // namespace
