// The world pass in a real window: cameras, meshes, sprites, lights, overlays and render
// targets drawn by the GL renderer, checked at probe pixels.

#include <gtest/gtest.h>

#include <memory>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/input/InputSource.h"
#include "platform/render/Renderer.h"
#include "platform/render/WorldFrame.h"
#include "platform/sdl/GlRenderer.h"
#include "platform/ui/UiElements.h"
#include "platform/ui/UiFrame.h"
#include "tests/sdl/RendererWindowFixture.h"
#include "tests/sdl/WindowTesting.h"
#include "tests/support/EngineScope.h"

namespace {

using namespace platform;
using namespace platform::render;

using sdltest::Rgb;
using sdltest::RgbAt;

// Within a few steps per channel: the software rasteriser's rounding is its own.
#define EXPECT_RGB(image, x, y, er, eg, eb)                        \
  do {                                                             \
    const Rgb got = RgbAt(image, x, y);                            \
    EXPECT_NEAR(got.r, er, 4) << "red at " << (x) << "," << (y);   \
    EXPECT_NEAR(got.g, eg, 4) << "green at " << (x) << "," << (y); \
    EXPECT_NEAR(got.b, eb, 4) << "blue at " << (x) << "," << (y);  \
  } while (0)

class WorldWindowTest : public sdltest::RendererWindowTest {
 protected:
  WorldWindowTest() { width = 96, height = 64; }

  // A perspective camera at z = 10 looking down -z at the origin, clearing to black.
  Camera* MakeCamera(const std::string& name, bool orthographic = false) {
    GameObject& go = GameObject::Create(name);
    go.transform()->SetPosition({0, 0, 10});
    auto* c = go.AddComponent<Camera>();
    c->SetOrthographic(orthographic);
    c->SetFieldOfView(60);
    c->SetBackgroundColor(Color::Black());
    return c;
  }
  std::shared_ptr<Material> Flat(Color c, MaterialKind kind = MaterialKind::Unlit) {
    auto m = std::make_shared<Material>("Flat", kind);
    m->SetColor(c);
    return m;
  }
  MeshRenderer* MakeBox(const std::string& name, Vector3 at, Vector3 size, Color color, int layer = 0,
                        MaterialKind kind = MaterialKind::Unlit) {
    GameObject& go = GameObject::Create(name);
    go.transform()->SetPosition(at);
    go.SetLayer(layer);
    auto* m = go.AddComponent<MeshRenderer>();
    m->SetMesh(Mesh::CreateBox(size));
    m->SetSharedMaterial(Flat(color, kind));
    return m;
  }
  // A screen-space canvas over the whole window, and a child rect placed by its lower left.
  RectTransform& UiBox(const std::string& name, UiRect rect) {
    if (!canvas) {
      GameObject& go = GameObject::Create("Canvas");
      canvas = go.AddComponent<Canvas>();
    }
    GameObject& go = GameObject::Create(name, *canvas->transform());
    auto* rt = go.AddComponent<RectTransform>();
    rt->SetAnchorMin({0, 0});
    rt->SetAnchorMax({0, 0});
    rt->SetPivot({0, 0});
    rt->SetAnchoredPosition({rect.x, rect.y});
    rt->SetSizeDelta({rect.width, rect.height});
    return *rt;
  }
  FrameImage Draw() {
    UiFrame::BuildDrawList(ui);
    return DrawWorld(&ui);
  }

