// The cauldron scene: its set built of generated meshes under its own light (a small room with
// a night window; the witch in her robe and pointed hat behind the pot, stirring; the round
// black iron pot on three legs over a fire, its green brew bubbling; the wooden shelf with the
// seven potions in bottles of four shapes), a reward stage above the pot, five cameras (one per
// view), and the interface in both layouts (the wide one and the phone one; the scene picks one
// when it starts): the banner, the witch's dialogue with its pips and buttons, the countdown,
// the daily Zire Points pop-up, the reward caption with its confirm button and the debug panel.

#include <cmath>
#include <memory>
#include <vector>

#include "client/home/HomeTemplateParts.h"
#include "client/home/settings/SettingsController.h"
#include "client/shell/navigation/SceneManifest.h"
#include "client/shell/navigation/SceneTemplates.h"
#include "client/shop/ShopInstall.h"
#include "client/shop/cauldron/CauldronSceneController.h"
#include "client/shop/cauldron/CauldronSetArt.h"
#include "client/shop/cauldron/PotionTooltips.h"
#include "client/ui/NoteViewTemplates.h"
#include "client/ui/ScreenLayout.h"
#include "client/ui/TooltipBox.h"
#include "client/ui/UiPalette.h"
#include "client/ui/UiStyle.h"
#include "platform/core/GameObject.h"
#include "platform/core/Templates.h"
#include "platform/physics/PhysicsRaycaster.h"
#include "platform/render/Mesh.h"
#include "platform/render/WorldRenderers.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace {

using namespace NotesTemplatesDetail;
using TemplateParts::Panel;
using platform::Color;
using platform::GameObject;
using platform::Quaternion;
using platform::Vector2;
using platform::Vector3;
namespace render = platform::render;

// Each key is used twice, once to register the builder at the bottom and once to instantiate it
// (the pip in BuildDialogue, the interior in BuildRewardStage). Sharing the constant keeps the two
// ends equal.
constexpr const char* kPipKey = "Cauldron/DailyPip";
constexpr const char* kTinyInteriorKey = "Cauldron/TinyInterior";
// The interface's design area. The canvas scaler takes it as its reference and every layout group
// is this size, so the positions in UiLayout are offsets from its centre, reaching 800 to each
// side and 600 up and down.
constexpr Vector2 kReference{1600, 1200};

// ---- shapes

// A flat colour: what the interface-like pieces (outlines, the reward's stand-ins) and the
// things that give their own light (the brew, the flames) wear.
std::shared_ptr<render::Material> Colour(const char* name, Color c) {
  auto m = std::make_shared<render::Material>(name, render::MaterialKind::Unlit);
  m->SetColor("_Color", c);
  return m;
}

// A surface the set's lights fall on.
std::shared_ptr<render::Material> Lit(const char* name, Color c) {
  auto m = std::make_shared<render::Material>(name, render::MaterialKind::Lit);
  m->SetColor("_Color", c);
  return m;
}

// Gives the object a renderer with a mesh and material that other objects may share. The renderer
// is returned for callers that must keep it, as BuildPotion does with the glass it registers for
// tinting.
render::MeshRenderer& Shape(GameObject& object, std::shared_ptr<render::Mesh> mesh, std::shared_ptr<render::Material> material) {
  auto* r = object.AddComponent<render::MeshRenderer>();
  r->SetMesh(std::move(mesh));
  r->SetSharedMaterial(std::move(material));
  return *r;
}

// An empty object at a position local to its parent. It serves as a pivot or mount, so a group
// built under it can be turned or moved as one.
GameObject& Part(platform::Transform& parent, const char* name, Vector3 at) {
  GameObject& o = GameObject::Create(name, parent);
  o.transform()->SetLocalPosition(at);
  return o;
}

// Part and Shape in one step, with an optional turn in degrees. The name goes to the object only;
// mesh and material can be passed to several pieces, which is how the logs, flames and bubbles
// share theirs.
GameObject& Piece(platform::Transform& parent, const char* name, Vector3 at, std::shared_ptr<render::Mesh> mesh,
                  std::shared_ptr<render::Material> material, Vector3 euler = {}) {
  GameObject& o = Part(parent, name, at);
  if (!(euler == Vector3{})) o.transform()->SetLocalRotation(Quaternion::Euler(euler.x, euler.y, euler.z));
  Shape(o, std::move(mesh), std::move(material));
  return o;
}

// Wears the unlit colour, so the room's lights do not shade it. Pieces that should be shaded call
// Piece with a Lit material instead.
GameObject& Box(platform::Transform& parent, const char* name, Vector3 at, Vector3 size, Color c) {
  return Piece(parent, name, at, render::Mesh::CreateBox(size), Colour(name, c));
}

GameObject& Cylinder(platform::Transform& parent, const char* name, Vector3 at, float radius, float height, Color c) {
  return Piece(parent, name, at, render::Mesh::CreateCylinder(radius, height), Colour(name, c));
}

// A capsule as tall as it is wide has no straight middle left, which makes it a sphere.
std::shared_ptr<render::Mesh> Ball(float radius) { return render::Mesh::CreateCapsule(radius, radius * 2, 16, 6); }

// A controller with a single clipless state at index 0. The parameters are declared so that code
// can set them by name; BuildCurrencyPopup appends a second state, which therefore gets index 1.
std::shared_ptr<platform::AnimatorController> Controller(const char* name, std::vector<platform::AnimatorControllerParameter> parameters) {
  auto c = std::make_shared<platform::AnimatorController>();
  c->name = name;
  c->parameters = std::move(parameters);
  c->states = {{"Idle"}};
  return c;
}

platform::Animator* AddAnimator(GameObject& object, std::shared_ptr<platform::AnimatorController> controller) {
  auto* a = object.AddComponent<platform::Animator>();
  a->SetRuntimeAnimatorController(std::move(controller));
  return a;
}

using PT = platform::AnimatorControllerParameterType;
using CauldronArt::Lathe;

// ---- the room and its light

void BuildRoom(platform::Transform& set) {
  // Centred at -0.1 with a thickness of 0.2, the floor has its top at exactly y = 0, the ground
  // level that the pot, witch and shelf are built up from.
  Piece(set, "Floor", {0, -0.1f, 0}, render::Mesh::CreateBox({16, 0.2f, 10}), Lit("RoomFloor", {0.36f, 0.27f, 0.22f, 1}));
  // The wall's front face lies at z = -3.1. The window's pane starts at -3.075, just clear of it,
  // so the two surfaces do not flicker through each other.
  Piece(set, "BackWall", {0, 4, -3.2f}, render::Mesh::CreateBox({16, 8.4f, 0.2f}), Lit("RoomWall", {0.46f, 0.4f, 0.5f, 1}));
  // A night window with the moon in it.
  GameObject& window = Box(set, "Window", {-5.2f, 4.6f, -3.05f}, {1.6f, 1.8f, 0.05f}, {0.16f, 0.22f, 0.42f, 1});
  // The quarter turn lays the cylinder's flat face towards the viewer as a disc. At 0.04 it floats
  // just in front of the pane, whose front is at 0.025, and the bars at 0.06 pass in front of it.
  Piece(*window.transform(), "Moon", {0.35f, 0.4f, 0.04f}, render::Mesh::CreateCylinder(0.28f, 0.02f), Colour("Moon", {0.95f, 0.92f, 0.75f, 1}),
        {90, 0, 0});
  auto frame = Lit("WindowFrame", {0.32f, 0.22f, 0.14f, 1});
  Piece(*window.transform(), "Mullion", {0, 0, 0.06f}, render::Mesh::CreateBox({0.1f, 1.8f, 0.08f}), frame);
  Piece(*window.transform(), "Transom", {0, 0, 0.06f}, render::Mesh::CreateBox({1.6f, 0.1f, 0.08f}), frame);
  Piece(*window.transform(), "Sill", {0, -0.95f, 0.1f}, render::Mesh::CreateBox({1.9f, 0.12f, 0.3f}), frame);
}

