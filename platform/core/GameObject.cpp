/*
 * Runs the life of objects and components, from creation through Awake, OnEnable, Start and
 * OnDisable to OnDestroy. An object is owned by its parent's child list or its scene's root list,
 * and changes of active or enabled state end up in ReconcileComponent, which compares the wanted
 * state with the callbacks already made. While a build is open, changed objects are only
 * collected, and the outermost EndBuild reconciles them. Destroy requests are queued, carried out
 * by RunDeferredDestroys, and the remains moved to dead lists rather than freed on the spot, since
 * callers may still hold references.
 */
#include "platform/core/GameObject.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/HierarchyEpoch.h"
#include "platform/core/PlatformLog.h"
#include "platform/core/Scene.h"
#include "platform/core/Templates.h"

namespace platform {

namespace {
// The phases that need a place in a scene's lists. kStart is left out because it is served once,
// from the start queue.
constexpr uint8_t kPerFrame = Component::kFixedUpdate | Component::kUpdate | Component::kLateUpdate;

bool Dead(const Object& o) { return !o.IsAlive(); }
}  // namespace

// ---- Component ----

Component::~Component() = default;

Transform* Component::transform() const { return gameObject_ ? gameObject_->transform() : nullptr; }

const std::string& Component::name() const {
  static const std::string kNone;
  return gameObject_ ? gameObject_->name() : kNone;
}

// Outside a build, OnEnable or OnDisable can run before this returns. A component being torn down
// just records the flag.
void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  if (!gameObject_ || destroying_ || destroyed_) return;
  gameObject_->NoteSubtreeChange();
  Engine& e = gameObject_->engine();
  if (e.Building())
    e.builtObjects_.push_back(gameObject_);
  else
    e.ReconcileComponent(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
  // The test is on the object's active state, not on enabled_, so a disabled component on an
  // active object can still start routines. ReconcileComponent matches this: it stops routines
  // when the object goes inactive, not when the component is disabled.
  if (!gameObject_ || destroying_ || destroyed_ || !gameObject_->activeInHierarchy()) {
    PlatformLog(LogLevel::Error, "Routine couldn't be started because the object '" + name() + "' of " + GetTypeName() +
                                     " is inactive or destroyed.");
    return {};
  }
  return gameObject_->engine().routines().Start(*this, std::move(routine));
}

void Component::StopRoutine(const RoutineHandle& handle) {
  if (gameObject_) gameObject_->engine().routines().Stop(handle, this);
}

void Component::StopAllRoutines() {
  if (gameObject_ && liveRoutines_ > 0) gameObject_->engine().routines().StopAll(*this);
}

// ---- GameObject ----

GameObject::GameObject(std::string name, Scene* scene) : name_(std::move(name)), scene_(scene) {}

GameObject::~GameObject() = default;

// Stamps this object and its ancestors with the current generation, so a change deep in a tree
// also shows at its root. The walk may stop early only because every stamp is carried upward
// straight away.
void GameObject::NoteSubtreeChange() {
  const uint64_t now = changeGeneration_;
  subtreeChange_ = now;
  // A parent stamped in this generation already has its own parents stamped.
  for (GameObject* p = parent_; p && p->subtreeChange_ != now; p = p->parent_) p->subtreeChange_ = now;
}

GameObject& GameObject::Create(std::string name) {
  Engine& e = Engine::Current();
  return e.NewObject(std::move(name), e.CreationScene(), nullptr);
}

GameObject& GameObject::Create(std::string name, Transform& parent) {
  GameObject* p = parent.gameObject();
  Engine& e = p->engine();
  // A child added to a dying parent would miss the marking pass of the teardown, so the new object
  // becomes a root and the caller still gets a usable reference.
  if (Dead(*p) || p->destroying_) {
    PlatformLog(LogLevel::Warning, "Object '" + name + "' made as a root: its parent '" + p->name() + "' is being destroyed.");
    return e.NewObject(std::move(name), e.CreationScene(), nullptr);
  }
  return e.NewObject(std::move(name), *p->scene_, p);
}

Engine& GameObject::engine() const { return scene_->engine_; }

bool GameObject::IsPersistent() const { return scene_ == &engine().scenes().persistentScene(); }

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active || destroying_ || Dead(*this)) return;
  activeSelf_ = active;
  NoteSubtreeChange();
  engine().Reconcile(*this);
}

