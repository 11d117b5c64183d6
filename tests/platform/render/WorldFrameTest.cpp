/*
 * Checks how layer tables, cameras, renderers, lights, particles and quality settings turn into
 * the lists a renderer draws. The scene tests create objects through the fixture's helpers, call
 * Build() and read the resulting WorldDrawList items by renderer name, colour, light bits or
 * distance. Layer tables, shader globals and quality settings are process-wide, so a test that
 * changes them puts them back before the next one runs. The mesh and quality-level tests at the
 * end need no scene and call their classes directly.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/input/InputSource.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderLayers.h"
#include "platform/render/Renderer.h"
#include "platform/render/WorldFrame.h"
#include "platform/ui/Canvas.h"
#include "tests/support/EngineScope.h"
#include "tests/support/ShippedContent.h"
#include "tests/support/TestEnv.h"

namespace {

using namespace platform;
using namespace platform::render;

// A file that cannot be opened yields an empty string here. LoadRenderLayers refuses that, so the
// first table test stops at its ASSERT_TRUE rather than failing on name after name.
std::string ShippedLayerTable() {
  std::ifstream in(testsupport::ShippedContentRoot() / "Data" / "RenderLayers.json");
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

class RenderLayerTables : public ::testing::Test {
 protected:
  // The loaded tables outlive the test object, so without this reset the names loaded by one test
  // would still answer in the next.
  ~RenderLayerTables() override { ResetRenderLayers(); }
  testsupport::PlatformLogCapture logs;
};

TEST_F(RenderLayerTables, TheShippedTableNamesTheLayersTheGameLooksUp) {
  ASSERT_TRUE(LoadRenderLayers(ShippedLayerTable()));
  // Each known row is looked up both ways, name to index and back. An unknown name and an empty
  // name both give -1, and the reverse lookup is skipped for them.
  const struct {
    const char* name;
    int index;
  } layers[] = {{"Default", 0}, {"UI", 5},   {"Outside", 8},   {"MyHouse", 9},      {"YourHouse", 10}, {"Cinematic", 11},
                {"Hidden", 12}, {"Jail", 13}, {"RimLighting", 14}, {"LobbyGame", 15}, {"NoSuchLayer", -1}, {"", -1}};
  for (const auto& l : layers) {
    EXPECT_EQ(LayerMask::NameToLayer(l.name), l.index) << l.name;
    if (l.index >= 0) {
      EXPECT_EQ(LayerMask::LayerToName(l.index), l.name);
    }
  }
  // An index in range but without a name (31) and indices outside the 32 bits of a mask (32 and
  // -1) all give an empty string.
  EXPECT_EQ(LayerMask::LayerToName(31), "");
  EXPECT_EQ(LayerMask::LayerToName(32), "");
  EXPECT_EQ(LayerMask::LayerToName(-1), "");
  // A name that is not in the table adds no bit: Default is bit 0 and Outside bit 8, so the mask
  // is 1 | 256 = 257.
  EXPECT_EQ(LayerMask::GetMask({"Default", "Outside", "NoSuchLayer"}), 1u | 1u << 8);

  // Sorting layers: the canvases' list, back to front, with the characters' "Player" layers in
  // order among them.
  const std::vector<SortingLayer> sorting = SortingLayer::layers();
  EXPECT_EQ(sorting.size(), Canvas::SortingLayers().size());
  std::vector<std::string> players;
  for (const SortingLayer& s : sorting) {
    EXPECT_EQ(SortingLayer::NameToID(s.name), s.id);
    EXPECT_EQ(SortingLayer::IDToName(s.id), s.name);
    if (s.name.rfind("Player", 0) == 0) players.push_back(s.name);
  }
  EXPECT_GE(players.size(), 90u);
  // The comparison is by text, so the numbers in these names must be padded to the same width:
  // "Player02" sorts before "Player10", but "Player2" would not.
  EXPECT_TRUE(std::is_sorted(players.begin(), players.end()));
  EXPECT_LT(SortingLayer::NameToID("Default"), SortingLayer::NameToID(players.front()));
  EXPECT_LT(SortingLayer::NameToID(players.back()), SortingLayer::NameToID("UI-Popup"));
  EXPECT_EQ(SortingLayer::NameToID("NoSuchLayer"), -1);
  EXPECT_EQ(SortingLayer::IDToName(9999), "");
}

TEST_F(RenderLayerTables, BadEntriesAreSkippedAndABrokenTableLeavesDefaultAlone) {
  // Six entries are bad and each is logged once. Among the layers they are the index 40, the
  // second "Fine", the index given as text and the bare 7. Among the sorting layers they are the
  // second "Back" and the number 3. "Default" is not listed, yet it holds index 0 and comes first
  // among the sorting layers.
  ASSERT_TRUE(LoadRenderLayers(R"({"layers": [{"index": 3, "name": "Fine"}, {"index": 40, "name": "TooFar"},
      {"index": 4, "name": "Fine"}, {"index": "x"}, 7], "sortingLayers": ["Back", "Back", 3, "Front"]})"));
  EXPECT_EQ(LayerMask::NameToLayer("Fine"), 3);
  EXPECT_EQ(LayerMask::NameToLayer("TooFar"), -1);
  EXPECT_EQ(LayerMask::NameToLayer("Default"), 0);
  EXPECT_EQ(Canvas::SortingLayers(), (std::vector<std::string>{"Default", "Back", "Front"}));
  EXPECT_EQ(logs.lines.size(), 6u);

  // A failed load does not fall back to the table loaded before it: "Fine", known a moment ago, is
  // gone, while "Default" still answers 0. The texts cover empty input, a wrong top-level type, a
  // wrong type for the layers and a syntax error.
  for (const char* broken : {"", "[1, 2]", "{\"layers\": 3}", "{not json"}) {
    EXPECT_FALSE(LoadRenderLayers(broken)) << broken;
    EXPECT_EQ(LayerMask::NameToLayer("Fine"), -1);
    EXPECT_EQ(LayerMask::NameToLayer("Default"), 0);
  }
}

// A town-like world headless: an 800x600 screen, layers from the shipped table, and a main
// camera looking down -z from z = 10.
class WorldScene : public ::testing::Test {
 protected:
  // The members below are set up before this body runs, so the engine scope and the scripted
  // screen are in place when the camera is created. With the camera at z = 10 looking down -z, an
  // object at height z on that axis lies at distance 10 - z.
  WorldScene() {
    screen.SetScreen(800, 600);
    LoadRenderLayers(ShippedLayerTable());
    main = MakeCamera("Main", {0, 0, 10});
  }
  ~WorldScene() override { ResetRenderLayers(); }

  Camera* MakeCamera(const std::string& name, Vector3 at) {
    GameObject& go = GameObject::Create(name);
    go.transform()->SetPosition(at);
    return go.AddComponent<Camera>();
  }
  // The sprite is 100 pixels wide and high, which is one world unit at the default scale. Without
  // a material of its own it lands in the transparent list.
  SpriteRenderer* MakeSprite(const std::string& name, Vector3 at, int layer = 0) {
    GameObject& go = GameObject::Create(name);
    go.transform()->SetPosition(at);
    go.SetLayer(layer);
    auto* s = go.AddComponent<SpriteRenderer>();
    s->SetSprite(Sprite::Create(name, {100, 100}, texture));
    return s;
  }
  // Boxes share one unit mesh. Without a material of their own they land in the opaque list.
  MeshRenderer* MakeBox(const std::string& name, Vector3 at, int layer = 0) {
    GameObject& go = GameObject::Create(name);
    go.transform()->SetPosition(at);
    go.SetLayer(layer);
    auto* m = go.AddComponent<MeshRenderer>();
    m->SetMesh(box);
    return m;
  }
  // The same vector is refilled on each call, so a reference taken from an earlier Build() must
  // not be read after a later one.
  const std::vector<WorldDrawList>& Build() {
    WorldFrame::BuildDrawLists(lists);
    return lists;
  }
  // Items point at their renderers, so the names have to be read while the scene's objects are
  // still alive.
  static std::vector<std::string> Names(const std::vector<WorldItem>& items) {
    std::vector<std::string> out;
    for (const WorldItem& i : items) out.push_back(i.renderer->name());
    return out;
  }

  testsupport::PlatformLogCapture logs;
  testsupport::EngineScope env;
  input::ScriptedInputSource screen;
  // Refers to the screen declared above it, so the order matters: the scope is created after the
  // screen and ends before it.
  input::CurrentInputScope inputScope{screen};
  std::shared_ptr<UiTexture> texture = std::make_shared<UiTexture>(UiTexture::InMemory(2, 2, UiTexture::Format::RGBA8));
  std::shared_ptr<Mesh> box = Mesh::CreateBox({1, 1, 1});
  Camera* main = nullptr;
  std::vector<WorldDrawList> lists;
};

TEST_F(WorldScene, ARendererLeavesTheListWhenItsLayerLeavesTheMaskOrItGoesInactive) {
  const int outside = LayerMask::NameToLayer("Outside"), house = LayerMask::NameToLayer("MyHouse");
  MeshRenderer* wall = MakeBox("Wall", {0, 0, 0}, outside);
  SpriteRenderer* guest = MakeSprite("Guest", {1, 0, 0}, house);
  GameObject& parent = GameObject::Create("Group");
  guest->transform()->SetParent(parent.transform());
  // Builds the lists afresh on each call, so every check sees the latest scene state. Opaque names
  // come first and transparent ones after, which is why "Wall" stands before "Guest" whatever
  // their distance.
  auto visible = [&] {
    const WorldDrawList& l = Build().at(0);
    std::vector<std::string> names = Names(l.opaque);
    for (const auto& n : Names(l.transparent)) names.push_back(n);
    return names;
  };
  EXPECT_EQ(visible(), (std::vector<std::string>{"Wall", "Guest"}));
  main->SetCullingMask(LayerMask::GetMask({"MyHouse"}));
  EXPECT_EQ(visible(), (std::vector<std::string>{"Guest"}));
  main->SetCullingMask(~0u);
  parent.SetActive(false);
  EXPECT_EQ(visible(), (std::vector<std::string>{"Wall"}));
  parent.SetActive(true);
  wall->SetEnabled(false);
  EXPECT_EQ(visible(), (std::vector<std::string>{"Guest"}));
  // The guest moves to Outside just as the mask admits MyHouse alone, and the wall is still
  // disabled, so nothing is left. This shows that the layer is read at build time and not
  // remembered from creation.
  guest->gameObject()->SetLayer(outside);
  main->SetCullingMask(LayerMask::GetMask({"MyHouse"}));
  EXPECT_TRUE(visible().empty());
}

// The keys apply strictly in turn. Player0 has order 3 but still precedes the Player01 sprites of
// order 0, because its layer comes first. Within Player01 and order 0, z = -5 (distance 15) is
// drawn before z = 0 (distance 10). Player1Front is nearest and also has the higher order, so it
// ends its layer. TieA and TieB are equal on all keys and stay in creation order.
TEST_F(WorldScene, TransparentItemsSortByLayerThenOrderThenFarthestFirstAndTiesKeepTheirOrder) {
  struct Case {
    const char* name;
    const char* layer;
    int order;
    float z;
  } cases[] = {
      {"PopupNear", "UI-Popup", 0, 5}, {"Player1Back", "Player01", 0, 0}, {"Player0", "Player00", 3, 0},
      {"Player1Far", "Player01", 0, -5}, {"TieA", "Default", 2, 1}, {"TieB", "Default", 2, 1},
      {"Player1Front", "Player01", 1, 8},
  };
  for (const Case& c : cases) {
    SpriteRenderer* s = MakeSprite(c.name, {0, 0, c.z});
    s->SetSortingLayerName(c.layer);
    s->SetSortingOrder(c.order);
  }
  EXPECT_EQ(Names(Build().at(0).transparent),
            (std::vector<std::string>{"TieA", "TieB", "Player0", "Player1Far", "Player1Back", "Player1Front", "PopupNear"}));
}

TEST_F(WorldScene, OpaqueItemsComeNearestFirstWhateverTheirOrder) {
  MakeBox("Far", {0, 0, -20});
  MakeBox("Near", {0, 0, 5});
  MakeBox("Middle", {0, 0, 0});
  // A cut-out sprite is listed with the opaque items and sorted among them by distance: Near 5,
  // Bush 8, Middle 10, Far 30.
  auto cutout = std::make_shared<Material>("Leaves", MaterialKind::Sprite);
  cutout->SetBlendMode(BlendMode::Cutout);
  MakeSprite("Bush", {0, 0, 2})->SetSharedMaterial(cutout);
  const WorldDrawList& l = Build().at(0);
  EXPECT_EQ(Names(l.opaque), (std::vector<std::string>{"Near", "Bush", "Middle", "Far"}));
  EXPECT_TRUE(l.transparent.empty());
  EXPECT_FLOAT_EQ(l.opaque[0].distance, 5);
}

// The camera that draws into a texture comes first although its depth, 5, is the highest, so depth
// orders only cameras with the same kind of target. Then follow the screen's cameras, Early at -1
// and main at 1, and main's overlay directly after main.
TEST_F(WorldScene, CamerasDrawByDepthWithTheirOverlaysAfterThemClearingDepthOnly) {
  main->SetDepth(1);
  Camera* early = MakeCamera("Early", {0, 0, 10});
  early->SetDepth(-1);
  early->SetClearFlags(CameraClearFlags::Nothing);
  Camera* cinematic = MakeCamera("Cinematic", {0, 0, 10});
  cinematic->SetRenderType(CameraRenderType::Overlay);
  cinematic->SetCullingMask(LayerMask::GetMask({"Cinematic"}));
  Camera* card = MakeCamera("Card", {0, 0, 10});
  card->SetTargetTexture(std::make_shared<UiTexture>(UiTexture::RenderTarget(64, 64)));
  card->SetDepth(5);
  main->AddToStack(cinematic);
  MakeSprite("Actor", {0, 0, 0}, LayerMask::NameToLayer("Cinematic"));

  const auto& l = Build();
  ASSERT_EQ(l.size(), 4u);
  EXPECT_EQ(l[0].camera, card);
  EXPECT_EQ(l[0].target, card->targetTexture().get());
  // The viewport comes from the 64x64 target texture, not from the 800x600 screen.
  EXPECT_EQ(l[0].viewport, (UiRect{0, 0, 64, 64}));
  EXPECT_EQ(l[1].camera, early);
  EXPECT_FALSE(l[1].clearColor || l[1].clearDepth);
  EXPECT_EQ(l[2].camera, main);
  EXPECT_TRUE(l[2].clearColor && l[2].clearDepth);
  EXPECT_EQ(l[3].camera, cinematic);
  EXPECT_TRUE(l[3].overlay);
  // Keeping the colour leaves the base camera's picture visible beneath the overlay, while a
  // cleared depth lets the overlay's items draw over nearer things of the base.
  EXPECT_FALSE(l[3].clearColor);
  EXPECT_TRUE(l[3].clearDepth);
  EXPECT_EQ(Names(l[3].transparent), (std::vector<std::string>{"Actor"}));

  // Off the stack an overlay draws nowhere; a disabled base takes its stack with it.
  main->RemoveFromStack(cinematic);
  // Card, Early and main remain. With main disabled further down, its overlay goes too and two are
  // left, even though the overlay camera itself is still enabled.
  EXPECT_EQ(Build().size(), 3u);
  main->AddToStack(cinematic);
  main->SetEnabled(false);
  EXPECT_EQ(Build().size(), 2u);
}

TEST_F(WorldScene, APropertyBlockChangesOneRendererAndLeavesTheSharedMaterialAlone) {
  auto shared = std::make_shared<Material>("Wallpaper", MaterialKind::Lit);
  shared->SetColor({0.5f, 0.5f, 0.5f, 1});
  MeshRenderer* a = MakeBox("A", {0, 0, 0});
  MeshRenderer* b = MakeBox("B", {0, 0, -1});
  a->SetSharedMaterial(shared);
  b->SetSharedMaterial(shared);
  // The block multiplies the material's colour for this renderer: (0.5, 0.5, 0.5, 1) tinted by (1,
  // 0, 0, 1) gives (0.5, 0, 0, 1), and an opacity of 0.5 halves the alpha. The item stays in the
  // opaque list, since the blend mode picks the list and not the alpha.
  MaterialPropertyBlock block;
  block.SetColor("_Tint", {1, 0, 0, 1});
  block.SetFloat("_Opacity", 0.5f);
  a->SetPropertyBlock(block);
  const WorldDrawList& l = Build().at(0);
  ASSERT_EQ(Names(l.opaque), (std::vector<std::string>{"A", "B"}));
  EXPECT_EQ(l.opaque[0].color, (Color{0.5f, 0, 0, 0.5f}));
  EXPECT_EQ(l.opaque[1].color, (Color{0.5f, 0.5f, 0.5f, 1}));
  EXPECT_EQ(shared->color(), (Color{0.5f, 0.5f, 0.5f, 1}));
  EXPECT_FALSE(shared->HasProperty("_Tint"));

  // An instance copy is the renderer's own: changing it leaves the other renderer as it was.
  auto own = b->material();
  EXPECT_NE(own, shared);
  EXPECT_EQ(own->name(), "Wallpaper (Instance)");
  // The copy is made on the first call to material() and handed out again afterwards, so repeated
  // calls do not pile up copies or lose changes made to the first one.
  EXPECT_EQ(b->material(), own);
  own->SetColor({0, 0, 1, 1});
  EXPECT_EQ(shared->color(), (Color{0.5f, 0.5f, 0.5f, 1}));
  EXPECT_EQ(a->sharedMaterial(), shared);
}

TEST_F(WorldScene, GlobalTintsAndTheUnlitSwitchReachTheItems) {
  auto exterior = std::make_shared<Material>("Exterior", MaterialKind::Lit);
  // The material holds only the name of the global colour. The value is set later in this test and
  // still reaches the item, because it is looked up when the list is built.
  exterior->SetGlobalTintName("Color_ExteriorGlobalTintColor");
  MakeBox("House", {0, 0, 0})->SetSharedMaterial(exterior);
  GameObject& sun = GameObject::Create("Sun");
  sun.AddComponent<Light>()->SetCullingMask(LayerMask::GetMask({"Default"}));
  GameObject& lamp = GameObject::Create("Lamp");
  lamp.AddComponent<Light>()->SetCullingMask(LayerMask::GetMask({"MyHouse"}));
  ShaderGlobals::SetGlobalColor("Color_ExteriorGlobalTintColor", {0.5f, 0.25f, 1, 1});
  const WorldDrawList& l = Build().at(0);
  ASSERT_EQ(l.opaque.size(), 1u);
  EXPECT_EQ(l.opaque[0].color, (Color{0.5f, 0.25f, 1, 1}));
  EXPECT_TRUE(l.opaque[0].lit);
  EXPECT_EQ(l.lights.size(), 2u);
  // Bit i stands for entry i of the list's lights. The house is on the Default layer, which only
  // the sun's mask admits, so bit 0 alone is set; if both lights reached it the value would be 3.
  EXPECT_EQ(l.opaque[0].lightBits, 1u);  // the lamp lights its interior only
  QualitySettings::SetUnlit(true);
  EXPECT_FALSE(Build().at(0).opaque[0].lit);
  QualitySettings::SetUnlit(false);
  ShaderGlobals::Clear();
}

TEST_F(WorldScene, BoundsUniteTheRenderersUnderAnObject) {
  GameObject& house = GameObject::Create("House");
  house.transform()->SetPosition({10, 0, 0});
  MeshRenderer* wall = MakeBox("Wall", {0, 0, 0});
  // Passing false keeps the local position, so the wall moves along with the house to x = 10.
  // Scaled to 4 by 2 by 1, it spans x from 8 to 12 and y from -1 to 1.
  wall->transform()->SetParent(house.transform(), false);
  wall->transform()->SetLocalScale({4, 2, 1});
  MeshRenderer* chimney = MakeBox("Chimney", {0, 0, 0});
  chimney->transform()->SetParent(house.transform(), false);
  chimney->transform()->SetLocalPosition({1, 3, 0});
  auto expect = [](const Bounds& b, Vector3 lo, Vector3 hi) {
    EXPECT_FALSE(b.empty);
    const Vector3 gotLo = b.min(), gotHi = b.max();
    EXPECT_NEAR(Vector3::Distance(gotLo, lo), 0, 1e-4f) << gotLo.x << "," << gotLo.y << "," << gotLo.z;
    EXPECT_NEAR(Vector3::Distance(gotHi, hi), 0, 1e-4f) << gotHi.x << "," << gotHi.y << "," << gotHi.z;
  };
  expect(wall->bounds(), {8, -1, -0.5f}, {12, 1, 0.5f});
  // The chimney's unit box is centred at (11, 3, 0) and its top is at 3.5. Only the upper y bound
  // grows, as the box lies within the wall's range in x and z.
  expect(BoundsUnder(house), {8, -1, -0.5f}, {12, 3.5f, 0.5f});
  chimney->gameObject()->SetActive(false);
  expect(BoundsUnder(house), {8, -1, -0.5f}, {12, 1, 0.5f});
  // The second argument counts inactive objects too, so the switched-off chimney is back in the
  // result.
  expect(BoundsUnder(house, true), {8, -1, -0.5f}, {12, 3.5f, 0.5f});
  // Nothing to unite is reported by the empty flag. A caller has to test it, as a box of zero size
  // at the origin would look like a real place.
  EXPECT_TRUE(BoundsUnder(GameObject::Create("Empty")).empty);
}

TEST_F(WorldScene, AFlippedSpriteMirrorsItsQuadAndSizeFollowsPixelsPerUnit) {
  SpriteRenderer* s = MakeSprite("Walker", {0, 0, 0});
  // With the pivot at a corner, that corner stays at the origin and flipping negates x about it.
  // The 100 pixels at 50 per unit make 2 units, so the opposite corner goes from (1, 1) to (-2,
  // 2).
  s->SetPivot({0, 0});
  Vector3 c[4];
  s->LocalCorners(c);
  EXPECT_EQ(c[2], (Vector3{1, 1, 0}));
  s->SetFlipX(true);
  s->SetPixelsPerUnit(50);
  s->LocalCorners(c);
  EXPECT_EQ(c[0], (Vector3{0, 0, 0}));
  EXPECT_EQ(c[2], (Vector3{-2, 2, 0}));
}

TEST_F(WorldScene, ParticleCountsFollowRateBurstsAndLifetimesOnAFixedSeed) {
  GameObject& go = GameObject::Create("Sparks");
  auto* p = go.AddComponent<ParticleSystem>();
  p->SetRandomSeed(7);
  p->SetRateOverTime(10);
  p->SetBursts({{0.5f, 20}});
  p->SetStartLifetime(1, 1);
  p->SetDuration(2);
  p->SetLoop(false);
  EXPECT_TRUE(p->isPlaying());  // plays on awake
  // Births are whole numbers with the fraction carried over: 2.5 gives 2 at 0.25 s, and 7.5 gives
  // 7 plus the burst of 20 at 0.75 s. The counts fit particles that begin to age at the end of the
  // step that births them. At 1.25 s the first 2 die and 5 are born, giving 30. At 2 s the 25 born
  // by 0.75 s are dead and 8 are born, giving 13.
  const struct {
    float step;
    int32_t count;
  } steps[] = {{0.25f, 2}, {0.5f, 27}, {0.5f, 30}, {0.75f, 13}, {1.0f, 0}};
  for (const auto& s : steps) {
    p->Simulate(s.step);
    EXPECT_EQ(p->particleCount(), s.count) << "at " << p->time();
  }
  EXPECT_FALSE(p->isPlaying());

  // The same seed replays the same particles; Emit births at once, and Stop ends the births.
  auto run = [&](uint32_t seed) {
    p->SetRandomSeed(seed);
    p->Stop(true);
    p->SetLoop(true);
    p->Play();
    p->Simulate(0.3f);
    return p->particles();
  };
  const auto first = run(7), again = run(7), other = run(8);
  ASSERT_EQ(first.size(), 3u);
  ASSERT_EQ(again.size(), 3u);
  EXPECT_EQ(first[2].velocity, again[2].velocity);
  EXPECT_NE(first[2].velocity, other[2].velocity);
  p->Emit(5);
  EXPECT_EQ(p->particleCount(), 8);
  p->Stop();
  // Half a second is less than the lifetime of one second, so all 8 live on. With births still
  // running, the count would have risen.
  p->Simulate(0.5f);
  EXPECT_EQ(p->particleCount(), 8);
  p->SetMaxParticles(9);
  // Only one of the five fits under the new maximum of 9. The rest are dropped without touching
  // the living.
  p->Emit(5);
  EXPECT_EQ(p->particleCount(), 9);

  // Drawn as one item of camera-facing quads.
  const WorldDrawList& l = Build().at(0);
  ASSERT_EQ(l.transparent.size(), 1u);
  EXPECT_EQ(l.transparent[0].quadCount, 9u);
  // Four corners for each of the nine particles.
  EXPECT_EQ(l.quadVertices.size(), 36u);
}

// Each quality level changes what is drawn: the two lowest draw lit materials flat and take no
// lights; the particle budget births that share of each system's particles, evenly, and keeps
// that share of its live maximum; the full levels draw as set.
TEST_F(WorldScene, TheQualityLevelSetsTheLightingTheLightsAndTheParticleBudget) {
  const std::vector<QualitySettings::Level> saved = QualitySettings::levels();
  const int32_t savedLevel = QualitySettings::GetQualityLevel();
  ASSERT_EQ(QualitySettings::names(), (std::vector<std::string>{"Very Low", "Low", "Medium", "High", "Very High", "Ultra"}));
  auto lit = std::make_shared<Material>("Wall", MaterialKind::Lit);
  MakeBox("Wall", {0, 0, 0})->SetSharedMaterial(lit);
  for (int i = 0; i < 6; ++i) GameObject::Create("Lamp" + std::to_string(i)).AddComponent<Light>();
  GameObject& go = GameObject::Create("Sparks");
  auto* p = go.AddComponent<ParticleSystem>();
  p->Stop(true);
  p->SetMaxParticles(40);
  struct Case {
    int32_t level;
    bool lit;
    size_t lights;
    int32_t born;  // of 20 asked for
    int32_t cap;   // of 40
  };
  // Level 1 keeps a quarter: 5 of 20 are born and 10 of 40 may live. Level 2 keeps half and takes
  // 4 of the 6 lamps. From level 3 on everything is drawn as set.
  const Case cases[] = {{0, false, 0, 0, 0}, {1, false, 0, 5, 10}, {2, true, 4, 10, 20}, {3, true, 6, 20, 40}, {5, true, 6, 20, 40}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    ASSERT_TRUE(QualitySettings::SetQualityLevel(c.level));
    // Clears the particles left by the previous level, which would otherwise be added to this
    // level's births.
    p->Stop(true);
    p->Play();
    p->Emit(20);
    EXPECT_EQ(p->particleCount(), c.born);
    EXPECT_EQ(p->budgetedMaxParticles(), c.cap);
    // Asks for more than any level's maximum, so the count ends at the cap even after the level's
    // share is taken: at level 1 a quarter of 100 is 25, but only 10 may live.
    p->Emit(100);
    EXPECT_EQ(p->particleCount(), c.cap) << "never past the level's share of the maximum";
    const WorldDrawList& l = Build().at(0);
    ASSERT_EQ(l.opaque.size(), 1u);
    EXPECT_EQ(l.opaque[0].lit, c.lit);
    EXPECT_EQ(l.lights.size(), c.lights);
    EXPECT_EQ(l.transparent.size(), c.cap > 0 ? 1u : 0u) << "no particle effect at all on the lowest level";
  }
  QualitySettings::SetUnlit(true);
  EXPECT_TRUE(QualitySettings::unlit()) << "the launch switch holds on any level";
  QualitySettings::SetUnlit(false);
  QualitySettings::SetQualityLevel(savedLevel);
}

TEST_F(WorldScene, TheNullRendererCountsATownSizedScene) {
  // Sixteen houses of five boxes with two materials each, fifteen characters, one fire.
  auto trim = std::make_shared<Material>("Trim", MaterialKind::Lit);
  auto paper = std::make_shared<Material>("Paper", MaterialKind::Lit);
  for (int h = 0; h < 16; ++h)
    for (int part = 0; part < 5; ++part)
      MakeBox("House" + std::to_string(h), {static_cast<float>(h), static_cast<float>(part), -2})->SetSharedMaterials({trim, paper});
  for (int c = 0; c < 15; ++c) MakeSprite("Player" + std::to_string(c), {static_cast<float>(c), 0, 0});
  auto* fire = GameObject::Create("Fire").AddComponent<ParticleSystem>();
  fire->Emit(30);
  // Nothing in the scene is on the UI layer, so this overlay adds a second list without adding an
  // item.
  Camera* ui = MakeCamera("HudCamera", {0, 0, 10});
  ui->SetRenderType(CameraRenderType::Overlay);
  ui->SetCullingMask(LayerMask::GetMask({"UI"}));
  main->AddToStack(ui);

  NullRenderer renderer;
  ASSERT_TRUE(renderer.BeginFrame(800, 600, Color::Black()));
  for (const WorldDrawList& l : Build()) renderer.DrawWorld(l);
  renderer.EndFrame();
  EXPECT_EQ(renderer.LastFrameStats().worldLists, 2);
  // A box has one item for each of its two materials: 16 * 5 * 2 = 160. The 15 sprites and the
  // fire's single item bring it to 176. The null renderer counts one draw call per item and merges
  // nothing.
  EXPECT_EQ(renderer.LastFrameStats().worldItems, 16 * 5 * 2 + 15 + 1);
  EXPECT_EQ(renderer.LastFrameStats().drawCalls, 16 * 5 * 2 + 15 + 1);
}

TEST(MeshShapes, GeneratedShapesAreClosedAndTheirNormalsFaceOutward) {
  // The outward test below needs convex shapes around the origin. Only then does the vector from
  // the origin to a face's middle point outward, so that its dot product with the normal is
  // positive.
  const std::shared_ptr<Mesh> shapes[] = {Mesh::CreateBox({2, 1, 3}), Mesh::CreateCylinder(0.5f, 2, 12),
                                          Mesh::CreateCapsule(0.5f, 2, 12, 4)};
  for (const auto& mesh : shapes) {
    SCOPED_TRACE(mesh->name());
    ASSERT_FALSE(mesh->indices().empty());
    EXPECT_EQ(mesh->indices().size() % 3, 0u);
    EXPECT_EQ(mesh->normals().size(), mesh->vertices().size());
    const auto& v = mesh->vertices();
    const auto& idx = mesh->indices();
    for (size_t i = 0; i < idx.size(); i += 3) {
      const Vector3 a = v[idx[i]], b = v[idx[i + 1]], c = v[idx[i + 2]];
      const Vector3 n = Vector3::Cross(b - a, c - a);
      // A triangle of almost no area has no usable normal, so its direction cannot be judged.
      if (n.Magnitude() < 1e-6f) continue;  // a pole's sliver
      // Counter-clockwise from outside: the face's normal points away from the centre.
      EXPECT_GT(Vector3::Dot(n, (a + b + c) / 3), 0) << "triangle " << i / 3;
    }
  }
  EXPECT_EQ(shapes[0]->bounds().size(), (Vector3{2, 1, 3}));
  // The height given to the capsule includes its round ends; if they were added on top, the size
  // would be 3.
  EXPECT_NEAR(shapes[2]->bounds().size().y, 2, 1e-4f);
}

TEST(MeshShapes, BadIndicesAreRefusedAndTheOldDataKept) {
  testsupport::PlatformLogCapture logs;
  auto mesh = Mesh::CreateQuad({1, 1});
  const uint32_t version = mesh->version();
  // Three refusals, each logged once: index 3 with only vertices 0 to 2, two indices that make no
  // whole triangle, and a sub-mesh whose six indices from index 3 on run past the quad's two
  // triangles. The unchanged version shows that a refused call is no change at all.
  EXPECT_FALSE(mesh->Set({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, {}, {}, {0, 1, 3}));
  EXPECT_FALSE(mesh->Set({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, {}, {}, {0, 1}));
  EXPECT_FALSE(mesh->SetSubMeshes({{3, 6}}));
  EXPECT_EQ(mesh->vertices().size(), 4u);
  EXPECT_EQ(mesh->version(), version);
  EXPECT_EQ(logs.lines.size(), 3u);
  EXPECT_TRUE(mesh->Set({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, {}, {}, {0, 1, 2}));
  EXPECT_GT(mesh->version(), version);
  // No normals were passed in, so Set made one for each vertex.
  EXPECT_EQ(mesh->normals().size(), 3u);
}

TEST(QualityLevels, LevelsAreNamedAndOutOfRangeIsRefused) {
  testsupport::PlatformLogCapture logs;
  // The levels are shared by the whole process, and SetNames replaces them, so the saved list has
  // to go back at the end.
  const std::vector<QualitySettings::Level> saved = QualitySettings::levels();
  QualitySettings::SetNames({"Low", "Medium", "High"});
  EXPECT_EQ(QualitySettings::levelCount(), 3);
  EXPECT_TRUE(QualitySettings::SetQualityLevel(0));
  // Valid levels run from 0 to count - 1. Both neighbours of that range are refused, and the level
  // in force stays 0 rather than being clamped.
  for (const int bad : {-1, 3}) EXPECT_FALSE(QualitySettings::SetQualityLevel(bad));
  EXPECT_EQ(QualitySettings::GetQualityLevel(), 0);
  EXPECT_TRUE(QualitySettings::SetQualityLevel(2));
  // Arguments it does not know are passed over, so the switch is found even in last place.
  const char* args[] = {"client", "--server", "x", "-unlit"};
  QualitySettings::ApplyLaunchArguments(4, args);
  EXPECT_TRUE(QualitySettings::unlit());
  QualitySettings::SetUnlit(false);
  QualitySettings::SetLevels(saved);
}

}  // namespace
