#pragma once
// The one shared state of the shop scene. The scene's root component owns it and hands it to
// every panel when the scene starts; panels never call each other, they set and follow these
// properties. Everything dies with the scene, so no visit sees the last one's choices.

#include <cstdint>
#include <memory>

#include "client/shell/catalogs/HomeShopService.h"
#include "client/shell/navigation/TransitionOverlay.h"
#include "foundation/containers/Observable.h"
#include "platform/core/EnumNames.h"
#include "platform/core/Event.h"

// The group of items a left-hand button chooses.
#define ZIRE_SHOP_VIEW_MODES(X) \
  X(None, 0)                    \
  X(Characters, 1)              \
  X(Skins, 2)                   \
  X(Pets, 3)                    \
  X(Scrolls, 4)                 \
  X(Exteriors, 5)               \
  X(Interiors, 6)               \
  X(AccountItems, 7)            \
  X(Bundles, 9)
ZIRE_ENUM(HxmShopViewMode, int32_t, ZIRE_SHOP_VIEW_MODES)

// The one catalogue category whose items the list shows.
#define ZIRE_SHOP_SUBVIEWS(X) \
  X(None, 0)                  \
  X(Characters, 1)            \
  X(Skins, 2)                 \
  X(Pets, 3)                  \
  X(AccountItems, 4)          \
  X(Houses, 6)                \
  X(LawnDecorations, 7)       \
  X(Pathways, 8)              \
  X(WallDecorations, 9)       \
  X(Trims, 10)                \
  X(Floors, 11)               \
  X(Rugs, 12)                 \
  X(Walls, 13)                \
  X(Corners, 14)              \
  X(Scrolls, 15)              \
  X(CursedScrolls, 16)        \
  X(DeathAnimations, 17)      \
  X(Maps, 18)                 \
  X(Bundles, 19)
ZIRE_ENUM(HxmShopSubview, int32_t, ZIRE_SHOP_SUBVIEWS)

class HxmShopSubviewExtnsions {
 public:
  HxmShopSubviewExtnsions() = delete;
  // The category a subview lists; Undefined for None and any unknown number.
  static ItemTypeCategory ToItemTypeCategory(HxmShopSubview subview);
};

class HxmShopState {
 public:
  using ItemPtr = IShopService::ItemPtr;  // null: no item
  // Where the 3D preview looks.
  enum class CameraChoice : int32_t { Character = 0, Pathway = 1, Inside = 2, Corner = 3, Wall = 4, ZeraCenter = 5, Map = 6 };

  // Raised by the buy button for an owned name change; the name-change controller follows it.
  platform::Event<> showNameChangeDialog;
  StateProperty<SceneChangeUiBlackout::Behavior> sceneChangeBlackoutBehavior{SceneChangeUiBlackout::Behavior::Shown};
  StateProperty<HxmShopViewMode> shopViewMode{HxmShopViewMode::None};
  StateProperty<HxmShopSubview> shopSubview{HxmShopSubview::None};
  StateProperty<ItemPtr> selectedItem;
  // Null: no purchase is being confirmed.
  StateProperty<ItemPtr> confirmPurchaseItem;
  StateProperty<int32_t> confirmPurchaseAmt{1};
  StateProperty<CameraChoice> cameraChoice{CameraChoice::Character};
};
