/*
 * Drives the HUD's dock: its buttons, the panel that orders and filters them, and the right-click
 * menu that moves them. Game observations reach the panel, which turns the phase and the player's
 * state into a set of item kinds and shows the matching items. Clicks and hotkeys go out through
 * the shared interface service, as triggers or as flipped open flags. A right click travels
 * further: the item measures its neighbours, broadcasts the result, and the elements panel builds
 * a popup from it. That popup hands the move to the user settings, whose order-changed event makes
 * the panel sort its items again.
 */
#include "client/hud/Dock.h"

#include "client/game/GameInterfaceService.h"
#include "client/hud/HudButtons.h"

#include <algorithm>
#include <set>

#include "client/game/GameObservations.h"
#include "client/game/GameSimulation.h"
#include "client/hud/HudGame.h"
#include "client/shell/FTUEService.h"
#include "client/shell/input/InputService.h"
#include "client/ui/MainCamera.h"
#include "client/shell/HomeApplicationService.h"
#include "client/shell/account/HomeUserService.h"
#include "client/ui/InputMasks.h"
#include "client/ui/KeywordPopupPlacement.h"
#include "foundation/settings/UserSettings.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/core/PlatformLog.h"
#include "platform/input/InputSource.h"
#include "platform/ui/EventSystem.h"

namespace {

// Without a home application the answer is true, so such a HUD leaves out the hotkey hints and may
// show special ability items.
bool MobileByDefault() {
  return !HudGame().HasHome() || HudGame().Application().IsMobilePlatform();
}

UserSettings* DefaultSettings() { return HudGame().Settings(); }

bool ShiftHeld() {
  const auto& input = platform::input::CurrentInput();
  using platform::input::KeyCode;
  return input.GetKey(KeyCode::LeftShift) || input.GetKey(KeyCode::RightShift);
}

bool ControlHeld() {
  const auto& input = platform::input::CurrentInput();
  using platform::input::KeyCode;
  return input.GetKey(KeyCode::LeftControl) || input.GetKey(KeyCode::RightControl);
}

void Show(HudDockItem& item, bool shown) { item.gameObject()->SetActive(shown); }

}  // namespace

// ---- HudDockItem ------------------------------------------------------------------------

void HudDockItem::Start() {
  // The platform test and hotkeyType must both be in place before the first HandleOnHotKeyChanged,
  // which builds the label text from them.
  if (!isMobilePlatform) isMobilePlatform = MobileByDefault;
  if (auto* hotkey = GetComponentInChildren<HudHotkeyButton>(true)) hotkeyType = hotkey->hotkeyType;
  HandleOnHotKeyChanged();
  if (HudGame().HasHome())
    subs_ += HudGame().Input().RecentlyChangedHotKey.OnChanged.Subscribe(
        [this](InputService::HotKeyType) { HandleOnHotKeyChanged(); });
  if (RightClickable* clicks = GetComponentInChildren<RightClickable>(true)) {
    rightClickable_ = clicks;
    // The listener is kept because the lambda captures this; OnDestroy has to remove it from a
    // button that may outlive the item.
    rightClickListener_ = clicks->onRightClick().AddListener([this] { OnRightClick(PointerButton::Right); });
  }
  // The subscription belongs to the simulation current at this moment. Without one, or without its
  // observations, the item gets no game info from here and its highlight is left alone.
  if (GameSimulation* sim = HudGame().Game().GetCurrentGameSim(); sim && sim->observations)
    subs_ += sim->observations->gameInfo.OnDataChanged.Subscribe([this](const std::shared_ptr<GameInfo>& info) {
      if (info) HandleOnGameInfoChanged(*info);
    });
  SetupTriggers();
}

void HudDockItem::OnDestroy() {
  subs_.Clear();
  if (RightClickable* clicks = rightClickable_.Get()) clicks->onRightClick().RemoveListener(rightClickListener_);
  ClearTriggers();
}

