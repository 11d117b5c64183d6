#include "client/hud/PartyLobbyRules.h"

#include "client/shell/HomeServices.h"
#include "client/shell/Service.h"

RoleDeckBuilder PartyLobbyRules::PreviewDeck(GameType type) {
  RoleDeckBuilder deck;
  const RoleListData* list = Service::Exists() ? Service::Home().GameMode().GetRoleListData(type) : nullptr;
  if (!list) return deck;
  deck.roles = list->roles;
  deck.bannedRoles = list->bans;
  deck.modifierCards = list->hostOptions;
  return deck;
}
