/*
 * Builds small scenes in code and offers them to the scene manager by name. One table pairs each
 * scene name with its builder; the name list, the name check and the registration are all derived
 * from it. A builder creates objects, adds the component under test and fills in its fields, which
 * the component's own Start and update methods then read. Builders share helpers for children,
 * canvases, labels, gears and physics characters. The tooth template is registered along with the
 * scenes, because the gear scene depends on it.
 */
#include "client/tools/devscenes/TestBedScenes.h"

#include <algorithm>
#include <functional>
#include <utility>

#include "client/tools/devscenes/AudioTestBeds.h"
#include "client/tools/devscenes/DebugRayLines.h"
#include "client/tools/devscenes/MotionTestBeds.h"
#include "client/tools/devscenes/TextTestBeds.h"
#include "client/ui/InputFieldDemo.h"
#include "client/tools/vexel/VexelGuis.h"
#include "client/tools/vexel/VexelUpdater.h"
#include "client/ui/seams/TestBedPanelsSeam.h"
#include "platform/core/GameObject.h"
#include "platform/core/PlatformLog.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "platform/physics/Physics.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextLabel.h"

namespace DevScenes {
namespace {

// Registration and AddGear both go through this key, so the two must keep using the same one.
constexpr const char* kToothTemplate = "DevScenes/TempGearTooth";
// The town's figure of a character, which the world registers.
constexpr const char* kCharacterTemplate = "Characters/TownsfolkPlaceholder";

platform::GameObject& Child(const char* name, platform::GameObject& parent) {
  return platform::GameObject::Create(name, *parent.transform());
}

// What a physics test bed shows: a camera over the yard, and the rays the physics keeps (the
// contact normals its debuggers draw).
void ShowThePhysics(platform::Vector3 lookAt) {
  platform::GameObject& eye = platform::GameObject::Create("Main Camera");
  eye.transform()->SetPosition(lookAt + platform::Vector3{0, 40, 57});
  // The camera stands 40 above and 57 back from the point. The angle whose tangent is 40/57 is
  // about 35.1 degrees, so the pitch of -35 aims it at lookAt; change the offset and the pitch
  // together.
  eye.transform()->SetRotation(platform::Quaternion::Euler(-35, 0, 0));
  eye.AddComponent<platform::Camera>()->SetOrthographicSize(30);
  platform::GameObject::Create("DebugRays").AddComponent<DebugRayLines>();
}

void BuildVexelScene(platform::Scene&) {
  platform::GameObject& holder = platform::GameObject::Create("Vexels");
  holder.AddComponent<VexelUpdater>();
  holder.AddComponent<VexelGuis>();
}

void BuildLookAtScene(platform::Scene&) {
  platform::GameObject& target = platform::GameObject::Create("Target");
  target.transform()->SetPosition({3, 4, 0});
  platform::GameObject& looker = platform::GameObject::Create("Looker");
  // The looker keeps a plain pointer to the target's transform, so the target has to outlive it.
  // Seen from the origin, (3, 4) lies at about 53.13 degrees.
  looker.AddComponent<TestLookAt>()->other = target.transform();
}

TempGear& AddGear(const char* name, platform::Vector3 at, int size, int teeth) {
  platform::GameObject& root = platform::GameObject::Create(name);
  root.transform()->SetPosition(at);
  TempGear* gear = root.AddComponent<TempGear>();
  gear->Cog = &Child("Cog", root);
  gear->InnerCog = &Child("InnerCog", root);
  gear->TemplateTooth = platform::Templates::Get(kToothTemplate);
  gear->Size = size;
  // Halved as a float, so an odd size keeps its half: 5 gives 2.5.
  gear->InnerSize = static_cast<float>(size) / 2;
  gear->Teeth = teeth;
  gear->ToothTipScale = 0.5f;
  // Marks the gear for building after its fields are set. The teeth themselves appear in the
  // gear's next LateUpdate.
  gear->OnValidate();
  return *gear;
}

void BuildGearScene(platform::Scene&) {
  TempGear& first = AddGear("Gear1", {0, 0, 0}, 4, 12);
  // Size 4 puts the tooth tips 2 from each centre. With the centres 4.5 apart, 0.5 is left between
  // the two rings of tips, which equals the tip scale.
  TempGear& second = AddGear("Gear2", {4.5f, 0, 0}, 4, 12);
  TempGearSpinner* spinner = platform::GameObject::Create("Spinner").AddComponent<TempGearSpinner>();
  spinner->GearsToSpin = {&first, &second};
  spinner->NumSpins = 1;
  // This has to follow the two assignments, since the spinner turns the gears within the call. The
  // first goes to -45 degrees and the second to 30, so a tooth of the second at 180 degrees faces
  // the gap between the first one's teeth at -15 and 15.
  spinner->OnValidate();
}

void BuildCollisionScene(platform::Scene&) {
  CollisionDebugger* debugger = platform::GameObject::Create("CollisionDebugger").AddComponent<CollisionDebugger>();
  // The second value of an entry is a mask, not a layer number: 1 << 8 is 256, which
  // LayermaskToLayer turns into 8.
  debugger->collisionLayers = {{true, 1 << 0, {1, 0, 0, 1}}, {true, 1 << 8, {0, 1, 0, 1}}};
}

// A character of the town with the body the local player's one walks with: upright, its height
// and turns frozen, a capsule of radius 5 and height 13 whose centre sits 4 up and 5 ahead.
platform::Rigidbody& TownCharacter(const char* name, platform::Vector3 at) {
  // Falls back to a bare object when the figure is not registered or does not come back, so the
  // physics part of the bed works without the visible character.
  platform::GameObject* figure =
      platform::Templates::IsRegistered(kCharacterTemplate) ? platform::Templates::Instantiate(kCharacterTemplate) : nullptr;
  platform::GameObject& object = figure ? *figure : platform::GameObject::Create(name);
  // The collision logs print object names, so a figure made from the template takes the bed's name
  // here.
  object.SetName(name);
  object.transform()->SetPosition(at);
  auto* body = object.AddComponent<platform::Rigidbody>();
  body->constraints = platform::FreezePositionY | platform::FreezeRotation;
  // With gravity off and the height frozen, the character needs no floor.
  body->useGravity = false;
  auto* capsule = object.AddComponent<platform::CapsuleCollider>();
  capsule->radius = 5;
  capsule->height = 13;
  capsule->center = {0, 4, 5};
  return *body;
}

// A wall whose near face is at x = 20, as tall as a house.
void Wall(platform::GameObject& parent) {
  platform::GameObject& wall = Child("Wall", parent);
  wall.transform()->SetPosition({25, 5, 0});
  // The box is centred on its object: 10 wide around x = 25 spans 20 to 30, and 20 high around y =
  // 5 spans -5 to 15.
  wall.AddComponent<platform::BoxCollider>()->size = {10, 20, 200};
}

// The character starts against the wall (its capsule's face at x = 20) and keeps pushing.
void BuildCharacterCollisionScene(platform::Scene&) {
  platform::GameObject& yard = platform::GameObject::Create("Yard");
  // As a child of the yard the wall shows up in the collision log with its full path, /Yard/Wall.
  Wall(yard);
  platform::Rigidbody& character = TownCharacter("Character", {15, 0, 0});
  character.velocity = {20, 0, 0};
  character.gameObject()->AddComponent<CharacterCollisionDebugger>();
  ShowThePhysics({15, 0, 0});
}

// A walking character meets a standing one just ahead, then slides along it.
void BuildCharacterRigidbodyScene(platform::Scene&) {
  // Both capsules have a radius of 5 and stand 10 apart along x, so they start face to face
  // without a gap.
  platform::Rigidbody& standing = TownCharacter("Standing", {10, 0, 0});
  // A kinematic body is not moved by contacts, so the walker cannot push it away.
  standing.isKinematic = true;
  platform::Rigidbody& walker = TownCharacter("Walker", {0, 0, 0});
  // The 20 along x presses against the standing figure while the 4 along z carries the walker past
  // it. The squared length is 416, well over the limit of 1 below which the component does
  // nothing.
  walker.gameObject()->AddComponent<CharacterRigidbodyTest>()->constantVelocity = {20, 0, 4};
  ShowThePhysics({5, 0, 0});
}

void BuildSnailScene(platform::Scene&) {
  platform::GameObject& snail = platform::GameObject::Create("Snail");
  SnailMovement* movement = snail.AddComponent<SnailMovement>();
  // No animators are wired up; SnailMovement skips a null thisAnim and an empty child list, so
  // this bed shows movement and facing alone.
  movement->Character = &Child("Character", snail);
}

// Half a second of samples: a few frames of the feeder's tone, whatever the frame rate.
std::shared_ptr<AudioBuffer> ToneRing(platform::GameObject& holder) {
  auto ring = std::make_shared<AudioBuffer>(24000);
  // The feeder and the component under test share ownership of one ring, so it lives until the
  // last of them lets go.
  holder.AddComponent<TestToneFeeder>()->audioBuffer = ring;
  return ring;
}

void BuildClipBufferScene(platform::Scene&) {
  platform::GameObject& holder = platform::GameObject::Create("AudioClipBuffer");
  // The right side of an assignment is evaluated first, so the tone feeder joins the holder before
  // the test component does.
  holder.AddComponent<AudioClipBufferTest>()->audioBuffer = ToneRing(holder);
}

void BuildFilterBufferScene(platform::Scene&) {
  platform::GameObject& holder = platform::GameObject::Create("AudioFilterAudioBuffer");
  holder.AddComponent<AudioFilterAudioBufferTest>()->audioBuffer = ToneRing(holder);
}

void BuildMetronomeScene(platform::Scene&) { platform::GameObject::Create("Metronome").AddComponent<AudioFilterTest>(); }

// A screen canvas to hold a bed's interface.
platform::GameObject& Canvas(const char* name) {
  platform::GameObject& root = platform::GameObject::Create(name);
  root.AddComponent<platform::RectTransform>();
  root.AddComponent<platform::Canvas>();
  return root;
}

platform::TextLabel& Label(platform::GameObject& parent, const char* name, platform::Vector2 at, std::string text) {
  platform::GameObject& object = Child(name, parent);
  auto* rect = object.AddComponent<platform::RectTransform>();
  rect->SetAnchoredPosition(at);
  rect->SetSizeDelta({420, 60});
  auto* label = object.AddComponent<platform::TextLabel>();
  label->SetFontSize(24);
  // The text arrives by value and is moved on, which saves a second copy.
  label->SetText(std::move(text));
  return *label;
}

void BuildTextMeasureScene(platform::Scene&) {
  platform::GameObject& canvas = Canvas("RtxTests");
  RtxTests* bed = canvas.AddComponent<RtxTests>();
  bed->simpleTwo = &Label(canvas, "SimpleTwo", {-200, 100}, "Two lines of <b>rich</b> text to measure in this label");
  bed->notoFont = "DejaVuSans-Bold";
}

void BuildMentionTypingScene(platform::Scene&) {
  // Another scene or the client may already have an event system, so one is created only when none
  // is current.
  if (!platform::EventSystem::current()) platform::GameObject::Create("EventSystem").AddComponent<platform::EventSystem>();
  platform::GameObject& canvas = Canvas("AtTypingTest");
  const InputFieldDemo demo = BuildInputFieldDemo(*canvas.transform());
  // The field has to be set before the component's Start, which warns and subscribes to nothing
  // when it is null.
  canvas.AddComponent<AtTypingTest>()->inputField = demo.field;
}

void BuildWhoDiedTypewriterScene(platform::Scene&) {
  platform::GameObject& canvas = Canvas("WhoDiedTypewriterTest");
  const platform::Ref<TypewriterTextPlayerBase> tombstone =
      IWhoDiedTypewriterTestBedSeam::Current().BuildWhoDiedTypewriter(*canvas.transform());
  if (!tombstone) {
    platform::PlatformLog(platform::LogLevel::Warning, "WhoDiedTypewriterTestScene: no tombstone is installed.");
    // Without a tombstone there is no object to carry the test, so the scene stays an empty
    // canvas.
    return;
  }
  // The test goes on the tombstone's own object because it looks up its text player with
  // GetComponent.
  tombstone->gameObject()->AddComponent<Tests::WhoDiedTypewriterTest>();
}

void BuildRoleCardScene(platform::Scene&) {
  constexpr Role kFirstRole = Role::INVESTIGATOR;
  platform::GameObject& canvas = Canvas("RoleCardTest");
  const TestBedRoleCard card = IRoleCardTestBedSeam::Current().BuildRoleCard(*canvas.transform(), kFirstRole);
  // A missing card gives a warning and no early return: RoleCardTest checks both handles before it
  // uses them.
  if (!card.panel) platform::PlatformLog(platform::LogLevel::Warning, "RoleCardTestScene: no role card is installed.");
  RoleCardTest* bed = canvas.AddComponent<RoleCardTest>();
  bed->rolecardPanel = card.panel;
  bed->roleCardPanelBackground = card.background;
  // The card is already built for this role. Start stores the same value as the last role, so
  // Update leaves the card alone until the field changes.
  bed->role = kFirstRole;
}

void BuildSpriteAtlasScene(platform::Scene&) { platform::GameObject::Create("SpriteAtlasTest").AddComponent<SpriteAtlasTest>(); }

void BuildMemoryScene(platform::Scene&) {
  platform::GameObject& canvas = Canvas("MemPressureTest");
  MemPressureTest* bed = canvas.AddComponent<MemPressureTest>();
  // The labels start empty because MemPressureTest writes them on every update. At 60 high and 80
  // apart they leave 20 between the rows.
  bed->unusedReserved = &Label(canvas, "UnusedReserved", {0, 80}, "");
  bed->reserved = &Label(canvas, "Reserved", {0, 0}, "");
  bed->allocated = &Label(canvas, "Allocated", {0, -80}, "");
}

const std::vector<std::pair<std::string, platform::SceneManager::Builder>>& Scenes() {
  // The table is built on first use and lives until the program ends, so references to it stay
  // valid. Its order is the order of the listed names, and a new scene needs no entry elsewhere in
  // this file.
  static const std::vector<std::pair<std::string, platform::SceneManager::Builder>> scenes = {
      {"VexelTestScene", BuildVexelScene},
      {"TestLookAtScene", BuildLookAtScene},
      {"TempGearScene", BuildGearScene},
      {"CollisionDebuggerScene", BuildCollisionScene},
      {"CharacterCollisionDebuggerScene", BuildCharacterCollisionScene},
      {"CharacterRigidbodyTestScene", BuildCharacterRigidbodyScene},
      {"RtxTestsScene", BuildTextMeasureScene},
      {"AtTypingTestScene", BuildMentionTypingScene},
      {"WhoDiedTypewriterTestScene", BuildWhoDiedTypewriterScene},
      {"RoleCardTestScene", BuildRoleCardScene},
      {"SpriteAtlasTestScene", BuildSpriteAtlasScene},
      {"MemPressureTestScene", BuildMemoryScene},
      {"SnailMovementScene", BuildSnailScene},
      {"AudioClipBufferTestScene", BuildClipBufferScene},
      {"AudioFilterAudioBufferTestScene", BuildFilterBufferScene},
      {"AudioFilterTestScene", BuildMetronomeScene},
  };
  return scenes;
}

}  // namespace

const std::vector<std::string>& TestBedSceneNames() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> list;
    // Copied from the table once, on the first call; later calls return the same list.
    for (const auto& [name, builder] : Scenes()) list.push_back(name);
    return list;
  }();
  return names;
}

bool IsTestBedScene(const std::string& name) {
  const std::vector<std::string>& names = TestBedSceneNames();
  // The match is exact and case-sensitive.
  return std::find(names.begin(), names.end(), name) != names.end();
}

void RegisterTestBedScenes(platform::SceneManager& scenes) {
  // The template has to be known before a gear rebuilds, since that is when teeth are instantiated
  // from it.
  platform::Templates::Register(kToothTemplate, [](platform::GameObject& root) {
    TempGearTooth* tooth = root.AddComponent<TempGearTooth>();
    // The tip gets no position or scale here; TempGear::Rebuild sets both from the gear's fields.
    tooth->ToothTip = &platform::GameObject::Create("ToothTip", *root.transform());
  });
  for (const auto& [name, builder] : Scenes()) scenes.RegisterScene(name, builder);
}

}  // namespace DevScenes
