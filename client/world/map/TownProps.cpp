#include "client/world/map/TownProps.h"

#include <memory>
#include <string>

#include "client/shell/navigation/SceneManifest.h"
#include "client/shell/navigation/SceneTemplates.h"
#include "client/ui/AnimatorControllerBuilder.h"
#include "client/ui/AnimatorStateController.h"
#include "client/world/art/VisualEffects.h"
#include "client/world/layers/Layers.h"
#include "client/world/map/MapComponents.h"
#include "client/world/map/ShaderColors.h"
#include "client/world/map/TownLighting.h"
#include "client/world/props/InteractableDecoration.h"
#include "client/world/props/LobbyProps.h"
#include "client/world/props/PropArt.h"
#include "platform/ui/Animator.h"
#include "client/world/map/TownMeshes.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "platform/physics/Physics.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/RenderLayers.h"
#include "platform/render/WorldRenderers.h"
#include "platform/ui/Animator.h"

namespace {

// The day and the night the town is tinted with; a map that registers its own colours wins.
constexpr platform::Color kDayTint{1, 1, 1, 1};
constexpr platform::Color kNightTint{0.38f, 0.42f, 0.78f, 1};

using platform::Color;
using platform::Vector3;

LobbyInteractable& LobbyProp(platform::Transform& parent, const char* name, Vector3 at, Vector3 size, int32_t id) {
  // Taps look for the prop on the lobby layer; its body is drawn with the rest of the town.
  auto& object = platform::GameObject::Create(name, parent);
  object.transform()->SetPosition(at);
  const int lobbyLayer = platform::render::LayerMask::NameToLayer("LobbyGame");
  object.SetLayer(lobbyLayer >= 0 ? lobbyLayer : Layers::OutsideLayer);
  // The tap target is a little larger than the body, so a thin post is still easy to hit.
  object.AddComponent<platform::BoxCollider>()->size = {size.x + 1.5f, size.y + 1, size.z + 1.5f};
  auto* prop = object.AddComponent<LobbyInteractable>();
  prop->animator = PropAnimator(object);
  prop->lobbyInteractionId = id;
  prop->animatorTargetState = 1;
  return *prop;
}

// The part of a prop drawn on the outside layer, standing on the ground `height` below the
// prop's own point (the middle of its tap box).
platform::Transform& PropBody(LobbyInteractable& prop, float height) {
  auto& body = platform::GameObject::Create("Body", *prop.transform());
  body.SetLayer(Layers::OutsideLayer);
  body.transform()->SetLocalPosition({0, -height, 0});
  return *body.transform();
}

// The lamp the lobby switches: a post with a lantern, lit (with its light) while it is on.
void BuildLobbyLamp(LobbyInteractable& prop, float height) {
  platform::Transform& body = PropBody(prop, height);
  TownMeshBuilder post;
  post.Cylinder(0.18f, 6.2f, {0, 0, 0}, 8).Box({0.6f, 0.35f, 0.6f}, {0, 0.17f, 0}).Box({1, 0.14f, 1}, {0, 7.2f, 0});
  post.Cone(0.7f, 0.55f, {0, 7.25f, 0}, 4);
  post.NextGroup();
  post.Box({0.8f, 1, 0.8f}, {0, 6.7f, 0});
  auto glass = TownMaterial("LobbyLampGlass", {0.5f, 0.52f, 0.5f, 1}, platform::render::MaterialKind::Unlit, false);
  TownMeshPart(body, "Post", post.Build("LobbyLamp"), {TownMaterial("LampIron", {0.18f, 0.18f, 0.2f, 1}), glass});
  auto& bulb = platform::GameObject::Create("Light", body);
  bulb.SetLayer(Layers::OutsideLayer);
  bulb.transform()->SetLocalPosition({0, 6.7f, 0});
  auto* light = bulb.AddComponent<platform::render::Light>();
  light->SetType(platform::render::LightType::Point);
  light->SetColor({1, 0.8f, 0.45f, 1});
  light->SetRange(14);
  light->SetCullingMask(static_cast<uint32_t>(Layers::Outside));
  light->SetEnabled(false);
  auto* shows = prop.gameObject()->AddComponent<PropStateColor>();
  shows->animator = prop.animator;
  shows->material = glass;
  shows->off = {0.5f, 0.52f, 0.5f, 1};
  shows->on = {1, 0.88f, 0.5f, 1};
  shows->light = light;
  shows->lightIntensity = 1.6f;
}

// The lobby's notice board on its two legs: its notes turn bright when it is switched.
void BuildLobbySign(LobbyInteractable& prop, float height) {
  platform::Transform& body = PropBody(prop, height);
  TownMeshBuilder board;
  board.Box({0.25f, 2.6f, 0.25f}, {-1.4f, 1.3f, 0}).Box({0.25f, 2.6f, 0.25f}, {1.4f, 1.3f, 0});
  board.Box({3.2f, 1.8f, 0.18f}, {0, 1.9f, 0.05f});
  board.Gable(3.6f, 0.7f, 0.35f, {0, 2.8f, 0.05f});
  board.NextGroup();
  board.Pane({0.8f, 0.6f}, {-0.8f, 2.1f, 0.16f}).Pane({0.7f, 0.9f}, {0.2f, 1.85f, 0.16f}).Pane({0.6f, 0.5f}, {1.0f, 2.25f, 0.16f});
  auto notes = TownMaterial("SignNotes", {0.75f, 0.72f, 0.62f, 1});
  TownMeshPart(body, "Board", board.Build("LobbySign"), {TownMaterial("SignWood", {0.5f, 0.34f, 0.2f, 1}), notes});
  auto* shows = prop.gameObject()->AddComponent<PropStateColor>();
  shows->animator = prop.animator;
  shows->material = notes;
  shows->off = {0.75f, 0.72f, 0.62f, 1};
  shows->on = {1, 0.95f, 0.55f, 1};
}

// The drawbridge over the channel before the back wall: raised (state 0) or down (1) as the
// map's trigger says.
void BuildDrawbridge() {
  auto& bridge = platform::GameObject::Create("Drawbridge");
  bridge.SetLayer(Layers::OutsideLayer);
  bridge.transform()->SetPosition({0, 0, -36});
  TownMeshBuilder channel;
  channel.Flat({22, 6}, {0, 0.04f, 0});
  channel.NextGroup();
  channel.Box({22, 0.5f, 0.6f}, {0, 0.2f, 3.2f}).Box({22, 0.5f, 0.6f}, {0, 0.2f, -3.2f});
  TownMeshPart(*bridge.transform(), "Channel", channel.Build("Channel"),
               {TownMaterial("Water", {0.25f, 0.42f, 0.6f, 1}), TownMaterial("Bank", {0.55f, 0.52f, 0.47f, 1})});
  auto& hinge = platform::GameObject::Create("Hinge", *bridge.transform());
  hinge.SetLayer(Layers::OutsideLayer);
  hinge.transform()->SetLocalPosition({0, 0.5f, 3.2f});
  TownMeshBuilder deck;
  for (int i = 0; i < 7; ++i) deck.Box({5.6f, 0.3f, 0.9f}, {0, 0, -0.5f - static_cast<float>(i) * 0.95f});
  deck.NextGroup();
  deck.Box({0.2f, 0.5f, 6.8f}, {-2.9f, 0.3f, -3.4f}).Box({0.2f, 0.5f, 6.8f}, {2.9f, 0.3f, -3.4f});
  TownMeshPart(*hinge.transform(), "Deck", deck.Build("Drawbridge"),
               {TownMaterial("Planks", {0.6f, 0.44f, 0.27f, 1}), TownMaterial("Rails", {0.3f, 0.3f, 0.32f, 1})});
  platform::Animator* animator = PropAnimator(bridge);
  auto* turn = bridge.AddComponent<PropStateTurn>();
  turn->animator = animator;
  turn->hinge = hinge.transform();
  turn->offAngle = -70;
  turn->onAngle = 0;
  bridge.AddComponent<AnimatorStateController>();
  bridge.AddComponent<MapTriggeredAnimation>()->triggerType = MapTriggerType::DRAWBRIDGE_DOWN;
}

void TintTheTown(platform::Scene& scene) {
  for (platform::GameObject* root : scene.GetRootGameObjects()) {
    if (root->name() != "Town") continue;
    std::vector<platform::render::Renderer*> renderers;
    root->GetComponentsInChildren(renderers, true);
    for (platform::render::Renderer* renderer : renderers) {
      if (renderer->sharedMaterials().empty()) {
        auto material = std::make_shared<platform::render::Material>("TownGround", platform::render::MaterialKind::Sprite);
        material->SetGlobalTintName(kExteriorGlobalTintColor);
        renderer->SetSharedMaterial(material);
        continue;
      }
      for (const auto& material : renderer->sharedMaterials())
        if (material && material->globalTintName().empty()) material->SetGlobalTintName(kExteriorGlobalTintColor);
    }
  }
}

void BuildTownProps(platform::Scene& scene) {
  Layers::EnsureLookedUp();
  TintTheTown(scene);
  auto& tint = platform::GameObject::Create("GameShaderColors");
  auto* colors = tint.AddComponent<GlobalShaderColors>();
  colors->dayColor = kDayTint;
  colors->nightColor = kNightTint;
  tint.AddComponent<GameShaderColors>()->globalShaderColors = colors;

  // At the front corners of the square, within a tap's reach (200 units) of the town's camera
  // and out of its line to the figures: a lamp post a head taller than a person, and a low
  // notice board. (The usable bed, totem and teleporters are the interiors' furniture.)
  auto& lobby = platform::GameObject::Create("LobbyProps");
  auto* clicker = lobby.AddComponent<LobbyInteractionClicker>();
  LobbyInteractable& lamp = LobbyProp(*lobby.transform(), "Lamp", {-14, 3.5f, 26}, {0.7f, 7, 0.7f}, 1);
  BuildLobbyLamp(lamp, 3.5f);
  LobbyInteractable& sign = LobbyProp(*lobby.transform(), "Sign", {14, 1.3f, 26}, {3.2f, 2.6f, 0.4f}, 2);
  BuildLobbySign(sign, 1.3f);
  clicker->primaryInteractables = {&lamp, &sign};
  BuildDrawbridge();
}

}  // namespace

void InstallTownProps() {
  for (const SceneManifestEntry& entry : SceneManifest::scenes())
    if (entry.sceneType == SceneType::MAP) AddSceneContent(entry.sceneName, SceneContentOrder::Screens + 1, "TownProps", BuildTownProps);
  // The scenes that show our houses and apparatus outside a game light them as the town by day.
  // Each also carries the home's one fixed tint (the day's), so the town's art shows there in
  // its own colours whatever tint the last game left.
  const auto daylight = [](platform::Scene&) {
    platform::GameObject& stage = platform::GameObject::Create("StageDaylight");
    BuildStageDaylight(stage);
    stage.AddComponent<HomeShaderColors>()->homeColor = kDayTint;
  };
  for (std::string_view scene : {std::string_view(kHomeMapSceneContent), SceneNames::ShopScene, SceneNames::CustomizationScene,
                                 SceneNames::CauldronScene})
    AddSceneContent(std::string(scene), SceneContentOrder::Screens + 1, "StageDaylight", daylight);
}
