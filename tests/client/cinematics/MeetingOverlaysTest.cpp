/*
 * Drives the full-screen overlays that a meeting raises. A test writes a meeting record into the
 * simulation, the body and bell overlays react within that same write, and the test reads back
 * their texts, staged models and entries in the shared full-screen registry. Both hear the same
 * record, and its target decides which one shows. Time moves through the manual engine, so a timer
 * is checked by running to just before and just after its end. The last test adds the demon dog
 * and jailor overlays, which are shown by direct calls.
 */
#include <gtest/gtest.h>

#include <set>

#include "client/cinematics/overlays/MeetingOverlays.h"
#include "client/cinematics/overlays/StagedOverlays.h"
#include "client/game/GameModelWrites.h"
#include "client/shell/catalogs/CatalogSupport.h"
#include "foundation/text/Replace.h"
#include "tests/client/cinematics/OverlayFixture.h"

namespace cinematicstest {
namespace {

class MeetingOverlaysTest : public OverlayFixture {
 protected:
  MeetingOverlaysTest() {
    body = Make<BodyReportedOverlayController>("Cinematics/Overlays/BodyReportedOverlay");
    bell = Make<RingBellOverlayController>("Cinematics/Overlays/RingBellOverlay");
    Ready();
  }
  // The overlays react before this returns, so callers check IsShowing without running a frame.
  // Each call writes a new record, which lets a test announce the same meeting twice.
  void Meeting(int32_t reporter, int32_t target, KillType kill, bool active = true) {
    auto info = std::make_shared<ZeraMeetingInfo>();
    info->reporterId = reporter;
    info->targetId = target;
    info->killType = kill;
    info->isActive = active;
    GameModelWrites::Of(Sim().zeraMeeting).ForceSet(info);
  }
  std::string Name(int32_t position) { return Sim().GetDisplayName(position); }
  // Both pointers are borrowed from template instances and are null when Make gets no root or
  // finds no such component, hence the asserts before they are used.
  BodyReportedOverlayController* body = nullptr;
  RingBellOverlayController* bell = nullptr;
};

TEST_F(MeetingOverlaysTest, TheMeetingChoosesTheOverlay) {
  ASSERT_NE(body, nullptr);
  ASSERT_NE(bell, nullptr);
  EXPECT_TRUE(mainCamera->StackContains(body->BodyReportedCamera.Get()));
  EXPECT_TRUE(mainCamera->StackContains(bell->RingBellCamera.Get()));
  struct Case {
    const char* what;
    int32_t reporter, target;
    bool active;
    bool bodyShows, bellShows;
  };
  const Case cases[] = {
      {"a body and a reporter", 3, 5, true, true, false},
      {"the bell", 3, ZeraMeetingInfo::BELL_ID, true, false, true},
      {"an inactive meeting", 3, 5, false, false, false},
      {"an inactive bell", 3, ZeraMeetingInfo::BELL_ID, false, false, false},
      {"no reporter", -1, 5, true, false, false},
      {"no ringer", -1, ZeraMeetingInfo::BELL_ID, true, false, false},
  };
  for (const Case& c : cases) {
    Meeting(c.reporter, c.target, KillType::DEFAULT, c.active);
    EXPECT_EQ(body->IsShowing(), c.bodyShows) << c.what;
    EXPECT_EQ(bell->IsShowing(), c.bellShows) << c.what;
    EXPECT_EQ(GameServices::Instance().Interface().HasFullScreenUI(), c.bodyShows || c.bellShows) << c.what;
    // Taken down by hand because the next record may not do it: an ending meeting leaves the bell
    // overlay to its timer, so one case would leak into the next.
    body->Remove();
    bell->Remove();
  }
}

TEST_F(MeetingOverlaysTest, TheBodyOverlayStagesTheReporterAndTheBodyWithANamedZinger) {
  ASSERT_NE(body, nullptr);
  Meeting(3, 5, KillType::DEFAULT);
  const auto reporter = Children(body->ReporterSpot);
  ASSERT_EQ(reporter.size(), 1u);
  EXPECT_EQ(reporter[0]->name(), "ReporterModel");
  // The cast's template carries a capsule collider, so a null here means the overlay stripped it
  // from the staged copy.
  EXPECT_EQ(reporter[0]->GetComponent<platform::CapsuleCollider>(), nullptr);
  const auto target = Children(body->BodySpot);
  ASSERT_EQ(target.size(), 1u);
  EXPECT_EQ(target[0]->name(), "TargetModel");
  // The pick is random, so the shown text is looked up among the texts of keys 0 to numZingers -
  // 1, with the names of seats 3 and 5 filled in.
  std::set<std::string> zingers;
  for (int i = 0; i < body->numZingers; ++i)
    zingers.insert(ReplaceAll(ReplaceAll(Text("GUI_REPORT_BODY_ZINGER_" + std::to_string(i)), "%reporter%", Name(3)),
                                        "%body%", Name(5)));
  EXPECT_TRUE(zingers.count(body->ZingerText->text())) << body->ZingerText->text();
  body->Remove();

  Meeting(3, 5, KillType::BURNING);
  EXPECT_EQ(Children(body->ReporterSpot).size(), 1u);
  EXPECT_TRUE(Children(body->BodySpot).empty()) << "a burnt body shows no model";
}

TEST_F(MeetingOverlaysTest, TheZingerIsOneOfTheNumberedKeysChosenEachTime) {
  ASSERT_NE(bell, nullptr);
  bell->numZingers = 3;
  bell->random.seed(7);
  std::set<std::string> keys;
  // With three zingers the suffix runs from 0 to 2. Sixty even draws would miss a given key with a
  // chance of (2/3)^60, about 3 in 10^11, and the fixed seed makes the run repeatable.
  for (int i = 0; i < 60; ++i) keys.insert(bell->PickZingerKey());
  EXPECT_EQ(keys, (std::set<std::string>{"GUI_RING_BELL_ZINGER_0", "GUI_RING_BELL_ZINGER_1", "GUI_RING_BELL_ZINGER_2"}));
  bell->numZingers = 1;
  EXPECT_EQ(bell->PickZingerKey(), "GUI_RING_BELL_ZINGER_0");
  bell->numZingers = 0;
  EXPECT_EQ(bell->PickZingerKey(), "GUI_RING_BELL_ZINGER_0") << "a template without zingers still names one";
  // numZingers is still 0 here, so the key is certain and the text can be compared exactly.
  Meeting(4, ZeraMeetingInfo::BELL_ID, KillType::NONE);
  EXPECT_EQ(bell->ZingerText->text(), ReplaceAll(Text("GUI_RING_BELL_ZINGER_0"), "%ringer%", Name(4)));
  EXPECT_EQ(Children(bell->RingerSpot).at(0)->name(), "ReporterModel");
}

TEST_F(MeetingOverlaysTest, TheFirstShowingsTimerEndsALaterShowingToo) {
  ASSERT_NE(bell, nullptr);
  Meeting(4, ZeraMeetingInfo::BELL_ID, KillType::NONE);
  env.engine.RunFor(3);
  Meeting(4, ZeraMeetingInfo::BELL_ID, KillType::NONE, false);
  EXPECT_TRUE(bell->IsShowing()) << "an ending meeting leaves the overlay to its timer";
  Meeting(2, ZeraMeetingInfo::BELL_ID, KillType::NONE);
  EXPECT_EQ(Children(bell->RingerSpot).size(), 1u) << "showing again starts over";
  // The clock reaches 3 + 1.8 = 4.8 s here and 5.2 s after the next run. A 5 s timer restarted by
  // the second showing would have lasted until 8 s.
  env.engine.RunFor(1.8);
  EXPECT_TRUE(bell->IsShowing());
  env.engine.RunFor(0.4);
  EXPECT_FALSE(bell->IsShowing()) << "5 s after the first showing";
  EXPECT_TRUE(Children(bell->RingerSpot).empty());
  EXPECT_TRUE(Registered().empty()) << "every registration of the overlay went";
}

TEST_F(MeetingOverlaysTest, TheDemonDogStepsBackForAnotherOverlayAndTheJailorPanelSwitches) {
  auto* dog = Make<DemonDogSawYouOverlayController>("Cinematics/Overlays/DemonDogSawYouOverlay");
  ASSERT_NE(dog, nullptr);
  // The dog is made after Ready, so a frame is run before its camera is looked up in the stack.
  env.engine.StepFrames(1);
  EXPECT_TRUE(mainCamera->StackContains(dog->DemonDogCamera.Get()));
  dog->ShowCinematic();
  EXPECT_EQ(dog->ZingerText->text(), Text("GUI_GAME_MINIGAME_DEMONDOG_ZINGER"));
  EXPECT_EQ(Children(dog->PlayerSpot).at(0)->name(), "MyCharacterModel");
  EXPECT_EQ(dog->DemonDogGO->GetComponent<platform::Animator>()->GetInteger("State"), 2);
  Meeting(3, 5, KillType::DEFAULT);
  EXPECT_TRUE(Children(dog->PlayerSpot).empty()) << "the body overlay took the screen";
  EXPECT_EQ(Registered(), std::vector<BaseCinematicOverlayController*>{body});
  EXPECT_TRUE(dog->IsShowing()) << "until its own timer ends";
  env.engine.RunFor(5.2);
  EXPECT_FALSE(dog->IsShowing());

  auto* jailor = Make<BaseJailorOverlayController>("Cinematics/Overlays/JailorOverlay");
  ASSERT_NE(jailor, nullptr);
  jailor->Close();
  EXPECT_FALSE(jailor->IsShowing()) << "closing before showing does nothing";
  jailor->Show();
  EXPECT_TRUE(jailor->IsShowing());
  jailor->Close();
  EXPECT_FALSE(jailor->IsShowing());
}

}  // namespace
}  // namespace cinematicstest
