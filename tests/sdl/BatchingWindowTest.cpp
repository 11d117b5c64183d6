// The GL renderer's batching in a real window: a frame drawn with neighbours merged into shared
// draw calls (runs of quads, instanced meshes, UI batches) must be the frame drawn with one
// call per item, pixel for pixel, and a UI that stood still is not written to the GPU again.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/Renderer.h"
#include "platform/render/WorldRenderers.h"
#include "platform/sdl/GlRenderer.h"
#include "tests/sdl/RendererWindowFixture.h"
#include "tests/sdl/Screenshot.h"
#include "tests/sdl/WindowTesting.h"
#include "tests/support/EngineScope.h"

namespace {

using namespace platform;
using namespace platform::render;

using sdltest::RgbAt;

class BatchingWindowTest : public sdltest::RendererWindowTest {
 protected:
  BatchingWindowTest() { width = 160, height = 120; }

  // A sheet of four colours, one per quarter: red, green, blue and half-transparent white, or
  // those turned round by `shift`.
  static std::shared_ptr<UiTexture> Sheet(int shift) {
    auto t = std::make_shared<UiTexture>(UiTexture::InMemory(2, 2, UiTexture::Format::RGBA8));
    const uint8_t texels[16] = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 128};
    for (size_t i = 0; i < 16; ++i) t->mutablePixels()[i] = texels[(i + static_cast<size_t>(shift) * 4) % 16];
    return t;
  }
  std::shared_ptr<Material> Look(Color c, MaterialKind kind, BlendMode blend) {
    auto m = std::make_shared<Material>("Look", kind);
    m->SetColor(c);
    m->SetBlendMode(blend);
    if (blend == BlendMode::Cutout) m->SetAlphaCutoff(0.6f);
    return m;
  }
  SpriteRenderer* Figure(const std::string& name, Vector3 at, Color tint, std::shared_ptr<Material> material, int order,
                         const std::shared_ptr<UiTexture>& art) {
    GameObject& go = GameObject::Create(name);
    go.transform()->SetPosition(at);
    auto* s = go.AddComponent<SpriteRenderer>();
    s->SetSprite(Sprite::Create(name, {100, 100}, art));
    s->SetColor(tint);
    s->SetSharedMaterial(std::move(material));
    s->SetSortingOrder(order);
    return s;
  }
  MeshRenderer* Box(const std::string& name, const std::shared_ptr<Mesh>& mesh, Vector3 at, float turn,
                    std::shared_ptr<Material> material, int layer) {
    GameObject& go = GameObject::Create(name);
    go.transform()->SetPosition(at);
    go.transform()->SetRotation(Quaternion::Euler(20, turn, 0));
    go.SetLayer(layer);
    auto* m = go.AddComponent<MeshRenderer>();
    m->SetMesh(mesh);
    m->SetSharedMaterial(std::move(material));
    return m;
  }

  // An orthographic camera six units high looking down -z at the scene.
  void MainCamera() {
    GameObject& eye = GameObject::Create("Main");
    eye.transform()->SetPosition({0, 0, 10});
    auto* camera = eye.AddComponent<Camera>();
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(3);
    camera->SetBackgroundColor({0.1f, 0.1f, 0.2f, 1});
  }

  FrameImage Frame(bool batching) {
    renderer->SetBatching(batching);
    return DrawWorld(&ui);
  }

  testsupport::EngineScope env;
  std::shared_ptr<UiTexture> sheet = Sheet(0), other = Sheet(1);
  std::shared_ptr<Mesh> box = Mesh::CreateBox({1, 1, 1}), drum = Mesh::CreateCylinder(0.5f, 1);
  DrawList ui;
};

