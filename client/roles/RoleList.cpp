/*
 * Builds and refreshes the role list rows, and keeps the role list and graveyard panels in step
 * with game phases, the chat log and interface triggers. The panel copies its rows from a hidden
 * template, in an order worked out by RoleListRules. For a phase or chat log change the controller
 * reads what is showing, asks its Switch state what should show, and lets Apply open or close the
 * difference. ValidateVisibility then brings backgrounds, maximize buttons and the interface hub's
 * open flags in line with the panels, so it has to run after Apply or a toggle.
 */
#include "client/roles/RoleList.h"

#include <algorithm>

#include "client/game/GameObservations.h"
#include "client/game/GameSimulation.h"
#include "client/roles/RoleCardPanel.h"
#include "client/roles/RolesGame.h"
#include "client/shell/ClientRoleExtensions.h"
#include "client/ui/PopupController.h"
#include "foundation/extensions/ClientExtensions.h"
#include "foundation/extensions/HomeServicesSeams.h"
#include "foundation/settings/UserSettings.h"
#include "platform/core/Templates.h"
#include "rules/roles/RoleExtensions.h"

namespace {

// Null while no game is running or the simulation holds no deck yet. The pointer is borrowed, so
// callers use it within the call and don't store it.
const RoleDeckBuilder* Deck() {
  GameSimulation* sim = RolesGame().Game().GetCurrentGameSim();
  return sim && sim->roleDeckBuilder.Data() ? sim->roleDeckBuilder.Data().get() : nullptr;
}

}  // namespace

// ---- RoleListItem -----------------------------------------------------------------------

void RoleListItem::Start() {
  isCrossedOut = false;
  if (!roleButton) return;
  subs_ += roleButton->onLeftClick().Subscribe([this] { OnClickRoleButton(PointerButton::Left); });
  subs_ += roleButton->onRightClick().Subscribe([this] { OnClickRoleButton(PointerButton::Right); });
}

void RoleListItem::SetRole(Role newRole, bool) {
  role = newRole;
  // Stored before the label check, because ValidateCrossOut rebuilds the text from this plain name
  // each time and the strike tags never pile up.
  name_ = ClientRoleExtensions::ToColorizedDisplayString(role);
  if (!roleLabel) return;
  roleLabel->SetColor(ExtensionMethods::ParseColor(std::string(ClientRoleExtensions::GetFactionColor(RoleExtensions::GetFaction(role)))));
  // Sets the text as well, so a row that is struck through stays so when its role changes.
  ValidateCrossOut();
}

void RoleListItem::ValidateCrossOut() {
  if (roleLabel) roleLabel->SetText(isCrossedOut ? "<s>" + name_ + "</s>" : name_);
}

void RoleListItem::OnCrossOutInRoleMenuClicked() {
  isCrossedOut = !isCrossedOut;
  ValidateCrossOut();
}

// Left clicks and plain right clicks just broadcast; shift with right also flips the strike first,
// so listeners that look at the row passed along see its new state.
void RoleListItem::OnClickRoleButton(PointerButton button, const RoleClickRouting::Keys& keys) {
  if (button == PointerButton::Middle) return;
  PlaySound(kClickSound);
  if (button == PointerButton::Right && keys.shift()) OnCrossOutInRoleMenuClicked();
  RolesGame().Interface().BroadcastRoleClicked(RoleClickRouting::FromLink(role, button, keys, this));
}

// ---- HudRoleListPanel -------------------------------------------------------------------

void HudRoleListPanel::Start() {
  // The template stays hidden and serves just as the source for MakeRow's copies.
  SetActive(itemTemplate.Get(), false);
  if (GameObservations* store = RolesGame().Store())
    subs_ += store->gameInfo.OnDataChanged.Subscribe([this](const std::shared_ptr<GameInfo>&) {
      // A hidden panel skips the refresh, since Show calls UpdateRoleList itself.
      if (panel && panel->activeSelf()) UpdateRoleList();
    });
  SetActive(noModifiersText.Get(), false);
  SetActive(separatorItem.Get(), false);
}

