/*
 * Turns the enabled cameras, lights and renderers into draw lists, then cuts a list into runs a
 * renderer can draw together. A list is filled in a fixed order: the camera's target, viewport and
 * matrices, then the lights, then the renderers, because an item's light bits and distance are
 * worked out from what came before it. Items are sorted once all are in, and batching walks that
 * sorted order, dropping what lies outside the clip volume. Storage is reused from frame to frame,
 * partly through thread-local vectors. Batches point into the list they were built from, so that
 * list must stay alive and unchanged while they are in use.
 */
#include "platform/render/WorldFrame.h"

#include <algorithm>

#include "platform/core/Transform.h"
#include "platform/input/InputSource.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderLayers.h"

namespace platform::render {

// Clearing the vectors keeps their capacity for the next frame. The viewport, surface size and
// matrices are left as they are, since BuildDrawList assigns them afresh.
void WorldDrawList::Clear() {
  camera = nullptr, overlay = false, target = nullptr;
  opaque.clear(), transparent.clear(), lights.clear(), quadVertices.clear();
}

namespace {

// A material's values after the property block, ready to copy into a WorldItem.
struct Look {
  Color color = Color::White();
  const UiTexture* texture = nullptr;
  MaterialKind kind = MaterialKind::Unlit;
  BlendMode blend = BlendMode::Opaque;
  float cutoff = 0;
};

// A material as the renderer's block modifies it.
Look Resolve(const Material* material, MaterialKind fallback, const MaterialPropertyBlock& block) {
  // Looked up by name on the first call, then kept, as this runs for each material slot drawn.
  static const int32_t kColor = PropertyToID("_Color"), kMainTex = PropertyToID("_MainTex"),
                       kAlpha = PropertyToID("_Alpha"), kTint = PropertyToID("_Tint"),
                       kOpacity = PropertyToID("_Opacity"), kBrightness = PropertyToID("_Brightness");
  const Material& m = material ? *material : *DefaultMaterial(fallback);
  const PropertySet& own = m.properties();
  const PropertySet& over = block.properties();
  Look look;
  // A cutoff of 0 for the other blend modes keeps a material's stored cutoff from reaching items
  // that are not Cutout.
  look.kind = m.kind(), look.blend = m.blendMode(), look.cutoff = m.blendMode() == BlendMode::Cutout ? m.alphaCutoff() : 0;
  // The block's colour replaces the material's own rather than multiplying it; with neither set,
  // white leaves the later factors unchanged.
  Color c = over.FindColor(kColor).value_or(own.FindColor(kColor).value_or(Color::White()));
  if (!m.globalTintName().empty()) {
    const Color g = ShaderGlobals::GetGlobalColor(m.globalTintName());
    c = {c.r * g.r, c.g * g.g, c.b * g.b, c.a * g.a};
  }
  // The block's _Alpha replaces the material's, while _Tint, _Opacity and _Brightness are read
  // from the block alone and multiply what is there. A colour alpha of 0.8 with _Alpha 0.5 and
  // _Opacity 0.5 ends at 0.2.
  c.a *= over.FindFloat(kAlpha).value_or(own.FindFloat(kAlpha).value_or(1.0f));
  if (const auto tint = over.FindColor(kTint)) c = {c.r * tint->r, c.g * tint->g, c.b * tint->b, c.a * tint->a};
  if (const auto o = over.FindFloat(kOpacity)) c.a *= std::clamp(*o, 0.0f, 1.0f);
  // Brightness leaves alpha alone and is not clamped, so a value above 1 can push channels past 1.
  if (const auto b = over.FindFloat(kBrightness)) c = {c.r * *b, c.g * *b, c.b * *b, c.a};
  look.color = c;
  // The test is on the entry, not the texture in it: a block entry holding a null texture still
  // hides the material's and gives no texture.
  const std::shared_ptr<UiTexture>* t = over.FindTexture(kMainTex);
  if (!t) t = own.FindTexture(kMainTex);
  look.texture = t ? t->get() : nullptr;
  return look;
}

Color Times(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

// Adds renderers to one camera's list. It holds references, so the camera, list and light layers
// must outlive it, and the lights must be in before the first Add, because Base reads them for the
// light bits.
class Collector {
 public:
  Collector(const Camera& camera, WorldDrawList& out, std::vector<uint32_t>& lightLayers)
      : lightLayers_(lightLayers), camera_(camera), out_(out) {}

  // The layer test comes first, before the casts and any material work. A renderer of none of the
  // three types adds nothing.
  void Add(const Renderer& r) {
    const int32_t layer = r.gameObject()->layer();
    if (!LayerMask::Contains(camera_.cullingMask(), layer)) return;
    if (const auto* s = dynamic_cast<const SpriteRenderer*>(&r)) return AddSprite(*s, layer);
    if (const auto* m = dynamic_cast<const MeshRenderer*>(&r)) return AddMesh(*m, layer);
    if (const auto* p = dynamic_cast<const ParticleSystem*>(&r)) return AddParticles(*p, layer);
  }

 private:
  WorldItem Base(const Renderer& r, int32_t layer, const Look& look, Vector3 centre) {
    WorldItem item;
    item.renderer = &r;
    item.layer = layer;
    item.texture = look.texture;
    item.color = look.color;
    item.material = look.kind;
    item.blend = look.blend;
    item.alphaCutoff = look.cutoff;
    // Bit i stands for light i of the list, so lightLayers_ must run parallel to out_.lights and
    // hold at most 32 entries for the shift to be valid.
    item.lit = look.kind == MaterialKind::Lit && !QualitySettings::unlit();
    if (item.lit)
      for (size_t i = 0; i < lightLayers_.size(); ++i)
        if (LayerMask::Contains(lightLayers_[i], layer)) item.lightBits |= 1u << i;
    // A negative id means no layer was set: it falls back to Default, or to 0 if that lookup is
    // negative too.
    item.sortingLayer = r.sortingLayerID() < 0 ? std::max(SortingLayer::NameToID("Default"), 0) : r.sortingLayerID();
    item.sortingOrder = r.sortingOrder();
    // The camera looks down negative z in view space, so the sign is turned to make farther points
    // larger: z of -5 gives 5.
    item.distance = -out_.view.MultiplyPoint3x4(centre).z;
    return item;
  }
  // Cutout items go with the opaque ones, so they are sorted near to far.
  void Push(WorldItem item) {
    (item.blend == BlendMode::Transparent ? out_.transparent : out_.opaque).push_back(item);
  }
  // Corners must come in the order of the uv pairs: low u and v, high u, both high, high v. Four
  // vertices per quad is what lets callers take size / 4 as the next quad's index.
  void AddQuad(const Vector3 corners[4], const UiRect& uv, uint32_t rgba) {
    const float us[4] = {uv.xMin(), uv.xMax(), uv.xMax(), uv.xMin()}, vs[4] = {uv.yMin(), uv.yMin(), uv.yMax(), uv.yMax()};
    for (int i = 0; i < 4; ++i) out_.quadVertices.push_back({corners[i], us[i], vs[i], rgba});
  }

  void AddSprite(const SpriteRenderer& s, int32_t layer) {
    if (!s.sprite()) return;
    const Look look = Resolve(s.sharedMaterial().get(), MaterialKind::Sprite, s.propertyBlock());
    const Color c = Times(look.color, s.color());
    if (c.a <= 0) return;
    const Matrix4x4 model = s.transform()->localToWorldMatrix();
    Vector3 corners[4];
    s.LocalCorners(corners);
    // The corners become world positions here, so quad items need no model matrix later.
    for (Vector3& p : corners) p = model.MultiplyPoint3x4(p);
    WorldItem item = Base(s, layer, look, model.GetPosition());
    item.kind = WorldItem::Kind::Quads;
    item.color = c;
    // The sprite's own texture wins over the material's or the block's.
    item.texture = s.sprite()->texture() ? s.sprite()->texture().get() : look.texture;
    item.firstQuad = static_cast<uint32_t>(out_.quadVertices.size() / 4), item.quadCount = 1;
    // The vertices stay white because the tint is already in item.color; putting it in both would
    // apply it twice.
    AddQuad(corners, s.sprite()->uv(), 0xffffffff);
    Push(item);
  }

  void AddMesh(const MeshRenderer& r, int32_t layer) {
    const Mesh* mesh = r.mesh().get();
    if (!mesh || mesh->subMeshCount() == 0 || mesh->indices().empty()) return;
    const auto& materials = r.sharedMaterials();
    const Matrix4x4 model = r.transform()->localToWorldMatrix();
    const Vector3 centre = model.MultiplyPoint3x4(mesh->bounds().center);
    // At least one slot, so a mesh without materials is still drawn, with the default lit one.
    const size_t slots = std::max<size_t>(materials.size(), 1);
    for (size_t slot = 0; slot < slots; ++slot) {
      const Look look = Resolve(slot < materials.size() ? materials[slot].get() : nullptr, MaterialKind::Lit, r.propertyBlock());
      if (look.color.a <= 0) continue;
      WorldItem item = Base(r, layer, look, centre);
      item.kind = WorldItem::Kind::Mesh;
      item.mesh = mesh;
      // Materials beyond the submeshes draw the last submesh again: three materials on two
      // submeshes draw 0, 1, 1.
      item.subMesh = std::min(static_cast<int32_t>(slot), mesh->subMeshCount() - 1);
      item.model = model;
      Push(item);
    }
  }

  // Puts all the particles into one item, sorted by the system's own position; the particles are
  // not sorted among themselves.
  void AddParticles(const ParticleSystem& p, int32_t layer) {
    if (p.particles().empty()) return;
    const Look look = Resolve(p.sharedMaterial().get(), MaterialKind::Particle, p.propertyBlock());
    const Vector3 right = camera_.viewRight(), up = camera_.viewUp();
    WorldItem item = Base(p, layer, look, p.transform()->position());
    item.kind = WorldItem::Kind::Quads;
    // Base may have set these from a Lit material; particles are drawn unlit whatever the material
    // says.
    item.lit = false, item.lightBits = 0;
    item.firstQuad = static_cast<uint32_t>(out_.quadVertices.size() / 4);
    for (const ParticleSystem::Particle& q : p.particles()) {
      // Half the size each way along the camera's axes makes a square facing it: size 2 reaches 1
      // to each side of the position.
      const Vector3 r = right * (q.size * 0.5f), u = up * (q.size * 0.5f);
      const Vector3 corners[4] = {q.position - r - u, q.position + r - u, q.position + r + u, q.position - r + u};
      AddQuad(corners, {0, 0, 1, 1}, PackColor(q.color));
      ++item.quadCount;
    }
    Push(item);
  }

 public:
  // Public so that BuildDrawList can append a mask beside each light it adds.
  std::vector<uint32_t>& lightLayers_;

 private:
  const Camera& camera_;
  WorldDrawList& out_;
};

// std::stable_sort's order (ties keep the order the renderers came in) without its scratch
// buffer, which it would allocate every frame: the items' places sorted, ties by place, then
// the items moved into storage kept from frame to frame.
template <typename Less>
void StableSort(std::vector<WorldItem>& items, Less less) {
  thread_local std::vector<uint32_t> order;
  thread_local std::vector<WorldItem> sorted;
  order.resize(items.size());
  for (uint32_t i = 0; i < order.size(); ++i) order[i] = i;
  // Falling back to the place leaves no two entries equal, so the unstable std::sort has just one
  // possible result.
  std::sort(order.begin(), order.end(), [&](uint32_t a, uint32_t b) {
    if (less(items[a], items[b])) return true;
    if (less(items[b], items[a])) return false;
    return a < b;
  });
  sorted.clear();
  for (const uint32_t i : order) sorted.push_back(items[i]);
  // The swap hands the old storage to `sorted`, which reuses it at the next call.
  items.swap(sorted);
}

}  // namespace

void WorldFrame::BuildDrawList(const Camera& camera, WorldDrawList& out, const Camera* overlayOf) {
  out.Clear();
  out.camera = &camera;
  out.overlay = overlayOf != nullptr;
  const Camera& frame = overlayOf ? *overlayOf : camera;  // whose pixels the list draws into
  out.target = frame.targetTexture().get();
  out.viewport = camera.pixelRect();
  if (overlayOf && camera.targetTexture() != overlayOf->targetTexture()) {
    // An overlay draws where its base does, whatever it says about its own target.
    const UiRect base = overlayOf->pixelRect(), own = camera.viewportRect();
    // Rescales the overlay's normalized rectangle into the base's pixels. With a base at (100, 0)
    // of 800 by 600, an overlay rectangle of (0.5, 0.5, 0.5, 0.5) becomes (500, 300) of 400 by
    // 300.
    out.viewport = {base.x + own.x * base.width, base.y + own.y * base.height, own.width * base.width, own.height * base.height};
  }
  if (out.target) {
    out.surfaceWidth = static_cast<float>(out.target->width()), out.surfaceHeight = static_cast<float>(out.target->height());
  } else {
    const auto& in = input::CurrentInput();
    out.surfaceWidth = static_cast<float>(in.ScreenWidth()), out.surfaceHeight = static_cast<float>(in.ScreenHeight());
  }
  out.view = camera.worldToCameraMatrix();
  out.projection = camera.projectionMatrix();
  out.eye = camera.transform()->position();
  // An overlay clears depth alone, keeping the base's colours while its own items are not hidden
  // by the base's depth.
  switch (overlayOf ? CameraClearFlags::Depth : camera.clearFlags()) {
    case CameraClearFlags::Skybox:
    case CameraClearFlags::SolidColor: out.clearColor = out.clearDepth = true; break;
    case CameraClearFlags::Depth: out.clearColor = false, out.clearDepth = true; break;
    case CameraClearFlags::Nothing: out.clearColor = out.clearDepth = false; break;
  }
  out.background = camera.backgroundColor();
  if (camera.clearFlags() == CameraClearFlags::Skybox)
    if (const auto* bg = camera.GetComponent<CameraBackground>(); bg && bg->skybox()) {
      static const int32_t kAlpha = PropertyToID("_Alpha");
      const Material& sky = *bg->skybox();
      Color c = sky.color();
      c.a *= sky.properties().FindFloat(kAlpha).value_or(1.0f);
      // The sky over the camera's colour, as a faded skybox shows what is behind it.
      const Color under = camera.backgroundColor();
      // A blend by the sky's alpha: at 0.25 a channel goes a quarter of the way from the camera's
      // colour to the sky's. The result is opaque.
      out.background = {under.r + (c.r - under.r) * c.a, under.g + (c.g - under.g) * c.a, under.b + (c.b - under.b) * c.a, 1};
    }

  thread_local std::vector<uint32_t> lightLayers;
  lightLayers.clear();
  Collector collect(camera, out, lightLayers);
  for (const Light* light : Light::AllEnabled()) {
    // Lights past the limit are left out in the order they come, not by distance or strength.
    if (out.lights.size() >= std::min<size_t>(WorldDrawList::kMaxLights, static_cast<size_t>(QualitySettings::pixelLightCount()))) break;
    if (!light->isActiveAndEnabled() || (light->cullingMask() & camera.cullingMask()) == 0 || light->intensity() <= 0) continue;
    const Transform* t = light->transform();
    out.lights.push_back({light->type(), t->position(), t->rotation() * Vector3::Forward(), light->color(), light->intensity(),
                          light->range()});
    // Must follow each lights.push_back, or the light bits would name the wrong lights.
    collect.lightLayers_.push_back(light->cullingMask());
  }
  for (const Renderer* r : Renderer::AllEnabled())
    if (r->isActiveAndEnabled()) collect.Add(*r);

  // Near to far, so that nearer surfaces can fill the depth buffer before what they hide.
  StableSort(out.opaque, [](const WorldItem& a, const WorldItem& b) { return a.distance < b.distance; });
  // Sorting layer decides first, then order, then far to near, since blending needs what is behind
  // drawn already.
  StableSort(out.transparent, [](const WorldItem& a, const WorldItem& b) {
    if (a.sortingLayer != b.sortingLayer) return a.sortingLayer < b.sortingLayer;
    if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
    return a.distance > b.distance;
  });
}

namespace {

// Whether every point lies past one and the same side of the clip volume: then nothing of
// their hull can show, whichever camera made the points (clip coordinates, before the divide).
class OutsideTest {
 public:
  // Sets one bit per side the point is past and keeps the bits all points share. Codes 1 and 5
  // leave 1, so both are past the left side; codes 1 and 2 leave 0, as the hull may cross the
  // view.
  void Add(Vector4 c) {
    outside_ &= (c.x < -c.w ? 1u : 0u) | (c.x > c.w ? 2u : 0u) | (c.y < -c.w ? 4u : 0u) | (c.y > c.w ? 8u : 0u) |
                (c.z < -c.w ? 16u : 0u) | (c.z > c.w ? 32u : 0u);
  }
  bool outside() const { return outside_ != 0; }

