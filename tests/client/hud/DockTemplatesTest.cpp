// The dock and the dock item menu as their canvas templates build them: the buttons each phase
// shows in the saved order, and the clicks, hotkeys and right clicks wired to the dock.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/game/GameInterfaceService.h"
#include "client/game/GameObservations.h"
#include "client/hud/Dock.h"
#include "client/hud/DockTemplates.h"
#include "client/shell/HomeServices.h"
#include "client/shell/Service.h"
#include "client/shell/account/HomeUserService.h"
#include "client/shell/input/InputService.h"
#include "client/ui/GameCanvas.h"
#include "client/ui/InputMasks.h"
#include "foundation/settings/UserSettings.h"
#include "platform/core/Templates.h"
#include "platform/ui/Button.h"
#include "tests/client/hud/HudTestSupport.h"

namespace {

using D = DockFunctionType;
using Names = std::vector<std::string>;

// Builds the dock and its menu from their canvas templates on top of the running HUD fixture. The
// constructor starts a game, loads the hotkeys and fixes the saved order. Make then creates a
// canvas and points its panels at the fixture's settings before they start. Shown and Button read
// the result back through the panel's own dockItems, so the tests check what the template wired up
// rather than hand-made objects.
struct DockTemplatesTest : hudtest::HudFixture {
  DockTemplatesTest() {
    StartGame();
    Service::Home().InputService().LoadHotKeys();
    // Initialize reads back what was stored, so it has to run before the order is assigned below,
    // not after.
    settings.Initialize();
    // The store outlives a test; every test starts from the default order.
    settings.DockOrder = {D::LOBBY_PREVIOUS_GAME_RESULTS, D::LOBBY_CUSTOMIZATION, D::LOBBY_PLAYERS,
                            D::LOBBY_ROLE_DECK, D::LOBBY_FRIENDS, D::LOBBY_SETTINGS, D::GHOST_PLAY, D::CHAT,
                            D::LAST_WILL, D::DEATH_NOTE, D::NOTEPAD, D::FRIENDS, D::SETTINGS};
    // No broadcast is needed, as no dock exists yet to hear it; each test builds its canvas later.
    store().myDiscussionPlayer.Data->alive = true;
  }
  GameInterfaceService& hub() { return GameServices::Instance().Interface(); }
  UserSettings settings;

