// The dock: which buttons show in each phase and state, the note panels' open flags, the
// right-click walk and the menu it opens, the saved order, hover labels and HUD hotkeys.

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <tuple>
#include <string>
#include <vector>

#include "client/game/GameInterfaceService.h"
#include "client/game/GameObservations.h"
#include "client/game/GameServices.h"
#include "client/game/GameSimulation.h"
#include "client/hud/Dock.h"
#include "client/hud/HudButtons.h"
#include "client/shell/FTUEService.h"
#include "client/shell/HomeServices.h"
#include "client/shell/Service.h"
#include "client/shell/account/HomeUserService.h"
#include "client/shell/input/InputService.h"
#include "client/ui/Tooltips.h"
#include "foundation/settings/UserSettings.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "tests/support/ScreenFixture.h"

namespace {

using Kind = HudDockItem::DockItemType;
using D = DockFunctionType;

// Keeps a copy of each role card the ability button hands over, so cards.size() counts how often
// the button refreshed its face.
struct RecordingAbilityPanel final : ISpecialAbilityPanelSeam {
  void SetData(const UIRoleDataInstance*, const RoleCardData& card) override { cards.push_back(card); }
  std::vector<RoleCardData> cards;
};

// Builds a dock by hand from bare objects instead of a template. Add creates each button under
// root and registers it with the panel, StartDock runs the frame in which they start, and Shown
// and Order read the row back from root's children. The setters change the store and broadcast, as
// the dock reacts to the broadcast and not to the write.
struct DockTest : testsupport::ScreenFixture {
  DockTest() {
    StartGame();
    // Loads whatever an earlier test stored, so the default order must be assigned after this
    // call.
    settings.Initialize();
    // The store outlives a test; every test starts from the default order.
    settings.DockOrder = {D::LOBBY_PREVIOUS_GAME_RESULTS, D::LOBBY_CUSTOMIZATION, D::LOBBY_PLAYERS, D::LOBBY_ROLE_DECK,
                          D::LOBBY_FRIENDS, D::LOBBY_SETTINGS, D::GHOST_PLAY, D::CHAT, D::LAST_WILL, D::DEATH_NOTE,
                          D::NOTEPAD, D::FRIENDS, D::SETTINGS};
    root = &platform::GameObject::Create("Dock");
    panel = root->AddComponent<HudDockPanel>();
    // The hooks read the fixture's members at each call, so a test can change the settings or flip
    // mobile after the dock is built.
    panel->userSettings = [this] { return &settings; };
    panel->isMobilePlatform = [this] { return mobile; };
    panel->uiRoleData = &roles;
  }

  // Call it before the frame that starts the dock, and set optional fields such as label or
  // highlight in between. A repeated name replaces the entry in items, while the panel keeps both
  // buttons. The name also forms the text key: "Will" gives "GUI_DOCK_Will".
  HudDockItem& Add(std::string name, Kind kind, D function, bool canMove = false) {
    platform::GameObject& go = platform::GameObject::Create(name, *root->transform());
    auto* item = go.AddComponent<HudDockItem>();
    item->dockItemType = kind;
    item->dockFunctionType = function;
    item->canMove = canMove;
    item->localizationKey = "GUI_DOCK_" + name;
    item->isMobilePlatform = [this] { return mobile; };
    panel->dockItems.emplace_back(item);
    items[name] = item;
    return *item;
  }
  void StartDock() { Frame(); }
  void SetAlive(bool alive) {
    store().myDiscussionPlayer.Data->alive = alive;
    store().myDiscussionPlayer.Broadcast();
  }
  // All three values are in place before the single broadcast, so the dock never sees a new status
  // with old flags.
  void SetLwdn(ObservationStatus status, bool will, bool note) {
    store().lwdnObservation.observationStatus = status;
    store().lwdnObservation.Data->hasLastWill = will;
    store().lwdnObservation.Data->hasDeathNote = note;
    store().lwdnObservation.Broadcast();
  }
  // The names of the shown buttons, in sibling order.
  std::vector<std::string> Shown() const {
    std::vector<std::string> out;
    for (int i = 0; i < root->transform()->childCount(); ++i) {
      platform::GameObject* go = root->transform()->GetChild(i)->gameObject();
      if (go->activeSelf()) out.push_back(go->name());
    }
    return out;
  }
  // Unlike Shown, this includes inactive buttons, so a test can see where a move leaves the hidden
  // ones.
  std::vector<std::string> Order() const {
    std::vector<std::string> out;
    for (int i = 0; i < root->transform()->childCount(); ++i) out.push_back(root->transform()->GetChild(i)->gameObject()->name());
    return out;
  }
  GameInterfaceService& hub() { return GameServices::Instance().Interface(); }

