/*
 * Draws one row of the deck view and turns its clicks into deck edits or role clicks. SetData and
 * EnableSeparator both start from Reset, so a reused row carries nothing over from its last use.
 * ValidateButtons then works out which buttons the player may have and connects the handlers
 * afresh; it runs again whenever the capability changes. The two bCanHave flags it sets drive the
 * hover buttons and are passed on with each role click.
 */
#include "client/roles/RoleDeckListItem.h"

#include "client/game/GameInterfaceService.h"
#include "client/game/GameSimulation.h"
#include "client/roles/RoleDeckHelper.h"
#include "client/roles/RolesGame.h"
#include "client/shell/ClientRoleExtensions.h"
#include "client/shell/interface/HomeInterfaceService.h"
#include "rules/records/GamePhases.h"
#include "rules/roles/RoleExtensions.h"

namespace {

bool PhoneScreen() {
  const ScreenMode mode = RolesGame().GetScreenMode();
  return mode == ScreenMode::Mobile || mode == ScreenMode::IOSOverride;
}

bool HostOfCustomGame() {
  const GameView game = RolesGame().Game();
  return game.AmIHost() && GameTypeExtensions::IsCustomVariant(game.GetCurrentGameType());
}

// An empty key gives no sprite at all; otherwise the icon is made at 96 by 96.
std::shared_ptr<platform::Sprite> SpriteOf(const std::string& key) {
  return key.empty() ? nullptr : platform::Sprite::Create(key, {96, 96});
}

}  // namespace

void RoleDeckListItem::Start() {
  // Host rights may change while the row is on screen, so the buttons are worked out again on each
  // capability change. The handler captures `this`, so OnDestroy has to drop the subscription.
  if (GameSimulation* sim = RolesGame().Game().GetCurrentGameSim())
    capability_ = sim->capability.OnChanged.Subscribe([this](const Capability&) { ValidateButtons(); });
}

void RoleDeckListItem::OnDestroy() {
  RemoveAllButtonListeners();
  capability_.Reset();
}

void RoleDeckListItem::RemoveAllButtonListeners() {
  if (addRole) addRole->onClick.RemoveAllListeners();
  if (removeRole) removeRole->onClick.RemoveAllListeners();
  // Resetting a subscription ends it, so the row's click handlers go together with those of the
  // buttons.
  leftClick_.Reset();
  rightClick_.Reset();
}

// Clears the contents and flags but leaves the row's own active state, listItemButton and the
// listeners alone; the callers set those.
void RoleDeckListItem::Reset() {
  SetActive(addRole.Get(), false);
  SetActive(removeRole.Get(), false);
  SetActive(background.Get(), false);
  SetActive(roleName.Get(), false);
  SetActive(roleImage.Get(), false);
  SetActive(separatorGO.Get(), false);
  SetActive(separatorBannedGO.Get(), false);
  role = Role::NONE;
  isBan = false;
  bCanHaveAddButton = false;
  bCanHaveMinusButton = false;
}

void RoleDeckListItem::SetData(Role newRole, bool newIsBan) {
  Reset();
  role = newRole;
  isBan = newIsBan;
  if (roleName) roleName->SetText(ClientRoleExtensions::ToColorizedDisplayString(role));
  SetActive(roleName.Get(), true);
  SetActive(roleImage.Get(), true);
  if (roleImage) {
    if (isBan) {
      roleImage->SetSprite(bannedSprite);
    } else {
      // A missing table and a missing entry are handled alike: the icon is cleared, so a reused
      // row can't keep the picture of its former role.
      const UIRoleDataInstance* entry = uiRoleData ? uiRoleData->FindDeckEntry(role) : nullptr;
      // Every shown entry is expected in the display table; without one the icon stays empty.
      roleImage->SetSprite(entry ? SpriteOf(entry->roleIcon) : nullptr);
    }
  }
  SetActive(gameObject(), true);
  // Must come last: it reads `role`, `isBan` and the separators' active state, all settled above.
  ValidateButtons();
}