void BuildLight(platform::Transform& set) {
  // From the viewer's upper left, near white, so every surface keeps its own colour.
  GameObject& key = Part(set, "KeyLight", {0, 6, 4});
  // A directional light shines the same way everywhere, so this turn is what shapes the shading;
  // moving the object would change nothing.
  key.transform()->SetLocalRotation(Quaternion::Euler(46, 150, 0));
  auto* light = key.AddComponent<render::Light>();
  light->SetType(render::LightType::Directional);
  light->SetColor({1, 0.95f, 0.88f, 1});
  light->SetIntensity(0.8f);
}

// ---- the witch

constexpr Vector3 kWitchSpot{-1.2f, 0, -1.75f};
constexpr Color kRobe{0.2f, 0.13f, 0.26f, 1}, kRobeTrim{0.48f, 0.24f, 0.6f, 1}, kWitchSkin{0.64f, 0.8f, 0.5f, 1},
    kWitchHair{0.74f, 0.74f, 0.8f, 1}, kHat{0.07f, 0.06f, 0.09f, 1}, kDark{0.08f, 0.06f, 0.08f, 1}, kLadleWood{0.52f, 0.35f, 0.2f, 1};

// Builds the hat on its own pivot, so the slight tilt below turns brim, band, crown and tip
// together. The Lathe profiles are pairs of radius and height, measured from that pivot.
void BuildHat(platform::Transform& head) {
  GameObject& hat = Part(head, "Hat", {0, 0.22f, -0.02f});
  hat.transform()->SetLocalRotation(Quaternion::Euler(-6, 0, 7));
  auto felt = Lit("WitchHat", kHat);
  Piece(*hat.transform(), "Brim", {0, 0, 0}, Lathe("HatBrim", {{0, -0.01f}, {0.78f, -0.05f}, {0.8f, -0.02f}, {0.42f, 0.03f}, {0, 0.03f}}, 28), felt);
  // The band spans 0.03 to 0.13, resting on the brim's upper side. Its radius of 0.405 is a little
  // more than the crown's 0.4 at the base, so the felt does not poke through it.
  Piece(*hat.transform(), "Band", {0, 0.08f, 0}, render::Mesh::CreateCylinder(0.405f, 0.1f, 24), Lit("WitchHatBand", kRobeTrim));
  Piece(*hat.transform(), "Crown", {0, 0, 0}, Lathe("HatCrown", {{0.4f, 0}, {0.35f, 0.3f}, {0.25f, 0.58f}, {0.17f, 0.8f}, {0, 0.82f}}, 24), felt);
  // The tip bends back.
  GameObject& tip = Part(*hat.transform(), "Tip", {0, 0.78f, 0});
  // The tip has a pivot of its own at 0.78, slightly below the crown's top at 0.82. Its base is
  // sunk into the crown, which hides the joint when it is bent.
  tip.transform()->SetLocalRotation(Quaternion::Euler(-30, 0, 0));
  Piece(*tip.transform(), "Point", {0, 0, 0}, Lathe("HatTip", {{0.18f, 0}, {0.11f, 0.22f}, {0.045f, 0.4f}, {0, 0.5f}}, 20), felt);
}

// The arm's origin is the shoulder and everything hangs down from it, so turning the returned
// transform swings the whole arm. `side` is -1 or 1 and mirrors the shoulder's offset: -0.5 for
// the left arm, 0.5 for the right.
platform::Transform& BuildArm(platform::Transform& body, const char* name, float side, const std::shared_ptr<render::Material>& robe,
                              const std::shared_ptr<render::Material>& skin) {
  GameObject& arm = Part(body, name, {0.5f * side, 2.3f, 0});
  // A sleeve that flares at the wrist, and the hand at the arm's length.
  Piece(*arm.transform(), "Sleeve", {0, 0, 0}, Lathe("WitchSleeve", {{0, -0.92f}, {0.2f, -0.92f}, {0.15f, -0.55f}, {0.13f, -0.1f}, {0, 0.08f}}, 14),
        robe);
  // The distance comes from CauldronWitch itself, so the hand that is drawn stays at the arm
  // length that class declares.
  Piece(*arm.transform(), "Hand", {0, -CauldronWitch::kArmLength, 0}, Ball(0.12f), skin);
  return *arm.transform();
}

// Builds the witch and hands her moving parts to the CauldronWitch component, and her object and
// animator to the scene. It needs the brew's transform, so the pot has to exist first.
GameObject& BuildWitch(platform::Transform& set, CauldronSceneController& scene, platform::Transform& brew) {
  GameObject& witch = Part(set, "Witch", kWitchSpot);
  // Turned towards the pot.
  witch.transform()->SetLocalRotation(Quaternion::Euler(0, 28, 0));
  auto robe = Lit("WitchRobe", kRobe);
  auto skin = Lit("WitchSkin", kWitchSkin);
  auto dark = Lit("WitchEyes", kDark);
  // Head and arms are children of the body and follow it when it moves. The ladle is made a child
  // of the witch instead, so a moving body does not carry it along.
  GameObject& body = Part(*witch.transform(), "Body", {0, 0, 0});
  Piece(*body.transform(), "Robe", {0, 0, 0},
        Lathe("WitchRobe", {{0, 0.02f}, {0.86f, 0.02f}, {0.86f, 0.02f}, {0.84f, 0.12f}, {0.68f, 0.7f}, {0.54f, 1.4f}, {0.47f, 1.95f},
                            {0.52f, 2.22f}, {0.42f, 2.42f}, {0.15f, 2.55f}, {0, 2.57f}},
              24),
        robe);
  Piece(*body.transform(), "Belt", {0, 1.72f, 0}, render::Mesh::CreateCylinder(0.5f, 0.1f, 24), Lit("WitchBelt", kRobeTrim));
  // Centred on the belt's radius of 0.5, the buckle has half of its depth standing out at the
  // front.
  Piece(*body.transform(), "Buckle", {0, 1.72f, 0.5f}, render::Mesh::CreateBox({0.18f, 0.14f, 0.05f}), Lit("WitchBuckle", {0.85f, 0.7f, 0.3f, 1}));

  GameObject& head = Part(*body.transform(), "Head", {0, 2.82f, 0});
  Piece(*head.transform(), "Face", {0, 0, 0}, Ball(0.33f), skin);
  // Turned 100 degrees about x, the cone that was built upwards points forward and 10 degrees
  // below level.
  Piece(*head.transform(), "Nose", {0, -0.04f, 0.27f}, Lathe("WitchNose", {{0.075f, 0}, {0.05f, 0.12f}, {0.015f, 0.26f}, {0, 0.28f}}, 12), skin,
        {100, 0, 0});
  // The face's surface is at about z = 0.30 here and the eye's front at 0.315, so only a thin slab
  // of the box shows.
  Piece(*head.transform(), "LeftEye", {-0.12f, 0.07f, 0.29f}, render::Mesh::CreateBox({0.08f, 0.1f, 0.05f}), dark);
  Piece(*head.transform(), "RightEye", {0.12f, 0.07f, 0.29f}, render::Mesh::CreateBox({0.08f, 0.1f, 0.05f}), dark);
  auto hair = Lit("WitchHair", kWitchHair);
  // A slightly larger ball than the face, 0.35 against 0.33, but set back by 0.05. The face comes
  // through at the front and the hair covers the top, sides and back.
  Piece(*head.transform(), "Hair", {0, 0.06f, -0.05f}, Ball(0.35f), hair);
  Piece(*head.transform(), "LongHair", {0, -0.26f, -0.17f}, render::Mesh::CreateBox({0.74f, 0.76f, 0.32f}), hair);
  BuildHat(*head.transform());

  auto* art = witch.AddComponent<CauldronWitch>();
  art->body = body.transform();
  art->head = head.transform();
  art->leftArm = &BuildArm(*body.transform(), "LeftArm", -1, robe, skin);
  art->rightArm = &BuildArm(*body.transform(), "RightArm", 1, robe, skin);
  // The ladle's pivot is its top, where the hand holds it; the witch sets its length each frame.
  GameObject& ladle = Part(*witch.transform(), "Ladle", {0, 0, 0});
  // A stick of length 1 moved down by half has its top exactly at the pivot. A scale along y is
  // then the ladle's length, and the top stays where it is.
  Piece(*ladle.transform(), "Stick", {0, -0.5f, 0}, render::Mesh::CreateCylinder(0.045f, 1, 10), Lit("Ladle", kLadleWood));
  art->ladle = ladle.transform();
  art->brew = &brew;
  scene._witchParent = &witch;
  // "State" is the integer that WitchState answers with 0 or 1, and that a reveal sets to
  // kWitchRevealState.
  scene._witchAnim = AddAnimator(witch, Controller("Witch", {{"State", PT::Int}}));
  // The animator is the last reference to be filled in. The first Animate comes after it, once
  // body, head, arms, ladle and brew are all known.
  art->animator = scene._witchAnim;
  // Posed before the first frame draws.
  art->Animate(0);
  return witch;
}

