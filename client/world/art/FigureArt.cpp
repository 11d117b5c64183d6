#include "client/world/art/FigureArt.h"

#include <algorithm>
#include <cstdlib>
#include <cmath>
#include <string>
#include <unordered_map>

#include "client/ui/AnimatorControllerBuilder.h"
#include "client/shell/ClientRoleExtensions.h"
#include "client/world/cast/CharacterZoning.h"
#include "client/world/cast/FigureSize.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/RenderLayers.h"
#include "platform/render/WorldRenderers.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Animator.h"

namespace {

using platform::Color;
using platform::Vector3;
using platform::render::BlendMode;
using platform::render::Material;
using platform::render::MaterialKind;
using platform::render::Mesh;

constexpr float kPi = 3.14159265f;

Color Rgb(int r, int g, int b) { return {r / 255.0f, g / 255.0f, b / 255.0f, 1}; }
Color Shade(Color c, float f) { return {std::min(c.r * f, 1.0f), std::min(c.g * f, 1.0f), std::min(c.b * f, 1.0f), c.a}; }
Color Mix(Color a, Color b, float t) { return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t}; }

// The shapes every figure shares, made once.
enum class Shape : uint8_t { Box, Sphere, Cylinder, Capsule };
struct ShapeKey {
  Shape shape;
  Vector3 size;  // box: the size; sphere: x the radius; cylinder and capsule: x the radius, y the height
};

const std::shared_ptr<Mesh>& SharedMesh(const ShapeKey& key) {
  static std::unordered_map<std::string, std::shared_ptr<Mesh>> meshes;
  const std::string name = std::to_string(static_cast<int>(key.shape)) + ":" + std::to_string(key.size.x) + "," +
                           std::to_string(key.size.y) + "," + std::to_string(key.size.z);
  auto it = meshes.find(name);
  if (it != meshes.end()) return it->second;
  std::shared_ptr<Mesh> mesh;
  switch (key.shape) {
    case Shape::Box: mesh = Mesh::CreateBox(key.size); break;
    // As few segments as still read round at a figure's size on the screen: the figures' parts
    // are most of the town's triangles, and a software renderer shades every vertex of them.
    case Shape::Sphere:
      mesh = key.size.x >= 0.5f ? Mesh::CreateCapsule(key.size.x, key.size.x * 2, 12, 4)
                                : Mesh::CreateCapsule(key.size.x, key.size.x * 2, 8, 3);
      break;
    case Shape::Cylinder: mesh = Mesh::CreateCylinder(key.size.x, key.size.y, 12); break;
    case Shape::Capsule: mesh = Mesh::CreateCapsule(key.size.x, key.size.y, 10, 3); break;
  }
  mesh->SetName("Figure" + name);
  return meshes.emplace(name, std::move(mesh)).first->second;
}

// One material per colour, kind and blend, shared by every figure that wears it.
std::shared_ptr<Material> SharedMaterial(Color c, MaterialKind kind, BlendMode blend) {
  static std::unordered_map<uint64_t, std::shared_ptr<Material>> materials;
  const auto byte = [](float f) { return static_cast<uint64_t>(std::lround(std::clamp(f, 0.0f, 1.0f) * 255)); };
  const uint64_t key = byte(c.r) | byte(c.g) << 8 | byte(c.b) << 16 | byte(c.a) << 24 | static_cast<uint64_t>(kind) << 32 |
                       static_cast<uint64_t>(blend) << 40;
  auto it = materials.find(key);
  if (it != materials.end()) return it->second;
  auto material = std::make_shared<Material>("Figure", kind);
  material->SetBlendMode(blend);
  material->SetColor("_Color", c);
  return materials.emplace(key, std::move(material)).first->second;
}

platform::Transform& Pivot(platform::Transform& parent, const char* name, Vector3 at) {
  auto& object = platform::GameObject::Create(name, parent);
  object.transform()->SetLocalPosition(at);
  return *object.transform();
}

void Piece(FigureRig& rig, platform::Transform& parent, const char* name, ShapeKey shape, Vector3 at, FigureRig::Part part,
           Vector3 euler = {}) {
  auto& object = platform::GameObject::Create(name, parent);
  object.transform()->SetLocalPosition(at);
  if (!(euler == Vector3{})) object.transform()->SetLocalRotation(platform::Quaternion::Euler(euler.x, euler.y, euler.z));
  auto* renderer = object.AddComponent<platform::render::MeshRenderer>();
  renderer->SetMesh(SharedMesh(shape));
  rig.parts.push_back({renderer, part});
}

// The tint carrier: a sprite renderer with no picture (it draws nothing) whose colour tints the
// figure.
platform::render::SpriteRenderer* AddTintCarrier(FigureRig& rig, platform::Transform& root) {
  auto& carrier = platform::GameObject::Create("Sprite", root);
  auto* renderer = carrier.AddComponent<platform::render::SpriteRenderer>();
  rig.tintCarrier = renderer;
  return renderer;
}

// The motions the rig plays, by the animator state that starts each.
struct MotionState {
  const char* state;
  FigureRig::Motion motion;
};
constexpr MotionState kMotionStates[] = {
    {"Kill", FigureRig::Motion::Kill},       {"Death", FigureRig::Motion::Death},   {"Dead", FigureRig::Motion::Death},
    {"BurningKill", FigureRig::Motion::BurningKill}, {"Hanging", FigureRig::Motion::Hanging},
    {"Victory", FigureRig::Motion::Victory}, {"Jeer", FigureRig::Motion::Jeer},
};