// The label starts hidden and shows only while the pointer is over the item. An item without
// triggers therefore keeps its label hidden.
void HudDockItem::SetupTriggers() {
  ShowLabel(false);
  DockHoverTriggers* triggers = eventTriggers.Get();
  if (triggers == nullptr) return;
  triggers->Add(DockHoverTriggers::Kind::PointerEnter, [this] { ShowLabel(true); });
  triggers->Add(DockHoverTriggers::Kind::PointerExit, [this] { ShowLabel(false); });
}

void HudDockItem::ClearTriggers() {
  if (DockHoverTriggers* triggers = eventTriggers.Get()) triggers->Clear();
}

void HudDockItem::ShowLabel(bool shown) {
  if (platform::TextLabel* text = label.Get()) text->gameObject()->SetActive(shown);
}

// The text is the localized name and a line break, then, off mobile, the key at 80% size. For a
// key labelled K that second line reads "(K)" for the settings item and "(Shft+Ctrl+K)" for the
// others. An unset platform test counts as mobile and gives no hint.
void HudDockItem::HandleOnHotKeyChanged() {
  platform::TextLabel* text = label.Get();
  if (text == nullptr) return;
  std::string shown = l10n(localizationKey) + "\n";
  if (!(isMobilePlatform ? isMobilePlatform() : true) && HudGame().HasHome()) {
    const std::string key = HudGame().Input().GetKeyLabel(hotkeyType, true);
    shown += "<size=80%>";
    shown += hotkeyType == InputService::HotKeyType::SETTINGS ? "(" + key + ")" : "(Shft+Ctrl+" + key + ")";
  }
  text->SetText(std::move(shown));
}

namespace {

// Whether the night's ability menu has a target chosen.
bool HasNightAbilityChoice() {
  // Each link may be missing: the simulation, its observations, the menu entry, its observation
  // and its data. Any gap counts as no choice.
  GameSimulation* sim = HudGame().Game().GetCurrentGameSim();
  if (sim == nullptr || !sim->observations) return false;
  const auto& menus = sim->observations->menuChoiceObservations;
  const auto it = menus.find(MenuChoiceType::NightAbility);
  return it != menus.end() && it->second && it->second->Data && !it->second->Data->choices.empty();
}

}  // namespace

// Recomputes the marker from scratch for each game info, so it also goes off here once its
// condition no longer holds. The open flags are read, not subscribed to, so a panel opened in
// between counts from the next game info on.
void HudDockItem::HandleOnGameInfoChanged(const GameInfo& info) {
  platform::GameObject* marker = highlight.Get();
  if (marker == nullptr) return;
  bool on = false;
  const GameInterfaceService& hub = HudGame().Interface();
  if (dockFunctionType == DockFunctionType::GAME_PLAYERS && !hub.IsGamePlayerListOpen.Data()) {
    // Draw the eye to the player list when there is someone to act on.
    on = (info.playPhase == PlayPhase::NIGHT && HasNightAbilityChoice()) || info.playPhase == PlayPhase::VOTING;
  } else if (dockFunctionType == DockFunctionType::ROLE_CARD && info.playPhase == PlayPhase::FIRST_DISCUSSION &&
             HudGame().IsNewPlayer()) {
    on = !hub.IsRoleCardOpen.Data();
  }
  marker->SetActive(on);
}

