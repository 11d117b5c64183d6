// A clip in the window: an animator's two-frame sprite clip swaps the image's picture halfway
// through, and the frame drawn shows the second picture's colour where the image is.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "platform/ui/Animator.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "tests/sdl/ToolkitWindowTest.h"

namespace {

using namespace platform;

// Two solid pictures by name, made in memory.
class TwoPictures final : public ISpriteSource {
 public:
  TwoPictures() {
    Add("Frame/Red", 230, 20, 20);
    Add("Frame/Green", 20, 210, 40);
  }
  // An unknown name yields an empty frame, not an error. A found one shares ownership of the
  // texture with the map.
  SpriteFrame Find(const std::string& name) override {
    const auto at = textures_.find(name);
    return at == textures_.end() ? SpriteFrame{} : SpriteFrame{at->second, {0, 0, 1, 1}, {}};
  }

 private:
  void Add(const std::string& name, uint8_t r, uint8_t g, uint8_t b) {
    auto texture = std::make_shared<UiTexture>(UiTexture::InMemory(4, 4, UiTexture::Format::RGBA8));
    auto& pixels = texture->mutablePixels();
    // RGBA8 takes four bytes a pixel, so the index moves by four; alpha is 255 to make the picture
    // opaque.
    for (size_t i = 0; i < pixels.size(); i += 4) pixels[i] = r, pixels[i + 1] = g, pixels[i + 2] = b, pixels[i + 3] = 255;
    texture->MarkChanged();
    textures_[name] = std::move(texture);
  }
  std::map<std::string, std::shared_ptr<UiTexture>> textures_;
};

struct Rgb {
  int r, g, b;
};
Rgb At(const render::FrameImage& image, int x, int y) {
  const uint32_t p = image.At(x, y);
  // Red sits in the lowest byte: 0xFF1414E6 unpacks to 230, 20, 20.
  return {static_cast<int>(p & 0xff), static_cast<int>(p >> 8 & 0xff), static_cast<int>(p >> 16 & 0xff)};
}

class AnimationClipWindowTest : public sdltest::ToolkitWindowTest {
 protected:
  void TearDown() override {
    // The current source is a plain pointer to a member of this fixture, so it is cleared while
    // that member still exists, before the base class tears down.
    SetCurrentSpriteSource(nullptr);
    ToolkitWindowTest::TearDown();
  }
  TwoPictures pictures;
};

TEST_F(AnimationClipWindowTest, ATwoFrameSpriteClipShowsItsSecondFrame) {
  SetCurrentSpriteSource(&pictures);
  GameObject& go = GameObject::Create("Flag", *canvasTransform);
  go.AddComponent<RectTransform>()->SetSizeDelta({30, 30});
  go.AddComponent<Image>();
  auto clip = std::make_shared<AnimationClip>();
  clip->name = "Wave";
  clip->length = 1;
  // With a length of 1, the second key at 0.5 falls halfway through.
  clip->tracks = {ClipTrack::Sprites("", {{0, "Frame/Red"}, {0.5f, "Frame/Green"}})};
  auto controller = std::make_shared<AnimatorController>();
  controller->states = {{"Wave", clip, 1, {}}};
  go.AddComponent<Animator>()->SetRuntimeAnimatorController(controller);

  const int probeX = width / 2, probeY = height / 2;
  const Rgb first = At(Render(), probeX, probeY);
  EXPECT_GT(first.r, 200) << "the first frame: " << first.r << "/" << first.g << "/" << first.b;
  EXPECT_LT(first.g, 60);

  // Three steps of 0.25 add 0.75 seconds: past the key at 0.5 and short of the clip's end, so what
  // happens at the end plays no part.
  for (int frame = 0; frame < 3; ++frame) env->engine.Step(0.25);
  const render::FrameImage image = Render();
  const Rgb second = At(image, probeX, probeY);
  // The limits leave room around green's 20, 210, 40 while still ruling out red's 230, 20, 20.
  EXPECT_LT(second.r, 60) << "the second frame: " << second.r << "/" << second.g << "/" << second.b;
  EXPECT_GT(second.g, 180);
  EXPECT_LT(second.b, 80);
  const Rgb outside = At(image, 1, 1);
  // No channel can be negative, so a zero sum means all three are zero.
  EXPECT_EQ(outside.r + outside.g + outside.b, 0) << "only the image is drawn";
}

}  // namespace