void HudRoleListPanel::OnDestroy() {
  // Subscriptions go first, so no game info or row event reaches the panel while its rows are
  // being destroyed.
  subs_.Clear();
  if (PopupController* popups = RolesGame().Interface().popupController) {
    RolesGame().Interface().IsRoleListOpen.Set(false);
    // The popup controller outlives this call, so it must not keep pointing at this panel's
    // anchor.
    popups->RoleListRoleListPopupAnchor = nullptr;
  }
  ClearListItems();
}

void HudRoleListPanel::Show() {
  SetActive(panel.Get(), true);
  UpdateRoleList();
  RolesGame().Interface().IsRoleListOpen.Set(true);
  if (PopupController* popups = RolesGame().Interface().popupController) {
    // The anchor is handed over before the update call, which would otherwise work with the
    // previous one. Hide follows the same order with null.
    popups->RoleListRoleListPopupAnchor = RoleListPopupAnchor;
    popups->UpdateRoleListPopupAnchor();
  }
}

void HudRoleListPanel::Hide() {
  SetActive(panel.Get(), false);
  RolesGame().Interface().IsRoleListOpen.Set(false);
  if (PopupController* popups = RolesGame().Interface().popupController) {
    popups->RoleListRoleListPopupAnchor = nullptr;
    popups->UpdateRoleListPopupAnchor();
  }
}

void HudRoleListPanel::Toggle() {
  // Tests the panel's own active flag, whereas IsShowing also needs every parent to be active.
  // Under an inactive parent, a panel that is switched on is therefore hidden by Toggle although
  // IsShowing reports false.
  if (panel && panel->activeSelf())
    Hide();
  else
    Show();
}

bool HudRoleListPanel::IsShowing() const { return panel && panel->activeInHierarchy(); }

void HudRoleListPanel::UpdateRoleList() {
  if (isShowingGameModifiers)
    ShowModifiers();
  else
    ShowRoles();
}

void HudRoleListPanel::OnShowRolesClick() {
  isShowingGameModifiers = false;
  UpdateRoleList();
}

void HudRoleListPanel::OnShowGameModifiersClick() {
  isShowingGameModifiers = true;
  UpdateRoleList();
}

// Rows are made once and then just switched on and off. If the deck isn't there yet the list stays
// empty, and the next refresh tries again; once rows exist, they are kept until ClearListItems
// empties the list.
void HudRoleListPanel::ShowRoles() {
  // The divider belongs to the modifier tab, so it is switched off here and on again by
  // ShowModifiers when there are bans.
  SetActive(separatorItem.Get(), false);
  if (titleText) titleText->SetText(l10n("GUI_ROLE_LIST"));
  if (roleListItems.empty()) {
    if (const RoleDeckBuilder* deck = Deck()) {
      for (Role role : deck->roles) MakeRow(role, false);
      SortRoleRows();
    }
  }
  SetActive(noModifiersText.Get(), false);
  for (const auto& row : modifierListItems) SetActive(row.Get(), false);
  for (const auto& row : roleListItems) SetActive(row.Get(), true);
}

// Shows modifier cards followed by bans, using cached rows like ShowRoles. The divider's position
// is worked out anew on each call, because sorting the role rows can shift the siblings around it.
void HudRoleListPanel::ShowModifiers() {
  SetActive(separatorItem.Get(), false);
  if (titleText) titleText->SetText(l10n("GUI_GAME_MODS"));
  const RoleDeckBuilder* deck = Deck();
  if (deck == nullptr) return;
  const RoleListRules::ModifierTab tab = RoleListRules::ModifierTabOf(*deck);
  if (modifierListItems.empty()) {
    for (Role role : tab.rows) MakeRow(role, true);
  }
  if (tab.separator && separatorItem) {
    // Right after the last modifier row, or above the first ban when there is none.
    const size_t count = std::min(tab.modifierCount, modifierListItems.size());
    int at = modifierListItems.empty() ? 0 : modifierListItems.front()->transform()->GetSiblingIndex();
    // The slot just below the last modifier row, as sibling indexes stand with the divider still
    // in its old place.
    if (count > 0) at = modifierListItems[count - 1]->transform()->GetSiblingIndex() + 1;
    platform::Transform* separator = separatorItem->transform();
    // Moving the divider from above pulls the rows below it up by one. With modifiers at 5 and 6,
    // a ban at 7 and the divider at 1, the target 7 becomes 6: the modifiers slide to 4 and 5, the
    // divider lands on 6 and the ban stays at 7.
    if (separator->GetSiblingIndex() < at) --at;
    separator->SetSiblingIndex(at);
    SetActive(separatorItem.Get(), true);
  }
  // Judged by rows, so a deck with bans but no modifier cards doesn't show the text.
  SetActive(noModifiersText.Get(), modifierListItems.empty());
  for (const auto& row : roleListItems) SetActive(row.Get(), false);
  for (const auto& row : modifierListItems) SetActive(row.Get(), true);
}

