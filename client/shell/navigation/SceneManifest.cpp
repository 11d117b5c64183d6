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
  SceneManifestEntry e = Packaged(name, type);
  e.fetchableGroup = "Scene_" + name;
  e.fetchableKey = "Scenes/" + name;
  return e;
}

}  // namespace

const std::vector<SceneManifestEntry>& SceneManifest::scenes() {
  static const std::vector<SceneManifestEntry> table{
      Packaged("LoginScene", SceneType::LOGIN),
      Fetchable("HomeScene", SceneType::HOME),
      Fetchable("ShopScene", SceneType::SHOP),
      Fetchable("CustomizationScene", SceneType::CUSTOMIZATION),
      Fetchable("HxmGameScene", SceneType::GAME),
      Fetchable("AdminSceneUI", SceneType::ADMIN),
      Fetchable("CauldronScene", SceneType::CAULDRON),
      Fetchable("GameSceneBase", SceneType::GAME_BASE),
      Fetchable("Map1Assets", SceneType::MAP),
      Fetchable("Map2Assets", SceneType::MAP),
      Fetchable("Map3Assets", SceneType::MAP),
  };
  return table;
}

const SceneManifestEntry* SceneManifest::GetSceneManifestEntry(SceneType type) {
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
    case SceneType::ADMIN: return "AdminSceneUI";
    case SceneType::LOGIN: return "LoginScene";
    case SceneType::HOME: return "HomeScene";
    case SceneType::GAME: return "HxmGameScene";
    case SceneType::GAME_BASE: return "GameSceneBase";
    case SceneType::SHOP: return "ShopScene";
    case SceneType::CUSTOMIZATION: return "CustomizationScene";
    case SceneType::CAULDRON: return "CauldronScene";
    case SceneType::MAP: break;
  }
  return {};
}