const std::string& GameObject::templateKey() const {
  static const std::string kNone;
  return template_ ? template_->key : kNone;
}

// Takes ownership in every case: when the object is being destroyed, the component is freed on
// return and the result is null. Otherwise the owner and the phases are set before reconciling,
// because Awake and QueueStart depend on them.
Component* GameObject::Attach(std::unique_ptr<Component> component, uint8_t phases) {
  if (destroying_ || Dead(*this)) {
    PlatformLog(LogLevel::Error,
                "Cannot add " + component->GetTypeName() + " to '" + name_ + "': the object is being destroyed.");
    return nullptr;
  }
  Component* raw = component.get();
  raw->gameObject_ = this;
  raw->phases_ = phases;
  components_.push_back(std::move(component));
  NoteSubtreeChange();
  Engine& e = engine();
  if (e.Building())
    e.builtObjects_.push_back(this);
  else
    e.ReconcileComponent(*raw);
  return raw;
}

// Swaps the transform without any lifecycle callbacks. The replacement inherits the awoken and
// enabled flags, so an object already awake does not get a second Awake or OnEnable, while one
// still under construction gets its first when the build ends.
Component* GameObject::ReplaceTransform(std::unique_ptr<Transform> replacement) {
  if (destroying_ || Dead(*this)) {
    PlatformLog(LogLevel::Error, "Cannot replace the transform of '" + name_ + "': the object is being destroyed.");
    return nullptr;
  }
  Transform* old = transform_;
  replacement->localPosition_ = old->localPosition_;
  replacement->localRotation_ = old->localRotation_;
  replacement->localScale_ = old->localScale_;
  replacement->gameObject_ = this;
  replacement->awoken_ = old->awoken_;
  replacement->enableCalled_ = old->enableCalled_;
  replacement->started_ = true;
  transform_ = replacement.get();
  HierarchyEpoch::NoteChange();
  NoteSubtreeChange();
  old->MarkDestroyed();
  // The transform sits at index 0: NewObject adds it first and DestroyComponentNow refuses to
  // remove it. The old one goes to the dead list because references to it may still be in use.
  engine().deadComponents_.push_back(std::move(components_[0]));
  components_[0] = std::move(replacement);
  return transform_;
}

// ---- Engine: the object model ----

GameObject& Engine::NewObject(std::string name, Scene& scene, GameObject* parent) {
  std::unique_ptr<GameObject> owned(new GameObject(std::move(name), &scene));
  GameObject& g = *owned;
  auto t = std::make_unique<Transform>();
  t->gameObject_ = &g;
  t->started_ = true;
  g.transform_ = t.get();
  g.components_.push_back(std::move(t));
  if (parent) {
    g.parent_ = parent;
    // A new object has had no SetActive call yet, so its state in the hierarchy is simply its
    // parent's.
    g.activeInHierarchy_ = parent->activeInHierarchy_;
    parent->children_.push_back(std::move(owned));
  } else {
    scene.roots_.push_back(std::move(owned));
  }
  g.NoteSubtreeChange();
  if (Building())
    builtObjects_.push_back(&g);
  else
    ReconcileComponent(*g.transform_);
  return g;
}

Scene& Engine::CreationScene() { return buildScenes_.empty() ? scenes_->GetActiveScene() : *buildScenes_.back(); }

// Builds nest, and a null scene means the one the enclosing build creates in, or the active scene
// at the outermost level. Each call needs a matching EndBuild.
void Engine::BeginBuild(Scene* scene) {
  ++buildDepth_;
  buildScenes_.push_back(scene ? scene : &CreationScene());
}

void Engine::EndBuild() {
  buildScenes_.pop_back();
  // With two builds open, the inner end takes the depth from 2 to 1 and returns; only the outer
  // one wakes the objects.
  if (--buildDepth_ > 0) return;
  // Awake everything the builders made, parents before children, in the order they were made.
  std::vector<GameObject*> built = std::move(builtObjects_);
  builtObjects_.clear();
  Dispatch d(*this);
  // The list was moved out first because callbacks may open builds that fill builtObjects_ again.
  // An object listed twice does no harm: the second Reconcile finds nothing left to change.
  for (GameObject* g : built)
    if (!g->destroying_ && !Dead(*g)) Reconcile(*g);
}