// ---- the pot over its fire

constexpr float kBrewHeight = 1.74f;

// Lays logs, embers, stones and flames under the pot and registers the flames and the light with
// the CauldronFire component, which keeps them for its flicker.
void BuildFire(platform::Transform& pot) {
  GameObject& fire = Part(pot, "Fire", {0, 0, 0});
  auto* flicker = fire.AddComponent<CauldronFire>();
  auto wood = Lit("FireLog", {0.36f, 0.22f, 0.12f, 1});
  // The turn of 90 about z lays the log flat, and the 35 against -35 about y crosses the pair. A
  // height equal to the radius, 0.09, lets both rest on the floor.
  Piece(*fire.transform(), "LogA", {0, 0.09f, 0}, render::Mesh::CreateCylinder(0.09f, 1.2f, 10), wood, {0, 35, 90});
  Piece(*fire.transform(), "LogB", {0, 0.09f, 0}, render::Mesh::CreateCylinder(0.09f, 1.2f, 10), wood, {0, -35, 90});
  Piece(*fire.transform(), "Embers", {0, 0.02f, 0}, render::Mesh::CreateCylinder(0.5f, 0.03f, 20), Colour("Embers", {0.85f, 0.3f, 0.08f, 1}));
  // A ring of hearth stones.
  auto stone = Lit("HearthStone", {0.42f, 0.4f, 0.42f, 1});
  for (int i = 0; i < 10; ++i) {
    // Ten steps of 36 degrees close the circle. At 1.4 the stones stand just outside the belly's
    // widest radius of 1.38.
    const float a = static_cast<float>(i) * 36 * 3.14159265f / 180;
    GameObject& s = Piece(*fire.transform(), "Stone", {1.4f * std::cos(a), 0.06f, 1.4f * std::sin(a)}, Ball(0.2f), stone);
    // Flattened to 0.55, a stone reaches 0.11 below its centre at 0.06, so it sits a little sunk
    // in the floor.
    s.transform()->SetLocalScale({1.1f, 0.55f, 0.9f});
  }
  // One mesh serves all the flames; the table below varies only their place, size and colour.
  auto flame = Lathe("Flame", {{0, 0}, {0.09f, 0.03f}, {0.13f, 0.12f}, {0.11f, 0.24f}, {0.06f, 0.38f}, {0, 0.5f}}, 12);
  struct Spot {
    float angle, out, size;
    bool inner;
  };
  // Most of them at the front, where the pot does not hide them.
  constexpr Spot kFlames[] = {{55, 0.72f, 1.5f, false},  {90, 0.78f, 1.7f, false}, {125, 0.72f, 1.45f, false}, {200, 0.65f, 1.3f, false},
                              {340, 0.65f, 1.3f, false}, {72, 0.5f, 1.1f, true},   {108, 0.52f, 1.2f, true},  {260, 0.3f, 1.0f, true}};
  auto orange = Colour("FlameOuter", {1, 0.5f, 0.12f, 1}), yellow = Colour("FlameInner", {1, 0.86f, 0.35f, 1});
  float phase = 0;
  for (const Spot& s : kFlames) {
    // Angles run from +x towards +z, which faces the viewer, so 90 is the front: that flame, 0.78
    // out, stands at x = 0 and z = 0.78.
    const float a = s.angle * 3.14159265f / 180;
    GameObject& f = Piece(*fire.transform(), "Flame", {s.out * std::cos(a), 0.03f, s.out * std::sin(a)}, flame, s.inner ? yellow : orange);
    const Vector3 scale = Vector3::One() * s.size;
    f.transform()->SetLocalScale(scale);
    // The built scale is stored beside the transform, so a flicker can be worked out from it each
    // time instead of piling up on the last result.
    flicker->flames.push_back({f.transform(), scale, phase});
    // Each flame starts 2.4 further on than the one before (0, 2.4, 4.8 and so on), which keeps
    // them from moving in step.
    phase += 2.4f;
  }
  // The fire's glow on the pot's belly, the legs and the floor; it does not reach the reward stage above.
  GameObject& glow = Part(*fire.transform(), "FireLight", {0, 0.35f, 0.6f});
  auto* light = glow.AddComponent<render::Light>();
  light->SetType(render::LightType::Point);
  light->SetColor({1, 0.55f, 0.2f, 1});
  light->SetRange(2.3f);
  flicker->light = light;
  // The flicker keeps the resting intensity, and the light takes it from there, so the number is
  // written once.
  flicker->lightIntensity = 1.3f;
  light->SetIntensity(flicker->lightIntensity);
}

