#pragma once
// The OpenGL 3.3 core renderer. The UI pass draws the toolkit's quads with one shader program
// from one vertex and index buffer, one draw call per batch (BuildUiBatches): colours and
// textures are premultiplied, so blending is ONE, ONE_MINUS_SRC_ALPHA and half-transparent
// edges filter without dark fringes; a batch samples up to kUiTextureSlots textures, each on a
// texture unit of its own (a vertex says which), and is cut by its clip with the scissor. The vertex
// buffer is kept from frame to frame: only the vertices that changed since the last frame are
// written again, none when the UI stood still. Textures live in a cache keyed by the
// UiTexture's id: memory textures re-upload when their version changes, image files are read
// through the content system and decoded by SDL2_image once (a file that cannot be read or
// decoded logs once and draws magenta); a texture unused for a while is freed.
//
// The world pass draws each camera's list before the UI: meshes with a lit program (ambient
// plus up to eight directional or point lights, each limited to the layers it lights) or
// unlit, sprites and particles with a quad program; opaque and cut-out items test and write
// depth, transparent ones test it only and blend over. Neighbours in the list's order share a
// draw call where one call draws them the same (BuildWorldBatches): quads of one texture as one
// run of a vertex stream that carries each item's tint and cut-off, the same sub-mesh with the
// same texture as one instanced call whose instances carry the placement, colour and lights.
// Mesh buffers live in a cache keyed by the mesh's id and version and are freed when unused
// like textures; a camera with a target texture draws into a framebuffer (colour texture and
// depth buffer) of that texture's size, which a raw image then shows as any other texture.
//
// The debug GUI's frame (render::ImmediateGui), when one is open, is drawn last, over the UI,
// with a program of its own and the GUI's font atlas as one more texture; each frame also
// hands the GUI the size it lays out for next.
//
// Needs the window's context current for its whole life (construct after SdlWindow::Open,
// destroy before Close).