// Copies the template under the same parent and files the row in the list for its tab. Returns
// null, adding nothing, when there is no template or the copy has no RoleListItem.
RoleListItem* HudRoleListPanel::MakeRow(Role role, bool modifierRow) {
  if (!itemTemplate) return nullptr;
  platform::GameObject* made = platform::Templates::InstantiateCopy(*itemTemplate->gameObject(), itemTemplate->transform()->parent());
  auto* row = made ? made->GetComponent<RoleListItem>() : nullptr;
  if (row == nullptr) return nullptr;
  // The template is inactive, so its copy has to be switched on.
  made->SetActive(true);
  row->SetRole(role);
  subs_ += row->OnRoleClicked.Subscribe([this](Role clicked, PointerButton button) { HandleRowClicked(clicked, button); });
  (modifierRow ? modifierListItems : roleListItems).push_back(row);
  return row;
}

// Puts both the on-screen siblings and roleListItems into the sorted order. Fewer than two rows
// need no sorting.
void HudRoleListPanel::SortRoleRows() {
  if (roleListItems.size() < 2) return;
  const RoleDeckBuilder* deck = Deck();
  if (deck == nullptr) return;
  std::vector<Role> rowRoles;
  // A missing row gets a placeholder role, so positions in rowRoles keep matching positions in
  // roleListItems.
  for (const auto& row : roleListItems) rowRoles.push_back(row ? row->role : Role::NONE);
  std::vector<platform::Ref<RoleListItem>> sorted;
  for (size_t index : RoleListRules::SortRows(rowRoles, RoleListRules::SortedRoleOrder(deck->roles))) {
    sorted.push_back(roleListItems[index]);
    // Sending each row to the end in turn leaves them in sorted order, after any other children of
    // the parent.
    if (RoleListItem* row = roleListItems[index].Get()) row->transform()->SetAsLastSibling();
  }
  roleListItems = std::move(sorted);
}

// Reads the order from sibling indexes instead of the list, and leaves out rows that are switched
// off, so it is empty while the modifier tab shows.
std::vector<Role> HudRoleListPanel::RoleRowsOnScreen() const {
  std::vector<std::pair<int, Role>> rows;
  for (const auto& row : roleListItems)
    if (row && row->gameObject()->activeSelf()) rows.emplace_back(row->transform()->GetSiblingIndex(), row->role);
  std::sort(rows.begin(), rows.end());
  std::vector<Role> roles;
  for (const auto& [index, role] : rows) roles.push_back(role);
  return roles;
}

void HudRoleListPanel::HandleRowClicked(Role role, PointerButton button) {
  // These two values name no real role, so the click is answered with the error sound and not
  // broadcast.
  if (role == Role::NONE || role == Role::UNKNOWN) {
    PlaySound(kErrorSound);
    return;
  }
  if (button == PointerButton::Middle) return;
  RolesGame().Interface().BroadcastRoleClicked(
      RoleClickRouting::FromLink(role, button, RoleClickRouting::CurrentKeys()));
}

void HudRoleListPanel::ClearListItems() {
  for (auto* list : {&roleListItems, &modifierListItems}) {
    for (const auto& row : *list)
      if (row) platform::Object::Destroy(row->gameObject());
    list->clear();
  }
}