// Builds the pot with its fire and returns the transform of the brew, not of the pot, because that
// is what the witch stirs. The brew's disc has a radius of 1.07, while the pot's inside is about
// 1.05 wide at that height; its edge is buried in the iron and leaves no gap.
platform::Transform& BuildPot(platform::Transform& set) {
  GameObject& pot = Part(set, "Cauldron", {0, 0, 0});
  auto iron = Lit("CauldronIron", {0.15f, 0.15f, 0.17f, 1});
  // The round belly, the lip rolled out over it, and the inside down under the brew.
  Piece(*pot.transform(), "Pot", {0, 0, 0},
        Lathe("CauldronPot", {{0, 0.42f}, {0.35f, 0.43f}, {0.75f, 0.5f}, {1.08f, 0.68f}, {1.3f, 0.92f}, {1.38f, 1.18f}, {1.32f, 1.44f},
                              {1.18f, 1.64f}, {1.12f, 1.74f}, {1.12f, 1.74f}, {1.27f, 1.78f}, {1.29f, 1.86f}, {1.2f, 1.9f}, {1.08f, 1.88f},
                              {1.08f, 1.88f}, {1.04f, 1.68f}},
              32),
        iron);
  // Three legs splayed out from the belly.
  for (float angle : {30.0f, 150.0f, 270.0f}) {
    // The legs are 120 degrees apart. Those at 30 and 150 stand at the front and the one at 270 is
    // behind the pot.
    const float a = angle * 3.14159265f / 180;
    const Vector3 out{std::cos(a), 0, std::sin(a)};
    GameObject& leg = Part(*pot.transform(), "Leg", out * 0.95f + Vector3{0, 0.72f, 0});
    // Turns the leg's downward axis outwards by 0.3 for every 1 down, about 17 degrees. The foot,
    // 0.72 along that axis from a height of 0.72, ends about 0.03 above the floor's level.
    leg.transform()->SetLocalRotation(CauldronArt::FromTo({0, -1, 0}, out * 0.3f + Vector3{0, -1, 0}));
    Piece(*leg.transform(), "Shank", {0, -0.34f, 0}, render::Mesh::CreateCapsule(0.1f, 0.8f, 12, 3), iron);
    Piece(*leg.transform(), "Foot", {0, -0.72f, 0}, Ball(0.14f), iron);
  }
  BuildFire(*pot.transform());
  // The brew glows green of itself, and bubbles.
  GameObject& brew = Piece(*pot.transform(), "Brew", {0, kBrewHeight, 0}, render::Mesh::CreateCylinder(1.07f, 0.04f, 32),
                           Colour("Brew", {0.3f, 0.85f, 0.35f, 1}));
  auto* bubbling = brew.AddComponent<CauldronBubbles>();
  // With a radius of 1 in the mesh, a bubble's scale is its radius. All nine share the mesh and
  // the froth material.
  auto bubble = Ball(1);
  auto froth = Colour("BrewBubble", {0.6f, 0.98f, 0.55f, 1});
  for (int i = 0; i < 9; ++i) bubbling->bubbles.push_back(Piece(*brew.transform(), "Bubble", {0, 0, 0}, bubble, froth).transform());
  // Unscaled, every bubble is a ball almost as wide as the pot's mouth, sitting at its centre, so
  // they are animated once before anything is drawn.
  bubbling->Animate(0);
  return *brew.transform();
}

// ---- the shelf and its potions

constexpr Color kPotionColours[] = {{0.85f, 0.25f, 0.3f, 1}, {0.95f, 0.6f, 0.2f, 1}, {0.95f, 0.9f, 0.3f, 1}, {0.35f, 0.8f, 0.4f, 1},
                                    {0.3f, 0.7f, 0.95f, 1},  {0.45f, 0.4f, 0.9f, 1}, {0.85f, 0.4f, 0.85f, 1}};
// The shelf's potions: four on the top board, three on the bottom.
constexpr Vector3 kPotionSpots[] = {{-1.2f, 2.76f, 0}, {-0.4f, 2.76f, 0}, {0.4f, 2.76f, 0}, {1.2f, 2.76f, 0},
                                    {-0.8f, 1.56f, 0}, {0, 1.56f, 0},     {0.8f, 1.56f, 0}};

// A bottle's glass from its base up to its mouth, the widest radius of its body and where on
// it a highlight catches the light.
struct BottleShape {
  const char* name;
  // Pairs of radius and height from the base upwards. The last point must be the mouth, because
  // BuildPotion takes the cork's height and radius from it.
  std::vector<Vector2> profile;
  float bodyRadius, glintHeight;
  bool label;
};

// Gives the seven days their bottles out of four shapes. The shapes are static: they are built on
// the first call, and the returned reference stays valid.
const BottleShape& BottleOfDay(int day) {
  static const BottleShape shapes[] = {
      {"RoundFlask", {{0, 0}, {0.14f, 0.01f}, {0.24f, 0.08f}, {0.28f, 0.22f}, {0.24f, 0.37f}, {0.12f, 0.46f}, {0.075f, 0.5f}, {0.075f, 0.68f}, {0.1f, 0.7f}, {0.1f, 0.72f}},
       0.28f, 0.24f, false},
      {"TallBottle", {{0, 0}, {0.18f, 0}, {0.18f, 0}, {0.19f, 0.05f}, {0.19f, 0.5f}, {0.15f, 0.59f}, {0.07f, 0.65f}, {0.07f, 0.8f}, {0.09f, 0.82f}, {0.09f, 0.84f}},
       0.19f, 0.32f, true},
      {"ConeFlask", {{0, 0}, {0.27f, 0}, {0.27f, 0}, {0.27f, 0.04f}, {0.1f, 0.42f}, {0.08f, 0.46f}, {0.08f, 0.62f}, {0.1f, 0.64f}, {0.1f, 0.66f}},
       0.22f, 0.14f, false},
      {"SquatJar", {{0, 0}, {0.22f, 0}, {0.22f, 0}, {0.27f, 0.1f}, {0.27f, 0.26f}, {0.18f, 0.34f}, {0.1f, 0.36f}, {0.1f, 0.46f}, {0.12f, 0.48f}, {0.12f, 0.5f}},
       0.27f, 0.18f, true},
  };
  static constexpr int kShapeOfDay[] = {0, 1, 2, 3, 0, 2, 1};
  // Day 5 looks up index 2, the ConeFlask. The remainder keeps days above 6 in the table, but the
  // day must not be negative.
  return shapes[kShapeOfDay[day % 7]];
}

// Builds one day's potion and adds it to the scene's list. The root carries the controller,
// animator and use collider; the "Look" child carries what is drawn of ring and bottle. `day`
// indexes the tables of spots and colours, so it has to be 0 to 6.
void BuildPotion(platform::Transform& shelf, int day, CauldronSceneController& scene, const std::shared_ptr<render::Material>& outline) {
  const std::string name = "Potion" + std::to_string(day);
  GameObject& object = GameObject::Create(name, shelf);
  // The heights in kPotionSpots are the boards' upper faces: 2.7 plus half of 0.12 is 2.76, and
  // 1.5 plus the same is 1.56. If a board in BuildShelf moves, its spots must move with it.
  object.transform()->SetLocalPosition(kPotionSpots[day]);
  auto* potion = object.AddComponent<CauldronPotionController>();
  // The day is cast straight to the type, so the values of PotionType have to run in the shelf's
  // order.
  potion->PotionType = static_cast<PotionType>(day);
  GameObject& look = Part(*object.transform(), "Look", {0, 0, 0});
  potion->_parentOfOutlinableObjects = &look;
  // The outline is the ring the bottle stands on: dark on the board, lit under the pointer.
  Piece(*look.transform(), "OutlineRing", {0, 0.02f, 0}, render::Mesh::CreateCylinder(0.32f, 0.04f), outline);
  const BottleShape& shape = BottleOfDay(day);
  const float mouth = shape.profile.back().y;
  GameObject& bottle = Part(*look.transform(), "Bottle", {0, 0.04f, 0});
  auto& glass = Shape(bottle, Lathe(shape.name, shape.profile, 20), Lit("PotionGlass", kPotionColours[day]));
  // A hundredth narrower than the mouth, the cork fits inside it. It reaches from 0.01 below the
  // rim to 0.09 above.
  Piece(*bottle.transform(), "Cork", {0, mouth + 0.04f, 0}, render::Mesh::CreateCylinder(shape.profile.back().x - 0.01f, 0.1f, 12),
        Lit("PotionCork", {0.62f, 0.46f, 0.3f, 1}));
  // A glint on the glass, turned to the viewer's upper left where the light comes from.
  Piece(*bottle.transform(), "Glint", {-shape.bodyRadius * 0.45f, shape.glintHeight, shape.bodyRadius * 0.86f},
        render::Mesh::CreateCapsule(0.03f, 0.14f, 8, 2), Colour("PotionGlint", {1, 1, 1, 1}), {0, 0, -12});
  if (shape.label)
    Piece(*bottle.transform(), "Label", {0, shape.glintHeight - 0.08f, shape.bodyRadius}, render::Mesh::CreateBox({0.2f, 0.14f, 0.02f}),
          Lit("PotionLabel", {0.9f, 0.84f, 0.66f, 1}));
  // Only the glass is listed, so a tint leaves cork, label and glint in their own colours.
  potion->_tintTargets = {&glass};
  potion->_defaultOutline = outline;
  potion->_interactableOutline = Colour("PotionOutlineInteractable", UiPalette::Accent);
  auto* particles = Part(*object.transform(), "Sparkles", {0, 0.9f, 0}).AddComponent<render::ParticleSystem>();
  // At a rate of zero the system gives off no sparkles by itself.
  particles->SetRateOverTime(0);
  particles->SetStartColor(kPotionColours[day]);
  particles->SetStartSize(0.05f, 0.12f);
  particles->SetStartSpeed(0.2f, 0.5f);
  potion->_particles = particles;
  potion->animator = AddAnimator(object, Controller("Potion", {{"CurrentPotion", PT::Bool}, {"Disabled", PT::Bool}, {"Active", PT::Trigger}}));
  auto* use = object.AddComponent<platform::BoxCollider>();
  // Potions on a board are 0.8 apart and the box is 0.6 wide. The 0.2 left between neighbours
  // keeps their colliders from overlapping, so a pointer straight in front meets one potion at
  // most.
  use->size = {0.6f, 0.9f, 0.6f};
  use->center = {0, 0.4f, 0};
  potion->_interactTrigger = use;
  // The two hover tooltips sit on their own colliders around the bottle.
  potion->_tooltipHoverUnavailable = AddPotionTooltip(*object.transform(), "TooltipUnavailable", "GUI_CAULDRON_POTION_UNAVAILABLE");
  potion->_tooltipHoverPotionUsed = AddPotionTooltip(*object.transform(), "TooltipUsed", "GUI_CAULDRON_POTION_USED");
  // BuildShelf calls this in day order, so a potion's index in the list is its day.
  scene._potionControllers.push_back(potion);
}

