#pragma once
// The world pass: each frame every enabled base camera, lowest depth first (those drawing into
// a texture ahead of those drawing to the screen), becomes one WorldDrawList, followed by one
// per overlay on its stack. A list is plain data for a renderer: the view and projection, the
// viewport and what to clear, the target, the items its culling mask lets through and the
// lights it sees. Opaque and cut-out items come nearest first (so depth rejects the hidden
// early); transparent ones by sorting layer, then sorting order, then farthest first, and in
// the order their renderers were enabled when all of that ties.

#include <cstdint>
#include <vector>

#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/WorldRenderers.h"
#include "platform/ui/Camera.h"

namespace platform::render {

// A vertex of a camera-facing or sprite quad, already in the world.
struct WorldVertex {
  Vector3 position;
  float u = 0, v = 0;
  uint32_t rgba = 0xffffffff;
};

struct WorldItem {
  enum class Kind : uint8_t { Mesh, Quads };
  Kind kind = Kind::Mesh;
  const Renderer* renderer = nullptr;  // who asked for it (for tests and logs)
  // Mesh items: the mesh and sub-mesh, placed by `model`.
  const Mesh* mesh = nullptr;
  int32_t subMesh = 0;
  Matrix4x4 model;
  // Quad items: quadCount quads of four vertices from firstQuad in the list's quadVertices.
  uint32_t firstQuad = 0, quadCount = 0;
  const UiTexture* texture = nullptr;  // null: untextured
  Color color = Color::White();        // straight alpha
  MaterialKind material = MaterialKind::Unlit;
  BlendMode blend = BlendMode::Opaque;
  float alphaCutoff = 0;
  bool lit = false;
  uint32_t lightBits = 0;  // which of the list's lights light it
  int32_t layer = 0;
  int32_t sortingLayer = 0, sortingOrder = 0;
  float distance = 0;  // along the camera's view
};

struct WorldLight {
  LightType type = LightType::Directional;
  Vector3 position;
  Vector3 direction{0, 0, -1};  // where a directional light shines to
  Color color = Color::White();
  float intensity = 1;
  float range = 10;
};

struct WorldDrawList {
  static constexpr size_t kMaxLights = 8;

  const Camera* camera = nullptr;
  bool overlay = false;
  Matrix4x4 view, projection;
  Vector3 eye;
  UiRect viewport;  // pixels of the target (the screen when there is none)
  // The size `viewport` is measured against: the target's, or the screen's as the input
  // source reports it (a renderer scales to its drawable when that differs).
  float surfaceWidth = 0, surfaceHeight = 0;
  const UiTexture* target = nullptr;
  bool clearColor = true, clearDepth = true;
  Color background = Color::Black();
  Color ambient{0.35f, 0.35f, 0.4f, 1};
  std::vector<WorldItem> opaque, transparent;
  std::vector<WorldLight> lights;
  std::vector<WorldVertex> quadVertices;

  size_t itemCount() const { return opaque.size() + transparent.size(); }
  void Clear();
};

// Cutting a camera's list into draw calls, in its draw order: neighbours merge when one call can
// draw both without changing what lies over what. Quads (sprites, particles) that share a
// texture draw as one run of quads; items of the same sub-mesh with the same texture as one
// instanced call. Opaque and transparent items never share a call (one writes depth, the other
// does not). Items a renderer cannot draw (no mesh, a sub-mesh it lacks, quads outside the
// list's vertices) are left out, and so are those wholly outside the camera's view (their
// bounds past one side of its clip volume), which would cost the driver their vertices for no
// pixel.
//
// With `regroup`, solid opaque meshes (no texture, full alpha, not cut out) may also merge when
// they are not neighbours: among a stretch of such items with nothing else between them, the
// draw order cannot change a pixel, since each writes its own colour wherever it is nearest
// (ties in depth aside), so the stretch draws grouped by sub-mesh, each group where its first
// item stood.
struct WorldBatchList {
  struct Run {
    WorldItem::Kind kind = WorldItem::Kind::Mesh;
    bool transparent = false;
    uint32_t first = 0, count = 0;  // items[first, first + count)
  };
  std::vector<Run> runs;
  std::vector<const WorldItem*> items;
  std::vector<const WorldItem*> stretch;  // scratch for the regrouping
};

// Fills `out` for `list`; `out` keeps its storage, so a steady frame allocates nothing. Without
// `merge` every drawable item is a run of its own (what the batches are compared with).
void BuildWorldBatches(const WorldDrawList& list, WorldBatchList& out, bool merge = true, bool regroup = false);

class WorldFrame {
 public:
  // The lists of this frame, in draw order. `out` keeps its storage from frame to frame.
  static void BuildDrawLists(std::vector<WorldDrawList>& out);
  // One camera's list; `overlayOf` is the base camera when `camera` draws on its stack.
  static void BuildDrawList(const Camera& camera, WorldDrawList& out, const Camera* overlayOf = nullptr);
};

}  // namespace platform::render