// ---- HudRoleListAndGraveyardController --------------------------------------------------

bool HudRoleListAndGraveyardController::Mobile() const {
  // The callback, when set, takes the place of the platform's own answer; KeepUIOpen does the same
  // with the user setting and falls back to false without settings.
  return isMobilePlatform ? isMobilePlatform() : HomeServicesSeams::Application().IsMobilePlatform();
}

bool HudRoleListAndGraveyardController::KeepUIOpen() const {
  if (keepUIOpen) return keepUIOpen();
  const UserSettings* settings = RolesGame().Settings();
  return settings && settings->KeepUIOpen;
}

RoleListRules::Switch::Shown HudRoleListAndGraveyardController::Current() const {
  return {roleListPanel && roleListPanel->IsShowing(), graveyardPanel && graveyardPanel->IsShowing()};
}

// Calls Show or Hide just for a panel whose state differs, so a panel already as wanted is left
// alone. It doesn't refresh buttons or backgrounds; that is left to ValidateVisibility.
void HudRoleListAndGraveyardController::Apply(RoleListRules::Switch::Shown shown) {
  const auto now = Current();
  if (roleListPanel && shown.roleList != now.roleList) shown.roleList ? roleListPanel->Show() : roleListPanel->Hide();
  if (graveyardPanel && shown.graveyard != now.graveyard) shown.graveyard ? graveyardPanel->Show() : graveyardPanel->Hide();
}

void HudRoleListAndGraveyardController::Start() {
  state.firstDeathOccurred = false;
  state.roleListBeforeChatLog = state.roleListBeforeCinematic = true;
  state.graveyardBeforeCinematic = false;
  // Stops before subscribing, so without both panels the controller reacts to no events.
  if (!roleListPanel || !graveyardPanel) {
    platform::PlatformLog(platform::LogLevel::Warning, "HudRoleListAndGraveyardController had a null panel... abort!");
    return;
  }
  graveyardPanel->SetupGY();
  if (KeepUIOpen()) {
    state.graveyardBeforeChatLog = state.graveyardBeforeCinematic = true;
  } else {
    state.graveyardBeforeChatLog = state.graveyardBeforeCinematic = false;
    graveyardPanel->Hide();
  }
  GameInterfaceService& hub = RolesGame().Interface();
  subs_ += hub.OnTrigger.Subscribe([this](InterfaceTrigger trigger) { HandleInterfaceTrigger(trigger); });
  if (GameObservations* store = RolesGame().Store()) {
    subs_ += store->gameInfo.OnDataChanged.Subscribe([this](const std::shared_ptr<GameInfo>& info) {
      if (info) HandleOnGameInfoChanged(*info);
    });
    // Info that is already in the store is handled at once instead of at its next change.
    if (store->gameInfo.Data) HandleOnGameInfoChanged(*store->gameInfo.Data);
  }
  subs_ += hub.IsChatLogOpen.OnChanged.Subscribe([this](bool open) { HandleChatLogOpenChanged(open); });
  ValidateVisibility();
  // Mobile begins with both panels closed, and since phase and chat log changes are ignored there,
  // they open through triggers or toggles.
  if (Mobile()) {
    Hide();
    hub.IsGraveyardOpen.SetQuietly(false);
    hub.IsRoleListOpen.SetQuietly(false);
  }
}

void HudRoleListAndGraveyardController::ValidateVisibility() {
  const auto shown = Current();
  // Records the panels now showing as ones to bring back later. Hidden panels leave the memory
  // untouched, so running this right after an announcement hid them loses nothing.
  state.Validate(shown);
  const RoleListRules::Switch::Look look = RoleListRules::Switch::LookOf(shown);
  platform::PlatformLog(platform::LogLevel::Info, std::string(look.log));
  if (!Mobile()) {
    using Background = RoleListRules::Switch::Background;
    if (ownBackground) ownBackground->SetEnabled(look.background == Background::Own);
    if (roleListPanelBackground) roleListPanelBackground->SetEnabled(look.background == Background::RoleList);
    if (graveyardPanelBackground) graveyardPanelBackground->SetEnabled(look.background == Background::Graveyard);
  }
  SetActive(maximizeRoleListButtonGO.Get(), look.maximizeRoleList);
  SetActive(maximizeGraveyardButtonGO.Get(), look.maximizeGraveyard);
  GameInterfaceService& hub = RolesGame().Interface();
  // Written just when they differ from the panels; the panel's own Show and Hide may already have
  // set them.
  if (hub.IsGraveyardOpen.Data() != shown.graveyard) hub.IsGraveyardOpen.Set(shown.graveyard);
  if (hub.IsRoleListOpen.Data() != shown.roleList) hub.IsRoleListOpen.Set(shown.roleList);
  if (PopupController* popups = hub.popupController) popups->UpdateRoleListPopupAnchor();
}