  UserSettings settings;
  UIRoleData roles;
  // Tests run as a phone unless they say otherwise; the ability button needs that, while hotkey
  // labels need false.
  bool mobile = true;
  platform::GameObject* root = nullptr;
  HudDockPanel* panel = nullptr;
  std::map<std::string, HudDockItem*> items;
};

TEST_F(DockTest, ShownButtonsFollowThePhaseTheOwnLifeAndThePreviousGame) {
  // Every button has function NONE, so none has a place in the saved order and the row keeps the
  // order of creation. Only the kind decides what shows.
  for (auto [name, kind] : std::vector<std::pair<std::string, Kind>>{{"Any", Kind::ANYTIME},
                                                                     {"Lobby", Kind::LOBBY},
                                                                     {"Alive", Kind::GAME_ALIVE},
                                                                     {"Dead", Kind::GAME_DEAD},
                                                                     {"Game", Kind::GAME_ANY},
                                                                     {"LobbyOrDead", Kind::LOBBY_OR_GAME_DEAD},
                                                                     {"Previous", Kind::PREVIOUS_GAME},
                                                                     {"None", Kind::NONE}})
    Add(name, kind, D::NONE);
  SetGamePhase(GamePhase::LOBBY);
  SetAlive(true);
  StartDock();
  using Names = std::vector<std::string>;
  // LobbyOrDead shows in the lobby even for a living player, and in play only after death.
  // Previous needs both the lobby and an entry, so the third row hides it although an entry
  // exists. At RESULTS only ANYTIME is left, and Kind::NONE appears in no row.
  const struct {
    GamePhase phase;
    bool alive;
    bool previousGame;
    Names shown;
  } cases[] = {
      {GamePhase::LOBBY, true, false, {"Any", "Lobby", "LobbyOrDead"}},
      {GamePhase::LOBBY, true, true, {"Any", "Lobby", "LobbyOrDead", "Previous"}},
      {GamePhase::PLAY, true, true, {"Any", "Alive", "Game"}},
      {GamePhase::PLAY, false, false, {"Any", "Dead", "Game", "LobbyOrDead"}},
      {GamePhase::RESULTS, true, true, {"Any"}},
  };
  for (const auto& c : cases) {
    // The entries are not broadcast; the phase and life changes that follow re-run the rule, which
    // then reads them.
    store().previousGameInfo.Data->entries.resize(c.previousGame ? 1 : 0);
    SetGamePhase(c.phase, c.phase == GamePhase::PLAY ? PlayPhase::DAY : PlayPhase::NONE);
    SetAlive(c.alive);  // the own record's change alone re-runs the rule
    EXPECT_EQ(Shown(), c.shown) << static_cast<int>(c.phase) << " alive " << c.alive;
  }
}

TEST_F(DockTest, WillAndDeathNoteButtonsFollowTheirObservationAndHideAtDeath) {
  Add("Will", Kind::LAST_WILL, D::LAST_WILL);
  Add("Note", Kind::DEATH_NOTE, D::DEATH_NOTE);
  SetGamePhase(GamePhase::PLAY, PlayPhase::DAY);
  SetAlive(true);
  StartDock();
  using Names = std::vector<std::string>;
  EXPECT_EQ(Shown(), Names{}) << "no observation yet";
  SetLwdn(ObservationStatus::STARTED, true, false);
  EXPECT_EQ(Shown(), Names{"Will"});
  // UPDATED counts as a live observation just as STARTED does, and each flag controls its own
  // button.
  SetLwdn(ObservationStatus::UPDATED, true, true);
  EXPECT_EQ(Shown(), (Names{"Will", "Note"}));
  SetGamePhase(GamePhase::PLAY, PlayPhase::NIGHT);
  EXPECT_EQ(Shown(), (Names{"Will", "Note"})) << "the phase rule leaves them to the observation";
  // The observation still reports both papers here, so death alone has to hide the buttons.
  SetAlive(false);
  EXPECT_EQ(Shown(), Names{}) << "hidden at death";
  // Life comes back first, so the empty row after this can only be due to STOPPED, with both flags
  // still true.
  SetAlive(true);
  SetLwdn(ObservationStatus::STOPPED, true, true);
  EXPECT_EQ(Shown(), Names{});
}

TEST_F(DockTest, TheSpecialAbilityButtonShowsOnPhonesWhileTheCardOffersOneAndRefreshesOnChange) {
  HudDockItem& ability = Add("Ability", Kind::SPECIAL_ABILITY, D::SPECIAL_ABILITY);
  RecordingAbilityPanel face;
  // Set before the dock starts, so that the first showing is already recorded as one refresh.
  ability.specialAbilityPanel = &face;
  SetGamePhase(GamePhase::PLAY, PlayPhase::DAY);
  SetAlive(true);
  RoleCardObservation& card = store().roleCardObservation;
  card.observationStatus = ObservationStatus::STARTED;
  card.Data->specialAbilityAvailable = true;
  card.Data->specialAbilityTotal = 2;
  card.Data->specialAbilityRemaining = 2;
  StartDock();
  EXPECT_TRUE(ability.gameObject()->activeSelf());
  EXPECT_EQ(face.cards.size(), 1u);
  SetGamePhase(GamePhase::PLAY, PlayPhase::NIGHT);
  EXPECT_EQ(face.cards.size(), 1u) << "same uses: no refresh";
  // The write alone announces nothing. The next phase change makes the button compare its uses: 2
  // before and 1 now gives the second SetData call, while the change to NIGHT found 2 and 2 and
  // made none.
  card.Data->specialAbilityRemaining = 1;
  SetGamePhase(GamePhase::PLAY, PlayPhase::DAY);
  EXPECT_EQ(face.cards.size(), 2u);

  // The first row shows the button, and each later row breaks one condition of it: the status
  // twice, then availability, a total of 0, and a desktop client.
  const struct {
    ObservationStatus status;
    bool available;
    int total;
    bool isMobile;
    bool shown;
  } cases[] = {
      {ObservationStatus::UPDATED, true, 2, true, true},  {ObservationStatus::STOPPED, true, 2, true, false},
      {ObservationStatus::NONE, true, 2, true, false},    {ObservationStatus::UPDATED, false, 2, true, false},
      {ObservationStatus::UPDATED, true, 0, true, false}, {ObservationStatus::UPDATED, true, 2, false, false},
  };
  for (const auto& c : cases) {
    card.observationStatus = c.status;
    card.Data->specialAbilityAvailable = c.available;
    card.Data->specialAbilityTotal = c.total;
    mobile = c.isMobile;
    // Setting DAY again is what makes the button look at the values just written, as none of them
    // is broadcast here.
    SetGamePhase(GamePhase::PLAY, PlayPhase::DAY);
    EXPECT_EQ(ability.gameObject()->activeSelf(), c.shown)
        << static_cast<int>(c.status) << ' ' << c.available << ' ' << c.total << ' ' << c.isMobile;
  }
}

TEST_F(DockTest, AtMostOneOfNotesWillAndDeathNoteIsOpen) {
  SetGamePhase(GamePhase::PLAY, PlayPhase::DAY);
  StartDock();
  // The flags come back in the order notes, last will, death note.
  const auto open = [&] {
    return std::vector<bool>{hub().IsNotesOpen.Data(), hub().IsLastWillOpen.Data(), hub().IsDeathNoteOpen.Data()};
  };
  panel->ToggleNotesClick();
  EXPECT_EQ(open(), (std::vector<bool>{true, false, false}));
  panel->ToggleLastWillClick();
  EXPECT_EQ(open(), (std::vector<bool>{false, true, false})) << "the notes close, the will opens";
  panel->ToggleDeathNoteClick();
  EXPECT_EQ(open(), (std::vector<bool>{false, false, true}));
  panel->ToggleDeathNoteClick();
  EXPECT_EQ(open(), (std::vector<bool>{false, false, false})) << "closing opens nothing else";
  panel->ToggleLastWillClick();
  panel->ToggleNotesClick();
  EXPECT_EQ(open(), (std::vector<bool>{true, false, false}));

  // The notes are still open when the game leaves play, so a toggle that ignored the phase would
  // close them and fail the check below.
  SetGamePhase(GamePhase::LOBBY);
  panel->ToggleNotesClick();
  EXPECT_TRUE(hub().IsNotesOpen.Data()) << "the notes only toggle in play";
  // Three clicks open the notes, will and death note in turn, one closes the death note, two more
  // open the will and the notes, and the seventh is the lobby click, which sounds though it
  // changes nothing.
  EXPECT_EQ(sounds.Played().size(), 7u) << "every click sounds";
}

TEST_F(DockTest, TheRightClickWalkCountsHiddenButtonsBetweenVisibleOnes) {
  // After the saved order: Fixed(hidden) Hidden0 A B(hidden) C(hidden) X D(hidden) E(hidden) F
  Add("Hidden0", Kind::NONE, D::LOBBY_FRIENDS, true);
  Add("A", Kind::ANYTIME, D::GHOST_PLAY, true);
  Add("B", Kind::NONE, D::CHAT, true);
  Add("C", Kind::NONE, D::LAST_WILL, true);
  Add("X", Kind::ANYTIME, D::DEATH_NOTE, true);
  Add("D", Kind::NONE, D::NOTEPAD, true);
  Add("E", Kind::NONE, D::FRIENDS, true);
  Add("F", Kind::ANYTIME, D::SETTINGS, true);
  Add("Fixed", Kind::NONE, D::ROLE_CARD, false);  // not in the saved order: stays ahead
  SetGamePhase(GamePhase::PLAY, PlayPhase::DAY);
  StartDock();
  // A hidden button counts only when a visible one lies beyond it. From A the walk right passes B
  // and C and reaches X, giving 2; to its left Hidden0 and Fixed are both hidden, so there is no
  // move and the count is 0. Fixed has A further right but canMove is false, so it gets no moves
  // and no counts.
  const struct {
    std::string name;
    bool left, right;
    int hiddenLeft, hiddenRight;
  } cases[] = {
      {"A", false, true, 0, 2},  // hidden buttons before it count for nothing
      {"X", true, true, 2, 2},
      {"F", true, false, 2, 0},
      {"Fixed", false, false, 0, 0},
  };
  for (const auto& c : cases) {
    const DockMenuClickData click = items[c.name]->BuildClickData(PointerButton::Right);
    EXPECT_EQ(click.canMoveLeft, c.left) << c.name;
    EXPECT_EQ(click.canMoveRight, c.right) << c.name;
    EXPECT_EQ(click.countInactiveToLeft, c.hiddenLeft) << c.name;
    EXPECT_EQ(click.countInactiveToRight, c.hiddenRight) << c.name;
    EXPECT_EQ(click.localizationKey, "GUI_DOCK_" + c.name);
  }
}

TEST_F(DockTest, HoverLabelsCarryTheHotkeyOffPhonesOnly) {
  localization->Set("GUI_DOCK_Will", "Will");
  Service::Home().InputService().LoadHotKeys();
  InputService& input = Service::Home().InputService();
  // The expected keys come from the service instead of being written out, so the test holds
  // whatever the bindings are.
  const std::string willKey = input.GetKeyLabel(InputService::HotKeyType::LAST_WILL, true);
  const std::string settingsKey = input.GetKeyLabel(InputService::HotKeyType::SETTINGS, true);
  // With an empty key the expected text would be "(Shft+Ctrl+)", and a label that lost its key
  // could still match.
  ASSERT_FALSE(willKey.empty());
  // The phone label keeps its line break but has no hotkey. The last row leaves the item's own
  // function at LAST_WILL and changes only the hotkey component, so the key must come from that
  // component. It also shows that SETTINGS is written without the modifiers.
  const struct {
    bool isMobile;
    InputService::HotKeyType type;
    std::string label;
  } cases[] = {
      {true, InputService::HotKeyType::LAST_WILL, "Will\n"},
      {false, InputService::HotKeyType::LAST_WILL, "Will\n<size=80%>(Shft+Ctrl+" + willKey + ")"},
      {false, InputService::HotKeyType::SETTINGS, "Will\n<size=80%>(" + settingsKey + ")"},
  };
  // Each pass adds a new button with the same name, because the text is written when the item
  // starts and is then checked for that pass's mobile value.
  for (const auto& c : cases) {
    HudDockItem& item = Add("Will", Kind::ANYTIME, D::LAST_WILL);
    platform::GameObject& labelObject = platform::GameObject::Create("Label", *item.transform());
    item.label = labelObject.AddComponent<platform::TextLabel>();
    platform::GameObject& hotkeyObject = platform::GameObject::Create("Hotkey", *item.transform());
    // The component sits on a child here, while the rebinding test puts it on the button itself;
    // the item has to find it in both places.
    hotkeyObject.AddComponent<HudHotkeyButton>()->hotkeyType = c.type;
    mobile = c.isMobile;
    Frame();
    EXPECT_EQ(item.label->text(), c.label);
    EXPECT_FALSE(labelObject.activeSelf()) << "hidden until hovered";
  }
}

TEST_F(DockTest, MovingThroughTheMenuWritesTheSavedOrderAndTheDockFollows) {
  for (auto [name, function] : std::vector<std::pair<std::string, D>>{{"Ghost", D::GHOST_PLAY},
                                                                     {"Chat", D::CHAT},
                                                                     {"Will", D::LAST_WILL},
                                                                     {"Note", D::DEATH_NOTE},
                                                                     {"Notes", D::NOTEPAD},
                                                                     {"Friends", D::FRIENDS},
                                                                     {"Settings", D::SETTINGS}})
    Add(name, Kind::ANYTIME, function, true);
  SetGamePhase(GamePhase::PLAY, PlayPhase::DAY);
  items["Note"]->gameObject()->SetActive(false);
  auto* menus = platform::GameObject::Create("DockMenu").AddComponent<DockMenuPopupElementsPanel>();
  menus->userSettings = [this] { return &settings; };
  // Replaces the menu template with a bare controller, so this test covers the move logic and not
  // the menu's layout.
  menus->makeMenu = [](platform::Transform& parent) {
    return platform::GameObject::Create("Menu", parent).AddComponent<DockMenuPopupController>();
  };
  StartDock();
  // The start applies the show rule, and an ANYTIME button is shown in every phase, so hiding it
  // before StartDock is not enough.
  items["Note"]->gameObject()->SetActive(false);  // a hidden button between Will and Notes

  using Names = std::vector<std::string>;
  EXPECT_EQ(Order(), (Names{"Ghost", "Chat", "Will", "Note", "Notes", "Friends", "Settings"}));
  items["Notes"]->OnRightClick(PointerButton::Right);
  ASSERT_NE(menus->openMenu(), nullptr);
  EXPECT_EQ(menus->openMenu()->click().countInactiveToLeft, 1);
  // Notes is at index 4, with hidden Note at 3 and Will at 2. One hidden button plus the visible
  // one makes two places, so Notes lands at 2. No frame runs before the check, so the dock must
  // re-sort within the call.
  menus->openMenu()->OnClickMoveLeft();
  EXPECT_EQ(menus->openMenu(), nullptr) << "a move closes the menu";
  EXPECT_EQ(Order(), (Names{"Ghost", "Chat", "Notes", "Will", "Note", "Friends", "Settings"}))
      << "past the hidden button";

  // Chat is visible and directly to the right, so this move is a plain swap.
  items["Ghost"]->OnRightClick(PointerButton::Right);
  menus->openMenu()->OnClickMoveRight();
  EXPECT_EQ(Order(), (Names{"Chat", "Ghost", "Notes", "Will", "Note", "Friends", "Settings"}));

  // A second settings object reads the order back from the store. The comparison covers the whole
  // list, including lobby functions that have no button in this dock.
  settings.SaveSettings();
  UserSettings later;  // what the next start of the client reads
  later.Initialize();
  EXPECT_EQ(later.DockOrder, settings.DockOrder);
}

TEST_F(DockTest, TheMenuOpensOnAPlainRightClickAndClosesOnEveryOtherClick) {
  Add("Chat", Kind::ANYTIME, D::CHAT, true);
  Add("Will", Kind::ANYTIME, D::LAST_WILL, true);
  SetGamePhase(GamePhase::PLAY, PlayPhase::DAY);
  auto* menus = platform::GameObject::Create("DockMenu").AddComponent<DockMenuPopupElementsPanel>();
  menus->userSettings = [this] { return &settings; };
  menus->makeMenu = [](platform::Transform& parent) {
    return platform::GameObject::Create("Menu", parent).AddComponent<DockMenuPopupController>();
  };
  StartDock();
  DockMenuClickData click;
  click.dockFunctionType = D::CHAT;

  // None of these may open a menu: the wrong button twice, then a right click with Shift and one
  // with Control.
  for (auto [button, shift, control] : {std::tuple{PointerButton::Left, false, false},
                                        std::tuple{PointerButton::Middle, false, false},
                                        std::tuple{PointerButton::Right, true, false},
                                        std::tuple{PointerButton::Right, false, true}}) {
    click.button = button, click.isShift = shift, click.isControl = control;
    // Calls the handler directly with hand-made data, so neither a button nor its click data is
    // involved.
    menus->HandleOnDockMenuClicked(click);
    EXPECT_EQ(menus->openMenu(), nullptr);
  }
  // Default click data stands for a right click with no modifier, so naming the function is enough
  // to open the menu.
  click = {};
  click.dockFunctionType = D::CHAT;
  menus->HandleOnDockMenuClicked(click);
  DockMenuPopupController* first = menus->openMenu();
  ASSERT_NE(first, nullptr);
  click.isShift = true;
  menus->HandleOnDockMenuClicked(click);
  EXPECT_EQ(menus->openMenu(), first) << "a held modifier leaves an open menu open";
  click.isShift = false;
  click.dockFunctionType = D::LAST_WILL;
  menus->HandleOnDockMenuClicked(click);
  ASSERT_NE(menus->openMenu(), nullptr);
  EXPECT_EQ(menus->openMenu()->click().dockFunctionType, D::LAST_WILL) << "another button replaces it";
  menus->HandleOnDockMenuClicked(click);
  EXPECT_EQ(menus->openMenu(), nullptr) << "the same button again closes it";

  // Each entry must close an open menu by itself. The settings entry flips the current value, so
  // it is a real change whatever was stored, and the last one uses the menu's own close button
  // handler.
  const std::vector<std::function<void()>> closers = {
      [&] { hub().BroadcastPlayerClicked({}); },
      [&] { hub().BroadcastRoleClicked({}); },
      [&] { hub().BroadcastKeywordClicked({}); },
      [&] { settings.SetHideLobbyCodes(!settings.HideLobbyCodes); },
      [&] { SetGamePhase(GamePhase::PLAY, PlayPhase::WHO_DIED_AND_HOW); },
      [&] { menus->openMenu()->OnClickClose(); },
  };
  for (size_t i = 0; i < closers.size(); ++i) {
    // The fifth closer leaves the phase at WHO_DIED_AND_HOW, so DAY is restored before the menu
    // opens again.
    SetGamePhase(GamePhase::PLAY, PlayPhase::DAY);
    menus->HandleOnDockMenuClicked(click);
    Frame();  // the menu starts
    ASSERT_NE(menus->openMenu(), nullptr) << i;
    closers[i]();
    EXPECT_EQ(menus->openMenu(), nullptr) << "closer " << i;
    Frame();
  }
}

TEST_F(DockTest, TheAttentionMarkerPointsAtTheListAtNightAndVotingAndAtTheCardForNewPlayers) {
  HudDockItem& players = Add("Players", Kind::GAME_ANY, D::GAME_PLAYERS);
  HudDockItem& card = Add("Card", Kind::GAME_ANY, D::ROLE_CARD);
  // Chat is the control: it has a marker like the others, and no case may light it.
  HudDockItem& chat = Add("Chat", Kind::GAME_ANY, D::CHAT);
  for (HudDockItem* item : {&players, &card, &chat}) {
    platform::GameObject& marker = platform::GameObject::Create("Highlight", *item->transform());
    item->highlight = &marker;
  }
  SetGamePhase(GamePhase::PLAY, PlayPhase::DAY);
  StartDock();
  // A reference into the store, so each case's assignment below changes the choices the dock
  // reads.
  auto& nightChoices = store().menuChoiceObservations.at(MenuChoiceType::NightAbility)->Data->choices;
  // At night the list is marked only if there is a choice to make and the list is closed; in
  // voting a closed list is enough. The card is marked in the first discussion while it is closed
  // and few games are played: 3 lights it and 10 does not. The DAY row has both a choice and a new
  // player, and still marks nothing.
  const struct {
    PlayPhase phase;
    std::vector<int32_t> nightChoices;
    bool listOpen, cardOpen;
    int gamesPlayed;
    bool playersOn, cardOn;
  } cases[] = {
      {PlayPhase::NIGHT, {3}, false, false, 20, true, false},
      {PlayPhase::NIGHT, {}, false, false, 20, false, false},
      {PlayPhase::NIGHT, {3}, true, false, 20, false, false},
      {PlayPhase::VOTING, {}, false, false, 20, true, false},
      {PlayPhase::VOTING, {}, true, false, 20, false, false},
      {PlayPhase::DAY, {3}, false, false, 3, false, false},
      {PlayPhase::FIRST_DISCUSSION, {}, false, false, 3, false, true},
      {PlayPhase::FIRST_DISCUSSION, {}, false, true, 3, false, false},
      {PlayPhase::FIRST_DISCUSSION, {}, false, false, 10, false, false},
      {PlayPhase::VOTING, {}, false, false, 3, true, false},
  };
  for (const auto& c : cases) {
    nightChoices = c.nightChoices;
    hub().IsGamePlayerListOpen.Set(c.listOpen);
    hub().IsRoleCardOpen.Set(c.cardOpen);
    Home::Data::UserStats stats;
    // The whole count goes into wins, with the other statistics left at their defaults, so wins
    // must count as games played.
    stats.GamesWon = c.gamesPlayed;
    Service::Home().UserService().UserStats.Set(stats);
    // The phase is set last, so the marker rule runs with the choices, open flags and statistics
    // of this case in place.
    SetGamePhase(GamePhase::PLAY, c.phase);
    SCOPED_TRACE(testing::Message() << static_cast<int>(c.phase) << " list " << c.listOpen << " card " << c.cardOpen
                                    << " games " << c.gamesPlayed);
    EXPECT_EQ(players.highlight->activeSelf(), c.playersOn);
    EXPECT_EQ(card.highlight->activeSelf(), c.cardOn);
    EXPECT_FALSE(chat.highlight->activeSelf());
  }
}

TEST_F(DockTest, HoveringAButtonShowsItsLabelUntilThePointerLeaves) {
  HudDockItem& item = Add("Chat", Kind::ANYTIME, D::CHAT);
  item.label = platform::GameObject::Create("Label", *item.transform()).AddComponent<platform::TextLabel>();
  // Attached before the start, when the item adds its two entries, one for the pointer entering
  // and one for it leaving.
  item.eventTriggers = item.gameObject()->AddComponent<DockHoverTriggers>();
  StartDock();
  platform::GameObject& labelObject = *item.label->gameObject();
  EXPECT_FALSE(labelObject.activeSelf());
  EXPECT_EQ(item.eventTriggers->Count(), 2u);
  platform::PointerEventData pointer(events);
  item.eventTriggers->OnPointerEnter(pointer);
  EXPECT_TRUE(labelObject.activeSelf());
  item.eventTriggers->OnPointerExit(pointer);
  EXPECT_FALSE(labelObject.activeSelf());
  // With the entries gone the enter event reaches nothing, which shows that the label depends on
  // them alone.
  item.ClearTriggers();
  item.eventTriggers->OnPointerEnter(pointer);
  EXPECT_FALSE(labelObject.activeSelf()) << "no entries left";
}

TEST_F(DockTest, TheTutorialTipWaitsForTheLastWillTip) {
  platform::GameObject& tip = platform::GameObject::Create("Tip", *root->transform());
  panel->tutorialTip = &tip;
  StartDock();
  EXPECT_FALSE(tip.activeSelf()) << "hidden at start";
  FTUEService& ftue = Service::Home().FTUE();
  // Other tips raise the same event, so the dock has to compare the tip and not react to every
  // trigger.
  for (TutorialTip other : {TutorialTip::RoleCard, TutorialTip::Voting, TutorialTip::NightAbility}) {
    ftue.RaiseOnTutorialTrigger(other);
    EXPECT_FALSE(tip.activeSelf()) << static_cast<int>(other);
  }
  ftue.RaiseOnTutorialTrigger(TutorialTip::LastWillAndMore);
  EXPECT_TRUE(tip.activeSelf());
}

TEST_F(DockTest, TheMenuOpensAtThePointerAwayFromTheNearerEdges) {
  Add("Chat", Kind::ANYTIME, D::CHAT, true);
  SetGamePhase(GamePhase::PLAY, PlayPhase::DAY);
  auto* menus = platform::GameObject::Create("DockMenu").AddComponent<DockMenuPopupElementsPanel>();
  // The panel's area matches the screen size set below, so pointer pixels and canvas units are the
  // same and the expected positions need no scaling.
  menus->gameObject()->AddComponent<platform::RectTransform>()->SetSizeDelta({1600, 1200});
  menus->userSettings = [this] { return &settings; };
  menus->makeMenu = [](platform::Transform& parent) {
    platform::GameObject& go = platform::GameObject::Create("Menu", parent);
    go.AddComponent<platform::RectTransform>()->SetSizeDelta({300, 170});
    return go.AddComponent<DockMenuPopupController>();
  };
  StartDock();
  input.SetScreen(1600, 1200);
  // The pivot is the pointer's share of the screen: 200/1600 = 0.125 and 900/1200 = 0.75. The
  // height then shifts by 120 away from the nearer edge. In the first case the 170-high menu spans
  // 652.5 to 822.5, clear below the pointer at 900; in the second it spans 377.5 to 547.5, above
  // the pointer at 300.
  const struct {
    platform::Vector2 pointer;
    platform::Vector2 pivot;
    float y;
  } cases[] = {
      {{200, 900}, {0.125f, 0.75f}, 780},   // upper half: below the pointer
      {{1400, 300}, {0.875f, 0.25f}, 420},  // lower half: above it
  };
  for (const auto& c : cases) {
    // The click data carries no position; the menu takes it from the event system's pointer -1, so
    // this must be set before the click.
    events->GetPointerData(-1).position = c.pointer;
    DockMenuClickData click;
    click.dockFunctionType = D::CHAT;
    menus->HandleOnDockMenuClicked(click);
    DockMenuPopupController* menu = menus->openMenu();
    ASSERT_NE(menu, nullptr);
    const auto* rect = menu->gameObject()->GetComponent<platform::RectTransform>();
    EXPECT_FLOAT_EQ(rect->pivot().x, c.pivot.x);
    EXPECT_FLOAT_EQ(rect->pivot().y, c.pivot.y);
    EXPECT_FLOAT_EQ(rect->position().x, c.pointer.x);
    EXPECT_FLOAT_EQ(rect->position().y, c.y);
    EXPECT_EQ(menu->transform()->GetSiblingIndex(), menus->transform()->childCount() - 1) << "drawn on top";
    // Both cases click the same button, and a second click on it would close the menu instead of
    // opening one at the new pointer.
    menus->CloseDockMenuIfOpen();
    Frame();
  }
}

// Adds nothing to DockTest; it only groups the hotkey tests under a name of their own.
struct HotkeyTest : DockTest {};

TEST_F(HotkeyTest, AHotkeyFiresOnlyWithControlAndShiftWhileInteractableAndUnblocked) {
  InputService& input = Service::Home().InputService();
  input.LoadHotKeys();
  // The key is read from the current binding, so the test presses the right one even if the
  // default changes.
  const InputService::HotKey* bound = input.FindHotKey(InputService::HotKeyType::LAST_WILL);
  ASSERT_NE(bound, nullptr);
  const auto key = static_cast<platform::input::KeyCode>(bound->keyCode);
  platform::GameObject& go = platform::GameObject::Create("WillButton");
  auto* plain = go.AddComponent<platform::Button>();
  auto* hotkey = go.AddComponent<HudHotkeyButton>();
  hotkey->button = plain;
  hotkey->hotkeyType = InputService::HotKeyType::LAST_WILL;
  int fired = 0;
  // The subscription has to stay in scope for the whole loop, or the counter would stop.
  platform::Subscription sub = hotkey->eventCallback.Subscribe([&] { ++fired; });
  Frame();

  // Stands for an open window that blocks the UI layer. The service is given its address, so it
  // must be removed before this local goes out of scope.
  struct Blocker final : IInputMask {
    InputLayer GetBlockedLayersMask() const override { return InputLayer::UI; }
    InputLayer GetInputLayer() const override { return InputLayer::UI | InputLayer::SYSTEM; }
  } blocker;
  using K = platform::input::KeyCode;
  // Either side's modifiers work, but both Control and Shift are required. The last two rows hold
  // the right keys and fail for the button's state and for the mask.
  const struct {
    std::vector<K> held;
    bool interactable;
    bool blocked;
    int fires;
  } cases[] = {
      {{K::LeftControl, K::LeftShift}, true, false, 1},
      {{K::RightControl, K::RightShift}, true, false, 1},
      {{K::LeftControl}, true, false, 0},
      {{K::LeftShift}, true, false, 0},
      {{}, true, false, 0},
      {{K::LeftControl, K::LeftShift}, false, false, 0},
      {{K::LeftControl, K::LeftShift}, true, true, 0},
  };
  for (const auto& c : cases) {
    plain->SetInteractable(c.interactable);
    if (c.blocked) input.AddMask(&blocker);
    Frame();
    // Reset after the frame, so that only this case's key press is counted.
    fired = 0;
    // The modifiers go down one frame ahead of the key, so they are already held when it is
    // pressed. Releasing everything and running a frame keeps them out of the next case.
    for (K h : c.held) KeyDown(h);
    Frame();
    KeyDown(key);
    Frame();
    KeyUp(key);
    for (K h : c.held) KeyUp(h);
    Frame();
    EXPECT_EQ(fired, c.fires) << c.held.size() << ' ' << c.interactable << ' ' << c.blocked;
    if (c.blocked) input.RemoveMask(&blocker);
  }
}

TEST_F(HotkeyTest, RebindingAKeyRewritesHoverLabelsAndTooltipsAtOnce) {
  InputService& input = Service::Home().InputService();
  input.LoadHotKeys();
  localization->Set("GUI_DOCK_Will", "Will");
  // Set before the first frame, because a phone label leaves out the hotkey this test watches.
  mobile = false;
  HudDockItem& item = Add("Will", Kind::ANYTIME, D::LAST_WILL);
  item.label = platform::GameObject::Create("Label", *item.transform()).AddComponent<platform::TextLabel>();
  auto* hotkey = item.gameObject()->AddComponent<HudHotkeyButton>();
  hotkey->button = item.gameObject()->AddComponent<platform::Button>();
  hotkey->hotkeyType = InputService::HotKeyType::LAST_WILL;
  hotkey->optionalTooltip = item.gameObject()->AddComponent<TooltipTrigger>();
  // The same key as the dock item's own, so the tooltip and the label must come out as identical
  // text.
  hotkey->optionalLocalizationKey = "GUI_DOCK_Will";
  Frame();
  // Kept so the binding can be put back at the end.
  const int32_t oldKey = input.FindHotKey(InputService::HotKeyType::LAST_WILL)->keyCode;
  const std::string oldLabel = item.label->text();
  const auto expected = [&](const std::string& key) { return "Will\n<size=80%>(Shft+Ctrl+" + key + ")"; };
  EXPECT_EQ(hotkey->optionalTooltip->NonLocalizedString, oldLabel) << "the tooltip and the label say the same";

  ASSERT_TRUE(input.UpdateHotKey(InputService::HotKeyType::LAST_WILL, static_cast<int32_t>(platform::input::KeyCode::J), true));
  const std::string newKey = input.GetKeyLabel(InputService::HotKeyType::LAST_WILL, true);
  // No frame runs after the rebinding, so both texts have to be rewritten inside the UpdateHotKey
  // call.
  EXPECT_EQ(item.label->text(), expected(newKey));
  EXPECT_EQ(hotkey->optionalTooltip->NonLocalizedString, expected(newKey));
  // Makes sure that J was not the bound key already, in which case the two checks above would pass
  // without any rewrite.
  EXPECT_NE(item.label->text(), oldLabel);
  // Puts the old key back, so a later test does not find J bound.
  input.UpdateHotKey(InputService::HotKeyType::LAST_WILL, oldKey, true);
}

}  // namespace
