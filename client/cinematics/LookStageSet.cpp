/*
 * Builds a small set under one root object and dresses it in a player's customization choices.
 * Build creates just the parts the plan gives a position, plus a camera with one pose per view,
 * and applies no look yet. Show then compares each new look with the last one and redresses the
 * parts whose fields changed, while ShowSimpleModel works the stand separately. A part that was
 * not placed leaves its reference null, and the dressing methods test for that and return, so
 * callers need not know which parts exist. LateUpdate drives the camera brain by hand.
 */
#include "client/cinematics/LookStageSet.h"

#include <memory>
#include <string>

#include "client/cinematics/AnimationWrapper.h"
#include "client/game/CastService.h"
#include "client/game/GameServices.h"
#include "client/ui/AnimatorControllerBuilder.h"
#include "client/world/cast/CastWorld.h"
#include "client/world/cast/CharacterZoning.h"
#include "client/world/decorations/DeathAnimation.h"
#include "client/world/decorations/DecorationSpots.h"
#include "client/world/houses/Houses.h"
#include "client/world/houses/Interiors.h"
#include "client/world/layers/Layers.h"
#include "platform/core/GameObject.h"
#include "platform/core/PlatformLog.h"
#include "platform/core/Templates.h"
#include "platform/core/Engine.h"
#include "platform/core/Transform.h"
#include "platform/render/CameraRig.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/RenderLayers.h"
#include "platform/render/WorldRenderers.h"
#include "platform/ui/Camera.h"

namespace {

using platform::GameObject;
using platform::Vector3;
using S = PlayerCustomizationSelections;

void Warn(const std::string& line) { platform::PlatformLog(platform::LogLevel::Warning, "Look stage: " + line); }

// The position is local, so a scale set on the parent also scales the offset: under a house scaled
// by 0.5, a child placed at x 9 ends up 4.5 units out.
GameObject& Part(GameObject& parent, const char* name, Vector3 at) {
  GameObject& object = GameObject::Create(name, *parent.transform());
  object.transform()->SetLocalPosition(at);
  return object;
}

// An animated placeholder (a child with an animator) under a wrapper: the first swap replaces it.
AnimationWrapper* Wrapper(GameObject& object) {
  auto* wrapper = object.AddComponent<AnimationWrapper>();
  auto& placeholder = GameObject::Create("Placeholder", *object.transform());
  wrapper->animator = AnimatorControllerBuilder(object.name() + "Placeholder").State("Idle").AddTo(placeholder);
  return wrapper;
}

// Compares just the listed fields through member pointers and stops at the first difference; an
// empty list counts as no difference.
bool Differs(const S& a, const S& b, std::initializer_list<int32_t S::*> fields) {
  for (int32_t S::*field : fields)
    if (a.*field != b.*field) return true;
  return false;
}

// Every selection that should redress the interior has to be listed here. A field left out would
// still reach the model in the look, but a change to it alone would not trigger DressInterior.
constexpr std::initializer_list<int32_t S::*> kInteriorFields = {
    &S::wallSelection, &S::trimSelection,   &S::floorSelection,  &S::floorDecoration, &S::wallDecorationA, &S::wallDecorationB,
    &S::wallDecorationC, &S::cornerA, &S::cornerB, &S::cornerC, &S::cornerD};

}  // namespace

