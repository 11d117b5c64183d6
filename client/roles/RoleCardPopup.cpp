/*
 * Opens, replaces and closes the card for a clicked role. A role click reaches the container,
 * which reads the role of the open popup and asks OnRoleClick whether to close, to open, or both.
 * It closes first, then copies the hidden template and has the copy fill itself from the role's
 * catalogue record and display entry. The container subscribes in Start and must unsubscribe in
 * OnDestroy, since its handlers hold a bare pointer to it.
 */
#include "client/roles/RoleCardPopup.h"

#include <algorithm>

#include "client/game/GameObservations.h"
#include "client/roles/RolesGame.h"
#include "client/shell/ClientRoleExtensions.h"
#include "client/shell/TextKeys.h"
#include "foundation/extensions/ClientExtensions.h"
#include "foundation/extensions/HomeServicesSeams.h"
#include "platform/core/EnumNames.h"
#include "platform/core/Templates.h"
#include "rules/roles/RoleExtensions.h"
#include "rules/roles/SharedRoleData.h"

namespace RoleCardPopupRules {

// An empty Route leaves the popup as it is. With card A open, a click on A only closes and a click
// on B closes and opens; with nothing open, a click on B only opens.
Route OnRoleClick(const RoleClickData& click, std::optional<Role> openRole, bool hasTemplate) {
  if (!RoleClickRouting::RoleCardPopupTakes(click)) return {};
  // A bucket has no card of its own, so this branch never opens one. It comes before the template
  // test because it needs no copy.
  if (RoleExtensions::IsBucket(click.role)) {
    if (!openRole) return {};
    const auto& roles = RoleExtensions::GetRoleBucket(click.role).roles;
    return {std::find(roles.begin(), roles.end(), *openRole) == roles.end(), false};
  }
  // Without a template an open card could not be replaced, so it is left up.
  if (!hasTemplate) return {};
  Route route{openRole.has_value(), false};
  // An empty optional never equals a role, so this matches only while a popup is open.
  if (openRole == click.role) return route;
  // These open no card, yet clicking one still closes a card that is up.
  if (click.role == Role::NONE || click.role == Role::UNKNOWN || RoleExtensions::IsModifierCard(click.role)) return route;
  route.open = true;
  return route;
}

platform::Color BackgroundColor(platform::Color factionColor) {
  constexpr platform::Color kGround{0.1f, 0.1f, 0.13f, 1};
  constexpr float kHue = 0.4f;
  auto mix = [](float ground, float hue) { return ground + (hue - ground) * kHue; };
  return {mix(kGround.r, factionColor.r), mix(kGround.g, factionColor.g), mix(kGround.b, factionColor.b), 1};
}

}  // namespace RoleCardPopupRules

// ---- background -------------------------------------------------------------------------

void RoleCardPopupPanelBackground::SetFaction(FactionType faction) {
  // Stored before the image test, so that Start can apply a faction that was set while the image
  // was absent.
  currentFaction = faction;
  if (!stillBackgroundImage) return;
  stillBackgroundImage->SetColor(RoleCardPopupRules::BackgroundColor(
      ExtensionMethods::ParseColor(std::string(ClientRoleExtensions::GetFactionColor(faction)))));
}

// ---- the card ---------------------------------------------------------------------------

void RoleCardPopupPanel::Start() {
  for (const auto& button : roleInfoButtonTemplates) SetActive(button ? button->gameObject() : nullptr, false);
  // Runs here on mobile because OnRollOut skips it there.
  if (Mobile()) OnClickRoleDesc();
}

void RoleCardPopupPanel::SetRole(Role role) {
  roleCardData = SharedRoleData::GetRoleCardData(role);
  SetActive(roleDescGO.Get(), true);
  myData = roleData ? roleData->FindForCard(role) : nullptr;
  if (myData == nullptr) {
    platform::PlatformLog(platform::LogLevel::Warning, "Failed to find role data for " + std::string(RoleName(role)));
    return;
  }
  // Set only once an entry is found: after a failed lookup a new popup still reports NONE, which
  // routing takes as open but showing no real role.
  currentRole_ = role;
  if (rolecardBG) rolecardBG->SetFaction(RoleExtensions::GetFaction(role));
  DetermineFrameAndSlots(role);
  if (roleCardData.specialAbilityAvailable) {
    if (specialAbilityPanel) specialAbilityPanel->SetData(myData, roleCardData);
    SetActive(specialAbilityPanelGO.Get(), true);
  } else {
    SetActive(specialAbilityPanelGO.Get(), false);
  }
  if (roleNameText)
    roleNameText->SetText("<color=" + std::string(ClientRoleExtensions::GetFactionColor(RoleExtensions::GetFaction(myData->role))) +
                          ">" + l10n(TextKeys::Numbered(TextKeys::kRoleName, roleCardData.roleId)) + "</color>");
  if (roleDescText) roleDescText->SetText(l10n(myData->roleDesc));
  ShowIcon();
}

