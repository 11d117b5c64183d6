#pragma once
// Engine: the frame loop and the owner of the scenes, routines, templates and pending
// operations. One engine is current per process (the newest one constructed); static helpers
// (GameObject::Create, Object::Destroy, Time, Templates) reach it.
//
// One frame, in this order:
//   1. time: the frame's delta from the clock (clamped to maximumDeltaTime, then scaled);
//   2. OnSampleInput: input back ends sample keys and touches;
//   3. operations: every tracked AsyncOperation advances one step (scene loads activate here,
//      completion callbacks run here);
//   4. Start of every component enabled since the last frame;
//   5. FixedUpdate, as many fixed steps as the frame's time covers (fixedDeltaTime each);
//   6. Update;
//   7. routines: every routine whose wait is over resumes;
//   8. LateUpdate;
//   9. EndOfFrame waits;
//  10. deferred destroys (Object::Destroy), then the memory of everything destroyed is reclaimed.
// Per-frame callbacks run scene by scene: the persistent objects first, then the loaded scenes in
// load order; inside a scene, in the order the components started (or moved into the scene).
//
// Manual mode (tests): constructed with a ManualClock, Step(dt) advances that clock by dt and
// runs one frame, so long waits run instantly and deterministically.

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/AsyncOperation.h"
#include "platform/core/Clock.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"

namespace platform {

class Component;
class GameObject;
class RoutineScheduler;
class Scene;
class SceneManager;
namespace detail {
struct TemplateRegistry;
}

enum class FramePhase { Idle, Input, Operations, Start, FixedUpdate, Update, Routines, LateUpdate, EndOfFrame, Destroy };

class Engine {
 public:
  struct Options {
    // Manual mode when set: Step advances this clock. Otherwise the process clock is read.
    ManualClock* manualClock = nullptr;
    double fixedDeltaTime = 0.02;
    double maximumDeltaTime = 1.0 / 3.0;
    // The frame length Step() and RunFor use when not told.
    double defaultStep = 1.0 / 60.0;
  };
  static Options Manual(ManualClock& clock) {
    Options o;
    o.manualClock = &clock;
    return o;
  }

  Engine();
  explicit Engine(Options options);
  // Tears every object down (their OnDisable/OnDestroy run) and stops every routine.
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  // The current engine; throws std::logic_error when there is none (a setup fault).
  static Engine& Current();
  static Engine* TryCurrent();

  // Runs one frame with the delta measured on the clock.
  void RunFrame();
  // Manual mode: advances the manual clock and runs one frame. Without a manual clock it logs
  // an error and runs nothing.
  void Step(double seconds);
  void Step() { Step(options_.defaultStep); }
  void StepFrames(int frames) {
    for (int i = 0; i < frames; ++i) Step();
  }
  // Manual mode: frames of defaultStep until `seconds` have passed (the last one may be shorter).
  void RunFor(double seconds);
  bool IsManual() const { return options_.manualClock != nullptr; }

  // Time, as read by components (see also platform::Time).
  uint64_t frameCount() const { return frameCount_; }
  double time() const { return time_; }
  double deltaTime() const { return phase_ == FramePhase::FixedUpdate ? fixedDeltaTime() : deltaTime_; }
  double unscaledTime() const { return unscaledTime_; }
  double unscaledDeltaTime() const { return unscaledDeltaTime_; }
  // Seconds of the clock since the engine started, read live.
  double realtimeSinceStartup() const { return CurrentClock().MonotonicSeconds() - startMonotonic_; }
  double timeScale() const { return timeScale_; }
  void SetTimeScale(double scale) { timeScale_ = scale < 0 ? 0 : scale; }
  double fixedDeltaTime() const { return options_.fixedDeltaTime; }
  void SetFixedDeltaTime(double seconds);
  double maximumDeltaTime() const { return options_.maximumDeltaTime; }
  void SetMaximumDeltaTime(double seconds);
  FramePhase phase() const { return phase_; }

  // Display timing, read by the window back end: frames per second to aim for (-1: the
  // platform's maximum), vertical syncs per frame (0 or 1) and frames queued ahead.
  int targetFrameRate() const { return targetFrameRate_; }
  void SetTargetFrameRate(int fps) { targetFrameRate_ = fps; }
  int vSyncCount() const { return vSyncCount_; }
  void SetVSyncCount(int count) { vSyncCount_ = count < 0 ? 0 : count; }
  int maxQueuedFrames() const { return maxQueuedFrames_; }
  void SetMaxQueuedFrames(int frames) { maxQueuedFrames_ = frames < 1 ? 1 : frames; }

  SceneManager& scenes() { return *scenes_; }
  const SceneManager& scenes() const { return *scenes_; }
  RoutineScheduler& routines() { return *routines_; }
  const RoutineScheduler& routines() const { return *routines_; }

  // Starts advancing an operation once per frame until it is done.
  void Track(std::shared_ptr<AsyncOperation> operation);
  size_t pendingOperations() const { return operations_.size(); }
  // The operation that unloads every asset no longer referenced; it completes next frame.
  std::shared_ptr<AsyncOperation> UnloadUnusedAssets();

  // First step of every frame.
  Event<> OnSampleInput;
  // After the FixedUpdate callbacks of each fixed step: the physics world steps here, so the
  // velocities set in this step move the bodies in this step.
  Event<> OnFixedStepEnd;