LookStageSet* LookStageSet::Build(GameObject& parent, const LookStagePlan& plan) {
  // Must come before the layer numbers are read below, for the interior and for the camera's
  // culling mask.
  Layers::EnsureLookedUp();
  GameObject& root = Part(parent, "LookStage", Vector3::Zero());
  auto* stage = root.AddComponent<LookStageSet>();
  // Creates a part's root and records it in roots_. Without a position it returns null and the
  // entry stays empty, so SetPartShown does nothing for that part and IsPartShown answers false.
  const auto place = [&](LookStagePart part, const std::optional<Vector3>& at, const char* name) -> GameObject* {
    if (!at) return nullptr;
    GameObject& object = Part(root, name, *at);
    stage->roots_[Index(part)] = &object;
    return &object;
  };
  if (GameObject* o = place(LookStagePart::Character, plan.character, "CharacterWrapper")) stage->character_ = Wrapper(*o);
  if (GameObject* o = place(LookStagePart::Pet, plan.pet, "PetWrapper")) stage->pet_ = Wrapper(*o);
  if (GameObject* o = place(LookStagePart::House, plan.house, "HouseSpot")) {
    o->transform()->SetLocalScale(Vector3::One() * plan.houseScale);
    auto* slot = o->AddComponent<HouseSpotSlot>();
    // The lawns stand either side of the house, the pathway before its door.
    slot->lawnA = Part(*o, "LawnA", {-9, 0, 4}).AddComponent<DecorationLawnSpot>();
    slot->lawnB = Part(*o, "LawnB", {9, 0, 4}).AddComponent<DecorationLawnSpot>();
    auto* ground = Part(*o, "Pathway", {0, 0, 8}).AddComponent<DecorationGroundSpot>();
    ground->defaultPathway = kDefaultPathwayTemplate;
    slot->groundSpot = ground;
    stage->house_ = slot;
  }
  if (GameObject* o = place(LookStagePart::Interior, plan.interior, "Interior")) {
    // When the template cannot be made, the part's root still exists: IsPartShown can be true
    // while Model returns null and DressInterior does nothing.
    if (auto* model = platform::Templates::Instantiate<HouseInteriorModel>(kInteriorTemplate, o->transform())) {
      // The stage camera draws by layer mask, so the whole model is moved to a layer in that mask.
      SetLayerRecursively(*model->gameObject(), Layers::DefaultLayer);
      stage->interior_ = model;
    } else {
      Warn("no interior template, so the interior stays empty");
    }
  }
  if (GameObject* o = place(LookStagePart::Gallows, plan.gallows, "DeathAnimationSpot")) {
    o->transform()->SetLocalScale(Vector3::One() * plan.gallowsScale);
    stage->gallows_ = o->AddComponent<DecorationDeathAnimationSpot>();
  }
  stage->mapDefaultApparatus_ = plan.mapDefaultApparatus;
  if (GameObject* o = place(LookStagePart::SimpleModel, plan.simpleModel, "SimpleModelStand")) {
    auto& plinth = Part(*o, "Plinth", {0, 1, 0});
    auto* mesh = plinth.AddComponent<platform::render::MeshRenderer>();
    mesh->SetMesh(platform::render::Mesh::CreateBox({8, 2, 8}));
    auto material = std::make_shared<platform::render::Material>("LookStagePlinth", platform::render::MaterialKind::Unlit);
    material->SetColor("_Color", {0.46f, 0.4f, 0.34f, 1});
    mesh->SetSharedMaterial(material);
    // Models hang from this child, not from the plinth, so replacing one leaves the plinth alone.
    // It sits at y 2, matching the box's height of 2.
    stage->stand_ = Part(*o, "Model", {0, 2, 0}).transform();
  }

  GameObject& cameraObject = Part(root, "LookStageCamera", Vector3::Zero());
  auto* camera = cameraObject.AddComponent<platform::Camera>();
  camera->SetBackgroundColor(plan.background);
  // Over whatever the scene's other cameras draw (a preview's map has the town's camera).
  camera->SetDepth(10);
  // A layer the project does not name (-1) adds nothing to the mask.
  camera->SetCullingMask(platform::render::LayerMask::Bit(Layers::DefaultLayer) | platform::render::LayerMask::Bit(Layers::OutsideLayer));
  // The plan gives two corners, but the rectangle takes a corner and a size: min (0.25, 0) and max
  // (0.75, 1) become (0.25, 0, 0.5, 1).
  camera->SetViewportRect({plan.viewportMin.x, plan.viewportMin.y, plan.viewportMax.x - plan.viewportMin.x,
                           plan.viewportMax.y - plan.viewportMin.y});
  auto* brain = cameraObject.AddComponent<platform::CameraBrain>();
  brain->defaultBlend.time = plan.blendSeconds;
  // A zero or negative blend time selects a cut, so the change of pose does not depend on how a
  // blend of no length would behave.
  if (plan.blendSeconds <= 0) brain->defaultBlend.style = platform::CameraBlendDefinition::Style::Cut;
  stage->camera_ = camera;
  stage->brain_ = brain;
  int index = 0;
  for (const LookStageView& view : plan.views) {
    GameObject& pose = Part(root, ("View" + std::to_string(index)).c_str(), Vector3::Zero());
    // The pitch is negated before it becomes a rotation about x, so a view with pitch 20 and yaw
    // 30 is turned by Euler(-20, 30, 0).
    const platform::Quaternion turn = platform::Quaternion::Euler(-view.pitch, view.yaw, 0);
    pose.transform()->SetLocalRotation(turn);
    // The pose stands `distance` units from the aim along its own turned forward axis. The
    // projection is orthographic, so the distance does not change how large things look; view.size
    // does that.
    pose.transform()->SetLocalPosition(view.aim + (turn * Vector3::Forward()) * view.distance);
    auto* virtualCamera = pose.AddComponent<platform::VirtualCamera>();
    virtualCamera->lens.orthographicSize = view.size;
    // The first view starts with priority 10 against 0 for the rest. The poses are stored in plan
    // order, so an index into views() matches the index in the plan.
    virtualCamera->SetPriority(index == 0 ? 10 : 0);
    stage->views_.emplace_back(virtualCamera);
    // Until the brain's first update the camera already stands at the first pose.
    if (index == 0) {
      cameraObject.transform()->SetLocalRotation(turn);
      cameraObject.transform()->SetLocalPosition(pose.transform()->localPosition());
      camera->SetOrthographicSize(view.size);
    }
    ++index;
  }
  return stage;
}

