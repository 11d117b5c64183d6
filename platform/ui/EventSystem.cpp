/*
 * Turns queued UI input into handler calls on components and keeps the state that spans several
 * events: the selection and, per pointer, what is hovered, pressed and dragged. Update on the
 * current system takes the queue and passes its events to Dispatch. A pointer event first goes
 * through PointerMove, which raycasts, updates enter and exit and advances a drag, so the down, up
 * or scroll step that follows works with a fresh hit. Keys and text go to the selected object,
 * which the press, Tab and SetSelectedGameObject paths change. World raycasters register in a
 * separate list that is asked only when no graphic is hit.
 */
#include "platform/ui/EventSystem.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/PlatformLog.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UiFrame.h"

namespace platform {

namespace {
// Enabled systems in the order they were enabled; the last one is current. A function-local static
// is built on first use, so it does not depend on the initialization order of other globals.
std::vector<EventSystem*>& Systems() {
  static std::vector<EventSystem*> systems;
  return systems;
}

// Some platforms give every touch a new finger id: keep the state of a few lifted fingers (for
// double taps) but do not grow with every touch of a long session.
void ForgetLiftedTouches(std::vector<std::unique_ptr<PointerEventData>>& pointers, int32_t keep) {
  // The limit only triggers the cleanup, it is not the count left behind: at 17 entries every idle
  // touch except `keep` goes. The mouse (negative id) and fingers still pressing or dragging stay.
  constexpr size_t kKept = 16;
  if (pointers.size() <= kKept) return;
  std::erase_if(pointers, [&](const std::unique_ptr<PointerEventData>& p) {
    return p->pointerId >= 0 && p->pointerId != keep && !p->pointerPress.Get() && !p->dragging;
  });
}

// A null object has no ancestors and gives false, so moving onto nothing counts as leaving the
// pressed object.
bool IsAncestorOrSelf(const GameObject* ancestor, const GameObject* object) {
  for (const Transform* t = object ? object->transform() : nullptr; t; t = t->parent())
    if (t->gameObject() == ancestor) return true;
  return false;
}
}  // namespace

GameObject* BaseEventData::selectedObject() const { return eventSystem ? eventSystem->currentSelectedGameObject() : nullptr; }

// ---- life ----

void EventSystem::OnEnable() {
  auto& all = Systems();
  // Erasing first keeps the list free of duplicates and moves a re-enabled system to the back,
  // which makes it current.
  std::erase(all, this);
  all.push_back(this);
}

void EventSystem::OnDisable() {
  std::erase(Systems(), this);
  // Pointers over or pressing objects leave them, so nothing stays highlighted or pressed.
  for (auto& p : pointers_) {
    HandleEnterExit(*p, nullptr);
    p->pointerPress = nullptr;
    p->eligibleForClick = p->dragging = false;
  }
}

EventSystem* EventSystem::current() {
  auto& all = Systems();
  return all.empty() ? nullptr : all.back();
}

void EventSystem::Update() {
  // Systems that are not current leave the queue alone, so no event is handled twice, and they
  // send no per-frame update either.
  if (current() != this) return;
  UiInputQueue& queue = queue_ ? *queue_ : CurrentUiInput();
  if (!queue.empty()) {
    UiFrame::Prepare();
    for (const UiInputEvent& e : queue.Take()) {
      Dispatch(e);
      if (!isActiveAndEnabled()) return;  // a handler turned the event system off
    }
  }
  // Runs on frames without input too.
  UpdateSelected();
}

// ---- selection ----

void EventSystem::SetSelectedGameObject(GameObject* selected) {
  BaseEventData data(this);
  SetSelectedGameObject(selected, data);
}

void EventSystem::SetSelectedGameObject(GameObject* selected, BaseEventData& eventData) {
  // Checked before the comparison below, so a nested call is refused even when it names the object
  // already selected.
  if (selecting_) {
    PlatformLog(LogLevel::Error, "Attempting to select " + (selected ? selected->name() : std::string("nothing")) +
                                     " while already selecting an object.");
    return;
  }
  // Selecting the same object again calls no handler and raises nothing.
  if (selected == selected_.Get()) return;
  selecting_ = true;
  // The old object is still the current selection while its OnDeselect runs; OnSelect already sees
  // the new one.
  ExecuteEvents::Execute<IDeselectHandler>(selected_.Get(), [&](IDeselectHandler& h) { h.OnDeselect(eventData); });
  selected_ = selected;
  ExecuteEvents::Execute<ISelectHandler>(selected, [&](ISelectHandler& h) { h.OnSelect(eventData); });
  // Cleared before the event is raised, so a listener may change the selection again.
  selecting_ = false;
  onSelectionChanged.Raise(selected_.Get());
}

// A press inside the selected object keeps the selection: a hit on a button's label climbs to the
// button, which equals selected_. Any other press, also one on empty space, clears it. Selecting
// the new object is left to the handlers.
void EventSystem::DeselectIfSelectionChanged(GameObject* hit, BaseEventData& data) {
  GameObject* handler = ExecuteEvents::GetEventHandler<ISelectHandler>(hit);
  if (handler != selected_.Get()) SetSelectedGameObject(nullptr, data);
}

void EventSystem::UpdateSelected() {
  GameObject* selected = selected_.Get();
  if (!selected) return;
  BaseEventData data(this);
  ExecuteEvents::Execute<IUpdateSelectedHandler>(selected, [&](IUpdateSelectedHandler& h) { h.OnUpdateSelected(data); });
}

// ---- raycast ----

void EventSystem::RaycastAll(Vector2 screenPoint, std::vector<RaycastResult>& out) const {
  out.clear();
  int32_t depth = 0;
  UiFrame::ForEachGraphic([&](const UiFrame::Visit& v) {
    // Counted before the filters, so depth is the place in the whole draw order: with three
    // graphics of which the second is no raycast target, the hits can have depths 3 and 1.
    ++depth;
    if (!v.graphic.raycastTarget() || !v.blocksRaycasts || !v.clip.Contains(screenPoint)) return;
    RectTransform* rt = v.graphic.rectTransform();
    UiMatrix inverse;
    // A matrix without an inverse, such as one with a zero scale, leaves no area to hit.
    if (!rt || !v.toScreen.Invert(inverse)) return;
    // Testing in the graphic's own space makes rotated and scaled rects work with a plain
    // rectangle check.
    const Vector2 local = inverse.Apply(screenPoint);
    if (!rt->rect().Contains(local) || !v.graphic.IsRaycastLocationValid(local)) return;
    out.push_back({v.graphic.gameObject(), &v.graphic, screenPoint, depth});
  });
  std::reverse(out.begin(), out.end());  // topmost (drawn last) first
}

RaycastResult EventSystem::Raycast(Vector2 screenPoint) const {
  // Reused between calls to save allocations; RaycastAll clears it first.
  thread_local std::vector<RaycastResult> hits;
  RaycastAll(screenPoint, hits);
  if (!hits.empty()) return hits.front();
  RaycastResult nearest;
  for (IPointerRaycaster* raycaster : IPointerRaycaster::All()) {
    RaycastResult r;
    // The strict comparison lets the raycaster registered first win a tie: distances 5, 3, 3 give
    // the second. With no hit at all the result stays invalid, with a null object.
    if (raycaster->RaycastPointer(screenPoint, r) && r.isValid() && (!nearest.isValid() || r.distance < nearest.distance))
      nearest = r;
  }
  return nearest;
}

namespace {
std::vector<IPointerRaycaster*>& PointerRaycasters() {
  static std::vector<IPointerRaycaster*> list;
  return list;
}
}  // namespace

void IPointerRaycaster::Add(IPointerRaycaster* raycaster) {
  auto& list = PointerRaycasters();
  // Null and repeated registrations are ignored, so one Remove is enough however often Add was
  // called.
  if (raycaster && std::find(list.begin(), list.end(), raycaster) == list.end()) list.push_back(raycaster);
}

void IPointerRaycaster::Remove(IPointerRaycaster* raycaster) {
  auto& list = PointerRaycasters();
  list.erase(std::remove(list.begin(), list.end(), raycaster), list.end());
}

// This is the live list. Raycast iterates over it, so a raycaster must not add or remove entries
// from within RaycastPointer.
const std::vector<IPointerRaycaster*>& IPointerRaycaster::All() { return PointerRaycasters(); }

// An unknown pointer gives false and, unlike in GetPointerData, gets no state created.
bool EventSystem::IsPointerOverGameObject(int32_t pointerId) const {
  for (const auto& p : pointers_)
    if (p->pointerId == pointerId) return p->pointerEnter.Get() != nullptr;
  return false;
}

PointerEventData& EventSystem::GetPointerData(int32_t pointerId) {
  for (auto& p : pointers_)
    if (p->pointerId == pointerId) return *p;
  // Held by unique_ptr so that references handed out earlier stay valid when the vector grows.
  pointers_.push_back(std::make_unique<PointerEventData>(this));
  pointers_.back()->pointerId = pointerId;
  return *pointers_.back();
}

// ---- dispatch ----

void EventSystem::Dispatch(const UiInputEvent& event) {
  using Kind = UiInputEvent::Kind;
  switch (event.kind) {
    case Kind::PointerMove:
    case Kind::PointerDown:
    case Kind::PointerUp:
    case Kind::Scroll: {
      PointerEventData& data = GetPointerData(event.pointerId);
      // The data object lives on between events, so the mark left by the previous one has to go.
      data.used = false;
      // A touch is always the left button of its finger's pointer.
      data.button = event.pointerId >= 0 ? PointerButton::Left : event.button;
      // A touch may arrive as a down without a move before it; moving first gives it a current hit
      // and hover chain.
      PointerMove(data, event.position);
      if (event.kind == Kind::PointerDown) PointerDown(data);
      if (event.kind == Kind::PointerUp) {
        PointerUp(data);
        ForgetLiftedTouches(pointers_, event.pointerId);
      }
      if (event.kind == Kind::Scroll) {
        data.scrollDelta = event.scrollDelta;
        ExecuteEvents::ExecuteHierarchy<IScrollHandler>(data.pointerCurrentRaycast.gameObject,
                                                       [&](IScrollHandler& h) { h.OnScroll(data); });
        // Reset so that handlers of later events do not see an old scroll amount.
        data.scrollDelta = {};
      }
      break;
    }
    case Kind::KeyDown:
    case Kind::KeyUp: Key(event); break;
    case Kind::TextInput:
    case Kind::Composition: {
      TextEventData data(this);
      data.text = event.text;
      data.compositionCursor = event.compositionCursor;
      if (event.kind == Kind::TextInput)
        ExecuteEvents::Execute<ITextInputHandler>(selected_.Get(), [&](ITextInputHandler& h) { h.OnTextInput(data); });
      else
        ExecuteEvents::Execute<ICompositionHandler>(selected_.Get(), [&](ICompositionHandler& h) { h.OnComposition(data); });
      break;
    }
  }
}

void EventSystem::PointerMove(PointerEventData& data, Vector2 position) {
  // Must come before position is overwritten.
  data.delta = position - data.position;
  data.position = position;
  data.pointerCurrentRaycast = Raycast(position);
  GameObject* hit = data.pointerCurrentRaycast.gameObject;
  lastRaycast_ = hit;
  HandleEnterExit(data, hit);
  HandleDrag(data);
}

// Example: hovered is [Label, Button, Panel] and the pointer moves to Icon, a direct child of
// Panel. Panel is found at index 2 and stays; Label and Button exit in that order, Icon enters,
// and hovered becomes [Icon, Panel].
void EventSystem::HandleEnterExit(PointerEventData& data, GameObject* newEnter) {
  std::erase_if(data.hovered, [](const Ref<GameObject>& r) { return !r; });
  // When the entered object was destroyed, pointerEnter reads null just like an empty hit, but its
  // parents may still be in hovered; they must get their exit, hence the extra test.
  if (data.pointerEnter.Get() == newEnter && (newEnter || data.hovered.empty())) return;
  // The nearest hovered object at or above the new one stays entered; the hovered objects below
  // it exit (deepest first) and the new chain below it enters (outermost first).
  size_t keepFrom = data.hovered.size();
  for (Transform* t = newEnter ? newEnter->transform() : nullptr; t && keepFrom == data.hovered.size(); t = t->parent())
    for (size_t i = 0; i < data.hovered.size(); ++i)
      if (data.hovered[i].Get() == t->gameObject()) keepFrom = i;
  GameObject* common = keepFrom < data.hovered.size() ? data.hovered[keepFrom].Get() : nullptr;
  // Copied out and removed before the handlers run, so an exit handler finds only the objects that
  // remain hovered.
  std::vector<Ref<GameObject>> leaving(data.hovered.begin(), data.hovered.begin() + static_cast<std::ptrdiff_t>(keepFrom));
  data.hovered.erase(data.hovered.begin(), data.hovered.begin() + static_cast<std::ptrdiff_t>(keepFrom));
  for (const Ref<GameObject>& r : leaving)
    ExecuteEvents::Execute<IPointerExitHandler>(r.Get(), [&](IPointerExitHandler& h) { h.OnPointerExit(data); });
  // Leaving the pressed object cancels its click.
  if (GameObject* press = data.pointerPress.Get(); press && !IsAncestorOrSelf(press, newEnter)) data.eligibleForClick = false;
  data.pointerEnter = newEnter;
  std::vector<Ref<GameObject>> entering;
  for (Transform* t = newEnter ? newEnter->transform() : nullptr; t && t->gameObject() != common; t = t->parent())
    entering.emplace_back(t->gameObject());
  // The new state is complete before the first enter handler is called.
  data.hovered.insert(data.hovered.begin(), entering.begin(), entering.end());
  for (auto it = entering.rbegin(); it != entering.rend(); ++it)
    ExecuteEvents::Execute<IPointerEnterHandler>(it->Get(), [&](IPointerEnterHandler& h) { h.OnPointerEnter(data); });
}

void EventSystem::PointerDown(PointerEventData& data) {
  GameObject* hit = data.pointerCurrentRaycast.gameObject;
  data.eligibleForClick = true;
  // The preceding move measured the jump from the pointer's last known place, which is no movement
  // of this press.
  data.delta = {};
  data.dragging = false;
  // Set before OnInitializePotentialDrag, where a handler can turn it off to drag without a
  // threshold.
  data.useDragThreshold = true;
  data.pressPosition = data.position;
  data.pointerPressRaycast = data.pointerCurrentRaycast;
  // Comes before the down handlers, so a selection made by one of them is not cleared again.
  DeselectIfSelectionChanged(hit, data);

  GameObject* press = ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(hit, [&](IPointerDownHandler& h) { h.OnPointerDown(data); });
  // Lets an object that handles clicks but not downs become the press object, which PointerUp
  // requires for a click.
  if (!press) press = ExecuteEvents::GetEventHandler<IPointerClickHandler>(hit);

  const double now = Time::unscaledTime();
  // Time is measured from the previous press. At the default 0.3 s, presses on one object at 0.0,
  // 0.2 and 0.4 count 1, 2, 3; one at 0.8 starts again at 1.
  if (press && press == data.lastPress.Get() && now - data.clickTime < multiClickTime_)
    ++data.clickCount;
  else
    data.clickCount = 1;
  data.clickTime = now;

  data.pointerPress = press;
  data.rawPointerPress = hit;
  // Found separately from the press object, so a press on a button can still drag a handler above
  // it.
  data.pointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(hit);
  if (GameObject* drag = data.pointerDrag.Get())
    ExecuteEvents::Execute<IInitializePotentialDragHandler>(drag, [&](IInitializePotentialDragHandler& h) {
      h.OnInitializePotentialDrag(data);
    });
}

void EventSystem::PointerUp(PointerEventData& data) {
  GameObject* hit = data.pointerCurrentRaycast.gameObject;
  GameObject* press = data.pointerPress.Get();
  // Up, click and end of drag are sent in this order while the press and drag state is still set,
  // so handlers can read it.
  ExecuteEvents::Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
  GameObject* clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(hit);
  data.pointerClick = nullptr;
  // The object under the release must resolve to the very object that took the press, and the
  // pointer must not have left it in between.
  if (press && press == clickHandler && data.eligibleForClick) {
    data.pointerClick = press;
    ExecuteEvents::Execute<IPointerClickHandler>(press, [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
  }
  if (GameObject* drag = data.pointerDrag.Get(); drag && data.dragging)
    ExecuteEvents::Execute<IEndDragHandler>(drag, [&](IEndDragHandler& h) { h.OnEndDrag(data); });
  data.eligibleForClick = false;
  // Kept for the click count of the next press. It is null after a drag took the press away, so
  // counting restarts.
  data.lastPress = press;
  data.pointerPress = nullptr;
  data.rawPointerPress = nullptr;
  data.pointerDrag = nullptr;
  data.dragging = false;
  // A touch lifts off the screen: nothing is under it any more.
  if (data.pointerId >= 0) HandleEnterExit(data, nullptr);
}

void EventSystem::HandleDrag(PointerEventData& data) {
  GameObject* drag = data.pointerDrag.Get();
  if (!drag) return;
  if (!data.dragging) {
    const Vector2 moved = data.position - data.pressPosition;
    // Uses the straight distance from the press point: with the default 10, a move of (6, 8) is
    // exactly 10 and starts the drag, (6, 7) does not.
    if (data.useDragThreshold && moved.Magnitude() < static_cast<float>(dragThreshold_)) return;
    ExecuteEvents::Execute<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(data); });
    data.dragging = true;
    // Dragging something else than the pressed object releases the press: no click follows.
    if (GameObject* press = data.pointerPress.Get(); press && press != drag) {
      ExecuteEvents::Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
      data.eligibleForClick = false;
      data.pointerPress = nullptr;
      data.rawPointerPress = nullptr;
    }
  }
  // The target is read again because a handler above may have destroyed it. Events at an unchanged
  // position, such as a scroll, send no OnDrag.
  if (data.dragging && data.IsPointerMoving() && data.pointerDrag.Get())
    ExecuteEvents::Execute<IDragHandler>(data.pointerDrag.Get(), [&](IDragHandler& h) { h.OnDrag(data); });
}

void EventSystem::Key(const UiInputEvent& event) {
  KeyEventData data(this);
  data.key = event.key, data.character = event.character, data.modifiers = event.modifiers;
  data.down = event.kind == UiInputEvent::Kind::KeyDown;
  GameObject* selected = selected_.Get();
  // The key handler goes first; calling Use there suppresses both submit and Tab navigation.
  ExecuteEvents::Execute<IKeyHandler>(selected, [&](IKeyHandler& h) { h.OnKey(data); });
  if (!data.down || data.used) return;
  using input::KeyCode;
  if (event.key == KeyCode::Return || event.key == KeyCode::KeypadEnter) {
    BaseEventData submit(this);
    // The selection is read again, since the key handler may have changed it.
    ExecuteEvents::Execute<ISubmitHandler>(selected_.Get(), [&](ISubmitHandler& h) { h.OnSubmit(submit); });
  } else if (event.key == KeyCode::Tab && tabNavigation_ && !event.modifiers.control && !event.modifiers.alt) {
    Navigate(event.modifiers.shift);
  }
}

void EventSystem::Navigate(bool backwards) {
  // Tab order: reading order on the screen, top row first, left to right.
  std::vector<Selectable*> order;
  for (Selectable* s : Selectable::allSelectables())
    if (s->IsInteractable() && s->navigation().mode != Navigation::Mode::None) order.push_back(s);
  if (order.empty()) return;
  auto key = [](const Selectable* s) {
    auto* rt = dynamic_cast<RectTransform*>(s->transform());
    const auto c = rt ? rt->GetWorldCorners() : std::array<Vector3, 4>{};
    // Negating y puts higher objects first in an ascending sort: (10, 200), (80, 200), (10, 150)
    // keep that order. x decides only when the y values are exactly equal.
    return std::pair{-(c[1].y), c[1].x};
  };
  std::stable_sort(order.begin(), order.end(), [&](const Selectable* a, const Selectable* b) { return key(a) < key(b); });
  GameObject* selected = selected_.Get();
  auto it = std::find_if(order.begin(), order.end(), [&](Selectable* s) { return s->gameObject() == selected; });
  // With nothing in the order selected, Tab starts at the first entry and Shift+Tab at the last.
  size_t next = 0;
  if (it != order.end()) {
    const size_t i = static_cast<size_t>(it - order.begin());
    // Adding the size before subtracting keeps the unsigned index from wrapping: of 4 entries,
    // back from 0 gives (0 + 4 - 1) % 4 = 3, and forward from 3 gives 0.
    next = backwards ? (i + order.size() - 1) % order.size() : (i + 1) % order.size();
  } else if (backwards) {
    next = order.size() - 1;
  }
  SetSelectedGameObject(order[next]->gameObject());
}

}  // namespace platform
