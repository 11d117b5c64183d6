#pragma once
// EventSystem: turns the UI input queue into handler calls on components.
//
// One event system is current at a time (the newest enabled one; none is possible). Each frame,
// in its Update, it takes the queued input events (its own queue when given one, else the
// process-wide CurrentUiInput() that the window back end fills) and dispatches them:
// - pointers: a raycast finds the topmost raycast-target graphic under the point (reverse draw
//   order: canvas sort order, then depth-first sibling order), skipping graphics under canvas
//   groups that do not block raycasts and points outside their clip. The object hit is the
//   current raycast object; each handler call goes to the nearest object at or above it that
//   has a component of the handler's interface (active and enabled);
// - enter/exit follow the hovered object and its parents; down goes to the pressed object; a
//   click is a release over the object that got the down, and leaving that object while
//   pressed cancels the click; a move of more than dragThreshold pixels while pressed begins a
//   drag (which also cancels the click of another object than the dragged one);
// - touches are the left button of their own pointer; the mouse is pointer -1;
// - key, text and composition events go to the selected object; Return and keypad Enter not
//   used by a key handler submit it; after the events, the selected object gets its
//   per-frame update (IUpdateSelectedHandler).
// The raycast reads the canvases as they stand (rects are brought up to date), so an object
// built in this frame can be hit in this frame.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/input/KeyCode.h"
#include "platform/ui/UiInput.h"