void LookStageSet::LateUpdate() {
  // The brain gets its time step here, once per frame, and nothing else in this class updates it.
  if (platform::CameraBrain* brain = brain_.Get()) brain->ManualUpdate(static_cast<float>(platform::Time::deltaTime()));
}

// The first call dresses every placed part; later calls touch just those whose fields differ, so
// showing the same look twice does no work and leaves the counts as they were.
void LookStageSet::Show(const PlayerCustomizationSelections& look) {
  const bool first = !shown_;
  const S before = first ? S::NewInvalid() : *shown_;
  // The look is stored before any dressing, so a part that could not be shown is not tried again
  // until one of its own fields changes.
  shown_ = look;
  if (first || before.skinId != look.skinId) DressCharacter(look.skinId);
  if (first || before.petId != look.petId) DressPet(look.petId);
  const bool houseChanged = first || before.houseId != look.houseId;
  // A new lawn or pathway alone gets here with houseChanged false: the decorations are set again
  // but the house is not respawned.
  if (houseChanged || Differs(before, look, {&S::lawnDecorationA, &S::lawnDecorationB, &S::pathwaySelection}))
    DressHouse(look, houseChanged);
  if (first || Differs(before, look, kInteriorFields)) DressInterior(look);
  // The whole look is handed to the spot, so a change of skin or map refreshes the gallows even
  // when the death animation stays the same.
  if (first || Differs(before, look, {&S::deathAnimation, &S::skinId, &S::mapId})) DressGallows(look);
}

void LookStageSet::DressCharacter(int32_t skinId) {
  AnimationWrapper* wrapper = character_.Get();
  if (!wrapper) return;
  // Counted before the swap, so DressCount counts attempts, including those that end with no
  // model.
  ++dressed_[Index(LookStagePart::Character)];
  wrapper->SwapWithCharacter(skinId, true);
  if (!wrapper->model()) Warn("no character of skin " + std::to_string(skinId) + " in the cast: none shown");
}

void LookStageSet::DressPet(int32_t petId) {
  AnimationWrapper* wrapper = pet_.Get();
  if (!wrapper) return;
  ++dressed_[Index(LookStagePart::Pet)];
  wrapper->SwapWithPet(petId, true);
  // 0 is no pet; any other id the cast does not know stands as none too.
  if (petId != 0 && !wrapper->model()) Warn("no pet " + std::to_string(petId) + " in the cast: none shown");
}

void LookStageSet::DressHouse(const PlayerCustomizationSelections& look, bool houseChanged) {
  HouseSpotSlot* slot = house_.Get();
  if (!slot) return;
  ++dressed_[Index(LookStagePart::House)];
  // 0 is the catalogue's first house, as in the town: a player always has a house to show.
  if (houseChanged) slot->SetHouseIsSpawned(look.houseId);
  // Runs after any respawn of the house, and also when the house stayed and just its decorations
  // changed.
  slot->SetDecorations(look);
}

