/*
 * Derives one look for a control from its interactable, pointer and selection flags, and shows it
 * as a tint, a sprite or an animation trigger. Event handlers and setters change a flag or setting
 * and then call EvaluateAndTransition, which picks the state and hands it to DoStateTransition.
 * OnEnable and OnDisable keep a shared list of live controls, which RefreshAll scans for outside
 * changes and navigation scans for neighbours.
 */
#include "platform/ui/Selectable.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/Canvas.h"

namespace platform {

namespace {
// Built on first use, so it is ready whatever the order in which other static objects are
// constructed.
std::vector<Selectable*>& All() {
  static std::vector<Selectable*> all;
  return all;
}

// Alpha is scaled along with the colour: a multiplier of 2 takes the default disabled alpha of
// 128/255 to just over 1.
Color Multiply(Color c, float m) { return {c.r * m, c.g * m, c.b * m, c.a * m}; }

Vector2 ScreenCenter(const Selectable& s);

// Calls f(candidate, offset from `self`'s centre) for every selectable navigation may reach.
template <typename F>
void ForEachCandidate(const Selectable& self, F&& f) {
  const Vector2 from = ScreenCenter(self);
  // Mode None takes a control out in both directions: it is no candidate here, and Neighbour finds
  // nothing from it.
  for (Selectable* s : All())
    if (s != &self && s->IsInteractable() && s->navigation().mode != Navigation::Mode::None) f(*s, ScreenCenter(*s) - from);
}

Vector2 ScreenCenter(const Selectable& s) {
  auto* rt = AsRectTransform(s.transform());
  if (!rt) {
    const Vector3 p = s.transform()->position();
    return {p.x, p.y};
  }
  // Corners 0 and 2 are taken as a diagonal, whose midpoint stays the centre when the rect is
  // rotated.
  const auto c = rt->GetWorldCorners();
  return {(c[0].x + c[2].x) * 0.5f, (c[0].y + c[2].y) * 0.5f};
}
}  // namespace

void Selectable::Awake() {
  if (!targetGraphic_) targetGraphic_ = GetComponent<Graphic>();
}

void Selectable::OnEnable() {
  auto& all = All();
  // The search keeps a control from being listed twice, which would make navigation and RefreshAll
  // visit it twice.
  if (std::find(all.begin(), all.end(), this) == all.end()) all.push_back(this);
  EventSystem* es = EventSystem::current();
  // OnDisable dropped this flag, so it is read back from the event system in case the object is
  // still the selection.
  hasSelection_ = es && es->currentSelectedGameObject() == gameObject();
  lastInteractable_ = IsInteractable();
  EvaluateAndTransition(true);
}

void Selectable::OnDisable() {
  std::erase(All(), this);
  // The flags are dropped here so that a hover or press from before does not show again on the
  // next enable. The look is then set through DoStateTransition directly, because
  // EvaluateAndTransition does nothing on an inactive control.
  isPointerInside_ = isPointerDown_ = hasSelection_ = false;
  // A disabled control shows its normal look, so that it comes back clean.
  DoStateTransition(SelectionState::Normal, true);
}

const std::vector<Selectable*>& Selectable::allSelectables() { return All(); }

void Selectable::RefreshAll() {
  // Indexing and reading the size anew on each turn keep the loop valid if a transition enables or
  // disables a control and so changes the list.
  for (size_t i = 0; i < All().size(); ++i) {
    Selectable* s = All()[i];
    const bool now = s->IsInteractable();
    // lastInteractable_ holds the answer last shown, so controls whose state is unchanged do not
    // restart their fades on every pass.
    if (now == s->lastInteractable_) continue;
    s->lastInteractable_ = now;
    s->EvaluateAndTransition(false);
  }
}

void Selectable::SetInteractable(bool v) {
  if (v == interactable_) return;
  interactable_ = v;
  if (!v) {
    EventSystem* es = EventSystem::current();
    // A control that can no longer be used gives up the selection, unless the event system is
    // already in the middle of changing it. The flag is changed before this, so a deselect
    // callback already sees the control as Disabled.
    if (es && es->currentSelectedGameObject() == gameObject() && !es->alreadySelecting()) es->SetSelectedGameObject(nullptr);
  }
  // Recorded here so that the next RefreshAll does not show the same change again.
  lastInteractable_ = IsInteractable();
  EvaluateAndTransition(false);
}

bool Selectable::IsInteractable() const {
  return interactable_ && isActiveAndEnabled() && CanvasGroup::AllowsInteraction(*gameObject());
}

void Selectable::SetTransition(Transition t) {
  if (t == transition_) return;
  // This must run before transition_ changes, since DoStateTransition acts on the current kind.
  // Leaving SpriteSwap, for instance, clears the override sprite.
  DoStateTransition(SelectionState::Normal, true);  // clear the old kind's look
  transition_ = t;
  EvaluateAndTransition(true);
}

void Selectable::SetTargetGraphic(Graphic* g) {
  targetGraphic_ = g;
  EvaluateAndTransition(true);
}

void Selectable::SetColors(const ColorBlock& c) {
  colors_ = c;
  EvaluateAndTransition(false);
}

void Selectable::SetSpriteState(const SpriteState& s) {
  spriteState_ = s;
  EvaluateAndTransition(false);
}

void Selectable::SetAnimationTriggers(const AnimationTriggers& t) {
  triggers_ = t;
  EvaluateAndTransition(false);
}

Selectable::SelectionState Selectable::currentSelectionState() const {
  if (!IsInteractable()) return SelectionState::Disabled;
  // A press dragged outside falls through to Selected or Normal. isPointerDown_ stays set until
  // the release, so moving back inside shows Pressed again.
  if (isPointerDown_ && isPointerInside_) return SelectionState::Pressed;
  if (isPointerInside_) return SelectionState::Highlighted;
  if (hasSelection_) return SelectionState::Selected;
  return SelectionState::Normal;
}

void Selectable::EvaluateAndTransition(bool instant) {
  if (!isActiveAndEnabled()) return;
  DoStateTransition(currentSelectionState(), instant);
}

void Selectable::DoStateTransition(SelectionState state, bool instant) {
  shown_ = state;
  switch (transition_) {
    case Transition::None: break;
    case Transition::ColorTint: {
      Graphic* g = targetGraphic();
      if (!g) break;
      Color c = colors_.normalColor;
      switch (state) {
        case SelectionState::Normal: c = colors_.normalColor; break;
        case SelectionState::Highlighted: c = colors_.highlightedColor; break;
        case SelectionState::Pressed: c = colors_.pressedColor; break;
        case SelectionState::Selected: c = colors_.selectedColor; break;
        case SelectionState::Disabled: c = colors_.disabledColor; break;
      }
      g->CrossFadeColor(Multiply(c, colors_.colorMultiplier), instant ? 0 : colors_.fadeDuration, true, true);
      break;
    }
    case Transition::SpriteSwap: {
      Image* img = image();
      if (!img) break;
      // Normal leaves this null, which takes the override off; so does a state that has no sprite
      // assigned.
      std::shared_ptr<Sprite> s;
      switch (state) {
        case SelectionState::Normal: break;
        case SelectionState::Highlighted: s = spriteState_.highlightedSprite; break;
        case SelectionState::Pressed: s = spriteState_.pressedSprite; break;
        case SelectionState::Selected: s = spriteState_.selectedSprite; break;
        case SelectionState::Disabled: s = spriteState_.disabledSprite; break;
      }
      img->SetOverrideSprite(std::move(s));
      break;
    }
    case Transition::Animation: {
      if (!gameObject()) break;
      // Indexed by SelectionState, so the order must match the enum's numbers: Pressed is 2 and
      // picks the third name.
      const std::string* names[] = {&triggers_.normalTrigger, &triggers_.highlightedTrigger, &triggers_.pressedTrigger,
                                    &triggers_.selectedTrigger, &triggers_.disabledTrigger};
      const std::string& name = *names[static_cast<int>(state)];
      for (IAnimationTriggerTarget* a : gameObject()->GetComponents<IAnimationTriggerTarget>()) {
        // Every trigger is reset first, so that one set for an earlier state and not yet consumed
        // cannot fire after the new one.
        for (const std::string* n : names) a->ResetTrigger(*n);
        if (!name.empty()) a->SetTrigger(name);
      }
      break;
    }
  }
}

void Selectable::Select() {
  EventSystem* es = EventSystem::current();
  // Refused while a selection change is under way, so a select or deselect handler cannot nest
  // another one through here.
  if (!es || es->alreadySelecting()) return;
  es->SetSelectedGameObject(gameObject());
}

void Selectable::OnPointerEnter(PointerEventData&) {
  isPointerInside_ = true;
  EvaluateAndTransition(false);
}

void Selectable::OnPointerExit(PointerEventData&) {
  isPointerInside_ = false;
  EvaluateAndTransition(false);
}

void Selectable::OnPointerDown(PointerEventData& eventData) {
  if (eventData.button != PointerButton::Left) return;
  if (IsInteractable() && navigation_.mode != Navigation::Mode::None && eventData.eventSystem)
    eventData.eventSystem->SetSelectedGameObject(gameObject(), eventData);
  // Set even when the control is not interactable. The look stays Disabled then, but turns to
  // Pressed if the control becomes interactable while still held with the pointer inside.
  isPointerDown_ = true;
  EvaluateAndTransition(false);
}

void Selectable::OnPointerUp(PointerEventData& eventData) {
  if (eventData.button != PointerButton::Left) return;
  isPointerDown_ = false;
  EvaluateAndTransition(false);
}

void Selectable::OnSelect(BaseEventData&) {
  hasSelection_ = true;
  EvaluateAndTransition(false);
}

void Selectable::OnDeselect(BaseEventData&) {
  hasSelection_ = false;
  EvaluateAndTransition(false);
}

// ---- navigation ----

Selectable* Selectable::FindSelectable(Vector2 direction) const {
  const float len = direction.Magnitude();
  // A zero direction has no heading and could not be normalised.
  if (len <= 0) return nullptr;
  const Vector2 dir = direction / len;
  Selectable* best = nullptr;
  float bestScore = 0;
  ForEachCandidate(*this, [&](Selectable& s, Vector2 to) {
    const float dot = to.x * dir.x + to.y * dir.y;
    // Drops what lies behind or exactly sideways, and also a control with the same centre, whose
    // zero distance would divide by zero below.
    if (dot <= 0) return;
    // Favour what lies straight ahead: dot / distance squared.
    const float score = dot / (to.x * to.x + to.y * to.y);
    // Going right, a control at (100, 0) scores 100 / 10000 = 0.01 and one at (60, 60) scores 60 /
    // 7200 = 0.0083, so the straight one wins though it is farther away. On a tie the one enabled
    // earlier stays.
    if (score > bestScore) best = &s, bestScore = score;
  });
  return best;
}

Selectable* Selectable::Neighbour(Ref<Selectable> Navigation::*explicitOne, Vector2 direction, bool horizontalAxis) const {
  switch (navigation_.mode) {
    case Navigation::Mode::None: return nullptr;
    // An explicit neighbour is returned as set, without a check that it is interactable and
    // without wrapping.
    case Navigation::Mode::Explicit: return (navigation_.*explicitOne).Get();
    case Navigation::Mode::Horizontal:
      if (!horizontalAxis) return nullptr;
      break;
    case Navigation::Mode::Vertical:
      if (horizontalAxis) return nullptr;
      break;
    case Navigation::Mode::Automatic: break;
  }
  if (Selectable* s = FindSelectable(direction)) return s;
  if (!navigation_.wrapAround) return nullptr;
  // Wrap: the farthest one the other way.
  Selectable* far = nullptr;
  float farthest = 0;
  ForEachCandidate(*this, [&](Selectable& s, Vector2 to) {
    // Distance is measured along the axis alone, ignoring sideways offset. Going right from the
    // last of a row, with others at -100 and -300, this picks the one at -300, the far end of the
    // row.
    const float back = -(to.x * direction.x + to.y * direction.y);
    if (back > farthest) far = &s, farthest = back;
  });
  return far;
}

// Screen y grows upwards, so up is +1. The last argument tells Neighbour which axis the move is
// on.
Selectable* Selectable::FindSelectableOnLeft() const { return Neighbour(&Navigation::selectOnLeft, {-1, 0}, true); }
Selectable* Selectable::FindSelectableOnRight() const { return Neighbour(&Navigation::selectOnRight, {1, 0}, true); }
Selectable* Selectable::FindSelectableOnUp() const { return Neighbour(&Navigation::selectOnUp, {0, 1}, false); }
Selectable* Selectable::FindSelectableOnDown() const { return Neighbour(&Navigation::selectOnDown, {0, -1}, false); }

}  // namespace platform
