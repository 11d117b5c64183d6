/*
 * Turns the scroll catalog into decorations that can be found by id, by role or by decoration
 * type. Preload stores the parsed catalog, and Init then splits its entries by scroll type into an
 * increase and a decrease side, each with a map by id and a list in catalog order. The two are
 * filled together, so an entry refused by the map is absent from the list as well. The lookups
 * read only what Init built, so they find nothing before it has run.
 */
#include "client/shell/catalogs/HomeScrollService.h"

#include "client/shell/catalogs/CatalogSupport.h"

using detail::Read;

namespace Game::Scrolls {

std::optional<CatalogOfScrolls> CatalogOfScrolls::FromCatalog(const nlohmann::json& json) {
  return detail::ReadCatalog<CatalogOfScrolls>(json, "scrolls", "CatalogOfScrolls", [&]() -> std::optional<CatalogOfScrolls> {
    CatalogOfScrolls c;
    detail::ForEachEntry(json, "scrolls", [&](const nlohmann::json& e) {
      GameScroll s;
      Read(e, "name", s.name);
      Read(e, "sprite", s.sprite);
      if (const nlohmann::json* i = detail::Member(e, "gameScrollInfo")) {
        int32_t role = 0, type = 0;
        Read(*i, "id", s.gameScrollInfo.id);
        Read(*i, "lots", s.gameScrollInfo.lots);
        Read(*i, "role", role);
        Read(*i, "scrollType", type);
        Read(*i, "l10nNameKey", s.gameScrollInfo.l10nNameKey);
        // The range is checked while the role is still a plain int, because the cast below would
        // hide a bad number. The scroll type is cast unchecked and sorted out by the switch in
        // Init.
        if (role < 0 || role > 255) throw detail::CatalogFormatError("role " + std::to_string(role) + " is not a role number");
        s.gameScrollInfo.role = static_cast<Role>(role);
        s.gameScrollInfo.scrollType = static_cast<ScrollType>(type);
      }
      c.scrolls.push_back(std::move(s));
    });
    return c;
  });
}

}  // namespace Game::Scrolls

int64_t HomeScrollService::Preload() {
  LoadCatalogAsync<CatalogOfScrolls>("CatalogOfScrolls", [this](LoadResult result, std::optional<CatalogOfScrolls> c) {
    if (result != LoadResult::Succeeded || !c) {
      MarkPreloadFailed();  // start-up must hear of it rather than wait
      return;
    }
    // The catalog is stored before the flag is set, so whoever sees isPreloaded_ finds the data in
    // place.
    catalogOfScrolls_ = std::move(c);
    isPreloaded_ = true;
  });
  return 0;
}

void HomeScrollService::Init() {
  initialized = true;
  // Without clearing, a second Init would find each id already present and report the whole
  // catalog as duplicates.
  scrollInfoLookup_.clear();
  cursedScrollInfoLookup_.clear();
  increaseScrolls_.clear();
  decreaseScrolls_.clear();
  // A named empty list lets the reference below bind to either side without copying the catalog's
  // vector. With no catalog the loop does nothing and the service still becomes ready, with empty
  // lookups.
  const std::vector<GameScroll> none;
  const auto& scrolls = catalogOfScrolls_ ? catalogOfScrolls_->scrolls : none;
  detail::CatalogInfo("catalogOfScrolls has " + std::to_string(scrolls.size()) + " scrolls");
  for (const GameScroll& scroll : scrolls) {
    const GameScrollInfo& info = scroll.gameScrollInfo;
    ScrollDecoration decoration;
    decoration.roleID = static_cast<int32_t>(info.role);
    decoration.sprite = scroll.sprite;
    decoration.decorationID = info.id;
    decoration.l10nNameKey = info.l10nNameKey;
    ScrollInfo entry{info.role, ItemTypeCategory::Scroll, decoration, info.id};
    switch (info.scrollType) {
      case ScrollType::Decrease:
        // The first of a repeated id stays findable; the list keeps it once too.
        if (!cursedScrollInfoLookup_.emplace(info.id, entry).second) {
          detail::CatalogWarning("Skipped duplicate decrease scroll " + std::to_string(info.id) + ".");
          break;
        }
        decreaseScrolls_.push_back(decoration);
        break;
      case ScrollType::Increase:
        if (!scrollInfoLookup_.emplace(info.id, entry).second) {
          detail::CatalogError("DUPE SCROLL!");
          break;
        }
        increaseScrolls_.push_back(decoration);
        break;
      // Reached by numbers other than 0 and 1, such as Count (2). The entry is logged by its own
      // name and left out of the maps and lists.
      default:
        detail::CatalogError("Got a scroll that's not a correct type. " + scroll.name);
        break;
    }
  }
  isReady_ = true;
}

const ScrollDecoration* HomeScrollService::GetScrollDecoration(int32_t decorID) const {
  auto it = scrollInfoLookup_.find(decorID);
  return it == scrollInfoLookup_.end() ? nullptr : &it->second.decoration;
}

const ScrollDecoration* HomeScrollService::GetCursedScrollDecoration(int32_t decorID) const {
  auto it = cursedScrollInfoLookup_.find(decorID);
  return it == cursedScrollInfoLookup_.end() ? nullptr : &it->second.decoration;
}

// The increase side is asked first, so an id used by both kinds gives the increase scroll.
const ScrollDecoration* HomeScrollService::GetScrollDecorationByID(int32_t decorID) const {
  if (const ScrollDecoration* d = GetScrollDecoration(decorID)) return d;
  return GetCursedScrollDecoration(decorID);
}

bool HomeScrollService::IsIncreaseScroll(int32_t scrollId) const { return GetScrollDecoration(scrollId) != nullptr; }

// Only increase scrolls are searched. If several share a role, the first in catalog order is
// returned.
const ScrollDecoration* HomeScrollService::GetScrollDecorationByRoleID(int32_t roleID) const {
  for (const ScrollDecoration& d : increaseScrolls_)
    if (d.roleID == roleID) return &d;
  return nullptr;
}

// The numbered slots of one kind share one list, and Trinket is served the increase list. The
// pointer leads to the member itself, so its contents change when Init runs again.
const std::vector<ScrollDecoration>* HomeScrollService::GetAllScrollDecorationsByType(DecorationType decorationType) const {
  using DT = DecorationType;
  switch (decorationType) {
    case DT::IncreaseScroll1: case DT::IncreaseScroll2: case DT::IncreaseScroll3: case DT::IncreaseScroll4:
    case DT::IncreaseScroll5: case DT::Trinket:
      return &increaseScrolls_;
    case DT::DecreaseScroll1: case DT::DecreaseScroll2: case DT::DecreaseScroll3: case DT::DecreaseScroll4:
    case DT::DecreaseScroll5:
      return &decreaseScrolls_;
    default:
      detail::CatalogWarning("GetAllScrollDecorationsByType doesn't support decoration type " +
                             Game::Decorations::DecorationTypeToString(decorationType));
      return nullptr;
  }
}