// The parameters the character's animations set; the rig reads "isRunning" and the state. Each
// motion's trigger enters its state from any state, again when it is fired again.
platform::Animator& AddFigureAnimator(platform::GameObject& root) {
  if (auto* existing = root.GetComponent<platform::Animator>()) return *existing;
  static const std::shared_ptr<const platform::AnimatorController> controller =
      [] {
        AnimatorControllerBuilder builder("Figure");
        builder.Bool("isRunning").Int("State");
        for (const char* trigger : {"Kill", "Death", "Dead", "BurningKill", "Victory", "BodyReport", "Hanging", "OnTrial", "Jeer"})
          builder.Trigger(trigger);
        builder.State("Idle").State("GhostIdle");
        for (const MotionState& m : kMotionStates) builder.State(m.state);
        auto built = std::make_shared<platform::AnimatorController>(*builder.Build());
        for (const MotionState& m : kMotionStates) {
          platform::AnimatorTransition enter;
          enter.to = built->FindState(m.state);
          enter.conditions.push_back({platform::AnimatorConditionMode::If, m.state, 0});
          enter.canTransitionToSelf = true;
          built->transitions.push_back(std::move(enter));
        }
        return std::shared_ptr<const platform::AnimatorController>(std::move(built));
      }();
  auto* animator = root.AddComponent<platform::Animator>();
  animator->SetRuntimeAnimatorController(controller);
  return *animator;
}

float Wrap180(float degrees) {
  while (degrees > 180) degrees -= 360;
  while (degrees < -180) degrees += 360;
  return degrees;
}

}  // namespace

FigureLook FigureLookOfSkin(int32_t skinId) {
  // The portraits' table (scripts/make-art, portrait()): five tones, hairs and coats, picked
  // by the skin's number the same way.
  static const Color skins[] = {Rgb(241, 204, 170), Rgb(224, 172, 130), Rgb(198, 140, 100), Rgb(160, 110, 75),
                                Rgb(110, 75, 50)};
  static const Color hairs[] = {Rgb(60, 40, 30), Rgb(200, 160, 80), Rgb(30, 30, 30), Rgb(150, 70, 40), Rgb(180, 180, 190)};
  static const Color coats[] = {Rgb(120, 50, 50), Rgb(50, 80, 130), Rgb(60, 110, 70), Rgb(110, 90, 60), Rgb(90, 60, 120)};
  const int i = static_cast<int>(((skinId % 16) + 16) % 16);
  FigureLook look;
  look.skin = skins[i % 5];
  look.hair = hairs[(i * 2) % 5];
  look.coat = coats[(i * 3 + i / 5) % 5];
  // Trousers a darker cloth than the coat, so legs read apart from the body.
  look.trousers = Mix(Shade(look.coat, 0.45f), Rgb(50, 46, 56), 0.5f);
  look.shoes = Rgb(40, 36, 44);
  look.hairStyle = i % 3;
  return look;
}

FigureLook FigureLookOfSkin(int32_t skinId, int32_t baseSkinId) {
  // The tints the portraits give the skins beyond a character's own (scripts/make-art).
  static const Color tints[] = {Rgb(217, 77, 64), Rgb(64, 140, 217), Rgb(77, 179, 89),  Rgb(230, 191, 51),
                                Rgb(153, 89, 191), Rgb(242, 140, 51), Rgb(77, 191, 191), Rgb(204, 115, 153)};
  FigureLook look = FigureLookOfSkin(baseSkinId);
  const Color tint = tints[static_cast<size_t>(((skinId % 8) + 8) % 8)];
  look.coat = Shade(tint, 0.8f);
  look.trousers = Mix(Shade(look.coat, 0.45f), Rgb(50, 46, 56), 0.5f);
  look.hat = true;
  look.hatColor = Shade(tint, 0.55f);
  return look;
}

// ---- building ------------------------------------------------------------------------------

FigureRig& BuildPersonFigure(platform::GameObject& root) {
  FigureFallbackLight::EnsureInScene();
  auto* rig = root.AddComponent<FigureRig>();
  rig->kind = FigureRig::Kind::Person;
  AddFigureAnimator(root);
  AddTintCarrier(*rig, *root.transform());
  using P = FigureRig::Part;
  platform::Transform& body = Pivot(*root.transform(), "Figure", {});
  rig->body = &body;
  // Legs from the hips down, shoes at the ground.
  const float hip = 2.3f;
  for (int side = -1; side <= 1; side += 2) {
    platform::Transform& leg = Pivot(body, side < 0 ? "LeftLeg" : "RightLeg", {0.34f * static_cast<float>(side), hip, 0});
    Piece(*rig, leg, "Leg", {Shape::Capsule, {0.26f, 2.2f, 0}}, {0, -1.08f, 0}, P::Trousers);
    Piece(*rig, leg, "Shoe", {Shape::Box, {0.44f, 0.28f, 0.7f}}, {0, -2.16f, 0.1f}, P::Shoes);
    (side < 0 ? rig->leftLeg : rig->rightLeg) = &leg;
  }
  Piece(*rig, body, "Hips", {Shape::Box, {1.24f, 0.5f, 0.76f}}, {0, hip + 0.05f, 0}, P::Trousers);
  // The torso breathes and leans from the waist; the head and arms go with it.
  platform::Transform& torso = Pivot(body, "Torso", {0, hip - 0.1f, 0});
  rig->torso = &torso;
  Piece(*rig, torso, "Coat", {Shape::Box, {1.28f, 2.0f, 0.84f}}, {0, 1.1f, 0}, P::Coat);
  Piece(*rig, torso, "Shoulders", {Shape::Capsule, {0.4f, 1.56f, 0}}, {0, 1.98f, 0}, P::Coat, {0, 0, 90});
  Piece(*rig, torso, "Neck", {Shape::Cylinder, {0.22f, 0.4f, 0}}, {0, 2.3f, 0}, P::Skin);
  for (int side = -1; side <= 1; side += 2) {
    platform::Transform& arm = Pivot(torso, side < 0 ? "LeftArm" : "RightArm", {0.78f * static_cast<float>(side), 1.95f, 0});
    Piece(*rig, arm, "Sleeve", {Shape::Capsule, {0.2f, 1.75f, 0}}, {0, -0.78f, 0}, P::Coat);
    Piece(*rig, arm, "Hand", {Shape::Sphere, {0.21f, 0, 0}}, {0, -1.62f, 0}, P::Skin);
    (side < 0 ? rig->leftArm : rig->rightArm) = &arm;
  }
  platform::Transform& head = Pivot(torso, "Head", {0, 2.85f, 0});
  rig->head = &head;
  Piece(*rig, head, "Face", {Shape::Sphere, {0.68f, 0, 0}}, {}, P::Skin);
  Piece(*rig, head, "LeftEye", {Shape::Box, {0.13f, 0.18f, 0.1f}}, {-0.23f, 0.04f, 0.63f}, P::Eyes);
  Piece(*rig, head, "RightEye", {Shape::Box, {0.13f, 0.18f, 0.1f}}, {0.23f, 0.04f, 0.63f}, P::Eyes);
  Piece(*rig, head, "Nose", {Shape::Box, {0.12f, 0.16f, 0.14f}}, {0, -0.12f, 0.68f}, P::Skin);
  return *rig;
}

