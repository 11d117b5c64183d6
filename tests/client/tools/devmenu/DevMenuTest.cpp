// The developer menu: the page stack and its refresh rule, the pickers' rows and cancel values,
// the pages' stored choices and Finish rules, and what the root page's fixtures leave behind.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "client/tools/devmenu/CauldronDebugContext.h"
#include "client/ui/seams/CauldronDebugSeam.h"

#include "client/game/CastService.h"
#include "client/game/CinematicService.h"
#include "client/game/GameServices.h"
#include "client/game/GameSimulation.h"
#include "client/shell/ClientRoleExtensions.h"
#include "client/shell/HomeServices.h"
#include "client/shell/Service.h"
#include "client/shell/account/HomeUserService.h"
#include "client/shell/catalogs/HomeRankedService.h"
#include "client/tools/devmenu/CinematicTestPages.h"
#include "client/tools/devmenu/FlexMenuPanel.h"
#include "client/tools/devmenu/GameDevMenu.h"
#include "client/tools/devmenu/ShowAchievementsContext.h"
#include "client/ui/GameCanvas.h"
#include "foundation/settings/Storage.h"
#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "protocol/game/ActionMessages.h"
#include "tests/client/game/FakeCinematics.h"
#include "tests/client/hud/HudTestMessages.h"
#include "tests/support/ScreenFixture.h"

namespace {

using namespace FlexMenu;

// Prepares a started game in which each cinematic type can be played without its real player. The
// tests see what was started through played, which is filled by the subscription at the end of the
// constructor.
struct DevMenuTest : testsupport::ScreenFixture {
  DevMenuTest() {
    // The pages take their first values from storage, so choices left by an earlier test would
    // change the defaults that the tests expect.
    Utils::Storage::DeleteAll();
    StartGame();
    // The ranked test relies on this position: the single true value in didWin must be at index 3.
    sim()->myPosition = 3;
    InstallDevMenu();
    // Every kind is served by a player that only keeps its record, so each entry's start shows.
    CinematicService& service = GameServices::Instance().Cinematic();
    testsupport::ServeWithFakePlayers(service, {});
    CinematicManifestFlatpacked manifest;
// ZIRE_CINEMATIC_TYPES calls this macro once for each type, so a type added to that list is served
// here without further change. The value argument is not needed; all types share one asset path.
#define ZIRE_SERVE_KIND(name, value) manifest.CinematicPlayers.push_back({CinematicType::name, "Tests/FakeCinematic"});
    ZIRE_CINEMATIC_TYPES(ZIRE_SERVE_KIND)
#undef ZIRE_SERVE_KIND
    service.SetManifest(std::move(manifest));
    // The event can also come with a null player, which is skipped. The type is read from the
    // service's current data, which therefore has to be set before the event is raised.
    cinematics = service.OnCinematic.Subscribe([this](ICinematicPlayerSeam* player) {
      if (player) played.push_back(CurrentData().cinematicType());
    });
  }

  // A panel on a canvas of its own, with `page` as its base (the developer menu's root when
  // none is given).
  FlexMenuPanel& Open(std::unique_ptr<FlexMenuContext> page = nullptr) {
    // Each call builds a new canvas, because closing a menu destroys the one it was on. Tests that
    // click several closing entries call Open again before each.
    canvas = &platform::GameObject::Create("DevCanvas");
    canvas->AddComponent<platform::RectTransform>();
    canvas->AddComponent<GameCanvas>();
    // The raw canvas and panel pointers are not reset when the menu closes. The Ref becomes empty
    // when its object is destroyed, which is how Closed can tell.
    canvasRef = canvas;
    BuildDevMenuPanel(*canvas);
    panel = canvas->GetComponentInChildren<FlexMenuPanel>(true);
    // The developer menu component is switched off before the first frame, so that it does not put
    // its own root page under the one given.
    if (page) canvas->GetComponentInChildren<GameDevMenu>(true)->SetEnabled(false);
    Frame();
    // The panel takes ownership of the page here. Pointers and references that a test took
    // beforehand stay usable for as long as the page lives in the panel.
    if (page) panel->SetBaseContext(std::move(page));
    return *panel;
  }
  std::vector<std::string> Rows() const { return panel->RowLabels(); }
  // Clicks the shown row with this label.
  void ClickRow(const std::string& label) {
    // A Ref in the list may be empty, so it is checked before the label is read. The function
    // returns straight after the click, because the click may rebuild or destroy the very list
    // being walked.
    for (const platform::Ref<FlexMenuItem>& item : panel->listItems)
      if (item.Get() && item->flexMenuEntry->Label == label) return item->OnClick();
    ADD_FAILURE() << "no row " << label;
  }
  void ClickRowAt(size_t index) {
    // A failed ASSERT leaves just this helper; the calling test carries on with its next line.
    ASSERT_LT(index, panel->listItems.size());
    panel->listItems[index]->OnClick();
  }
  bool Closed() {
    // The canvas is gone only after a frame has run, so the frame must come before the look at the
    // Ref.
    Frame();
    return canvasRef.Get() == nullptr;
  }

