#include "platform/ui/UiFrame.h"

#include <algorithm>

#include "platform/input/InputSource.h"
#include "platform/ui/ComponentScan.h"
#include "platform/ui/Layout.h"
#include "platform/ui/RectClip.h"
#include "platform/ui/Selectable.h"

namespace platform {

namespace {

std::vector<Canvas*>& DrawRoots() {
  static std::vector<Canvas*> roots;
  return roots;
}

UiRect ScreenRect() {
  const auto& in = input::CurrentInput();
  return {0, 0, static_cast<float>(in.ScreenWidth()), static_cast<float>(in.ScreenHeight())};
}

UiMatrix LocalMatrix(const Transform& t) {
  if (t.families() & detail::kRectTransformFamily)
    (void)static_cast<const RectTransform&>(t).pivotPositionInParent();  // settles localPosition
  return UiMatrix::FromLocal(t.localPosition(), t.localRotation(), t.localScale());
}

struct GroupState {
  float alpha = 1;
  bool blocks = true;
};

struct Walker {
  UiFrame::Visitor visitor;
  void* context;
  uint64_t canvasBits = 0;
  uint32_t element = 0;
  std::vector<detail::KeptWalk::Visit>* kept = nullptr;  // where the walk is written down

  // `drawRoot`: the object of the canvas being walked; below it, an object whose own canvas
  // sorts on its own is a draw root of its own and is left to its turn.
  void Node(GameObject& object, const UiMatrix& toScreen, UiRect clip, GroupState groups, bool drawRoot = false) {
    // One pass over the components for the canvas groups, the clips and whether any graphic is
    // here: most components belong to no UI family and are passed over on their family bits.
    float alpha = 1;
    bool blocks = true, ignore = false, graphics = false;
    const size_t count = object.componentCount();
    for (size_t i = 0; i < count; ++i) {
      Component* c = object.GetComponentAt(i);
      const uint32_t families = c ? c->families() : 0;
      if (families == 0) continue;
      if (families & detail::kCanvasFamily) {
        auto* canvas = static_cast<Canvas*>(c);
        if (!drawRoot && c->IsAlive() && canvas->isActiveAndEnabled() && canvas->sortsOnItsOwn()) return;
      }
      if (families & detail::kCanvasGroupFamily) {
        auto* g = static_cast<CanvasGroup*>(c);
        if (c->IsAlive() && g->enabled()) {
          alpha *= g->alpha();
          blocks = blocks && g->blocksRaycasts();
          ignore = ignore || g->ignoreParentGroups();
        }
      }
      if (families & detail::kRectClipFamily) {
        auto* clipper = static_cast<RectClip*>(c);
        if (clipper->isActiveAndEnabled()) clip = UiRect::Intersect(clip, toScreen.MapBounds(clipper->clipRect()));
      }
      graphics = graphics || (families & detail::kGraphicFamily);
    }
    if (ignore) groups = {alpha, blocks};
    else groups.alpha *= alpha, groups.blocks = groups.blocks && blocks;
    if (graphics)
      for (size_t i = 0; i < object.componentCount(); ++i) {
        auto* g = detail::ComponentAs<Graphic>(object.GetComponentAt(i));
        if (!g || !g->isActiveAndEnabled()) continue;
        if (kept) kept->push_back({g, toScreen, clip, groups.alpha, groups.blocks});
        const UiFrame::Visit v{*g, toScreen, clip, groups.alpha, groups.blocks, canvasBits | element++};
        visitor(context, v);
      }
    Transform* t = object.transform();
    const int n = t->childCount();
    for (int i = 0; i < n; ++i) {
      Transform* child = t->GetChild(i);
      GameObject* go = child ? child->gameObject() : nullptr;
      if (!go || !go->IsAlive() || !go->activeInHierarchy()) continue;
      Node(*go, toScreen * LocalMatrix(*child), clip, groups);
    }
  }
};

// Where the walk of a draw root starts. A nested draw root starts from what its parents give
// it: the groups' state and the screen mapping of its root canvas down to it.
struct StartState {
  UiMatrix toScreen;
  UiRect clip;
  GroupState groups;
};

StartState StartOf(Canvas& canvas) {
  GameObject& object = *canvas.gameObject();
  Canvas* root = canvas.rootCanvas();
  if (root == &canvas) return {canvas.CanvasToScreen(), ScreenRect(), GroupState{}};
  UiMatrix m = LocalMatrix(*object.transform());
  for (Transform* t = object.transform()->parent(); t && t != root->transform(); t = t->parent()) m = LocalMatrix(*t) * m;
  m = root->CanvasToScreen() * m;
  GroupState above;
  if (Transform* p = object.transform()->parent()) {
    above.alpha = CanvasGroup::AlphaOf(*p->gameObject());
    above.blocks = CanvasGroup::AllowsRaycasts(*p->gameObject());
  }
  return {m, ScreenRect(), above};
}

uint32_t MultiplyColor(uint32_t rgba, Color m) {
  auto ch = [&](int shift, float f) {
    const float v = static_cast<float>((rgba >> shift) & 0xffu) * f;
    return static_cast<uint32_t>(std::clamp(v + 0.5f, 0.0f, 255.0f)) << shift;
  };
  return ch(0, m.r) | ch(8, m.g) | ch(16, m.b) | ch(24, m.a);
}

}  // namespace

const std::vector<Canvas*>& UiFrame::SortedDrawRoots() { return DrawRoots(); }

void UiFrame::Prepare() {
  Selectable::RefreshAll();
  LayoutRebuilder::RunPending();
}

void UiFrame::Walk(Visitor visitor, void* context) {
  auto& roots = DrawRoots();
  roots.clear();
  for (Canvas* c : Canvas::AllEnabled())
    if (c->isActiveAndEnabled() && c->sortsOnItsOwn()) roots.push_back(c);
  // Insertion sort: stable, in place (std::stable_sort takes a buffer), and the list is short.
  auto before = [](const Canvas* a, const Canvas* b) {
    const int32_t la = a->sortingLayerIndex(), lb = b->sortingLayerIndex();
    if (la != lb) return la < lb;
    return a->sortingOrder() < b->sortingOrder();
  };
  for (size_t i = 1; i < roots.size(); ++i)
    for (size_t j = i; j > 0 && before(roots[j], roots[j - 1]); --j) std::swap(roots[j], roots[j - 1]);
  // A root whose subtree has not changed since its walk was kept, and whose walk would start
  // from where it did, hands on the kept walk instead of walking again.
  const uint64_t generation = GameObject::BeginChangeGeneration();
  Walker w{visitor, context};
  for (size_t i = 0; i < roots.size(); ++i) {
    Canvas& canvas = *roots[i];
    w.canvasBits = static_cast<uint64_t>(i + 1) << 32;
    w.element = 0;
    const StartState start = StartOf(canvas);
    const RectTransform* rt = AsRectTransform(canvas.transform());
    const uint64_t rectVersion = rt ? rt->rectVersion() : 0;
    detail::KeptWalk& kept = canvas.keptWalk_;
    if (kept.generation != 0 && canvas.gameObject()->subtreeChange() < kept.generation &&
        kept.toScreen == start.toScreen && kept.clip == start.clip && kept.alpha == start.groups.alpha &&
        kept.blocks == start.groups.blocks && kept.rectVersion == rectVersion) {
      for (size_t k = 0; k < kept.visits.size(); ++k) {
        const detail::KeptWalk::Visit& e = kept.visits[k];
        const Visit v{*e.graphic, e.toScreen, e.clip, e.alpha, e.blocks, w.canvasBits | k};
        visitor(context, v);
      }
      continue;
    }
    kept.generation = 0;
    kept.visits.clear();
    w.kept = &kept.visits;
    w.Node(*canvas.gameObject(), start.toScreen, start.clip, start.groups, true);
    kept.generation = generation;
    kept.toScreen = start.toScreen, kept.clip = start.clip;
    kept.alpha = start.groups.alpha, kept.blocks = start.groups.blocks;
    kept.rectVersion = rectVersion;
  }
}

void UiFrame::BuildDrawList(DrawList& out) {
  Prepare();
  // The list is rewritten in place. A graphic whose screen quads are as they were, and that
  // starts where its quads already stand in the list from the last pass, leaves them there: a
  // frame where nothing moved copies nothing. Every write lands at or after the write position,
  // which never passes a run still to be kept, so a kept run is always the graphic's own.
  static uint64_t passes = 0;
  const uint64_t previous = out.uiPass_;
  const uint64_t pass = ++passes;
  const auto& in = input::CurrentInput();
  out.screenWidth_ = in.ScreenWidth(), out.screenHeight_ = in.ScreenHeight();
  std::vector<DrawQuad>& list = out.quads_;
  size_t at = 0;
  auto put = [&](Graphic::ScreenQuads& screen) {
    const size_t n = screen.quads.size();
    const bool kept = previous != 0 && screen.pass == previous && screen.offset == at && at + n <= list.size();
    screen.pass = pass, screen.offset = at;
    if (!kept) {
      const size_t overwrite = std::min(n, list.size() - at);
      std::copy(screen.quads.begin(), screen.quads.begin() + static_cast<std::ptrdiff_t>(overwrite),
                list.begin() + static_cast<std::ptrdiff_t>(at));
      list.insert(list.end(), screen.quads.begin() + static_cast<std::ptrdiff_t>(overwrite), screen.quads.end());
    }
    at += n;
  };
  ForEachGraphic([&](const Visit& v) {
    Graphic& g = v.graphic;
    const Color tint = g.tintColor();
    const Color m{tint.r, tint.g, tint.b, tint.a * v.alpha};
    if (m.a <= 0 || v.clip.Empty()) return;
    const UiMesh& mesh = g.GetMesh();
    Graphic::ScreenQuads& screen = g.screen_;
    if (screen.meshVersion == g.meshVersion() && screen.toScreen == v.toScreen && screen.clip == v.clip &&
        screen.tint == m) {
      // Only the graphic's place in the draw order moved (one before it came or went).
      if (screen.sortKey != v.sortKey) {
        for (DrawQuad& q : screen.quads) q.sortKey = v.sortKey;
        screen.sortKey = v.sortKey;
        screen.pass = 0;
      }
      put(screen);
      return;
    }
    screen.quads.clear();
    screen.meshVersion = g.meshVersion(), screen.toScreen = v.toScreen, screen.clip = v.clip, screen.tint = m;
    screen.sortKey = v.sortKey;
    screen.pass = 0;
    const bool white = m == Color::White();
    // A mesh's vertices share a few colours (a label's run, an image's tint): the last one's
    // product answers most of them.
    uint32_t lastIn = 0, lastOut = white ? 0 : MultiplyColor(0, m);
    // The mapping and the clip in locals: the vertex writes below could alias them, and the
    // compiler would load them again for every vertex.
    const float ma = v.toScreen.a, mb = v.toScreen.b, mc = v.toScreen.c, md = v.toScreen.d;
    const float mtx = v.toScreen.tx, mty = v.toScreen.ty;
    const UiRect clip = v.clip;
    const uint64_t sortKey = v.sortKey;
    const float cx0 = clip.xMin(), cx1 = clip.xMax(), cy0 = clip.yMin(), cy1 = clip.yMax();
    // Most quads a clip hides (the lines of a scrolled list) are told apart before they are
    // copied and mapped: with a mapping that only scales and moves, the clip a pixel wider on
    // each side is taken into the graphic's own space once, and a quad wholly outside it is
    // outside the clip itself, whatever the rounding. The rest take the exact test below.
    const bool axisAligned = mb == 0 && mc == 0 && ma != 0 && md != 0;
    float lx0 = 0, lx1 = 0, ly0 = 0, ly1 = 0;
    if (axisAligned) {
      lx0 = (cx0 - 1 - mtx) / ma, lx1 = (cx1 + 1 - mtx) / ma;
      ly0 = (cy0 - 1 - mty) / md, ly1 = (cy1 + 1 - mty) / md;
      if (lx0 > lx1) std::swap(lx0, lx1);
      if (ly0 > ly1) std::swap(ly0, ly1);
    }
    screen.quads.reserve(mesh.quads().size());
    for (const DrawQuad& local : mesh.quads()) {
      if (axisAligned) {
        const UiVertex* lv = local.vertices;
        const float qx0 = std::min(std::min(lv[0].x, lv[1].x), std::min(lv[2].x, lv[3].x));
        const float qx1 = std::max(std::max(lv[0].x, lv[1].x), std::max(lv[2].x, lv[3].x));
        const float qy0 = std::min(std::min(lv[0].y, lv[1].y), std::min(lv[2].y, lv[3].y));
        const float qy1 = std::max(std::max(lv[0].y, lv[1].y), std::max(lv[2].y, lv[3].y));
        if (qx1 < lx0 || qx0 > lx1 || qy1 < ly0 || qy0 > ly1) continue;
      }
      DrawQuad& q = screen.quads.emplace_back(local);
      float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
      for (UiVertex& vert : q.vertices) {
        const float x = ma * vert.x + mc * vert.y + mtx, y = mb * vert.x + md * vert.y + mty;
        vert.x = x, vert.y = y;
        x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
        if (!white) {
          if (vert.rgba != lastIn) lastIn = vert.rgba, lastOut = MultiplyColor(vert.rgba, m);
          vert.rgba = lastOut;
        }
      }
      if (x1 <= cx0 || x0 >= cx1 || y1 <= cy0 || y0 >= cy1) {
        screen.quads.pop_back();
        continue;
      }
      q.clip = clip, q.sortKey = sortKey;
    }
    put(screen);
  });
  list.erase(list.begin() + static_cast<std::ptrdiff_t>(at), list.end());
  out.uiPass_ = pass;
}

}  // namespace platform