FigureRig& BuildAnimalFigure(platform::GameObject& root) {
  FigureFallbackLight::EnsureInScene();
  auto* rig = root.AddComponent<FigureRig>();
  rig->kind = FigureRig::Kind::Animal;
  AddFigureAnimator(root);
  AddTintCarrier(*rig, *root.transform());
  using P = FigureRig::Part;
  platform::Transform& body = Pivot(*root.transform(), "Figure", {});
  rig->body = &body;
  // Four legs: the "arms" are the front pair, the "legs" the back pair.
  const float hip = 0.62f;
  for (int front = 0; front < 2; ++front)
    for (int side = -1; side <= 1; side += 2) {
      platform::Transform& leg = Pivot(body, "Leg", {0.28f * static_cast<float>(side), hip, front ? 0.52f : -0.52f});
      Piece(*rig, leg, "Paw", {Shape::Capsule, {0.13f, 0.66f, 0}}, {0, -0.3f, 0}, P::Coat);
      auto& slot = front ? (side < 0 ? rig->leftArm : rig->rightArm) : (side < 0 ? rig->leftLeg : rig->rightLeg);
      slot = &leg;
    }
  platform::Transform& torso = Pivot(body, "Torso", {0, hip, 0});
  rig->torso = &torso;
  Piece(*rig, torso, "Back", {Shape::Capsule, {0.4f, 1.7f, 0}}, {0, 0.3f, 0}, P::Coat, {90, 0, 0});
  Piece(*rig, torso, "Belly", {Shape::Box, {0.56f, 0.3f, 1.0f}}, {0, 0.12f, 0}, P::Skin);
  Piece(*rig, torso, "Tail", {Shape::Capsule, {0.09f, 0.8f, 0}}, {0, 0.62f, -0.95f}, P::Coat, {-50, 0, 0});
  platform::Transform& head = Pivot(torso, "Head", {0, 0.72f, 0.86f});
  rig->head = &head;
  Piece(*rig, head, "Skull", {Shape::Sphere, {0.36f, 0, 0}}, {}, P::Coat);
  Piece(*rig, head, "Snout", {Shape::Box, {0.3f, 0.22f, 0.3f}}, {0, -0.08f, 0.36f}, P::Skin);
  Piece(*rig, head, "Nose", {Shape::Box, {0.12f, 0.09f, 0.06f}}, {0, -0.02f, 0.52f}, P::Eyes);
  Piece(*rig, head, "LeftEar", {Shape::Box, {0.14f, 0.26f, 0.08f}}, {-0.2f, 0.36f, -0.02f}, P::Hair, {0, 0, 18});
  Piece(*rig, head, "RightEar", {Shape::Box, {0.14f, 0.26f, 0.08f}}, {0.2f, 0.36f, -0.02f}, P::Hair, {0, 0, -18});
  Piece(*rig, head, "LeftEye", {Shape::Box, {0.08f, 0.1f, 0.06f}}, {-0.14f, 0.08f, 0.32f}, P::Eyes);
  Piece(*rig, head, "RightEye", {Shape::Box, {0.08f, 0.1f, 0.06f}}, {0.14f, 0.08f, 0.32f}, P::Eyes);
  FigureLook brown;
  brown.coat = Rgb(150, 100, 60);
  brown.skin = Rgb(225, 195, 155);
  brown.hair = Rgb(100, 62, 38);
  brown.trousers = brown.coat;
  brown.shoes = brown.coat;
  rig->Dress(brown);
  return *rig;
}

Color FactionColorOf(FactionType faction) {
  const std::string_view hex = ClientRoleExtensions::GetFactionColor(faction);
  unsigned value = 0xA9A9A9;
  if (hex.size() == 7 && hex[0] == '#') value = static_cast<unsigned>(std::strtoul(std::string(hex.substr(1)).c_str(), nullptr, 16));
  return Rgb(static_cast<int>(value >> 16 & 0xff), static_cast<int>(value >> 8 & 0xff), static_cast<int>(value & 0xff));
}

FigureRig& BuildSilhouetteFigure(platform::GameObject& root, FactionType faction) {
  FigureRig& rig = BuildPersonFigure(root);
  FigureLook look;
  // The town wears short hair, the coven long, every other faction a hat.
  look.hairStyle = faction == FactionType::ZERA ? 0 : faction == FactionType::COVEN ? 1 : 2;
  rig.Dress(look);
  rig.SetSilhouette(FactionColorOf(faction));
  return rig;
}

// ---- the rig ---------------------------------------------------------------------------------