// Builds the shelf, fills it with potions and covers it with one large collider. Boards and
// potions share the same default outline material, so a change to that material's colour would
// show on all of them.
void BuildShelf(platform::Transform& set, CauldronSceneController& scene) {
  GameObject& shelf = Part(set, "PotionShelf", {3.4f, 0, -1.6f});
  auto outline = Colour("PotionOutlineDefault", {0.2f, 0.15f, 0.1f, 1});
  auto wood = Lit("ShelfWood", {0.5f, 0.33f, 0.2f, 1});
  const auto plank = [&](const char* name, Vector3 at, Vector3 size) -> GameObject& {
    return Piece(*shelf.transform(), name, at, render::Mesh::CreateBox(size), wood);
  };
  GameObject& top = plank("TopBoard", {0, 2.7f, 0}, {3.4f, 0.12f, 0.8f});
  GameObject& bottom = plank("BottomBoard", {0, 1.5f, 0}, {3.4f, 0.12f, 0.8f});
  // Each board's front edge is its outline.
  for (GameObject* board : {&top, &bottom})
    Piece(*board->transform(), "OutlineEdge", {0, 0, 0.42f}, render::Mesh::CreateBox({3.4f, 0.14f, 0.04f}), outline);
  plank("LeftSide", {-1.75f, 1.8f, 0}, {0.12f, 3.6f, 0.8f});
  plank("RightSide", {1.75f, 1.8f, 0}, {0.12f, 3.6f, 0.8f});
  plank("Crown", {0, 3.66f, 0.02f}, {3.8f, 0.14f, 0.92f});
  plank("Base", {0, 0.3f, 0}, {3.4f, 0.1f, 0.8f});
  Piece(*shelf.transform(), "BackPanel", {0, 1.8f, -0.38f}, render::Mesh::CreateBox({3.4f, 3.6f, 0.05f}), Lit("ShelfBack", {0.3f, 0.2f, 0.13f, 1}));
  // The tables of colours and spots hold seven entries each, so kNumDays may not grow beyond that
  // without new rows.
  for (int day = 0; day < PotionRenderData::kNumDays; ++day) BuildPotion(*shelf.transform(), day, scene, outline);

  GameObject& big = Part(*shelf.transform(), "PotionRackBigCollider", {0, 1.9f, 0.3f});
  auto* box = big.AddComponent<platform::BoxCollider>();
  // The box reaches to z = 0.9 on the shelf and the potions' own boxes end at 0.3. While it is
  // active, a ray from the front meets the rack first, and the shelf acts as a single target.
  box->size = {3.6f, 3.8f, 1.2f};
  auto* rack = big.AddComponent<CauldronPotionRackController>();
  rack->topShelfParent = &top;
  rack->bottomShelfParent = &bottom;
  rack->defaultOutline = outline;
  rack->interactableOutline = Colour("ShelfOutlineInteractable", UiPalette::Accent);
  scene._potionRackBigCollider = &big;
}

// ---- the reward stage

void BuildTinyInterior(GameObject& root) {
  // A back wall, a left wall and a floor form a corner that is open to the front. The boxes start
  // out white; the walls' slots get their materials at the end, and the front wall and floor
  // materials are only stored here.
  auto* room = root.AddComponent<CauldronRewardTinyInterior>();
  GameObject& walls = Box(*root.transform(), "WallsAndTrim", {0, 0.9f, -0.8f}, {2.2f, 1.8f, 0.1f}, {1, 1, 1, 1});
  GameObject& front = Box(*root.transform(), "FrontWallsAndTrim", {-1.1f, 0.9f, 0}, {0.1f, 1.8f, 1.6f}, {1, 1, 1, 1});
  GameObject& floor = Box(*root.transform(), "Floors", {0, 0, 0}, {2.2f, 0.1f, 1.6f}, {1, 1, 1, 1});
  room->wallsAndTrimRenderer = walls.GetComponent<render::MeshRenderer>();
  room->frontWallsAndTrimRenderer = front.GetComponent<render::MeshRenderer>();
  room->floorsRenderer = floor.GetComponent<render::MeshRenderer>();
  room->wallMaterial = Colour("RoomWall", {0.8f, 0.7f, 0.55f, 1});
  room->trimMaterial = Colour("RoomTrim", {0.5f, 0.35f, 0.25f, 1});
  room->floorsMaterial = Colour("RoomFloor", {0.6f, 0.45f, 0.3f, 1});
  // The wall renderer draws its wall colour in the first slot as well, so the won surface shows.
  room->wallsAndTrimRenderer.Get()->SetSharedMaterials({room->wallMaterial, room->trimMaterial, room->wallMaterial});
}