// Scans the siblings in display order to find whether a visible neighbour exists on either side
// and how many hidden items lie before it. With A shown, B and C hidden, this item, D hidden and E
// shown, both moves are possible, with 2 hidden to the left and 1 to the right. The popup later
// passes these counts to the settings, since the stored order also holds items that are not
// visible now.
DockMenuClickData HudDockItem::BuildClickData(PointerButton button) const {
  DockMenuClickData click;
  click.dockFunctionType = dockFunctionType;
  click.localizationKey = localizationKey;
  click.button = button;
  platform::Transform* parent = transform()->parent();
  // An item that can't move still reports its function, name and button, so its menu opens without
  // move buttons.
  if (!canMove || parent == nullptr) return click;
  bool seenSelf = false;
  bool seenActiveBefore = false;
  for (int i = 0; i < parent->childCount(); ++i) {
    platform::Transform* child = parent->GetChild(i);
    HudDockItem* item = child ? child->gameObject()->GetComponent<HudDockItem>() : nullptr;
    // Siblings that are not dock items are skipped and do not count as hidden neighbours.
    if (item == nullptr) continue;
    const bool active = item->gameObject()->activeSelf();
    if (!seenSelf) {
      // The item recognises itself by function type, not by address, so two siblings must not
      // share a type.
      if (item->dockFunctionType == dockFunctionType) {
        seenSelf = true;
      } else if (active) {
        click.canMoveLeft = true;
        // Each visible item restarts the count, so only the hidden ones after the nearest visible
        // neighbour remain. Hidden items before the first visible one are never counted, as there
        // is nothing there to move past.
        click.countInactiveToLeft = 0;
        seenActiveBefore = true;
      } else if (seenActiveBefore) {
        ++click.countInactiveToLeft;
      }
      continue;
    }
    if (active) {
      click.canMoveRight = true;
      // The nearest visible item on the right ends the scan; going on would add hidden items that
      // lie beyond it.
      break;
    }
    ++click.countInactiveToRight;
  }
  return click;
}

// The modifier keys are sampled at the click and travel with it, because the elements panel opens
// no menu for a shift or control click.
void HudDockItem::OnRightClick(PointerButton button) {
  PlaySound(kClickSound);
  DockMenuClickData click = BuildClickData(button);
  click.isShift = ShiftHeld();
  click.isControl = ControlHeld();
  HudGame().Interface().BroadcastDockMenuClicked(click);
}

// ---- HudDockPanel -----------------------------------------------------------------------

void HudDockPanel::UseRoleTableIfNone(const std::function<const UIRoleData*()>& table) {
  if (!uiRoleData) uiRoleData = table();
}

// Attach the faces before the first role data arrives. OnGameInfoChanged caches what it has
// handled, so a face attached later gets its data only when one of the compared fields changes
// again.
void HudDockPanel::ForEachSpecialAbilityItem(
    const std::function<ISpecialAbilityPanelSeam*(platform::GameObject& item)>& makeFace) {
  for (const auto& ref : dockItems) {
    HudDockItem* item = ref.Get();
    if (!item || item->dockItemType != HudDockItem::DockItemType::SPECIAL_ABILITY) continue;
    item->specialAbilityPanel = makeFace(*item->gameObject());
  }
}

void HudDockPanel::Start() {
  const GameView game = HudGame().Game();
  // Defaults fill in only what the owner has not set, so a substitute must be assigned before
  // Start.
  if (!isMobilePlatform) isMobilePlatform = MobileByDefault;
  if (!userSettings) userSettings = DefaultSettings;
  if (platform::GameObject* tip = tutorialTip.Get()) tip->SetActive(false);
  LoadAndOrderDockItems();
  if (UserSettings* settings = userSettings())
    subs_ += settings->OnDockOrderChanged.Subscribe([this] { LoadAndOrderDockItems(); });
  if (HudGame().HasHome())
    subs_ += HudGame().Tutorials().OnTutorialTrigger.Subscribe([this](TutorialTip tip) { ShowTutorialTip(tip); });
  if (GameSimulation* sim = game.GetCurrentGameSim(); sim && sim->observations) {
    GameObservations& obs = *sim->observations;
    subs_ += obs.gameInfo.OnDataChanged.Subscribe([this](const std::shared_ptr<GameInfo>& info) {
      if (info) OnGameInfoChanged(*info);
    });
    subs_ += obs.lwdnObservation.OnDataChanged.Subscribe([this](const std::shared_ptr<LwdnData>&) { HandleLwdnObservation(); });
    // The handler needs a game info, which this observation is not used to supply, so the current
    // one is fetched.
    subs_ += obs.myDiscussionPlayer.OnDataChanged.Subscribe(
        [this](const auto&) { OnGameInfoChanged(HudGame().Game().GetCurrentGameInfo()); });
  }
  // Subscriptions report later changes, so both handlers run once by hand to set the first state.
  // The last will and death note items come second because their visibility depends on their own
  // observation.
  OnGameInfoChanged(game.GetCurrentGameInfo());
  HandleLwdnObservation();
}

