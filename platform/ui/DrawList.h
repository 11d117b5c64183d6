#pragma once
// The draw list: what the toolkit hands a window back end each frame. A flat list of quads in
// screen pixels (origin bottom left, y up, the same convention as the input source's screen
// rectangles and as OpenGL's window coordinates), each with the texture it samples (none: a
// solid colour), its four vertex colours with alpha already applied, the clip rectangle it is
// cut to and a sort key. Quads come in draw order; the sort key only says which canvas and
// element a quad belongs to, so a renderer may merge neighbours that share texture and clip
// without changing what is on top.
//
// Textures are described, not loaded: a UiTexture is either an image file under content/
// (loaded by the window's texture cache on first use) or pixels held in memory (the glyph
// atlas), re-uploaded whenever its version changes. A headless client never loads any.

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Math.h"

namespace platform {

// An axis-aligned rectangle: x, y of its lower left corner, width and height.
struct UiRect {
  float x = 0, y = 0, width = 0, height = 0;

  float xMin() const { return x; }
  float yMin() const { return y; }
  float xMax() const { return x + width; }
  float yMax() const { return y + height; }
  Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
  Vector2 size() const { return {width, height}; }
  bool Contains(Vector2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
  bool Empty() const { return width <= 0 || height <= 0; }
  // The overlap of two rectangles; empty (zero size) when they do not meet.
  static UiRect Intersect(const UiRect& a, const UiRect& b) {
    const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
    if (x1 <= x0 || y1 <= y0) return {x0, y0, 0, 0};
    return {x0, y0, x1 - x0, y1 - y0};
  }
  static UiRect MinMax(float x0, float y0, float x1, float y1) { return {x0, y0, x1 - x0, y1 - y0}; }
  friend bool operator==(const UiRect&, const UiRect&) = default;
};

class UiTexture {
 public:
  enum class Format : uint8_t { RGBA8, Alpha8 };

  // An image file under content/ ("Images/UI/Panel.png"), of a size the caller declares (the
  // sprite's size; the window takes the file's real size when it loads).
  static UiTexture FromFile(std::string path, int32_t width, int32_t height) {
    UiTexture t;
    t.path_ = std::move(path), t.width_ = width, t.height_ = height;
    return t;
  }
  // Pixels in memory, rows bottom up, 4 bytes (RGBA8, straight alpha) or 1 byte (Alpha8:
  // coverage, drawn as white ink times the vertex colour) per pixel.
  static UiTexture InMemory(int32_t width, int32_t height, Format format) {
    UiTexture t;
    t.width_ = width, t.height_ = height, t.format_ = format;
    t.pixels_.assign(static_cast<size_t>(width) * static_cast<size_t>(height) * (format == Format::RGBA8 ? 4 : 1), 0);
    return t;
  }

  // What a camera draws into and a raw image shows: no pixels here, the window's renderer
  // keeps them (with a depth buffer of the same size). Headless it is only a size.
  static UiTexture RenderTarget(int32_t width, int32_t height) {
    UiTexture t;
    t.width_ = std::max(width, 1), t.height_ = std::max(height, 1), t.renderTarget_ = true;
    return t;
  }

  UiTexture(const UiTexture&) = delete;
  UiTexture& operator=(const UiTexture&) = delete;
  UiTexture(UiTexture&& o) noexcept = default;
  UiTexture& operator=(UiTexture&& o) noexcept = default;

  // Unique per texture for the life of the process; renderers key their caches by it.
  uint32_t id() const { return id_; }
  const std::string& path() const { return path_; }
  bool isFile() const { return !path_.empty(); }
  bool isRenderTarget() const { return renderTarget_; }
  int32_t width() const { return width_; }
  int32_t height() const { return height_; }
  Format format() const { return format_; }
  const std::vector<uint8_t>& pixels() const { return pixels_; }
  // Writable pixels of a memory texture; call MarkChanged after writing.
  std::vector<uint8_t>& mutablePixels() { return pixels_; }
  void MarkChanged() { ++version_; }
  uint32_t version() const { return version_; }

 private:
  UiTexture() : id_(NextId()) {}
  static uint32_t NextId() {
    static uint32_t next = 0;
    return ++next;
  }

  uint32_t id_ = 0;
  std::string path_;
  int32_t width_ = 0, height_ = 0;
  Format format_ = Format::RGBA8;
  bool renderTarget_ = false;
  std::vector<uint8_t> pixels_;
  uint32_t version_ = 1;
};

// Colour packed as 8-bit RGBA (r in the lowest byte), straight alpha.
inline uint32_t PackColor(Color c) {
  auto byte = [](float v) { return static_cast<uint32_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
  return byte(c.r) | byte(c.g) << 8 | byte(c.b) << 16 | byte(c.a) << 24;
}

struct UiVertex {
  float x = 0, y = 0;  // screen pixels
  float u = 0, v = 0;  // texture coordinates, 0..1, v up
  uint32_t rgba = 0xffffffff;
};

struct DrawQuad {
  // Lower left, lower right, upper right, upper left (counter-clockwise).
  UiVertex vertices[4];
  const UiTexture* texture = nullptr;  // null: solid colour
  UiRect clip;                         // screen pixels; the screen when nothing clips
  uint64_t sortKey = 0;                // canvas order in the high bits, element order below
};

// An axis-aligned quad over `rect` with one colour and the uv rectangle `uv` (no clip, key 0).
inline DrawQuad MakeRectQuad(const UiRect& rect, Color color, const UiTexture* texture, const UiRect& uv) {
  const uint32_t rgba = PackColor(color);
  DrawQuad q;
  q.vertices[0] = {rect.xMin(), rect.yMin(), uv.xMin(), uv.yMin(), rgba};
  q.vertices[1] = {rect.xMax(), rect.yMin(), uv.xMax(), uv.yMin(), rgba};
  q.vertices[2] = {rect.xMax(), rect.yMax(), uv.xMax(), uv.yMax(), rgba};
  q.vertices[3] = {rect.xMin(), rect.yMax(), uv.xMin(), uv.yMax(), rgba};
  q.texture = texture;
  return q;
}

class UiFrame;

class DrawList {
 public:
  void Clear(int32_t screenWidth, int32_t screenHeight) {
    quads_.clear();
    screenWidth_ = screenWidth, screenHeight_ = screenHeight;
    uiPass_ = 0;
  }
  void Add(const DrawQuad& quad) {
    quads_.push_back(quad);
    uiPass_ = 0;
  }
  void Add(const std::vector<DrawQuad>& quads) {
    quads_.insert(quads_.end(), quads.begin(), quads.end());
    uiPass_ = 0;
  }
  // An axis-aligned quad over `rect` with one colour and the uv rectangle `uv`.
  void AddRect(const UiRect& rect, Color color, const UiTexture* texture, const UiRect& uv, const UiRect& clip,
               uint64_t sortKey) {
    DrawQuad q = MakeRectQuad(rect, color, texture, uv);
    q.clip = clip, q.sortKey = sortKey;
    Add(q);
  }

  const std::vector<DrawQuad>& quads() const { return quads_; }
  size_t size() const { return quads_.size(); }
  int32_t screenWidth() const { return screenWidth_; }
  int32_t screenHeight() const { return screenHeight_; }

 private:
  // The UI pass rewrites a list it filled last frame in place and leaves alone the runs of
  // quads that stayed where they were; anything else that changes the list ends that.
  friend class UiFrame;
  std::vector<DrawQuad> quads_;
  int32_t screenWidth_ = 0, screenHeight_ = 0;
  uint64_t uiPass_ = 0;  // the UI pass that filled the list, while nothing else changed it since
};

}  // namespace platform
