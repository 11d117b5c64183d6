#include "client/ui/LayoutAudit.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <set>

#include "platform/core/GameObject.h"
#include "platform/input/InputSource.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectClip.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UiFrame.h"

namespace {

using platform::GameObject;
using platform::Transform;
using platform::UiRect;

std::string PathOf(const GameObject& object, const Transform* stopAt = nullptr) {
  std::string path = object.name();
  for (const Transform* t = object.transform()->parent(); t && t != stopAt; t = t->parent())
    path = t->gameObject()->name() + "/" + path;
  return path;
}

bool NamesAnOverlay(const std::string& name) {
  for (const char* word : {"Popup", "Dialog", "Tooltip"})
    if (name.find(word) != std::string::npos) return true;
  return false;
}

bool IsOverlay(const GameObject& panel, const GameObject& canvas) {
  return panel.GetComponent<LayoutOverlay>() || canvas.GetComponent<LayoutOverlay>() || NamesAnOverlay(panel.name()) ||
         NamesAnOverlay(canvas.name());
}

// Whether something above the object (up to its canvas) cuts what runs out of it by design.
bool InClippedArea(const GameObject& object) {
  for (const Transform* t = object.transform(); t; t = t->parent()) {
    const GameObject& g = *t->gameObject();
    if (g.GetComponent<platform::ScrollRect>() || g.GetComponent<platform::RectClip>()) return true;
    if (g.GetComponent<platform::Canvas>() && !t->parent()) break;
  }
  return false;
}

std::string Size(platform::Vector2 v) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.0fx%.0f", v.x, v.y);
  return buf;
}

std::string RectText(const UiRect& r) {
  char buf[96];
  std::snprintf(buf, sizeof buf, "(%.0f,%.0f %.0fx%.0f)", r.xMin(), r.yMin(), r.width, r.height);
  return buf;
}

bool Inside(const UiRect& inner, const UiRect& outer, float slack) {
  return inner.xMin() >= outer.xMin() - slack && inner.yMin() >= outer.yMin() - slack &&
         inner.xMax() <= outer.xMax() + slack && inner.yMax() <= outer.yMax() + slack;
}

struct Panel {
  const GameObject* canvas = nullptr;
  std::string name;  // canvas/panel
  UiRect extent{};
  bool any = false;
  bool overlay = false;
};

}  // namespace

std::string LayoutFinding::Describe() const {
  const char* k = kind == Kind::Overlap ? "overlap" : kind == Kind::TextOverflow ? "text overflow" : "missing sprite";
  return std::string(k) + ": " + what + (detail.empty() ? "" : " " + detail);
}

std::vector<LayoutFinding> AuditLayout(const LayoutAuditOptions& options, std::vector<LayoutPanel>* shown) {
  std::vector<LayoutFinding> findings;
  const auto& in = platform::input::CurrentInput();
  const UiRect screen{0, 0, static_cast<float>(in.ScreenWidth()), static_cast<float>(in.ScreenHeight())};

  std::map<const GameObject*, Panel> panels;
  std::vector<const GameObject*> panelOrder;
  std::set<std::string> missingSeen;

  platform::UiFrame::Prepare();
  platform::UiFrame::ForEachGraphic([&](const platform::UiFrame::Visit& v) {
    platform::Graphic& g = v.graphic;
    const float alpha = v.alpha * g.tintColor().a * g.color().a;
    if (alpha <= 0.01f || v.clip.Empty()) return;
    platform::RectTransform* rt = g.rectTransform();
    platform::Canvas* canvas = g.canvas();
    if (!rt || !canvas) return;
    platform::Canvas* root = canvas->rootCanvas();
    if (!root || root->renderMode() == platform::RenderMode::WorldSpace) return;
    const UiRect local = rt->rect();
    if (local.width <= 0 || local.height <= 0) return;
    const UiRect onScreen = UiRect::Intersect(UiRect::Intersect(v.toScreen.MapBounds(local), v.clip), screen);
    if (onScreen.Empty()) return;
    GameObject& object = *g.gameObject();
    const Transform* rootTransform = root->transform();

    // The panel: the object's ancestor right under the root canvas.
    const Transform* t = object.transform();
    while (t && t->parent() && t->parent() != rootTransform) t = t->parent();
    if (t && t->parent() == rootTransform) {
      const GameObject& panelObject = *t->gameObject();
      {
        auto [it, fresh] = panels.try_emplace(&panelObject);
        Panel& p = it->second;
        if (fresh) {
          p.canvas = root->gameObject();
          p.name = root->gameObject()->name() + "/" + panelObject.name();
          p.overlay = IsOverlay(panelObject, *root->gameObject());
          panelOrder.push_back(&panelObject);
        }
        p.extent = !p.any ? onScreen
                          : UiRect::MinMax(std::min(p.extent.xMin(), onScreen.xMin()), std::min(p.extent.yMin(), onScreen.yMin()),
                                           std::max(p.extent.xMax(), onScreen.xMax()), std::max(p.extent.yMax(), onScreen.yMax()));
        p.any = true;
      }
    }

    if (auto* label = dynamic_cast<platform::TextLabel*>(&g)) {
      if (label->text().empty() || label->overflowMode() != platform::TextOverflowMode::Overflow || InClippedArea(object))
        return;
      const platform::Vector2 drawn = label->GetRenderedValues();
      const bool wide = !label->enableWordWrapping() && drawn.x > local.width + options.textSlack;
      const bool tall = drawn.y > local.height + options.textSlack;
      if (wide || tall)
        findings.push_back({LayoutFinding::Kind::TextOverflow, PathOf(object),
                            "\"" + label->text().substr(0, 40) + "\" needs " + Size(drawn) + " in " + Size(local.size())});
      return;
    }
    if (auto* image = dynamic_cast<platform::Image*>(&g)) {
      const auto& sprite = image->activeSprite();
      if (!sprite || !options.hasSprite) return;
      if (!options.hasSprite(sprite->name()) && missingSeen.insert(PathOf(object) + sprite->name()).second)
        findings.push_back({LayoutFinding::Kind::MissingSprite, PathOf(object), "\"" + sprite->name() + "\""});
    }
  });

  for (size_t i = 0; i < panelOrder.size(); ++i)
    for (size_t j = i + 1; j < panelOrder.size(); ++j) {
      const Panel& a = panels[panelOrder[i]];
      const Panel& b = panels[panelOrder[j]];
      if (a.overlay || b.overlay) continue;
      const UiRect shared = UiRect::Intersect(a.extent, b.extent);
      if (shared.width <= options.overlapSlack || shared.height <= options.overlapSlack) continue;
      // A panel of a canvas drawn wholly inside another of the same canvas is a part of it (a
      // list on its frame, a button on its card), not a panel in its way.
      if (a.canvas == b.canvas && (Inside(a.extent, b.extent, options.overlapSlack) || Inside(b.extent, a.extent, options.overlapSlack)))
        continue;
      findings.push_back({LayoutFinding::Kind::Overlap, a.name + " x " + b.name, RectText(a.extent) + " " + RectText(b.extent)});
    }
  if (shown)
    for (const GameObject* object : panelOrder) {
      const Panel& p = panels[object];
      shown->push_back({p.name, p.extent, p.overlay});
    }
  return findings;
}
