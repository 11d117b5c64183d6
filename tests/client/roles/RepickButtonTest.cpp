// The repick button: shown only in the lobby of a game type that is not a classic variant, its
// label with the votes so far and required, closed to a lobby of one, closed after the vote
// until the server allows another, and the vote sent as REPICK.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/game/GameModelWrites.h"
#include "client/roles/HudRepickButtonController.h"
#include "tests/client/roles/RolesTestSupport.h"
#include "tests/support/Bytes.h"
#include "tests/support/GameServerLoopback.h"

namespace {

// Drives the repick button through the simulation's observed values and the game mode store, then
// reads back whether it is active, whether it can be clicked and what its label says. The
// constructor enters a custom game's lobby with five valid players before the controller exists.
// Button() makes the controller on first use and keeps the pointer, while Shown() and Open()
// dereference that pointer, so a test must call Button() before either of them.
class RepickButtonTest : public rolestest::RolesFixture {
 public:
  RepickButtonTest() {
    localization->Set("GUI_LOBBY_REPICK", "Repick %count%/%required%");
    GameModelWrites::Of(sim()->validPlayerCount).Set(5);
    EnterLobby(GameType::Custom, 0, 0, true);
  }
  HudRepickButtonController* Button() {
    if (!button) button = Make<HudRepickButtonController>(HudCanvas::LobbyTimerElementsCanvas);
    return button;
  }
  bool Shown() const { return button->RepickButton->gameObject()->activeSelf(); }
  bool Open() const { return button->RepickButton->interactable(); }
  void SetGameType(GameType type) {
    store().gameMode.Data->gameType = type;
    store().gameMode.Broadcast();
  }
  HudRepickButtonController* button = nullptr;
};

TEST_F(RepickButtonTest, ShownInTheLobbyOfANonClassicGameOnly) {
  ASSERT_NE(Button(), nullptr);
  const struct {
    GameType type;
    GamePhase phase;
    bool shown;
  } cases[] = {
      {GameType::Custom, GamePhase::LOBBY, true},      {GameType::Party, GamePhase::LOBBY, true},
      {GameType::Classic, GamePhase::LOBBY, false},    {GameType::AllAny, GamePhase::LOBBY, false},
      {GameType::Ranked, GamePhase::LOBBY, false},     {GameType::Custom, GamePhase::PICK_NAMES, false},
      {GameType::Custom, GamePhase::LOBBY, true},
  };
  // One controller goes through the whole table in order. The last case repeats the first, which
  // proves that a hidden button comes back rather than staying hidden.
  for (const auto& c : cases) {
    SetGamePhase(c.phase);
    SetGameType(c.type);
    EXPECT_EQ(Shown(), c.shown) << ToString(c.type) << " in " << ToString(c.phase);
  }
  // Outside the lobby any news of the counts or the permission hides it too.
  SetGamePhase(GamePhase::PICK_NAMES);
  // The phase change alone may leave the button hidden, so it is forced visible before each write;
  // otherwise the following check would pass without the write doing anything.
  button->RepickButton->gameObject()->SetActive(true);
  GameModelWrites::Of(sim()->repickCount).Set(1);
  EXPECT_FALSE(Shown());
  button->RepickButton->gameObject()->SetActive(true);
  GameModelWrites::Of(sim()->repickAllowed).ForceSet(true);
  EXPECT_FALSE(Shown());
}

TEST_F(RepickButtonTest, LabelCountsAndTheVoteClosesTheButtonUntilTheServerAllowsAnother) {
  // Both counts are written before Button() makes the controller, so the first label has to come
  // from the values already held and not from a change it hears about.
  GameModelWrites::Of(sim()->repickCount).Set(3);
  GameModelWrites::Of(sim()->repicksRequired).Set(5);
  ASSERT_NE(Button(), nullptr);
  EXPECT_EQ(button->RepickLabel->text(), "Repick 3/5");
  EXPECT_TRUE(Open());

  sounds.Clear();
  // The button has to close on the click itself: no permission message is handled between the
  // click and the check.
  button->RepickButton->Click();
  EXPECT_FALSE(Open());
  EXPECT_EQ(sounds.Played(), std::vector<std::string>{"Audio/UI/ClickSound.wav"});
  ASSERT_EQ(gameMessages.sent.size(), 1u);
  EXPECT_EQ(testsupport::FrameWithoutTicks(gameMessages.sent[0].bytes),
            "34 00 17 00 00 00 00 00 00 00 00 00 00 00 00");

  struct Step {
    const char* name;
    int32_t players;
    int32_t count;
    RepickAllowedMessage::RepickState allowed;  // INVALID: no permission message
    bool open;
    std::string label;
  };
  using S = RepickAllowedMessage::RepickState;
  // The steps build on each other. The first starts with the button closed by the click above, and
  // the required count stays 5 throughout, so a count of 4 reads "Repick 4/5".
  const std::vector<Step> steps = {
      {"a new count leaves it closed", 5, 4, S::INVALID, false, "Repick 4/5"},
      {"the server allows another vote", 5, 4, S::ALLOWED, true, "Repick 4/5"},
      {"and refuses one", 5, 4, S::DISALLOWED, false, "Repick 4/5"},
      {"allowed again, even with the same value", 5, 4, S::ALLOWED, true, "Repick 4/5"},
      {"one player alone cannot vote, whatever the server says", 1, 2, S::ALLOWED, false, "Repick 2/5"},
      {"a count in a lobby of one closes it", 1, 3, S::INVALID, false, "Repick 3/5"},
      {"two players may", 2, 3, S::ALLOWED, true, "Repick 3/5"},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.name);
    // The player count goes in before the permission, so ALLOWED is judged against this step's
    // lobby: with 1 player it leaves the button closed, with 2 it opens it.
    GameModelWrites::Of(sim()->validPlayerCount).Set(step.players);
    GameModelWrites::Of(sim()->repickCount).Set(step.count);
    if (step.allowed != S::INVALID) {
      RepickAllowedMessage message(step.allowed);
      sim()->HandleRepickAllowedMessage(message);
    }
    EXPECT_EQ(Open(), step.open);
    EXPECT_EQ(button->RepickLabel->text(), step.label);
  }
}

}  // namespace