 private:
  // All six bits start set so the first point's code passes through whole.
  uint32_t outside_ = 63;
};

// Errs towards drawing: something off screen but not wholly past a single side is kept, as is a
// mesh with empty bounds.
bool OutOfView(const WorldDrawList& list, const Matrix4x4& viewProjection, const WorldItem& item) {
  OutsideTest test;
  if (item.kind == WorldItem::Kind::Mesh) {
    const Bounds& b = item.mesh->bounds();
    if (b.empty) return false;
    const Matrix4x4 toClip = viewProjection * item.model;
    for (int corner = 0; corner < 8; ++corner) {
      // The bits of `corner` pick the signs: 5 is +x, -y, +z.
      const Vector3 p{b.center.x + (corner & 1 ? b.extents.x : -b.extents.x), b.center.y + (corner & 2 ? b.extents.y : -b.extents.y),
                      b.center.z + (corner & 4 ? b.extents.z : -b.extents.z)};
      test.Add(toClip * Vector4{p.x, p.y, p.z, 1});
    }
    return test.outside();
  }
  const size_t from = static_cast<size_t>(item.firstQuad) * 4, to = from + static_cast<size_t>(item.quadCount) * 4;
  // Quad vertices are already in world space, so the model matrix is not applied.
  for (size_t v = from; v < to; ++v) {
    const Vector3& p = list.quadVertices[v].position;
    test.Add(viewProjection * Vector4{p.x, p.y, p.z, 1});
  }
  return test.outside();
}

}  // namespace

// A run covers consecutive entries of out.items. With `merge` off each item gets its own run, and
// `regroup` has no effect.
void BuildWorldBatches(const WorldDrawList& list, WorldBatchList& out, bool merge, bool regroup) {
  out.runs.clear();
  out.items.clear();
  out.stretch.clear();
  const Matrix4x4 viewProjection = list.projection * list.view;
  // Checks the submesh and vertex ranges before OutOfView reads through them.
  const auto drawable = [&](const WorldItem& item) {
    if (item.kind == WorldItem::Kind::Mesh) {
      if (!item.mesh || item.subMesh < 0 || item.subMesh >= item.mesh->subMeshCount()) return false;
    } else if (item.quadCount == 0 || (static_cast<size_t>(item.firstQuad) + item.quadCount) * 4 > list.quadVertices.size()) {
      return false;
    }
    return !OutOfView(list, viewProjection, item);
  };
  // Colour, blend and lighting are not compared, so items of one run may differ in them and those
  // must be read per item.
  const auto shares = [](const WorldItem& a, const WorldItem& b) {
    if (a.kind != b.kind || a.texture != b.texture) return false;
    return a.kind == WorldItem::Kind::Quads || (a.mesh == b.mesh && a.subMesh == b.subMesh);
  };
  // What draws the same wherever it falls in the order among its kind.
  const auto solid = [](const WorldItem& item) {
    // An opaque, untextured mesh relies on depth alone, so its place among its kind does not
    // matter.
    return item.kind == WorldItem::Kind::Mesh && item.blend == BlendMode::Opaque && !item.texture && item.color.a >= 1;
  };
  for (const bool transparent : {false, true}) {
    // Runs before this belong to the other pass; comparing against it stops a transparent item
    // from joining an opaque run.
    const size_t start = out.runs.size();
    const auto add = [&](const WorldItem& item) {
      if (merge && out.runs.size() > start && shares(*out.items.back(), item)) {
        ++out.runs.back().count;
      } else {
        out.runs.push_back({item.kind, transparent, static_cast<uint32_t>(out.items.size()), 1});
      }
      out.items.push_back(&item);
    };
    // The stretch of solid items so far, each group in the order its first item came.
    const auto flush = [&] {
      // Each head pulls later matches up behind it and nulls their places so they are not added
      // twice: A B A C B becomes A A B B C, three runs instead of five.
      for (size_t a = 0; a < out.stretch.size(); ++a) {
        const WorldItem* head = out.stretch[a];
        if (!head) continue;
        add(*head);
        for (size_t b = a + 1; b < out.stretch.size(); ++b)
          if (out.stretch[b] && shares(*head, *out.stretch[b])) add(*out.stretch[b]), out.stretch[b] = nullptr;
      }
      out.stretch.clear();
    };
    for (const WorldItem& item : transparent ? list.transparent : list.opaque) {
      if (!drawable(item)) continue;
      if (merge && regroup && !transparent && solid(item)) {
        out.stretch.push_back(&item);
        continue;
      }
      // Any other item ends the stretch, so solid items are not moved across it.
      flush();
      add(item);
    }
    // Adds a stretch that reaches the end of the list, and leaves it empty for the next pass.
    flush();
  }
}

// Writes one list per base camera, each followed directly by those of its active overlays in stack
// order.
void WorldFrame::BuildDrawLists(std::vector<WorldDrawList>& out) {
  // Kept from frame to frame, as the lists are: a steady frame allocates nothing.
  thread_local std::vector<const Camera*> bases;
  bases.clear();
  for (const Camera* c : Camera::AllEnabled())
    if (c->isActiveAndEnabled() && c->renderType() == CameraRenderType::Base) bases.push_back(c);
  const auto before = [](const Camera* a, const Camera* b) {
    // Into textures first: what the screen cameras and the UI show of them is then this frame's.
    const bool ta = a->targetTexture() != nullptr, tb = b->targetTexture() != nullptr;
    if (ta != tb) return ta;
    // Lower depth goes first, so higher cameras draw over it.
    return a->depth() < b->depth();
  };
  // An insertion sort: stable, in place, and a frame has a handful of cameras.
  for (size_t i = 1; i < bases.size(); ++i)
    for (size_t j = i; j > 0 && before(bases[j], bases[j - 1]); --j) std::swap(bases[j], bases[j - 1]);
  size_t used = 0;
  auto next = [&]() -> WorldDrawList& {
    // Growing may move the lists, so a reference from next() holds until the next call; each list
    // is filled before another is asked for.
    if (used == out.size()) out.emplace_back();
    return out[used++];
  };
  for (const Camera* base : bases) {
    BuildDrawList(*base, next());
    for (const Camera* overlay : base->cameraStack())
      if (overlay->isActiveAndEnabled() && overlay->renderType() == CameraRenderType::Overlay)
        BuildDrawList(*overlay, next(), base);
  }
  // Drops lists left over from a frame that had more cameras.
  out.resize(used);
}

}  // namespace platform::render
