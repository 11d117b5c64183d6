#include "client/ui/LayoutAudit.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <set>

#include "platform/core/GameObject.h"
#include "platform/input/InputSource.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectClip.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Slider.h"
#include "platform/ui/UiFrame.h"
#include "client/ui/FWK_InputField.h"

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


const char* KindName(LayoutFinding::Kind kind) {
  using K = LayoutFinding::Kind;
  switch (kind) {
    case K::Overlap: return "overlap";
    case K::TextOverflow: return "text overflow";
    case K::MissingSprite: return "missing sprite";
    case K::TextCut: return "text cut";
    case K::RawKey: return "raw key";
    case K::ControlOverLabel: return "control over its label";
    case K::CoveredControl: return "covered control";
    case K::SeeThrough: return "see-through panel";
  }
  return "?";
}

bool IsWordCharacter(char32_t c) {
  return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '\'' || c >= 0xC0;
}

// Where a laid-out text is cut inside a word: an ellipsis between two letters of a word, or a
// line that wrapped in the middle of one. Empty when the text is whole.
std::string WordCut(platform::TextLabel& label) {
  const platform::TextInfo& info = label.textInfo();
  const auto& chars = info.characterInfo;
  const auto at = [&](int32_t i) -> char32_t {
    return i >= 0 && static_cast<size_t>(i) < chars.size() ? chars[static_cast<size_t>(i)].character : 0;
  };
  if (info.ellipsis.active() && IsWordCharacter(at(info.ellipsis.cut - 1)) && IsWordCharacter(at(info.ellipsis.cut)))
    return "an ellipsis inside a word";
  if (!label.enableWordWrapping()) return {};
  for (size_t l = 1; l < info.lineInfo.size(); ++l) {
    const int32_t last = info.lineInfo[l - 1].lastCharacterIndex;
    const int32_t first = info.lineInfo[l].firstCharacterIndex;
    if (first == last + 1 && IsWordCharacter(at(last)) && IsWordCharacter(at(first))) return "a word broken over two lines";
  }
  return {};
}

// What the walk met, for the checks that compare graphics of different panels and canvases.
struct Drawn {
  const GameObject* object = nullptr;
  const GameObject* panel = nullptr;  // the top-level object under the root canvas
  const GameObject* root = nullptr;   // the root canvas
  size_t order = 0;                   // draw order
  UiRect rect{};                      // on screen
  float alpha = 0;
  platform::TextLabel* label = nullptr;
  UiRect textRect{};  // a label's text on screen
  bool image = false;
  bool fullScreen = false;
  // The graphic's own colour's alpha, without its canvas groups' or its tint's: those fade a
  // panel in and out on its way; a ground built translucent stays so.
  float ownAlpha = 0;
};

float Area(const UiRect& r) { return r.Empty() ? 0 : r.width * r.height; }

bool Overlaps(const UiRect& a, const UiRect& b, float slack) {
  const UiRect shared = UiRect::Intersect(a, b);
  return shared.width > slack && shared.height > slack;
}

bool IsAncestorOrSelf(const GameObject* ancestor, const GameObject* object) {
  for (const Transform* t = object ? object->transform() : nullptr; t; t = t->parent())
    if (t->gameObject() == ancestor) return true;
  return false;
}

std::string Percent(float alpha) { return std::to_string(static_cast<int>(alpha * 100 + 0.5f)) + "%"; }

}  // namespace

bool LooksLikeAKey(std::string_view text) {
  // A language prefix: two lower-case letters (or "??") and a colon, then a key or nothing.
  if (text.size() >= 3 && text[2] == ':') {
    const bool code = (text[0] == '?' && text[1] == '?') || (text[0] >= 'a' && text[0] <= 'z' && text[1] >= 'a' && text[1] <= 'z');
    const std::string_view rest = text.substr(3);
    if (code && (rest.empty() || LooksLikeAKey(rest))) return true;
  }
  // A key: capitals, digits and underscores, with an underscore between two of the others.
  bool underscore = false;
  for (char c : text) {
    if (c == '_') {
      underscore = true;
      continue;
    }
    if (!((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))) return false;
  }
  return underscore && text.front() != '_' && text.back() != '_';
}

std::string LayoutFinding::Describe() const { return std::string(KindName(kind)) + ": " + what + (detail.empty() ? "" : " " + detail); }

