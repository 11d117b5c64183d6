#pragma once
// HomeInterfaceService: shared interface state of the home side (the home view, the frame-rate
// display and chat-test switches, whether the on-screen keyboard is up, the shop item to open
// on) and the screen facts layouts follow (the usable rectangle, the screen mode, the diagonal
// and density). It registers the inline-sprite sheets of rich text and hands out the common
// interface sprites of its catalog.
//
// Catalog-backed: Preload loads "CatalogOfCommonInterfaceElements" and downloads what the
// sprite sheets need; it counts as preloaded once both are done, in whichever order. Init
// registers the seven sheets. Main thread only.

#include <cstdint>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "client/shell/ServiceBase.h"
#include "foundation/containers/Observable.h"
#include "foundation/logging/Logging.h"
#include "platform/content/ContentSystem.h"
#include "platform/core/Event.h"
#include "platform/input/InputSource.h"
#include "protocol/home/HomeMessageEnums.h"

enum class HomeView : int32_t { DEFAULT = 0, BROWSER = 1, SHOP = 2, CAULDRON = 3 };
enum class ScreenMode : int32_t { PlatformDefault = 0, PC = 1, Mobile = 2, IOSOverride = 3 };

// The catalog of the sprites many screens share; each field is a sprite's content key.
struct CatalogOfCommonInterfaceElements {
  std::string noSelection;
  std::string locked;
  std::string increaseScrollImage;
  std::string decreaseScrollImage;

  // None unless the JSON object holds the four fields as texts.
  static std::optional<CatalogOfCommonInterfaceElements> FromJson(const nlohmann::json& catalog);
};

class HomeInterfaceService : public ServiceBase {
 public:
  using ItemTypeCategory = Home::Shared::Enums::ItemTypeCategory;
  struct ShopItemToShow {
    ItemTypeCategory category = ItemTypeCategory::Undefined;
    int32_t id = -1;  // -1: no item
  };

  static constexpr const char* kCatalogKey = "CatalogOfCommonInterfaceElements";
  static constexpr const char* kSpriteDependencyKey = "RtxSpriteAssets/Cast.asset";

  // Content null: the current content system.
  HomeInterfaceService(ILogger& logger, const platform::input::IInputSource& input,
                       platform::content::ContentSystem* content = nullptr);

  StateProperty<HomeView> View{HomeView::DEFAULT};
  StateProperty<bool> EnableDisplayFPS{false};
  StateProperty<bool> RunChatTest{false};
  StateProperty<bool> IsVirtualKeyboardVisible{false};
  ShopItemToShow shopItemToShow;

  int64_t Preload() override;
  void Init() override;
  // Called by the application every frame; nothing to do yet.
  void Poll() {}

  // The usable rectangle (origin bottom left): the safe area, or from the on-screen keyboard's
  // top edge to the screen's top when asked to respect a visible keyboard.
  platform::input::ScreenRect GetSafeArea(ScreenMode screenMode, bool shouldRespectVirtualKeyboard) const;
  // The keyboard's share of the display's height, 0 to 1, and its height in pixels.
  float GetKeyboardHeightPercent(bool includeInput) const;
  int32_t GetKeyboardHeightInScreenPixels(bool includeInput) const;

  // Mobile on every platform of this build.
  static ScreenMode GetScreenMode() { return ScreenMode::Mobile; }
  static float GetMobileScreenSizeCutoff() { return 13; }
  // The diagonal in inches.
  float GetScreenSizeDiagonalSize() const;
  // The reported density, or 150 when it is unknown or implausible (below 25, above 1000).
  float GetScreenDpi() const;

  // The catalog's sprites; empty before the catalog has loaded.
  std::string GetNoSelectionSprite() const;
  std::string GetLockedSprite() const;
  std::string GetIncreaseScrollSprite() const;
  std::string GetDecreaseScrollSprite() const;
  const std::optional<CatalogOfCommonInterfaceElements>& catalogOfCommonInterfaceElements() const { return catalog_; }

 private:
  void TestPreloaded();
  platform::content::ContentSystem& Content() const;

  ILogger& logger_;
  const platform::input::IInputSource& input_;
  platform::content::ContentSystem* content_;
  std::optional<CatalogOfCommonInterfaceElements> catalog_;
  bool spriteDependenciesDownloaded_ = false;
  platform::SubscriptionSet loads_;
};
