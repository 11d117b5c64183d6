/*
 * Drives a role tile: it shows the role's name, icon and ban mark, and turns clicks into deck
 * additions or role-click broadcasts. HandleClick gathers the host and mode facts,
 * RoleTileRules::OnClick chooses the action, and TileClick packs the broadcast. SetData stores the
 * role that clicks and the ban mark go by, so it must run before either is meaningful; after
 * Start, deck changes refresh the mark.
 */
#include "client/roles/RoleCardListItem.h"

#include <algorithm>

#include "client/game/GameSimulation.h"
#include "client/game/RoleService.h"
#include "client/roles/RoleDeckHelper.h"
#include "client/roles/RolesGame.h"
#include "client/shell/ClientRoleExtensions.h"

namespace {

bool Contains(const std::vector<Role>& list, Role role) { return std::find(list.begin(), list.end(), role) != list.end(); }

}  // namespace

namespace RoleTileRules {

ClickAction OnClick(PointerButton button, bool isHost, bool customGame) {
  // Whatever the host tests do not catch falls through to RequestCard: a guest's right click does,
  // and so does a host's left click outside a custom game.
  if (button == PointerButton::Middle) return ClickAction::Nothing;
  if (isHost && button == PointerButton::Right) return ClickAction::OpenMenu;
  if (isHost && button == PointerButton::Left && customGame) return ClickAction::AddToDeck;
  return ClickAction::RequestCard;
}

RoleClickData TileClick(Role role, PointerButton button, const RoleClickRouting::Keys& keys, bool withDeckHints,
                        const RoleDeckBuilder& deck) {
  RoleClickData click;
  click.role = role;
  click.button = button;
  click.isShift = keys.shift();
  click.isControl = keys.control();
  click.isMention = false;
  click.allowAdd = true;
  // With hints, a banned role gives allowAdd false, allowRemove true and isBan true; a role in the
  // deck and not banned gives true, true and false. Without hints allowAdd stays true and the deck
  // is not read.
  if (withDeckHints) {
    const bool banned = Contains(deck.bannedRoles, role);
    click.allowAdd = !banned;
    click.allowRemove = Contains(deck.roles, role) || banned;
    click.isBan = banned;
  }
  return click;
}

}  // namespace RoleTileRules

void RoleCardListItem::Start() {
  if (FWK_Button* button = roleCard.Get()) {
    // Left and right clicks both come from the RightClickable on the button's object, so a tile
    // without one does not react to them.
    if (RightClickable* clicks = button->gameObject()->GetComponent<RightClickable>()) {
      subs_ += clicks->onLeftClick().Subscribe([this] { HandleClick(PointerButton::Left); });
      subs_ += clicks->onRightClick().Subscribe([this] { HandleClick(PointerButton::Right); });
    }
  }
  if (highlight) highlight->SetActive(false);
  if (GameSimulation* sim = RolesGame().Game().GetCurrentGameSim())
    subs_ += sim->roleDeckBuilder.OnChanged.Subscribe([this](const std::shared_ptr<RoleDeckBuilder>& deck) {
      if (deck) HandleOnRoleDeckBuilderDataChanged(*deck);
    });
}

void RoleCardListItem::SetData(Role newRole) {
  role = newRole;
  const Role known = RolesGame().Roles().GetRoleInfo(newRole).role;
  if (roleName) roleName->SetText(ClientRoleExtensions::ToDisplayString(known));
  // The icon is looked up by the role passed in, while the name uses the role the service
  // returned. An entry with an empty icon clears the sprite; no entry leaves it unchanged.
  if (const UIRoleDataInstance* entry = uiRoleData ? uiRoleData->FindDeckEntry(newRole) : nullptr; entry && roleImage)
    roleImage->SetSprite(entry->roleIcon.empty() ? nullptr : platform::Sprite::Create(entry->roleIcon, {96, 96}));
  // The subscription reports later changes, so the mark is drawn here from the deck as it stands.
  HandleOnRoleDeckBuilderDataChanged(RoleDeckHelper::GetRoleDeckBuilder());
}

void RoleCardListItem::HandleOnRoleDeckBuilderDataChanged(const RoleDeckBuilder& deck) {
  if (bannedImageGO) bannedImageGO->SetActive(Contains(deck.bannedRoles, role));
  if (roleImage) roleImage->SetVerticesDirty();
}

void RoleCardListItem::HandleClick(PointerButton button) {
  const GameView game = RolesGame().Game();
  const bool custom = game.IsCustomMode();
  switch (RoleTileRules::OnClick(button, game.AmIHost(), custom)) {
    case RoleTileRules::ClickAction::Nothing:
      return;
    case RoleTileRules::ClickAction::OpenMenu:
      PlaySound(kClickSound);
      RolesGame().Interface().BroadcastRoleClicked(RoleTileRules::TileClick(
          role, button, RoleClickRouting::CurrentKeys(), true, RoleDeckHelper::GetRoleDeckBuilder()));
      return;
    case RoleTileRules::ClickAction::AddToDeck:
      // A refusal has played the error sound and shown its warning already.
      if (!RoleDeckHelper::CanAddRoleToRoleList(role, true)) return;
      PlaySound(kClickSound);
      if (GameSimulation* sim = game.GetCurrentGameSim()) sim->AddRoleToRoleDeck(role);
      return;
    case RoleTileRules::ClickAction::RequestCard:
      RequestShowRoleCard(button);
      return;
  }
}

void RoleCardListItem::RequestShowRoleCard(PointerButton button) {
  PlaySound(kClickSound);
  // An empty deck will do, because TileClick does not look at it when the hints are off.
  RolesGame().Interface().BroadcastRoleClicked(
      RoleTileRules::TileClick(role, button, RoleClickRouting::CurrentKeys(), false, RoleDeckBuilder{}));
}

void RoleCardListItem::OnPointerEnter(platform::PointerEventData&) {
  if (highlight) highlight->SetActive(true);
  // The tile hands itself over, so the listener can read its role.
  if (onHovered) onHovered(*this);
}

void RoleCardListItem::OnPointerExit(platform::PointerEventData&) {
  if (highlight) highlight->SetActive(false);
}