void HudRoleListAndGraveyardController::Hide() {
  Apply({});
}

void HudRoleListAndGraveyardController::PlayClickSound() { PlaySound(kClickSound); }

void HudRoleListAndGraveyardController::RoleListToggle() {
  // About to open, so the shared canvas group is shown first; otherwise the panel could open
  // inside a hidden group.
  if (!RolesGame().Interface().IsRoleListOpen.Data()) ShowGroup(panelCanvas.Get(), true);
  if (roleListPanel) roleListPanel->Toggle();
  ValidateVisibility();
}

void HudRoleListAndGraveyardController::GraveyardToggle() {
  if (!RolesGame().Interface().IsGraveyardOpen.Data()) ShowGroup(panelCanvas.Get(), true);
  if (graveyardPanel) graveyardPanel->Toggle();
  ValidateVisibility();
}

// On desktop the two triggers toggle their panels independently. On mobile the right-side
// interfaces share the space: the role list trigger opens or closes both panels together, and
// another right-side trigger closes them if the role list is showing.
void HudRoleListAndGraveyardController::HandleInterfaceTrigger(InterfaceTrigger trigger) {
  if (!Mobile()) {
    if (trigger == InterfaceTrigger::TOGGLE_GRAVEYARD_LIST) GraveyardToggle();
    if (trigger == InterfaceTrigger::TOGGLE_ROLE_LIST) RoleListToggle();
    return;
  }
  const auto& right = RolesGame().Interface().rightSideUIs;
  if (std::find(right.begin(), right.end(), trigger) == right.end()) return;
  const bool roleListShown = Current().roleList;
  if (trigger == InterfaceTrigger::TOGGLE_ROLE_LIST) {
    Apply(roleListShown ? RoleListRules::Switch::Shown{} : RoleListRules::Switch::Shown{true, true});
    ValidateVisibility();
  } else if (roleListShown) {
    Hide();
  }
}

void HudRoleListAndGraveyardController::HandleOnGameInfoChanged(const GameInfo& info) {
  if (Mobile()) return;
  const size_t dead = graveyardPanel ? graveyardPanel->GraveyardItemCount() : 0;
  // The state sees the panels as they are now, so changes the player made since the last phase
  // count.
  Apply(state.OnGameInfo(info.gamePhase, info.playPhase, Current(), KeepUIOpen(),
                         RolesGame().Interface().IsChatLogOpen.Data(), dead));
  const bool outOfPlay = info.gamePhase == GamePhase::NONE || info.gamePhase == GamePhase::LOBBY;
  const PlayPhase play = info.playPhase;
  const bool switching = play == PlayPhase::WHO_DIED_AND_HOW || play == PlayPhase::DISCUSSION ||
                         play == PlayPhase::NIGHT_START || play == PlayPhase::FIRST_DAY || play == PlayPhase::PRE_DISCUSSION;
  // Other phases, such as DAY_KILL, leave the panels as they were, so there is nothing to refresh.
  if (outOfPlay || (info.gamePhase == GamePhase::PLAY && switching)) ValidateVisibility();
}

void HudRoleListAndGraveyardController::HandleChatLogOpenChanged(bool open) {
  if (Mobile()) return;
  Apply(state.OnChatLog(open, Current()));
  // Closing the log can bring panels back, so their surroundings are refreshed then.
  if (!open) ValidateVisibility();
}