// Moves each item to the end in the stored order, which leaves them sorted. Children X, A, B with
// the order B, A become X, B, A: whatever the order doesn't name keeps its place in front.
void HudDockPanel::LoadAndOrderDockItems() {
  const UserSettings* settings = userSettings ? userSettings() : nullptr;
  if (settings == nullptr) return;
  for (DockFunctionType type : settings->DockOrder) {
    for (const auto& ref : dockItems) {
      HudDockItem* item = ref.Get();
      if (item == nullptr || item->dockFunctionType != type) continue;
      item->transform()->SetAsLastSibling();
      // Only the first item of a type is moved; a type without an item is passed over.
      break;
    }
  }
}

void HudDockPanel::ShowTutorialTip(TutorialTip tip) {
  if (tip != TutorialTip::LastWillAndMore) return;
  if (platform::GameObject* shown = tutorialTip.Get()) shown->SetActive(true);
}

// Compares just the fields that should cause the face to be refilled. With nothing cached yet the
// answer is true, so the first data always counts as a change.
bool HudDockPanel::DidMySpecialAbilityChange(const RoleCardData& newData) const {
  if (!cachedRoleData) return true;
  const RoleCardData& old = *cachedRoleData;
  return old.powerUp != newData.powerUp || old.specialAbilityAvailable != newData.specialAbilityAvailable ||
         old.specialAbilityRemaining != newData.specialAbilityRemaining || old.deadStatus != newData.deadStatus;
}

// Collects the item kinds that fit the current state, then shows or hides each item by whether its
// kind is in the set. A dead player during play gets ANYTIME, GAME_ANY, GAME_DEAD and
// LOBBY_OR_GAME_DEAD. In a phase other than play or lobby only ANYTIME remains.
void HudDockPanel::OnGameInfoChanged(const GameInfo& info) {
  const GameView game = HudGame().Game();
  using Kind = HudDockItem::DockItemType;
  std::set<Kind> kinds{Kind::ANYTIME};
  GameSimulation* sim = game.GetCurrentGameSim();
  GameObservations* obs = sim ? sim->observations.get() : nullptr;
  const bool alive = game.AmIAlive();
  if (info.gamePhase == GamePhase::PLAY) {
    kinds.insert(Kind::GAME_ANY);
    if (alive) {
      kinds.insert(Kind::GAME_ALIVE);
    } else {
      kinds.insert(Kind::GAME_DEAD);
      kinds.insert(Kind::LOBBY_OR_GAME_DEAD);
    }
    const RoleCardObservation* card = obs ? &obs->roleCardObservation : nullptr;
    // The ability item needs all of this: a mobile platform, a live observation with data, an
    // ability available now, and a total that isn't 0.
    if (Mobile() && card && card->observationStatus != ObservationStatus::NONE &&
        card->observationStatus != ObservationStatus::STOPPED && card->Data && card->Data->specialAbilityAvailable &&
        card->Data->specialAbilityTotal != 0) {
      kinds.insert(Kind::SPECIAL_ABILITY);
      const RoleCardData& data = *card->Data;
      // The entry is null without a role table. The face is still given the data then, but the
      // label keeps its text because the verb comes from the entry.
      const UIRoleDataInstance* entry =
          uiRoleData ? UIRoleData::Find(uiRoleData->roleDataList, static_cast<Role>(data.roleId)) : nullptr;
      for (const auto& ref : dockItems) {
        HudDockItem* item = ref.Get();
        if (item == nullptr || item->dockItemType != Kind::SPECIAL_ABILITY) continue;
        if (DidMySpecialAbilityChange(data) && item->specialAbilityPanel) item->specialAbilityPanel->SetData(entry, data);
        if (platform::TextLabel* text = item->label.Get(); text && entry) text->SetText(l10n(entry->specialAbilityVerb));
        cachedRoleData = data;
      }
    }
  } else if (info.gamePhase == GamePhase::LOBBY) {
    kinds.insert(Kind::LOBBY);
    kinds.insert(Kind::LOBBY_OR_GAME_DEAD);
    // The previous game's button appears only when there are entries to show.
    if (obs && obs->previousGameInfo.Data && !obs->previousGameInfo.Data->entries.empty()) kinds.insert(Kind::PREVIOUS_GAME);
  }
  for (const auto& ref : dockItems) {
    HudDockItem* item = ref.Get();
    if (item == nullptr) continue;
    // These two kinds never enter the set. Death hides them here, while HandleLwdnObservation
    // decides when they show; sending them through the set would hide them at each game info.
    if (item->dockItemType == Kind::LAST_WILL || item->dockItemType == Kind::DEATH_NOTE) {
      if (!alive) Show(*item, false);
      continue;
    }
    Show(*item, kinds.contains(item->dockItemType));
  }
}

