// The results canvas in a finished game: the winners' line (a draw whatever faction the record
// names), one roster row per seat with its name, role and the winners' mark, nothing changed by a
// record without entries, shown only in the results phase, and the way home.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "client/game/GameModelWrites.h"
#include "client/hud/HudEndGame.h"
#include "client/shell/ClientRoleExtensions.h"
#include "foundation/codec/ByteCodec.h"
#include "platform/core/Templates.h"
#include "rules/KnownValues.h"
#include "tests/support/TestEnv.h"
#include "tests/client/hud/HudTestSupport.h"

namespace {

struct HudEndGameTest : hudtest::HudFixture {
  HudEndGameTest() {
    GameSimulation& game = StartGame();
    game.hostOptions.Data()->SetOption(HostOptions::Type::SHOW_NAMES, 0);  // "Show"
    localization->Set({{"GUI_FACTION_WINS_0", "Nobody wins!"},
                       {"GUI_FACTION_WINS_1", "The Zire wins!"},
                       {"GUI_FACTION_WINS_2", "The coven wins!"},
                       {"GUI_SOMEONE_HAS_WON_DRAW", "A draw!"},
                       {"GUI_END_GAME_WON", "Won"}});
    for (int32_t seat = 0; seat < 3; ++seat) {
      auto state = std::make_shared<DiscussionPlayerState>();
      state->position = seat;
      state->valid = true;
      state->gameName = seat == 2 ? "<b>Bold</b>" : "P" + std::to_string(seat + 1);
      store().discussionPlayers[static_cast<size_t>(seat)].Data = state;
    }
    SetGamePhase(GamePhase::RESULTS);
  }
  HudEndGame* Open() {
    platform::GameObject* root = platform::Templates::Instantiate(HudCanvasKey(HudCanvas::EndGameBannerElementsCanvas, phone));
    Frame();
    HudEndGame* banner = root ? root->GetComponentInChildren<HudEndGame>(true) : nullptr;
    if (banner) banner->returnHome = [this] { ++returnsHome; };
    return banner;
  }
  static GameResults::PlayerEntry Entry(Role role, FactionType faction, bool won) {
    GameResults::PlayerEntry entry;
    entry.role = role, entry.factionType = faction, entry.won = won;
    return entry;
  }
  void Results(WinType type, FactionType winner, std::vector<GameResults::PlayerEntry> entries) {
    auto results = std::make_shared<GameResults>();
    results->winType = type, results->winningFaction = winner, results->entries = std::move(entries);
    GameModelWrites::Of(sim()->gameResults).Set(results);
    Frame();
  }
  int returnsHome = 0;
};

TEST_F(HudEndGameTest, TheBannerNamesTheWinnersAndTheRosterEverySeatsRole) {
  // A record that came before the canvas was made is shown when it starts.
  Results(WinType::HANGING, FactionType::ZERA,
          {Entry(Role::BODYGUARD, FactionType::ZERA, true), Entry(Role::COVENLEADER, FactionType::COVEN, false),
           Entry(Role::BODYGUARD, FactionType::ZERA, true)});
  HudEndGame* banner = Open();
  ASSERT_NE(banner, nullptr);
  EXPECT_EQ(banner->winText->text(), "The Zire wins!");
  ASSERT_EQ(banner->rows.size(), 3u);
  EXPECT_EQ(banner->rows[0]->nameText->text(), "1. P1");
  EXPECT_EQ(banner->rows[0]->wonText->text(), "Won");
  EXPECT_EQ(banner->rows[1]->wonText->text(), "");
  EXPECT_EQ(banner->rows[1]->roleText->text(), ClientRoleExtensions::ToColorizedDisplayString(Role::COVENLEADER, FactionType::COVEN));
  EXPECT_EQ(banner->rows[2]->nameText->text().find("<b>"), std::string::npos) << "a name's markup shows as text";

  // A draw reads as a draw whatever faction the record names; the roster is made again.
  Results(WinType::DRAW, FactionType::COVEN, {Entry(Role::BODYGUARD, FactionType::ZERA, false)});
  EXPECT_EQ(banner->winText->text(), "A draw!");
  EXPECT_EQ(banner->rows.size(), 1u);
  Results(WinType::HANGING, FactionType::COVEN, {});
  EXPECT_EQ(banner->winText->text(), "A draw!") << "a record without entries changes nothing";
  EXPECT_EQ(banner->rows.size(), 1u);
}

TEST_F(HudEndGameTest, ShowsOnlyInTheResultsAndItsButtonGoesHome) {
  HudEndGame* banner = Open();
  ASSERT_NE(banner, nullptr);
  EXPECT_TRUE(banner->gameObject()->activeSelf());
  SetGamePhase(GamePhase::LOBBY);
  EXPECT_FALSE(banner->gameObject()->activeSelf());
  EXPECT_FALSE(banner->roster->activeSelf());
  SetGamePhase(GamePhase::RESULTS);
  EXPECT_TRUE(banner->roster->activeSelf());

  sounds.Clear();
  banner->HandleOnContinueClick();
  EXPECT_EQ(returnsHome, 1);
  EXPECT_EQ(sounds.Played().size(), 1u) << "the click sounds";
}

}  // namespace

// A newer server may name a faction or role this client does not know: the record is read as it
// came, and the results screen shows no faction for it, with one warning per field.
TEST_F(HudEndGameTest, AnUnknownWinningFactionIsReadAsItCameAndShownAsNobody) {
  rules_values::ForgetLoggedFieldsForTests();
  testsupport::PlatformLogCapture log;
  // Faction 255, a win by hanging, one entry: seat 0, role 3, faction 255, won, player, alive.
  const ByteArray bytes{0xFF, static_cast<uint8_t>(WinType::HANGING), 1, 0, 3, 0xFF, 1, 0, 1};
  ReadBuffer reader(bytes, 0);
  GameResults read;
  ASSERT_NO_THROW(read.ReadBody(reader));
  EXPECT_EQ(static_cast<int>(read.winningFaction), 255) << "stored as it came";
  ASSERT_EQ(read.entries.size(), 1u);
  EXPECT_EQ(static_cast<int>(read.entries[0].factionType), 255);

  HudEndGame* banner = Open();
  ASSERT_NE(banner, nullptr);
  for (int shown = 0; shown < 2; ++shown) {
    Results(read.winType, read.winningFaction, read.entries);
    EXPECT_EQ(banner->winText->text(), "Nobody wins!");
    ASSERT_EQ(banner->rows.size(), 1u);
    EXPECT_EQ(banner->rows[0]->roleText->text(), ClientRoleExtensions::ToColorizedDisplayString(static_cast<Role>(3), FactionType::NONE));
  }
  size_t warnings = 0;
  for (const auto& line : log.lines)
    warnings += line.text == "Unknown value 255 of GameResults.winningFaction; shown as the default.";
  EXPECT_EQ(warnings, 1u) << "once per field, however often it is shown";
}
