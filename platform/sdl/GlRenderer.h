#pragma once
// The OpenGL 3.3 core renderer. The UI pass draws the toolkit's quads with one shader program
// from one vertex and index buffer streamed each frame, one draw call per batch (BuildUiBatches):
// colours and textures are premultiplied, so blending is ONE, ONE_MINUS_SRC_ALPHA and
// half-transparent edges filter without dark fringes; each batch is cut by its clip with the
// scissor. Textures live in a cache keyed by the UiTexture's id: memory textures re-upload when
// their version changes, image files are read through the content system and decoded by
// SDL2_image once (a file that cannot be read or decoded logs once and draws magenta); a
// texture unused for a while is freed.
//
// Needs the window's context current for its whole life (construct after SdlWindow::Open,
// destroy before Close).

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/render/Renderer.h"

namespace platform::content {
class ContentSystem;
}

namespace platform::sdl {

class GlRenderer final : public render::IRenderer {
 public:
  // `content`: where image files come from (null: the current content system).
  explicit GlRenderer(content::ContentSystem* content = nullptr);
  ~GlRenderer() override;
  GlRenderer(const GlRenderer&) = delete;
  GlRenderer& operator=(const GlRenderer&) = delete;

  // False when the shader program could not be built (the reason was logged).
  bool ready() const { return program_ != 0; }

  bool BeginFrame(int32_t width, int32_t height, Color clear) override;
  void DrawUi(const DrawList& list) override;
  void EndFrame() override;
  render::FrameImage ReadPixels() override;
  const render::FrameStats& LastFrameStats() const override { return last_; }

  size_t cachedTextures() const { return textures_.size(); }
  // Frames a texture may go unused before it is freed.
  static constexpr uint64_t kTextureIdleFrames = 600;

 private:
  struct CachedTexture {
    uint32_t name = 0;  // GL texture; the magenta placeholder for one that failed
    uint32_t version = 0;
    bool alphaOnly = false;
    bool failed = false;
    bool placeholder = false;  // an image file that failed: drawn magenta
    uint64_t lastUsed = 0;
  };
  struct GpuVertex {
    float x, y, u, v;
    uint32_t rgba;
    float mode;  // 0 solid, 1 RGBA texture, 2 coverage texture, 3 the missing-image placeholder
  };

  bool BuildProgram();
  // The cache entry for `texture`, loaded or refreshed as needed.
  const CachedTexture& Texture(const UiTexture& texture);
  void UploadMemory(CachedTexture& entry, const UiTexture& texture);
  bool UploadFile(CachedTexture& entry, const UiTexture& texture);
  void EvictIdle();

  content::ContentSystem* content_;
  uint32_t program_ = 0, vao_ = 0, vbo_ = 0, ibo_ = 0, white_ = 0, placeholder_ = 0;
  int32_t screenUniform_ = -1;
  size_t indexQuads_ = 0;  // quads the index buffer covers
  std::unordered_map<uint32_t, CachedTexture> textures_;
  std::vector<GpuVertex> vertices_;
  bool inFrame_ = false;
  int32_t width_ = 0, height_ = 0;
  uint64_t frame_ = 0;
  render::FrameStats current_, last_;
};

}  // namespace platform::sdl