// Shows the last will and death note items by what the player has, and only while the observation
// is started or updated. Any other status, or missing data, hides both.
void HudDockPanel::HandleLwdnObservation() {
  GameSimulation* sim = HudGame().Game().GetCurrentGameSim();
  if (sim == nullptr || !sim->observations) {
    platform::PlatformLog(platform::LogLevel::Warning, "Failed to get LWDN observation");
    return;
  }
  const LwdnObservation& lwdn = sim->observations->lwdnObservation;
  const bool current = lwdn.observationStatus == ObservationStatus::STARTED ||
                       lwdn.observationStatus == ObservationStatus::UPDATED;
  for (const auto& ref : dockItems) {
    HudDockItem* item = ref.Get();
    if (item == nullptr) continue;
    if (item->dockItemType == HudDockItem::DockItemType::LAST_WILL)
      Show(*item, current && lwdn.Data && lwdn.Data->hasLastWill);
    else if (item->dockItemType == HudDockItem::DockItemType::DEATH_NOTE)
      Show(*item, current && lwdn.Data && lwdn.Data->hasDeathNote);
  }
}

// Panels are not opened here: the trigger is raised on the interface service, and its subscribers
// act on it.
void HudDockPanel::Raise(InterfaceTrigger trigger) const { HudGame().Interface().OnTrigger.Raise(trigger); }
void HudDockPanel::ClickSound() const { PlaySound(kClickSound); }

void HudDockPanel::TogglePreviousGameResultsClick() {
  ClickSound();
  Raise(InterfaceTrigger::TOGGLE_PREVIOUS_GAME_RESULTS);
}
void HudDockPanel::ToggleLobbyCustomizationClick() {
  ClickSound();
  Raise(InterfaceTrigger::TOGGLE_WARDROBE);
}
void HudDockPanel::TogglePlayersClick() {
  ClickSound();
  Raise(InterfaceTrigger::TOGGLE_PLAYER_LIST);
}
// The same button means the role list during play and the role deck in the lobby. In other phases
// it only clicks.
void HudDockPanel::ToggleRolesClick() {
  const GameView game = HudGame().Game();
  ClickSound();
  if (game.IsGamePhasePlay())
    Raise(InterfaceTrigger::TOGGLE_ROLE_LIST);
  else if (game.IsLobbyPhase())
    Raise(InterfaceTrigger::TOGGLE_ROLE_DECK);
}
void HudDockPanel::ToggleGraveyardClick() {
  ClickSound();
  Raise(InterfaceTrigger::TOGGLE_GRAVEYARD_LIST);
}
void HudDockPanel::ToggleRoleCardClick() {
  ClickSound();
  Raise(InterfaceTrigger::TOGGLE_ROLE_CARD);
}
void HudDockPanel::ToggleGamePlayerListClick() {
  ClickSound();
  Raise(InterfaceTrigger::TOGGLE_GAME_PLAYER_LIST);
}
void HudDockPanel::ToggleChatClick() {
  ClickSound();
  Raise(InterfaceTrigger::TOGGLE_CHAT);
}
void HudDockPanel::ToggleFriendsClick() {
  // Only the closing click sounds; the opening panel plays its own.
  if (HudGame().Interface().IsFriendsAndNotificationsOpen.Data()) ClickSound();
  Raise(InterfaceTrigger::TOGGLE_F_AND_N);
}
void HudDockPanel::ToggleGhostPlayClick() { Raise(InterfaceTrigger::TOGGLE_GHOST_PLAY); }
void HudDockPanel::ToggleSettingsClick() {
  // Clears the UI selection so that the settings button does not stay selected behind the panel.
  if (platform::EventSystem* events = platform::EventSystem::current()) events->SetSelectedGameObject(nullptr);
  Raise(InterfaceTrigger::TOGGLE_SETTINGS);
}