void Engine::Reconcile(GameObject& root) {
  if (root.destroying_ || Dead(root)) return;
  // A callback can call SetActive and re-enter this method, so each nesting depth has its own
  // scratch vectors. They are held by pointer, which keeps the outer call's reference valid when
  // the pool grows.
  if (reconcileDepth_ == reconcileScratch_.size()) reconcileScratch_.push_back(std::make_unique<ReconcileScratch>());
  ReconcileScratch& scratch = *reconcileScratch_[reconcileDepth_];
  struct Level {
    size_t& depth;
    explicit Level(size_t& d) : depth(d) { ++depth; }
    ~Level() { --depth; }
  } level(reconcileDepth_);
  std::vector<GameObject*>& order = scratch.order;
  order.clear();
  const bool parentActive = !root.parent_ || root.parent_->activeInHierarchy_;
  // Flags of the whole subtree are settled before the first callback, so an Awake that looks at a
  // descendant sees its new state.
  UpdateHierarchyFlags(root, parentActive, order);
  if (Building()) {
    builtObjects_.push_back(&root);
    return;
  }
  Dispatch d(*this);
  std::vector<Component*>& components = scratch.components;
  for (GameObject* g : order) {
    if (g->destroying_ || Dead(*g)) continue;
    components.clear();
    // Works on a copy because a callback may attach components and reallocate the object's list.
    // Those additions are reconciled by Attach itself.
    for (auto& c : g->components_) components.push_back(c.get());
    for (Component* c : components) ReconcileComponent(*c);
  }
}

void Engine::UpdateHierarchyFlags(GameObject& g, bool parentActive, std::vector<GameObject*>& order) {
  // Parents come before children in the order, and an inactive parent wins: with parentActive
  // false and activeSelf_ true the result is false, which is then passed down.
  g.activeInHierarchy_ = parentActive && g.activeSelf_;
  order.push_back(&g);
  for (auto& child : g.children_) UpdateHierarchyFlags(*child, g.activeInHierarchy_, order);
}

// Moves one component to the state its flags ask for; repeated calls do nothing once it is there.
// Awake depends on the object being active but not on enabled_, so a disabled component is still
// awoken.
void Engine::ReconcileComponent(Component& c) {
  if (c.destroying_ || Dead(c) || !c.gameObject_) return;
  GameObject& g = *c.gameObject_;
  Dispatch d(*this);
  bool active = g.activeInHierarchy_ && !g.destroying_;
  if (active && !c.awoken_) {
    c.awoken_ = true;
    Invoke(c, "Awake", [&] { c.Awake(); });
    if (c.destroying_ || Dead(c)) return;
    // Awake may have deactivated or destroyed the object, so the earlier answer no longer counts.
    active = g.activeInHierarchy_ && !g.destroying_;
  }
  if (!active && c.liveRoutines_ > 0) routines_->StopAll(c);
  const bool want = active && c.enabled_ && c.awoken_;
  if (want && !c.enableCalled_) {
    // Set before the callback so that re-entry works: if OnEnable calls SetEnabled(false), the
    // nested call sees want false and enableCalled_ true, and makes the matching OnDisable.
    c.enableCalled_ = true;
    g.NoteSubtreeChange();
    if (!c.started_)
      QueueStart(c);
    else if (c.phases_ & kPerFrame)
      g.scene_->Register(c);
    Invoke(c, "OnEnable", [&] { c.OnEnable(); });
  } else if (!want && c.enableCalled_) {
    c.enableCalled_ = false;
    g.NoteSubtreeChange();
    if (c.listScene_) c.listScene_->Unregister(c);
    Invoke(c, "OnDisable", [&] { c.OnDisable(); });
  }
}

void Engine::QueueStart(Component& c) {
  // A slot of 0 or more means already queued, so disabling and enabling before the start pass does
  // not queue the component twice.
  if (c.started_ || c.startSlot_ >= 0) return;
  // A component with only per-frame phases still goes through the queue, because RunStarts is what
  // registers it for the first time.
  if (!(c.phases_ & (Component::kStart | kPerFrame))) {
    c.started_ = true;  // nothing to start and nothing per frame
    return;
  }
  c.startSlot_ = static_cast<int32_t>(startQueue_.size());
  startQueue_.push_back(&c);
}

