// A whole scripted game in the headless client, with every kind of chat-log line the local game
// server can send, shows no raw localisation key: neither the printed lines (chat, cards,
// banners, canvases) nor any HUD label, read every frame, carry "GUI_" or the missing-key form
// "en:KEY" that the string table answers for a key it lacks.

#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <string>
#include <vector>

#include "client/game/GameServices.h"
#include "platform/core/Object.h"
#include "platform/ui/TextLabel.h"
#include "tests/e2e/InProcessFixture.h"
#include "testserver/ScriptedGame.h"

namespace {

// A key left as it stands, or the lookup's "<language code>:<key>" answer for a missing one.
bool ShowsRawKey(const std::string& text) {
  static const std::regex raw(R"re(GUI_[A-Z0-9_]+|(^|[^A-Za-z])([a-z]{2}|\?\?):[A-Z][A-Z0-9]*_[A-Z0-9_]*)re");
  return std::regex_search(text, raw);
}

class NoRawKeysGameTest : public e2e::InProcessFixture {
 protected:
  NoRawKeysGameTest() { game.disconnectTimeoutMs = 15000; }

  // Every label shown in the scene; each text found is kept once.
  void ReadLabels() {
    for (platform::TextLabel* label : platform::Object::FindObjectsOfType<platform::TextLabel>())
      if (ShowsRawKey(label->text())) rawLabels.insert(label->name() + ": " + label->text());
  }

  std::set<std::string> rawLabels;
};

struct GameCase {
  const char* name;
  bool humanDiesFirstNight;
};

class NoRawKeysGame : public NoRawKeysGameTest, public ::testing::WithParamInterface<GameCase> {};

TEST_P(NoRawKeysGame, NoPrintedLineOrLabelShowsAKey) {
  testserver::ScriptedGameOptions options;
  options.bots = 6;
  options.seed = 3;
  options.votingDays = 2;
  options.chatLogVariety = true;
  options.doomNotices = true;
  options.targetLists = true;
  options.teamAndBetLines = true;
  options.killHumanAtFirstNight = GetParam().humanDiesFirstNight;
  options.SetAllPhaseSeconds(0.7);
  ASSERT_NO_FATAL_FAILURE(StartServersAndClient(options));
  ASSERT_NO_FATAL_FAILURE(SignInAndRequestClassicGame());
  ASSERT_TRUE(Pump([&] {
    ReadLabels();
    return scripted->GamesFinished() == 1;
  }, 60000)) << Dump();
  ASSERT_TRUE(HasLine("results: ")) << Dump();

  std::vector<std::string> rawLines;
  for (const std::string& line : lines)
    if (ShowsRawKey(line)) rawLines.push_back(line);
  EXPECT_TRUE(rawLines.empty()) << ::testing::PrintToString(rawLines);
  EXPECT_TRUE(rawLabels.empty()) << ::testing::PrintToString(rawLabels);
}

INSTANTIATE_TEST_SUITE_P(Games, NoRawKeysGame,
                         ::testing::Values(GameCase{"PlayedToTheEnd", false},
                                           GameCase{"AsAGhostFromTheFirstNight", true}),
                         [](const auto& info) { return std::string(info.param.name); });

// The check itself: what it must catch and what it must let through.
TEST(NoRawKeysCheck, TellsKeysFromTexts) {
  struct Case {
    const char* text;
    bool raw;
  };
  for (const Case& c : {Case{"GUI_ROLENAME_201", true}, Case{"<color=#FFF>en:GUI_VOTE_VERB</color>", true},
                        Case{"card: en:SKIN_12", true}, Case{"??:GAME_12", true}, Case{"chat: Wanderer: hello", false},
                        Case{"phase: PLAY FIRST_DAY", false}, Case{"hud: + MobileHeaderElementsCanvas", false},
                        Case{"Time: 12:30", false}})
    EXPECT_EQ(ShowsRawKey(c.text), c.raw) << c.text;
}

}  // namespace