namespace {

// Flips one of the three note panels; opening one closes the other two.
void ToggleExclusive(StateProperty<bool>& flag, StateProperty<bool>& other1, StateProperty<bool>& other2) {
  // The flag flips first and its new value decides the rest. With notes open, toggling the last
  // will opens it and closes the notes; toggling it again closes it and leaves the other two
  // untouched.
  StatePropertyExtensions::Toggle(flag);
  if (!flag.Data()) return;
  other1.Set(false);
  other2.Set(false);
}

}  // namespace

void HudDockPanel::ToggleNotesClick() {
  ClickSound();
  // The click sounds in any phase, but the notes flag flips only during play.
  if (!HudGame().Game().IsGamePhasePlay()) return;
  GameInterfaceService& hub = HudGame().Interface();
  ToggleExclusive(hub.IsNotesOpen, hub.IsLastWillOpen, hub.IsDeathNoteOpen);
}
void HudDockPanel::ToggleLastWillClick() {
  ClickSound();
  GameInterfaceService& hub = HudGame().Interface();
  ToggleExclusive(hub.IsLastWillOpen, hub.IsNotesOpen, hub.IsDeathNoteOpen);
}
void HudDockPanel::ToggleDeathNoteClick() {
  ClickSound();
  GameInterfaceService& hub = HudGame().Interface();
  ToggleExclusive(hub.IsDeathNoteOpen, hub.IsNotesOpen, hub.IsLastWillOpen);
}

// Gates all the hotkey handlers below, so outside the lobby and the game a key press does nothing,
// not even sound.
bool HudDockPanel::IsHotkeyAllowed() const { return HudGame().Game().IsLobbyOrGamePhase(); }

// The body becomes the single statement guarded by the if, so it has to stay one expression; a
// second statement would run ungated.
#define ZIRE_DOCK_HOTKEY(name, body) \
  void HudDockPanel::name() {        \
    if (IsHotkeyAllowed()) body;     \
  }
// Most handlers reuse the click method and so its sound and checks. Chat and settings raise their
// trigger directly, which makes them silent and leaves the UI selection alone.
ZIRE_DOCK_HOTKEY(HandleToggleNotesHotkey, ToggleNotesClick())
ZIRE_DOCK_HOTKEY(HandleToggleLastWillHotkey, ToggleLastWillClick())
ZIRE_DOCK_HOTKEY(HandleToggleDeathNoteHotkey, ToggleDeathNoteClick())
ZIRE_DOCK_HOTKEY(HandleToggleChatHotkey, Raise(InterfaceTrigger::TOGGLE_CHAT))
ZIRE_DOCK_HOTKEY(HandleToggleSettingsHotkey, Raise(InterfaceTrigger::TOGGLE_SETTINGS))
ZIRE_DOCK_HOTKEY(HandleToggleRolesHotkey, ToggleRolesClick())
ZIRE_DOCK_HOTKEY(HandleTogglePlayersHotkey, TogglePlayersClick())
ZIRE_DOCK_HOTKEY(HandleToggleGamePlayerHotkey, ToggleGamePlayerListClick())
ZIRE_DOCK_HOTKEY(HandleToggleRoleCardHotkey, ToggleRoleCardClick())
ZIRE_DOCK_HOTKEY(HandleToggleGraveyardHotkey, ToggleGraveyardClick())
ZIRE_DOCK_HOTKEY(HandleToggleFriendsHotkey, ToggleFriendsClick())
ZIRE_DOCK_HOTKEY(HandleToggleGhostPlayHotkey, ToggleGhostPlayClick())
ZIRE_DOCK_HOTKEY(HandleToggleLobbyCustomizationHotkey, ToggleLobbyCustomizationClick())
ZIRE_DOCK_HOTKEY(HandleTogglePreviousGameResultsHotkey, TogglePreviousGameResultsClick())
#undef ZIRE_DOCK_HOTKEY

