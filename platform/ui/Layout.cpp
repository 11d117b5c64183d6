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

// The roots a pass lays out, kept between passes with its capacity (and the queue keeps its
// own): a frame that lays out a new chat line allocates nothing for the queue.
std::vector<Ref<RectTransform>>& Batch() {
  static std::vector<Ref<RectTransform>> batch;
  return batch;
}

// The roots of the outermost pass's round, sorted (kept for their capacity like the batch).
std::vector<const Transform*>& OuterRoots() {
  static std::vector<const Transform*> roots;
  return roots;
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
  auto& pending = Pending();
  // Roots destroyed since they were queued (a scene torn down before its next pass) go here.
  std::erase_if(pending, [](const Ref<RectTransform>& r) { return r.Get() == nullptr; });
  for (const auto& r : pending)
    if (r.Get() == root) return;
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
  std::vector<const Transform*> nestedRoots;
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
    batch.assign(pending.begin(), pending.end());
    pending.clear();
    // Parents before children: a root inside another root is laid out after it. Each root's
    // depth is counted once, and the index breaks ties, so the queue's order among equals
    // stays without the buffer a stable sort takes. A frame where every label changed queues
    // hundreds of roots.
    std::vector<std::pair<int, size_t>>& order = outermost ? OuterOrder() : nestedOrder;
    order.clear();
    for (size_t i = 0; i < batch.size(); ++i) {
      int d = 0;
      for (const Transform* t = batch[i].Get(); t; t = t->parent()) ++d;
      order.emplace_back(d, i);
    }
    std::sort(order.begin(), order.end());
    // A root inside another root of the round is laid out with it: the outer pass walks every
    // active object below it, so the inner one's own pass would only repeat the work.
    std::vector<const Transform*>& roots = outermost ? OuterRoots() : nestedRoots;
    roots.clear();
    for (const auto& r : batch)
      if (const RectTransform* rt = r.Get()) roots.push_back(rt);
    std::sort(roots.begin(), roots.end());
    auto insideAnother = [&](const Transform& t) {
      for (const Transform* p = t.parent(); p; p = p->parent())
        if (std::binary_search(roots.begin(), roots.end(), p)) return true;
      return false;
    };
    for (const auto& [depth, i] : order)
      if (RectTransform* rt = batch[i].Get(); rt && !insideAnother(*rt)) ForceRebuildLayoutImmediate(*rt);
  }
}

size_t LayoutRebuilder::pendingCount() {
  return static_cast<size_t>(std::count_if(Pending().begin(), Pending().end(),
                                           [](const Ref<RectTransform>& r) { return r.Get() != nullptr; }));
}

}  // namespace platform
