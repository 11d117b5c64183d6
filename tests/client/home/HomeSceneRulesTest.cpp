/*
 * Checks the decisions of the home scene as plain functions that take an account, a game mode or a
 * server payload and return a small value, such as a button state, a request or an action to carry
 * out. No scene is built and nothing is sent. Most tests walk a table of cases, and many rows
 * fulfil more than one condition so that the table also fixes which condition wins. Text lookup is
 * passed in as a function, which lets a test decide which keys exist.
 */
#include "client/home/home/HomeSceneRules.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using HomeSceneRules::Account;
using Payload = Home::Messages::Incoming::ConnectToCellPayload;
using Home::Shared::Enums::ConnectMessageReason;

// Leaves everything but the two counts at its default. Tests that need the queue, the elder flag
// or the off-season set it on the copy they get.
Account Played(int32_t games, int32_t rankedPractice = 0) {
  Account a;
  a.gamesPlayed = games;
  a.rankedPracticeGamesPlayed = rankedPractice;
  return a;
}

TEST(HomeSceneRules, PlayPreselectsNewPlayerClassicBelowTenGames) {
  // Nine and ten games sit on either side of the limit: the tenth game already brings QuickPlay.
  EXPECT_EQ(HomeSceneRules::DefaultMode(Played(0)), GameType::NewPlayerClassic);
  EXPECT_EQ(HomeSceneRules::DefaultMode(Played(9)), GameType::NewPlayerClassic);
  EXPECT_EQ(HomeSceneRules::DefaultMode(Played(10)), GameType::QuickPlay);
}

TEST(HomeSceneRules, JoinButtonState) {
  // Has 100 games of both kinds, so no game count can be the cause of a disabled button; only the
  // queue is left.
  Account queued = Played(100, 100);
  queued.inRankedQueue = true;
  struct Case {
    GameType selection;
    Account account;
    std::string text;
    bool interactable;
  };
  // The queue comes first and changes the text as well as the state. Below it, RankedPractice
  // needs 10 games played, while Ranked looks only at practice games: 100 games with 9 practice
  // games are not enough, but 0 games with 10 are. A button disabled by a count keeps the normal
  // text.
  const Case cases[] = {
      {GameType::Classic, queued, "GUI_JOIN_BUTTON_IN_RANKED_QUEUE", false},
      {GameType::QuickPlay, queued, "GUI_JOIN_BUTTON_IN_RANKED_QUEUE", false},
      {GameType::RankedPractice, Played(9), "GUI_JOIN_BUTTON", false},
      {GameType::RankedPractice, Played(10), "GUI_JOIN_BUTTON", true},
      {GameType::Ranked, Played(100, 9), "GUI_JOIN_BUTTON", false},
      {GameType::Ranked, Played(0, 10), "GUI_JOIN_BUTTON", true},
      {GameType::NewPlayerClassic, Played(0), "GUI_JOIN_BUTTON", true},
  };
  for (const Case& c : cases) {
    const auto b = HomeSceneRules::JoinButtonState(c.selection, c.account);
    EXPECT_EQ(b.textKey, c.text) << static_cast<int>(c.selection);
    EXPECT_EQ(b.interactable, c.interactable) << static_cast<int>(c.selection);
  }
}

TEST(HomeSceneRules, TheRequestAndCutOutOfEveryMode) {
  using Kind = HomeSceneRules::JoinRequest::Kind;
  using C = CutoutTransitionType;
  struct Case {
    GameType mode;
    Kind kind;
    C cutout;
    bool menuText;
  };
  // Three modes leave the common path: Custom asks for nothing, Party creates a game instead of
  // requesting one, and Ranked has a kind of its own. Custom and Ranked have no cut-out either. A
  // new mode that is not handled specially should be added here with the picture it is expected to
  // get.
  const Case cases[] = {
      {GameType::Classic, Kind::RequestGame, C::CLASSIC, false},
      {GameType::Custom, Kind::Nothing, C::NONE, false},
      {GameType::FourHorsemen, Kind::RequestGame, C::FOUR_HORSEMEN, false},
      {GameType::AllAny, Kind::RequestGame, C::ALL_ANY, false},
      {GameType::DraculasPalace, Kind::RequestGame, C::DRACULAS_PALACE, false},
      {GameType::CursedSouls, Kind::RequestGame, C::WANDERING_SOULS, false},
      {GameType::Party, Kind::CreateGame, C::PARTY, false},
      {GameType::RankedPractice, Kind::RequestGame, C::RANKED_PRACTICE, false},
      {GameType::Ranked, Kind::RankedNow, C::NONE, false},
      {GameType::ZeraTraitor, Kind::RequestGame, C::ZERA_TRAITOR, false},
      {GameType::VIP, Kind::RequestGame, C::VIP, false},
      // Modes without a picture of their own: the classic picture with the mode's menu text.
      {GameType::QuickPlay, Kind::RequestGame, C::CLASSIC, true},
      {GameType::NewPlayerClassic, Kind::RequestGame, C::CLASSIC, true},
      {GameType::None, Kind::RequestGame, C::CLASSIC, true},
      {GameType::Tutorial, Kind::RequestGame, C::CLASSIC, true},
      {GameType::HiddenKillers, Kind::RequestGame, C::CLASSIC, true},
  };
  for (const Case& c : cases) {
    const auto r = HomeSceneRules::RequestFor(c.mode);
    EXPECT_EQ(r.kind, c.kind) << static_cast<int>(c.mode);
    EXPECT_EQ(r.cutout, c.cutout) << static_cast<int>(c.mode);
    EXPECT_EQ(r.menuTextMessage, c.menuText) << static_cast<int>(c.mode);
    // The request keeps the chosen mode even where the picture is the classic one, so the mode
    // must not be read back from the cut-out.
    EXPECT_EQ(r.gameType, c.mode);
  }
}