// Reads roleCardData and myData, so SetRole must have filled both. The Necronomicon icon comes
// from the table's shared data, not from the role's own entry.
void RoleCardPopupPanel::DetermineFrameAndSlots(Role role) {
  ShowGauges(roleCardData.attack, roleCardData.defense);
  LayOut(RoleCardRules::PlanInfoButtons(myData, roleCardData.normalAbilityTotal, RoleExtensions::IsCovenAligned(role),
                                        roleData ? roleData->generalData.abilityIcon2 : std::string(),
                                        roleInfoButtonTemplates.size()));
}

void RoleCardPopupPanel::OnMouseOverRoleAttack() { ShowDesc(l10n(RoleCardRules::PopupAttackTooltipKey(roleCardData))); }
void RoleCardPopupPanel::OnMouseOverRoleDefense() { ShowDesc(l10n(RoleCardRules::PopupDefenseTooltipKey(roleCardData))); }
void RoleCardPopupPanel::OnRollOut() {
  if (!Mobile()) OnClickRoleDesc();
}

// ---- one popup --------------------------------------------------------------------------

void RoleCardPopupController::OnDestroy() {
  // Cleared on destruction rather than in Close, so a popup torn down along with its parent clears
  // the flag too.
  if (PopupController* popups = RolesGame().Interface().popupController) popups->IsRoleCardPopupOpen = false;
}

void RoleCardPopupController::Show(Role role) {
  // The template is kept inactive, so its copy is switched on before it is filled.
  gameObject()->SetActive(true);
  if (roleCardPopupPanel) roleCardPopupPanel->SetRole(role);
  if (PopupController* popups = RolesGame().Interface().popupController) popups->IsRoleCardPopupOpen = true;
}

void RoleCardPopupController::OnClickClose() {
  PlaySound(kClickSound);
  Close();
}

// Destroys the popup instead of hiding it; the next opening starts from a fresh copy with no
// leftovers of the last role.
void RoleCardPopupController::Close() { platform::Object::Destroy(gameObject()); }

// ---- the container ----------------------------------------------------------------------

void RoleCardPopupElementsPanel::Awake() {
  if (RoleCardPopupTemplate) RoleCardPopupTemplate->gameObject()->SetActive(false);
}

void RoleCardPopupElementsPanel::Start() {
  GameInterfaceService& hub = RolesGame().Interface();
  if (hub.popupController) hub.popupController->roleCardPopupElementsPanel = this;
  subs_ += hub.OnRoleClicked.OnChanged.Subscribe([this](const RoleClickData& click) { HandleOnRoleClicked(click); });
  subs_ += hub.OnPlayerClicked.OnChanged.Subscribe([this](const PlayerClickData&) { CloseRoleCardIfOpen(); });
  // Looked up once: if there is no store at this moment, the move to name picking will not close
  // the card.
  if (GameObservations* store = RolesGame().Store())
    subs_ += store->gameInfo.OnDataChanged.Subscribe([this](const std::shared_ptr<GameInfo>& info) {
      if (info) HandleOnGameInfoChanged(*info);
    });
}

void RoleCardPopupElementsPanel::OnDestroy() {
  // The handlers capture this, so they must be gone before the container is.
  subs_.Clear();
  // Withdraws only its own registration; another container that has registered since then keeps
  // its place.
  if (PopupController* popups = RolesGame().Interface().popupController;
      popups && popups->roleCardPopupElementsPanel == this)
    popups->roleCardPopupElementsPanel = nullptr;
}

void RoleCardPopupElementsPanel::CloseRoleCardIfOpen() {
  CloseThenForget([](RoleCardPopupController& open) { open.Close(); });
}

void RoleCardPopupElementsPanel::UpdateRoleCardPopupAnchorRect(platform::RectTransform& anchor) {
  // Moves just the popup open now. Later ones are again created under the template's parent.
  if (RoleCardPopupController* open = open_.Get()) open->transform()->SetParent(&anchor, false);
}

void RoleCardPopupElementsPanel::HandleOnRoleClicked(const RoleClickData& click) {
  RoleCardPopupController* open = open_.Get();
  std::optional<Role> openRole;
  if (open && open->roleCardPopupPanel) openRole = open->roleCardPopupPanel->CurrentRole();
  else if (open) openRole = Role::NONE;
  const auto route = RoleCardPopupRules::OnRoleClick(click, openRole, RoleCardPopupTemplate.Get() != nullptr);
  // Closing comes before the copy is made, which keeps the container to one popup at a time.
  if (route.close) CloseRoleCardIfOpen();
  if (!route.open) return;
  // Dereferencing the template is fine here because OnRoleClick sets open only when told that a
  // template exists.
  platform::GameObject* made = platform::Templates::InstantiateCopy(*RoleCardPopupTemplate->gameObject(),
                                                                   RoleCardPopupTemplate->transform()->parent());
  // A failed copy, or one without the controller, is stored as null, and the test below then shows
  // nothing.
  SetOpenPopup(made ? made->GetComponent<RoleCardPopupController>() : nullptr);
  if (RoleCardPopupController* popup = open_.Get()) popup->Show(click.role);
}

void RoleCardPopupElementsPanel::HandleOnGameInfoChanged(const GameInfo& info) {
  if (info.gamePhase == GamePhase::PICK_NAMES) CloseRoleCardIfOpen();
}