void Engine::RunStarts() {
  phase_ = FramePhase::Start;
  // Starts made by a Start run in the same pass.
  for (size_t i = 0; i < startQueue_.size(); ++i) {
    Component* c = startQueue_[i];
    if (!c) continue;
    // The slot is released before Start runs, so a teardown during Start does not touch the queue
    // entry.
    startQueue_[i] = nullptr;
    c->startSlot_ = -1;
    if (!c->enableCalled_) continue;  // disabled meanwhile: queued again when next enabled
    c->started_ = true;
    ++dispatchDepth_;
    if (c->phases_ & Component::kStart) Invoke(*c, "Start", [c] { c->Start(); });
    // Start may have disabled the component, which must then stay out of the lists. If it disabled
    // and re-enabled it, ReconcileComponent has already registered it, and the listScene_ test
    // prevents a second entry.
    if (c->enableCalled_ && !c->destroying_ && !Dead(*c) && (c->phases_ & kPerFrame) && !c->listScene_)
      c->gameObject_->scene_->Register(*c);
    if (--dispatchDepth_ == 0) ReclaimIfIdle();
  }
  startQueue_.clear();
}

void Engine::RequestDestroy(Object& object) {
  if (object.destroyRequested_) return;
  // Only the transform currently in use is refused, since an object can't exist without one.
  if (auto* t = dynamic_cast<Transform*>(&object); t && t->gameObject() && t->gameObject()->transform() == t) {
    PlatformLog(LogLevel::Error, "Destroying the transform of '" + t->name() + "' is not allowed; destroy the object.");
    return;
  }
  object.destroyRequested_ = true;
  pendingDestroys_.emplace_back(&object);
}

void Engine::RunDeferredDestroys() {
  phase_ = FramePhase::Destroy;
  // Destroys requested by an OnDestroy here are carried out in the same pass.
  for (size_t i = 0; i < pendingDestroys_.size(); ++i) {
    Object* o = pendingDestroys_[i].Get();
    if (!o) continue;
    if (auto* g = dynamic_cast<GameObject*>(o))
      DestroyObjectNow(*g);
    else if (auto* c = dynamic_cast<Component*>(o))
      DestroyComponentNow(*c);
  }
  pendingDestroys_.clear();
}

std::vector<std::unique_ptr<GameObject>>& Engine::Siblings(GameObject& g) {
  return g.parent_ ? g.parent_->children_ : g.scene_->roots_;
}

std::unique_ptr<GameObject> Engine::Detach(GameObject& g) {
  if (g.parent_) g.parent_->NoteSubtreeChange();
  auto& siblings = Siblings(g);
  auto it = std::find_if(siblings.begin(), siblings.end(), [&](const auto& p) { return p.get() == &g; });
  if (it == siblings.end()) return nullptr;
  std::unique_ptr<GameObject> owned = std::move(*it);
  siblings.erase(it);
  return owned;
}

void Engine::DestroyObjectNow(GameObject& g) {
  // When a parent and its child are both queued, tearing down the parent also finishes the child,
  // and the child's own entry ends here.
  if (g.destroying_ || Dead(g)) return;
  std::unique_ptr<GameObject> owned = Detach(g);
  if (owned) TearDown(std::move(owned));
}

void Engine::MarkDestroying(GameObject& g) {
  g.destroying_ = true;
  for (auto& c : g.components_) c->destroying_ = true;
  for (auto& child : g.children_) MarkDestroying(*child);
}

// Works in passes over the whole subtree: mark everything, make every OnDisable call, then every
// OnDestroy call. Marking first makes SetActive, Attach and StartRoutine refuse or ignore requests
// made by those callbacks.
void Engine::TearDown(std::unique_ptr<GameObject> owned) {
  Dispatch d(*this);
  GameObject& g = *owned;
  MarkDestroying(g);
  DisableForTeardown(g);
  FinishTeardown(g);
  deadObjects_.push_back(std::move(owned));
}

// Does the disabling directly, because ReconcileComponent returns at once for a component marked
// as destroying.
void Engine::DisableForTeardown(Component& c) {
  if (c.liveRoutines_ > 0) routines_->StopAll(c);
  if (c.enableCalled_) {
    c.enableCalled_ = false;
    if (c.gameObject_) c.gameObject_->NoteSubtreeChange();
    if (c.listScene_) c.listScene_->Unregister(c);
    Invoke(c, "OnDisable", [&] { c.OnDisable(); });
  }
}

