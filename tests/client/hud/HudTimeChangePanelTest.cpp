// The phase clock on the manual clock: what it counts per phase, when it hides, how it rounds,
// the full moon, and when it crows and howls.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "client/game/GameModelWrites.h"
#include "client/game/GameSimulation.h"
#include "client/hud/HudTimeChangePanel.h"
#include "client/ui/seams/CinematicSeam.h"
#include "platform/core/Clock.h"
#include "platform/core/GameObject.h"
#include "tests/client/hud/HudTestSupport.h"

namespace {

using Sounds = std::vector<std::string>;
// Checks the phase clock by putting a phase, a daytime state or a trial step into the game state
// and reading the clock's text, visibility, icons, fill and sounds. Play and SetGamePhase choose
// what is counted, Daytime gives the kind and number of the day or night, and Trial gives a step
// with its own end time. A trial step is written before Play announces the trial phase, while a
// daytime state may come before or after its phase. RunFor moves time on, and TakeSounds empties
// the record, so each check sees what was played since the last.
const std::string kRooster(HudTimeChangePanel::RoosterSound);
const std::string kHowl(HudTimeChangePanel::HowlSound);

struct HudTimeChangePanelTest : hudtest::HudFixture {
  HudTimeChangePanelTest() {
    ICinematicUiSeam::Install(&cinematics);
    StartGame();
    // The clock fills the %num% mark with the day's number, so day 1 reads "Day 1".
    localization->Set({{"GUI_DAY_NUM", "Day %num%"}, {"GUI_NIGHT_NUM", "Night %num%"}, {"GUI_PICK_NAMES", "Pick a name"}});
    platform::GameObject& root = platform::GameObject::Create("TimerCanvas");
    root.AddComponent<platform::RectTransform>();
    BuildPhaseClock(root);
    clock_ = root.GetComponentInChildren<HudTimeChangePanel>(true);
    Frames(2);
  }
  // The seam was given the address of a member of this fixture, so it is cleared before that
  // member goes away.
  ~HudTimeChangePanelTest() override { ICinematicUiSeam::Install(nullptr); }

  void Play(PlayPhase play, float secondsLeft) {
    // The seconds go in before the phase, because the phase change is what makes the clock take
    // them up.
    store().gameInfo.Data->playPhaseTimeRemaining = secondsLeft;
    SetGamePhase(GamePhase::PLAY, play);
  }
  void Daytime(DaytimeType type, uint16_t number) {
    // A new object each time, so sending the same day twice still passes a different pointer to
    // SetData.
    auto state = std::make_shared<DaytimeState>();
    state->daytimeType = type;
    state->daynightNumber = number;
    store().daytime.SetData(state);
  }
  void Trial(TrialPhase phase, double secondsToEnd) {
    // The end is an absolute time worked out from the current clock, so negative seconds give a
    // step that is already over.
    GameModelWrites::Of(sim()->trialData).Set(std::make_shared<TrialData>(1, 2, phase, platform::CurrentClock().UtcNow().AddSeconds(secondsToEnd),
                                                     TrialVerdict::NONE, false));
  }
  std::string Time() const { return clock_->timeRemaining->text(); }
  bool Shown() const { return clock_->IsShown(); }
  bool MoonShown() const { return clock_->fullMoon->activeSelf(); }
  Sounds TakeSounds() {
    Sounds played = sounds.Played();
    sounds.Clear();
    return played;
  }

