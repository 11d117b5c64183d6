// The game's catalog services over the real content catalogs, and the recent-players list.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "client/game/GameRecentPlayers.h"
#include "client/game/GameSimulation.h"
#include "client/game/KeywordService.h"
#include "client/game/PlayerEffectsService.h"
#include "client/game/ProfanityFilterService.h"
#include "client/game/RoleService.h"
#include "foundation/extensions/HomeServicesSeams.h"
#include "tests/support/EngineScope.h"

namespace {

using testsupport::PlatformLogCapture;

// Levels are compared for equality, so an error line is not counted as a warning. An empty part is
// found in every text, so passing "" counts all lines of that level.
size_t CountLines(const PlatformLogCapture& logs, platform::LogLevel level, std::string_view part) {
  return static_cast<size_t>(std::count_if(logs.lines.begin(), logs.lines.end(), [&](const auto& line) {
    return line.level == level && line.text.find(part) != std::string::npos;
  }));
}

class GameCatalogsTest : public ::testing::Test {
 protected:
  // Declared first, so it is constructed before the engine and the services and destroyed after
  // them.
  PlatformLogCapture logs;
  testsupport::EngineScope engine;
  RoleService roles;
  KeywordService keywords;
  PlayerEffectsService effects;
  ProfanityFilterService filter;

