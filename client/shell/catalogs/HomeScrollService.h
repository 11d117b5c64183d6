#pragma once
// The scroll catalog: every increase (blessed) and decrease (cursed) scroll with its role,
// name key and picture, as the decorations the personalization panels, the shop and the role
// reveal show. Owning and equipping scrolls is the inventory's business.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "client/shell/ServiceBase.h"
#include "client/shell/catalogs/DecorationService.h"
#include "rules/roles/RoleEnums.h"

namespace Game::Scrolls {

enum class ScrollType : int32_t { Increase = 0, Decrease = 1, Count = 2 };

struct GameScrollInfo {
  int32_t id = 0;  // 0 is the no-scroll entry
  int32_t lots = 0;
  Role role{};
  ScrollType scrollType = ScrollType::Increase;
  std::string l10nNameKey;
};

struct GameScroll {
  std::string name;    // the entry's own name, for log lines
  std::string sprite;  // content key of the picture
  GameScrollInfo gameScrollInfo;
};

// The catalog "CatalogOfScrolls".
struct CatalogOfScrolls {
  std::vector<GameScroll> scrolls;
  static std::optional<CatalogOfScrolls> FromCatalog(const nlohmann::json& json);
};

// A plain list of scroll records for content tools; the client itself reads the catalog.
struct GameScrollData {
  std::vector<GameScrollInfo> scrolls;
};

// The parts of one scroll picture at the role reveal: the increase or decrease backdrop, the
// scroll's own picture (or the locked or empty-slot picture where a position holds no scroll)
// and the text under it, which the reveal's own content fills.
struct UIScrollData {
  std::string backgroundSprite;
  std::string roleSprite;
  std::string xpText;
};

}  // namespace Game::Scrolls

using Game::Scrolls::CatalogOfScrolls;
using Game::Scrolls::GameScroll;
using Game::Scrolls::GameScrollData;
using Game::Scrolls::GameScrollInfo;
using Game::Scrolls::ScrollType;
using Game::Scrolls::UIScrollData;

class HomeScrollService : public ServiceBase {
 public:
  struct ScrollInfo {
    Role role{};
    ItemTypeCategory category = ItemTypeCategory::Scroll;
    ScrollDecoration decoration;
    int32_t id = 0;
  };

  int64_t Preload() override;
  // Rebuilds the lookups and lists from empty.
  void Init() override;

  // Pointers into the lookups stay valid until the next Init.
  const ScrollDecoration* GetScrollDecoration(int32_t decorID) const;
  const ScrollDecoration* GetCursedScrollDecoration(int32_t decorID) const;
  const ScrollDecoration* GetScrollDecorationByID(int32_t decorID) const;
  bool IsIncreaseScroll(int32_t scrollId) const;
  const ScrollDecoration* GetScrollDecorationByRoleID(int32_t roleID) const;
  const std::vector<ScrollDecoration>* GetAllScrollDecorationsByType(DecorationType decorationType) const;
  const std::vector<ScrollDecoration>& GetIncreaseScrolls() const { return increaseScrolls_; }
  const std::vector<ScrollDecoration>& GetDecreaseScrolls() const { return decreaseScrolls_; }

 private:
  std::map<int32_t, ScrollInfo> scrollInfoLookup_;
  std::map<int32_t, ScrollInfo> cursedScrollInfoLookup_;
  std::vector<ScrollDecoration> increaseScrolls_;
  std::vector<ScrollDecoration> decreaseScrolls_;
  std::optional<CatalogOfScrolls> catalogOfScrolls_;
  bool initialized = false;
};
