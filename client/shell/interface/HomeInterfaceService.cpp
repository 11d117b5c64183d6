/*
 * Loads the shared sprite catalog and the inline-sprite sheets, and works out screen measurements
 * for layouts from the input source. Preload starts two independent loads whose callbacks both end
 * in TestPreloaded, so the service counts as preloaded only after the second success. Init then
 * reads the sheets and registers them, along with the mention styles, in global tables that rich
 * text uses. The measurement methods keep no state of their own: they query the input source on
 * each call, and GetSafeArea also reads the virtual keyboard flag.
 */
#include "client/shell/interface/HomeInterfaceService.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "client/shell/ServiceContentLoads.h"
#include "platform/ui/InlineSprites.h"
#include "platform/ui/text/TextStyleSheet.h"

using platform::input::ScreenRect;
using Status = platform::content::OperationStatus;

namespace {

// Init registers the sheets in this order. The first entry is also the key whose dependencies
// Preload downloads.
constexpr std::array<const char*, 7> kSpriteAssets = {
    "RtxSpriteAssets/Cast.asset",          "RtxSpriteAssets/LobbyIcons.asset", "RtxSpriteAssets/MiscIcons.asset",
    "RtxSpriteAssets/PlayerNumbers.asset", "RtxSpriteAssets/RoleIcons.asset",  "RtxSpriteAssets/HexmoorRtxIcons.asset",
    "RtxSpriteAssets/TrialReportIcons.asset"};

// The styles that open and close a mention span. The spans carry their own font, colour and
// weight (the mention providers build them for the user's colour setting), so the styles add
// nothing to the look: they make the tags mark-up, not text shown in the line.
constexpr std::array<const char*, 3> kMentionStyles = {"Mention", "MentionMono", "MentionList"};

// A sprite sheet's content: {"name": "...", "sprites": ["...", ...]}.
std::optional<platform::InlineSpriteAsset> ReadSpriteAsset(const std::string& text) {
  // With exceptions turned off, malformed text parses to a discarded value, which is not an
  // object, so bad JSON takes the same exit as a wrong shape.
  const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
  if (!json.is_object() || !json.contains("name") || !json["name"].is_string() || !json.contains("sprites") ||
      !json["sprites"].is_array())
    return std::nullopt;
  platform::InlineSpriteAsset asset;
  asset.name = json["name"].get<std::string>();
  // One entry that is not text rejects the whole sheet, so a partly read sheet is never
  // registered. An empty list is accepted.
  for (const auto& sprite : json["sprites"]) {
    if (!sprite.is_string()) return std::nullopt;
    asset.sprites.push_back(sprite.get<std::string>());
  }
  return asset;
}

}  // namespace

std::optional<CatalogOfCommonInterfaceElements> CatalogOfCommonInterfaceElements::FromJson(const nlohmann::json& catalog) {
  if (!catalog.is_object()) return std::nullopt;
  CatalogOfCommonInterfaceElements c;
  // Pairs each member with its JSON name so that one loop checks and fills them all. A new catalog
  // field needs its pair here, or it stays empty without any error.
  for (auto [field, name] : {std::pair{&c.noSelection, "noSelection"}, std::pair{&c.locked, "locked"},
                             std::pair{&c.increaseScrollImage, "increaseScrollImage"},
                             std::pair{&c.decreaseScrollImage, "decreaseScrollImage"}}) {
    auto it = catalog.find(name);
    // The values gathered so far live only in the local object, so a missing or non-text field
    // leaves the caller with no catalog at all, not a half-filled one.
    if (it == catalog.end() || !it->is_string()) return std::nullopt;
    *field = it->get<std::string>();
  }
  return c;
}

HomeInterfaceService::HomeInterfaceService(ILogger& logger, const platform::input::IInputSource& input,
                                           platform::content::ContentSystem* content)
    : logger_(logger), input_(input), content_(content) {}

// Resolved on each call, so a service built without a content system follows whichever one is
// current at that moment.
platform::content::ContentSystem& HomeInterfaceService::Content() const {
  return content_ ? *content_ : platform::content::CurrentContent();
}

int64_t HomeInterfaceService::Preload() {
  // The first lambda only judges whether the JSON has the right shape; the second parses it again
  // to keep the result.
  ServiceContentLoads::LoadCatalogAsync(
      Content(), kCatalogKey, logger_, "HomeInterfaceService", "CatalogOfCommonInterfaceElements", loads_,
      [](const nlohmann::json& json) { return CatalogOfCommonInterfaceElements::FromJson(json).has_value(); },
      [this](Status status, const nlohmann::json* json) {
        if (status != Status::Succeeded || !json) {
          MarkPreloadFailed();  // start-up must hear of it rather than wait
          return;
        }
        catalog_ = CatalogOfCommonInterfaceElements::FromJson(*json);
        TestPreloaded();
      });
  // The returned value comes from the dependency download alone; the catalog load reports only
  // through its callback.
  return ServiceContentLoads::DownloadDependenciesAsync(Content(), {kSpriteDependencyKey}, logger_,
                                                        "HomeInterfaceService", loads_, [this](Status status) {
                                                          if (status != Status::Succeeded) {
                                                            MarkPreloadFailed();
                                                            return;
                                                          }
                                                          spriteDependenciesDownloaded_ = true;
                                                          TestPreloaded();
                                                        });
}

