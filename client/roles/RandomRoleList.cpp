/*
 * Runs the popup that lists what a random-role bucket can become. RoleListPopupElementsPanel hears
 * role clicks on the interface hub, asks OnRoleClick whether to close or open, and builds a popup
 * from the hidden template; Show then has RandomRoleListController add a row per candidate. A left
 * click on a row is broadcast on the same hub, so it comes back to the panel, which keeps the list
 * open because the role is among its rows. While enabled, the popup lends its default anchor and
 * an open flag to the popup controller, and withdraws them when disabled.
 */
#include "client/roles/RandomRoleList.h"

#include <algorithm>

#include "client/game/GameObservations.h"
#include "client/game/GameSimulation.h"
#include "client/roles/RolesGame.h"
#include "client/shell/ClientRoleExtensions.h"
#include "foundation/extensions/InputUtils.h"
#include "platform/core/Templates.h"
#include "rules/roles/RoleExtensions.h"

namespace {

bool Contains(const std::vector<Role>& roles, Role role) { return std::find(roles.begin(), roles.end(), role) != roles.end(); }

bool BannedInDeck(Role role) {
  GameSimulation* sim = RolesGame().Game().GetCurrentGameSim();
  // Without a simulation or a deck the role counts as not banned.
  return sim && sim->roleDeckBuilder.Data() && Contains(sim->roleDeckBuilder.Data()->bannedRoles, role);
}

}  // namespace

namespace RandomRoleRules {

const std::vector<Role>& DisallowedFromAnyBucket() {
  static const std::vector<Role> roles = {
      Role::CURSED_SOUL,    Role::VAMPIRE,         Role::GHOST_ZERA,          Role::ZERA_TRAITOR,
      Role::VIP,            Role::NO_ZERA_HANGED,  Role::SLOW_MODE,           Role::FAST_MODE,
      Role::ANONYMOUS_VOTES, Role::KILLER_ROLES_HIDDEN, Role::ROLES_ON_DEATH_HIDDEN, Role::ONE_TRIAL_PER_DAY,
      Role::HANGMAN,        Role::STONED,          Role::HIDDEN,              Role::UNKNOWN,
      Role::NONE,           Role::ROLE_COUNT};
  return roles;
}

std::vector<Role> Candidates(Role role) {
  if (!RoleExtensions::IsBucket(role)) return {role};
  const RoleBucket* bucket = nullptr;
  // A bucket the catalogue does not know yields an empty list, so its popup shows a name and no
  // rows.
  if (!SharedRoleData::TryGetClientOnlyOrServerRoleBucket(role, bucket) || bucket == nullptr) return {};
  std::vector<Role> roles;
  // The disallowed roles are dropped for ANY alone; other buckets list their roles as they stand,
  // duplicates included.
  for (Role candidate : bucket->roles)
    if (role != Role::ANY || !Contains(DisallowedFromAnyBucket(), candidate)) roles.push_back(candidate);
  return roles;
}

Route OnRoleClick(const RoleClickData& click, std::optional<Role> openBucket, const std::vector<Role>& openRows,
                  bool hasTemplate) {
  if (!RoleClickRouting::RandomRoleListTakes(click)) return {};
  if (RoleExtensions::IsBucket(click.role)) {
    // A click on a bucket with another button, or without a template to copy, leaves an open list
    // as it is.
    if (click.button != PointerButton::Left || !hasTemplate) return {};
    // The fields are close, then open. With no list open the result is {false, true}; with another
    // bucket open it is {true, true}, a swap; the same bucket again gives {true, false}, so a
    // second click closes the list.
    Route route{openBucket.has_value(), true};
    if (openBucket == click.role) route.open = false;
    return route;
  }
  // With WEREWOLF and SHROUD as rows, a click on SHROUD changes nothing here, while a click on
  // ENCHANTER closes the list.
  if (openBucket && !Contains(openRows, click.role)) return {true, false};
  return {};
}

}  // namespace RandomRoleRules

// ---- a row ------------------------------------------------------------------------------

void RandomRoleListItemController::Start() {
  if (RoleButton) subs_ += RoleButton->onClick.Subscribe([this] { OnRoleButtonClick(); });
  if (GameSimulation* sim = RolesGame().Game().GetCurrentGameSim())
    subs_ += sim->roleDeckBuilder.OnChanged.Subscribe([this](const std::shared_ptr<RoleDeckBuilder>& deck) {
      if (deck) HandleOnRoleDeckBuilderChanged(*deck);
    });
}

