/*
 * Builds the fixed scene table and answers lookups in it by type or by name. Two helpers make the
 * rows, and the presence of a content key is what later sends a scene through the content system
 * instead of the build's own scene list. ToSceneName is a separate switch that does not read the
 * table, so a new scene type has to be added in both places.
 */
#include "client/shell/navigation/SceneManifest.h"

namespace {

SceneManifestEntry Packaged(std::string name, SceneType type) {
  SceneManifestEntry e;
  e.sceneName = name;
  e.sceneType = type;
  e.assetPath = "Assets/Scenes/" + name + ".scene";
  return e;
}

SceneManifestEntry Fetchable(std::string name, SceneType type) {
  // Starts from the packaged row and adds the content keys: "HomeScene" gets the group
  // "Scene_HomeScene" and the key "Scenes/HomeScene". The filled key is what makes isFetchable
  // true.
  SceneManifestEntry e = Packaged(name, type);
  e.fetchableGroup = "Scene_" + name;
  e.fetchableKey = "Scenes/" + name;
  return e;
}

}  // namespace

const std::vector<SceneManifestEntry>& SceneManifest::scenes() {
  // Built on the first call and never changed afterwards, so the row pointers handed out by the
  // lookups stay valid and may be kept.
  static const std::vector<SceneManifestEntry> table{
      Packaged(std::string(SceneNames::LoginScene), SceneType::LOGIN),
      Fetchable(std::string(SceneNames::HomeScene), SceneType::HOME),
      Fetchable(std::string(SceneNames::ShopScene), SceneType::SHOP),
      Fetchable(std::string(SceneNames::CustomizationScene), SceneType::CUSTOMIZATION),
      Fetchable(std::string(SceneNames::HxmGameScene), SceneType::GAME),
      Fetchable(std::string(SceneNames::AdminSceneUI), SceneType::ADMIN),
      Fetchable(std::string(SceneNames::CauldronScene), SceneType::CAULDRON),
      Fetchable(std::string(SceneNames::GameSceneBase), SceneType::GAME_BASE),
      Fetchable(std::string(SceneNames::Map1Assets), SceneType::MAP),
      Fetchable(std::string(SceneNames::Map2Assets), SceneType::MAP),
      Fetchable(std::string(SceneNames::Map3Assets), SceneType::MAP),
  };
  return table;
}

const SceneManifestEntry* SceneManifest::GetSceneManifestEntry(SceneType type) {
  // Row order matters for a type with several rows: asking for MAP yields Map1Assets, so the other
  // maps can only be reached by name.
  for (const auto& e : scenes())
    if (e.sceneType == type) return &e;
  return nullptr;
}

const SceneManifestEntry* SceneManifest::GetSceneManifestEntry(std::string_view sceneName) {
  for (const auto& e : scenes())
    if (e.sceneName == sceneName) return &e;
  return nullptr;
}

std::string SceneTypeExtensions::ToSceneName(SceneType type) {
  switch (type) {
    case SceneType::ADMIN: return std::string(SceneNames::AdminSceneUI);
    case SceneType::LOGIN: return std::string(SceneNames::LoginScene);
    case SceneType::HOME: return std::string(SceneNames::HomeScene);
    case SceneType::GAME: return std::string(SceneNames::HxmGameScene);
    case SceneType::GAME_BASE: return std::string(SceneNames::GameSceneBase);
    case SceneType::SHOP: return std::string(SceneNames::ShopScene);
    case SceneType::CUSTOMIZATION: return std::string(SceneNames::CustomizationScene);
    case SceneType::CAULDRON: return std::string(SceneNames::CauldronScene);
    // Leaves the switch for the empty result below, which the lookup by name turns into null.
    case SceneType::MAP: break;
  }
  return {};
}