// Builds the stage with a mount for each kind of reward and returns its controller, which the
// reward panels of both layouts need for their captions. Everything is placed relative to the
// stage, which hangs 2.4 up and 1.2 in front of the pot's centre.
CauldronRewardController& BuildRewardStage(platform::Transform& set, CauldronSceneController& scene) {
  GameObject& stage = Part(set, "RewardStage", {0, 2.4f, 1.2f});
  auto* rewards = stage.AddComponent<CauldronRewardController>();
  scene._rewardController = rewards;
  scene._rewardAnim = AddAnimator(stage, Controller("RewardStage", {{"State", PT::Int}}));
  auto* glow = Part(*stage.transform(), "RewardGlow", {0, 0.6f, -0.6f}).AddComponent<render::SpriteRenderer>();
  glow->SetColor({1, 0.9f, 0.5f, 1});
  scene._rewardGlow = glow;

  GameObject& fit = Part(*stage.transform(), "FitVolume", {0, 0.7f, 0});
  auto* fitBox = fit.AddComponent<platform::BoxCollider>();
  // Raised by 0.7, half its height, the cube stands on the stage's level and is centred where the
  // mounts at 0.7 are.
  fitBox->size = {1.4f, 1.4f, 1.4f};
  // Only its bounds are read: it must not catch the pointer.
  fitBox->SetEnabled(false);
  auto* volume = fit.AddComponent<CauldronRewardFitVolume>();
  volume->fitVolumeBox = fitBox;
  rewards->fitVolume = volume;

  // The mounts at height 0 take rewards that stand on the stage's level. Those at 0.7 lie in the
  // middle of the fit volume.
  rewards->decorationCharacterSpot = Part(*stage.transform(), "CharacterSpot", {0, 0, 0}).AddComponent<CauldronRewardSpot>();
  rewards->decorationPetSpot = Part(*stage.transform(), "PetSpot", {0, 0, 0}).AddComponent<CauldronRewardSpot>();
  rewards->houseSpotTransform = Part(*stage.transform(), "HouseSpot", {0, 0, 0}).transform();
  rewards->pathwayTransform = Part(*stage.transform(), "PathwaySpot", {0, 0, 0}).transform();
  rewards->tinyHouseTransform = Part(*stage.transform(), "TinyHouseSpot", {0, 0, 0}).transform();
  rewards->wallDecorationTransform = Part(*stage.transform(), "WallDecorationSpot", {0, 0.7f, 0}).transform();
  rewards->cornerDecorationTransform = Part(*stage.transform(), "CornerDecorationSpot", {0, 0.7f, 0}).transform();
  rewards->floorDecorationTransform = Part(*stage.transform(), "FloorDecorationSpot", {0, 0, 0}).transform();
  rewards->lawnDecorationTransform = Part(*stage.transform(), "LawnDecorationSpot", {0, 0.7f, 0}).transform();

  // Instantiate can come back empty, for example when the key is not registered. The template
  // reference then stays unset and the rest of the stage is still built.
  GameObject* templ = platform::Templates::Instantiate(kTinyInteriorKey, stage.transform());
  if (templ) {
    // Switched off because it is a pattern for the reward room and must not show on the empty
    // stage.
    templ->SetActive(false);
    rewards->tinyRewardInteriorTemplate = templ->GetComponent<CauldronRewardTinyInterior>();
  }
  // Makes a hidden scroll: a thin sheet with an icon mounted at 0.05, clear of the sheet's front
  // at 0.025. Both kinds differ only in name and colour.
  auto scroll = [&](const char* name, Color c) {
    GameObject& o = Box(*stage.transform(), name, {0, 0.7f, 0}, {0.9f, 1.2f, 0.05f}, c);
    auto* s = o.AddComponent<Cauldron3dScroll>();
    s->icon = Part(*o.transform(), "Icon", {0, 0, 0.05f}).AddComponent<render::SpriteRenderer>();
    o.SetActive(false);
    return s;
  };
  rewards->scrollReward = scroll("BlessedScroll", {0.95f, 0.9f, 0.7f, 1});
  rewards->decreaseScrollReward = scroll("CursedScroll", {0.45f, 0.3f, 0.5f, 1});
  GameObject& coin = Cylinder(*stage.transform(), "ZeraPointsReward", {0, 0.7f, 0}, 0.6f, 0.15f, UiPalette::Accent);
  // Turned on its side, the flat cylinder shows its round face to the viewer like a coin.
  coin.transform()->SetLocalRotation(Quaternion::Euler(90, 0, 0));
  coin.SetActive(false);
  rewards->_zeraPointReward = &coin;
  stage.AddComponent<CauldronRewardTester>()->cauldronRewardController = rewards;
  return *rewards;
}

// ---- cameras

struct View {
  const char* name;
  Vector3 position;
  // In degrees. A negative pitch looks down: the default camera at a height of 4.4 and a distance
  // of 9.5, tilted by 17, aims about 2.9 lower at the pot, which is the height of its belly.
  float pitch, yaw;
};
// In the order of the views.
constexpr View kViews[] = {
    {"DefaultCamera", {-1.0f, 4.4f, 9.5f}, -17, 0},  {"PotionsCamera", {3.4f, 2.3f, 3.6f}, -6, 0},
    {"WideAngleCamera", {0, 3.6f, 7.2f}, -8, 0}, {"SwoopCamera", {0, 8, 15}, -24, 0},
    {"PotionPourCamera", {1.4f, 4.2f, 4.6f}, -32, 12},
};

// Adds one virtual camera for each view, then the real camera that a CameraBrain moves between
// them. The list follows kViews, so a camera's index is its CauldronCameraType value; the table
// and the enum must change together.
void BuildCameras(platform::Transform& set, CauldronSceneController& scene) {
  GameObject& rig = Part(set, "Cameras", {0, 0, 0});
  for (const View& v : kViews) {
    GameObject& o = Part(*rig.transform(), v.name, v.position);
    o.transform()->SetLocalRotation(Quaternion::Euler(v.pitch, v.yaw, 0));
    auto* camera = o.AddComponent<platform::VirtualCamera>();
    // Every virtual camera and the main one use 50, so a blend moves and turns the picture without
    // zooming. The Swoop camera's priority of 5 beats the others' 0 and loses to
    // kActiveCameraPriority, 10, so the first chosen view takes over from it.
    camera->lens.fieldOfView = 50;
    // The arrival shot is live until the first view is chosen.
    camera->SetPriority(&v == &kViews[static_cast<int>(CauldronCameraType::Swoop)] ? 5 : 0);
    scene.cameras.push_back(camera);
  }
  // Starts at the Swoop camera's position, so the opening picture does not travel in from
  // somewhere else.
  GameObject& main = Part(set, "Main Camera", kViews[static_cast<int>(CauldronCameraType::Swoop)].position);
  auto* camera = main.AddComponent<platform::Camera>();
  camera->SetOrthographic(false);
  camera->SetFieldOfView(50);
  camera->SetBackgroundColor({0.08f, 0.06f, 0.12f, 1});
  camera->SetClearFlags(platform::CameraClearFlags::SolidColor);
  // The raycaster borrows the physics world that is a member of the scene controller; it gets a
  // pointer, not a world of its own.
  main.AddComponent<platform::PhysicsRaycaster>()->SetWorld(&scene.physics);
  auto* brain = main.AddComponent<platform::CameraBrain>();
  brain->defaultBlend.time = 0.8f;
  scene.cameraBrain = brain;
  scene.mainCamera = camera;
}

// ---- the interface

struct UiLayout {
  // Positions are centres measured from the middle of the parent group, and sizes are full widths
  // and heights. The two tables below fill the fields by order, so a new field needs a value at
  // the same place in both.
  Vector2 bannerPos, bannerSize;
  Vector2 dialoguePos, dialogueSize;
  Vector2 countdownPos;
  Vector2 rewardPos, rewardSize;
  // The font size of the dialogue's body and the reward caption.
  float text;
};
// The banner, 100 high and centred at 550, ends exactly at the top edge, 600. The dialogue covers
// x from -780 to -60 and y from -580 to -180, the lower left corner.
constexpr UiLayout kWide{{0, 550}, {1600, 100}, {-420, -380}, {720, 400}, {620, 420}, {0, -420}, {900, 240}, UiStyle::Type::Body};
// Phones get bigger text and buttons over the lower half.
constexpr UiLayout kPhone{{0, 530}, {1600, 140}, {-360, -360}, {840, 460}, {600, 380}, {0, -400}, {1000, 300}, UiStyle::Type::Title};

// A child as large as the whole design area, with a CanvasGroup so that everything under it can be
// faded or made untouchable together.
platform::CanvasGroup* Group(GameObject& parent, const char* name) {
  GameObject& o = Child(parent, name, Vector2::Zero(), kReference);
  return o.AddComponent<platform::CanvasGroup>();
}

