#pragma once
// Component: the unit of behaviour attached to a GameObject. Derive from it and override the
// callbacks you need (with any access; the base declares them public so the engine can tell
// which per-frame callbacks a class overrides and calls only those).
//
// Callback order (see Engine.h for the frame):
// - Awake: once, when the component first sits on an object that is active in the hierarchy:
//   inside AddComponent for a live object; after the whole scene or template has been built for
//   objects made by a scene or template builder (so a loaded scene's awakes all run before any
//   of its starts). Runs even when the component is disabled.
// - OnEnable / OnDisable: each time the component becomes enabled and active in the hierarchy,
//   and stops being so (deactivation, disabling, destruction).
// - Start: once, at the start of the first frame in which the component is enabled, before its
//   first FixedUpdate/Update; never inside the call that created it.
// - FixedUpdate, Update, LateUpdate: per frame while enabled and active, after Start.
// - OnDestroy: once, when the component or its object is destroyed, if Awake ran.
// An exception escaping a callback is logged and the engine goes on with the next one.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"

namespace platform {

class GameObject;
class Transform;
class Scene;

class Component : public Object {
 public:
  ~Component() override;

  GameObject* gameObject() const { return gameObject_; }
  Transform* transform() const;
  // The name of the object the component is on.
  const std::string& name() const override;

  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // Enabled, on an object active in the hierarchy, and not torn down.
  bool isActiveAndEnabled() const { return enableCalled_; }

  // Component queries on the component's object (see GameObject).
  template <typename T>
  T* GetComponent() const;
  template <typename T>
  std::vector<T*> GetComponents() const;
  template <typename T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <typename T>
  T* GetComponentInParent(bool includeInactive = false) const;

  // Starts a routine hosted by this component. Refused (empty handle, log line) when the object
  // is not active in the hierarchy or the component is being destroyed.
  RoutineHandle StartRoutine(Routine routine);
  // Stops one routine of this component; a handle of another host's routine is ignored.
  void StopRoutine(const RoutineHandle& handle);
  void StopAllRoutines();

  // Subscribes for as long as the component lives: the subscription is undone when the
  // component is destroyed, right after its OnDestroy.
  template <typename... Args, typename F>
  void Listen(Event<Args...>& event, F&& handler) {
    subscriptions_ += event.Subscribe(std::forward<F>(handler));
  }
  void KeepSubscription(Subscription subscription) { subscriptions_ += std::move(subscription); }

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void FixedUpdate() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

  // Families a class belongs to, so that scans run every frame (the UI pass) can pick components
  // without a dynamic_cast each. A family base declares kFamilies as its base's value plus its
  // own bit (ZIRE_COMPONENT_FAMILY); AddComponent records the most derived class's value.
  static constexpr uint32_t kFamilies = 0;
  uint32_t families() const { return families_; }

  // The place of a class among the per-frame callbacks of its scene: lower values run first,
  // equal values in the order the components started. A class sets its own with
  // `static constexpr int32_t kExecutionOrder = n;` (the game's values are in one table).
  static constexpr int32_t kExecutionOrder = 0;
  int32_t executionOrder() const { return executionOrder_; }

  // Per-frame callbacks a class takes part in.
  enum Phase : uint8_t { kStart = 1, kFixedUpdate = 2, kUpdate = 4, kLateUpdate = 8 };
  template <typename T>
  static constexpr uint8_t PhasesOf();

 protected:
  Component() = default;

 private:
  friend class GameObject;
  friend class Engine;
  friend class Scene;
  friend class RoutineScheduler;

  GameObject* gameObject_ = nullptr;
  SubscriptionSet subscriptions_;
  Scene* listScene_ = nullptr;  // the scene whose per-frame list holds this component
  int32_t listSlot_ = -1;
  int32_t startSlot_ = -1;  // index in the engine's start queue
  int32_t liveRoutines_ = 0;
  uint32_t families_ = 0;
  int32_t executionOrder_ = 0;
  uint8_t phases_ = 0;
  bool enabled_ = true;
  bool awoken_ = false;
  bool enableCalled_ = false;
  bool started_ = false;
};

// Inside a family base class: its bit, its value of kFamilies, and its name as the family's root.
#define ZIRE_COMPONENT_FAMILY(SELF, BASE, BIT)                         \
  static constexpr uint32_t kFamilyBit = (BIT);                        \
  static constexpr uint32_t kFamilies = BASE::kFamilies | (BIT);       \
  using FamilyRoot = SELF

namespace detail {
// Whether T (or a class between it and Component) declares the callback. An override that is
// not public cannot be inspected, so it counts as present.
#define ZIRE_COMPONENT_OVERRIDES(NAME)                                              \
  template <typename T>                                                              \
  constexpr bool Overrides##NAME() {                                                 \
    if constexpr (requires { &T::NAME; })                                            \
      return !std::is_same_v<decltype(&T::NAME), void (::platform::Component::*)()>; \
    else                                                                             \
      return true;                                                                   \
  }
ZIRE_COMPONENT_OVERRIDES(Start)
ZIRE_COMPONENT_OVERRIDES(FixedUpdate)
ZIRE_COMPONENT_OVERRIDES(Update)
ZIRE_COMPONENT_OVERRIDES(LateUpdate)
#undef ZIRE_COMPONENT_OVERRIDES
}  // namespace detail

template <typename T>
constexpr uint8_t Component::PhasesOf() {
  return static_cast<uint8_t>((detail::OverridesStart<T>() ? kStart : 0) |
                              (detail::OverridesFixedUpdate<T>() ? kFixedUpdate : 0) |
                              (detail::OverridesUpdate<T>() ? kUpdate : 0) |
                              (detail::OverridesLateUpdate<T>() ? kLateUpdate : 0));
}

}  // namespace platform
