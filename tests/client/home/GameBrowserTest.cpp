// The custom-game browser and its deck preview built from their templates, on the manual
// clock: rows reused as the list grows and shrinks, the selection and the deck it shows, the
// button rules, the refresh lock, and what a join sends when the selection changed meanwhile.

#include <gtest/gtest.h>

#include "client/home/HomeInstall.h"
#include "client/home/browser/GameBrowserRoleDeck.h"
#include "client/home/browser/Hxm2GameBrowserController.h"
#include "client/shell/HomeServices.h"
#include "client/shell/Service.h"
#include "client/shell/account/HomeUserService.h"
#include "platform/core/GameObject.h"
#include "platform/core/Templates.h"
#include "tests/support/ScreenFixture.h"

#include "client/game/GameServices.h"
#include "client/game/HudMessageService.h"
#include "client/game/NetworkService.h"

namespace {

using Entry = Home::Data::GameBrowserGameEntry;
using Home::OutgoingMessageType;

// Description and host are derived from the id, so a row can be traced back to its game. An empty
// role list is enough for tests that look only at rows and buttons.
Entry Game(int32_t id, std::vector<Role> roles, bool canJoin = true) {
  Entry e;
  e.GameID = id;
  e.Description = "Game " + std::to_string(id);
  e.Host = "Host" + std::to_string(id);
  e.CurrentUsers = 2;
  e.CanJoin = canJoin;
  for (Role r : roles) e.RoleList.push_back(static_cast<int32_t>(r));
  return e;
}

// Builds the browser from its template on a canvas of its own. Tests feed it with Serve, act
// through its buttons or methods, move the manual clock with Frame or RunFor, and then read the
// rows, the deck and the messages that were sent.
struct GameBrowserTest : testsupport::ScreenFixture {
  GameBrowserTest() {
    // The templates have to be registered before Instantiate asks for one by its key.
    RegisterGameBrowserTemplates();
    Service::Home().UserService().Init(0, Service::Home().NetworkService(), &homeLog, Home::Shared::Enums::Platform::ANDROID);
    platform::GameObject& root = platform::GameObject::Create("Area");
    root.AddComponent<platform::RectTransform>()->SetSizeDelta({1600, 1200});
    root.AddComponent<platform::Canvas>();
    browser = platform::Templates::Instantiate<Hxm2GameBrowserController>("Home/GameBrowser/Home", root.GetComponent<platform::RectTransform>());
    Frame();
  }
  HomeUserService& User() { return Service::Home().UserService(); }
  // Plays the part of a server answer. The event carries no list, so the entries must be stored in
  // the user service before it is raised; the other way round the listeners would read the old
  // list.
  void Serve(std::vector<Entry> entries) {
    User().GameBrowserGameEntries = std::move(entries);
    User().OnGameBrowserUpdated.Raise();
  }
  // Counts over everything sent since the fixture was built. Nothing resets it between steps, so
  // later expectations in a test are running totals.
  size_t Count(OutgoingMessageType type) {
    size_t n = 0;
    for (OutgoingMessageType t : homeMessages->Types()) n += t == type;
    return n;
  }
  // The first byte of a sent message is its type and the rest is the body. The search runs from
  // the newest message back, skips empty ones before reading that byte, and returns an empty
  // string when no message has the type.
  std::string LastBody(OutgoingMessageType type) {
    for (auto it = homeMessages->sent.rbegin(); it != homeMessages->sent.rend(); ++it)
      if (!it->empty() && static_cast<OutgoingMessageType>((*it)[0]) == type) return std::string(it->begin() + 1, it->end());
    return {};
  }
  // Rows that are not needed stay in the list but are inactive, so the list's size does not tell
  // how many games are shown. An empty reference is tested before it is followed.
  int ActiveRows() {
    int n = 0;
    for (auto& row : browser->ListItemInstances) n += row && row->gameObject()->activeSelf();
    return n;
  }
  // A cast to a reference throws if the template holds another kind of deck, so a wrong template
  // ends the test instead of giving a null pointer.
  GameBrowserRoleDeck& Deck() { return dynamic_cast<GameBrowserRoleDeck&>(*browser->RoleDeck); }
  Hxm2GameBrowserController* browser = nullptr;
};

TEST_F(GameBrowserTest, OpensInItsViewAsksForTheListAndReusesRowsAsTheListGrowsAndShrinks) {
  ASSERT_NE(browser, nullptr);
  EXPECT_FALSE(browser->PrimaryCanvasGroup->interactable()) << "hidden until the browser view";
  // Changing the view is all it takes: the browser makes itself interactable, sends one request
  // for the list and blocks its buttons until the answer comes.
  Service::Home().Interface().View.Set(HomeView::BROWSER);
  EXPECT_TRUE(browser->PrimaryCanvasGroup->interactable());
  EXPECT_EQ(Count(OutgoingMessageType::RequestGameBrowserInfo), 1u);
  EXPECT_FALSE(browser->CreateButton->interactable()) << "blocked while the list is asked for";

  Serve({Game(1, {}), Game(2, {}), Game(3, {})});
  ASSERT_EQ(browser->ListItemInstances.size(), 3u);
  // Kept as a bare pointer to compare identity after the list has grown and shrunk.
  const auto firstRow = browser->ListItemInstances[0].Get();
  Serve({Game(1, {}), Game(2, {}), Game(3, {}), Game(4, {}), Game(5, {})});
  EXPECT_EQ(browser->ListItemInstances.size(), 5u);
  EXPECT_EQ(browser->ListItemInstances[0].Get(), firstRow) << "rows are reused";
  // Three games for five rows: the first three rows are refilled and the last two are switched
  // off.
  Serve({Game(7, {}), Game(8, {}), Game(9, {})});
  EXPECT_EQ(browser->ListItemInstances.size(), 5u) << "rows are hidden, never destroyed";
  EXPECT_EQ(ActiveRows(), 3);
  // A reused row takes its name from its new game, so the object that first showed game 1 is now
  // called ListItem7.
  EXPECT_EQ(firstRow->gameObject()->name(), "ListItem7");
  // An empty list is an answer as well, so it must not leave the buttons blocked.
  Serve({});
  EXPECT_EQ(ActiveRows(), 0);
  EXPECT_TRUE(browser->CreateButton->interactable());
  EXPECT_TRUE(browser->JoinRandomButton->interactable());
  EXPECT_FALSE(browser->JoinButton->interactable()) << "join needs a selection";
}

TEST_F(GameBrowserTest, ARowShowsItsCountsAndTextsWithOtherPlayersMarkupAsText) {
  Entry e = Game(5, {Role::SHERIFF, Role::BODYGUARD, Role::RANDOM_COVEN, Role::JESTER, Role::VIP});
  e.CurrentUsers = 3;
  // Other players choose this text. Unescaped, the label would read the tag as formatting and
  // colour the name.
  e.Host = "<color=red>Mallory</color>";
  e.Description = "";
  Serve({e});
  const Hxm2GameBrowserListItem& row = *browser->ListItemInstances[0];
  EXPECT_EQ(row.townieCountText->text(), "2");
  EXPECT_EQ(row.covenCountText->text(), "1");
  EXPECT_EQ(row.neutralCountText->text(), "1");
  EXPECT_EQ(row.anyCountText->text(), "0");
  EXPECT_EQ(row.xOfYText->text(), "3 / 4");
  EXPECT_EQ(row.descriptionText->text(), "Unnamed Game");
  EXPECT_EQ(row.hostText->text(), "&lt;color=red&gt;Mallory&lt;/color&gt;");
  EXPECT_TRUE(row.AnimatorBool(Hxm2GameBrowserListItem::kCanJoin));
}

TEST_F(GameBrowserTest, ARowRefilledManyTimesSelectsOnceAClickAndAClosedGameIsPreviewedButNotJoinable) {
  Entry closed = Game(9, {Role::SHERIFF, Role::POISONER}, false);
  closed.RoleBans = {static_cast<int32_t>(Role::JAILOR)};
  // The same row is filled four times. If every fill added another click handler, the single click
  // below would play the sound four times, while exactly one is expected.
  for (int i = 0; i < 4; ++i) Serve({closed});
  // Drops whatever was played before, so the list below holds only the click.
  sounds.Clear();
  Hxm2GameBrowserListItem& row = *browser->ListItemInstances[0];
  row.mainButton->onClick.Invoke();
  EXPECT_EQ(sounds.Played(), std::vector<std::string>{"Audio/UI/ClickSound.wav"});
  EXPECT_EQ(browser->SelectedItem.Get(), &row);
  EXPECT_TRUE(row.AnimatorBool(Hxm2GameBrowserListItem::kIsSelected));
  EXPECT_EQ(browser->GetSelectedGameID(), 9);
  // Selecting a row takes the entry's CanJoin into account, and this game was built with it false.
  // The row is still selected and its deck still shown.
  EXPECT_FALSE(browser->JoinButton->interactable()) << "the server does not let the player join";
  // The deck: sheriff, separator, poisoner, ban separator, the ban.
  ASSERT_EQ(Deck().roleDeckListItems.size(), GameBrowserRoleDeck::MAX_ITEMS);
  EXPECT_EQ(Deck().roleDeckListItems[0]->role, Role::SHERIFF);
  EXPECT_TRUE(Deck().roleDeckListItems[1]->IsSeparator());
  EXPECT_EQ(Deck().roleDeckListItems[2]->role, Role::POISONER);
  EXPECT_TRUE(Deck().roleDeckListItems[2]->background->activeSelf()) << "the second role row is striped";
  EXPECT_TRUE(Deck().roleDeckListItems[3]->separatorBannedGO->activeSelf());
  EXPECT_TRUE(Deck().roleDeckListItems[4]->isBan);
  EXPECT_FALSE(Deck().roleDeckListItems[5]->gameObject()->activeSelf());

  // A later check of the buttons goes by the selection alone.
  User().RankedQueueInfo.Set(RankedQueueInfo{true});
  EXPECT_FALSE(browser->CreateButton->interactable()) << "the ranked queue blocks all three";
  User().RankedQueueInfo.Set(RankedQueueInfo{false});
  EXPECT_TRUE(browser->JoinButton->interactable());

  // A refresh drops the selection. GetSelectedGameID then answers -1, which callers must not take
  // for a game's id.
  browser->ManualRefresh();
  EXPECT_EQ(browser->GetSelectedGameID(), -1);
  EXPECT_FALSE(Deck().roleDeckListItems[0]->gameObject()->activeSelf()) << "nothing selected shows an empty deck";
}

TEST_F(GameBrowserTest, RefreshUnlocksTwoSecondsAfterEachDisable) {
  Serve({Game(1, {})});
  browser->OnClickManualRefresh();
  EXPECT_FALSE(browser->RefreshButton->interactable());
  // 1.5 seconds are still inside the 2 second lock. Adding 0.6 makes 2.1, which leaves a little
  // room for the frame that only starts the count.
  RunFor(1.5);
  EXPECT_FALSE(browser->RefreshButton->interactable());
  RunFor(0.6);
  EXPECT_TRUE(browser->RefreshButton->interactable());
}

TEST_F(GameBrowserTest, AJoinSendsTheGameSelectedWhenItGoesAndNothingWhenThatGameIsGone) {
  Serve({Game(11, {}), Game(12, {})});
  // A join is not sent at once but after a short wait on the clock, so each attempt here is
  // followed by 1.2 seconds, enough for the wait to end.
  browser->JoinSelectedGame();
  RunFor(1.2);
  EXPECT_EQ(Count(OutgoingMessageType::RequestGameFromBrowser), 0u) << "no selection sends nothing";

  browser->ListItemInstances[1]->mainButton->onClick.Invoke();
  browser->JoinSelectedGame();
  RunFor(1.2);
  // Asserted because the next line reads the body of that message.
  ASSERT_EQ(Count(OutgoingMessageType::RequestGameFromBrowser), 1u);
  EXPECT_NE(LastBody(OutgoingMessageType::RequestGameFromBrowser).find("\"GameID\":12"), std::string::npos);

  // The list shrinks during the wait: the selected row shows no game any more.
  Serve({Game(11, {}), Game(12, {})});
  browser->ListItemInstances[1]->mainButton->onClick.Invoke();
  browser->JoinSelectedGame();
  // Sent between the click and the end of the wait: the selected second row has no entry behind it
  // when the join is due. The count stays at 1 from the earlier join.
  Serve({Game(11, {})});
  RunFor(1.2);
  EXPECT_EQ(Count(OutgoingMessageType::RequestGameFromBrowser), 1u) << "a vanished game sends nothing";
  // Starting a join blocks the buttons. A join that ends without sending has to lift that block
  // too, or the player would be stuck in the browser.
  EXPECT_TRUE(browser->CreateButton->interactable()) << "and the player gets the browser back";

  // Both are clicked before the clock moves, and both still send: the second wait does not replace
  // the first.
  browser->OnClickCreateNew();
  browser->OnClickJoinRandom();
  RunFor(1.2);
  EXPECT_EQ(Count(OutgoingMessageType::CreateGame), 1u);
  EXPECT_EQ(Count(OutgoingMessageType::RequestGame), 1u);
  EXPECT_NE(LastBody(OutgoingMessageType::RequestGame).find("\"Code\":\"\""), std::string::npos);
}

}  // namespace