TEST(HomeSceneRules, DescriptionsCountTheGamesStillToPlay) {
  Account elder = Played(60);
  elder.isElder = true;
  // The two off-season accounts differ only in practice games, 12 and 3, which lie on either side
  // of the 10 that Ranked requires.
  Account offseasonReady = Played(60, 12);
  offseasonReady.offseason = true;
  Account offseasonNew = Played(60, 3);
  offseasonNew.offseason = true;
  struct Case {
    GameType mode;
    Account account;
    std::string key;
    std::optional<int32_t> x;
  };
  // x is the number of games already played and y the 10 that are needed, so Played(7) fills the
  // text with 7 and 10. Once the count is reached the key loses its "_2" ending and x is empty.
  // For elders both classic modes share one text, whose key also ends in "_2" but carries no
  // count.
  const Case cases[] = {
      {GameType::FourHorsemen, Played(0), "GUI_GAME_TYPE_DESC_4", std::nullopt},
      {GameType::RankedPractice, Played(7), "GUI_GAME_TYPE_DESC_9_2", 7},
      {GameType::RankedPractice, Played(10), "GUI_GAME_TYPE_DESC_9", std::nullopt},
      {GameType::Classic, elder, "GUI_GAME_TYPE_DESC_19_2", std::nullopt},
      {GameType::NewPlayerClassic, elder, "GUI_GAME_TYPE_DESC_19_2", std::nullopt},
      {GameType::Classic, Played(60), "GUI_GAME_TYPE_DESC_1", std::nullopt},
      {GameType::Ranked, offseasonReady, "GUI_GAME_TYPE_DESC_10_OFFSEASON", std::nullopt},
      // Both apply: the count of practice games wins over the off-season.
      {GameType::Ranked, offseasonNew, "GUI_GAME_TYPE_DESC_10_2", 3},
  };
  for (const Case& c : cases) {
    const auto d = HomeSceneRules::DescriptionFor(c.mode, c.account);
    EXPECT_EQ(d.key, c.key) << static_cast<int>(c.mode);
    EXPECT_EQ(d.x, c.x) << c.key;
    // y has a meaning only together with x, so it is not checked for texts without a count.
    if (c.x) {
      EXPECT_EQ(d.y, 10);
    }
  }
}

TEST(HomeSceneRules, TheDeckPreviewNeverShowsForTheClassicModes) {
  // The second argument would be enough for any other mode: 15 is hidden for the classic modes,
  // while AllAny shows from 1 on.
  EXPECT_FALSE(HomeSceneRules::ShowsDeckPreview(GameType::Classic, 15));
  EXPECT_FALSE(HomeSceneRules::ShowsDeckPreview(GameType::NewPlayerClassic, 15));
  EXPECT_FALSE(HomeSceneRules::ShowsDeckPreview(GameType::AllAny, 0));
  EXPECT_TRUE(HomeSceneRules::ShowsDeckPreview(GameType::AllAny, 1));
}

TEST(HomeSceneRules, ClassicButtonsAndTheElderHeader) {
  Account elder = Played(60);
  elder.isElder = true;
  struct Case {
    const char* who;
    GameType selection;
    Account account;
    bool header;
    bool newPlayerClassic;
    bool classic;
    std::string text;
  };
  // Exactly one of the two classic buttons is shown in each row. An elder gets the same one as a
  // player with 3 games, and players with 20 or 50 games get the other. The header needs the
  // classic mode selected and an account that is an elder or has enough games. Its text is filled
  // in even while the header is hidden, so a text alone does not mean that it is shown.
  const Case cases[] = {
      {"new player", GameType::NewPlayerClassic, Played(3), false, true, false, ""},
      {"elder", GameType::Classic, elder, true, true, false, "GUI_AN_ELDER_IS_YOU"},
      {"elder on another mode", GameType::AllAny, elder, false, true, false, "GUI_AN_ELDER_IS_YOU"},
      {"may become one", GameType::Classic, Played(50), true, false, true, "GUI_BECOME_ELDER"},
      {"too few games for it", GameType::Classic, Played(20), false, false, true, "GUI_BECOME_ELDER"},
  };
  for (const Case& c : cases) {
    const auto b = HomeSceneRules::ClassicButtonsFor(c.selection, c.account);
    EXPECT_EQ(b.headerShown, c.header) << c.who;
    EXPECT_EQ(b.newPlayerClassicShown, c.newPlayerClassic) << c.who;
    EXPECT_EQ(b.classicShown, c.classic) << c.who;
    EXPECT_EQ(b.headerTextKey, c.text) << c.who;
  }
}

