#pragma once
// The scenes of the client: their types, the scene table (which scenes come with the build and
// which come from the content system) and the fixed names of the scene types.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/EnumNames.h"

#define ZIRE_SCENE_TYPES(X) \
  X(ADMIN, 0)               \
  X(LOGIN, 1)               \
  X(HOME, 2)                \
  X(GAME, 3)                \
  X(GAME_BASE, 4)           \
  X(SHOP, 5)                \
  X(CUSTOMIZATION, 6)       \
  X(CAULDRON, 7)            \
  X(MAP, 8)
ZIRE_ENUM(SceneType, int32_t, ZIRE_SCENE_TYPES)

// One row of the scene table.
struct SceneManifestEntry {
  std::string sceneName;
  SceneType sceneType = SceneType::LOGIN;
  // "Scene_" + name and "Scenes/" + name for a scene from the content system; empty when the
  // scene is packaged with the build.
  std::string fetchableGroup;
  std::string fetchableKey;
  std::string assetPath;  // "Assets/Scenes/<name>.scene", not read at run time

  bool isFetchable() const { return !fetchableKey.empty(); }
};

// Marks what exists only for editor play mode; nothing reads it.
struct PlayModeOnlyAttribute {};

class SceneManifest {
 public:
  SceneManifest() = delete;

  static const std::vector<SceneManifestEntry>& scenes();
  // The first row of the type / the row of that exact name; null when there is none.
  static const SceneManifestEntry* GetSceneManifestEntry(SceneType type);
  static const SceneManifestEntry* GetSceneManifestEntry(std::string_view sceneName);
};

class SceneTypeExtensions {
 public:
  SceneTypeExtensions() = delete;
  // The scene name of a type from its fixed table; empty for MAP (the map scenes share the
  // type and are always named) and for any unknown value.
  static std::string ToSceneName(SceneType type);
};

// The names of the scenes packaged with the build and fetched from the content system: every
// place that loads, builds or asks for a scene by name says it with one of these.
namespace SceneNames {
inline constexpr std::string_view LoginScene = "LoginScene";
inline constexpr std::string_view HomeScene = "HomeScene";
inline constexpr std::string_view GameSceneBase = "GameSceneBase";
inline constexpr std::string_view HxmGameScene = "HxmGameScene";
inline constexpr std::string_view AdminSceneUI = "AdminSceneUI";
inline constexpr std::string_view ShopScene = "ShopScene";
inline constexpr std::string_view CustomizationScene = "CustomizationScene";
inline constexpr std::string_view CauldronScene = "CauldronScene";
// The map scenes, loaded beside the game scene (the town) or the home scene (the home's set).
inline constexpr std::string_view Map1Assets = "Map1Assets";
inline constexpr std::string_view Map2Assets = "Map2Assets";
inline constexpr std::string_view Map3Assets = "Map3Assets";
}  // namespace SceneNames