  platform::GameObject* canvas = nullptr;
  platform::Ref<platform::GameObject> canvasRef;
  FlexMenuPanel* panel = nullptr;
  // Dereferences the current data without a check, so it is meant for moments when a cinematic has
  // been set, such as inside the event with a non-null player.
  static const ICinematicData& CurrentData() { return *GameServices::Instance().Cinematic().currentCinematicData; }

  std::vector<CinematicType> played;
  platform::Subscription cinematics;
};

TEST_F(DevMenuTest, TheStackHiddenRowsAndTheRefreshRule) {
  auto root = std::make_unique<FlexMenuContext>();
  FlexMenuContext* rootPage = root.get();
  std::vector<std::string> calls;
  Open(std::move(root));
  FlexMenuEntry& first = rootPage->AddEntry("First", [&] { calls.push_back("first"); });
  // SetAction adds to the entry's actions and does not replace the one given to AddEntry, so one
  // click reports "first" and then "second".
  first.SetAction([&] { calls.push_back("second"); });
  FlexMenuEntry& hidden = rootPage->AddEntry("Hidden", [] {});
  hidden.Hidden = true;
  // A page is itself an entry of its parent: it has a label and actions, and clicking its row puts
  // it on the stack. The parent owns it, and the reference returned is what the test keeps.
  auto& sub = rootPage->AddEntry(std::make_unique<FlexMenuContext>());
  sub.SetLabel("Sub").SetAction([&] { calls.push_back("sub opens"); });
  sub.AddEntry("Back", [&] { sub.GoBack(); });
  // The root was shown while it was still empty. Popping it and resetting the menu shows it anew,
  // which is when rows are built from the entries.
  panel->PopContext();
  panel->ResetMenu();
  EXPECT_EQ(Rows(), (std::vector<std::string>{"First", "Sub"})) << "hidden entries get no row";

  ClickRow("First");
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"})) << "actions run in the order added";

  ClickRow("Sub");
  EXPECT_EQ(calls.back(), "sub opens") << "the page's action runs before it is shown";
  EXPECT_EQ(Rows(), std::vector<std::string>{"Back"});
  ASSERT_EQ(panel->contexts.size(), 2u);

  // A change on the page on top shows only when that page is shown anew.
  hidden.Hidden = false;
  first.Label = "First again";
  // The root is under the sub page now, so invalidating it leaves the visible rows alone. The new
  // label and the unhidden entry appear after "Back".
  rootPage->Invalidate();
  EXPECT_EQ(Rows(), std::vector<std::string>{"Back"});
  ClickRow("Back");
  EXPECT_EQ(Rows(), (std::vector<std::string>{"First again", "Hidden", "Sub"}));
  hidden.Hidden = true;
  first.Label = "Relabelled";
  rootPage->Invalidate();
  EXPECT_EQ(panel->listItems.front()->label->text(), "Relabelled") << "labels are read again in place";
  EXPECT_EQ(Rows().size(), 3u) << "but the rows stay until the page is shown anew";

  ClickRow("Sub");
  ClickRow("Back");
  rootPage->GoBack();
  EXPECT_TRUE(panel->contexts.empty());
  EXPECT_TRUE(Rows().empty()) << "going back from the base page shows nothing";
  // Going back with an empty stack must do nothing, so this second call is made on purpose.
  rootPage->GoBack();
  EXPECT_TRUE(Rows().empty());
  // Whatever has been pushed, ResetMenu leaves the base page alone on the stack. The same page is
  // pushed twice to make sure that no copy of it remains.
  rootPage->Push(&sub);
  rootPage->Push(&sub);
  panel->ResetMenu();
  ASSERT_EQ(panel->contexts.size(), 1u);
  EXPECT_EQ(panel->contexts.front(), rootPage);

  rootPage->Close();
  EXPECT_TRUE(Closed());
}

TEST_F(DevMenuTest, PickerRowsAndWhatCancelReports) {
  // The skin picker's rows come from this catalogue and are built from the character's id and
  // name: 4 and "Husky" give "4. Husky". The skinId values 40 and 52 do not appear in the labels.
  CastOfCharactersFlatpacked cast;
  cast.characterAssets.push_back({});
  cast.characterAssets.back().characterId = 4;
  cast.characterAssets.back().characterName = "Husky";
  cast.characterAssets.back().skinId = 40;
  cast.characterAssets.push_back({});
  cast.characterAssets.back().characterId = 5;
  cast.characterAssets.back().characterName = "Plaguebearer";
  cast.characterAssets.back().skinId = 52;
  GameServices::Instance().Cast().SetCatalog(cast);

  // The rows field leaves out "Cancel", so the list shown has rows + 1 labels; second is the label
  // at index 1, right after "Cancel".
  struct Row {
    std::unique_ptr<FlexMenuContext> picker;
    std::string title;
    size_t rows;  // after "Cancel"
    std::string second, last;
    std::string cancelReport;
    bool cancelGoesBack;
  };
  std::string report;
  std::vector<Row> rows;
  // The pickers report different value types, so the callback is attached here, while the concrete
  // type is still known. Once stored in a Row the picker is just a FlexMenuContext, through which
  // the test no longer reaches OnPick.
  auto add = [&](auto picker, std::string title, size_t count, std::string second, std::string last, std::string cancel,
                 bool back) {
    // The reported value is turned into text by its type, so that a single string can be compared
    // for all pickers: a number as digits, an enum by its name.
    picker->OnPick.Add([&report](auto value) {
      if constexpr (std::is_same_v<decltype(value), int>)
        report = std::to_string(value);
      else if constexpr (std::is_pointer_v<decltype(value)>)
        report = value ? "achievement" : "none";
      else
        report = platform::EnumToString(value);
    });
    rows.push_back({std::move(picker), std::move(title), count, std::move(second), std::move(last), std::move(cancel), back});
  };
  add(std::make_unique<PickRoleContext>(), "Pick Role", 55, ClientRoleExtensions::ToColorizedDisplayString(Role::ADMIRER),
      ClientRoleExtensions::ToColorizedDisplayString(Role::MARSHAL), "NONE", true);
  // Positions and amounts both run from 0 to 14, which makes 15 rows. Cancel reports -1, a value
  // that no row has.
  add(std::make_unique<PickPositionContext>(), "Pick Position", 15, "Player 0", "Player 14", "-1", true);
  add(std::make_unique<PickAmountContext>(), "Pick Amount", 15, "Amt: 0", "Amt: 14", "-1", true);
  add(std::make_unique<PickFactionContext>(), "Pick Faction", 15,
      "<color=" + std::string(ClientRoleExtensions::GetFactionColor(FactionType::NONE)) + ">NONE</color>",
      "<color=" + std::string(ClientRoleExtensions::GetFactionColor(FactionType::UNKNOWN)) + ">UNKNOWN</color>", "NONE",
      true);
  add(std::make_unique<PickSkinContext>(), "Pick Skin", 2, "4. Husky", "5. Plaguebearer", "-1", true);
  // The two effect pickers differ from the others: their cancel reports None, but does not bring
  // the root page back to the top, hence the false.
  add(std::make_unique<PickAttackEffectContext>(), "Pick Attack Effect", 4, "AttackHits", "ClericBubble", "None", false);
  add(std::make_unique<PickVisitEffectContext>(), "Pick Visit Effect", 5, "SHERIFF_NOT_SUSPICIOUS", "Visit2", "None",
      false);

  auto root = std::make_unique<FlexMenuContext>();
  FlexMenuContext* rootPage = root.get();
  Open(std::move(root));
  for (Row& row : rows) {
    SCOPED_TRACE(row.title);
    // The root page takes over the picker and row.picker is empty from here on, so the rest of the
    // loop works through the reference.
    FlexMenuContext& picker = rootPage->AddEntry(std::move(row.picker));
    EXPECT_EQ(picker.Label, row.title);
    rootPage->Push(&picker);
    const std::vector<std::string> shown = Rows();
    ASSERT_EQ(shown.size(), row.rows + 1);
    EXPECT_EQ(shown.front(), "Cancel");
    EXPECT_EQ(shown[1], row.second);
    EXPECT_EQ(shown.back(), row.last);

    // Cleared so that a cancel which reports nothing cannot pass on the value left by the picker
    // before it.
    report.clear();
    ClickRow("Cancel");
    EXPECT_EQ(report, row.cancelReport);
    EXPECT_EQ(panel->contexts.back() == rootPage, row.cancelGoesBack);
    // After a cancel that did not go back, one push and two pops bring the root page to the top
    // again, so the next push starts from the same stack for every picker. The commas keep all
    // three calls under the if.
    if (!row.cancelGoesBack) rootPage->Push(&picker), panel->PopContext(), panel->PopContext();

    rootPage->Push(&picker);
    EXPECT_EQ(Rows(), shown) << "a picker pushed again shows the same rows";
    ClickRowAt(shown.size() - 1);
    // The last row is a real choice, so its report must differ from the value that stands for a
    // cancel.
    EXPECT_NE(report, row.cancelReport);
    EXPECT_EQ(panel->contexts.back(), rootPage) << "a pick goes back";
  }
  // The cast service is reached through a shared instance, so the two made-up characters are taken
  // out again at the end.
  GameServices::Instance().Cast().SetCatalog(std::nullopt);
}

TEST_F(DevMenuTest, PagesStartFromTheStoredChoicesAndShowFinishByTheirRules) {
  // The builder page collects finished cinematics into one sequence. The test changes its sub
  // pages, finishes two of them, plays the result and then opens a new builder to see what was
  // stored.
  auto builder = std::make_unique<CinematicContext>();
  CinematicContext& build = *builder;
  Open(std::move(builder));
  EXPECT_EQ(Rows(), (std::vector<std::string>{"Cancel", "Transform Cinematic", "Visit Cinematic", "Attack Cinematic",
                                              "Finish (Play)"}));
  TransformCinematicContext& transform = *build.transformContext;
  EXPECT_EQ(transform.role, Role::ADMIRER) << "an empty store gives role 1";
  EXPECT_EQ(transform.skinId, 1);
  // The stored defaults count as valid choices, so the page can be finished without picking
  // anything.
  EXPECT_FALSE(transform.finishEntry->Hidden);
  EXPECT_EQ(transform.pickRoleContext->Label, RoleChoiceLabel(Role::ADMIRER));
  EXPECT_EQ(build.attackCinematic->role, Role::ADMIRER);
  EXPECT_EQ(build.attackCinematic->visitPosition, 0);
  EXPECT_EQ(build.visitCinematic->pickPositionContext->Label, "Position: 0");

  // Cancelling the skin picker hides Finish until a skin is picked.
  ClickRow("Visit Cinematic");
  ClickRow(build.visitCinematic->pickSkinContext->Label);
  ClickRow("Cancel");
  // Cancel reports -1 and the page keeps it as its skin, which is the state in which Finish is
  // hidden.
  EXPECT_EQ(build.visitCinematic->skinId, -1);
  EXPECT_EQ(Rows().back(), build.visitCinematic->pickVisitEffectContext->Label) << "no Finish row";
  build.visitCinematic->OnPickSkin(3);
  build.visitCinematic->OnPickVisitEffct(CinematicVisitEffect::Visit1);
  // None is also what the effect picker reports on cancel. It adds no effect, so after Visit1 and
  // None the label still counts 1.
  build.visitCinematic->OnPickVisitEffct(CinematicVisitEffect::None);
  EXPECT_EQ(build.visitCinematic->pickVisitEffectContext->Label, "#Effects: 1");
  // Picking through the handlers does not rebuild the rows. The page has to be left and opened
  // again before its Finish row can be clicked.
  panel->PopContext();
  ClickRow("Visit Cinematic");
  ClickRow("Finish");
  EXPECT_EQ(panel->contexts.back(), &build) << "back to the builder";

  ClickRow("Transform Cinematic");
  transform.OnPickRole(Role::SEER);
  ClickRow("Finish");
  // The second argument is the value returned when the key is missing. SEER differs from that
  // default, so reading it back proves that the choice was written.
  EXPECT_EQ(Utils::Storage::GetInt(TransformCinematicContext::RoleKey, 1), static_cast<int32_t>(Role::SEER));
  EXPECT_EQ(Utils::Storage::GetInt(VisitCinematicContext::CharacterKey, 1), 3);

  // The entries are kept in the order in which the pages were finished: the visit first, then the
  // transform, although the menu lists them the other way round.
  ASSERT_EQ(build.cinematicSequence->cinematicEntries.size(), 2u);
  EXPECT_EQ(build.cinematicSequence->cinematicEntries[0]->type(), CinematicType::Visit);
  // The cast relies on the type checked in the line before.
  const auto& visit = static_cast<const VisitCinematicData&>(build.cinematicSequence->cinematicEntries[0]->GetData());
  EXPECT_EQ(visit.skinId, 3);
  EXPECT_EQ(visit.effects, std::vector<CinematicVisitEffect>{CinematicVisitEffect::Visit1});
  ClickRow("Finish (Play)");
  // The two finished entries are played as one Sequence; neither is started on its own.
  EXPECT_EQ(played, std::vector<CinematicType>{CinematicType::Sequence});
  EXPECT_TRUE(Closed());

  // A new menu starts from what was stored.
  auto again = std::make_unique<CinematicContext>();
  CinematicContext& second = *again;
  Open(std::move(again));
  EXPECT_EQ(second.transformContext->role, Role::SEER);
}

TEST_F(DevMenuTest, TheFactionAttackedAndRoleRevealPagesPlayAndClose) {
  auto factions = std::make_unique<WinningFactionCinematicContext>();
  WinningFactionCinematicContext& page = *factions;
  Open(std::move(factions));
  EXPECT_EQ(page.amtLiving, 1);
  EXPECT_FALSE(page.finishEntry->Hidden) << "faction 1 is stored by default";
  // NONE counts as no choice and hides Finish, while any amount is accepted: further down the page
  // is finished with -1, the value an amount picker reports on cancel, and -1 is what gets stored.
  page.OnPickFaction(FactionType::NONE);
  // The pick was made through the handler, so the page is popped and the menu reset to build its
  // rows again with Finish hidden or shown.
  panel->PopContext();
  panel->ResetMenu();
  EXPECT_EQ(Rows().at(1), page.pickFactionContext->Label) << "no Finish without a faction";
  page.OnPickFaction(FactionType::COVEN);
  page.OnPickAmountLiving(-1);
  panel->PopContext();
  panel->ResetMenu();
  ClickRow("Finish");
  ASSERT_EQ(played.size(), 1u);
  EXPECT_TRUE(Closed());
  EXPECT_EQ(Utils::Storage::GetInt(WinningFactionCinematicContext::LivingAmtKey, 1), -1);

  Open();
  ClickRow("Role Reveal Cinematic");
  ClickRow("Cancel");
  EXPECT_EQ(panel->contexts.size(), 1u) << "cancel returns to the root page";
  // The count is still the one from the winning faction page, so the cancel started no cinematic.
  EXPECT_EQ(played.size(), 1u);
  ClickRow("Role Reveal Cinematic");
  ClickRowAt(3);
  EXPECT_EQ(played.back(), CinematicType::RoleReveal);
  EXPECT_TRUE(Closed());

  Open();
  ClickRow("Attacked Cinematic Context");
  ClickRow("Finish");
  EXPECT_EQ(played.back(), CinematicType::Attacked);
  EXPECT_TRUE(Closed());
}

TEST_F(DevMenuTest, RootActionsCloseTheMenuAndLeaveTheGameAsTheyFoundIt) {
  HomeUserService& user = Service::Home().UserService();
  HomeRankedService& ranked = Service::Home().RankedService();
  // The stats and results get values that the fixtures do not use themselves, so numbers that were
  // not put back would show. A ranked fixture, for example, shows 2 wins while it starts, not 40.
  Home::Data::UserStats stats = user.UserStats.Data();
  stats.RankedGamesWon = 40;
  stats.RankedGamesLost = 12;
  user.UserStats.SetQuietly(stats);
  Home::Messages::Incoming::RankedResultsInfoPayload results;
  results.CurrentELO = 1234;
  ranked.RankedResultsInfo.SetQuietly(results);
  // Emptied beforehand, so that a value found after a click can only have been left by that click.
  user.cachedTrinketInfo.reset();

  Open();
  const std::vector<std::string> root = Rows();
  ASSERT_EQ(root.size(), 33u);
  EXPECT_EQ(root.front(), "Show Achievements");
  EXPECT_EQ(root[5], "Cauldron Reward Tester");
  EXPECT_EQ(root.back(), "Tribunal");
  // The loop covers indexes 6 to 32, the 27 entries that act at once. The first six are not
  // clicked here.
  for (size_t i = 6; i < root.size(); ++i) {
    SCOPED_TRACE(root[i]);
    // The first pass uses the menu opened above to read the labels. After that each click has
    // closed its menu, so a new one is needed.
    if (i > 6) Open();
    gameMessages.Clear();
    ClickRow(root[i]);
    EXPECT_TRUE(Closed()) << "every action closes the menu";
    EXPECT_EQ(user.UserStats.Data().RankedGamesWon, 40);
    EXPECT_EQ(user.UserStats.Data().RankedGamesLost, 12);
    EXPECT_EQ(ranked.RankedResultsInfo.Data(), results);
    EXPECT_FALSE(user.cachedTrinketInfo.has_value());
    EXPECT_FALSE(store().entertainObservation.Data->bIsEntertaining);
    EXPECT_TRUE(sim()->currencyEarnedThisGame.empty()) << "made-up earnings are taken back";
    if (root[i] == "Place Bet") {
      ASSERT_EQ(gameMessages.Types(), std::vector<MessageType>{MessageType::BET_ACTION});
      const auto bet = hudtest::DecodeSent<BetActionMessage>(gameMessages.sent[0]);
      // The bet travels as a pointer to its base type. The cast gives null for another kind of
      // bet, and the ASSERT after it ends the test before death is read.
      const auto* death = dynamic_cast<const DeathBetInfo*>(bet.betInfo.get());
      ASSERT_NE(death, nullptr);
      EXPECT_EQ(death->status, BetStatus::Challenge);
      EXPECT_EQ(death->wagerAmount, 7);
      // The largest 32-bit signed value, so the guid must come through encoding and decoding
      // without being shortened.
      EXPECT_EQ(death->guid, 2147483647);
      EXPECT_EQ(death->opponentPosition, BetInfo::MAUDRY);
      EXPECT_EQ(death->ownerChoicePosition, 2);
    } else {
      EXPECT_TRUE(gameMessages.sent.empty());
    }
  }
  // Counted over all the clicks of the loop, since played is not cleared between them.
  EXPECT_EQ(std::count(played.begin(), played.end(), CinematicType::RankedWrapUp), 8);
}

TEST_F(DevMenuTest, EmulatedEntriesStartTheirPlayerAndTheOthersOnlyPlay) {
  testsupport::FakeCinematicPlayer* started = nullptr;
  // The handle is kept in a variable so that the subscription lasts for the whole test. If the
  // player were of another type the cast would give null, which the ASSERT in the loop reports.
  auto watch = GameServices::Instance().Cinematic().OnCinematic.Subscribe([&](ICinematicPlayerSeam* player) {
    if (player) started = dynamic_cast<testsupport::FakeCinematicPlayer*>(player);
  });
  struct Case {
    const char* label;
    bool emulated;
  };
  for (const Case& c : std::vector<Case>{{"Propose Cinematic", true},
                                         {"Conjurer Kill Defended", true},
                                         {"Doomsayer Leaves", true},
                                         {"Hangman Intro", true},
                                         {"Pirate Simply Leaves", true},
                                         {"Tribunal", true},
                                         {"Prosecution Overlay", false},
                                         {"Knighted Cinematic", false},
                                         {"Hex Bomb Cinematic", false}}) {
    SCOPED_TRACE(c.label);
    // Reset for each label, or an entry that starts nothing would be judged by the player of the
    // one before.
    started = nullptr;
    Open();
    ClickRow(c.label);
    ASSERT_NE(started, nullptr);
    // The flag is read before Closed runs the next frame and the menu goes away.
    EXPECT_EQ(started->emulating, c.emulated);
    EXPECT_TRUE(Closed());
  }
  // The role reveal previews itself too.
  started = nullptr;
  Open();
  ClickRow("Role Reveal Cinematic");
  ClickRowAt(3);
  ASSERT_NE(started, nullptr);
  EXPECT_TRUE(started->emulating);
}

TEST_F(DevMenuTest, WrapUpsSeeTheirCurrencyRowsOnlyWhileTheyStart) {
  using Server::Shared::State::CurrencySource;
  using Server::Shared::State::CurrencyType;
  // One row the game has already earned. With it in place, clearing the list afterwards would not
  // be enough: the fixture must take back its own rows and leave this one.
  const GameSimulation::CurrencyEarned earlier{25, CurrencySource::DEATH, CurrencyType::GhostPoints};
  sim()->currencyEarnedThisGame = {earlier};
  std::vector<GameSimulation::CurrencyEarned> seen;
  auto watch = GameServices::Instance().Cinematic().OnCinematic.Subscribe([&](ICinematicPlayerSeam* player) {
    // The list is copied while the player is being started, because the added rows are gone again
    // when the fixture returns.
    if (player) seen = sim()->currencyEarnedThisGame;
  });
  struct Case {
    std::function<void()> play;
    std::vector<GameSimulation::CurrencyEarned> added;
  };
  const std::vector<Case> cases{
      {[] { DevMenuFixtures::PlayWrapUp(0); },
       {{10, CurrencySource::WIN_GAME, CurrencyType::ZeraPoints},
        {50, CurrencySource::DAILY_WIN, CurrencyType::ZeraPoints},
        {60, CurrencySource::ACHIEVEMENT, CurrencyType::ZeraPoints},
        {500, CurrencySource::NEW_USER_EXPERIENCE, CurrencyType::ZeraPoints}}},
      {[] { DevMenuFixtures::PlayWrapUp(2); }, {{10, CurrencySource::WIN_GAME, CurrencyType::ZeraPoints}}},
      {[] { DevMenuFixtures::PlayRankedWrapUp(0); }, {{99, CurrencySource::WIN_GAME, CurrencyType::ZeraPoints}}},
      {[] { DevMenuFixtures::PlayRankedWrapUp(6); }, {{99, CurrencySource::LOSE_GAME, CurrencyType::ZeraPoints}}},
  };
  for (size_t i = 0; i < cases.size(); ++i) {
    SCOPED_TRACE(i);
    seen.clear();
    cases[i].play();
    // For PlayWrapUp(2) this gives two rows: the earlier 25 for DEATH, then the added 10 for
    // WIN_GAME. The order counts, since the lists are compared element by element.
    std::vector<GameSimulation::CurrencyEarned> expected{earlier};
    expected.insert(expected.end(), cases[i].added.begin(), cases[i].added.end());
    EXPECT_EQ(seen, expected) << "the rows follow what the game had already earned";
    EXPECT_EQ(sim()->currencyEarnedThisGame, std::vector<GameSimulation::CurrencyEarned>{earlier});
  }
}

TEST_F(DevMenuTest, TheExecutionerLeavesAsIfTheServerHadSaidSo) {
  std::vector<TrialExecutionerData> raised;
  // Listens on the simulation's own event, so the entry is seen to go through the same data that
  // other listeners of the game receive.
  auto watch = sim()->trialExecutionerData.Subscribe([&](const TrialExecutionerData& data) { raised.push_back(data); });
  Open();
  ClickRow("Executioner Leaves");
  ASSERT_EQ(raised.size(), 1u);
  ASSERT_EQ(raised[0].executionEntries.size(), 1u);
  // The entry needs two different players: position 0 is the executioner and position 1 the
  // target.
  EXPECT_EQ(raised[0].executionEntries[0].executionerId, 0);
  EXPECT_EQ(raised[0].executionEntries[0].targetId, 1);
  EXPECT_TRUE(Closed());
}

TEST_F(DevMenuTest, RankedFixturesSeeTheirOwnNumbersWhileTheyStart) {
  std::vector<bool> didWin;
  // Starts at a value that no count of wins can have, so an event that never came would not look
  // like a result.
  int32_t wonSeen = -1;
  auto watch = GameServices::Instance().Cinematic().OnCinematic.Subscribe([&](ICinematicPlayerSeam* player) {
    if (!player) return;
    // The cast holds because this test plays nothing but ranked wrap-ups.
    didWin = static_cast<const RankedWrapUpCinematicData&>(CurrentData()).didWin;
    wonSeen = Service::Home().UserService().UserStats.Data().RankedGamesWon;
  });
  DevMenuFixtures::PlayRankedWrapUp(0);
  // One flag for each of the 15 positions. The size is checked first because index 3 is read next.
  ASSERT_EQ(didWin.size(), 15u);
  EXPECT_TRUE(didWin[3]) << "true at my position only";
  EXPECT_EQ(std::count(didWin.begin(), didWin.end(), true), 1);
  // The player sees the fixture's 2 wins at this moment, although the real stats are back in place
  // once the call has returned.
  EXPECT_EQ(wonSeen, 2);
  DevMenuFixtures::PlayRankedWrapUp(5);
  EXPECT_EQ(std::count(didWin.begin(), didWin.end(), true), 0) << "a loss: 15 false values";
}

// The cauldron's side as the shop installs it: two item types, and the tests it was asked for.
struct FakeCauldronDebug final : ICauldronDebugSeam {
  // Each option is one label with the number in front, and the page shows these labels as its
  // rows, below "Close".
  std::vector<std::string> ItemTypeOptions() const override { return {"0 - Undefined", "200 - CursedScroll"}; }
  // Records the pair that was asked for and reports success, so the test can check which item the
  // page chose.
  bool TestReward(int32_t itemType, int32_t itemId) override {
    asked.emplace_back(itemType, itemId);
    return true;
  }
  std::vector<std::pair<int32_t, int32_t>> asked;
};

TEST_F(DevMenuTest, TheCauldronPageListsTheItemTypesAndTestsTheOneChosen) {
  Open(std::make_unique<CauldronDebugContext>());
  EXPECT_EQ(Rows(), std::vector<std::string>{"Close"}) << "the stand-in lists nothing";
  FakeCauldronDebug cauldron;
  // The seam is given the address of a local variable, so it has to be cleared at the end of the
  // test before that variable is destroyed.
  ICauldronDebugSeam::Install(&cauldron);
  Open(std::make_unique<CauldronDebugContext>());
  EXPECT_EQ(Rows(), (std::vector<std::string>{"Close", "0 - Undefined", "200 - CursedScroll"}));
  ClickRow("200 - CursedScroll");
  // The chosen row passes on its own type, 200, together with item id 1.
  EXPECT_EQ(cauldron.asked, (std::vector<std::pair<int32_t, int32_t>>{{200, 1}}));
  ICauldronDebugSeam::Install(nullptr);
}

TEST_F(DevMenuTest, TheAchievementsPageQueuesAndShows) {
  AchievementService& service = GameServices::Instance().Achievement();
  Achievement a{.id = 1, .roleImage = {}, .zeraPointImage = {}};
  Achievement b{.id = 2, .roleImage = {}, .zeraPointImage = {}};
  std::vector<int32_t> shown;
  auto watch = service.OnShowAchievement.Subscribe([&](const Achievement& x) { shown.push_back(x.id); });
  auto page = std::make_unique<ShowAchievementsContext>();
  ShowAchievementsContext& achievements = *page;
  Open(std::move(page));
  EXPECT_EQ(Rows(), (std::vector<std::string>{"Cancel", "Close", "Quick Pick 1", "Add Achievement: (+0)", "Show All"}));
  achievements.ShowAll();
  EXPECT_TRUE(shown.empty());
  // A quick show raises the event at once and leaves the queue alone. Null is ignored, so just one
  // id has been shown after both calls.
  achievements.QuickShow(&a);
  achievements.QuickShow(nullptr);
  EXPECT_EQ(shown, std::vector<int32_t>{1});
  achievements.AddAchievement(&b);
  // The queue accepts the same achievement twice but drops null, so three calls make the label
  // read (+2).
  achievements.AddAchievement(&b);
  achievements.AddAchievement(nullptr);
  EXPECT_EQ(achievements.addButton->Label, "Add Achievement: (+2)");
  ClickRow("Show All");
  // The ids 2 and 2 follow the 1 from the quick show. Showing also empties the queue, and the
  // label in the visible row goes back to (+0).
  EXPECT_EQ(shown, (std::vector<int32_t>{1, 2, 2}));
  EXPECT_EQ(Rows().at(3), "Add Achievement: (+0)");
  // Queued again so that Cancel has something to drop: the queue ends up empty and the three ids
  // already shown stay the only ones.
  achievements.AddAchievement(&a);
  ClickRow("Cancel");
  EXPECT_TRUE(achievements.achievements.empty());
  EXPECT_EQ(shown.size(), 3u) << "cancel shows nothing";
}

}  // namespace