// Returns the button with no click handler attached. The controllers that receive it hold it by
// reference.
platform::Button* AddButton(GameObject& parent, const char* name, Vector2 at, Vector2 size, const char* caption) {
  return ButtonObject(parent, name, at, size, caption).AddComponent<platform::Button>();
}

// The template's builder, run when a pip is instantiated. The inner square of 26 leaves a rim of 5
// inside the 36 and starts switched off, so a fresh pip reads as not yet done.
void BuildPip(GameObject& root) {
  root.AddComponent<platform::RectTransform>()->SetSizeDelta({36, 36});
  root.AddComponent<platform::Image>()->SetColor(UiPalette::Row);
  auto* pip = root.AddComponent<CauldronDailyPip>();
  GameObject& on = Panel(root, "PipOn", Vector2::Zero(), {26, 26}, UiPalette::Accent);
  on.SetActive(false);
  pip->pipOn = &on;
}

// Builds the witch's panel for one layout and hands each widget to its CauldronDialogueController.
// Places are worked out from the panel's width and height, so the same code serves both sizes: the
// header's centre is at 160 in the wide layout and at 190 on the phone.
void BuildDialogue(GameObject& group, const UiLayout& l) {
  GameObject& panel = Panel(group, "CauldronDialogue", l.dialoguePos, l.dialogueSize, UiPalette::Panel);
  auto* dialogue = panel.AddComponent<CauldronDialogueController>();
  dialogue->_canvasGroup = panel.AddComponent<platform::CanvasGroup>();
  const float w = l.dialogueSize.x, h = l.dialogueSize.y;
  dialogue->_headerText = Label(panel, "Header", {0, h / 2 - 40}, {w - 40, 60});
  dialogue->_headerText.Get()->SetFontSize(UiStyle::Type::Title);
  dialogue->_bodyText = Label(panel, "Body", {60, 20}, {w - 200, h / 2});
  dialogue->_bodyText.Get()->SetFontSize(l.text);
  GameObject& picture = Panel(panel, "PotionPicture", {-w / 2 + 70, 30}, {96, 96}, UiPalette::Row);
  dialogue->_potionSprite = picture.GetComponent<platform::Image>();
  // No timer picture is drawn yet: without today's potion the picture shows its plain ground.
  // Room for a two-word name on two lines under the picture.
  dialogue->_potionNameText = Label(panel, "PotionName", {-w / 2 + 70, -48}, {140, 56}, platform::TextAnchor::UpperCenter);
  dialogue->_potionNameText.Get()->SetFontSize(UiStyle::Type::Small);

  // Seven pips of 36 with six gaps of 8 take 300, which fits into the 308 reserved here.
  GameObject& pips = Child(panel, "Pips", {0, -h / 2 + 110}, {7 * 44.0f, 40});
  auto* row = pips.AddComponent<platform::HorizontalLayoutGroup>();
  row->SetSpacing(8);
  auto* pipsController = pips.AddComponent<CauldronDailyPipsController>();
  // Needs the pip's template to be registered already. The instance is placed under the row, where
  // the layout group arranges it.
  pipsController->cauldronDailyPipTemplate = platform::Templates::Instantiate<CauldronDailyPip>(kPipKey, pips.transform());
  dialogue->_cauldronDailyPipsController = pipsController;

  // Brew and Claim lie on the same spot. That works because no row of the dialogue table shows
  // both; a row that did would stack them.
  dialogue->_freePotionButton = AddButton(panel, "FreePotionButton", {-w / 4, -h / 2 + 45}, {w / 2 - 40, 64}, "Brew");
  dialogue->_claimRewardButton = AddButton(panel, "ClaimRewardButton", {-w / 4, -h / 2 + 45}, {w / 2 - 40, 64}, "Claim");
  dialogue->_goToDefaultViewButton = AddButton(panel, "BackButton", {w / 4, -h / 2 + 45}, {w / 2 - 40, 64}, "Back");
}

void BuildCountdown(GameObject& group, const UiLayout& l) {
  // The caption over the time left; a ready potion shows its picture where the content has one,
  // and no plain square stands in for a missing one.
  GameObject& panel = Panel(group, "CauldronTimeRemaining", l.countdownPos, {300, 100}, UiPalette::Row);
  Label(panel, "Caption", {20, 22}, {240, 44}, platform::TextAnchor::MiddleCenter)->SetText("Next potion");
  GameObject& filled = Child(panel, "FilledCauldron", {-120, 0}, {48, 48});
  // The image is added only if the sprite has a texture. Without one the object stays empty,
  // though the countdown still gets it as its filled picture.
  if (auto potion = platform::Sprite::Create("Cauldron/Potion1.png", {48, 48}); potion->texture()) {
    auto* picture = filled.AddComponent<platform::Image>();
    picture->SetSprite(std::move(potion));
    picture->SetRaycastTarget(false);
  }
  GameObject& empty = Child(panel, "DefaultCauldron", {-120, 0}, {48, 48});
  // Siblings draw in order, so being first puts this one beneath the panel's other children.
  empty.transform()->SetAsFirstSibling();
  auto* countdown = panel.AddComponent<CauldronTimeRemainingPanel>();
  countdown->_timeText = Label(panel, "Time", {20, -22}, {240, 44}, platform::TextAnchor::MiddleCenter);
  countdown->_timeText.Get()->SetFontSize(UiStyle::Type::Small);
  countdown->_filledCauldronStatusSprite = &filled;
  countdown->_defaultCauldronStatusSprite = &empty;
  countdown->_cauldronTimeRemainingTooltip = panel.AddComponent<TooltipUpdateTrigger>();
  countdown->ShowAbbreviations = true;
  countdown->KeyForL10nAtZero = "GUI_CAULDRON_POTION_READY_NOW";
}

// The host holds the controller and the animator and stays active; only its "Popup" child is
// switched. Were the host itself switched off, its animator would stop and could not show the
// pop-up again.
void BuildCurrencyPopup(GameObject& group) {
  GameObject& host = Child(group, "CurrencyReward", {0, 120}, {520, 160});
  auto* currency = host.AddComponent<CauldronCurrencyRewardController>();
  GameObject& popup = Panel(host, "Popup", Vector2::Zero(), {520, 160}, UiPalette::Panel);
  GameObject& multiplier = Panel(popup, "Multiplier", {-190, 0}, {96, 96}, UiPalette::Accent);
  currency->_rewardSpriteList = {multiplier.GetComponent<platform::Image>()};
  // No multiplier pictures are drawn yet: the pop-up keeps its own.
  currency->_rewardText = Label(popup, "Text", {60, 0}, {360, 120});
  currency->_rewardText.Get()->SetText("Zire Points brewed!");
  popup.SetActive(false);
  // "Appear" shows the pop-up for three seconds.
  auto clip = std::make_shared<platform::AnimationClip>();
  clip->name = "Appear";
  clip->length = 3;
  // The track finds its target by the name "Popup" under the animated object, so renaming that
  // child would break the clip. It goes on at 0 seconds and off at 3, the clip's length.
  clip->tracks = {platform::ClipTrack::Actives("Popup", {{0, true}, {3, false}})};
  auto controller = Controller("CurrencyReward", {{"Appear", PT::Trigger}});
  controller->states.push_back({"Appear", clip});
  // The 1 is the index of the state added just above, after "Idle" at 0. Starting from AnyState
  // lets the trigger work whichever state is current.
  controller->transitions.push_back({platform::AnimatorTransition::AnyState, 1, {{platform::AnimatorConditionMode::If, "Appear"}}, true});
  currency->_animator = AddAnimator(host, controller);
}