void FigureRig::Dress(const FigureLook& look) {
  look_ = look;
  if (kind == Kind::Person && !dressed_ && head) {
    // The hair comes with the look: a cap of hair, long hair down the back, or a top hat.
    using P = Part;
    platform::Transform& h = *head;
    const bool hatOfHair = look.hairStyle == 2;
    if (hatOfHair || look.hat) {
      const P part = look.hat ? P::Hat : P::Hair;
      Piece(*this, h, "HatBrim", {Shape::Cylinder, {0.96f, 0.1f, 0}}, {0, 0.5f, 0}, part);
      Piece(*this, h, "HatCrown", {Shape::Cylinder, {0.58f, 0.62f, 0}}, {0, 0.84f, 0}, part);
      if (look.hat) Piece(*this, h, "HatBand", {Shape::Cylinder, {0.6f, 0.12f, 0}}, {0, 0.62f, 0}, P::Eyes);
    }
    if (!hatOfHair) {
      Piece(*this, h, "Hair", {Shape::Sphere, {0.72f, 0, 0}}, {0, 0.17f, -0.13f}, P::Hair);
      if (look.hairStyle == 1) Piece(*this, h, "LongHair", {Shape::Box, {1.34f, 1.35f, 0.5f}}, {0, -0.42f, -0.36f}, P::Hair);
    }
    // A new part joins the figure's render layer.
    if (const platform::GameObject* root = gameObject())
      for (auto& p : parts)
        if (auto* r = p.renderer.Get(); r && r->gameObject()->layer() != root->layer()) r->gameObject()->SetLayer(root->layer());
  }
  dressed_ = true;
  ApplyColours();
}

void FigureRig::SetGhost(bool ghost) {
  ghost_ = ghost;
  ApplyColours();
}

void FigureRig::SetSilhouette(Color color) {
  silhouette_ = true;
  silhouetteColor_ = color;
  ApplyColours();
}

void FigureRig::SetTint(Color tint) {
  tint_ = tint;
  ApplyTint();
}

Color FigureRig::OwnTint() const {
  const Color carried = tintCarrier ? tintCarrier->color() : Color::White();
  return {tint_.r * carried.r, tint_.g * carried.g, tint_.b * carried.b, tint_.a * carried.a};
}

void FigureRig::ApplyTint() {
  const Color own = OwnTint();
  const Color tint{own.r * char_.r, own.g * char_.g, own.b * char_.b, own.a};
  if (tint == applied_) return;
  applied_ = tint;
  platform::render::MaterialPropertyBlock block;
  if (!(tint == Color::White())) block.SetColor("_Tint", tint);
  for (auto& p : parts)
    if (auto* r = p.renderer.Get()) r->SetPropertyBlock(block);
}

void FigureRig::ApplyColours() {
  static const Color kEyes{0.1f, 0.08f, 0.1f, 1};
  static const Color kGhostPale{0.86f, 0.92f, 1.0f, 1};
  for (auto& p : parts) {
    auto* r = p.renderer.Get();
    if (!r) continue;
    Color c = kEyes;
    switch (p.part) {
      case Part::Skin: c = look_.skin; break;
      case Part::Hair: c = look_.hair; break;
      case Part::Coat: c = look_.coat; break;
      case Part::Trousers: c = look_.trousers; break;
      case Part::Shoes: c = look_.shoes; break;
      case Part::Hat: c = look_.hatColor; break;
      case Part::Eyes: break;
    }
    if (silhouette_ && ghost_) {
      Color pale = Mix(silhouetteColor_, kGhostPale, 0.45f);
      pale.a = 0.5f;
      r->SetSharedMaterial(SharedMaterial(pale, MaterialKind::Unlit, BlendMode::Transparent));
    } else if (silhouette_) {
      r->SetSharedMaterial(SharedMaterial(silhouetteColor_, MaterialKind::Unlit, BlendMode::Opaque));
    } else if (ghost_) {
      Color pale = Mix(c, kGhostPale, 0.7f);
      pale.a = p.part == Part::Eyes ? 0.7f : 0.42f;
      r->SetSharedMaterial(SharedMaterial(pale, MaterialKind::Lit, BlendMode::Transparent));
    } else {
      r->SetSharedMaterial(SharedMaterial(c, MaterialKind::Lit, BlendMode::Opaque));
    }
  }
}

void FigureRig::CopyLookTo(FigureRig& other) const {
  other.Dress(look_);
  other.ghost_ = ghost_;
  other.silhouette_ = silhouette_;
  other.silhouetteColor_ = silhouetteColor_;
  other.ApplyColours();
  other.char_ = char_;
  other.SetTint(OwnTint());
  if (lying_) other.LieDown();
  other.motionLaid_ = motionLaid_;
}

void FigureRig::LieDown() {
  lying_ = true;
  motionLaid_ = false;
  motion_ = Motion::None;
  walk_ = 0;
  if (platform::Transform* b = body.Get()) {
    // Face up, head away from the camera, the back resting on the ground.
    b->SetLocalRotation(platform::Quaternion::Euler(-90, 0, 0));
    b->SetLocalPosition({0, kind == Kind::Person ? 0.44f : 0.3f, 0});
    b->SetLocalScale({1, 1, 1});
  }
  const auto rest = [](platform::Transform* t, float z) {
    if (t) t->SetLocalRotation(platform::Quaternion::Euler(0, 0, z));
  };
  rest(leftArm.Get(), -14), rest(rightArm.Get(), 14), rest(leftLeg.Get(), -4), rest(rightLeg.Get(), 4);
  if (platform::Transform* h = head.Get(); h && kind == Kind::Person) h->SetLocalRotation(platform::Quaternion::Identity());
  if (platform::Transform* t = torso.Get()) {
    t->SetLocalRotation(platform::Quaternion::Identity());
    t->SetLocalScale({1, 1, 1});
  }
}

void FigureRig::Start() {
  if (started_) return;
  started_ = true;
  animator_ = GetComponent<platform::Animator>();
  lastPosition_ = transform()->position();
  if (platform::Animator* animator = animator_.Get()) {
    stateEntered_ = animator->onStateEnter.Subscribe([this](const std::string& state) { OnAnimatorState(state); });
    // A trigger may have been taken before this rig listened.
    OnAnimatorState(animator->currentStateName());
  }
}

void FigureRig::OnAnimatorState(const std::string& state) {
  if (lead_) return;
  if (state == "Idle" || state == "GhostIdle") {
    motion_ = Motion::None;
    char_ = Color::White();
    if (motionLaid_) lying_ = motionLaid_ = false;
    return;
  }
  if (kind != Kind::Person || lying_) return;
  for (const MotionState& m : kMotionStates)
    if (state == m.state) {
      motion_ = m.motion;
      motionTime_ = 0;
      walk_ = 0;
      return;
    }
}

