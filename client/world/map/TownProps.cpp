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
#include "client/world/props/InteractableDecoration.h"
#include "client/world/props/LobbyProps.h"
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

// Shows a prop's animator state as its colour while the art has no animation of its own: the
// first colour for state 0, the second for any other.
class PropStateColor final : public platform::Component {
 public:
  platform::Animator* animator = nullptr;
  MaterialPropertyBlockSetColor* tint = nullptr;
  platform::Color off, on;
  void Update() override {
    if (animator && tint) tint->SetMaterialColor(animator->GetInteger("State") == 0 ? off : on);
  }
};

platform::Animator* PropAnimator(platform::GameObject& object) {
  return AnimatorControllerBuilder("TownProp").Int("State").Trigger("Enter").Trigger("Exit").State("Idle").AddTo(object);
}

// A box of the given colours that shows the animator's state.
platform::Animator* PropBody(platform::GameObject& object, platform::Vector3 size, platform::Color off, platform::Color on) {
  object.SetLayer(Layers::OutsideLayer);
  auto* mesh = object.AddComponent<platform::render::MeshRenderer>();
  mesh->SetMesh(platform::render::Mesh::CreateBox(size));
  auto material = std::make_shared<platform::render::Material>("TownProp", platform::render::MaterialKind::Unlit);
  material->SetGlobalTintName(kExteriorGlobalTintColor);
  mesh->SetSharedMaterial(material);
  platform::Animator* animator = PropAnimator(object);
  auto* shows = object.AddComponent<PropStateColor>();
  shows->animator = animator;
  shows->tint = object.AddComponent<MaterialPropertyBlockSetColor>();
  shows->off = off;
  shows->on = on;
  return animator;
}

template <typename T>
T& UsableProp(platform::Transform& parent, const char* name, platform::Vector3 at, platform::Vector3 size, int32_t owner,
              InteractableLocation location, platform::Color off, platform::Color on) {
  auto& object = platform::GameObject::Create(name, parent);
  object.transform()->SetPosition(at);
  object.AddComponent<PropInteractable>()->BindToPlayer(owner, location);
  auto* trigger = object.AddComponent<platform::BoxCollider>();
  trigger->isTrigger = true;
  trigger->size = {16, 16, 16};
  T* prop = object.AddComponent<T>();
  prop->animator = PropBody(object, size, off, on);
  prop->parentOfOutlinableObjects = &object;
  return *prop;
}

LobbyInteractable& LobbyProp(platform::Transform& parent, const char* name, platform::Vector3 at, platform::Vector3 size,
                             int32_t id) {
  // Taps look for the prop on the lobby layer; its body is drawn with the rest of the town.
  auto& object = platform::GameObject::Create(name, parent);
  object.transform()->SetPosition(at);
  const int lobbyLayer = platform::render::LayerMask::NameToLayer("LobbyGame");
  object.SetLayer(lobbyLayer >= 0 ? lobbyLayer : Layers::OutsideLayer);
  // The tap target is a little larger than the body, so a thin post is still easy to hit.
  object.AddComponent<platform::BoxCollider>()->size = {size.x + 1.5f, size.y + 1, size.z + 1.5f};
  auto* prop = object.AddComponent<LobbyInteractable>();
  auto& body = platform::GameObject::Create("Body", *object.transform());
  prop->animator = PropBody(body, size, {0.35f, 0.3f, 0.25f, 1}, {1, 0.85f, 0.35f, 1});
  prop->lobbyInteractionId = id;
  prop->animatorTargetState = 1;
  return *prop;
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

  // The server keeps these for the first two house owners; until the interiors hold them they
  // stand in the town square, sized beside a standing figure (5.6 tall, 2 wide): a bed to lie
  // in, a totem a little shorter than a person, teleporters as pads to step on. Each stands
  // on the ground.
  auto& props = platform::GameObject::Create("TownProps");
  platform::Transform& at = *props.transform();
  UsableProp<InteractableDecorationBed>(at, "Bed", {-16, 0.7f, -16}, {2.6f, 1.4f, 4.6f}, 0, InteractableLocation::WallA,
                                        {0.55f, 0.3f, 0.3f, 1}, {0.85f, 0.55f, 0.55f, 1});
  UsableProp<InteractableDecorationTotem>(at, "Totem", {16, 2.3f, -16}, {1.4f, 4.6f, 1.4f}, 0,
                                          InteractableLocation::CornerA, {0.4f, 0.35f, 0.3f, 1}, {0.35f, 0.85f, 0.6f, 1});
  const platform::Color portal{0.45f, 0.35f, 0.7f, 1}, portalLit{0.7f, 0.6f, 1, 1};
  UsableProp<InteractableDecorationTeleport>(at, "TeleporterA", {-22, 0.2f, 16}, {4, 0.4f, 4}, 0,
                                             InteractableLocation::WallB, portal, portalLit);
  UsableProp<InteractableDecorationTeleport>(at, "TeleporterB", {22, 0.2f, 16}, {4, 0.4f, 4}, 1,
                                             InteractableLocation::WallB, portal, portalLit);

  // At the front corners of the square, within a tap's reach (200 units) of the town's camera
  // and out of its line to the figures: a lamp post a head taller than a person, and a low
  // sign board.
  auto& lobby = platform::GameObject::Create("LobbyProps");
  auto* clicker = lobby.AddComponent<LobbyInteractionClicker>();
  clicker->primaryInteractables = {&LobbyProp(*lobby.transform(), "Lamp", {-14, 3.5f, 26}, {0.7f, 7, 0.7f}, 1),
                                   &LobbyProp(*lobby.transform(), "Sign", {14, 1.3f, 26}, {3.2f, 2.6f, 0.4f}, 2)};

  auto& bridge = platform::GameObject::Create("Drawbridge");
  bridge.transform()->SetPosition({0, 0.5f, -36});
  PropBody(bridge, {14, 1, 6}, {0.3f, 0.25f, 0.2f, 1}, {0.65f, 0.5f, 0.3f, 1});
  bridge.AddComponent<AnimatorStateController>();
  bridge.AddComponent<MapTriggeredAnimation>()->triggerType = MapTriggerType::DRAWBRIDGE_DOWN;
}

}  // namespace

void InstallTownProps() {
  for (const SceneManifestEntry& entry : SceneManifest::scenes())
    if (entry.sceneType == SceneType::MAP) AddSceneContent(entry.sceneName, SceneContentOrder::Screens + 1, "TownProps", BuildTownProps);
}