TEST(HomeSceneRules, LobbyCodesAreTrimmedAndSubmitWantsTheFullLength) {
  EXPECT_EQ(HomeSceneRules::TrimLobbyCode("  ABCD \t"), "ABCD");
  EXPECT_EQ(HomeSceneRules::TrimLobbyCode("   "), "");
  EXPECT_TRUE(HomeSceneRules::LobbyCodeComplete("ABCDEF", 6));
  EXPECT_FALSE(HomeSceneRules::LobbyCodeComplete("ABCDE", 6));
  // The lengths match here, 0 and 0, but an empty code still does not count as complete.
  EXPECT_FALSE(HomeSceneRules::LobbyCodeComplete("", 0));
}

TEST(HomeSceneRules, ConnectToCellBranches) {
  using Kind = HomeSceneRules::ConnectAction::Kind;
  // Only these two reasons have a text. Reason 12, used by GameNoLongerExists, is left out on
  // purpose to bring about the fallback.
  const std::set<std::string> texts = {"GUI_CONNECT_REASON_9", "GUI_CONNECT_REASON_0"};
  const auto hasText = [&texts](const std::string& key) { return texts.count(key) > 0; };
  // Converts the mode to the integer the payload carries. The success rows pass {} as reason,
  // since a login does not depend on it.
  const auto payload = [](std::string status, ConnectMessageReason reason, GameType type) {
    Payload p;
    p.Status = std::move(status);
    p.Reason = reason;
    p.GameType = static_cast<int32_t>(type);
    return p;
  };
  struct Case {
    Payload p;
    Kind kind;
    std::string key;
  };
  // Success splits by mode into a normal and a ranked login. "Failure" with a vanished game opens
  // the dialog and names key 12 without asking hasText. With the status "Pending" the same reason
  // becomes a HUD message, finds no text under 12 and falls back to key 0. A full game has its own
  // text and keeps key 9 in both cases.
  const Case cases[] = {
      {payload("Success", {}, GameType::Classic), Kind::Login, ""},
      {payload("Success", {}, GameType::Ranked), Kind::RankedLogin, ""},
      {payload("Failure", ConnectMessageReason::GameNoLongerExists, GameType::Classic), Kind::GameGoneDialog,
       "GUI_CONNECT_REASON_12"},
      {payload("Failure", ConnectMessageReason::GameIsFull, GameType::Classic), Kind::HudMessage, "GUI_CONNECT_REASON_9"},
      {payload("Failure", ConnectMessageReason::NoAvailableServers, GameType::Classic), Kind::HudMessage,
       "GUI_CONNECT_REASON_0"},
      // Neither success nor failure: a failure with its reason, never a dialog.
      {payload("Pending", ConnectMessageReason::GameIsFull, GameType::Classic), Kind::HudMessage, "GUI_CONNECT_REASON_9"},
      {payload("Pending", ConnectMessageReason::GameNoLongerExists, GameType::Classic), Kind::HudMessage,
       "GUI_CONNECT_REASON_0"},
  };
  for (const Case& c : cases) {
    const auto a = HomeSceneRules::OnConnectToCell(c.p, hasText);
    EXPECT_EQ(a.kind, c.kind) << c.p.Status << " " << static_cast<int>(c.p.Reason);
    EXPECT_EQ(a.messageKey, c.key) << c.p.Status << " " << static_cast<int>(c.p.Reason);
  }
}

TEST(HomeSceneRules, StartTakesUpOneWaitingThingInOrder) {
  using S = HomeSceneRules::StartAction;
  struct Case {
    bool nameChange;
    const char* code;
    bool pending;
    S action;
  };
  // Each row takes away the winner of the row before, so the next in line shows: name change,
  // cached code, pending connect. Only one action is returned, so in the first row the code and
  // the pending connect are still waiting when the name change is taken up.
  const Case cases[] = {
      {true, "ABCD", true, S::NameChange},
      {false, "ABCD", true, S::JoinCachedCode},
      {false, "", true, S::PendingConnectToCell},
      {false, "", false, S::Nothing},
  };
  for (const Case& c : cases)
    EXPECT_EQ(HomeSceneRules::OnStart(c.nameChange, c.code, c.pending), c.action) << c.nameChange << c.code << c.pending;
}

}  // namespace
