// Trinkets, scrolls, ranks and the queue timer, achievements, game modes, the cauldron and the
// customization state.

#include <gtest/gtest.h>

#include "client/game/AchievementService.h"
#include "client/shell/catalogs/GameModeService.h"
#include "client/shell/catalogs/HomeCauldronService.h"
#include "client/shell/catalogs/HomeCustomizationService.h"
#include "client/shell/catalogs/HomeRankedService.h"
#include "client/shell/catalogs/HomeScrollService.h"
#include "client/shell/catalogs/HomeTrinketService.h"
#include "rules/roles/AchievementData.h"
#include "tests/client/shell_catalogs/CatalogTesting.h"

namespace {

using namespace catalogtest;
using nlohmann::json;

// ---- trinkets ----

class TrinketTest : public CatalogTest {
 protected:
  // The size is read before each push, so the entries are named Open0 to Open3. Tier 1 occurs
  // twice, as Open1 and Open3, which lets a test tell which of the two was kept.
  TrinketTest() {
    json tiers = json::array();
    for (int t : {0, 1, 2, 1}) tiers.push_back({{"Tier", t}, {"TrinketOpenAsset", "Open" + std::to_string(tiers.size())}});
    content.AddCatalog("CatalogOfTrinkets", {{"TrinketChainedAsset", "Chained"}, {"Trinkets", tiers}});
    CatalogSeams::SetAccount(&account);
  }
  // Changes only the account that the constructor handed to CatalogSeams. The service has to read
  // level and tier from there on each call, so a test can switch cases without loading again.
  void Set(int level, int tier) {
    account.trinket.Level = level;
    account.trinket.Tier = tier;
  }
  TestAccount account;
  HomeTrinketService service;
};

// The expected values fit one rule: a trinket evolves when its level is exactly 10 * (tier + 1)
// and its tier is below 5. Tier 1 evolves at 20, but tier 0 at 9 and tier 1 at 10 do not. The
// maximum is exactly level 50 with tier 5, so 49/5 and the out-of-range 60/9 are neither evolving
// nor at the maximum.
TEST_F(TrinketTest, EvolutionStepsAndTheMaximumFollowLevelAndTier) {
  struct Case {
    int level, tier;
    bool evolving, max;
  };
  for (const Case& c : std::vector<Case>{{9, 0, false, false},
                                         {10, 0, true, false},
                                         {10, 1, false, false},
                                         {20, 1, true, false},
                                         {50, 4, true, false},
                                         {50, 5, false, true},
                                         {49, 5, false, false},
                                         {60, 9, false, false}}) {
    Set(c.level, c.tier);
    EXPECT_EQ(service.IsEvolvingTier(), c.evolving) << c.level << "/" << c.tier;
    EXPECT_EQ(service.IsMaxLevel(), c.max) << c.level << "/" << c.tier;
  }
}

// The levels sit on the edges of the XP steps: 9 still costs 5000 while 10 costs 10000. Tiers
// without a step of their own, such as -1 and 5, cost the same 2500000 as tier 4. The lots cover
// bad input too: level -3 still yields the 40 lots of tier 1, and the unknown tier 7 yields 15 at
// level 5 instead of failing.
TEST_F(TrinketTest, XpTablesAndLotteryWeights) {
  const std::vector<std::pair<int, int>> levels{{9, 5000}, {10, 10000}, {29, 25000}, {39, 50000}, {49, 200000}, {50, 100000000}};
  for (auto [level, xp] : levels) EXPECT_EQ(HomeTrinketService::GetXPForNextLevel(level), xp) << level;
  for (auto [tier, xp] : std::vector<std::pair<int, int>>{{0, 100000}, {3, 1000000}, {4, 2500000}, {5, 2500000}, {-1, 2500000}})
    EXPECT_EQ(HomeTrinketService::GetXPForNextEvolution(tier), xp) << tier;
  struct Lots {
    int level, tier, lots;
  };
  for (const Lots& c : std::vector<Lots>{{10, 0, 20}, {11, 0, 22}, {21, 0, 44}, {31, 0, 85}, {50, 5, 990}, {-3, 1, 40}, {5, 7, 15}})
    EXPECT_EQ(HomeTrinketService::CalculateFutureLots(c.level, c.tier), c.lots) << c.level << "/" << c.tier;
}

// The texts fit (lots + 10) / 10: 60 lots read as 7, so 2.5 stands for 15 lots. From level 5, tier
// 0, the argument false gives a text one lot higher, 2.6, and true one 30 lots higher, 5.5. Whole
// results carry no decimal part, as 6 shows.
TEST_F(TrinketTest, IncreaseTextsReadTheTrinketAtCallTime) {
  Set(5, 0);
  EXPECT_EQ(service.GetIncreaseTotalString(), "2.5");
  EXPECT_EQ(service.GetRelativeIncreaseString(false), "2.6");
  EXPECT_EQ(service.GetRelativeIncreaseString(true), "5.5");
  EXPECT_EQ(HomeTrinketService::IncreaseText(60), "7");
  Set(10, 1);
  EXPECT_EQ(service.GetIncreaseTotalString(), "6");
}

TEST_F(TrinketTest, ManifestsAreFoundByTierAndTheFirstOfATierWins) {
  Load(service);
  // The manifest checks below dereference their results directly, so the test has to stop here if
  // the load did not succeed.
  ASSERT_TRUE(service.IsPreloaded());
  EXPECT_TRUE(Has(Level::Warning, "Skipped duplicate trinket tier 1."));
  Set(3, 1);
  EXPECT_EQ(service.GetMyTrinketManifest()->TrinketOpenAsset, "Open1");
  // The catalog ends at tier 2, so a tier of 4 finds no manifest, and callers must be ready for
  // null.
  Set(3, 4);
  EXPECT_EQ(service.GetMyTrinketManifest(), nullptr);
  EXPECT_EQ(service.GetTier0Trinket()->TrinketOpenAsset, "Open0");
  EXPECT_EQ(service.GetChainedTrinket(), "Chained");
  // Without a trinket the tier is -1, not 0, because 0 is a real tier with its own manifest. The
  // stored level and tier stay set and must be ignored.
  account.hasTrinket = false;
  EXPECT_EQ(service.GetMyTrinketTier(), -1);
  EXPECT_EQ(service.GetMyTrinketCurrentProgressXP(), 0);
}

TEST_F(TrinketTest, AFailedPreloadNamesTheService) {
  // The catalog is there but has no Trinkets key, so it is the content that makes the preload
  // fail, not a missing asset.
  content.AddCatalog("CatalogOfTrinkets", {{"nothing", 0}});
  service.Preload();
  env.engine.StepFrames(6);
  EXPECT_EQ(service.PreloadFailure(), "Preload failed for HomeTrinketService.");
}

// ---- scrolls ----

json Scroll(int id, int role, int type, const std::string& name = "") {
  // Builds one catalog entry. Type 0 is an increase scroll and type 1 a decrease scroll; the
  // sprite is derived from the id, so two entries with the same id differ only in role, type or
  // name.
  return {{"name", name}, {"sprite", "S" + std::to_string(id)}, {"gameScrollInfo", {{"id", id}, {"role", role}, {"scrollType", type}}}};
}

class ScrollTest : public CatalogTest {
 protected:
  ScrollTest() {
    // The entries cover each sorting case: 7 repeats among the increase scrolls, 9 repeats among
    // the decrease scrolls, 3 occurs once in each kind, 3 and 8 share role 4, and 11 has a type
    // that belongs to neither list.
    content.AddCatalog("CatalogOfScrolls", {{"scrolls",
                                             {Scroll(7, 1, 0), Scroll(7, 2, 0), Scroll(3, 4, 0), Scroll(3, 5, 1), Scroll(8, 4, 0),
                                              Scroll(9, 6, 1), Scroll(9, 7, 1), Scroll(11, 8, 2, "OddScroll")}}});
  }
  HomeScrollService service;
};

// Ids must be unique within a list, not across both. Of the eight entries, 7, 3 and 8 remain as
// increase scrolls and 3 and 9 as decrease scrolls. The first entry of an id wins, hence roles 1
// and 6. A repeated increase scroll is logged as an error, a repeated decrease scroll as a
// warning.
TEST_F(ScrollTest, IncreaseAndDecreaseScrollsAreSplitAndRepeatsDropped) {
  Load(service);
  ASSERT_TRUE(service.IsReady());
  EXPECT_TRUE(Has(Level::Info, "catalogOfScrolls has 8 scrolls"));
  EXPECT_EQ(Count(Level::Error, "DUPE SCROLL!"), 1);
  EXPECT_EQ(service.GetScrollDecoration(7)->roleID, 1);
  EXPECT_EQ(service.GetIncreaseScrolls().size(), 3u);
  EXPECT_EQ(service.GetDecreaseScrolls().size(), 2u);
  EXPECT_EQ(service.GetCursedScrollDecoration(9)->roleID, 6);
  EXPECT_TRUE(Has(Level::Warning, "Skipped duplicate decrease scroll 9."));
  EXPECT_TRUE(Has(Level::Error, "Got a scroll that's not a correct type. OddScroll"));
  EXPECT_EQ(service.GetScrollDecorationByID(11), nullptr);
}

// Id 3 is in both lists: the plain lookup returns the increase scroll with role 4, and the cursed
// lookup the one with role 5. Scrolls 3 and 8 both have role 4, and the role lookup returns 3
// because it comes first in the catalog.
TEST_F(ScrollTest, LookupsPreferIncreaseScrollsAndCatalogOrder) {
  Load(service);
  EXPECT_EQ(service.GetScrollDecorationByID(3)->roleID, 4);
  EXPECT_EQ(service.GetCursedScrollDecoration(3)->roleID, 5);
  EXPECT_TRUE(service.IsIncreaseScroll(3));
  EXPECT_FALSE(service.IsIncreaseScroll(9));
  EXPECT_EQ(service.GetScrollDecorationByRoleID(5), nullptr);  // only a decrease scroll has it
  EXPECT_EQ(service.GetScrollDecorationByRoleID(4)->decorationID, 3);
  // The addresses are compared, so the call must hand out the service's own list and not a copy. A
  // type without scrolls gives null and a warning, not an empty list.
  EXPECT_EQ(service.GetAllScrollDecorationsByType(DecorationType::Trinket), &service.GetIncreaseScrolls());
  EXPECT_EQ(service.GetAllScrollDecorationsByType(DecorationType::DecreaseScroll4), &service.GetDecreaseScrolls());
  EXPECT_EQ(service.GetAllScrollDecorationsByType(DecorationType::Pet), nullptr);
  EXPECT_TRUE(Has(Level::Warning, "GetAllScrollDecorationsByType doesn't support decoration type Pet"));
}

TEST_F(ScrollTest, InitTwiceKeepsOneEntryPerScroll) {
  Load(service);
  // Load has already left the service ready. Running Init again over the same catalog must not
  // grow the lists to 6 and 4.
  service.Init();
  EXPECT_EQ(service.GetIncreaseScrolls().size(), 3u);
  EXPECT_EQ(service.GetDecreaseScrolls().size(), 2u);
}

// Every field of an entry reaches its record; an entry whose role number no role byte can hold
// is dropped with a warning rather than wrapped onto another role.
TEST_F(ScrollTest, EntriesReadWholeAndABadRoleRefusesTheCatalog) {
  json entry = Scroll(4, 9, 1, "Cursed4");
  // The negative count has to survive the reading; an unsigned or clamped field would lose it.
  entry["gameScrollInfo"]["lots"] = -10;
  entry["gameScrollInfo"]["l10nNameKey"] = "SCROLL_4";
  const auto catalog = Game::Scrolls::CatalogOfScrolls::FromCatalog({{"scrolls", {entry}}});
  ASSERT_TRUE(catalog && catalog->scrolls.size() == 1);
  const Game::Scrolls::GameScroll& s = catalog->scrolls[0];
  EXPECT_EQ(s.name, "Cursed4");
  EXPECT_EQ(s.sprite, "S4");
  EXPECT_EQ(s.gameScrollInfo.id, 4);
  EXPECT_EQ(s.gameScrollInfo.lots, -10);
  EXPECT_EQ(static_cast<int>(s.gameScrollInfo.role), 9);
  EXPECT_EQ(s.gameScrollInfo.scrollType, Game::Scrolls::ScrollType::Decrease);
  EXPECT_EQ(s.gameScrollInfo.l10nNameKey, "SCROLL_4");
  // These values lie just outside what a byte holds, 0 to 255. Cast without a check, -1 would
  // become 255 and 256 would become 0. The valid second entry must survive, so one bad entry does
  // not cost the whole catalog, and the warning counts entries from 0.
  for (int role : {-1, 256}) {
    const auto bad = Game::Scrolls::CatalogOfScrolls::FromCatalog({{"scrolls", {Scroll(1, role, 0), Scroll(2, 3, 0)}}});
    ASSERT_TRUE(bad) << role;
    ASSERT_EQ(bad->scrolls.size(), 1u) << role;
    EXPECT_EQ(bad->scrolls[0].gameScrollInfo.id, 2);
    EXPECT_TRUE(Has(Level::Warning, "dropped entry 0: role " + std::to_string(role) + " is not a role number")) << role;
  }
}

// Start-up waits for every preload to finish or fail, so a failed load must say so.
TEST_F(ScrollTest, AFailedLoadLeavesItNotPreloadedAndMarksThePreloadFailed) {
  content.AddCatalog("CatalogOfScrolls", {{"other", 1}});
  service.Preload();
  env.engine.StepFrames(6);
  EXPECT_FALSE(service.IsPreloaded());
  EXPECT_TRUE(service.HasPreloadFailed());
}

// ---- ranks and the queue timer ----

class RankedTest : public CatalogTest {
 protected:
  RankedTest() {
    // The bounds are inclusive, and the last band, 1400 to 1600, overlaps the two before it on
    // purpose, so the lookup has to choose between several matching ranks.
    content.AddCatalog("CatalogOfRanks", {{"Ranks",
                                           {{{"MinimumElo", 0}, {"MaximumElo", 999}, {"RankIndex", 1}},
                                            {{"MinimumElo", 1000}, {"MaximumElo", 1499}, {"RankIndex", 2}},
                                            {{"MinimumElo", 1500}, {"MaximumElo", 1999}, {"RankIndex", 3}},
                                            {{"MinimumElo", 1400}, {"MaximumElo", 1600}, {"RankIndex", 4}}}}});
  }
  // Turns a missing rank into -1, so that the tables can list a failed lookup next to real
  // indexes.
  int IndexOf(const RankManifest* r) { return r ? r->RankIndex : -1; }
  HomeRankedService service;
};

// Where bands overlap, the earlier entry wins: 1450 gives rank 2 and 1600 gives rank 3, not 4. The
// rank below 1700 is 2, but 500 is already in the lowest rank and gets that rank itself. An elo
// outside the bands, such as 2500 or -5, gives null.
TEST_F(RankedTest, RanksByEloAndTheRankBelow) {
  Load(service);
  EXPECT_TRUE(service.IsOffseason.Get());
  for (auto [elo, index] : std::vector<std::pair<int, int>>{{1000, 2}, {999, 1}, {2500, -1}, {1450, 2}, {1600, 3}})
    EXPECT_EQ(IndexOf(service.GetRankByElo(elo)), index) << elo;
  for (auto [elo, index] : std::vector<std::pair<int, int>>{{1200, 1}, {500, 1}, {-5, -1}, {1700, 2}})
    EXPECT_EQ(IndexOf(service.GetPreviousRankByElo(elo)), index) << elo;
}

class QueueTimerTest : public CatalogTest {
 protected:
  // Reads the clock that the tests advance by hand, so elapsed times are exact and do not depend
  // on how fast a test runs.
  platform::DateTime Now() { return env.clock().UtcNow(); }
  RankedQueueTimer timer;
  // The flags are, in order, being in the queue and having been requeued. The start time is only a
  // placeholder that a test sets before use.
  RankedQueueTimer::QueueInfo inQueue{true, false, platform::DateTime{}};
};

TEST_F(QueueTimerTest, TheTimerShowsTheQueueTimeThenTheAcceptCountdownThenTheQueueTimeAgain) {
  inQueue.QueueStartTime = Now().AddSeconds(-75);
  ASSERT_TRUE(timer.Validate(inQueue));
  auto text = timer.UpdateTimerText(inQueue, Now());
  EXPECT_EQ(text.key, "GUI_RANKED_TIMER_PANEL_BODY");
  EXPECT_EQ(text.Compose("Waiting %x%"), "Waiting 1m 15s");

  auto dialog = timer.ShowRankedTimer(Now());
  EXPECT_EQ(dialog.countdownSeconds, 10);
  EXPECT_EQ(dialog.preset, "YES_NO");
  std::vector<int> shown;
  // Each pass asks first and then advances one second, so frame 0 shows 10 and frame 10 shows 0.
  // Frame 11 is at -1 and still reports the waiting text, which makes twelve passes. The break is
  // there for a countdown that ends too early; the list of seconds then comes out short.
  for (int frame = 0; frame <= 11; ++frame) {
    text = timer.UpdateTimerText(inQueue, Now());
    if (text.key != "GUI_RANKED_TIMER_PANEL_BODY_WAITING") break;
    shown.push_back(text.seconds);
    env.clock().Advance(1.0);
  }
  // The frame that counts below 0 still shows the waiting text, clamped to 0.
  EXPECT_EQ(shown, (std::vector<int>{10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0, 0}));
  text = timer.UpdateTimerText(inQueue, Now());
  EXPECT_EQ(text.key, "GUI_RANKED_TIMER_PANEL_BODY");
  // The accept countdown does not touch the queue's start time: the 75 seconds from the beginning
  // plus the twelve seconds advanced in the loop.
  EXPECT_EQ(text.seconds, 75 + 12);
}

// Both infos say requeued, and only the first flag differs. Outside the queue the change must
// neither return a dialog nor start the timer; inside it does both.
TEST_F(QueueTimerTest, RequeueDialogsOpenOnlyWhileInTheQueue) {
  RankedQueueTimer::QueueInfo requeuedOutside{false, true, Now()};
  EXPECT_FALSE(timer.OnQueueInfoChanged(requeuedOutside));
  EXPECT_FALSE(timer.IsRunning());
  RankedQueueTimer::QueueInfo requeued{true, true, Now()};
  auto dialog = timer.OnQueueInfoChanged(requeued);
  ASSERT_TRUE(dialog);
  EXPECT_EQ(dialog->titleKey, "GUI_REQUEUE_RANKED_HEADER");
  EXPECT_EQ(dialog->preset, "OK");
  EXPECT_TRUE(timer.IsRunning());
}

// The same button number means different things in the two dialogs: 3 accepts in the accept dialog
// but leaves the queue in the cancel dialog, and 4 leaves in the first but does nothing in the
// second. A false result is an empty one, meaning that no response is to be sent.
TEST_F(QueueTimerTest, DialogAnswersDecideWhatIsSent) {
  using R = RankedQueueTimer::ResponseType;
  EXPECT_EQ(RankedQueueTimer::AcceptDialogAnswer(3), R::AcceptQueue);
  EXPECT_EQ(RankedQueueTimer::AcceptDialogAnswer(4), R::LeaveQueue);
  EXPECT_FALSE(RankedQueueTimer::AcceptDialogAnswer(0));  // the countdown ran out
  EXPECT_FALSE(RankedQueueTimer::CancelDialogAnswer(4));
  EXPECT_EQ(RankedQueueTimer::CancelDialogAnswer(3), R::LeaveQueue);
  EXPECT_TRUE(Has(Level::Info, "Leave Ranked Queue via cancel button!"));
  EXPECT_EQ(RankedQueueTimer::CancelDialog().icon, "QUESTION");
}

// ---- achievements ----

class AchievementTest : public CatalogTest {
 protected:
  AchievementTest() {
    content.AddCatalog("AchievementBook", {{"Achievements", {{{"id", 4}}, {{"id", 2}, {"roleImage", "A"}}, {{"id", 4}, {"roleImage", "B"}}}}});
  }
  AchievementService service;
};

// The first entry with id 4 has no image and the repeat has B, so an empty image proves that the
// first was kept. The ids come back as 4, 2, in the order of the book and not sorted.
TEST_F(AchievementTest, TheBookIsMappedByIdInBookOrder) {
  Load(service);
  EXPECT_TRUE(Has(Level::Info, "Initializing AchievementService..."));
  EXPECT_EQ(service.GetAchievement(2)->roleImage, "A");
  EXPECT_EQ(service.GetAchievement(4)->roleImage, "");
  EXPECT_EQ(service.GetAchievement(5), nullptr);
  EXPECT_TRUE(Has(Level::Warning, "Skipped duplicate achievement 4."));
  auto ids = service.GetAllAchivementIds_SlowAlloc();
  EXPECT_EQ(ids, (std::vector<int32_t>{4, 2}));
  // Emptying the returned vector must not affect the service, so each call has to give the caller
  // a list of its own.
  ids.clear();
  EXPECT_EQ(service.GetAllAchivementIds_SlowAlloc().size(), 2u);
  service.Init();
  EXPECT_EQ(service.GetAllAchivementIds_SlowAlloc().size(), 2u);
}

TEST_F(AchievementTest, IdsByNameAndShowing) {
  // An achievement's id is its position in the name table, so reordering that table changes the
  // ids.
  const std::string third(AchievementData::achievements[2]);
  EXPECT_EQ(AchievementService::GetAchievementIDByName(third), 2);
  EXPECT_EQ(AchievementService::GetAchievementIDByName("NoSuchAchievement"), -1);
  std::string lower = third;
  // The cast to unsigned char is needed because tolower is undefined for negative values other
  // than EOF, which a plain char can hold. The lowered name must not be found, since names are
  // matched with their case.
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  EXPECT_EQ(AchievementService::GetAchievementIDByName(lower), -1);

  int shown = 0;
  auto sub = service.OnShowAchievement.Subscribe([&](const Achievement&) { ++shown; });
  // A null achievement is reported and dropped before the event is raised, so subscribers can take
  // the reference they get as valid.
  service.ShowAchievement(nullptr);
  EXPECT_EQ(shown, 0);
  EXPECT_EQ(Count(Level::Warning, "ShowAchievement got a null achievement... logic error!"), 1);
  Achievement a;
  service.ShowAchievement(&a);
  EXPECT_EQ(shown, 1);
}

// ---- game modes, cauldron, customization ----

TEST_F(CatalogTest, GameModeLookupsTakeTheFirstEntryOfAType) {
  // Game type 1 is Classic and 10 is Ranked. Classic has display data, twice, but no role list,
  // and Ranked has a role list but no display data, so a lookup that mixed up the two collections
  // would show.
  content.AddCatalog("GameModeData", json::parse(R"({
    "displayData": [{"gameType": 1, "menuL10n": "First"}, {"gameType": 1, "menuL10n": "Second"}],
    "roleListDataCollection": {"roleLists": [{"gameType": 10, "minPlayers": 15, "roles": [1, 2]}]}})"));
  GameModeService service;
  service.Preload();
  env.engine.StepFrames(6);
  ASSERT_TRUE(service.IsPreloaded());
  EXPECT_EQ(service.GetGameModeDisplayData(GameType::Classic)->menuL10n, "First");
  EXPECT_TRUE(Has(Level::Warning, "Skipped duplicate display data of game type Classic."));
  EXPECT_EQ(service.GetGameModeDisplayData(GameType::Party), nullptr);
  EXPECT_EQ(service.GetRoleListData(GameType::Ranked)->minPlayers, 15);
  EXPECT_EQ(service.GetRoleListData(GameType::Classic), nullptr);
}

TEST_F(CatalogTest, ANewCauldronAndCustomizationStartAsDescribed) {
  HomeCauldronService cauldron;
  // These values are checked before any catalog is loaded, so they come from construction alone
  // and not from the content.
  EXPECT_EQ(cauldron.cauldronTimeRemainingServer.Get(), INT32_MIN);
  EXPECT_EQ(cauldron.cameraType.Get(), CauldronCameraType::Swoop);
  EXPECT_TRUE(cauldron.availablePotions.Get().empty());
  content.AddCatalog("CatalogOfPotions", {{"Potions", {{{"id", 1}}, {{"id", 1}}, {{"id", 2}}}}});
  Load(cauldron);
  EXPECT_TRUE(cauldron.IsReady());
  // The repeat is taken out of the catalog itself, so code that walks the potions directly also
  // sees each id once: 1, 1, 2 becomes 1, 2.
  EXPECT_EQ(cauldron.PotionCatalog()->Potions.size(), 2u);
  EXPECT_TRUE(Has(Level::Warning, "Skipped duplicate potion 1."));

  HomeCustomizationService customization;
  EXPECT_EQ(customization.cameraType.Get(), CustomizationCameraType::Inside);
  EXPECT_FALSE(customization.previewAnimation.Get());
  EXPECT_TRUE(customization.toggleInteractables.Get());
  EXPECT_EQ(customization.myCustomizationSelections.Get().mapId, 0);
}

TEST_F(CatalogTest, FailedSingleCatalogPreloadsNameTheirService) {
  HomeCauldronService cauldron;
  GameModeService modes;
  HomeRankedService ranked;
  AchievementService achievements;
  // This test adds no catalog, so the loads find nothing. All four start before the frames are
  // stepped and share the same six frames, and each must still report its own name.
  for (ServiceBase* s : std::vector<ServiceBase*>{&cauldron, &modes, &ranked, &achievements}) s->Preload();
  env.engine.StepFrames(6);
  EXPECT_EQ(cauldron.PreloadFailure(), "Preload failed for HomeCauldronService.");
  EXPECT_EQ(modes.PreloadFailure(), "Preload failed for GameModeService.");
  EXPECT_EQ(ranked.PreloadFailure(), "Preload failed for HomeRankedService.");
  EXPECT_EQ(achievements.PreloadFailure(), "Preload failed for AchievementService.");
}

}  // namespace
