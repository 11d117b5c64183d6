#include "platform/render/WorldFrame.h"

#include <algorithm>

#include "platform/core/Transform.h"
#include "platform/input/InputSource.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderLayers.h"

namespace platform::render {

void WorldDrawList::Clear() {
  camera = nullptr, overlay = false, target = nullptr;
  opaque.clear(), transparent.clear(), lights.clear(), quadVertices.clear();
}

namespace {

struct Look {
  Color color = Color::White();
  const UiTexture* texture = nullptr;
  MaterialKind kind = MaterialKind::Unlit;
  BlendMode blend = BlendMode::Opaque;
  float cutoff = 0;
};

// A material as the renderer's block modifies it.
Look Resolve(const Material* material, MaterialKind fallback, const MaterialPropertyBlock& block) {
  static const int32_t kColor = PropertyToID("_Color"), kMainTex = PropertyToID("_MainTex"),
                       kAlpha = PropertyToID("_Alpha"), kTint = PropertyToID("_Tint"),
                       kOpacity = PropertyToID("_Opacity"), kBrightness = PropertyToID("_Brightness");
  const Material& m = material ? *material : *DefaultMaterial(fallback);
  const PropertySet& own = m.properties();
  const PropertySet& over = block.properties();
  Look look;
  look.kind = m.kind(), look.blend = m.blendMode(), look.cutoff = m.blendMode() == BlendMode::Cutout ? m.alphaCutoff() : 0;
  Color c = over.FindColor(kColor).value_or(own.FindColor(kColor).value_or(Color::White()));
  if (!m.globalTintName().empty()) {
    const Color g = ShaderGlobals::GetGlobalColor(m.globalTintName());
    c = {c.r * g.r, c.g * g.g, c.b * g.b, c.a * g.a};
  }
  c.a *= over.FindFloat(kAlpha).value_or(own.FindFloat(kAlpha).value_or(1.0f));
  if (const auto tint = over.FindColor(kTint)) c = {c.r * tint->r, c.g * tint->g, c.b * tint->b, c.a * tint->a};
  if (const auto o = over.FindFloat(kOpacity)) c.a *= std::clamp(*o, 0.0f, 1.0f);
  if (const auto b = over.FindFloat(kBrightness)) c = {c.r * *b, c.g * *b, c.b * *b, c.a};
  look.color = c;
  const std::shared_ptr<UiTexture>* t = over.FindTexture(kMainTex);
  if (!t) t = own.FindTexture(kMainTex);
  look.texture = t ? t->get() : nullptr;
  return look;
}

Color Times(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

class Collector {
 public:
  Collector(const Camera& camera, WorldDrawList& out) : camera_(camera), out_(out) {}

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
    item.lit = look.kind == MaterialKind::Lit && !QualitySettings::unlit();
    if (item.lit)
      for (size_t i = 0; i < lightLayers_.size(); ++i)
        if (LayerMask::Contains(lightLayers_[i], layer)) item.lightBits |= 1u << i;
    item.sortingLayer = r.sortingLayerID() < 0 ? std::max(SortingLayer::NameToID("Default"), 0) : r.sortingLayerID();
    item.sortingOrder = r.sortingOrder();
    item.distance = -out_.view.MultiplyPoint3x4(centre).z;
    return item;
  }
  void Push(WorldItem item) {
    (item.blend == BlendMode::Transparent ? out_.transparent : out_.opaque).push_back(item);
  }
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
    for (Vector3& p : corners) p = model.MultiplyPoint3x4(p);
    WorldItem item = Base(s, layer, look, model.GetPosition());
    item.kind = WorldItem::Kind::Quads;
    item.color = c;
    item.texture = s.sprite()->texture() ? s.sprite()->texture().get() : look.texture;
    item.firstQuad = static_cast<uint32_t>(out_.quadVertices.size() / 4), item.quadCount = 1;
    AddQuad(corners, s.sprite()->uv(), 0xffffffff);
    Push(item);
  }

