/*
 * Decides which template a silhouette is built from. Catalog text is parsed into two lists, with
 * bad entries dropped one by one, and lookups scan those lists by role or by id. An empty list
 * switches its lookup to the per-faction templates, which are registered on demand, while a filled
 * list that lacks the role or id is reported in the log. A lookup can therefore return no
 * template, and callers must be ready for that.
 */
#include "client/world/cast/CastSilhouettes.h"

#include <nlohmann/json.hpp>

#include "client/world/art/FigureArt.h"
#include "platform/content/ContentSystem.h"
#include "platform/core/GameObject.h"
#include "platform/core/PlatformLog.h"
#include "platform/core/Templates.h"
#include "rules/roles/RoleExtensions.h"

namespace {

void Warn(platform::LogLevel level, const std::string& text) { platform::PlatformLog(level, text); }

// Each entry of a list: an object with a string "templateKey" and the number `idField`.
template <typename Entry, typename Store>
void ReadList(const nlohmann::json& catalog, const char* list, const char* idField, std::vector<Entry>& out, Store store) {
  // A list that is missing altogether is normal and passes silently; only one of the wrong type is
  // logged. In both cases `out` stays empty, which later selects the faction templates.
  const auto it = catalog.find(list);
  if (it == catalog.end()) return;
  if (!it->is_array()) {
    Warn(platform::LogLevel::Warning, std::string("The cast catalog's ") + list + " is not a list; it is left out.");
    return;
  }
  for (const nlohmann::json& e : *it) {
    const auto key = e.is_object() ? e.find("templateKey") : e.end();
    const auto id = e.is_object() ? e.find(idField) : e.end();
    // The order of the tests matters: the iterators are dereferenced only after the entry is known
    // to be an object and both fields were found. A number written as 3.0 is a float to the parser
    // and is refused here.
    if (!e.is_object() || key == e.end() || !key->is_string() || id == e.end() || !id->is_number_integer()) {
      Warn(platform::LogLevel::Warning, std::string("The cast catalog's ") + list + " has an entry without a template or " + idField +
                                            "; it is left out.");
      continue;
    }
    Entry entry;
    entry.templateKey = key->get<std::string>();
    // The id is passed on at 64 bits, and each list's `store` decides how to narrow it.
    store(entry, id->get<int64_t>());
    out.push_back(std::move(entry));
  }
}

}  // namespace

CastSilhouettes CastSilhouettes::FromCatalogText(const std::string& text) {
  CastSilhouettes lists;
  // With exceptions turned off, malformed text gives a discarded value, which is not an object, so
  // the result is two empty lists.
  const nlohmann::json catalog = nlohmann::json::parse(text, nullptr, false);
  if (!catalog.is_object()) return lists;
  ReadList(catalog, "silhouetteAssets", "silhouetteId", lists.silhouetteAssets,
           [](SilhouetteAsset& a, int64_t id) { a.silhouetteId = static_cast<int32_t>(id); });
  ReadList(catalog, "playerSilhouetteAssets", "roleId", lists.playerSilhouetteAssets, [](PlayerSilhouetteAsset& a, int64_t id) {
    // Ids outside 0 to 255 keep their entry but lose their role: 300 is stored as Role::NONE.
    a.roleId = id >= 0 && id <= 255 ? static_cast<Role>(id) : Role::NONE;
  });
  return lists;
}

const CastSilhouettes& CastSilhouettes::Shipped() {
  // The result is kept for the whole run, a failed load included: the empty lists then stay, and
  // with them the faction templates.
  static const CastSilhouettes shipped = [] {
    const std::optional<nlohmann::json> catalog = platform::content::CurrentContent().LoadCatalog("CastOfCharactersFlatpacked");
    return catalog ? FromCatalogText(catalog->dump()) : CastSilhouettes{};
  }();
  return shipped;
}

std::string CastSilhouettes::FactionTemplate(FactionType faction) {
  std::string key = "Silhouettes/Faction" + std::to_string(static_cast<int>(faction));
  // The cast's own silhouettes are there whenever one is asked for, wherever the templates
  // were (or were not yet) registered.
  if (!platform::Templates::IsRegistered(key)) RegisterSilhouetteTemplates();
  return key;
}

std::optional<std::string> CastSilhouettes::PlayerSilhouetteTemplate(Role role) const {
  if (playerSilhouetteAssets.empty()) return FactionTemplate(RoleExtensions::GetFaction(role));
  // With duplicate roles the first entry wins.
  for (const PlayerSilhouetteAsset& a : playerSilhouetteAssets)
    if (a.roleId == role) return a.templateKey;
  Warn(platform::LogLevel::Error, "Failed to find playerSilhouetteAssetsByRole for role " + std::to_string(static_cast<int>(role)));
  return std::nullopt;
}

std::optional<std::string> CastSilhouettes::SilhouetteTemplate(int32_t id) const {
  // Only the low byte of the id is read as the role: 258 (0x102) gives role 2.
  if (silhouetteAssets.empty()) return FactionTemplate(RoleExtensions::GetFaction(static_cast<Role>(id & 0xff)));
  const SilhouetteAsset* fallback = nullptr;
  for (const SilhouetteAsset& a : silhouetteAssets) {
    if (a.silhouetteId == id) return a.templateKey;
    // Remembered in passing, so one scan serves both the match and the fallback. It stays null
    // when the catalog has no silhouette 0, and the lookup then returns nothing.
    if (a.silhouetteId == 0) fallback = &a;
  }
  Warn(platform::LogLevel::Warning, "Failed to find silhouette " + std::to_string(id) + "; silhouette 0 stands in");
  if (fallback) return fallback->templateKey;
  return std::nullopt;
}

void RegisterSilhouetteTemplates() {
  // UNKNOWN is included, so it has to remain the highest faction number for every faction to get a
  // template. The key must be spelled as in FactionTemplate.
  for (int f = 0; f <= static_cast<int>(FactionType::UNKNOWN); ++f) {
    const auto faction = static_cast<FactionType>(f);
    platform::Templates::Register("Silhouettes/Faction" + std::to_string(f), [faction](platform::GameObject& root) {
      BuildSilhouetteFigure(root, faction);
    });
  }
}