  // Starts all four loads before stepping, so they progress over the same frames. It stops at
  // Preload; the lookups are filled only once InitAll has run.
  void PreloadAll() {
    std::vector<ServiceBase*> services{&roles, &keywords, &effects, &filter};
    for (ServiceBase* service : services) EXPECT_EQ(service->Preload(), 0);
    // The limit turns a load that never finishes into a failed expectation below instead of a test
    // that hangs. The check comes before the step, so services that are already loaded cost no
    // frame.
    for (int frame = 0; frame < 200; ++frame) {
      if (std::all_of(services.begin(), services.end(), [](ServiceBase* s) { return s->IsPreloaded(); })) break;
      engine.engine.Step();
    }
    // Both states are checked, and the service name or its failure text is printed, because the
    // loop above ends the same way on success and on timeout.
    for (ServiceBase* service : services) {
      EXPECT_TRUE(service->IsPreloaded()) << service->ServiceTypeName();
      EXPECT_FALSE(service->HasPreloadFailed()) << service->PreloadFailure();
    }
  }
  // Kept apart from PreloadAll so that a test can run Init again over data that is already loaded.
  void InitAll() {
    roles.Init();
    keywords.Init();
    effects.Init();
    filter.Init();
  }
};

TEST_F(GameCatalogsTest, InitRunTwiceLeavesTheSameLookupsWithoutWarnings) {
  PreloadAll();
  InitAll();
  // These are copies, not references, so the second Init cannot change what it is compared with.
  const auto roleInfos = roles.roleInfos;
  const auto keywordInfo = keywords.keywordInfo;
  const auto effectByType = effects.effectByType;
  const auto words = filter.filteredWords;
  // Two empty lookups would compare equal and prove nothing, so each one must hold something after
  // the first Init.
  ASSERT_FALSE(roleInfos.empty());
  ASSERT_FALSE(keywordInfo.empty());
  ASSERT_FALSE(effectByType.empty());
  ASSERT_FALSE(words.empty());
  // Taken as a baseline, because the first Init and the loads may have warned already; only
  // warnings added by the second Init count.
  const size_t warnings = CountLines(logs, platform::LogLevel::Warning, "");

  InitAll();
  EXPECT_EQ(roles.roleInfos, roleInfos);
  EXPECT_EQ(roles.RoleCount(), static_cast<int32_t>(roleInfos.size()));
  EXPECT_EQ(keywords.keywordInfo, keywordInfo);
  EXPECT_EQ(keywords.LinksCount(), static_cast<int32_t>(keywordInfo.size()));
  EXPECT_EQ(effects.effectByType, effectByType);
  // The sizes must agree before the loop, since it reads both lists at the same index. The entries
  // are then compared by their word alone.
  ASSERT_EQ(filter.filteredWords.size(), words.size());
  for (size_t i = 0; i < words.size(); ++i) EXPECT_EQ(filter.filteredWords[i].m_sFilteredWord, words[i].m_sFilteredWord);
  EXPECT_EQ(CountLines(logs, platform::LogLevel::Warning, ""), warnings);
  EXPECT_TRUE(roles.IsReady() && keywords.IsReady() && effects.IsReady() && filter.IsReady());
}

TEST_F(GameCatalogsTest, LookupsAnswerFromTheCatalogs) {
  PreloadAll();
  InitAll();
  // A role without its own entry gets the entry of role NONE.
  EXPECT_EQ(roles.GetRoleInfo(static_cast<Role>(1)).role, static_cast<Role>(1));
  // The returned entry carries its own role, which shows the fallback: asking for UNKNOWN yields
  // an entry that says NONE, not UNKNOWN.
  EXPECT_EQ(roles.GetRoleInfo(Role::UNKNOWN).role, Role::NONE);
  PlayerIdentityData identity;
  identity.role = static_cast<Role>(1);
  EXPECT_EQ(roles.GetCardBacking(identity), "RoleCards/Role1");

  // Looked up by the name in the current language.
  const KeywordInfo* town = keywords.GetKeywordInfo(HomeServicesSeams::Localization().GetLocalizedString("GUI_KEYWORD_NAME_1"));
  // Stops here on null, because the next line reads through the pointer.
  ASSERT_NE(town, nullptr);
  EXPECT_EQ(town->KeywordId, 1);
  // Unlike a role, an unknown keyword has no fallback entry, so callers must be ready for null.
  EXPECT_EQ(keywords.GetKeywordInfo("no such keyword"), nullptr);

  ASSERT_NE(effects.GetEffect(EffectType::HEXED), nullptr);
  // A missing effect gives null and exactly one warning that names the type.
  EXPECT_EQ(effects.GetEffect(EffectType::NONE), nullptr);
  EXPECT_EQ(CountLines(logs, platform::LogLevel::Warning, "Failed to find catalog effect of type NONE"), 1u);

  // The word list from the data file: replaceable words are replaced, nothing is refused.
  std::string text = "darn it";
  bool hasProfanity = false;
  // The return value, the flag and the text are three separate results. For "darn it" nothing is
  // refused (false), a word was found (true), and the text is edited in place: four letters become
  // four asterisks and " it" stays.
  EXPECT_FALSE(filter.FilterText(0, text, hasProfanity));
  EXPECT_TRUE(hasProfanity);
  EXPECT_EQ(text, "**** it");
}

// The lists are assigned directly and nothing is preloaded, so Init works on these rows alone.
TEST_F(GameCatalogsTest, ARepeatedRoleOrKeywordKeepsTheFirstWithOneWarning) {
  RoleInfoList list;
  // Three rows give two entries, NONE and role 2. The second row for role 2 is skipped, so its
  // sprite RoleCards/second must not replace RoleCards/first.
  list.roleInfoList = {{Role::NONE, "RoleCards/Role0", "None"},
                       {static_cast<Role>(2), "RoleCards/first", "A"},
                       {static_cast<Role>(2), "RoleCards/second", "B"}};
  roles.roleInfoList = list;
  roles.Init();
  ASSERT_EQ(roles.roleInfos.size(), 2u);
  EXPECT_EQ(roles.GetRoleInfo(static_cast<Role>(2)).sprite, "RoleCards/first");
  EXPECT_EQ(CountLines(logs, platform::LogLevel::Warning, "Duplicate role card image at 2 when adding"), 1u);

  KeywordList words;
  // The rows share only SAME_KEY, so the key decides what counts as a duplicate, not the title or
  // the id. The 1 in the expected warning matches the zero-based index of the second row, whose id
  // is 2.
  words.keywordList = {{"One", 1, "SAME_KEY", "T1"}, {"Two", 2, "SAME_KEY", "T2"}};
  keywords.keywordList = words;
  keywords.Init();
  EXPECT_EQ(keywords.keywordInfo.size(), 1u);
  EXPECT_EQ(CountLines(logs, platform::LogLevel::Warning, "Duplicate keyword at 1 when adding SAME_KEY"), 1u);
}

TEST_F(GameCatalogsTest, OneBadRowIsDroppedWithAWarningAndTheRestOfTheCatalogKept) {
  struct Case {
    const char* json;
    // The two catalogs have different types and list names. Reducing each to the number of rows it
    // kept lets one loop check both.
    std::function<size_t(const nlohmann::json&)> rowsRead;
    size_t rowsKept;
    const char* warning;
  };
  // In the first case the bad row stands between two good ones: entry 1 goes, entries 0 and 2
  // stay, so 2 are kept. In the second the bad row comes first: entry 0 goes and entry 1 stays, so
  // 1 is kept.
  const Case cases[] = {
      {R"({"roleInfoList":[{"role":1,"sprite":"a","shortRoleName":"A"},{"role":300,"sprite":"b","shortRoleName":"B"},
                           {"role":2,"sprite":"c","shortRoleName":"C"}]})",
       [](const nlohmann::json& j) { return RoleInfoList::FromCatalog(j).value().roleInfoList.size(); }, 2,
       "Catalog list roleInfoList dropped entry 1: "},
      {R"({"keywordList":[{"Title":"t"},{"Title":"T","KeywordId":2,"KeywordKey":"K","KeywordTooltipKey":"TT"}]})",
       [](const nlohmann::json& j) { return KeywordList::FromCatalog(j).value().keywordList.size(); }, 1,
       "Catalog list keywordList dropped entry 0: "},
  };
  for (const Case& c : cases) {
    // Cleared for each case, so a warning from the case before cannot be counted again.
    logs.lines.clear();
    EXPECT_EQ(c.rowsRead(nlohmann::json::parse(c.json)), c.rowsKept) << c.json;
    EXPECT_EQ(CountLines(logs, platform::LogLevel::Warning, c.warning), 1u) << c.json;
  }
}