namespace {

TEST_F(GameBrowserTest, ThePartyLobbysBrowserShowsItsAreaWithTheViewAndOffersOnlyTheListAndItsSelection) {
  platform::GameObject& area = platform::GameObject::Create("PartyBrowserArea");
  area.AddComponent<platform::RectTransform>()->SetSizeDelta({900, 700});
  // Created through the interface, as its users see it. The cast below reaches the concrete
  // controller only to look at its rows and buttons.
  auto* party = platform::Templates::Instantiate<IGameBrowserSeam>(IGameBrowserSeam::PartyLobbyTemplateKey, area.transform());
  ASSERT_NE(party, nullptr);
  auto& real = dynamic_cast<Hxm2GameBrowserController&>(*party);
  // This template leaves the three button references empty, so the controller's code has to cope
  // without them. The list, the selection and the view handling below all run in that state.
  EXPECT_FALSE(real.JoinButton || real.CreateButton || real.JoinRandomButton) << "the lobby sends its own join";
  // The view is passed in by a direct call here, not through the shared View value. The browser
  // answers by switching the area it was placed in, its parent, and not just itself.
  party->OnViewChanged(HomeView::BROWSER);
  EXPECT_TRUE(area.activeSelf());
  // The fixture's own browser exists beside this one and shares the same user service, but each
  // keeps its own rows and its own selection.
  Serve({Game(31, {}), Game(32, {})});
  real.ListItemInstances[1]->mainButton->onClick.Invoke();
  EXPECT_EQ(party->GetSelectedGameID(), 32);
  party->OnViewChanged(HomeView::DEFAULT);
  EXPECT_FALSE(area.activeSelf());
}

TEST_F(GameBrowserTest, ALostGameServerOnTheHomeViewSaysWhyAndGivesTheButtonsBack) {
  std::vector<HudMessage> shown;
  // Declared after shown, so it is destroyed first and the handler, which holds a reference to the
  // vector, does not outlast it.
  platform::Subscription hud = GameServices::Instance().HudMessage().OnHudMessageSent.Subscribe(
      [&](const HudMessage& m) { shown.push_back(m); });
  NetworkService::DisconnectFromCellInfo lost;
  lost.disconnectReason = platform::net::DisconnectReason::Timeout;
  struct Case {
    const char* name;
    HomeView view;
    bool ignoreNext;
    bool answered;
  };
  // The message needs both conditions: the home view and no request for quiet. The second and
  // third rows break one each.
  const Case cases[] = {
      {"on the home view", HomeView::DEFAULT, false, true},
      {"in the browser's own view", HomeView::BROWSER, false, false},
      {"when told to keep quiet", HomeView::DEFAULT, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Service::Home().Interface().View.Set(c.view);
    User().IgnoreNextDisconnectPopup = c.ignoreNext;
    // Blocks the buttons first, so finding them enabled afterwards proves that the disconnect
    // released them. The assert below makes sure the block really took hold.
    browser->DisableButtons();
    ASSERT_FALSE(browser->CreateButton->interactable());
    // Cleared after the view change and the block, so that only effects of the disconnect are
    // counted.
    shown.clear();
    sounds.Clear();
    GameServices::Instance().Network().OnDisconnected.Raise(lost);
    EXPECT_EQ(sounds.Played(), c.answered ? std::vector<std::string>{"Audio/UI/Error.wav"} : std::vector<std::string>{});
    // Asserted because shown[0] is read further down.
    ASSERT_EQ(shown.size(), c.answered ? 1u : 0u);
    // Where the disconnect goes unanswered, the block must stay in place as well.
    EXPECT_EQ(browser->CreateButton->interactable(), c.answered);
    EXPECT_EQ(browser->JoinRandomButton->interactable(), c.answered);
    if (!c.answered) continue;
    EXPECT_EQ(shown[0].Text, "Timeout");
    EXPECT_FLOAT_EQ(shown[0].Duration, 8);
    EXPECT_TRUE(shown[0].Interrupt);
    EXPECT_FALSE(shown[0].RetainUntilNextMessage);
    EXPECT_EQ(shown[0].MessageType, HudMessageType::Critical);
  }
  // The last case set this flag on the user service that is shared through Service::Home(), so it
  // is put back before the test ends.
  User().IgnoreNextDisconnectPopup = false;
}

}  // namespace