void FigureRig::LateUpdate() { Animate(static_cast<float>(platform::Engine::Current().deltaTime())); }

void FigureRig::Animate(float deltaTime) {
  if (!started_) Start();
  Pose(std::clamp(deltaTime, 0.0f, 0.25f));
  ApplyTint();
}

void FigureRig::Pose(float dt) {
  platform::Transform* b = body.Get();
  if (!b) return;
  if (const FigureRig* lead = lead_.Get()) {
    if (lead->lying_ && !lying_) LieDown();
    lying_ = lead->lying_;
    motionLaid_ = lead->motionLaid_;
    motion_ = lead->motion_;
    motionTime_ = lead->motionTime_;
    char_ = lead->char_;
  } else if (motion_ != Motion::None) {
    motionTime_ += dt;
  }
  if (lying_) return;
  const Vector3 now = transform()->position();
  Vector3 moved = now - lastPosition_;
  lastPosition_ = now;
  moved.y = 0;
  const float distance = std::sqrt(moved.x * moved.x + moved.z * moved.z);
  if (dt > 0) speed_ += (distance / dt - speed_) * std::min(1.0f, dt * 10);
  const platform::Animator* animator = animator_.Get();
  const bool running = motion_ == Motion::None && (animator ? animator->GetBool("isRunning") : speed_ > 0.5f);

  // Face where it walks; standing, keep the last heading.
  if (running && distance > 0.0005f) {
    const float want = std::atan2(moved.x, moved.z) * 180 / kPi;
    const float turn = Wrap180(want - heading_);
    heading_ = Wrap180(heading_ + std::clamp(turn, -720 * dt, 720 * dt));
  }
  // The root may be mirrored to face left (and turned by a held pose): cancel the mirror so the
  // figure keeps its own shape, and turn by the heading measured in the world.
  const platform::Transform* parent = b->parent();
  const bool mirrored = parent && parent->lossyScale().x < 0;
  const Vector3 parentForward = parent ? parent->forward() : Vector3::Forward();
  const float parentYaw = std::atan2(parentForward.x, parentForward.z) * 180 / kPi;
  float yaw = Wrap180(heading_ - parentYaw);
  if (mirrored) yaw = -yaw;
  if (motion_ != Motion::None && PoseMotion(*b, yaw, mirrored)) return;
  if (lying_) return;

  // The walk fades in and out over about a sixth of a second.
  const float target = running ? 1.0f : 0.0f;
  walk_ += std::clamp(target - walk_, -dt * 6, dt * 6);
  // Steps keep pace with the ground, up to a brisk walk; held in place, a steady one.
  const float stridesPerSecond = speed_ > 0.3f ? std::min(speed_ / kStrideLength, 2.1f) : 1.6f;
  if (walk_ > 0) phase_ = std::fmod(phase_ + stridesPerSecond * dt, 1.0f);
  breath_ = std::fmod(breath_ + dt / 3.2f, 1.0f);

  const float swing = std::sin(phase_ * 2 * kPi);
  const float bob = std::fabs(std::cos(phase_ * 2 * kPi)) * 0.14f * walk_;
  const float breath = std::sin(breath_ * 2 * kPi) * (1 - walk_);
  b->SetLocalScale({mirrored ? -1.0f : 1.0f, 1, 1});
  b->SetLocalRotation(platform::Quaternion::Euler(0, yaw, 0));
  b->SetLocalPosition({0, bob, 0});
  const float legs = (kind == Kind::Person ? kLegSwing : kLegSwing * 1.1f) * walk_ * swing;
  const float arms = (kind == Kind::Person ? -kArmSwing : kLegSwing * 1.1f) * walk_ * swing;
  // A person swings opposite arm and leg; an animal moves its diagonal legs together.
  if (auto* l = leftLeg.Get()) l->SetLocalRotation(platform::Quaternion::Euler(legs, 0, 0));
  if (auto* r = rightLeg.Get()) r->SetLocalRotation(platform::Quaternion::Euler(-legs, 0, 0));
  const float hang = kind == Kind::Person ? 4 + 1.5f * breath : 0;
  if (auto* l = leftArm.Get()) l->SetLocalRotation(platform::Quaternion::Euler(arms, 0, -hang));
  if (auto* r = rightArm.Get()) r->SetLocalRotation(platform::Quaternion::Euler(-arms, 0, hang));
  if (auto* t = torso.Get()) {
    t->SetLocalRotation(platform::Quaternion::Euler(kind == Kind::Person ? 5 * walk_ : 0, 0, 0));
    t->SetLocalScale({1, 1 + 0.022f * breath, 1 + 0.03f * breath});
  }
  if (auto* h = head.Get()) {
    if (kind == Kind::Animal) h->SetLocalRotation(platform::Quaternion::Euler(6 * swing * walk_, 0, 0));
    else h->SetLocalRotation(platform::Quaternion::Identity());
  }
}