// The counterpart of the dropped row: here FromCatalog yields no catalog at all, so a caller has
// to test the result before using it.
TEST_F(GameCatalogsTest, CatalogsOfTheWrongShapeAreRefusedWhole) {
  EXPECT_FALSE(RoleInfoList::FromCatalog(nlohmann::json::parse(R"({"roleInfoList":{}})")));
  EXPECT_FALSE(CatalogOfPlayerEffects::FromCatalog(
      nlohmann::json::parse(R"({"collapsedEffect":{"priority":0,"effectType":11,"sprite":"x"},"playerEffects":[]})")));
  // The data file key goes through the content system, which refuses a path outside it.
  EXPECT_FALSE(ProfanityFilterDataController::FromCatalog(nlohmann::json::parse(R"({"profanityFilterFile":"../x.xml"})")));
}

TEST_F(GameCatalogsTest, TheWordFilterWithoutAListFiltersNothing) {
  // There is no PreloadAll here, so Init runs without a word list and must still make the service
  // ready.
  filter.Init();
  EXPECT_TRUE(filter.IsReady());
  std::string text = "darn";
  bool hasProfanity = true;
  EXPECT_FALSE(filter.FilterText(0, text, hasProfanity));
  EXPECT_EQ(text, "darn");
}

// ---- Recent players ---------------------------------------------------------------------------

class RecentPlayersTest : public ::testing::Test {
 protected:
  GameSimulation sim;
  // A reference into sim, so sim has to be declared before it.
  GameRecentPlayers& recent = sim.recentPlayers;
  int updates = 0;
  // Declared last and therefore destroyed first, while the event inside sim and the counter it
  // writes to still exist.
  platform::Subscription subscription = recent.OnRecentPlayersUpdate.Subscribe([this](const auto&) { ++updates; });

