#pragma once
// The renderer: what a window back end draws a frame with. A frame is begun with the size of
// the drawable in pixels and a clear colour, gets its passes (today the UI draw list; the
// town's depth-tested meshes and sprites join as a pass of their own before the UI, which is
// why the window's context always has a depth buffer) and is ended before the swap. The last
// frame's counters say how well the quads were batched; tests read pixels back.
//
// Kept free of any graphics API, so the scene layer above can speak to it without knowing GL.

#include <cstdint>
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/WorldFrame.h"
#include "platform/ui/DrawList.h"

namespace platform::render {

// Pixels of a read-back: RGBA8, rows bottom up (row 0 is the bottom of the screen).
struct FrameImage {
  int32_t width = 0, height = 0;
  std::vector<uint8_t> rgba;

  bool Contains(int32_t x, int32_t y) const { return x >= 0 && y >= 0 && x < width && y < height; }
  // The pixel at (x, y), origin bottom left; zero outside the image.
  uint32_t At(int32_t x, int32_t y) const {
    if (!Contains(x, y)) return 0;
    const size_t i = (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4;
    return rgba[i] | rgba[i + 1] << 8 | rgba[i + 2] << 16 | static_cast<uint32_t>(rgba[i + 3]) << 24;
  }
};

// What the last ended frame cost.
struct FrameStats {
  int32_t drawCalls = 0;
  int32_t quads = 0;
  int32_t textureUploads = 0;
  int32_t worldLists = 0;  // camera lists drawn
  int32_t worldItems = 0;  // meshes, sprites and particle systems among them
  int32_t meshUploads = 0;
  int32_t vertexUploads = 0;  // vertex buffers written: a UI that stood still writes none
};

class IRenderer {
 public:
  virtual ~IRenderer() = default;

  // Starts a frame over a drawable of the given pixel size, cleared to `clear` (colour and
  // depth). False when the renderer cannot draw (no context); the frame's other calls then
  // do nothing.
  virtual bool BeginFrame(int32_t width, int32_t height, Color clear) = 0;
  // Draws one camera's list into its viewport (of its target texture, or the screen), clearing
  // what it says first. Called between BeginFrame and DrawUi, once per list in their order.
  virtual void DrawWorld(const WorldDrawList& list) = 0;
  // Draws the toolkit's quads in their order, over everything drawn before in the frame.
  virtual void DrawUi(const DrawList& list) = 0;
  virtual void EndFrame() = 0;

  // The pixels of the frame drawn last (call after EndFrame, before the swap); empty when
  // there is nothing to read.
  virtual FrameImage ReadPixels() = 0;
  virtual const FrameStats& LastFrameStats() const = 0;
};

// A renderer that draws nothing and counts what it was given: one "draw call" per quad and per
// world item, as an upper bound for comparisons. For headless runs and tests above the window.
class NullRenderer final : public IRenderer {
 public:
  bool BeginFrame(int32_t width, int32_t height, Color) override {
    width_ = width, height_ = height, current_ = {};
    return true;
  }
  void DrawWorld(const WorldDrawList& list) override {
    ++current_.worldLists;
    current_.worldItems += static_cast<int32_t>(list.itemCount());
    current_.drawCalls += static_cast<int32_t>(list.itemCount());
  }
  void DrawUi(const DrawList& list) override {
    current_.quads += static_cast<int32_t>(list.size());
    current_.drawCalls += static_cast<int32_t>(list.size());
  }
  void EndFrame() override { last_ = current_; }
  FrameImage ReadPixels() override { return {}; }
  const FrameStats& LastFrameStats() const override { return last_; }

 private:
  int32_t width_ = 0, height_ = 0;
  FrameStats current_, last_;
};

}  // namespace platform::render
