/*
 * Copies a game mode's preset roles, bans and host options into a new deck, left empty without
 * home services or a preset.
 */
#include "client/hud/PartyLobbyRules.h"

#include "client/hud/HudGame.h"
#include "client/shell/catalogs/GameModeService.h"

RoleDeckBuilder PartyLobbyRules::PreviewDeck(GameType type) {
  RoleDeckBuilder deck;
  const RoleListData* list = HudGame().HasHome() ? HudGame().GameModes().GetRoleListData(type) : nullptr;
  if (!list) return deck;
  deck.roles = list->roles;
  deck.bannedRoles = list->bans;
  deck.modifierCards = list->hostOptions;
  return deck;
}