void RandomRoleListItemController::OnDataSet(const RoleData* data) {
  // The row keeps the pointer itself. A null leaves the old label on screen but turns later
  // redraws and clicks into no-ops.
  m_roleData = data;
  if (data) Redraw(BannedInDeck(data->role));
}

void RandomRoleListItemController::Redraw(bool banned) {
  if (m_roleData == nullptr) return;
  // A banned name is the plain string inside a grey tag; an allowed one uses the colourised
  // string.
  if (RoleNameLabel)
    RoleNameLabel->SetText(banned ? "<color=#8C8C8C>" + ClientRoleExtensions::ToDisplayString(m_roleData->role) + "</color>"
                                  : ClientRoleExtensions::ToColorizedDisplayString(m_roleData->role));
  if (BannedPanelGO) BannedPanelGO->SetActive(banned);
}

void RandomRoleListItemController::HandleOnRoleDeckBuilderChanged(const RoleDeckBuilder& deck) {
  if (m_roleData == nullptr) return;
  const bool banned = Contains(deck.bannedRoles, m_roleData->role);
  // The overlay's active state doubles as the record of what was last drawn, so a deck change that
  // leaves this role's ban alone causes no redraw.
  if (banned != Banned()) Redraw(banned);
}

void RandomRoleListItemController::OnRoleButtonClick() {
  OnRoleButtonClick(static_cast<PointerButton>(InputUtils::GetMouseButtonPressed()), RoleClickRouting::CurrentKeys());
}

void RandomRoleListItemController::OnRoleButtonClick(PointerButton button, const RoleClickRouting::Keys& keys) {
  if (button != PointerButton::Left || m_roleData == nullptr) return;
  PlaySound(kClickSound);
  RolesGame().Interface().BroadcastRoleClicked(RoleClickRouting::FromLink(m_roleData->role, PointerButton::Left, keys));
}

// ---- the list ---------------------------------------------------------------------------

void RandomRoleListController::BuildList(Role role) {
  RoleListController* list = roleListController.Get();
  if (list == nullptr) return;
  // The sample row is hidden so that it does not show among the candidates.
  if (list->ItemTemplate) list->ItemTemplate->SetActive(false);
  // Rows hold on to this address, so the role data must outlive them. Rows are added to whatever
  // the list has, which suits a popup copy that is shown once.
  for (Role candidate : RandomRoleRules::Candidates(role)) list->AddItem(&RoleExtensions::GetRoleData(candidate));
}

std::vector<Role> RandomRoleListController::Roles() const {
  std::vector<Role> roles;
  if (const RoleListController* list = roleListController.Get())
    for (const auto& row : list->ListItems())
      if (row && row->Data) roles.push_back(row->Data->role);
  return roles;
}

// ---- one popup --------------------------------------------------------------------------

void RoleListPopupController::Anchor() {
  PopupController* popups = RolesGame().Interface().popupController;
  if (popups == nullptr) return;
  // Both fields are set before the update call so that it works with this popup's values.
  popups->DefaultRoleListPopupAnchor = DefaultRoleListPopupAnchor;
  popups->IsRoleListPopupOpen = true;
  popups->UpdateRoleListPopupAnchor();
}

void RoleListPopupController::OnEnable() {
  // A popup that has not been through Show still has role NONE and must not claim the anchor; one
  // enabled again later has its bucket and claims it back.
  if (role_ != Role::NONE) Anchor();
}

void RoleListPopupController::OnDisable() {
  if (PopupController* popups = RolesGame().Interface().popupController) {
    popups->DefaultRoleListPopupAnchor = nullptr;
    popups->IsRoleListPopupOpen = false;
  }
}

void RoleListPopupController::Show(Role bucket) {
  // The role is stored before activation because OnEnable tests it.
  role_ = bucket;
  platform::PlatformLog(platform::LogLevel::Info, "Setting RoleListPopupController gameObject active.");
  gameObject()->SetActive(true);
  if (RoleNameLabel) RoleNameLabel->SetText(ClientRoleExtensions::ToColorizedDisplayString(bucket));
  if (randomRoleListController) randomRoleListController->BuildList(bucket);
  // OnEnable may have anchored already. Repeating it sets the same values and covers a popup that
  // was active before Show.
  Anchor();
}

void RoleListPopupController::OnClickClose() {
  PlaySound(kClickSound);
  // A candidate's role card can be open beside the list, so the close button takes it down too;
  // CloseRoleListPopupIfOpen does not.
  if (PopupController* popups = RolesGame().Interface().popupController) popups->CloseRoleCardPopupIfOpen();
  Close();
}