// Called after each successful load. Whichever finishes first finds the other condition unmet and
// changes nothing.
void HomeInterfaceService::TestPreloaded() {
  if (spriteDependenciesDownloaded_ && catalog_) isPreloaded_ = true;
}

void HomeInterfaceService::Init() {
  for (const char* key : kSpriteAssets) {
    logger_.Log(std::string("HomeInterfaceService:: Add Sprite Asset ") + key);
    std::optional<std::string> text = Content().LoadText(key);
    // Missing text and unreadable text both end as an empty optional, so one error branch covers
    // both.
    std::optional<platform::InlineSpriteAsset> asset = text ? ReadSpriteAsset(*text) : std::nullopt;
    if (!asset) {
      logger_.LogError(std::string("HomeInterfaceService:: Sprite asset ") + key + " could not be loaded.");
      // A bad sheet costs only its own sprites: the others are still registered and the service
      // still becomes ready.
      continue;
    }
    platform::InlineSpriteAssets::AddGlobal(std::move(*asset));
  }
  for (const char* style : kMentionStyles) platform::TextStyleSheet::Default().Add({style, "", ""});
  isReady_ = true;
}

ScreenRect HomeInterfaceService::GetSafeArea(ScreenMode screenMode, bool shouldRespectVirtualKeyboard) const {
  ScreenRect safeArea = input_.SafeArea();
  const auto screenWidth = static_cast<float>(input_.ScreenWidth());
  const auto screenHeight = static_cast<float>(input_.ScreenHeight());
  const bool aboveKeyboard = shouldRespectVirtualKeyboard && IsVirtualKeyboardVisible.Get();
  // The keyboard is measured against the display but the rectangle is in screen units, so the
  // height goes through a fraction. A 600 pixel keyboard on a 2400 pixel display is 0.25, which on
  // a 1200 unit high screen puts its top at 300.
  const float keyboardTop = GetKeyboardHeightPercent(false) * screenHeight;
  // Moving the bottom keeps the top where it is, and moving the top keeps the bottom.
  auto setBottom = [&](float bottom) {
    // The top must be read before y changes, because it is derived from y and height. With y 100
    // and height 900, a new bottom of 300 gives height 700 and the top stays at 1000.
    const float top = safeArea.yMax();
    safeArea.y = bottom;
    safeArea.height = top - bottom;
  };
  auto setTop = [&](float top) { safeArea.height = top - safeArea.y; };
  switch (screenMode) {
    case ScreenMode::PlatformDefault:
      logger_.LogError("ScreenMode.PlatformDefault passed into GetSafeArea... logic error! ");
      return safeArea;
    case ScreenMode::IOSOverride:
      // Takes back half of the width the safe area gives up: 2000 on a 2400 wide screen becomes
      // 2200.
      safeArea.width = safeArea.width + (screenWidth - safeArea.width) * 0.5f;
      // Without a visible keyboard to respect, the bottom inset is dropped and the rectangle
      // reaches the screen's lower edge.
      setBottom(aboveKeyboard ? keyboardTop : 0);
      setTop(screenHeight);
      return safeArea;
    case ScreenMode::Mobile:
      // The top inset is given up only while the keyboard takes space; otherwise the safe area is
      // returned unchanged.
      if (aboveKeyboard) {
        setBottom(keyboardTop);
        setTop(screenHeight);
      }
      return safeArea;
    case ScreenMode::PC:
      return safeArea;
  }
  return safeArea;
}

int32_t HomeInterfaceService::GetKeyboardHeightInScreenPixels(bool includeInput) const {
  // A negative height from the input source counts as no keyboard.
  return std::max(0, input_.KeyboardHeight(includeInput));
}

float HomeInterfaceService::GetKeyboardHeightPercent(bool includeInput) const {
  const int32_t display = input_.DisplayHeight();
  // Guards the division below when no display height is known; callers then see a keyboard of zero
  // height.
  if (display <= 0) return 0;
  return std::clamp(static_cast<float>(GetKeyboardHeightInScreenPixels(includeInput)) / static_cast<float>(display),
                    0.0f, 1.0f);
}

float HomeInterfaceService::GetScreenDpi() const {
  const float dpi = input_.Dpi();
  // The limits themselves are accepted: 25 and 1000 are returned as reported, while 24 and 1001
  // give 150.
  return dpi > 1000 || dpi < 25 ? 150.0f : dpi;
}

float HomeInterfaceService::GetScreenSizeDiagonalSize() const {
  const auto w = static_cast<float>(input_.ScreenWidth());
  const auto h = static_cast<float>(input_.ScreenHeight());
  // Pythagoras in pixels, then pixels to inches: 1200 by 1600 has a diagonal of 2000 pixels, which
  // at 200 dots per inch is 10. The density is never zero here, since GetScreenDpi replaces
  // anything below 25.
  return std::sqrt(w * w + h * h) / GetScreenDpi();
}

std::string HomeInterfaceService::GetNoSelectionSprite() const { return catalog_ ? catalog_->noSelection : ""; }
std::string HomeInterfaceService::GetLockedSprite() const { return catalog_ ? catalog_->locked : ""; }
std::string HomeInterfaceService::GetIncreaseScrollSprite() const { return catalog_ ? catalog_->increaseScrollImage : ""; }
std::string HomeInterfaceService::GetDecreaseScrollSprite() const { return catalog_ ? catalog_->decreaseScrollImage : ""; }
