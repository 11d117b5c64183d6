/*
 * Checks the rules behind the settings screen by calling them directly with literal inputs,
 * without a scene or a running game. Most of the rules are functions of their arguments alone, so
 * those tests are independent and the table-driven ones stream the failing input into the message.
 * The dropdown rules differ: DropdownLists remembers between calls which list is open, so its
 * tests are sequences of clicks in which each step builds on the one before.
 */
#include "client/home/settings/SettingsRules.h"

#include <gtest/gtest.h>

namespace {

using namespace SettingsRules;

// The stored volume is the square of the slider position, so 0.5 stores 0.25, and the way back is
// the square root. Near the bottom the slider snaps to silence: 0.03 stores 0 instead of 0.0009,
// while 0.04 already stores 0.04 * 0.04 = 0.0016. Changing the curve in one direction only breaks
// the round trip of 0.36, which passes through position 0.6.
TEST(SettingsVolume, SliderPositionsAndStoredVolumesMapBothWays) {
  struct Case {
    float position;
    float stored;
  };
  for (const Case& c : std::vector<Case>{{0.03f, 0.0f}, {0.0f, 0.0f}, {0.5f, 0.25f}, {1.0f, 1.0f}, {0.04f, 0.0016f}}) {
    EXPECT_FLOAT_EQ(VolumeFromSlider(c.position), c.stored) << c.position;
  }
  EXPECT_FLOAT_EQ(SliderFromVolume(0.25f), 0.5f);
  EXPECT_FLOAT_EQ(SliderFromVolume(1.0f), 1.0f);
  EXPECT_FLOAT_EQ(SliderFromVolume(0.0f), 0.0f);
  // A stored volume comes back to the slider where it was left.
  EXPECT_FLOAT_EQ(VolumeFromSlider(SliderFromVolume(0.36f)), 0.36f);
}

// Exact halves go to the even neighbour, so 2.5 gives 2 but 3.5 gives 4. Rounding halves away from
// zero, as std::lround does, would give 3 for 2.5 and fail here.
TEST(SettingsQuality, SliderValuesRoundHalvesToTheEvenLevel) {
  struct Case {
    float value;
    int32_t level;
  };
  for (const Case& c : std::vector<Case>{{2.5f, 2}, {3.5f, 4}, {0.4f, 0}, {0.6f, 1}, {1.5f, 2}, {5.0f, 5}})
    EXPECT_EQ(QualityFromSlider(c.value), c.level) << c.value;
}

TEST(SettingsRows, EachSceneShowsItsRows) {
  // Neither flag means the login scene, the first alone the home scene and the second alone a
  // game. Quitting is offered in all three, returning home needs the second flag, and the account
  // rows need either one.
  const Rows login = RowsFor(false, false);
  EXPECT_FALSE(login.returnHome);
  EXPECT_TRUE(login.quit);
  EXPECT_FALSE(login.deleteAccount);
  EXPECT_FALSE(login.linkCode);
  const Rows home = RowsFor(true, false);
  EXPECT_FALSE(home.returnHome);
  EXPECT_TRUE(home.quit);
  EXPECT_TRUE(home.deleteAccount);
  EXPECT_TRUE(home.linkCode);
  const Rows game = RowsFor(false, true);
  EXPECT_TRUE(game.returnHome);
  EXPECT_TRUE(game.quit);
  EXPECT_TRUE(game.deleteAccount);
  EXPECT_TRUE(game.linkCode);
}

TEST(SettingsTitle, ViewKeysAndTheAccountName) {
  EXPECT_EQ(TitleKey(0), "GUI_SETTINGS_HEADER");
  EXPECT_EQ(TitleKey(4), "GUI_SETTINGS_TWITCH_HEADER");
  // The indices just outside the known views, 5 above and -1 below, give an empty key.
  EXPECT_EQ(TitleKey(5), "");
  EXPECT_EQ(TitleKey(-1), "");
  // The size tag comes after the separator, so only the name is shrunk. An empty name drops the
  // separator and the tag together.
  EXPECT_EQ(Title("Settings", "Wren"), "Settings - <size=80%>Wren");
  EXPECT_EQ(Title("Settings", ""), "Settings");
}

// Outside PLAY the plain blurb applies whatever the game type. Within PLAY a ranked game is
// decided before the alive flag, so a dead ranked player still gets the ranked text while a dead
// classic player gets the plain one.
TEST(SettingsLeaveTexts, ByPhaseAliveAndRankedGame) {
  struct Case {
    bool inGame;
    GamePhase phase;
    bool alive;
    GameType type;
    std::string_view home;
    std::string_view exit;
  };
  const std::vector<Case> cases = {
      {true, GamePhase::PLAY, true, GameType::Ranked, "GUI_SETTINGS_RETURN_HOME_RANKED_BLURB", "GUI_SETTINGS_EXIT_RANKED_BLURB"},
      {true, GamePhase::PLAY, false, GameType::Ranked, "GUI_SETTINGS_RETURN_HOME_RANKED_BLURB", "GUI_SETTINGS_EXIT_RANKED_BLURB"},
      {true, GamePhase::PLAY, true, GameType::Classic, "GUI_SETTINGS_RETURN_HOME_ALIVE_BLURB", "GUI_SETTINGS_EXIT_ALIVE_BLURB"},
      {true, GamePhase::PLAY, false, GameType::Classic, "GUI_SETTINGS_RETURN_HOME_BLURB", "GUI_SETTINGS_EXIT_BLURB"},
      {true, GamePhase::LOBBY, true, GameType::Ranked, "GUI_SETTINGS_RETURN_HOME_BLURB", "GUI_SETTINGS_EXIT_BLURB"},
      {true, GamePhase::RESULTS, true, GameType::Classic, "GUI_SETTINGS_RETURN_HOME_BLURB", "GUI_SETTINGS_EXIT_BLURB"},
      // Outside a game the last game's state says nothing about quitting.
      {false, GamePhase::PLAY, true, GameType::Ranked, "GUI_SETTINGS_RETURN_HOME_RANKED_BLURB", "GUI_SETTINGS_EXIT_BLURB"},
  };
  for (const Case& c : cases) {
    // ReturnHomeBlurbKey takes no inGame argument, so the last row keeps the ranked text here
    // while ExitBlurbKey falls back to the plain one.
    EXPECT_EQ(ReturnHomeBlurbKey(c.phase, c.alive, c.type), c.home) << GamePhaseName(c.phase) << c.alive;
    EXPECT_EQ(ExitBlurbKey(c.inGame, c.phase, c.alive, c.type), c.exit) << c.inGame << GamePhaseName(c.phase) << c.alive;
  }
}

TEST(SettingsPlayerLog, TheOpenLogsFolderElseThePersistentFolder) {
  EXPECT_EQ(PlayerLogPath("/var/logs/zire", "/home/p/.zire"), std::filesystem::path("/var/logs/zire/Player.log"));
  EXPECT_EQ(PlayerLogPath("", "/home/p/.zire"), std::filesystem::path("/home/p/.zire/Player.log"));
}

TEST(SettingsChatPreview, PlaceholdersFollowTheChoices) {
  const std::string templ = "%speaker_image%A: %player_image%%player_name% is %keyword%, %profanity%! %role_image%%role_name%";
  // With every number at 0 and both flags off, the image placeholders are replaced by nothing and
  // the names stay white.
  ChatPreviewChoices none{0, 0, 0, false, false};
  const std::string plain = ChatPreview(templ, none);
  EXPECT_EQ(plain,
            "A: <b><color=white>Mara Quill</color></b> is <color=white><b>Sus</b></color>, damn! "
            "<b><color=white>Hex Master</color></b>");

  // The first number picks the speaker's image and the second the mentioned player's. Here 2 and 1
  // give a number sprite and then Skin4; the 1 and 2 further down give a Cast sprite and then
  // PlayerNumbers_15. The third number turns the role icon on.
  ChatPreviewChoices rich{2, 1, 1, true, true};
  const std::string fancy = ChatPreview(templ, rich);
  // With a start position of 0, rfind can match only at the very beginning, so this is a prefix
  // check.
  EXPECT_EQ(fancy.rfind("<color=white><sprite=\"PlayerNumbers\"", 0), 0u) << "the speaker's number leads the line";
  EXPECT_NE(fancy.find("name=\"Skin4\""), std::string::npos);
  EXPECT_NE(fancy.find("name=\"Role29\""), std::string::npos);
  EXPECT_NE(fancy.find("<color=#FCCE3B>Mara Quill"), std::string::npos);
  EXPECT_NE(fancy.find("<color=#007AFF><b>Sus"), std::string::npos);
  EXPECT_NE(fancy.find("gee golly"), std::string::npos);
  EXPECT_EQ(fancy.find("damn"), std::string::npos);
  // The template has no literal percent sign, so one left over would mean a placeholder was not
  // replaced.
  EXPECT_EQ(fancy.find('%'), std::string::npos);

  ChatPreviewChoices portrait{1, 2, 0, true, true};
  const std::string p = ChatPreview(templ, portrait);
  EXPECT_EQ(p.rfind("<color=white><sprite=\"Cast\" name=\"Skin0\">", 0), 0u);
  EXPECT_NE(p.find("PlayerNumbers_15"), std::string::npos);
  EXPECT_EQ(p.find("Role29"), std::string::npos);
}

TEST(SettingsDropdowns, OneChatListOpenAndTheBlockerFollowsIt) {
  DropdownLists lists;
  lists.HeadClick(DropdownLists::TextSize);
  EXPECT_TRUE(lists.IsOpen(DropdownLists::TextSize));
  EXPECT_TRUE(lists.BlockerShown());
  // Opening another closes the first; the blocker stays.
  lists.HeadClick(DropdownLists::Font);
  EXPECT_TRUE(lists.IsOpen(DropdownLists::Font));
  EXPECT_FALSE(lists.IsOpen(DropdownLists::TextSize));
  EXPECT_TRUE(lists.BlockerShown());
  // A second head click closes it.
  lists.HeadClick(DropdownLists::Font);
  EXPECT_FALSE(lists.IsOpen(DropdownLists::Font));
  EXPECT_FALSE(lists.BlockerShown());

  lists.HeadClick(DropdownLists::RoleMentions);
  // The click reports which list it closed, and gives nullopt when it closed none.
  EXPECT_EQ(lists.BlockerClick(), DropdownLists::RoleMentions);
  EXPECT_FALSE(lists.IsOpen(DropdownLists::RoleMentions));
  EXPECT_FALSE(lists.BlockerShown());
  EXPECT_EQ(lists.BlockerClick(), std::nullopt);

  lists.HeadClick(DropdownLists::Speaker);
  lists.Chosen(DropdownLists::Speaker);
  EXPECT_FALSE(lists.IsOpen(DropdownLists::Speaker));
  EXPECT_FALSE(lists.BlockerShown());
}

TEST(SettingsDropdowns, TheBlockerLeavesTheDisplayModeListOpen) {
  DropdownLists lists;
  lists.DisplayModeHeadClick();
  EXPECT_TRUE(lists.DisplayModeOpen());
  EXPECT_TRUE(lists.BlockerShown());
  // The display mode list raises the blocker too, but a blocker click does not close it and so
  // reports nothing; choosing a mode does.
  EXPECT_EQ(lists.BlockerClick(), std::nullopt);
  EXPECT_TRUE(lists.DisplayModeOpen());
  lists.DisplayModeChosen();
  EXPECT_FALSE(lists.DisplayModeOpen());
  EXPECT_FALSE(lists.BlockerShown());
}

}  // namespace