  static DiscussionPlayerState Slot(int32_t position, std::string account, bool connected, std::string name = "") {
    DiscussionPlayerState state;
    state.position = position;
    state.valid = true;
    state.connected = connected;
    state.accountName = std::move(account);
    state.gameName = std::move(name);
    return state;
  }
  // Through the store, as the server's updates come.
  void Feed(const DiscussionPlayerState& state) {
    auto observation = std::make_shared<DiscussionPlayerObservation>();
    observation->observationStatus = ObservationStatus::UPDATED;
    *observation->Data = state;
    sim.observations->HandleObservation(observation);
  }
};

TEST_F(RecentPlayersTest, APlayerSeenConnectedIsListedWhenTheyLeaveAndRemovedWhenBack) {
  Feed(Slot(2, "Bob", false, "Bobby"));  // never seen connected: nothing
  EXPECT_TRUE(recent.recentPlayersList.empty());
  EXPECT_EQ(updates, 0);
  Feed(Slot(2, "Bob", true, "Bobby"));
  EXPECT_EQ(updates, 0);  // nothing to remove, no event
  Feed(Slot(2, "Bob", false, "Bobby"));
  ASSERT_EQ(recent.recentPlayersList.size(), 1u);
  // The account name is stored in lower case, "Bob" becoming "bob", while the player name keeps
  // its letters.
  EXPECT_EQ(recent.recentPlayersList[0], (GameRecentPlayers::Entry{0, "Bobby", "bob"}));
  EXPECT_EQ(updates, 1);
  // Again without a name: the name last known stays; letter case names the same account.
  Feed(Slot(2, "BOB", false, ""));
  ASSERT_EQ(recent.recentPlayersList.size(), 1u);
  EXPECT_EQ(recent.recentPlayersList[0].playerName, "Bobby");
  // The player comes back on seat 5 after leaving seat 2, so the entry is found by account and not
  // by seat.
  Feed(Slot(5, "bOb", true, "Back"));
  EXPECT_TRUE(recent.recentPlayersList.empty());
}

TEST_F(RecentPlayersTest, TheListKeepsTheTwentyNewest) {
  // The 21 players share 15 seats: p0 to p14 take seats 0 to 14, then p15 to p20 take seats 0 to 5
  // again.
  for (int32_t i = 0; i < 21; ++i) {
    const int32_t seat = i % 15;
    // Each player must be seen connected first, since a leaver who never was is not listed.
    recent.OnDiscussionPlayerUpdate(seat, Slot(seat, "p" + std::to_string(i), true));
    recent.OnDiscussionPlayerUpdate(seat, Slot(seat, "p" + std::to_string(i), false));
  }
  // New entries go to the front, so the 21st pushes out the oldest, p0, and the list runs from p20
  // down to p1.
  ASSERT_EQ(recent.recentPlayersList.size(), 20u);
  EXPECT_EQ(recent.recentPlayersList.front().accountName, "p20");
  EXPECT_EQ(recent.recentPlayersList.back().accountName, "p1");
}

TEST_F(RecentPlayersTest, AnEntrySurvivesOneLobbyResetAndGoesAtTheSecond) {
  Feed(Slot(1, "amy", true));
  Feed(Slot(1, "amy", false));
  const int before = updates;
  // The first reset only raises gamesOffline from 0 to 1 and keeps the entry; the next one removes
  // it.
  sim.ResetForLobby(false);
  ASSERT_EQ(recent.recentPlayersList.size(), 1u);
  EXPECT_EQ(recent.recentPlayersList[0].gamesOffline, 1);
  EXPECT_EQ(updates, before + 1);
  sim.ResetForLobby(false);
  EXPECT_TRUE(recent.recentPlayersList.empty());
  EXPECT_EQ(updates, before + 2);  // raised at every reset, even with nothing left to change
  sim.ResetForLobby(false);
  EXPECT_EQ(updates, before + 3);
}

}  // namespace
