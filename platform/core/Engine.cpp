/*
 * Drives frames and decides when destroyed memory may go. RunFrame moves time forward, then hands
 * control to callbacks phase by phase, with phase_ and inFrame_ recording where it is. Destroyed
 * objects wait in the dead lists while dispatchDepth_ counts the callbacks on the stack, so a
 * callback can destroy its own object and still return into valid memory. Constructors and
 * destructors keep g_current pointing at the engine that the static helpers and Time read.
 */
#include "platform/core/Engine.h"

#include <stdexcept>

#include "platform/core/FrameWork.h"
#include "platform/core/GameObject.h"
#include "platform/core/PlatformLog.h"
#include "platform/core/Routine.h"
#include "platform/core/Scene.h"
#include "platform/core/Templates.h"

namespace platform {

namespace {
Engine* g_current = nullptr;
}

Engine::Engine() : Engine(Options{}) {}

// While the members are built, g_current still names the previous engine, so they receive this one
// by reference. Engines nest: destroy the newest first, because previous_ is a plain pointer.
Engine::Engine(Options options)
    : options_(options),
      previous_(g_current),
      scenes_(std::make_unique<SceneManager>(*this)),
      routines_(std::make_unique<RoutineScheduler>(*this)),
      templates_(std::make_unique<detail::TemplateRegistry>()) {
  // A fixed step of zero would keep the catch-up loop in RunFrame from ending, and a default step
  // of zero would do the same to RunFor.
  if (options_.fixedDeltaTime <= 0) options_.fixedDeltaTime = 0.02;
  if (options_.maximumDeltaTime < options_.fixedDeltaTime) options_.maximumDeltaTime = options_.fixedDeltaTime;
  if (options_.defaultStep <= 0) options_.defaultStep = 1.0 / 60.0;
  startMonotonic_ = lastMonotonic_ = CurrentClock().MonotonicSeconds();
  g_current = this;
}

// g_current stays on this engine until the last line, so teardown callbacks that use the static
// helpers still reach it.
Engine::~Engine() {
  shuttingDown_ = true;
  {
    Dispatch d(*this);
    routines_->StopEverything();
    scenes_->Shutdown();
    // Teardown callbacks may have started routines on objects that were still alive, hence the
    // second stop.
    routines_->StopEverything();
  }
  operations_.clear();
  pendingDestroys_.clear();
  // The start queue holds raw component pointers, so it is emptied before Reclaim frees what they
  // point to.
  startQueue_.clear();
  Reclaim(true);
  if (g_current == this) g_current = previous_;
}

Engine& Engine::Current() {
  if (!g_current) throw std::logic_error("No platform::Engine exists; create one before using scenes and objects.");
  return *g_current;
}

Engine* Engine::TryCurrent() { return g_current; }

void Engine::SetFixedDeltaTime(double seconds) {
  if (seconds > 0) options_.fixedDeltaTime = seconds;
}

void Engine::SetMaximumDeltaTime(double seconds) {
  if (seconds > 0) options_.maximumDeltaTime = seconds;
}

void Engine::Step(double seconds) {
  if (!options_.manualClock) {
    PlatformLog(LogLevel::Error, "Engine::Step needs an engine in manual mode (constructed with a ManualClock).");
    return;
  }
  // Checked before the clock moves; otherwise an ignored call would still lengthen the next
  // frame's delta.
  if (inFrame_) {
    PlatformLog(LogLevel::Error, "Engine::Step called from inside a frame; ignored.");
    return;
  }
  if (seconds < 0) seconds = 0;
  options_.manualClock->Advance(seconds);
  RunFrame();
}

void Engine::RunFor(double seconds) {
  if (!options_.manualClock) {
    PlatformLog(LogLevel::Error, "Engine::RunFor needs an engine in manual mode (constructed with a ManualClock).");
    return;
  }
  // Whole steps, so frame counts stay predictable; the last may be shorter.
  double left = seconds;
  // With a 1/60 s step, 0.04 s runs as two full steps and one of about 0.0067 s. The tolerance
  // stops a rounding remainder from adding an almost empty frame.
  while (left > 1e-9) {
    const double dt = left < options_.defaultStep ? left : options_.defaultStep;
    Step(dt);
    left -= dt;
  }
}

void Engine::RunFrame() {
  if (inFrame_) {
    PlatformLog(LogLevel::Error, "Engine::RunFrame called from inside a frame; ignored.");
    return;
  }
  inFrame_ = true;
  ++frameCount_;

  // 1. Time.
  const double now = CurrentClock().MonotonicSeconds();
  double real = now - lastMonotonic_;
  // Stored before clamping, so time cut from a long stall is dropped, not made up in later frames.
  lastMonotonic_ = now;
  if (real < 0) real = 0;
  unscaledDeltaTime_ = real > options_.maximumDeltaTime ? options_.maximumDeltaTime : real;
  deltaTime_ = unscaledDeltaTime_ * timeScale_;
  unscaledTime_ += unscaledDeltaTime_;
  time_ += deltaTime_;

  // 2. Input.
  phase_ = FramePhase::Input;
  {
    Dispatch d(*this);
    OnSampleInput.Raise();
  }

  // 3. Operations, 4. starts.
  {
    // Operations go first so that components enabled by a scene activation or completion callback
    // can get their Start in this same frame.
    FrameWork::Scope work(FrameWorkKind::Starts);
    AdvanceOperations();
    RunStarts();
  }

  // 5. Fixed steps: fixed time catches up with game time. A tiny tolerance keeps sums of
  // decimal deltas from dropping a step.
  {
    FrameWork::Scope work(FrameWorkKind::FixedSteps);
    // With 0.02 s steps and 1/60 s frames, the first frame runs no step and the next five run one
    // each. A one-second stall, clamped to 1/3 s, runs at most 17 steps at normal time scale.
    while (fixedTime_ + options_.fixedDeltaTime <= time_ + 1e-9) {
      fixedTime_ += options_.fixedDeltaTime;
      RunPhase(FramePhase::FixedUpdate, Component::kFixedUpdate);
      Dispatch d(*this);
      // phase_ is still FixedUpdate here, so handlers reading deltaTime() get the fixed step.
      OnFixedStepEnd.Raise();
    }
  }

  // 6-9.
  {
    FrameWork::Scope work(FrameWorkKind::Updates);
    RunPhase(FramePhase::Update, Component::kUpdate);
    phase_ = FramePhase::Routines;
    routines_->ResumeFrame();
  }
  {
    FrameWork::Scope work(FrameWorkKind::LateUpdates);
    RunPhase(FramePhase::LateUpdate, Component::kLateUpdate);
  }
  FrameWork::Scope endOfFrame(FrameWorkKind::EndOfFrame);
  phase_ = FramePhase::EndOfFrame;
  routines_->ResumeEndOfFrame();

  // 10. Deferred destroys and reclaiming.
  {
    Dispatch d(*this);
    RunDeferredDestroys();
  }
  phase_ = FramePhase::Idle;
  // Cleared before Reclaim, so a Dispatch ending inside a destructor cannot start a nested reclaim
  // through ReclaimIfIdle.
  inFrame_ = false;
  Reclaim(true);
  scenes_->persistentScene().CompactList();
  for (int i = 0; i < scenes_->sceneCount(); ++i) scenes_->GetSceneAt(i)->CompactList();
}

void Engine::RunPhase(FramePhase phase, uint8_t bit) {
  phase_ = phase;
  // Works on a copy of the scene list because callbacks may load or unload scenes. The pointers
  // stay valid through the phase, since reclaims between callbacks leave dead scenes alone.
  frameScenes_.clear();
  frameScenes_.push_back(&scenes_->persistentScene());
  for (int i = 0; i < scenes_->sceneCount(); ++i) frameScenes_.push_back(scenes_->GetSceneAt(i));
  const char* what = bit == Component::kFixedUpdate ? "FixedUpdate" : bit == Component::kUpdate ? "Update" : "LateUpdate";
  for (size_t si = 0; si < frameScenes_.size(); ++si) {
    Scene* s = frameScenes_[si];
    s->SortListIfNeeded();
    // Components that join during the phase wait for the next frame.
    const size_t n = s->slots_.size();
    for (size_t i = 0; i < n; ++i) {
      // Copied by value: a callback may add components and reallocate slots_.
      const Scene::Slot slot = s->slots_[i];
      if (!slot.component || !(slot.phases & bit)) continue;
      Component* c = slot.component;
      ++dispatchDepth_;
      try {
        if (bit == Component::kUpdate)
          c->Update();
        else if (bit == Component::kLateUpdate)
          c->LateUpdate();
        else
          c->FixedUpdate();
      } catch (...) {
        LogCallbackException(*c, what, std::current_exception());
      }
      // The exception was caught above, so the count always comes back down. The reclaim may free
      // c, which must not be touched after this.
      if (--dispatchDepth_ == 0) ReclaimIfIdle();
    }
  }
}

void Engine::Track(std::shared_ptr<AsyncOperation> operation) {
  if (!operation || operation->IsDone()) return;
  for (const auto& op : operations_)
    if (op == operation) return;  // advanced once per frame, however often it is handed in
  operations_.push_back(std::move(operation));
}

void Engine::AdvanceOperations() {
  phase_ = FramePhase::Operations;
  if (operations_.empty()) return;
  Dispatch d(*this);
  // Operations started by a completion callback begin on the next frame.
  const size_t n = operations_.size();
  for (size_t i = 0; i < n && i < operations_.size(); ++i) {
    // The shared_ptr copy keeps the operation alive and reachable even if Advance calls Track and
    // operations_ reallocates.
    std::shared_ptr<AsyncOperation> op = operations_[i];
    if (op->IsDone()) continue;
    try {
      op->Advance();
    } catch (const std::exception& e) {
      PlatformLog(LogLevel::Error, std::string("Exception while advancing an operation: ") + e.what());
    } catch (...) {
      PlatformLog(LogLevel::Error, "Exception while advancing an operation: unknown exception");
    }
  }
  // Erasing waits until the loop is over so indices hold. An operation that threw without becoming
  // done stays and is advanced again next frame.
  std::erase_if(operations_, [](const std::shared_ptr<AsyncOperation>& op) { return op->IsDone(); });
}

std::shared_ptr<AsyncOperation> Engine::UnloadUnusedAssets() {
  auto op = std::make_shared<FrameOperation>(1);
  Track(op);
  return op;
}

void Engine::Reclaim(bool scenesToo) {
  // Destructors of components may destroy more; go round until nothing is left.
  for (int guard = 0; guard < 16; ++guard) {
    if (deadObjects_.empty() && deadComponents_.empty() && (!scenesToo || deadScenes_.empty())) return;
    // The lists are moved into locals first, so destructors that destroy more append to the
    // emptied members, and the next round picks those up. Anything left after 16 rounds waits for
    // a later call.
    auto objects = std::move(deadObjects_);
    auto components = std::move(deadComponents_);
    deadObjects_.clear();
    deadComponents_.clear();
    components.clear();
    objects.clear();
    if (scenesToo) {
      auto scenes = std::move(deadScenes_);
      deadScenes_.clear();
    }
  }
}

// ---- Time ----

namespace {
// Uses TryCurrent, which does not throw, so Time can be read with no engine. The fallback is 0
// except for timeScale, where 1 means normal speed.
template <typename T, typename F>
T FromEngine(F read, T none) {
  const Engine* e = Engine::TryCurrent();
  return e ? read(*e) : none;
}
}  // namespace

double Time::deltaTime() { return FromEngine([](const Engine& e) { return e.deltaTime(); }, 0.0); }
double Time::unscaledDeltaTime() { return FromEngine([](const Engine& e) { return e.unscaledDeltaTime(); }, 0.0); }
double Time::time() { return FromEngine([](const Engine& e) { return e.time(); }, 0.0); }
double Time::unscaledTime() { return FromEngine([](const Engine& e) { return e.unscaledTime(); }, 0.0); }
double Time::realtimeSinceStartup() { return FromEngine([](const Engine& e) { return e.realtimeSinceStartup(); }, 0.0); }
double Time::fixedDeltaTime() { return FromEngine([](const Engine& e) { return e.fixedDeltaTime(); }, 0.0); }
double Time::timeScale() { return FromEngine([](const Engine& e) { return e.timeScale(); }, 1.0); }
uint64_t Time::frameCount() { return FromEngine([](const Engine& e) { return e.frameCount(); }, uint64_t{0}); }

}  // namespace platform