  // Returns null when the template gives no root, so both lookups guard against it and callers
  // assert on the result. The caller destroys the root.
  platform::GameObject* Make(HudCanvas canvas, bool phoneLayout) {
    platform::GameObject* root = platform::Templates::Instantiate(HudCanvasKey(canvas, phoneLayout));
    // The signed-in account's settings, before the panels start.
    if (auto* dock = root ? Dock(*root) : nullptr) dock->userSettings = [this] { return &settings; };
    if (auto* menus = root ? root->GetComponentInChildren<DockMenuPopupElementsPanel>(true) : nullptr)
      menus->userSettings = [this] { return &settings; };
    // The panels start during these frames, which is why the settings hooks are set first.
    Frames(2);
    return root;
  }
  static HudDockPanel* Dock(platform::GameObject& root) { return root.GetComponentInChildren<HudDockPanel>(true); }
  // Finds the row through the first dock item's parent, so the panel must have at least one item.
  // Hidden buttons are left out and sibling order is kept.
  static Names Shown(HudDockPanel& dock) {
    Names out;
    platform::Transform* row = dock.dockItems.front()->transform()->parent();
    for (int i = 0; i < row->childCount(); ++i)
      if (platform::GameObject* button = row->GetChild(i)->gameObject(); button->activeSelf())
        out.push_back(button->name());
    return out;
  }
  // Returns the first match, or null when no button has the function. Callers dereference it
  // directly, so ask only for buttons the template carries.
  static HudDockItem* Button(HudDockPanel& dock, D function) {
    for (const auto& item : dock.dockItems)
      if (item->dockFunctionType == function) return item.Get();
    return nullptr;
  }
};

TEST_F(DockTemplatesTest, EachLayoutShowsThePhasesButtonsInTheSavedOrder) {
  for (bool phoneLayout : {false, true}) {
    SCOPED_TRACE(phoneLayout ? "phone" : "desktop");
    // The first pass leaves the status at STARTED, so the phone pass would otherwise begin its
    // lobby with a will observation.
    store().lwdnObservation.observationStatus = ObservationStatus::NONE;  // none in the lobby
    SetGamePhase(GamePhase::LOBBY);
    platform::GameObject* root = Make(HudCanvas::DockElementsCanvas, phoneLayout);
    ASSERT_NE(root, nullptr);
    HudDockPanel* dock = Dock(*root);
    ASSERT_NE(dock, nullptr);
    // The saved order begins with LOBBY_PREVIOUS_GAME_RESULTS, yet the expected row begins with
    // its second entry, customization.
    EXPECT_EQ(Shown(*dock), (Names{"CustomizationButton", "LobbyPlayersButton", "RoleDeckButton",
                                   "LobbyFriendsButton", "LobbySettingsButton"}));

    SetGamePhase(GamePhase::PLAY, PlayPhase::DAY);
    // The status and the flag are plain writes, and the broadcast after them is what tells the
    // dock. hasDeathNote is not set, so only the will button joins the row.
    store().lwdnObservation.observationStatus = ObservationStatus::STARTED;
    store().lwdnObservation.Data->hasLastWill = true;
    store().lwdnObservation.Broadcast();
    // The role list, player list and role card stand ahead of the buttons in the saved order,
    // which then run chat, will, notepad, friends, settings with the hidden ones skipped.
    EXPECT_EQ(Shown(*dock), (Names{"RoleListAndGraveyardButton", "GamePlayersButton", "RoleCardButton", "ChatButton",
                                   "LastWillButton", "NotepadButton", "FriendsButton", "SettingsButton"}));
    // The frame after this lets the old canvas go before the next layout is built.
    platform::Object::Destroy(root);
    Frame();
  }
}

TEST_F(DockTemplatesTest, ButtonsRunTheirClicksHotkeysHoverAndRightClickMenu) {
  SetGamePhase(GamePhase::PLAY, PlayPhase::DAY);
  localization->Set("GUI_DOCK_NOTEPAD", "Notes");
  platform::GameObject* root = Make(HudCanvas::DockElementsCanvas, phone);
  // The menu lives under a root of its own, so the right click below has to reach a panel on
  // another canvas, with no link between them made here.
  platform::GameObject* menuRoot = Make(HudCanvas::DockMenuPopupElementsCanvas, phone);
  ASSERT_NE(root, nullptr);
  ASSERT_NE(menuRoot, nullptr);
  HudDockPanel& dock = *Dock(*root);

  std::vector<InterfaceTrigger> raised;
  // Records every trigger, so comparing with a one-element list also proves that the click raised
  // nothing else.
  platform::Subscription triggers = hub().OnTrigger.Subscribe([&](InterfaceTrigger t) { raised.push_back(t); });
  Button(dock, D::CHAT)->gameObject()->GetComponent<platform::Button>()->onClick.Invoke();
  EXPECT_EQ(raised, std::vector<InterfaceTrigger>{InterfaceTrigger::TOGGLE_CHAT});

  using K = platform::input::KeyCode;
  Tap(K::N, {K::LeftControl, K::LeftShift});
  Frames(2);
  EXPECT_TRUE(hub().IsNotesOpen.Data()) << "Control+Shift+N opens the notes";

  HudDockItem& notes = *Button(dock, D::NOTEPAD);
  platform::GameObject& label = *notes.label->gameObject();
  EXPECT_FALSE(label.activeSelf());
  platform::PointerEventData pointer(events);
  // The event goes to the button's object, not to the label, which is inactive at this point.
  platform::ExecuteEvents::Execute<platform::IPointerEnterHandler>(
      notes.gameObject(), [&](platform::IPointerEnterHandler& h) { h.OnPointerEnter(pointer); });
  EXPECT_TRUE(label.activeSelf()) << "hover shows the label";

  notes.gameObject()->GetComponent<RightClickable>()->onRightClick().Invoke();
  auto* menus = menuRoot->GetComponentInChildren<DockMenuPopupElementsPanel>(true);
  ASSERT_NE(menus, nullptr);
  DockMenuPopupController* menu = menus->openMenu();
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(menu->HeaderLabel->text(), "Notes");
  EXPECT_TRUE(menu->MoveLeftPanelGO->activeSelf());
  EXPECT_TRUE(menu->MoveRightPanelGO->activeSelf());
  EXPECT_EQ(menu->click().countInactiveToLeft, 2) << "the hidden will and death note";
  // The saved order has chat, will, death note, notepad. With two hidden buttons counted, one move
  // left carries the notepad past both and past chat, instead of behind a button the player can't
  // see.
  menu->MoveLeftPanelGO->GetComponent<platform::Button>()->onClick.Invoke();
  EXPECT_EQ(menus->openMenu(), nullptr);
  EXPECT_EQ(Shown(dock), (Names{"RoleListAndGraveyardButton", "GamePlayersButton", "RoleCardButton", "NotepadButton",
                                "ChatButton", "FriendsButton", "SettingsButton"}));
  platform::Object::Destroy(root);
  platform::Object::Destroy(menuRoot);
  Frame();
}

TEST_F(DockTemplatesTest, InAGameTheMenuOpensOnlyInPlayWhereItsCanvasLives) {
  // From here the manager creates the canvases, so Make and its settings hooks play no part in
  // this test.
  StartManager();
  EnterLobby(GameType::Classic, 0, 0, true);
  Frames(2);
  GameCanvas* dockCanvas = manager->Instance(HudCanvas::DockElementsCanvas, phone);
  ASSERT_NE(dockCanvas, nullptr);
  EXPECT_EQ(manager->Instance(HudCanvas::DockMenuPopupElementsCanvas, phone), nullptr);
  HudDockPanel& dock = *Dock(*dockCanvas->gameObject());
  Button(dock, D::LOBBY_PLAYERS)->gameObject()->GetComponent<RightClickable>()->onRightClick().Invoke();
  Frame();
  // Searches the whole scene, because in the lobby there is no menu panel to ask.
  EXPECT_EQ(platform::Object::FindObjectOfType<DockMenuPopupController>(), nullptr) << "no menu in the lobby";

  SetGamePhase(GamePhase::PLAY, PlayPhase::DAY);
  Frames(2);
  GameCanvas* menuCanvas = manager->Instance(HudCanvas::DockMenuPopupElementsCanvas, phone);
  ASSERT_NE(menuCanvas, nullptr);
  // Looked up again instead of reusing the lobby's dock, since the manager may hold another
  // instance after the phase change.
  HudDockPanel& playDock = *Dock(*manager->Instance(HudCanvas::DockElementsCanvas, phone)->gameObject());
  Button(playDock, D::CHAT)->gameObject()->GetComponent<RightClickable>()->onRightClick().Invoke();
  auto* menus = menuCanvas->gameObject()->GetComponentInChildren<DockMenuPopupElementsPanel>(true);
  ASSERT_NE(menus, nullptr);
  ASSERT_NE(menus->openMenu(), nullptr);
  // Gives the new menu a frame to start before the phase changes. GamePhase stays PLAY, so the
  // play phase alone has to close it.
  Frame();
  SetGamePhase(GamePhase::PLAY, PlayPhase::WHO_DIED_AND_HOW);
  EXPECT_EQ(menus->openMenu(), nullptr) << "the deaths of the night close it";
  Frame();
}

}  // namespace