namespace {

// A person's pose in a motion, over the standing pose: the body carried forward along its
// heading, raised, tipped forward (pitch; -90 on its back) and sideways (roll), turned by `turn`
// degrees towards the side the character faces (the side its flat sprite would face) and back
// to the camera's axis by `lay` (1 lies as LieDown lies), the torso leaning forward, and the
// head's and limbs' angles (x swings an arm or leg forward when negative, z an arm outwards
// away from the body: negative on the left, positive on the right).
struct MotionPose {
  float lunge = 0, lift = 0, pitch = 0, roll = 0, turn = 0, lay = 0, torso = 0;
  Vector3 head{}, leftArm{0, 0, -4}, rightArm{0, 0, 4}, leftLeg{}, rightLeg{};
};
struct MotionKey {
  float time;
  MotionPose pose;
};

Vector3 LerpAngles(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }

MotionPose Blend(const MotionPose& a, const MotionPose& b, float t) {
  const auto f = [t](float x, float y) { return x + (y - x) * t; };
  return {f(a.lunge, b.lunge), f(a.lift, b.lift), f(a.pitch, b.pitch), f(a.roll, b.roll), f(a.turn, b.turn), f(a.lay, b.lay),
          f(a.torso, b.torso), LerpAngles(a.head, b.head, t), LerpAngles(a.leftArm, b.leftArm, t),
          LerpAngles(a.rightArm, b.rightArm, t), LerpAngles(a.leftLeg, b.leftLeg, t), LerpAngles(a.rightLeg, b.rightLeg, t)};
}

float Smooth(float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  return t * t * (3 - 2 * t);
}

// Eased from key to key; held at the last key past it.
MotionPose Sample(const std::vector<MotionKey>& keys, float time) {
  if (time <= keys.front().time) return keys.front().pose;
  for (size_t i = 1; i < keys.size(); ++i)
    if (time < keys[i].time) {
      const float span = keys[i].time - keys[i - 1].time;
      return Blend(keys[i - 1].pose, keys[i].pose, Smooth((time - keys[i - 1].time) / span));
    }
  return keys.back().pose;
}

// 0 before `from`, 1 after `to`, eased between.
float Ramp(float time, float from, float to) { return Smooth((time - from) / (to - from)); }
float Wave(float time, float hertz) { return std::sin(time * hertz * 2 * kPi); }

const MotionPose kStand{};
MotionPose LyingPose() {
  MotionPose p;
  p.lift = 0.44f, p.pitch = -90, p.lay = 1;
  p.leftArm = {0, 0, -14}, p.rightArm = {0, 0, 14}, p.leftLeg = {0, 0, -4}, p.rightLeg = {0, 0, 4};
  return p;
}

// The neck's height over the feet: a hanged body sways around it.
constexpr float kNeckHeight = 4.5f;

// How long the motions that end take, and the keys of each.
constexpr float kKillLength = 0.95f, kDeathLength = 1.4f, kBurningLength = 2.5f, kJeerLength = 1.8f;

const std::vector<MotionKey>& KillKeys() {
  static const std::vector<MotionKey> keys = [] {
    MotionPose windup;
    windup.lunge = -0.15f, windup.torso = -6, windup.head = {-6, 0, 0};
    windup.rightArm = {-150, 0, 10}, windup.leftArm = {20, 0, -10}, windup.rightLeg = {-6, 0, 0};
    MotionPose strike;
    strike.lunge = 0.9f, strike.lift = -0.08f, strike.torso = 18, strike.head = {-4, 0, 0};
    strike.rightArm = {-115, 0, 4}, strike.leftArm = {35, 0, -12}, strike.rightLeg = {-28, 0, 0}, strike.leftLeg = {22, 0, 0};
    MotionPose follow = strike;
    follow.rightArm = {-100, 0, 4};
    return std::vector<MotionKey>{{0, kStand}, {0.22f, windup}, {0.38f, strike}, {0.55f, follow}, {kKillLength, kStand}};
  }();
  return keys;
}

const std::vector<MotionKey>& DeathKeys() {
  static const std::vector<MotionKey> keys = [] {
    // Struck: a step back, bent over, the hands to the chest.
    MotionPose stagger;
    stagger.lunge = -0.35f, stagger.roll = 4, stagger.torso = 22, stagger.head = {24, 0, 0};
    stagger.leftArm = {-40, 0, 22}, stagger.rightArm = {-40, 0, -22}, stagger.leftLeg = {14, 0, 0}, stagger.rightLeg = {-8, 0, 0};
    // The knees go and it tips over backwards, arms flung out.
    MotionPose tipping = stagger;
    tipping.pitch = -10, tipping.torso = 8, tipping.lunge = -0.4f, tipping.head = {8, 0, 0};
    tipping.leftArm = {-50, 0, -30}, tipping.rightArm = {-50, 0, 30};
    MotionPose down = LyingPose();
    down.leftArm = {-20, 0, -40}, down.rightArm = {-20, 0, 40}, down.leftLeg = {-15, 0, -4}, down.rightLeg = {-10, 0, 4};
    MotionPose bounce = down;
    bounce.lift = 0.6f, bounce.pitch = -85;
    return std::vector<MotionKey>{{0, kStand}, {0.3f, stagger}, {0.5f, tipping}, {1.0f, down}, {1.15f, bounce}, {kDeathLength, LyingPose()}};
  }();
  return keys;
}

const std::vector<MotionKey>& BurningKeys() {
  static const std::vector<MotionKey> keys = [] {
    MotionPose flail;
    flail.torso = 12, flail.head = {-10, 0, 0}, flail.leftArm = {-150, 0, -30}, flail.rightArm = {-150, 0, 30};
    MotionPose stumble = flail;
    stumble.torso = 20, stumble.pitch = -6, stumble.lunge = 0.3f, stumble.leftArm = {-70, 0, -30}, stumble.rightArm = {-70, 0, 30};
    MotionPose down = LyingPose();
    down.leftArm = {-30, 0, -45}, down.rightArm = {-30, 0, 45};
    return std::vector<MotionKey>{{0, kStand}, {0.2f, flail}, {1.5f, flail}, {1.7f, stumble}, {2.2f, down}, {kBurningLength, LyingPose()}};
  }();
  return keys;
}

const std::vector<MotionKey>& HangingKeys() {
  static const std::vector<MotionKey> keys = [] {
    // Standing on the trapdoor until it gives, then a drop, a jerk of the rope and limp.
    MotionPose limp;
    limp.lift = -0.45f, limp.torso = 4, limp.head = {18, 0, 22};
    limp.leftArm = {0, 0, -1}, limp.rightArm = {0, 0, 1}, limp.leftLeg = {6, 0, -2}, limp.rightLeg = {6, 0, 2};
    MotionPose drop = limp;
    drop.lift = -0.55f, drop.head = {26, 0, 14}, drop.leftArm = {-12, 0, -14}, drop.rightArm = {-12, 0, 14};
    MotionPose jerk = limp;
    jerk.lift = -0.36f;
    return std::vector<MotionKey>{{0, kStand}, {0.25f, kStand}, {0.42f, drop}, {0.55f, jerk}, {0.8f, limp}};
  }();
  return keys;
}

const std::vector<MotionKey>& VictoryKeys() {
  static const std::vector<MotionKey> keys = [] {
    MotionPose cheer;
    cheer.head = {-8, 0, 0}, cheer.leftArm = {-168, 0, -24}, cheer.rightArm = {-168, 0, 24};
    return std::vector<MotionKey>{{0, kStand}, {0.25f, cheer}};
  }();
  return keys;
}

const std::vector<MotionKey>& JeerKeys() {
  static const std::vector<MotionKey> keys = [] {
    // Turned to the side the character faces (the crowd faces the gallows), a fist shaken at it.
    MotionPose shake;
    shake.turn = 35, shake.lunge = 0.1f, shake.torso = 8, shake.head = {-6, 0, 0};
    shake.rightArm = {-150, 0, 12}, shake.leftArm = {10, 0, -8};
    return std::vector<MotionKey>{{0, kStand}, {0.25f, shake}, {1.45f, shake}, {kJeerLength, kStand}};
  }();
  return keys;
}

}  // namespace