// Builds the strip along the top with title, balance, settings and the way home. The right-hand
// buttons are placed from the edge inwards: with a half width of 800, "Home" covers 640 to 780 and
// "Settings" 410 to 590.
void BuildBanner(GameObject& group, GameObject& top, const UiLayout& l, CauldronSceneController& scene, bool phone) {
  GameObject& banner = Panel(group, "CauldronBanner", l.bannerPos, l.bannerSize, UiPalette::Panel);
  auto* controller = banner.AddComponent<CauldronBannerController>();
  const float half = l.bannerSize.x / 2;
  Label(banner, "Title", {-half + 200, 0}, {360, 60}, platform::TextAnchor::MiddleLeft)->SetText("Cauldron");
  GameObject& balance = Panel(banner, "Balance", {0, 0}, {360, 64}, UiPalette::Row);
  controller->_balanceText = Label(balance, "BalanceText", {20, 0}, {300, 56});
  GameObject& settings = ButtonObject(banner, "SettingsButton", {half - 300, 0}, {180, 64}, "Settings");
  // The popup is attached to the layout's top group and not to the banner, so it draws over the
  // scene's panels. Each layout keeps its own opener.
  SettingsPopupOpener* opener = AttachSettingsPopup(top, *settings.AddComponent<platform::Button>());
  (phone ? scene.settingsPopupMobile : scene.settingsPopup) = opener;
  controller->_closeButton = AddButton(banner, "CloseButton", {half - 90, 0}, {140, 64}, "Home");
}

// Both layouts serve the same rewards controller, so each hands over its caption label through a
// field of its own.
void BuildRewardPanel(GameObject& group, const UiLayout& l, CauldronSceneController& scene, CauldronRewardController& rewards, bool phone) {
  GameObject& panel = Panel(group, "RewardPanel", l.rewardPos, l.rewardSize, UiPalette::Panel);
  platform::TextLabel* caption = Label(panel, "ItemName", {0, 40}, {l.rewardSize.x - 40, 100});
  caption->SetFontSize(l.text);
  (phone ? rewards._itemNameMobile : rewards._itemName) = caption;
  // The listener holds a Ref and checks it on every click, because the button may outlast the
  // scene controller; a plain pointer could be left dangling.
  platform::Ref<CauldronSceneController> sceneRef = &scene;
  AddButton(panel, "ConfirmButton", {0, -l.rewardSize.y / 2 + 50}, {300, 70}, "Collect")->onClick.AddPersistentListener([sceneRef] {
    if (CauldronSceneController* s = sceneRef.Get()) s->ClickConfirmWeeklyRewardReveal();
  });
}

// Builds the debug panel's three inputs in a column, 80 apart and 60 high, and passes them to
// their controller.
void BuildDebugPanel(GameObject& group) {
  GameObject& panel = Panel(group, "DebugCauldronMenu", {560, 0}, {420, 420}, UiPalette::Panel);
  Label(panel, "Title", {0, 170}, {380, 50})->SetText("Cauldron debug");
  auto* debug = panel.AddComponent<DebugCauldronMenuController>();
  GameObject& type = Panel(panel, "ShopTesterType", {0, 80}, {380, 60}, UiPalette::Row);
  debug->ShopTesterType = type.AddComponent<platform::Dropdown>();
  debug->ShopTesterID = Field(panel, "ShopTesterID", {0, 0}, {380, 60});
  debug->ShopTesterQuantity = Field(panel, "ShopTesterQuantity", {0, -80}, {380, 60});
}

// One layout's four groups under its root.
void BuildCanvasSet(GameObject& canvas, CauldronSceneController& scene, CauldronRewardController& rewards, bool phone) {
  // Everything below is built once per layout with its own widgets. Both sets exist side by side,
  // so every reference on the scene comes in a wide and a phone version.
  const UiLayout& l = phone ? kPhone : kWide;
  GameObject& root = Child(canvas, phone ? "MobileCanvases" : "HDCanvases", Vector2::Zero(), kReference);
  platform::CanvasGroup* debug = Group(root, phone ? "MobileDebugElementsUI" : "DebugElementsUI");
  platform::CanvasGroup* reward = Group(root, phone ? "MobileRewardElementsUI" : "RewardElementsUI");
  platform::CanvasGroup* sceneGroup = Group(root, phone ? "MobileSceneElementsUI" : "SceneElementsUI");
  // Created last of the four groups, so it draws above debug, reward and scene. The settings popup
  // relies on that.
  platform::CanvasGroup* top = Group(root, phone ? "MobileTopLevelElementsUI" : "TopLevelElementsUI");
  top->gameObject()->AddComponent<SafeAreaController>();
  BuildDebugPanel(*debug->gameObject());
  BuildRewardPanel(*reward->gameObject(), l, scene, rewards, phone);
  BuildDialogue(*sceneGroup->gameObject(), l);
  BuildCountdown(*sceneGroup->gameObject(), l);
  BuildCurrencyPopup(*sceneGroup->gameObject());
  BuildBanner(*sceneGroup->gameObject(), *top->gameObject(), l, scene, phone);
  if (phone) {
    scene.MobileDebugElementsUI = debug, scene.MobileRewardElementsUI = reward, scene.MobileSceneElementsUI = sceneGroup,
    scene.MobileTopLevelElementsUI = top, scene.MobileCanvases = &root;
  } else {
    scene.DebugElementsUI = debug, scene.RewardElementsUI = reward, scene.SceneElementsUI = sceneGroup, scene.TopLevelElementsUI = top,
    scene.HDCanvases = &root;
  }
}

// Builds the whole scene, and the order matters. The controller comes first because the builders
// write their parts into it; the reward stage comes before the canvases because their panels need
// its controller.
void BuildCauldronScene(platform::Scene&) {
  GameObject& canvas = GameObject::Create("CauldronSceneCanvas");
  canvas.AddComponent<platform::RectTransform>()->SetSizeDelta(kReference);
  canvas.AddComponent<platform::Canvas>();
  auto* scaler = canvas.AddComponent<platform::CanvasScaler>();
  scaler->SetUiScaleMode(platform::CanvasScaler::ScaleMode::ScaleWithScreenSize);
  // Expand keeps the whole design area visible and gives the spare room to the canvas. A 1920 x
  // 1080 screen takes the smaller of 1.2 and 0.9, so the canvas becomes about 2133 x 1200 units.
  scaler->SetScreenMatchMode(platform::CanvasScaler::ScreenMatchMode::Expand);
  scaler->SetReferenceResolution(kReference);
  auto* scene = canvas.AddComponent<CauldronSceneController>();
  AddDialogProvider(canvas);

  // The set is a root object of its own, outside the canvas, so the interface's scaling does not
  // touch it.
  GameObject& set = GameObject::Create("CauldronSet");
  BuildRoom(*set.transform());
  BuildLight(*set.transform());
  // The pot is built while the arguments are evaluated, before BuildWitch runs, which is how she
  // gets its brew.
  BuildWitch(*set.transform(), *scene, BuildPot(*set.transform()));
  BuildShelf(*set.transform(), *scene);
  CauldronRewardController& rewards = BuildRewardStage(*set.transform(), *scene);
  BuildCameras(*set.transform(), *scene);
  BuildCanvasSet(canvas, *scene, rewards, false);
  BuildCanvasSet(canvas, *scene, rewards, true);
  // Last, so the box draws over both layouts: the potions' hover texts show in it.
  BuildTooltipBox(canvas);
}

}  // namespace

// Has to run before the scene is built: the dialogue and the reward stage instantiate the first
// two keys while it is being put together. Registering only stores the builders.
void RegisterCauldronSceneTemplates() {
  platform::Templates::Register(kPipKey, BuildPip);
  platform::Templates::Register(kTinyInteriorKey, BuildTinyInterior);
  AddSceneContent(SceneNames::CauldronScene, SceneContentOrder::Screens, SceneNames::CauldronScene, BuildCauldronScene);
}
