/*
 * Draws short quad lists through GlRenderer in a test window and compares the pixels read back
 * with colours worked out by hand. The fixture keeps one DrawList: a test adds quads to it, and
 * Draw sends the list through a frame and returns the image. The list holds on to its quads and
 * their texture pointers between frames, so drawing twice repeats the same content, and a texture
 * has to outlive the draws that use it. The UiBatches tests need no window: they check how
 * BuildUiBatches groups quads into draw calls, first by its plain rules and then with several
 * texture slots and clip lifting.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/content/FakeContentSystem.h"
#include "platform/render/UiBatches.h"
#include "platform/sdl/GlRenderer.h"
#include "tests/sdl/WindowTesting.h"
#include "tests/support/EngineScope.h"
#include "tests/support/TestEnv.h"

namespace {

using platform::Color;
using platform::DrawList;
using platform::UiRect;
using platform::UiTexture;
using platform::render::FrameImage;

using sdltest::Rgb;
using sdltest::RgbAt;

// Within two steps of 255 per channel: rounding in the blend is the driver's.
#define EXPECT_PIXEL(image, x, y, er, eg, eb)                                        \
  do {                                                                               \
    const Rgb got = RgbAt(image, x, y);                                              \
    EXPECT_NEAR(got.r, er, 2) << "red at " << (x) << "," << (y);                     \
    EXPECT_NEAR(got.g, eg, 2) << "green at " << (x) << "," << (y);                   \
    EXPECT_NEAR(got.b, eb, 2) << "blue at " << (x) << "," << (y);                    \
  } while (0)

// The whole texture, corner to corner; solid quads pass it too, with a null texture.
const UiRect kUv{0, 0, 1, 1};

// Members are destroyed in reverse order, so the renderer goes before the content it was given a
// pointer to, and the engine scope goes last.
class RendererTest : public sdltest::WindowTest {
 protected:
  // A skip in the base's SetUp returns only from that function, so this one has to ask before it
  // builds a renderer.
  void SetUp() override {
    WindowTest::SetUp();
    if (IsSkipped()) return;
    renderer = std::make_unique<platform::sdl::GlRenderer>(&content);
    ASSERT_TRUE(renderer->ready());
    // The list takes the same pixel size that Draw hands to BeginFrame, so one unit of a quad is
    // one pixel of the image.
    list.Clear(window.widthPixels(), window.heightPixels());
  }
  // Serves both as a quad that fills the window and as a clip that cuts nothing inside it.
  UiRect Screen() const { return {0, 0, static_cast<float>(window.widthPixels()), static_cast<float>(window.heightPixels())}; }
  // Leaves the list as it was, so a second call without a Clear draws the same quads again. A
  // failed BeginFrame is recorded, but the frame still runs on.
  FrameImage Draw(Color clear = {0, 0, 0, 1}) {
    EXPECT_TRUE(renderer->BeginFrame(window.widthPixels(), window.heightPixels(), clear));
    renderer->DrawUi(list);
    renderer->EndFrame();
    return renderer->ReadPixels();
  }

  testsupport::EngineScope engineScope;  // content loads run on the engine
  platform::content::FakeContentSystem content;
  std::unique_ptr<platform::sdl::GlRenderer> renderer;
  DrawList list;
};

TEST_F(RendererTest, ContextHasADepthBufferForTheWorldPass) {
  int depth = 0;
  // SDL reports what the current context really got, not what was asked for. The zero above makes
  // a failed query fail the test.
  SDL_GL_GetAttribute(SDL_GL_DEPTH_SIZE, &depth);
  EXPECT_GE(depth, 16);
}

TEST_F(RendererTest, ProbesShowFillsClipsInkAndBlends) {
  // Coverage standing in for glyph ink: the left half of an 8x8 atlas is inked.
  UiTexture atlas = UiTexture::InMemory(8, 8, UiTexture::Format::Alpha8);
  // One byte per texel. Stretched over a 16 pixel quad each texel covers two pixels, so on the
  // quad at x 4 the ink ends at x 12, well away from the probes at 6 and 18.
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 4; ++x) atlas.mutablePixels()[static_cast<size_t>(y * 8 + x)] = 255;

  list.AddRect({4, 4, 16, 16}, {1, 0, 0, 1}, nullptr, kUv, Screen(), 0);                // filled red
  // Covers x and y from 10 to 20, so it overlaps the red quad's far corner. At 15,15 each colour
  // gives half: 255 * 0.5 is about 128.
  list.AddRect({10, 10, 10, 10}, {0, 0, 1, 0.5f}, nullptr, kUv, Screen(), 1);           // half blue over it
  // The quad reaches x 60 but its clip ends at 45, so 35 is green and 50 is not.
  list.AddRect({30, 4, 30, 36}, {0, 1, 0, 1}, nullptr, kUv, UiRect{30, 4, 15, 36}, 2);  // green, clipped
  list.AddRect({4, 28, 16, 16}, {1, 1, 0, 1}, &atlas, kUv, Screen(), 3);                // yellow ink
  // A background with three different channels tells an untouched pixel from a black one: 0.1, 0.2
  // and 0.3 of 255 round to 26, 51 and 77.
  const FrameImage image = Draw({0.1f, 0.2f, 0.3f, 1});
  ASSERT_EQ(image.width, window.widthPixels());

  EXPECT_PIXEL(image, 6, 6, 255, 0, 0);        // the fill
  EXPECT_PIXEL(image, 15, 15, 128, 0, 128);    // half blue over red
  EXPECT_PIXEL(image, 35, 20, 0, 255, 0);      // inside the clip
  EXPECT_PIXEL(image, 50, 20, 26, 51, 77);     // cut by the clip: the background
  EXPECT_PIXEL(image, 6, 36, 255, 255, 0);     // ink
  EXPECT_PIXEL(image, 18, 36, 26, 51, 77);     // no ink: the background shows
  EXPECT_PIXEL(image, 2, 46, 26, 51, 77);      // outside every quad
}

TEST_F(RendererTest, StraightAlphaTexturesBlendAsPremultiplied) {
  // Half-transparent red texels over black: half-bright red, not full red.
  UiTexture texture = UiTexture::InMemory(2, 2, UiTexture::Format::RGBA8);
  for (size_t i = 0; i < 4; ++i) {
    uint8_t* p = texture.mutablePixels().data() + i * 4;
    // Red 255 at alpha 128 gives 255 * 128 / 255 = 128 over black. Leaving out the multiplication
    // would show 255, and doing it twice about 64.
    p[0] = 255, p[1] = 0, p[2] = 0, p[3] = 128;
  }
  list.AddRect(Screen(), {1, 1, 1, 1}, &texture, kUv, Screen(), 0);
  const FrameImage image = Draw();
  EXPECT_PIXEL(image, 32, 24, 128, 0, 0);
}

TEST_F(RendererTest, ImageFilesAreReadThroughTheContentAndKeepTheirUpsideUp) {
  // A 1x4 RGBA PNG file: red in the top half, blue in the bottom one, stored top row first as
  // every image file is. The bytes stand here whole so that the test reads a real file without
  // writing one.
  static constexpr unsigned char kTwoRowsPng[] = {
      0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48, 0x44, 0x52, 0x00, 0x00, 0x00,
      0x01, 0x00, 0x00, 0x00, 0x04, 0x08, 0x06, 0x00, 0x00, 0x00, 0x4f, 0xd8, 0x55, 0x3a, 0x00, 0x00, 0x00, 0x13, 0x49,
      0x44, 0x41, 0x54, 0x78, 0xda, 0x63, 0xf8, 0xcf, 0xc0, 0xf0, 0x9f, 0x01, 0x4c, 0x00, 0x31, 0x84, 0x00, 0x00, 0x4b,
      0xc8, 0x07, 0xf9, 0x3d, 0xab, 0x01, 0x48, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82};
  // The length is passed because the PNG holds zero bytes; a string built from the pointer alone
  // would end at the first of them.
  content.AddText("Images/UI/TwoRows.png", std::string(reinterpret_cast<const char*>(kTwoRowsPng), sizeof kTwoRowsPng));

  UiTexture image = UiTexture::FromFile("Images/UI/TwoRows.png", 1, 4);
  list.AddRect(Screen(), {1, 1, 1, 1}, &image, kUv, Screen(), 0);
  const FrameImage frame = Draw();
  // The frame's rows count from the bottom, so y 44 looks at the picture's top half and y 4 at its
  // bottom half. An upload that ignored the file's top-first order would swap the two colours.
  EXPECT_PIXEL(frame, 32, 44, 255, 0, 0);
  EXPECT_PIXEL(frame, 32, 4, 0, 0, 255);
}

// Runs one path that has no content and one whose bytes are no picture, and expects the same
// placeholder from both with a different reason in the log.
TEST_F(RendererTest, AMissingOrBrokenImageIsLoggedOnceAndDrawsMagentaWhateverItsTint) {
  content.AddText("Images/UI/Broken.png", "not a picture");
  struct Case {
    const char* path;
    const char* logged;
  };
  for (const Case& c : {Case{"Images/UI/Nowhere.png", "is not in the content"}, Case{"Images/UI/Broken.png", "cannot be decoded"}}) {
    SCOPED_TRACE(c.path);
    // A fresh capture for each case keeps the warnings of one out of the count of the other.
    testsupport::PlatformLogCapture log;
    UiTexture missing = UiTexture::FromFile(c.path, 4, 4);
    // The quad of the case before points at a texture that ended with its loop pass, so it has to
    // leave the list before the next draw.
    list.Clear(window.widthPixels(), window.heightPixels());
    // A green tint multiplied into magenta would give black, so seeing 255, 0, 255 shows that the
    // tint was left out.
    list.AddRect(Screen(), {0, 1, 0, 1}, &missing, kUv, Screen(), 0);
    FrameImage frame = Draw();
    EXPECT_PIXEL(frame, 10, 10, 255, 0, 255);
    // The second frame meets the same failed texture again; it must still draw the placeholder but
    // add no second warning.
    frame = Draw();
    EXPECT_PIXEL(frame, 10, 10, 255, 0, 255);
    size_t warnings = 0;
    // A line counts only if it names the path, the reason and the placeholder, so other log output
    // does not disturb the count.
    for (const auto& line : log.lines)
      if (line.text.find(c.path) != std::string::npos && line.text.find(c.logged) != std::string::npos &&
          line.text.find("drawn as the placeholder") != std::string::npos)
        ++warnings;
    EXPECT_EQ(warnings, 1u);
  }
}

// The upload count is that of the last frame alone, so the three draws read 1, 0 and 1 rather than
// a growing sum.
TEST_F(RendererTest, AMemoryTextureUploadsAgainOnlyWhenItsVersionChanges) {
  UiTexture atlas = UiTexture::InMemory(1, 1, UiTexture::Format::Alpha8);
  list.AddRect(Screen(), {1, 1, 1, 1}, &atlas, kUv, Screen(), 0);
  FrameImage frame = Draw();
  EXPECT_EQ(renderer->LastFrameStats().textureUploads, 1);
  // A new Alpha8 texture has zero coverage, so the white quad leaves the black background.
  EXPECT_PIXEL(frame, 5, 5, 0, 0, 0);

  atlas.mutablePixels()[0] = 255;
  frame = Draw();
  EXPECT_EQ(renderer->LastFrameStats().textureUploads, 0);  // not marked: still the old pixels
  EXPECT_PIXEL(frame, 5, 5, 0, 0, 0);

  // Writing the pixels does not announce the change; this call does, and the next frame then
  // uploads the full coverage.
  atlas.MarkChanged();
  frame = Draw();
  EXPECT_EQ(renderer->LastFrameStats().textureUploads, 1);
  EXPECT_PIXEL(frame, 5, 5, 255, 255, 255);
}

TEST_F(RendererTest, ATextureShortOfItsPixelsIsRefusedNotRead) {
  testsupport::PlatformLogCapture log;
  UiTexture texture = UiTexture::InMemory(4, 4, UiTexture::Format::RGBA8);
  // A 4x4 RGBA8 texture needs 64 bytes, so an upload that trusted the stated size would read past
  // the 3 that are left.
  texture.mutablePixels().resize(3);  // a writer that broke the size
  texture.MarkChanged();
  list.AddRect(Screen(), {0, 0, 1, 1}, &texture, kUv, Screen(), 0);
  const FrameImage frame = Draw();
  // The quad is still drawn, in its plain blue tint and not in the magenta of a missing image.
  EXPECT_PIXEL(frame, 5, 5, 0, 0, 255);
  // Stops here on an empty log, since back() on an empty vector is undefined.
  ASSERT_FALSE(log.lines.empty());
  EXPECT_NE(log.lines.back().text.find("holds 3 bytes"), std::string::npos);
}

TEST_F(RendererTest, DrawCallsFollowTheBatchesAndAnUnusedTextureIsFreed) {
  UiTexture a = UiTexture::InMemory(1, 1, UiTexture::Format::Alpha8);
  UiTexture b = UiTexture::InMemory(1, 1, UiTexture::Format::Alpha8);
  const UiRect cell{0, 0, 4, 4};
  list.AddRect(cell, {1, 1, 1, 1}, nullptr, kUv, Screen(), 0);
  list.AddRect(cell, {1, 1, 1, 1}, &a, kUv, Screen(), 1);
  list.AddRect(cell, {1, 1, 1, 1}, nullptr, kUv, Screen(), 2);
  list.AddRect(cell, {1, 1, 1, 1}, &b, kUv, Screen(), 3);
  // The 8x8 clip holds the whole 4x4 cell and cuts nothing; the 2x2 clip of the next quad does cut
  // it.
  list.AddRect(cell, {1, 1, 1, 1}, &b, kUv, {0, 0, 8, 8}, 4);
  list.AddRect(cell, {1, 1, 1, 1}, &a, kUv, {0, 0, 2, 2}, 5);
  Draw();
  // Both textures share one call, and so does the quad whose clip leaves all of it; the clip
  // that cuts the last quad takes a call of its own.
  EXPECT_EQ(renderer->LastFrameStats().drawCalls, 2);
  EXPECT_EQ(renderer->LastFrameStats().quads, 6);
  // Two textures are cached though four quads use them: the cache goes by texture, not by quad.
  EXPECT_EQ(renderer->cachedTextures(), 2u);

  list.Clear(window.widthPixels(), window.heightPixels());
  // Draws the empty list one frame more than the idle limit, so that both textures pass it and are
  // dropped.
  for (uint64_t i = 0; i <= platform::sdl::GlRenderer::kTextureIdleFrames; ++i) Draw();
  EXPECT_EQ(renderer->cachedTextures(), 0u);
}

// ---- batching, without GL ----------------------------------------------------------------------

TEST(UiBatches, MergeNeighboursThatShareClipAndTexture) {
  UiTexture a = UiTexture::InMemory(1, 1, UiTexture::Format::RGBA8);
  UiTexture b = UiTexture::InMemory(1, 1, UiTexture::Format::RGBA8);
  // The screen matches the 100x100 list. The quads below are 10x10 at the origin, so left does not
  // cut them, yet without clip lifting a different clip still starts a call.
  const UiRect screen{0, 0, 100, 100}, left{0, 0, 50, 100}, offScreen{200, 200, 10, 10};
  struct Quad {
    const UiTexture* texture;
    UiRect clip;
  };
  struct Case {
    const char* name;
    std::vector<Quad> quads;
    std::vector<std::vector<uint32_t>> batches;
  };
  // Expected numbers are places in the list, so a dropped quad leaves a gap, as in 0, 2. The clip
  // from -10 to 190 becomes 0 to 100 once cut to the screen, which is why it merges with the
  // screen's own.
  const std::vector<Case> cases = {
      {"solid quads share one call", {{nullptr, screen}, {nullptr, screen}}, {{0, 1}}},
      {"solid quads ride with a texture", {{nullptr, screen}, {&a, screen}, {nullptr, screen}, {&a, screen}}, {{0, 1, 2, 3}}},
      {"a second texture starts a call", {{&a, screen}, {&b, screen}}, {{0}, {1}}},
      {"order is kept across textures", {{&a, screen}, {&b, screen}, {&a, screen}}, {{0}, {1}, {2}}},
      {"a new clip starts a call", {{nullptr, screen}, {nullptr, left}, {nullptr, left}}, {{0}, {1, 2}}},
      {"clips equal once cut to the screen merge", {{nullptr, screen}, {nullptr, {-10, -10, 200, 200}}}, {{0, 1}}},
      {"a quad clipped away is dropped", {{nullptr, screen}, {nullptr, offScreen}, {nullptr, screen}}, {{0, 2}}},
      {"nothing to draw", {{&a, offScreen}}, {}},
  };
  for (const Case& c : cases) {
    DrawList list;
    list.Clear(100, 100);
    for (const Quad& q : c.quads) list.AddRect({0, 0, 10, 10}, {1, 1, 1, 1}, q.texture, kUv, q.clip, 0);
    const auto batches = platform::render::BuildUiBatches(list);
    std::vector<std::vector<uint32_t>> got;
    for (const auto& batch : batches) got.push_back(batch.quads);
    EXPECT_EQ(got, c.batches) << c.name;
  }
}

// The first quad is solid and brings no texture, so the batch has to pick one up from the second;
// staying with null would lose that quad's picture.
TEST(UiBatches, ABatchTakesTheTextureOfItsFirstTexturedQuad) {
  UiTexture a = UiTexture::InMemory(1, 1, UiTexture::Format::RGBA8);
  DrawList list;
  list.Clear(10, 10);
  list.AddRect({0, 0, 1, 1}, {1, 1, 1, 1}, nullptr, kUv, {0, 0, 10, 10}, 0);
  list.AddRect({0, 0, 1, 1}, {1, 1, 1, 1}, &a, kUv, {0, 0, 10, 10}, 0);
  const auto batches = platform::render::BuildUiBatches(list);
  ASSERT_EQ(batches.size(), 1u);
  EXPECT_EQ(batches[0].texture, &a);
}

// The renderer's own batching: several textures to a call, quads a clip does not cut sharing
// calls across clips, and quads that leave no pixel left out.
TEST(UiBatches, BatchesTakeSeveralTexturesAndLiftClipsThatCutNothing) {
  // Five textures, one more than the four slots set in the options below.
  UiTexture t[5] = {UiTexture::InMemory(1, 1, UiTexture::Format::RGBA8), UiTexture::InMemory(1, 1, UiTexture::Format::RGBA8),
                    UiTexture::InMemory(1, 1, UiTexture::Format::RGBA8), UiTexture::InMemory(1, 1, UiTexture::Format::RGBA8),
                    UiTexture::InMemory(1, 1, UiTexture::Format::RGBA8)};
  // The clip left ends at x 50: inLeft lies within it, acrossLeft runs from 40 to 60 and is cut,
  // and pastLeft starts at 60 and leaves nothing under it.
  const UiRect screen{0, 0, 100, 100}, left{0, 0, 50, 100}, inLeft{0, 0, 10, 10}, acrossLeft{40, 0, 20, 10},
      pastLeft{60, 0, 10, 10};
  struct Quad {
    UiRect rect;
    const UiTexture* texture;
    UiRect clip;
    float alpha = 1;
  };
  // The slots run parallel to the quads and index into textures, which stand in order of first
  // use. A solid quad is expected with slot 0 even when its call has no texture.
  struct Batch {
    std::vector<uint32_t> quads;
    std::vector<uint8_t> slots;
    UiRect clip;
    std::vector<const UiTexture*> textures;
  };
  struct Case {
    const char* name;
    std::vector<Quad> quads;
    std::vector<Batch> batches;
  };
  // In the case of the cut quad that holds others, the call begins with the screen's clip and
  // narrows to left when acrossLeft joins, as inLeft fits within 50; pastLeft would vanish there
  // and starts a new call. In the last case the quad ends at 10.4, in a pixel whose middle is
  // 10.5: a clip edge at 10.4 counts as a cut, one at 10.6 does not.
  const std::vector<Case> cases = {
      {"four textures share a call, a fifth starts one",
       {{inLeft, &t[0], screen}, {inLeft, &t[1], screen}, {inLeft, nullptr, screen}, {inLeft, &t[2], screen},
        {inLeft, &t[3], screen}, {inLeft, &t[4], screen}},
       {{{0, 1, 2, 3, 4}, {0, 1, 0, 2, 3}, screen, {&t[0], &t[1], &t[2], &t[3]}}, {{5}, {0}, screen, {&t[4]}}}},
      {"a texture met again takes its slot again",
       {{inLeft, &t[1], screen}, {inLeft, &t[0], screen}, {inLeft, &t[1], screen}},
       {{{0, 1, 2}, {0, 1, 0}, screen, {&t[1], &t[0]}}}},
      {"a quad its clip does not cut joins the screen's call",
       {{pastLeft, nullptr, screen}, {inLeft, &t[0], left}, {pastLeft, &t[0], screen}},
       {{{0, 1, 2}, {0, 0, 0}, screen, {&t[0]}}}},
      {"uncut quads take the clip of a cut quad that holds them, and a quad past it starts a call",
       {{inLeft, nullptr, screen}, {acrossLeft, nullptr, left}, {inLeft, &t[0], screen}, {pastLeft, nullptr, screen}},
       {{{0, 1, 2}, {0, 0, 0}, left, {&t[0]}}, {{3}, {0}, screen, {}}}},
      {"a cut quad does not join a call whose quads its clip would cut",
       {{pastLeft, nullptr, screen}, {acrossLeft, nullptr, left}},
       {{{0}, {0}, screen, {}}, {{1}, {0}, left, {}}}},
      {"quads that leave no pixel are left out",
       {{pastLeft, nullptr, left}, {inLeft, &t[0], screen, 0}, {inLeft, nullptr, screen}},
       {{{2}, {0}, screen, {}}}},
      {"a clip edge inside a quad's last pixel cuts it; one past the middle of that pixel does not",
       {{{0, 0, 10.4f, 10}, nullptr, {0, 0, 10.4f, 100}}, {{0, 0, 10.4f, 10}, nullptr, {0, 0, 10.6f, 100}}},
       {{{0}, {0}, {0, 0, 10.4f, 100}, {}}, {{1}, {0}, screen, {}}}},
  };
  platform::render::UiBatchOptions options;
  options.textureSlots = 4, options.liftClips = true;
  for (const Case& c : cases) {
    DrawList list;
    list.Clear(100, 100);
    // The alpha goes into the tint; at 0 the quad leaves no pixel and has to be missing from the
    // runs.
    for (const Quad& q : c.quads) list.AddRect(q.rect, {1, 1, 1, q.alpha}, q.texture, kUv, q.clip, 0);
    platform::render::UiBatchList out;
    platform::render::BuildUiBatches(list, out, options);
    // The loop below indexes the runs by the expected count, so a different count has to end the
    // test first.
    ASSERT_EQ(out.runs.size(), c.batches.size()) << c.name;
    for (size_t b = 0; b < c.batches.size(); ++b) {
      const auto& run = out.runs[b];
      const Batch& want = c.batches[b];
      // The runs share flat arrays: first and count mark a run's part of both quads and slots,
      // while its textures have a range of their own.
      EXPECT_EQ(std::vector<uint32_t>(out.quads.begin() + run.first, out.quads.begin() + run.first + run.count), want.quads)
          << c.name << ", batch " << b;
      EXPECT_EQ(std::vector<uint8_t>(out.slots.begin() + run.first, out.slots.begin() + run.first + run.count), want.slots)
          << c.name << ", batch " << b;
      EXPECT_EQ(run.clip, want.clip) << c.name << ", batch " << b;
      EXPECT_EQ(std::vector<const UiTexture*>(out.textures.begin() + run.firstTexture,
                                              out.textures.begin() + run.firstTexture + run.textureCount),
                want.textures)
          << c.name << ", batch " << b;
      // Besides its range, a run names its first texture directly, or null when it holds solid
      // quads alone.
      EXPECT_EQ(run.texture, want.textures.empty() ? nullptr : want.textures[0]) << c.name << ", batch " << b;
    }
  }
}

}  // namespace