  testsupport::EngineScope env;
  Canvas* canvas = nullptr;
  DrawList ui;
};

TEST_F(WorldWindowTest, ASpriteLandsWhereTheCameraProjectsIt) {
  Camera* camera = MakeCamera("Main");
  auto texture = std::make_shared<UiTexture>(UiTexture::InMemory(2, 2, UiTexture::Format::RGBA8));
  for (size_t i = 0; i < texture->mutablePixels().size(); i += 4) texture->mutablePixels()[i] = 255, texture->mutablePixels()[i + 3] = 255;
  GameObject& go = GameObject::Create("Figure");
  go.transform()->SetPosition({2, 1, 0});
  auto* sprite = go.AddComponent<SpriteRenderer>();
  sprite->SetSprite(Sprite::Create("Figure", {100, 100}, texture));  // one unit square
  sprite->SetColor({1, 1, 1, 1});
  const Vector3 centre = camera->WorldToScreenPoint({2, 1, 0});
  const Vector3 edge = camera->WorldToScreenPoint({2.5f, 1, 0});
  const FrameImage image = Draw();
  EXPECT_RGB(image, static_cast<int>(centre.x), static_cast<int>(centre.y), 255, 0, 0);
  EXPECT_RGB(image, static_cast<int>(edge.x) + 3, static_cast<int>(centre.y), 0, 0, 0);
  EXPECT_RGB(image, 48, 32, 0, 0, 0);  // the screen centre, where the sprite is not
}

TEST_F(WorldWindowTest, TheNearerOfTwoCrossingFacesShowsWhateverTheSubmitOrder) {
  // Two thin slabs crossing at x = 0: left of it the red one is nearer, right of it the green.
  for (const bool redFirst : {true, false}) {
    SCOPED_TRACE(redFirst ? "red submitted first" : "green submitted first");
    MakeCamera("Main", true)->SetOrthographicSize(2);
    MeshRenderer* red = nullptr;
    MeshRenderer* green = nullptr;
    auto make = [&](bool isRed) {
      MeshRenderer* m = MakeBox(isRed ? "Red" : "Green", {0, 0, 0}, {6, 6, 0.01f}, isRed ? Color{1, 0, 0, 1} : Color{0, 1, 0, 1});
      m->transform()->SetRotation(Quaternion::Euler(0, isRed ? 30.0f : -30.0f, 0));
      (isRed ? red : green) = m;
    };
    make(redFirst);
    make(!redFirst);
    const FrameImage image = Draw();
    EXPECT_RGB(image, 20, 32, 255, 0, 0);
    EXPECT_RGB(image, 76, 32, 0, 255, 0);
    Object::DestroyImmediate(*red->gameObject());
    Object::DestroyImmediate(*green->gameObject());
    for (Camera* c : std::vector<Camera*>(Camera::AllEnabled())) Object::DestroyImmediate(*c->gameObject());
  }
}

TEST_F(WorldWindowTest, AnOverlayCamerasItemLiesOverTheBaseCamerasAndAMaskedLayerIsAbsent) {
  Camera* main = MakeCamera("Main");
  main->SetCullingMask(1u << 0);
  Camera* overlay = MakeCamera("Overlay");
  overlay->SetRenderType(CameraRenderType::Overlay);
  overlay->SetCullingMask(1u << 11);
  main->AddToStack(overlay);
  // The base's box is nearer than the overlay's, which still covers it: depth was cleared.
  MakeBox("Near", {0, 0, 2}, {2, 2, 2}, {0, 0, 1, 1}, 0);
  MakeBox("Behind", {0, 0, -3}, {1, 1, 1}, {0, 1, 0, 1}, 11);
  // On a layer neither camera draws.
  MakeBox("Hidden", {-3.5f, 0, 0}, {1, 1, 1}, {1, 1, 1, 1}, 12);
  const Vector3 hidden = main->WorldToScreenPoint({-3.5f, 0, 0});
  const Vector3 nearEdge = main->WorldToScreenPoint({0.8f, 0, 3});
  const FrameImage image = Draw();
  EXPECT_RGB(image, 48, 32, 0, 255, 0);
  EXPECT_RGB(image, static_cast<int>(nearEdge.x), 32, 0, 0, 255);
  EXPECT_RGB(image, static_cast<int>(hidden.x), static_cast<int>(hidden.y), 0, 0, 0);
  EXPECT_EQ(renderer->LastFrameStats().worldLists, 2);
}

TEST_F(WorldWindowTest, ALitFaceTowardTheLightIsBrighterThanAnUnlitOneAndOneTurnedAway) {
  MakeCamera("Main", true)->SetOrthographicSize(2);
  const Color grey{0.5f, 0.5f, 0.5f, 1};
  MakeBox("Lit", {-2, 0, 0}, {1.5f, 1.5f, 1.5f}, grey, 0, MaterialKind::Lit);
  MakeBox("Unlit", {0, 0, 0}, {1.5f, 1.5f, 1.5f}, grey, 0, MaterialKind::Unlit);
  MeshRenderer* away = MakeBox("Away", {2, 0, 0}, {1.5f, 1.5f, 1.5f}, grey, 1, MaterialKind::Lit);
  (void)away;
  // A sun shining down -z, onto the faces the camera sees, for layer 0 only: the box on
  // layer 1 gets the ambient light alone.
  GameObject& sun = GameObject::Create("Sun");
  sun.transform()->SetRotation(Quaternion::Euler(0, 180, 0));
  auto* light = sun.AddComponent<Light>();
  light->SetCullingMask(1u << 0);
  const FrameImage image = Draw();
  const int lit = RgbAt(image, 24, 32).g, unlit = RgbAt(image, 48, 32).g, dark = RgbAt(image, 72, 32).g;
  EXPECT_NEAR(unlit, 128, 4);
  EXPECT_GT(lit, unlit + 20);
  EXPECT_LT(dark, unlit - 20);
  EXPECT_GT(dark, 10);  // ambient, not black

  QualitySettings::SetUnlit(true);
  const FrameImage flat = Draw();
  QualitySettings::SetUnlit(false);
  EXPECT_NEAR(RgbAt(flat, 24, 32).g, 128, 4);
}

TEST_F(WorldWindowTest, ATargetTextureIsShownByARawImageUnderTheUi) {
  auto target = std::make_shared<UiTexture>(UiTexture::RenderTarget(32, 32));
  Camera* card = MakeCamera("Card", true);
  card->SetTargetTexture(target);
  card->SetBackgroundColor({1, 1, 0, 1});
  MakeBox("Card", {0, 0, 0}, {5, 5, 1}, {0, 0, 1, 1});  // covers the target's middle
  auto* raw = UiBox("Preview", {0, 0, 48, 48}).gameObject()->AddComponent<RawImage>();
  raw->SetTexture(target);
  const FrameImage image = Draw();
  EXPECT_RGB(image, 24, 24, 0, 0, 255);  // the box in the middle of the target
  EXPECT_RGB(image, 2, 2, 255, 255, 0);  // the target's own background at its corner
  EXPECT_RGB(image, 80, 56, 0, 0, 0);    // beyond the raw image
  EXPECT_EQ(renderer->renderTargets(), 1u);
}

TEST_F(WorldWindowTest, UiQuadsDrawOverWorldItems) {
  MakeCamera("Main", true);
  MakeBox("Ground", {0, 0, 0}, {100, 100, 1}, {1, 0, 0, 1});
  UiBox("Panel", {10, 10, 20, 20}).gameObject()->AddComponent<Image>()->SetColor({0, 1, 0, 1});
  const FrameImage image = Draw();
  EXPECT_RGB(image, 20, 20, 0, 255, 0);
  EXPECT_RGB(image, 60, 40, 255, 0, 0);
}

TEST_F(WorldWindowTest, AMeshIsUploadedOnceAndAgainOnlyWhenItChanges) {
  MakeCamera("Main", true);
  MeshRenderer* box = MakeBox("Box", {0, 0, 0}, {1, 1, 1}, {1, 1, 1, 1});
  Draw();
  EXPECT_EQ(renderer->LastFrameStats().meshUploads, 1);
  Draw();
  EXPECT_EQ(renderer->LastFrameStats().meshUploads, 0);
  auto mesh = box->mesh();
  std::vector<Vector3> points = mesh->vertices();
  for (Vector3& p : points) p = p * 2.0f;
  mesh->Set(points, mesh->normals(), mesh->uv(), mesh->indices());
  Draw();
  EXPECT_EQ(renderer->LastFrameStats().meshUploads, 1);
  EXPECT_EQ(renderer->cachedMeshes(), 1u);
}

}  // namespace