  void AddMesh(const MeshRenderer& r, int32_t layer) {
    const Mesh* mesh = r.mesh().get();
    if (!mesh || mesh->subMeshCount() == 0 || mesh->indices().empty()) return;
    const auto& materials = r.sharedMaterials();
    const Matrix4x4 model = r.transform()->localToWorldMatrix();
    const Vector3 centre = model.MultiplyPoint3x4(mesh->bounds().center);
    const size_t slots = std::max<size_t>(materials.size(), 1);
    for (size_t slot = 0; slot < slots; ++slot) {
      const Look look = Resolve(slot < materials.size() ? materials[slot].get() : nullptr, MaterialKind::Lit, r.propertyBlock());
      if (look.color.a <= 0) continue;
      WorldItem item = Base(r, layer, look, centre);
      item.kind = WorldItem::Kind::Mesh;
      item.mesh = mesh;
      item.subMesh = std::min(static_cast<int32_t>(slot), mesh->subMeshCount() - 1);
      item.model = model;
      Push(item);
    }
  }

  void AddParticles(const ParticleSystem& p, int32_t layer) {
    if (p.particles().empty()) return;
    const Look look = Resolve(p.sharedMaterial().get(), MaterialKind::Particle, p.propertyBlock());
    const Vector3 right = camera_.viewRight(), up = camera_.viewUp();
    WorldItem item = Base(p, layer, look, p.transform()->position());
    item.kind = WorldItem::Kind::Quads;
    item.lit = false, item.lightBits = 0;
    item.firstQuad = static_cast<uint32_t>(out_.quadVertices.size() / 4);
    for (const ParticleSystem::Particle& q : p.particles()) {
      const Vector3 r = right * (q.size * 0.5f), u = up * (q.size * 0.5f);
      const Vector3 corners[4] = {q.position - r - u, q.position + r - u, q.position + r + u, q.position - r + u};
      AddQuad(corners, {0, 0, 1, 1}, PackColor(q.color));
      ++item.quadCount;
    }
    Push(item);
  }

 public:
  std::vector<uint32_t> lightLayers_;

 private:
  const Camera& camera_;
  WorldDrawList& out_;
};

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
      out.background = {under.r + (c.r - under.r) * c.a, under.g + (c.g - under.g) * c.a, under.b + (c.b - under.b) * c.a, 1};
    }

  Collector collect(camera, out);
  for (const Light* light : Light::AllEnabled()) {
    if (out.lights.size() >= std::min<size_t>(WorldDrawList::kMaxLights, static_cast<size_t>(QualitySettings::pixelLightCount()))) break;
    if (!light->isActiveAndEnabled() || (light->cullingMask() & camera.cullingMask()) == 0 || light->intensity() <= 0) continue;
    const Transform* t = light->transform();
    out.lights.push_back({light->type(), t->position(), t->rotation() * Vector3::Forward(), light->color(), light->intensity(),
                          light->range()});
    collect.lightLayers_.push_back(light->cullingMask());
  }
  for (const Renderer* r : Renderer::AllEnabled())
    if (r->isActiveAndEnabled()) collect.Add(*r);

  std::stable_sort(out.opaque.begin(), out.opaque.end(),
                   [](const WorldItem& a, const WorldItem& b) { return a.distance < b.distance; });
  std::stable_sort(out.transparent.begin(), out.transparent.end(), [](const WorldItem& a, const WorldItem& b) {
    if (a.sortingLayer != b.sortingLayer) return a.sortingLayer < b.sortingLayer;
    if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
    return a.distance > b.distance;
  });
}

void WorldFrame::BuildDrawLists(std::vector<WorldDrawList>& out) {
  std::vector<const Camera*> bases;
  for (const Camera* c : Camera::AllEnabled())
    if (c->isActiveAndEnabled() && c->renderType() == CameraRenderType::Base) bases.push_back(c);
  std::stable_sort(bases.begin(), bases.end(), [](const Camera* a, const Camera* b) {
    // Into textures first: what the screen cameras and the UI show of them is then this frame's.
    const bool ta = a->targetTexture() != nullptr, tb = b->targetTexture() != nullptr;
    if (ta != tb) return ta;
    return a->depth() < b->depth();
  });
  size_t used = 0;
  auto next = [&]() -> WorldDrawList& {
    if (used == out.size()) out.emplace_back();
    return out[used++];
  };
  for (const Camera* base : bases) {
    BuildDrawList(*base, next());
    for (const Camera* overlay : base->cameraStack())
      if (overlay->isActiveAndEnabled() && overlay->renderType() == CameraRenderType::Overlay)
        BuildDrawList(*overlay, next(), base);
  }
  out.resize(used);
}

}  // namespace platform::render