namespace platform {

class EventSystem;
class Graphic;

class BaseEventData {
 public:
  explicit BaseEventData(EventSystem* system) : eventSystem(system) {}
  virtual ~BaseEventData() = default;
  EventSystem* eventSystem = nullptr;
  // A handler that consumed the event sets it; later steps of the same event then skip it.
  bool used = false;
  void Use() { used = true; }
  GameObject* selectedObject() const;
};

struct RaycastResult {
  GameObject* gameObject = nullptr;  // the graphic's object
  Graphic* graphic = nullptr;
  Vector2 screenPosition;
  int32_t depth = 0;  // position in draw order (higher: drawn later, on top)
  float distance = 0;  // from the camera, for a hit in the world (graphic is then null)
  bool isValid() const { return gameObject != nullptr; }
};

class PointerEventData final : public BaseEventData {
 public:
  using BaseEventData::BaseEventData;
  PointerButton button = PointerButton::Left;
  int32_t pointerId = -1;
  Vector2 position;
  Vector2 delta;
  Vector2 pressPosition;
  Vector2 scrollDelta;
  Ref<GameObject> pointerEnter;         // the object under the pointer (the raycast hit)
  Ref<GameObject> pointerPress;         // the object that took the down
  Ref<GameObject> rawPointerPress;      // the object hit by the down, handler or not
  Ref<GameObject> lastPress;            // the press object of the previous release
  Ref<GameObject> pointerDrag;          // the object that takes drag events
  Ref<GameObject> pointerClick;         // the object that got the click
  RaycastResult pointerCurrentRaycast;  // objects in it are valid for the current call only
  RaycastResult pointerPressRaycast;
  std::vector<Ref<GameObject>> hovered;  // objects the pointer is inside, deepest first
  bool eligibleForClick = false;
  bool dragging = false;
  bool useDragThreshold = true;
  int32_t clickCount = 0;
  double clickTime = 0;  // unscaled time of the last click
  bool IsPointerMoving() const { return delta.x != 0 || delta.y != 0; }
};

class KeyEventData final : public BaseEventData {
 public:
  using BaseEventData::BaseEventData;
  input::KeyCode key = input::KeyCode::None;
  uint32_t character = 0;
  KeyModifiers modifiers;
  bool down = true;  // false: a key release
};

class TextEventData final : public BaseEventData {
 public:
  using BaseEventData::BaseEventData;
  std::string text;
  int32_t compositionCursor = 0;
};

// ---- handler interfaces: a component implements the ones it answers ----
class IEventSystemHandler {
 public:
  virtual ~IEventSystemHandler() = default;
};
class IPointerEnterHandler : public virtual IEventSystemHandler {
 public:
  virtual void OnPointerEnter(PointerEventData& eventData) = 0;
};
class IPointerExitHandler : public virtual IEventSystemHandler {
 public:
  virtual void OnPointerExit(PointerEventData& eventData) = 0;
};
class IPointerDownHandler : public virtual IEventSystemHandler {
 public:
  virtual void OnPointerDown(PointerEventData& eventData) = 0;
};
class IPointerUpHandler : public virtual IEventSystemHandler {
 public:
  virtual void OnPointerUp(PointerEventData& eventData) = 0;
};
class IPointerClickHandler : public virtual IEventSystemHandler {
 public:
  virtual void OnPointerClick(PointerEventData& eventData) = 0;
};
class IInitializePotentialDragHandler : public virtual IEventSystemHandler {
 public:
  virtual void OnInitializePotentialDrag(PointerEventData& eventData) = 0;
};
class IBeginDragHandler : public virtual IEventSystemHandler {
 public:
  virtual void OnBeginDrag(PointerEventData& eventData) = 0;
};
class IDragHandler : public virtual IEventSystemHandler {
 public:
  virtual void OnDrag(PointerEventData& eventData) = 0;
};
class IEndDragHandler : public virtual IEventSystemHandler {
 public:
  virtual void OnEndDrag(PointerEventData& eventData) = 0;
};
class IScrollHandler : public virtual IEventSystemHandler {
 public:
  virtual void OnScroll(PointerEventData& eventData) = 0;
};
class ISelectHandler : public virtual IEventSystemHandler {
 public:
  virtual void OnSelect(BaseEventData& eventData) = 0;
};
class IDeselectHandler : public virtual IEventSystemHandler {
 public:
  virtual void OnDeselect(BaseEventData& eventData) = 0;
};
class ISubmitHandler : public virtual IEventSystemHandler {
 public:
  virtual void OnSubmit(BaseEventData& eventData) = 0;
};
class IUpdateSelectedHandler : public virtual IEventSystemHandler {
 public:
  virtual void OnUpdateSelected(BaseEventData& eventData) = 0;
};
// Key presses and releases of the selected object.
class IKeyHandler : public virtual IEventSystemHandler {
 public:
  virtual void OnKey(KeyEventData& eventData) = 0;
};
// Committed text (typed characters, IME results) for the selected object.
class ITextInputHandler : public virtual IEventSystemHandler {
 public:
  virtual void OnTextInput(TextEventData& eventData) = 0;
};
// The IME's pending composition for the selected object (empty text: none).
class ICompositionHandler : public virtual IEventSystemHandler {
 public:
  virtual void OnComposition(TextEventData& eventData) = 0;
};

// Calls a handler interface on objects (the engine-independent half of the event system).
class ExecuteEvents {
 public:
  ExecuteEvents() = delete;
  // Calls `call` on every active, enabled component of `target` that implements H. Returns
  // whether there was one.
  template <typename H, typename F>
  static bool Execute(GameObject* target, F&& call) {
    if (!target || !target->IsAlive() || !target->activeInHierarchy()) return false;
    bool any = false;
    // By index: a handler may add components.
    for (size_t i = 0; i < target->componentCount(); ++i) {
      Component* c = target->GetComponentAt(i);
      if (!c || !c->IsAlive() || !c->isActiveAndEnabled()) continue;
      if (H* h = dynamic_cast<H*>(c)) {
        call(*h);
        any = true;
      }
    }
    return any;
  }
  // Whether the object has an active, enabled component implementing H.
  template <typename H>
  static bool CanHandle(const GameObject* target) {
    if (!target || !target->IsAlive() || !target->activeInHierarchy()) return false;
    for (size_t i = 0; i < target->componentCount(); ++i) {
      Component* c = target->GetComponentAt(i);
      if (c && c->IsAlive() && c->isActiveAndEnabled() && dynamic_cast<H*>(c)) return true;
    }
    return false;
  }
  // The nearest object at or above `start` that handles H, or null.
  template <typename H>
  static GameObject* GetEventHandler(GameObject* start) {
    for (Transform* t = start ? start->transform() : nullptr; t; t = t->parent())
      if (CanHandle<H>(t->gameObject())) return t->gameObject();
    return nullptr;
  }
  // Executes on the nearest handler at or above `start`; returns the object that handled it.
  template <typename H, typename F>
  static GameObject* ExecuteHierarchy(GameObject* start, F&& call) {
    GameObject* target = GetEventHandler<H>(start);
    if (target) Execute<H>(target, std::forward<F>(call));
    return target;
  }
};

// A source of pointer targets behind the canvases: the world's colliders under the main camera.
// The event system asks the enabled raycasters when no canvas graphic is under the pointer.
class IPointerRaycaster {
 public:
  virtual ~IPointerRaycaster() = default;
  // The nearest object under a screen point; false when there is none.
  virtual bool RaycastPointer(Vector2 screenPoint, RaycastResult& result) const = 0;
  static void Add(IPointerRaycaster* raycaster);
  static void Remove(IPointerRaycaster* raycaster);
  static const std::vector<IPointerRaycaster*>& All();
};

class EventSystem final : public Component {
 public:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  // The current event system, or null when there is none.
  static EventSystem* current();

