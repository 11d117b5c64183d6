#include <gtest/gtest.h>

#include "platform/ui/text/FontLibrary.h"
#include "platform/ui/text/TextLayoutCache.h"
#include "tests/support/ShippedContent.h"
#include "tests/support/TestEnv.h"

namespace {

using namespace platform;

struct Counts {
  uint32_t parses, shapes, layouts, meshes;
  friend bool operator==(const Counts&, const Counts&) = default;
};

struct TextLayoutCacheTest : ::testing::Test {
  static void SetUpTestSuite() { FontLibrary::Global().RegisterBundledFonts(testsupport::ShippedContentRoot().string()); }
};

TEST_F(TextLayoutCacheTest, RedoesOnlyTheStagesAChangeReaches) {
  TextLayoutCache cache;
  cache.SetFontSize(20);
  cache.SetRect({0, 0, 60, 100});
  cache.SetText("Hello world");
  GlyphAtlas atlas(256);
  ASSERT_TRUE(cache.Update());
  ASSERT_TRUE(cache.UpdateMeshes(atlas));
  EXPECT_EQ(cache.textInfo().lineCount(), 2);

  auto counts = [&] { return Counts{cache.parseCount(), cache.shapeCount(), cache.layoutCount(), cache.meshCount()}; };
  const Counts start = counts();

  EXPECT_FALSE(cache.Update()) << "nothing changed";
  EXPECT_FALSE(cache.UpdateMeshes(atlas));
  cache.SetText("Hello world");
  EXPECT_FALSE(cache.Update()) << "the same text again";
  EXPECT_EQ(counts(), start);

  cache.SetRect({0, 0, 200, 100});
  EXPECT_TRUE(cache.Update());
  EXPECT_TRUE(cache.UpdateMeshes(atlas));
  EXPECT_EQ(cache.textInfo().lineCount(), 1);
  EXPECT_EQ(counts(), (Counts{start.parses, start.shapes, start.layouts + 1, start.meshes + 1})) << "no new shaping";

  cache.SetFontSize(40);
  EXPECT_TRUE(cache.Update());
  EXPECT_EQ(cache.shapeCount(), start.shapes + 1);
  EXPECT_EQ(cache.parseCount(), start.parses);

  cache.SetRichText(false);
  EXPECT_TRUE(cache.Update());
  EXPECT_EQ(cache.parseCount(), start.parses + 1);

  // New faces make old shaping stale.
  FontLibrary::Global().SetBoldVariant("DejaVuSans", "DejaVuSans-Bold");
  EXPECT_TRUE(cache.Update());
}

TEST_F(TextLayoutCacheTest, PreferredSizesComeFromTheCachedShaping) {
  testsupport::PlatformLogCapture logs;  // the unknown sprite below
  TextLayoutCache cache;
  cache.SetFontSize(20);
  cache.SetRect({0, 0, 60, 100});
  cache.SetText("Hello world");
  EXPECT_NEAR(cache.PreferredWidth(), 112.12f, 0.01f);
  EXPECT_NEAR(cache.PreferredHeight(500), 23.28f, 0.01f);
  EXPECT_EQ(cache.layoutCount(), 0u) << "sizes at another width lay out nothing for drawing";
  EXPECT_NEAR(cache.PreferredHeight(), 2 * 23.28f, 0.01f);
  EXPECT_EQ(cache.layoutCount(), 1u) << "at its own width the drawing layout answers";
  EXPECT_FALSE(cache.Update());
  EXPECT_NEAR(cache.textInfo().renderedHeight, 2 * 23.28f, 0.01f);
  // The measure without layout agrees with the layout's own, over indents, spaces and lines.
  for (const char* text : {"<indent=2em>ab<space=3em>c \nlonger line here  ", "\n\n", "<sprite=0>x", ""}) {
    cache.SetText(text);
    cache.SetWordWrap(false);
    cache.Update();
    EXPECT_FLOAT_EQ(cache.PreferredWidth(), cache.textInfo().preferredWidth) << text;
  }
}

}  // namespace
