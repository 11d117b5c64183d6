#include "platform/ui/Layout.h"

#include <algorithm>
#include <type_traits>
#include <utility>

namespace platform {

namespace {

std::vector<Ref<RectTransform>>& Pending() {
  static std::vector<Ref<RectTransform>> pending;
  return pending;
}

// The queue's round: a rect whose mark equals it is in the queue already, so a frame where
// every label changed finds its roots queued in constant time, not by a search of the queue.
// A pass that takes the queue starts the next round.
uint64_t& QueueRound() {
  static uint64_t round = 1;
  return round;
}

// The roots a pass lays out, kept between passes with its capacity (and the queue keeps its
// own): a frame that lays out a new chat line allocates nothing for the queue.
std::vector<Ref<RectTransform>>& Batch() {
  static std::vector<Ref<RectTransform>> batch;
  return batch;
}

// The stamp of a pass's round, set on the round's roots.
uint64_t& BatchStamp() {
  static uint64_t stamp = 0;
  return stamp;
}

// The outermost pass's roots by depth (kept for their capacity like the batch).
std::vector<std::pair<int, size_t>>& OuterOrder() {
  static std::vector<std::pair<int, size_t>> order;
  return order;
}

template <typename I>
bool HasActive(const GameObject& object) {
  for (size_t i = 0; i < object.componentCount(); ++i) {
    Component* c = object.GetComponentAt(i);
    if (c && c->isActiveAndEnabled() && detail::InterfaceOf<I>(c)) return true;
  }
  return false;
}

// Calls f(interface) or f(interface, component) for each active component that is an I.
template <typename I, typename F>
void EachActive(GameObject& object, F&& f) {
  for (size_t i = 0; i < object.componentCount(); ++i) {
    Component* c = object.GetComponentAt(i);
    if (!c || !c->isActiveAndEnabled()) continue;
    if (I* x = detail::InterfaceOf<I>(c)) {
      if constexpr (std::is_invocable_v<F&, I&, Component&>)
        f(*x, *c);
      else
        f(*x);
    }
  }
}

template <typename F>
void EachActiveChild(GameObject& object, F&& f) {
  Transform* t = object.transform();
  for (int i = 0; i < t->childCount(); ++i) {
    Transform* child = t->GetChild(i);
    if (child && child->gameObject()->activeInHierarchy()) f(*child->gameObject());
  }
}

void CalculateInputs(GameObject& object, bool horizontal) {
  EachActiveChild(object, [&](GameObject& child) { CalculateInputs(child, horizontal); });
  EachActive<ILayoutElement>(object, [&](ILayoutElement& e) {
    horizontal ? e.CalculateLayoutInputHorizontal() : e.CalculateLayoutInputVertical();
  });
}

void SetLayouts(GameObject& object, bool horizontal) {
  // A self controller sizes its own rect before any group lays out children in it.
  EachActive<ILayoutSelfController>(object, [&](ILayoutSelfController& c) {
    horizontal ? c.SetLayoutHorizontal() : c.SetLayoutVertical();
  });
  EachActive<ILayoutController>(object, [&](ILayoutController& c, Component& owner) {
    if (detail::InterfaceOf<ILayoutSelfController>(&owner)) return;
    horizontal ? c.SetLayoutHorizontal() : c.SetLayoutVertical();
  });
  EachActiveChild(object, [&](GameObject& child) { SetLayouts(child, horizontal); });
}

enum class Property { Min, Preferred, Flexible };

float Query(const RectTransform& rect, Property property, bool horizontal) {
  float best = 0;
  int bestPriority = -1000000;
  bool found = false;
  GameObject* object = rect.gameObject();
  if (!object) return 0;
  EachActive<ILayoutElement>(*object, [&](ILayoutElement& e, Component& owner) {
    if (auto* ig = detail::InterfaceOf<ILayoutIgnorer>(&owner); ig && ig->ignoreLayout()) return;
    float v = 0;
    switch (property) {
      case Property::Min: v = horizontal ? e.minWidth() : e.minHeight(); break;
      case Property::Preferred: v = horizontal ? e.preferredWidth() : e.preferredHeight(); break;
      case Property::Flexible: v = horizontal ? e.flexibleWidth() : e.flexibleHeight(); break;
    }
    if (v < 0) return;
    const int p = e.layoutPriority();
    if (!found || p > bestPriority) {
      best = v, bestPriority = p, found = true;
    } else if (p == bestPriority) {
      best = std::max(best, v);
    }
  });
  return best;
}

}  // namespace

float LayoutUtility::GetMinWidth(const RectTransform& rect) { return Query(rect, Property::Min, true); }
float LayoutUtility::GetPreferredWidth(const RectTransform& rect) {
  return std::max(Query(rect, Property::Min, true), Query(rect, Property::Preferred, true));
}
float LayoutUtility::GetFlexibleWidth(const RectTransform& rect) { return Query(rect, Property::Flexible, true); }
float LayoutUtility::GetMinHeight(const RectTransform& rect) { return Query(rect, Property::Min, false); }
float LayoutUtility::GetPreferredHeight(const RectTransform& rect) {
  return std::max(Query(rect, Property::Min, false), Query(rect, Property::Preferred, false));
}
float LayoutUtility::GetFlexibleHeight(const RectTransform& rect) { return Query(rect, Property::Flexible, false); }

void LayoutRebuilder::MarkLayoutForRebuild(RectTransform& rect) {
  RectTransform* root = &rect;
  for (RectTransform* p = rect.parentRect(); p && HasActive<ILayoutGroup>(*p->gameObject()); p = p->parentRect()) root = p;
  if (root->layoutQueueRound_ == QueueRound()) return;
  root->layoutQueueRound_ = QueueRound();
  // Roots destroyed since they were queued (a scene torn down before its next pass) are
  // skipped by the pass, and pruned here whenever the queue has doubled since the last prune,
  // so a world that never runs a pass cannot grow it without bound.
  auto& pending = Pending();
  static size_t pruneAt = 64;
  if (pending.size() >= pruneAt) {
    std::erase_if(pending, [](const Ref<RectTransform>& r) { return r.Get() == nullptr; });
    pruneAt = std::max<size_t>(64, pending.size() * 2);
  }
  pending.emplace_back(root);
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& root) {
  GameObject* object = root.gameObject();
  if (!object || !object->activeInHierarchy()) return;
  CalculateInputs(*object, true);
  SetLayouts(*object, true);
  CalculateInputs(*object, false);
  SetLayouts(*object, false);
}

void LayoutRebuilder::RunPending() {
  auto& pending = Pending();
  // A pass may queue more (a group resizing a child that is a root of its own); bounded, so a
  // pair of controllers that keep marking each other cannot hang the frame.
  // A layout controller that runs the queue from inside a pass gets a list of its own.
  static bool running = false;
  std::vector<Ref<RectTransform>> nested;
  std::vector<Ref<RectTransform>>& batch = running ? nested : Batch();
  std::vector<std::pair<int, size_t>> nestedOrder;
  const bool outermost = !running;
  running = true;
  struct Done {
    bool outermost;
    std::vector<Ref<RectTransform>>& batch;
    ~Done() {
      batch.clear();
      if (outermost) running = false;
    }
  } done{outermost, batch};
  for (int round = 0; round < 8 && !pending.empty(); ++round) {
    // The outermost pass trades vectors with the queue, both kept for their capacity; a nested
    // one copies, so the queue keeps its own.
    if (outermost) {
      batch.clear();
      batch.swap(pending);
    } else {
      batch.assign(pending.begin(), pending.end());
      pending.clear();
    }
    ++QueueRound();
    // A root inside another root of the round is laid out with it: the outer pass walks every
    // active object below it, so the inner one's own pass would only repeat the work. The
    // round's roots carry its stamp, so one walk up from each root finds both its depth and
    // whether an ancestor is another root.
    const uint64_t stamp = ++BatchStamp();
    for (const auto& r : batch)
      if (RectTransform* rt = r.Get()) rt->layoutBatch_ = stamp;
    // Parents before children: the rest are laid out by depth, and the index breaks ties, so
    // the queue's order among equals stays without the buffer a stable sort takes. A frame
    // where every label changed queues hundreds of roots.
    std::vector<std::pair<int, size_t>>& order = outermost ? OuterOrder() : nestedOrder;
    order.clear();
    for (size_t i = 0; i < batch.size(); ++i) {
      const RectTransform* rt = batch[i].Get();
      if (!rt) continue;
      int d = 1;
      bool inside = false;
      for (const Transform* p = rt->parent(); p && !inside; p = p->parent(), ++d)
        if (const RectTransform* rp = AsRectTransform(p); rp && rp->layoutBatch_ == stamp) inside = true;
      if (!inside) order.emplace_back(d, i);
    }
    std::sort(order.begin(), order.end());
    for (const auto& [depth, i] : order)
      if (RectTransform* rt = batch[i].Get()) ForceRebuildLayoutImmediate(*rt);
  }
}

size_t LayoutRebuilder::pendingCount() {
  return static_cast<size_t>(std::count_if(Pending().begin(), Pending().end(),
                                           [](const Ref<RectTransform>& r) { return r.Get() != nullptr; }));
}

}  // namespace platform
