// Feeds outside bytes to every reader of a content file that the catalog target does not reach:
// the cast, the interface elements, the cinematic manifest, the role display data, a map's
// features and its town layout, the render layers and the sprite atlas. The content folder is
// data anyone can replace; each reader must take the file or refuse it (a log line), never
// crash.

#include <cstddef>
#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

#include "client/game/CastService.h"
#include "client/game/CinematicService.h"
#include "client/game/MapService.h"
#include "client/game/UIRoleData.h"
#include "client/shell/interface/HomeInterfaceService.h"
#include "client/world/map/TownLayout.h"
#include "fuzz/FuzzQuietLog.h"
#include "platform/render/RenderLayers.h"
#include "platform/render/SpriteAtlas.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzzlog::Quiet();
  const std::string text(reinterpret_cast<const char*>(data), size);

  std::string error;
  (void)ReadMapFeatures(text, error);
  (void)ReadTownLayout(text, "Maps/Fuzz.json");
  (void)platform::render::LoadRenderLayers(text);
  platform::render::SpriteAtlas atlas;
  (void)atlas.LoadFromJson(text);

  const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
  if (json.is_discarded()) return 0;
  (void)CastOfCharactersFlatpacked::FromCatalog(json);
  (void)CinematicManifestFlatpacked::FromCatalog(json);
  (void)CatalogOfCommonInterfaceElements::FromJson(json);
  (void)UIRoleData::FromJson(json);
  return 0;
}
