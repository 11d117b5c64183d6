#pragma once
// The cast catalog's silhouette lists: the role-card and stage silhouettes by id
// ("silhouetteAssets") and the ghosts' silhouettes by role ("playerSilhouetteAssets"), each
// naming the template to build. A catalog without either list gets the cast's own: one
// silhouette per faction ("Silhouettes/Faction<n>", the faction's number), every role showing
// its faction's, and the silhouette ids read as roles.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "rules/roles/RoleEnums.h"

struct SilhouetteAsset {
  std::string templateKey;
  int32_t silhouetteId = 0;
};
struct PlayerSilhouetteAsset {
  std::string templateKey;
  Role roleId = Role::NONE;
};

class CastSilhouettes {
 public:
  std::vector<SilhouetteAsset> silhouetteAssets;
  std::vector<PlayerSilhouetteAsset> playerSilhouetteAssets;

  // The lists of a catalog's text; an entry that is not an object with a string key and a
  // number is logged and left out.
  static CastSilhouettes FromCatalogText(const std::string& text);
  // The lists of the shipped cast catalog, read once.
  static const CastSilhouettes& Shipped();

  // The template of a ghost of `role`; none, with the error the cast logs, when the catalog
  // lists silhouettes but not this role's.
  std::optional<std::string> PlayerSilhouetteTemplate(Role role) const;
  // The template of silhouette `id`; an unknown id gives silhouette 0's, with a warning.
  std::optional<std::string> SilhouetteTemplate(int32_t id) const;

  // The cast's own silhouette of a faction.
  static std::string FactionTemplate(FactionType faction);
};

// Registers the cast's own silhouette templates, one per faction.
void RegisterSilhouetteTemplates();