void Engine::FinishTeardown(Component& c) {
  if (c.liveRoutines_ > 0) routines_->StopAll(c);  // started by an OnDisable
  // A component whose object was never active had no Awake, so it gets no OnDestroy either.
  if (c.awoken_) Invoke(c, "OnDestroy", [&] { c.OnDestroy(); });
  // Cleared after OnDestroy, so its handlers can still be called during that callback but not once
  // the component is marked destroyed.
  c.subscriptions_.Clear();
  if (c.startSlot_ >= 0) {
    // The entry is nulled rather than erased because the other components' startSlot_ values are
    // indexes: with slots 0, 1 and 2 in use, erasing 1 would leave the last component pointing
    // past its entry.
    startQueue_[static_cast<size_t>(c.startSlot_)] = nullptr;
    c.startSlot_ = -1;
  }
  c.MarkDestroyed();
}

void Engine::DisableForTeardown(GameObject& g) {
  for (auto& c : g.components_) DisableForTeardown(*c);
  for (auto& child : g.children_) DisableForTeardown(*child);
}

void Engine::FinishTeardown(GameObject& g) {
  for (auto& c : g.components_) FinishTeardown(*c);
  // Marked between its own components and its children, so a child's OnDestroy already finds its
  // parent object destroyed.
  g.MarkDestroyed();
  for (auto& child : g.children_) FinishTeardown(*child);
}

void Engine::DestroyComponentNow(Component& c) {
  if (c.destroying_ || Dead(c)) return;
  GameObject* g = c.gameObject_;
  if (!g) return;
  if (&c == g->transform_) {
    PlatformLog(LogLevel::Error, "Destroying the transform of '" + g->name() + "' is not allowed; destroy the object.");
    return;
  }
  if (g->destroying_) return;  // the whole object is on its way out
  Dispatch d(*this);
  c.destroying_ = true;
  DisableForTeardown(c);
  FinishTeardown(c);
  // Searched for only now, as the callbacks above may have changed the list and made an earlier
  // iterator invalid.
  auto it = std::find_if(g->components_.begin(), g->components_.end(), [&](const auto& p) { return p.get() == &c; });
  if (it != g->components_.end()) {
    deadComponents_.push_back(std::move(*it));
    g->components_.erase(it);
  }
  g->NoteSubtreeChange();
}

void Engine::AssignScene(GameObject& g, Scene& scene) {
  g.scene_ = &scene;
  for (auto& cp : g.components_) {
    Component& c = *cp;
    // Only components already in a scene's lists change lists. Disabled ones and those waiting for
    // Start have no listScene_ and will register with the new scene_ later.
    if (c.listScene_ && c.listScene_ != &scene) {
      c.listScene_->Unregister(c);
      scene.Register(c);
    }
  }
  for (auto& child : g.children_) AssignScene(*child, scene);
}

void Engine::MoveToScene(GameObject& g, Scene& scene) {
  if (g.scene_ == &scene) return;
  std::unique_ptr<GameObject> owned = Detach(g);
  if (!owned) return;
  scene.roots_.push_back(std::move(owned));
  AssignScene(g, scene);
}

void Engine::MakePersistent(GameObject& g) { MoveToScene(g, scenes_->persistentScene()); }

void Engine::LogCallbackException(const Object& target, const char* what, std::exception_ptr error) {
  PlatformLog(LogLevel::Error, std::string("Exception in ") + what + " of " + target.GetTypeName() + " on '" + target.name() +
                                   "': " + detail::ExceptionText(error));
}

namespace detail {
// The persistent scene comes first, then the others in index order. Without a current engine the
// result is empty.
std::vector<Scene*> ScenesForSearch() {
  std::vector<Scene*> out;
  Engine* e = Engine::TryCurrent();
  if (!e) return out;
  SceneManager& sm = e->scenes();
  out.push_back(&sm.persistentScene());
  for (int i = 0; i < sm.sceneCount(); ++i) out.push_back(sm.GetSceneAt(i));
  return out;
}
}  // namespace detail

}  // namespace platform