bool FigureRig::PoseMotion(platform::Transform& b, float yaw, bool mirrored) {
  const float t = motionTime_;
  MotionPose pose;
  float length = 0, pivot = 0;
  bool endsLying = false;
  switch (motion_) {
    case Motion::None: return false;
    case Motion::Kill:
      pose = Sample(KillKeys(), t), length = kKillLength;
      break;
    case Motion::Death:
      pose = Sample(DeathKeys(), t), length = kDeathLength, endsLying = true;
      break;
    case Motion::BurningKill: {
      pose = Sample(BurningKeys(), t), length = kBurningLength, endsLying = true;
      // Arms beating at the flames, stamping, twisting, until it falls; charring as it goes.
      const float flail = Ramp(t, 0, 0.3f) * (1 - Ramp(t, 1.5f, 1.8f));
      pose.leftArm.x += 45 * Wave(t, 3.2f) * flail, pose.rightArm.x -= 45 * Wave(t, 3.2f) * flail;
      pose.leftArm.z -= 20 * Wave(t, 2.1f) * flail, pose.rightArm.z += 20 * Wave(t + 0.2f, 2.1f) * flail;
      pose.leftLeg.x += 15 * Wave(t, 3.2f) * flail, pose.rightLeg.x -= 15 * Wave(t, 3.2f) * flail;
      pose.roll += 8 * Wave(t, 1.6f) * flail, pose.head.z += 12 * Wave(t, 2.4f) * flail;
      pose.lunge += 0.15f * Wave(t, 1.1f) * flail;
      char_ = Mix(Color::White(), {0.2f, 0.17f, 0.15f, 1}, Ramp(t, 0, 2.2f));
      break;
    }
    case Motion::Hanging: {
      pose = Sample(HangingKeys(), t), pivot = kNeckHeight;
      // A slow sway from the neck, the legs trailing it.
      const float sway = Ramp(t, 0.4f, 1.2f);
      pose.roll += 5 * Wave(t - 0.4f, 0.3f) * sway;
      pose.leftLeg.x += 3 * Wave(t - 0.7f, 0.3f) * sway, pose.rightLeg.x += 3 * Wave(t - 0.7f, 0.3f) * sway;
      break;
    }
    case Motion::Victory: {
      pose = Sample(VictoryKeys(), t);
      // Small hops, the arms pumping with them.
      const float cheer = Ramp(t, 0, 0.25f);
      const float hop = std::fabs(std::sin(t * kPi / 0.62f)) * cheer;
      pose.lift += 0.55f * hop;
      pose.leftLeg.x += 8 * hop, pose.rightLeg.x += 8 * hop;
      pose.leftArm.x += 8 * Wave(t, 1 / 0.62f) * cheer, pose.rightArm.x += 8 * Wave(t, 1 / 0.62f) * cheer;
      break;
    }
    case Motion::Jeer: {
      pose = Sample(JeerKeys(), t), length = kJeerLength;
      const float shake = Ramp(t, 0.1f, 0.3f) * (1 - Ramp(t, 1.4f, 1.7f));
      pose.rightArm.x += 14 * Wave(t, 4.5f) * shake;
      pose.torso += 2 * Wave(t, 4.5f) * shake;
      break;
    }
  }
  if (length > 0 && t >= length) {
    if (endsLying) {
      LieDown();
      motionLaid_ = true;
      return true;
    }
    motion_ = Motion::None;
    return false;
  }
  // The yaw is already mirrored with the root, so a turn the same way in it is a turn towards
  // the faced side in the world.
  const float turned = (yaw + pose.turn) * (1 - pose.lay);
  const platform::Quaternion rotation = platform::Quaternion::Euler(pose.pitch, turned, pose.roll);
  Vector3 at = Vector3{0, pose.lift, 0} + platform::Quaternion::Euler(0, turned, 0) * Vector3{0, 0, pose.lunge};
  if (pivot > 0) at = at + (Vector3{0, pivot, 0} - rotation * Vector3{0, pivot, 0});
  b.SetLocalScale({mirrored ? -1.0f : 1.0f, 1, 1});
  b.SetLocalRotation(rotation);
  b.SetLocalPosition(at);
  const auto set = [](const platform::Ref<platform::Transform>& joint, Vector3 euler) {
    if (platform::Transform* j = joint.Get()) j->SetLocalRotation(platform::Quaternion::Euler(euler.x, euler.y, euler.z));
  };
  set(leftArm, pose.leftArm), set(rightArm, pose.rightArm), set(leftLeg, pose.leftLeg), set(rightLeg, pose.rightLeg);
  set(head, pose.head);
  if (platform::Transform* to = torso.Get()) {
    to->SetLocalRotation(platform::Quaternion::Euler(pose.torso, 0, 0));
    to->SetLocalScale({1, 1, 1});
  }
  return true;
}