void RoleDeckListItem::EnableSeparator(bool enable, bool banned) {
  Reset();
  SetActive(listItemButton.Get(), !enable);
  if (banned) {
    SetActive(separatorBannedGO.Get(), enable);
    // Set after Reset, which has just cleared it.
    isBan = true;
  } else {
    SetActive(separatorGO.Get(), enable);
  }
  SetActive(gameObject(), true);
}

void RoleDeckListItem::ShowBackground() { SetActive(background.Get(), true); }

bool RoleDeckListItem::IsSeparator() const {
  return (separatorGO && separatorGO->activeSelf()) || (separatorBannedGO && separatorBannedGO->activeSelf());
}

void RoleDeckListItem::ShowButtons() {
  SetActive(addRole.Get(), bCanHaveAddButton);
  SetActive(removeRole.Get(), bCanHaveMinusButton);
}

void RoleDeckListItem::OnPointerExit() {
  SetActive(addRole.Get(), false);
  SetActive(removeRole.Get(), false);
}

void RoleDeckListItem::ValidateButtons() {
  // Both buttons start hidden, so a permission that has been lost disappears at once.
  SetActive(addRole.Get(), false);
  SetActive(removeRole.Get(), false);
  const bool separator = IsSeparator();
  bCanHaveMinusButton = HostOfCustomGame() && !separator;
  // Old listeners go before new ones are added. This method runs many times on the same row, and
  // without this step one click would send several edits.
  RemoveAllButtonListeners();
  SetActive(listItemButton.Get(), !separator);
  // The rules are asked only for a host's non-banned entry, and quietly, because this is a redraw
  // and not an attempt to add.
  bCanHaveAddButton = bCanHaveMinusButton && !isBan && RoleDeckHelper::CanAddRoleToRoleList(role, false);
  // The buttons otherwise wait for a hover, so on a phone layout they are shown straight away.
  if (PhoneScreen()) ShowButtons();
  if (bCanHaveMinusButton) {
    // The handler reads `role` when clicked, not when connected.
    if (!isBan && addRole) addRole->onClick.AddListener([this] { SendAdd(); });
    if (removeRole) removeRole->onClick.AddListener([this] { SendRemove(); });
  }
  if (!separator && roleButton) {
    leftClick_ = roleButton->onLeftClick().Subscribe([this] { OnClickRoleButton(PointerButton::Left); });
    rightClick_ = roleButton->onRightClick().Subscribe([this] { OnClickRoleButton(PointerButton::Right); });
  }
}

void RoleDeckListItem::SendAdd() {
  GameSimulation* sim = RolesGame().Game().GetCurrentGameSim();
  if (!sim) return;
  PlaySound(kClickSound);
  sim->AddRoleToRoleDeck(role);
}

void RoleDeckListItem::SendRemove() {
  GameSimulation* sim = RolesGame().Game().GetCurrentGameSim();
  if (!sim) return;
  PlaySound(kClickSound);
  if (isBan)
    sim->RemoveBannedRoleFromRoleDeck(role);
  else
    sim->RemoveRoleFromRoleDeck(role);
}

void RoleDeckListItem::OnClickRoleButton(PointerButton button, const RoleClickRouting::Keys& keys) {
  if (button == PointerButton::Middle) return;
  // The shortcut skips the minus button, so it checks phase and host rights itself. SendRemove
  // plays the click sound, so this path returns before the one below.
  if (RolesGame().Game().IsLobbyPhase() && HostOfCustomGame() && button == PointerButton::Left && keys.control()) {
    SendRemove();
    return;
  }
  PlaySound(kClickSound);
  RoleClickData click = RoleClickRouting::FromLink(role, button, keys);
  // The click carries what this row allows, so its receivers needn't run the deck rules again.
  click.allowAdd = bCanHaveAddButton && !isBan;
  click.allowRemove = bCanHaveMinusButton;
  click.isBan = isBan;
  RolesGame().Interface().BroadcastRoleClicked(click);
}