  GameObject* currentSelectedGameObject() const { return selected_.Get(); }
  // Deselects the old object and selects the new one (null: none). A call made from inside a
  // select or deselect handler is refused with a log line.
  void SetSelectedGameObject(GameObject* selected);
  void SetSelectedGameObject(GameObject* selected, BaseEventData& eventData);
  bool alreadySelecting() const { return selecting_; }
  // The object under the most recently moved pointer in the last dispatch (null: nothing).
  GameObject* currentRaycastObject() const { return lastRaycast_.Get(); }
  bool IsPointerOverGameObject(int32_t pointerId = -1) const;

  // Pixels a press must move before it becomes a drag.
  int32_t pixelDragThreshold() const { return dragThreshold_; }
  void SetPixelDragThreshold(int32_t px) { dragThreshold_ = px < 0 ? 0 : px; }
  // Seconds between two clicks that count as a double click.
  double multiClickTime() const { return multiClickTime_; }
  void SetMultiClickTime(double s) { multiClickTime_ = s; }
  // Whether Tab moves the selection to the next selectable (Shift+Tab: back).
  bool tabNavigation() const { return tabNavigation_; }
  void SetTabNavigation(bool v) { tabNavigation_ = v; }

  // The queue to read; null (the default) reads CurrentUiInput().
  void SetInputQueue(UiInputQueue* queue) { queue_ = queue; }

  // Every raycast-target graphic under a screen point, topmost first.
  void RaycastAll(Vector2 screenPoint, std::vector<RaycastResult>& out) const;
  // The topmost graphic; without one, the nearest world object of the pointer raycasters.
  RaycastResult Raycast(Vector2 screenPoint) const;

  // Dispatches events at once (what Update does with the queue's events).
  void Dispatch(const UiInputEvent& event);
  // Sends the per-frame update to the selected object.
  void UpdateSelected();

  // The state kept for a pointer (created on its first event).
  PointerEventData& GetPointerData(int32_t pointerId);

  // Raised when the selection changed (new selection; may be null).
  Event<GameObject*> onSelectionChanged;

 private:
  void PointerMove(PointerEventData& data, Vector2 position);
  void PointerDown(PointerEventData& data);
  void PointerUp(PointerEventData& data);
  void HandleEnterExit(PointerEventData& data, GameObject* newEnter);
  void HandleDrag(PointerEventData& data);
  void Key(const UiInputEvent& event);
  void Navigate(bool backwards);
  void DeselectIfSelectionChanged(GameObject* hit, BaseEventData& data);

  Ref<GameObject> selected_;
  Ref<GameObject> lastRaycast_;
  std::vector<std::unique_ptr<PointerEventData>> pointers_;
  UiInputQueue* queue_ = nullptr;
  int32_t dragThreshold_ = 10;
  double multiClickTime_ = 0.3;
  bool selecting_ = false;
  bool tabNavigation_ = true;
};

}  // namespace platform