// ---- DockMenuPopupController ------------------------------------------------------------

void DockMenuPopupController::Start() {
  if (!userSettings) userSettings = DefaultSettings;
  if (GameSimulation* sim = HudGame().Game().GetCurrentGameSim(); sim && sim->observations)
    subs_ += sim->observations->gameInfo.OnDataChanged.Subscribe([this](const std::shared_ptr<GameInfo>& info) {
      if (info) OnGameInfoChanged(*info);
    });
}

void DockMenuPopupController::OnDestroy() {
  subs_.Clear();
  // The callback captures this, so it must be dropped before the popup is gone.
  if (RaiseEventIfClickedOutside* outside = raiseEventIfClickedOutside.Get()) outside->SetOnClickedOutside(nullptr);
}

// The click is stored because the move buttons need its type and counts later. Camera and rect
// must be fetched before clamping, which reads both.
void DockMenuPopupController::Show(const DockMenuClickData& click, platform::RectTransform*,
                                   bool overrideToUseScreenSpaceCamera) {
  if (RaiseEventIfClickedOutside* outside = raiseEventIfClickedOutside.Get())
    outside->SetOnClickedOutside([this] { HandleOnClickedOutside(); });
  click_ = click;
  uiCamera = KeywordPopupPlacement::CanvasCamera(*this);
  m_rectTransform = gameObject()->GetComponent<platform::RectTransform>();
  if (UsesScreenSpaceCamera || overrideToUseScreenSpaceCamera) {
    // The override sticks: once set, later calls on this popup also use camera space.
    UsesScreenSpaceCamera = true;
    ClampToScreenSpaceCameraWindow();
  } else {
    ClampToScreenSpaceOverlayWindow();
  }
  transform()->SetAsLastSibling();
  if (platform::GameObject* left = MoveLeftPanelGO.Get()) left->SetActive(click.canMoveLeft);
  if (platform::GameObject* right = MoveRightPanelGO.Get()) right->SetActive(click.canMoveRight);
  gameObject()->SetActive(true);
  std::string header;
  // An empty key skips the lookup and blanks the header, so no earlier text remains.
  if (!click.localizationKey.empty()) header = l10n(click.localizationKey);
  if (platform::TextLabel* text = HeaderLabel.Get()) text->SetText(std::move(header));
}

namespace {

void PlaceAtPointer(platform::RectTransform* rect, platform::Camera* camera, bool usesScreenSpaceCamera, float nudge) {
  const platform::input::IInputSource& input = platform::input::CurrentInput();
  KeywordPopupPlacement::Place(rect, camera, usesScreenSpaceCamera, nudge, KeywordPopupPlacement::PointerPosition(),
                               input.ScreenWidth(), input.ScreenHeight());
}

}  // namespace

// Prefers the canvas camera and falls back to the main one. With neither, the popup stays where it
// is.
void DockMenuPopupController::ClampToScreenSpaceCameraWindow() {
  platform::RectTransform* rect = m_rectTransform.Get();
  if (rect == nullptr) {
    platform::PlatformLog(platform::LogLevel::Warning,
                          "RoleCardMenuPopup ParentRectTransform is null. Did you pass in the parentRect in Show()?");
    return;
  }
  if (platform::Camera* camera = uiCamera.Get()) {
    PlaceAtPointer(rect, camera, true, nudgePos);
  } else if (platform::Camera* main = MainCamera()) {
    // The main camera maps onto the plane of the HUD.
    PlaceAtPointer(rect, main, true, nudgePos);
    platform::Vector3 world = rect->position();
    // Only the depth is replaced; x and y stay as Place left them.
    world.z = 0;
    rect->SetPosition(world);
  }
}

void DockMenuPopupController::ClampToScreenSpaceOverlayWindow() {
  PlaceAtPointer(m_rectTransform.Get(), uiCamera.Get(), false, nudgePos);
}