TEST_F(BatchingWindowTest, ABatchedFrameIsTheUnbatchedFramePixelForPixel) {
  MainCamera();
  GameObject& sun = GameObject::Create("Sun");
  sun.transform()->SetRotation(Quaternion::Euler(30, 160, 0));
  sun.AddComponent<Light>()->SetCullingMask(1u << 0);

  // Boxes and drums, runs of each: lit, unlit, lit on a layer the sun leaves out, cut out and see-through,
  // in colours of their own, overlapping so that order and depth both show.
  const Color colours[] = {{1, 0.5f, 0.2f, 1}, {0.3f, 0.8f, 0.4f, 1}, {0.5f, 0.5f, 1, 1}, {0.9f, 0.9f, 0.9f, 1}};
  for (int i = 0; i < 12; ++i) {
    const MaterialKind kind = i % 3 == 1 ? MaterialKind::Unlit : MaterialKind::Lit;
    const BlendMode blend = i % 5 == 4 ? BlendMode::Transparent : BlendMode::Opaque;
    Box("Box" + std::to_string(i), i % 6 < 4 ? box : drum, {-4.5f + 0.8f * static_cast<float>(i), i % 2 ? 1.2f : -1.4f, -0.2f * static_cast<float>(i % 4)},
        15.0f * static_cast<float>(i), Look(colours[i % 4], kind, blend), i % 4 == 3 ? 1 : 0);
  }
  // Figures of two sheets in runs, tinted each its own way, some cut out, the see-through ones sorted
  // by order with ties that the distance breaks.
  const auto sprite = Look(Color::White(), MaterialKind::Sprite, BlendMode::Transparent);
  const auto cutout = Look(Color::White(), MaterialKind::Sprite, BlendMode::Cutout);
  for (int i = 0; i < 16; ++i) {
    const Color tint{1, 0.6f + 0.025f * static_cast<float>(i), 1 - 0.05f * static_cast<float>(i), i % 4 == 0 ? 0.5f : 1};
    Figure("Figure" + std::to_string(i), {-4 + 0.5f * static_cast<float>(i), -0.3f + 0.15f * static_cast<float>(i % 5), 1 + 0.1f * static_cast<float>(i % 3)},
           tint, i % 6 == 5 ? cutout : sprite, i % 3, i % 7 < 4 ? sheet : other);
  }
  // The UI: solid and textured quads of one clip, then another clip.
  ui.Clear(window.widthPixels(), window.heightPixels());
  const UiRect screen{0, 0, static_cast<float>(window.widthPixels()), static_cast<float>(window.heightPixels())};
  for (int i = 0; i < 10; ++i) {
    const UiRect cell{4 + 14.0f * static_cast<float>(i), 4, 18, 12};
    ui.AddRect(cell, {1, 1, 1, i % 3 ? 1.0f : 0.6f}, i % 2 ? sheet.get() : nullptr, {0, 0, 1, 1}, i < 7 ? screen : UiRect{0, 0, 110, 60},
               static_cast<uint64_t>(i));
  }

  const FrameImage batched = Frame(true);
  const int batchedCalls = renderer->LastFrameStats().drawCalls;
  sdltest::KeepScreenshot(batched, "batching-batched");
  const FrameImage unbatched = Frame(false);
  const int unbatchedCalls = renderer->LastFrameStats().drawCalls;
  ASSERT_EQ(batched.width, unbatched.width);
  ASSERT_EQ(batched.rgba.size(), unbatched.rgba.size());
  EXPECT_LT(batchedCalls, unbatchedCalls);
  EXPECT_EQ(unbatchedCalls, 12 + 16 + 10);

  // Every probe of a 16 x 12 grid, and the scene is there to compare: neither all background.
  int differing = 0, drawn = 0;
  for (int y = 0; y < batched.height; y += batched.height / 12)
    for (int x = 0; x < batched.width; x += batched.width / 16) {
      const uint32_t a = batched.At(x, y), b = unbatched.At(x, y);
      if (a != b) {
        ++differing;
        ADD_FAILURE() << "the batched frame differs at " << x << "," << y << ": " << std::hex << a << " against " << b;
      }
      const sdltest::Rgb c = RgbAt(batched, x, y);
      drawn += !(c.r < 40 && c.g < 40 && c.b > 35 && c.b < 65);
    }
  EXPECT_EQ(differing, 0);
  EXPECT_GT(drawn, 40) << "too little of the scene lies under the probes to compare";
  EXPECT_EQ(batched.rgba, unbatched.rgba) << "the frames differ somewhere off the probes";
}

TEST_F(BatchingWindowTest, AUiThatStoodStillIsNotUploadedAgainAndAChangeStillShows) {
  ui.Clear(window.widthPixels(), window.heightPixels());
  const UiRect screen{0, 0, static_cast<float>(window.widthPixels()), static_cast<float>(window.heightPixels())};
  for (int i = 0; i < 6; ++i)
    ui.AddRect({10 + 20.0f * static_cast<float>(i), 20, 16, 16}, {0, 0, 1, 1}, nullptr, {0, 0, 1, 1}, screen, static_cast<uint64_t>(i));
  const FrameImage first = Frame(true);
  EXPECT_EQ(renderer->LastFrameStats().vertexUploads, 1);
  const FrameImage still = Frame(true);
  EXPECT_EQ(renderer->LastFrameStats().vertexUploads, 0);
  EXPECT_EQ(first.rgba, still.rgba);

  // One quad turns red; then one more quad joins: both show.
  DrawList changed;
  changed.Clear(window.widthPixels(), window.heightPixels());
  for (int i = 0; i < 6; ++i)
    changed.AddRect({10 + 20.0f * static_cast<float>(i), 20, 16, 16}, i == 3 ? Color{1, 0, 0, 1} : Color{0, 0, 1, 1}, nullptr,
                    {0, 0, 1, 1}, screen, static_cast<uint64_t>(i));
  ui = std::move(changed);
  const FrameImage red = Frame(true);
  EXPECT_EQ(renderer->LastFrameStats().vertexUploads, 1);
  EXPECT_EQ(RgbAt(red, 78, 28).r, 255);
  EXPECT_EQ(RgbAt(red, 78, 28).b, 0);
  EXPECT_EQ(RgbAt(red, 58, 28).b, 255);
  ui.AddRect({10, 60, 16, 16}, {0, 1, 0, 1}, nullptr, {0, 0, 1, 1}, screen, 9);
  const FrameImage more = Frame(true);
  EXPECT_EQ(RgbAt(more, 18, 68).g, 255);
  EXPECT_EQ(RgbAt(more, 78, 28).r, 255);
}