void RoleListPopupController::Close() { platform::Object::Destroy(gameObject()); }

// ---- the container ----------------------------------------------------------------------

void RoleListPopupElementsPanel::Awake() {
  if (RoleListPopupTemplate) RoleListPopupTemplate->gameObject()->SetActive(false);
}

void RoleListPopupElementsPanel::Start() {
  GameInterfaceService& hub = RolesGame().Interface();
  // Registering here lets the popup controller call UpdateRoleListAnchorRect when the anchor
  // changes.
  if (hub.popupController) hub.popupController->roleListPopupElementsPanel = this;
  subs_ += hub.OnRoleClicked.OnChanged.Subscribe([this](const RoleClickData& click) { HandleOnRoleClicked(click); });
  subs_ += hub.OnPlayerClicked.OnChanged.Subscribe([this](const PlayerClickData&) { CloseRoleListPopupIfOpen(); });
  if (GameObservations* store = RolesGame().Store())
    subs_ += store->gameInfo.OnDataChanged.Subscribe([this](const std::shared_ptr<GameInfo>& info) {
      if (info && info->gamePhase == GamePhase::PICK_NAMES) CloseRoleListPopupIfOpen();
    });
}

void RoleListPopupElementsPanel::OnDestroy() {
  // The handlers capture this panel, so they must be dropped before it goes.
  subs_.Clear();
  // The registration is cleared if it still points here; another panel that has since registered
  // keeps its own.
  if (PopupController* popups = RolesGame().Interface().popupController;
      popups && popups->roleListPopupElementsPanel == this)
    popups->roleListPopupElementsPanel = nullptr;
}

Role RoleListPopupElementsPanel::GetRoleListBucket() const {
  const RoleListPopupController* open = open_.Get();
  return open ? open->role() : Role::NONE;
}

void RoleListPopupElementsPanel::CloseRoleListPopupIfOpen() {
  // Detached first, so the popup controller no longer sends it anywhere while it goes.
  ForgetThenClose([](RoleListPopupController& open) {
    platform::PlatformLog(platform::LogLevel::Info, "Closing Role List Popup.");
    // Deactivating first lets OnDisable withdraw the anchor and the open flag before a replacement
    // popup sets its own.
    open.gameObject()->SetActive(false);
    open.Close();
  });
}

void RoleListPopupElementsPanel::UpdateRoleListAnchorRect(platform::RectTransform& anchor) {
  if (RoleListPopupController* open = open_.Get()) open->transform()->SetParent(&anchor, false);
}

void RoleListPopupElementsPanel::HandleOnRoleClicked(const RoleClickData& click) {
  RoleListPopupController* open = open_.Get();
  std::optional<Role> openBucket;
  std::vector<Role> rows;
  // The bucket and rows are copied out before the route is applied, since closing gives up the
  // popup they come from.
  if (open) {
    openBucket = open->role();
    if (open->randomRoleListController) rows = open->randomRoleListController->Roles();
  }
  const auto route = RandomRoleRules::OnRoleClick(click, openBucket, rows, RoleListPopupTemplate.Get() != nullptr);
  // Closing comes before opening: done the other way round, the old popup's OnDisable would wipe
  // the anchor and flag the new one had just set.
  if (route.close) CloseRoleListPopupIfOpen();
  if (!route.open) return;
  m_roleClickData = click;
  PopupController* popups = RolesGame().Interface().popupController;
  platform::RectTransform* anchor = popups ? popups->GetRoleListPopupAnchorRect() : nullptr;
  // Without a popup controller or an anchor from it, the copy goes beside the template.
  platform::Transform* parent = anchor ? static_cast<platform::Transform*>(anchor) : RoleListPopupTemplate->transform()->parent();
  platform::GameObject* made = platform::Templates::InstantiateCopy(*RoleListPopupTemplate->gameObject(), parent);
  SetOpenPopup(made ? made->GetComponent<RoleListPopupController>() : nullptr);
  if (open_.Get() == nullptr) {
    platform::PlatformLog(platform::LogLevel::Warning, "Unable to open Role List Popup. roleListPopupControllerInstance is null.");
    return;
  }
  // A copy is a fresh build of the template: the place it falls back to is the template's.
  open_.Get()->DefaultRoleListPopupAnchor = RoleListPopupTemplate->DefaultRoleListPopupAnchor;
  platform::PlatformLog(platform::LogLevel::Info, "Showing Role List Popup...");
  open_.Get()->Show(click.role);
}