// ---- the fallback light ------------------------------------------------------------------------

namespace {
platform::Ref<FigureFallbackLight>& FallbackLight() {
  static platform::Ref<FigureFallbackLight> light;
  return light;
}
}  // namespace

void FigureFallbackLight::EnsureInScene() {
  if (FallbackLight().Get()) return;
  auto& object = platform::GameObject::Create("FigureFallbackLight");
  // From the camera's upper left, down onto the figures' fronts.
  object.transform()->SetLocalRotation(platform::Quaternion::Euler(48, 150, 0));
  auto* light = object.AddComponent<platform::render::Light>();
  light->SetType(platform::render::LightType::Directional);
  light->SetColor({1, 0.97f, 0.9f, 1});
  light->SetIntensity(0.75f);
  light->SetCullingMask(~platform::render::LayerMask::Bit(FigurePortrait::kStageLayer));
  FallbackLight() = object.AddComponent<FigureFallbackLight>();
}

void FigureFallbackLight::Update() {
  auto* own = GetComponent<platform::render::Light>();
  if (!own) return;
  bool other = false;
  for (const platform::render::Light* l : platform::render::Light::AllEnabled())
    if (l != own && l->type() == platform::render::LightType::Directional && l->isActiveAndEnabled() &&
        (l->cullingMask() & ~platform::render::LayerMask::Bit(FigurePortrait::kStageLayer)) != 0)
      other = true;
  if (own->enabled() == other) own->SetEnabled(!other);
}

// ---- portraits ---------------------------------------------------------------------------------

namespace {

// Each stage stands apart from the others, so that no camera sees another's figure.
platform::Vector3 NextStagePosition() {
  static int next = 0;
  const int slot = next++ % 512;
  return {20000.0f + 40.0f * static_cast<float>(slot % 32), -20000.0f - 40.0f * static_cast<float>(slot / 32), 0};
}

}  // namespace

FigurePortrait* FigurePortrait::Show(platform::GameObject& figure, platform::Vector2 frameSize) {
  FigureRig* source = figure.GetComponent<FigureRig>();
  if (!source) return nullptr;
  auto& holder = platform::GameObject::Create("FigurePortrait", *figure.transform());
  auto* portrait = holder.AddComponent<FigurePortrait>();
  // The figure on the canvas draws nothing itself.
  for (auto& p : source->parts)
    if (auto* r = p.renderer.Get()) r->SetEnabled(false);

  auto& stage = platform::GameObject::Create("FigureStage");
  stage.transform()->SetPosition(NextStagePosition());
  portrait->stage_ = &stage;
  auto& standing = platform::GameObject::Create("Figure", *stage.transform());
  FigureRig& copy = source->kind == FigureRig::Kind::Person ? BuildPersonFigure(standing) : BuildAnimalFigure(standing);
  source->CopyLookTo(copy);
  // It moves as the figure does: a trigger on the figure's animator plays on the copy.
  copy.lead_ = source;
  // Turned a little towards the viewer's left, so the figure shows its depth.
  copy.SetHeading(-22);
  copy.Animate(0);
  portrait->copy_ = &copy;

  const float height = source->kind == FigureRig::Kind::Person ? FigureSize::kHeight + 0.6f : FigureSize::kHeight / 4 + 0.3f;
  const float aspect = frameSize.y > 0 ? frameSize.x / frameSize.y : 1;
  auto& cameraObject = platform::GameObject::Create("FigureCamera", *stage.transform());
  cameraObject.transform()->SetLocalPosition({0, height / 2, 40});
  auto* camera = cameraObject.AddComponent<platform::Camera>();
  camera->SetOrthographic(true);
  // The figure's height fills the frame, or its width when the frame is narrower than it.
  const float width = source->kind == FigureRig::Kind::Person ? FigureSize::kWidth + 1.2f : 2.4f;
  camera->SetOrthographicSize(std::max(height / 2, width / 2 / std::max(aspect, 0.1f)));
  camera->SetClearFlags(platform::CameraClearFlags::SolidColor);
  camera->SetBackgroundColor({0, 0, 0, 0});
  camera->SetCullingMask(platform::render::LayerMask::Bit(kStageLayer));
  const int pixelsWide = std::clamp(static_cast<int>(frameSize.x), 16, 1024);
  const int pixelsHigh = std::clamp(static_cast<int>(frameSize.y), 16, 1024);
  auto picture = std::make_shared<platform::UiTexture>(platform::UiTexture::RenderTarget(pixelsWide, pixelsHigh));
  camera->SetTargetTexture(picture);
  // One light for every stage (each would light all of them): made with the first portrait,
  // it stays with the scene.
  static platform::Ref<platform::render::Light> stageLight;
  if (!stageLight) {
    auto& lightObject = platform::GameObject::Create("FigureStageLight");
    lightObject.transform()->SetLocalRotation(platform::Quaternion::Euler(40, 150, 0));
    lightObject.SetLayer(kStageLayer);
    auto* light = lightObject.AddComponent<platform::render::Light>();
    light->SetType(platform::render::LightType::Directional);
    light->SetColor({1, 0.97f, 0.92f, 1});
    light->SetIntensity(0.7f);
    light->SetCullingMask(platform::render::LayerMask::Bit(kStageLayer));
    stageLight = light;
  }
  SetLayerRecursively(stage, kStageLayer);

  auto* rect = holder.AddComponent<platform::RectTransform>();
  rect->SetSizeDelta(frameSize);
  auto* image = holder.AddComponent<platform::RawImage>();
  image->SetTexture(picture);
  image->SetRaycastTarget(false);
  return portrait;
}

void FigurePortrait::OnDestroy() {
  if (platform::GameObject* stage = stage_.Get()) platform::Object::Destroy(stage);
}