// The world's vertices and instances stay on the GPU while nothing moves; what moved is written
// again and drawn where it went, batched or not.
TEST_F(BatchingWindowTest, AWorldThatStoodStillIsNotUploadedAgainAndAMoveStillShows) {
  MainCamera();
  MeshRenderer* moving = Box("Moving", box, {-2, 0, 0}, 30, Look({1, 0.5f, 0.2f, 1}, MaterialKind::Unlit, BlendMode::Opaque), 0);
  Box("Still", box, {2, 0, 0}, 10, Look({0.3f, 0.8f, 0.4f, 1}, MaterialKind::Unlit, BlendMode::Opaque), 0);
  Figure("Figure", {0, 1.5f, 1}, Color::White(), Look(Color::White(), MaterialKind::Sprite, BlendMode::Transparent), 0, sheet);

  const FrameImage first = Frame(true);
  EXPECT_GT(renderer->LastFrameStats().vertexUploads, 0);
  const FrameImage still = Frame(true);
  EXPECT_EQ(renderer->LastFrameStats().vertexUploads, 0);
  EXPECT_EQ(first.rgba, still.rgba);

  moving->transform()->SetPosition({-2, -1.5f, 0});
  const FrameImage moved = Frame(true);
  EXPECT_EQ(renderer->LastFrameStats().vertexUploads, 1) << "only the instances changed";
  EXPECT_NE(moved.rgba, first.rgba);
  const FrameImage unbatched = Frame(false);
  EXPECT_EQ(moved.rgba, unbatched.rgba);
  EXPECT_EQ(Frame(true).rgba, moved.rgba) << "the kept buffers are right again after an unbatched frame";
}

// The UI's calls sample several textures each and share calls across clips that cut nothing:
// quads of one look but of different textures and colours, in and across a clip, with quads
// that leave no pixel among them, must still draw as one call per quad draws them.
TEST_F(BatchingWindowTest, UiQuadsSharingACallKeepTheirOwnTexturesColoursAndClips) {
  // Five sheets, one more than a call samples, and a coverage texture as the glyphs are.
  std::shared_ptr<UiTexture> sheets[5] = {Sheet(0), Sheet(1), Sheet(2), Sheet(3), Sheet(1)};
  auto ink = std::make_shared<UiTexture>(UiTexture::InMemory(2, 2, UiTexture::Format::Alpha8));
  const uint8_t coverage[4] = {255, 0, 128, 255};
  std::copy(std::begin(coverage), std::end(coverage), ink->mutablePixels().begin());
  ui.Clear(window.widthPixels(), window.heightPixels());
  const UiRect screen{0, 0, static_cast<float>(window.widthPixels()), static_cast<float>(window.heightPixels())};
  const UiRect view{20, 30, 100, 50};  // a scroll view's viewport: quads inside it, across its edge and past it
  const Color tints[] = {{1, 1, 1, 1}, {1, 0.5f, 0.25f, 1}, {0.3f, 1, 0.6f, 0.8f}, {1, 1, 1, 0}};
  for (int i = 0; i < 24; ++i) {
    const UiRect cell{4 + 13.0f * static_cast<float>(i % 12), 20 + 36.0f * static_cast<float>(i / 12), 12, 20};
    const UiTexture* texture = i % 7 == 6 ? ink.get() : i % 4 == 3 ? nullptr : sheets[i % 5].get();
    ui.AddRect(cell, tints[i % 4 == 3 && i % 8 != 7 ? 1 : i % 4], texture, {0, 0, 1, 1}, i % 3 == 0 ? view : screen,
               static_cast<uint64_t>(i));
  }
  // Two quads of one colour from different sheets, side by side over the rest.
  ui.AddRect({60, 100, 10, 10}, Color::White(), sheets[0].get(), {0, 0, 0.5f, 0.5f}, screen, 30);
  ui.AddRect({70, 100, 10, 10}, Color::White(), sheets[1].get(), {0, 0, 0.5f, 0.5f}, screen, 31);

  const FrameImage batched = Frame(true);
  const int batchedCalls = renderer->LastFrameStats().drawCalls;
  sdltest::KeepScreenshot(batched, "batching-ui");
  const FrameImage unbatched = Frame(false);
  const int unbatchedCalls = renderer->LastFrameStats().drawCalls;
  ASSERT_EQ(batched.rgba.size(), unbatched.rgba.size());
  EXPECT_LT(batchedCalls * 3, unbatchedCalls) << batchedCalls << " calls batched against " << unbatchedCalls;
  EXPECT_EQ(batched.rgba, unbatched.rgba) << "the batched UI differs from the UI drawn a call per quad";
  // The bottom left texel of each: red from the first sheet, green from the second.
  EXPECT_EQ(RgbAt(batched, 64, 104).r, 255);
  EXPECT_EQ(RgbAt(batched, 64, 104).g, 0);
  EXPECT_EQ(RgbAt(batched, 74, 104).g, 255);
  EXPECT_EQ(RgbAt(batched, 74, 104).r, 0);
}

}  // namespace