// The menu does not stay open into the part of play that announces deaths.
void DockMenuPopupController::OnGameInfoChanged(const GameInfo& info) {
  if (info.gamePhase == GamePhase::PLAY && info.playPhase == PlayPhase::WHO_DIED_AND_HOW) Close();
}

// Runs its body once, however many paths reach it. If a move raises a settings change, for
// example, the elements panel closes the menu first and the button handler's own Close then does
// nothing. The flag is set before onClosed so that a callback that closes again returns at once.
void DockMenuPopupController::Close() {
  if (closed_) return;
  closed_ = true;
  subs_.Clear();
  if (onClosed) onClosed();
  platform::Object::Destroy(gameObject());
}

void DockMenuPopupController::OnClickClose() {
  PlaySound(kClickSound);
  Close();
}

// Passes the hidden neighbours counted when the menu was asked for, not a fresh count. The menu
// closes even when there are no settings to change.
void DockMenuPopupController::OnClickMoveLeft() {
  PlaySound(kClickSound);
  if (UserSettings* settings = userSettings ? userSettings() : nullptr)
    settings->MoveDockItemToLeft(click_.dockFunctionType, click_.countInactiveToLeft);
  Close();
}

void DockMenuPopupController::OnClickMoveRight() {
  PlaySound(kClickSound);
  if (UserSettings* settings = userSettings ? userSettings() : nullptr)
    settings->MoveDockItemToRight(click_.dockFunctionType, click_.countInactiveToRight);
  Close();
}

// ---- DockMenuPopupElementsPanel ---------------------------------------------------------

void DockMenuPopupElementsPanel::Start() {
  if (!userSettings) userSettings = DefaultSettings;
  GameInterfaceService& hub = HudGame().Interface();
  // A dock click may open a menu, while a click on a keyword, role or player closes it. A settings
  // change closes it too, since the counts it holds may no longer match the dock.
  subs_ += hub.OnDockMenuClicked.OnChanged.Subscribe([this](const DockMenuClickData& c) { HandleOnDockMenuClicked(c); });
  subs_ += hub.OnKeywordClicked.OnChanged.Subscribe([this](const KeywordClickData&) { CloseDockMenuIfOpen(); });
  subs_ += hub.OnRoleClicked.OnChanged.Subscribe([this](const RoleClickData&) { CloseDockMenuIfOpen(); });
  subs_ += hub.OnPlayerClicked.OnChanged.Subscribe([this](const PlayerClickData&) { CloseDockMenuIfOpen(); });
  if (UserSettings* settings = userSettings())
    subs_ += settings->OnUserSettingsChanged.Subscribe([this] { CloseDockMenuIfOpen(); });
}

void DockMenuPopupElementsPanel::OnDestroy() {
  subs_.Clear();
  open_.Reset();
}

// Keeps at most one menu open. A right click on another button replaces the menu, and one on the
// same button only closes it.
void DockMenuPopupElementsPanel::HandleOnDockMenuClicked(const DockMenuClickData& click) {
  if (click.button != PointerButton::Right || click.isShift || click.isControl) return;
  if (!makeMenu) return;
  if (DockMenuPopupController* open = open_.Get()) {
    // Compared before closing, because Close destroys the popup that holds the click.
    const bool same = open->click().dockFunctionType == click.dockFunctionType;
    CloseDockMenuIfOpen();
    if (same) return;  // a second right click on the same button closes its menu
  }
  DockMenuPopupController* menu = makeMenu(*transform());
  if (menu == nullptr) return;
  SetOpenPopup(menu);
  // Settings and callback are assigned before Show activates the popup, so its Start finds the
  // settings already set and keeps them.
  menu->userSettings = userSettings;
  menu->onClosed = [this, menu] {
    // The check keeps an older menu that closes late from clearing the reference to its successor.
    if (open_.Get() == menu) open_.Reset();
  };
  menu->Show(click, gameObject()->GetComponent<platform::RectTransform>(), false);
}

void DockMenuPopupElementsPanel::CloseDockMenuIfOpen() {
  CloseThenForget([](DockMenuPopupController& open) { open.Close(); });
}