std::vector<LayoutFinding> AuditLayout(const LayoutAuditOptions& options, std::vector<LayoutPanel>* shown) {
  std::vector<LayoutFinding> findings;
  const auto& in = platform::input::CurrentInput();
  const UiRect screen{0, 0, static_cast<float>(in.ScreenWidth()), static_cast<float>(in.ScreenHeight())};

  std::map<const GameObject*, Panel> panels;
  std::vector<const GameObject*> panelOrder;
  std::set<std::string> missingSeen;
  std::vector<Drawn> drawn;

  // The panel of an object: its ancestor right under the root canvas, or under a layer there;
  // the rect on screen goes into the panel's extent. None for an object outside a panel.
  const auto AddToPanel = [&](const GameObject& object, const GameObject& rootObject, const UiRect& onScreen) -> const GameObject* {
    const Transform* rootTransform = rootObject.transform();
    const Transform* t = object.transform();
    const Transform* below = nullptr;  // the ancestor one step further down
    while (t && t->parent() && t->parent() != rootTransform) below = t, t = t->parent();
    if (!t || t->parent() != rootTransform) return nullptr;
    std::string name = rootObject.name() + "/" + t->gameObject()->name();
    if (t->gameObject()->GetComponent<LayoutLayer>() && below) {
      t = below;
      name += "/" + t->gameObject()->name();
    }
    const GameObject& panelObject = *t->gameObject();
    auto [it, fresh] = panels.try_emplace(&panelObject);
    Panel& p = it->second;
    if (fresh) {
      p.canvas = &rootObject;
      p.name = name;
      p.overlay = IsOverlay(panelObject, rootObject);
      panelOrder.push_back(&panelObject);
    }
    p.extent = !p.any ? onScreen
                      : UiRect::MinMax(std::min(p.extent.xMin(), onScreen.xMin()), std::min(p.extent.yMin(), onScreen.yMin()),
                                       std::max(p.extent.xMax(), onScreen.xMax()), std::max(p.extent.yMax(), onScreen.yMax()));
    p.any = true;
    return &panelObject;
  };

  platform::UiFrame::Prepare();
  platform::UiFrame::ForEachGraphic([&](const platform::UiFrame::Visit& v) {
    platform::Graphic& g = v.graphic;
    // An area another drawer fills shows whatever its own (clear) graphic's colour says.
    const bool drawnArea = g.GetComponent<LayoutDrawnArea>() != nullptr;
    const float alpha = drawnArea ? v.alpha : v.alpha * g.tintColor().a * g.color().a;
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

    Drawn d;
    d.object = &object;
    d.root = root->gameObject();
    d.order = drawn.size();
    d.rect = onScreen;
    d.alpha = alpha;
    d.fullScreen = Inside(screen, onScreen, options.overlapSlack);
    d.ownAlpha = drawnArea ? 1.0f : g.color().a;

    d.panel = AddToPanel(object, *root->gameObject(), onScreen);

    if (auto* label = dynamic_cast<platform::TextLabel*>(&g)) {
      if (label->text().empty()) return;
      const std::string& parsed = label->GetParsedText();
      if (LooksLikeAKey(parsed))
        findings.push_back({LayoutFinding::Kind::RawKey, PathOf(object), "\"" + parsed.substr(0, 40) + "\""});
      const UiRect text = UiRect::Intersect(v.toScreen.MapBounds(label->textInfo().textBounds), onScreen);
      if (!text.Empty()) {
        d.label = label;
        d.textRect = text;
        drawn.push_back(d);
      }
      if (InClippedArea(object)) return;
      const std::string cut = WordCut(*label);
      if (!cut.empty())
        findings.push_back({LayoutFinding::Kind::TextCut, PathOf(object),
                            "\"" + label->text().substr(0, 40) + "\": " + cut + " in " + Size(local.size())});
      if (label->overflowMode() != platform::TextOverflowMode::Overflow) return;
      const platform::Vector2 size = label->GetRenderedValues();
      const bool wide = !label->enableWordWrapping() && size.x > local.width + options.textSlack;
      const bool tall = size.y > local.height + options.textSlack;
      if (wide || tall)
        findings.push_back({LayoutFinding::Kind::TextOverflow, PathOf(object),
                            "\"" + label->text().substr(0, 40) + "\" needs " + Size(size) + " in " + Size(local.size())});
      return;
    }
    if (auto* image = dynamic_cast<platform::Image*>(&g); image && !drawnArea) {
      d.image = true;
      const auto& sprite = image->activeSprite();
      // A sprite carrying its own texture (a picture file) needs no atlas entry.
      if (sprite && !sprite->texture() && options.hasSprite && !options.hasSprite(sprite->name()) && missingSeen.insert(PathOf(object) + sprite->name()).second)
        findings.push_back({LayoutFinding::Kind::MissingSprite, PathOf(object), "\"" + sprite->name() + "\""});
    }
    drawn.push_back(d);
  });

  // The controls shown: each interactable selectable with what it draws.
  struct Control {
    const platform::Selectable* selectable = nullptr;
    const Drawn* first = nullptr;
    UiRect extent{};
    bool editsNextToALabel = false;  // a slider or a text field
  };
  std::map<const platform::Selectable*, Control> controls;
  std::vector<const platform::Selectable*> controlOrder;
  for (const Drawn& d : drawn) {
    if (d.label) continue;
    const auto* selectable = d.object->GetComponentInParent<platform::Selectable>();
    if (!selectable || !selectable->IsInteractable() || !IsAncestorOrSelf(d.panel, selectable->gameObject())) continue;
    auto [it, fresh] = controls.try_emplace(selectable);
    Control& c = it->second;
    if (fresh) {
      c.selectable = selectable;
      c.first = &d;
      c.extent = d.rect;
      c.editsNextToALabel = dynamic_cast<const platform::Slider*>(selectable) || dynamic_cast<const FWK_InputField*>(selectable);
      controlOrder.push_back(selectable);
    } else {
      c.extent = UiRect::MinMax(std::min(c.extent.xMin(), d.rect.xMin()), std::min(c.extent.yMin(), d.rect.yMin()),
                                std::max(c.extent.xMax(), d.rect.xMax()), std::max(c.extent.yMax(), d.rect.yMax()));
    }
  }

  for (const platform::Selectable* s : controlOrder) {
    const Control& c = controls[s];
    const GameObject* own = s->gameObject();
    const std::string name = PathOf(*own);
    // A slider or a field over a text of its own panel that is not its own (its label).
    if (c.editsNextToALabel)
      for (const Drawn& d : drawn)
        if (d.label && d.panel == c.first->panel && !IsAncestorOrSelf(own, d.object) && Overlaps(d.textRect, c.extent, options.overlapSlack)) {
          findings.push_back({LayoutFinding::Kind::ControlOverLabel, name, "over \"" + d.label->GetParsedText().substr(0, 30) + "\" " +
                                                                                RectText(c.extent) + " " + RectText(d.textRect)});
          break;
        }
    // A panel of a canvas drawn later, or an overlay of its own canvas, over part of the control,
    // with nothing of that canvas (besides the control's own panel) over the whole of it.
    std::set<const GameObject*> reported, coveringRoots;
    for (const Drawn& d : drawn) {
      if (d.order <= c.first->order || !d.panel || d.panel == c.first->panel || reported.contains(d.panel)) continue;
      if (d.root == c.first->root && !panels[d.panel].overlay) continue;
      if (coveringRoots.contains(d.root) || !Overlaps(d.rect, c.extent, options.overlapSlack)) continue;
      const bool covered = std::any_of(drawn.begin(), drawn.end(), [&](const Drawn& e) {
        return e.root == d.root && e.panel != c.first->panel && e.order > c.first->order && e.alpha >= 0.3f &&
               Inside(c.extent, e.rect, options.overlapSlack);
      });
      if (covered) {
        coveringRoots.insert(d.root);
        continue;
      }
      reported.insert(d.panel);
      findings.push_back({LayoutFinding::Kind::CoveredControl, name, "under " + panels[d.panel].name + " " + RectText(c.extent)});
    }
  }

  // A see-through ground over another panel's text.
  for (const Drawn& g : drawn) {
    if (!g.image || g.fullScreen || g.ownAlpha >= options.groundAlpha || !g.panel) continue;
    const Panel& p = panels[g.panel];
    if (Area(g.rect) < 0.25f * Area(p.extent)) continue;  // an icon or a frame, not the panel's ground
    for (const Drawn& d : drawn) {
      if (d.order >= g.order || !d.label || d.panel == g.panel || !Overlaps(d.textRect, g.rect, options.overlapSlack)) continue;
      findings.push_back({LayoutFinding::Kind::SeeThrough, PathOf(*g.object),
                          "at " + Percent(g.ownAlpha) + " over \"" + d.label->GetParsedText().substr(0, 30) + "\" of " + panels[d.panel].name});
      break;
    }
  }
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