#include <cstdint>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/render/Renderer.h"
#include "platform/render/UiBatches.h"
#include "platform/render/WorldFrame.h"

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

  // Off: every world item and every UI quad is a draw call of its own, drawn the same way (tests
  // compare the two).
  void SetBatching(bool on) { batching_ = on; }

  // False when the shader program could not be built (the reason was logged).
  bool ready() const { return program_ != 0; }

  bool BeginFrame(int32_t width, int32_t height, Color clear) override;
  void DrawWorld(const render::WorldDrawList& list) override;
  void DrawUi(const DrawList& list) override;
  void EndFrame() override;
  render::FrameImage ReadPixels() override;
  const render::FrameStats& LastFrameStats() const override { return last_; }

  // Waits until everything submitted so far is drawn: benchmarks time the submission alone and
  // the driver's drawing beside it.
  void Finish();

  size_t cachedTextures() const { return textures_.size(); }
  size_t cachedMeshes() const { return meshes_.size(); }
  size_t renderTargets() const { return targets_.size(); }
  // Frames a texture may go unused before it is freed.
  static constexpr uint64_t kTextureIdleFrames = 600;
  // Textures one UI draw call samples (the UI shader reads up to four).
  static constexpr uint32_t kUiTextureSlots = 4;

 private:
  struct CachedTexture {
    uint32_t name = 0;  // GL texture; the magenta placeholder for one that failed
    uint32_t version = 0;
    bool alphaOnly = false;
    bool failed = false;
    bool placeholder = false;  // an image file that failed: drawn magenta
    bool borrowed = false;     // a render target's colour, owned by its framebuffer entry
    uint64_t lastUsed = 0;
  };
  struct CachedMesh {
    uint32_t vao = 0, vbo = 0, ibo = 0;
    uint32_t version = 0;
    uint64_t lastUsed = 0;
  };
  struct RenderTarget {
    uint32_t framebuffer = 0, color = 0, depth = 0;
    int32_t width = 0, height = 0;
    uint64_t lastUsed = 0;
  };
  struct WorldVertexGpu {
    float x, y, z, u, v;
    uint32_t rgba;
    float tint[4];  // the item's colour, straight alpha
    float cutoff;
  };
  // One mesh item of an instanced call: its placement, the normals' matrix, colour and lights.
  struct MeshInstanceGpu {
    float model[16];
    float normal[9];
    float color[4];
    float cutoff;
    int32_t lit, lightBits;
  };
  struct GpuVertex {
    float x, y, u, v;
    uint32_t rgba;
    float mode;  // 0 solid, 1 RGBA texture, 2 coverage texture, 3 the missing-image placeholder
  };

  bool BuildProgram();
  // The debug GUI's pass; builds its program and font texture on first use.
  void DrawImmediateGui();
  bool BuildWorldPrograms();
  void ReleaseMesh(CachedMesh& mesh);
  void ReleaseTarget(RenderTarget& target);
  const CachedMesh* MeshBuffers(const render::Mesh& mesh);
  RenderTarget* Target(const UiTexture& texture);
  // The GL texture and shader mode for an item's texture (white, mode 0, for none).
  std::pair<uint32_t, int32_t> WorldTexture(const UiTexture* texture);
  // Fills the quad stream and the instances for the list's runs, and uploads them.
  void StreamWorld(const render::WorldDrawList& list);
  void SetWorldUniforms(const render::WorldDrawList& list, const Matrix4x4& viewProjection);
  void DrawWorldRun(const render::WorldBatchList::Run& run, uint32_t firstQuad, uint32_t firstInstance);
  // Writes the UI's vertices over last frame's, uploading only the span that changed.
  void StreamUi(const DrawList& list);
  // The cache entry for `texture`, loaded or refreshed as needed.
  const CachedTexture& Texture(const UiTexture& texture);
  void UploadMemory(CachedTexture& entry, const UiTexture& texture);
  bool UploadFile(CachedTexture& entry, const UiTexture& texture);
  void EvictIdle();

  content::ContentSystem* content_;
  uint32_t program_ = 0, vao_ = 0, vbo_ = 0, ibo_ = 0, white_ = 0, placeholder_ = 0;
  int32_t screenUniform_ = -1;
  int32_t uiScreen_[2] = {0, 0};  // the size the UI program's uScreen holds
  size_t indexQuads_ = 0;  // quads the index buffer covers
  std::unordered_map<uint32_t, CachedTexture> textures_;
  std::unordered_map<uint32_t, CachedMesh> meshes_;
  std::unordered_map<uint32_t, RenderTarget> targets_;
  // A world program and what its uniforms hold, so a value is set only when it changes: the
  // lists of a frame mostly share one camera's matrix and one set of lights.
  struct Program {
    uint32_t name = 0;
    int32_t viewProjection = -1, textureMode = -1, ambient = -1, lightCount = -1, lightVector = -1, lightColor = -1,
            lightRange = -1;
    bool set = false;  // nothing below is known until the first list sets it
    float viewProjectionValue[16] = {};
    int32_t textureModeValue = -1;
    struct Lights {
      float ambient[3] = {}, vectors[4 * render::WorldDrawList::kMaxLights] = {},
            colors[3 * render::WorldDrawList::kMaxLights] = {}, ranges[render::WorldDrawList::kMaxLights] = {};
      int32_t count = -1;
    } lights;
  } meshProgram_, quadProgram_;
  void SetTextureMode(Program& p, int32_t mode);
  uint32_t guiProgram_ = 0, guiVao_ = 0, guiVbo_ = 0, guiIbo_ = 0, guiFont_ = 0;
  int32_t guiScreenUniform_ = -1;
  bool guiFailed_ = false;  // its program did not build (logged once): the pass is skipped
  // What one camera list of the frame (by its place among the frame's lists) streams: the
  // quads' vertices and the meshes' instances, kept on the GPU and here, so that only the
  // span that changed since the last frame is written again, and nothing when nothing moved.
  struct WorldStream {
    uint32_t vao = 0, vbo = 0, ibo = 0, instanceVbo = 0;
    size_t indexQuads = 0, vertexCapacity = 0, instanceCapacity = 0;
    std::vector<WorldVertexGpu> vertices;
    std::vector<MeshInstanceGpu> instances;
  };
  std::vector<WorldStream> worldStreams_;
  size_t worldList_ = 0;  // the frame's lists drawn so far
  WorldStream* stream_ = nullptr;  // the list's being drawn
  render::WorldBatchList worldBatches_;
  // Per run of worldBatches_: where its quads and instances start in the streams.
  std::vector<std::pair<uint32_t, uint32_t>> runStarts_;
  render::UiBatchList uiBatches_;
  struct UiPlan {
    uint32_t texture;
    float mode;
  };
  std::vector<UiPlan> uiPlans_;
  std::vector<GpuVertex> vertices_;  // what the UI's vertex buffer holds
  size_t vertexCapacity_ = 0;        // vertices its storage has room for
  bool batching_ = true;
  uint32_t activeProgram_ = 0;       // the world pass's program in use
  uint32_t boundWorldTexture_ = 0;   // what the world pass has bound on unit 0 (0: not known)
  bool inFrame_ = false;
  int32_t width_ = 0, height_ = 0;
  uint64_t frame_ = 0;
  render::FrameStats current_, last_;
};

}  // namespace platform::sdl