  StandInCinematicUi cinematics;
  HudTimeChangePanel* clock_ = nullptr;
};

TEST_F(HudTimeChangePanelTest, NamePickingShowsTwentyOneSecondsAndItsTitleAndCountsDownOnTheFixedStep) {
  ASSERT_NE(clock_, nullptr);
  SetGamePhase(GamePhase::PICK_NAMES);
  EXPECT_TRUE(Shown());
  // The test writes no remaining time for this phase; the 21 seconds are the clock's own.
  EXPECT_EQ(Time(), "21");
  EXPECT_EQ(clock_->_dayNightText->text(), "Pick a name");
  EXPECT_TRUE(clock_->_dayNightHUDElementGO->activeSelf());
  EXPECT_FALSE(MoonShown());

  RunFor(1.0);
  EXPECT_EQ(Time(), "20");
  // One second gone of 21 leaves 20/21, about 0.952.
  EXPECT_NEAR(clock_->dayFill->fillAmount(), 20.0f / 21.0f, 0.01f) << "the shown icon drains";
  RunFor(25);
  EXPECT_EQ(Time(), "0") << "never below zero";
  EXPECT_GT(clock_->dayFill->fillAmount(), 0.0f) << "at zero the fill keeps its last value";

  SetGamePhase(GamePhase::LOBBY);
  EXPECT_FALSE(Shown());
  EXPECT_FALSE(clock_->started);
}

TEST_F(HudTimeChangePanelTest, ThePhaseLengthDecidesTheTextAndWhetherTheClockShows) {
  struct Row {
    const char* name;
    PlayPhase play;
    float secondsLeft;
    TrialPhase trial;  // with the trial, the step's end time counts
    double trialSecondsToEnd;
    const char* text;
    bool shown;
  };
  // Ties round to the even number, so 12.5 reads 12 and 13.5 reads 14. Hiding goes by the
  // unrounded length: 5.0 and 5.1 both read 5, but just the second shows. In the trial rows the 99
  // must never appear, since the step's end time is counted instead.
  const std::vector<Row> rows = {
      {"five seconds hide the clock", PlayPhase::DISCUSSION, 5.0f, TrialPhase::NONE, 0, "5", false},
      {"just over five show it", PlayPhase::DISCUSSION, 5.1f, TrialPhase::NONE, 0, "5", true},
      {"a tie rounds down to even", PlayPhase::DISCUSSION, 12.5f, TrialPhase::NONE, 0, "12", true},
      {"a tie rounds up to even", PlayPhase::DISCUSSION, 13.5f, TrialPhase::NONE, 0, "14", true},
      {"a timed trial step counts to its end", PlayPhase::TRIAL, 99, TrialPhase::DEFENSE, 20, "20", true},
      {"an untimed trial step hides", PlayPhase::TRIAL, 99, TrialPhase::EXECUTION, 30, "0", false},
      {"a timed step already over hides", PlayPhase::TRIAL, 99, TrialPhase::VOTING, -3, "0", false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // The lobby stops and hides the clock, so no row inherits the text or visibility of the one
    // before.
    SetGamePhase(GamePhase::LOBBY);
    if (row.trial != TrialPhase::NONE) Trial(row.trial, row.trialSecondsToEnd);
    Play(row.play, row.secondsLeft);
    EXPECT_EQ(Time(), row.text);
    EXPECT_EQ(Shown(), row.shown);
  }
}

TEST_F(HudTimeChangePanelTest, ATimedTrialStepCountsDownToItsEndAndStaysAtZero) {
  Trial(TrialPhase::DEFENSE, 10);
  Play(PlayPhase::TRIAL, 99);
  ASSERT_TRUE(Shown());
  // The step ends at 10 seconds: 4 seconds in leaves 6, and at 14 seconds the text holds at 0 and
  // does not go negative.
  RunFor(4);
  EXPECT_EQ(Time(), "6");
  RunFor(10);
  EXPECT_EQ(Time(), "0");
}

TEST_F(HudTimeChangePanelTest, FullMoonOnEvenNightsAndEveryNightFromTheFifth) {
  // Nights 1 and 3 are odd and before the fifth, so they have no moon; 2 and 4 are even; 5 and 7
  // are odd but late enough.
  const std::vector<std::pair<uint16_t, bool>> nights = {{1, false}, {2, true}, {3, false},
                                                          {4, true},  {5, true}, {7, true}};
  for (const auto& [night, moon] : nights) {
    SCOPED_TRACE("night " + std::to_string(night));
    // A day phase comes before each night and has to put the moon out, so a moon left from the
    // previous row cannot satisfy the check.
    Play(PlayPhase::DISCUSSION, 30);
    EXPECT_FALSE(MoonShown()) << "never by day";
    // The number is set first, so the night phase begins with its own number and not the previous
    // night's.
    Daytime(DaytimeType::NIGHT, night);
    Play(PlayPhase::NIGHT, 30);
    EXPECT_EQ(MoonShown(), moon);
    EXPECT_EQ(clock_->_dayNightText->text(), "Night " + std::to_string(night));
  }
}

TEST_F(HudTimeChangePanelTest, TheTitleFollowsADaytimeThatComesAfterItsPhase) {
  Daytime(DaytimeType::DAY, 1);
  Play(PlayPhase::DISCUSSION, 30);
  EXPECT_EQ(clock_->_dayNightText->text(), "Day 1");
  Play(PlayPhase::NIGHT, 30);
  EXPECT_EQ(clock_->_dayNightText->text(), "Day 1") << "the night's state has not come yet";
  Daytime(DaytimeType::NIGHT, 1);
  EXPECT_EQ(clock_->_dayNightText->text(), "Night 1");
  Daytime(DaytimeType::NONE, 2);
  EXPECT_EQ(clock_->_dayNightText->text(), "Night 1") << "a state of no kind names nothing";
  SetGamePhase(GamePhase::PICK_NAMES);
  Daytime(DaytimeType::DAY, 2);
  EXPECT_EQ(clock_->_dayNightText->text(), "Pick a name") << "name picking keeps its own title";
}

TEST_F(HudTimeChangePanelTest, ANewDayCrowsAndANewNightHowlsOnceEachUntilTheNextLobby) {
  Play(PlayPhase::FIRST_DAY, 10);
  Daytime(DaytimeType::DAY, 1);
  EXPECT_EQ(TakeSounds(), Sounds{kRooster});
  EXPECT_TRUE(clock_->dayGO->activeSelf());
  Daytime(DaytimeType::DAY, 1);
  EXPECT_EQ(TakeSounds(), Sounds{}) << "the same state twice crows once";

  Daytime(DaytimeType::NIGHT, 1);
  EXPECT_EQ(TakeSounds(), Sounds{kHowl});
  EXPECT_TRUE(clock_->nightGO->activeSelf());
  EXPECT_FALSE(clock_->dayGO->activeSelf());

  cinematics.Play(true);
  Daytime(DaytimeType::DAY, 2);
  EXPECT_EQ(TakeSounds(), Sounds{}) << "no rooster during a cinematic";
  EXPECT_TRUE(clock_->dayGO->activeSelf()) << "the icon still turns";
  Daytime(DaytimeType::NIGHT, 2);
  EXPECT_EQ(TakeSounds(), Sounds{kHowl}) << "the howl plays during a cinematic too";
  cinematics.End();

  Daytime(DaytimeType::NONE, 3);
  EXPECT_EQ(TakeSounds(), Sounds{});
  EXPECT_TRUE(clock_->nightGO->activeSelf()) << "a NONE state turns no icon";
  // A howl needs a number above the last one counted. The nights went 1, 2 and then 3 through the
  // NONE state, so night 3 is no longer new.
  Daytime(DaytimeType::NIGHT, 3);
  EXPECT_EQ(TakeSounds(), Sounds{}) << "NONE raised the night counter";
  Daytime(DaytimeType::DAY, 1);
  EXPECT_EQ(TakeSounds(), Sounds{}) << "an older day";

  SetGamePhase(GamePhase::LOBBY);
  // Day 1 is older than the days already counted, yet it has to crow in the next game, so the
  // lobby must reset the counting. The state arrives while the clock is stopped, and the sound
  // waits until Play starts it again.
  Daytime(DaytimeType::DAY, 1);
  EXPECT_EQ(TakeSounds(), Sounds{}) << "kept while the clock is stopped";
  Play(PlayPhase::FIRST_DAY, 10);
  EXPECT_EQ(TakeSounds(), Sounds{kRooster}) << "the next game's first day, applied at its validation";
}

}  // namespace