void LookStageSet::DressInterior(const PlayerCustomizationSelections& look) {
  HouseInteriorModel* model = interior_.Get();
  if (!model) return;
  ++dressed_[Index(LookStagePart::Interior)];
  model->SetInteriorCustomizations(look);
}

// With mapDefaultApparatus_ set, the look's own deathAnimation is ignored and 0 is passed in its
// place; the last argument is then true whether or not a town exists.
void LookStageSet::DressGallows(const PlayerCustomizationSelections& look) {
  DecorationDeathAnimationSpot* spot = gallows_.Get();
  if (!spot) return;
  ++dressed_[Index(LookStagePart::Gallows)];
  // The condemned figure comes from the town's cast; without a town the apparatus stands alone.
  if (mapDefaultApparatus_)
    spot->SetIsSpawned(0, look, true, true);
  else
    spot->SetIsSpawned(look.deathAnimation, look, true, CastWorld::Current() == nullptr);
}

void LookStageSet::ShowSimpleModel(int32_t modelId) {
  platform::Transform* stand = stand_.Get();
  // The id starts at 0, so asking for 0 on a fresh stage does nothing. Showing 7, 7 and then 0
  // counts two dressings: the repeat is skipped, the clearing is counted.
  if (!stand || modelId == simpleModelId_) return;
  // Remembered before the lookup, so repeating an id that failed neither tries again nor warns
  // again; another id has to be shown in between.
  simpleModelId_ = modelId;
  ++dressed_[Index(LookStagePart::SimpleModel)];
  // Removed at once, so the old and the new model do not share the stand for a frame.
  if (GameObject* shown = simpleModel_.Get()) platform::Object::DestroyImmediate(shown);
  simpleModel_ = nullptr;
  if (modelId == 0) return;
  const SimpleCharacterAsset* asset = GameServices::Instance().Cast().GetSimpleCharacter(modelId);
  // An id unknown to the cast and an asset whose template is not registered both end as null and
  // take the same warning path, leaving the stand empty.
  GameObject* made = asset && platform::Templates::IsRegistered(asset->templateKey)
                         ? platform::Templates::Instantiate(asset->templateKey, stand)
                         : nullptr;
  if (!made) {
    Warn("no simple model " + std::to_string(modelId) + " in the cast: the stand stays empty");
    return;
  }
  SetLayerRecursively(*made, Layers::DefaultLayer);
  // A shopScale of zero or less is taken as unset and becomes 1, since a zero scale would make the
  // model vanish.
  made->transform()->SetLocalScale(Vector3::One() * (asset->shopScale > 0 ? asset->shopScale : 1));
  simpleModel_ = made;
}

void LookStageSet::SetPartShown(LookStagePart part, bool shown) {
  // Hiding switches the part's root off and keeps its contents. Show does not look at this flag,
  // so a hidden part is still dressed.
  if (GameObject* root = Root(part)) root->SetActive(shown);
}

bool LookStageSet::IsPartShown(LookStagePart part) const {
  const GameObject* root = Root(part);
  return root && root->activeSelf();
}

void LookStageSet::PlayDeathAnimation(bool play) {
  if (DecorationDeathAnimationSpot* spot = gallows_.Get()) spot->PlayAnimation(play);
}

platform::GameObject* LookStageSet::Model(LookStagePart part) const {
  switch (part) {
    case LookStagePart::Character:
      // Until the first dressing the wrapper holds just the placeholder made in Build; testing the
      // count keeps that from being reported as a model.
      return character_ && dressed_[Index(part)] ? character_->model() : nullptr;
    case LookStagePart::Pet:
      return pet_ && dressed_[Index(part)] ? pet_->model() : nullptr;
    case LookStagePart::House:
      return house_ && house_->house ? house_->house->gameObject() : nullptr;
    case LookStagePart::Interior:
      return interior_ ? interior_->gameObject() : nullptr;
    case LookStagePart::Gallows:
      return gallows_ && gallows_->decoration ? gallows_->decoration->gameObject() : nullptr;
    case LookStagePart::SimpleModel:
      return simpleModel_.Get();
  }
  return nullptr;
}

void InstallLookStage() {
  // A function static keeps the address valid after this returns, and a second call installs the
  // same builder again.
  static LookStageBuilder builder;
  ILookStageSeam::Install(&builder);
}