  // Asks the application to end; the window loop reads it.
  void Quit() { quitRequested_ = true; }
  bool quitRequested() const { return quitRequested_; }

 private:
  friend class Object;
  friend class Component;
  friend class GameObject;
  friend class Transform;
  friend class Scene;
  friend class SceneManager;
  friend class SceneLoadOperation;
  friend class RoutineScheduler;
  friend class Templates;
  friend class Template;

  // Counts engine calls into user code. Inside a frame, the memory of destroyed objects is
  // reclaimed when the count drops back to zero (between two callbacks); outside frames, at the
  // end of the next frame, so code between frames may still read a destroyed object's fields.
  struct Dispatch {
    explicit Dispatch(Engine& e) : engine(e) { ++engine.dispatchDepth_; }
    ~Dispatch() {
      if (--engine.dispatchDepth_ == 0) engine.ReclaimIfIdle();
    }
    Dispatch(const Dispatch&) = delete;
    Dispatch& operator=(const Dispatch&) = delete;
    Engine& engine;
  };
  template <typename F>
  void Invoke(Object& target, const char* what, F&& f) {
    Dispatch d(*this);
    try {
      f();
    } catch (...) {
      LogCallbackException(target, what, std::current_exception());
    }
  }
  static void LogCallbackException(const Object& target, const char* what, std::exception_ptr error);

  // Object model mechanics.
  GameObject& NewObject(std::string name, Scene& scene, GameObject* parent);
  Scene& CreationScene();
  void BeginBuild(Scene* scene);
  void EndBuild();
  bool Building() const { return buildDepth_ > 0; }
  // Brings the subtree's active-in-hierarchy flags and every component's awake/enable state up to
  // date, running the callbacks a change needs.
  void Reconcile(GameObject& root);
  static void UpdateHierarchyFlags(GameObject& object, bool parentActive, std::vector<GameObject*>& order);
  static void MarkDestroying(GameObject& object);
  void ReconcileComponent(Component& c);
  void QueueStart(Component& c);
  void RequestDestroy(Object& object);
  void DestroyObjectNow(GameObject& object);
  void DestroyComponentNow(Component& component);
  void TearDown(std::unique_ptr<GameObject> object);
  void DisableForTeardown(GameObject& object);
  void FinishTeardown(GameObject& object);
  void DisableForTeardown(Component& component);
  void FinishTeardown(Component& component);
  static std::unique_ptr<GameObject> Detach(GameObject& object);
  static std::vector<std::unique_ptr<GameObject>>& Siblings(GameObject& object);
  void AssignScene(GameObject& object, Scene& scene);
  void MoveToScene(GameObject& object, Scene& scene);
  void MakePersistent(GameObject& object);
  // Runs after every callback of a frame, thousands a frame, and nearly always finds nothing:
  // the test stays inline and the reclaim itself out of line.
  void ReclaimIfIdle() {
    if (inFrame_ && (!deadObjects_.empty() || !deadComponents_.empty())) [[unlikely]]
      Reclaim(false);
  }
  void Reclaim(bool scenesToo);

  // Frame steps.
  void RunStarts();
  void RunPhase(FramePhase phase, uint8_t bit);
  void RunDeferredDestroys();
  void AdvanceOperations();

  Options options_;
  Engine* previous_ = nullptr;
  std::unique_ptr<SceneManager> scenes_;
  std::unique_ptr<RoutineScheduler> routines_;
  std::unique_ptr<detail::TemplateRegistry> templates_;

  uint64_t frameCount_ = 0;
  double time_ = 0, deltaTime_ = 0, unscaledTime_ = 0, unscaledDeltaTime_ = 0;
  double fixedTime_ = 0;
  double timeScale_ = 1;
  double startMonotonic_ = 0, lastMonotonic_ = 0;
  FramePhase phase_ = FramePhase::Idle;
  int targetFrameRate_ = -1;
  int vSyncCount_ = 0;
  int maxQueuedFrames_ = 1;
  bool inFrame_ = false;
  bool quitRequested_ = false;
  bool shuttingDown_ = false;

  int dispatchDepth_ = 0;
  int buildDepth_ = 0;
  std::vector<Scene*> buildScenes_;  // scenes whose builders are running, innermost last
  std::vector<GameObject*> builtObjects_;  // made while building; awoken when building ends
  // Reconcile's lists, kept between calls and one pair per nesting level: an OnEnable that
  // activates another object reconciles that one inside the outer call.
  struct ReconcileScratch {
    std::vector<GameObject*> order;
    std::vector<Component*> components;
  };
  std::vector<std::unique_ptr<ReconcileScratch>> reconcileScratch_;
  size_t reconcileDepth_ = 0;
  std::vector<Component*> startQueue_;
  std::vector<Ref<Object>> pendingDestroys_;
  std::vector<std::shared_ptr<AsyncOperation>> operations_;
  std::vector<Scene*> frameScenes_;
  std::vector<std::unique_ptr<GameObject>> deadObjects_;
  std::vector<std::unique_ptr<Component>> deadComponents_;
  std::vector<std::unique_ptr<Scene>> deadScenes_;
};

// Frame time of the current engine, for components (zero when there is no engine).
struct Time {
  static double deltaTime();
  static double unscaledDeltaTime();
  static double time();
  static double unscaledTime();
  static double realtimeSinceStartup();
  static double fixedDeltaTime();
  static double timeScale();
  static uint64_t frameCount();
};

}  // namespace platform
