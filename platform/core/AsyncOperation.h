#pragma once
// Work that completes over frames: scene loads and unloads, the unloading of unused assets,
// content loads and downloads. An operation is started once (Engine::Track) and then advanced
// by the engine once per frame, early in the frame, on the main thread; its Completed event is
// raised there, so every completion callback runs on the main thread. A routine waits for one
// with `co_await op` (see Routine.h).

#include <memory>

#include "platform/core/Event.h"

namespace platform {

class AsyncOperation : public std::enable_shared_from_this<AsyncOperation> {
 public:
  virtual ~AsyncOperation() = default;
  AsyncOperation(const AsyncOperation&) = delete;
  AsyncOperation& operator=(const AsyncOperation&) = delete;

  bool IsDone() const { return done_; }
  // 0..1; 1 once done.
  float Progress() const { return progress_; }
  // Accepted and kept; operations of this layer complete in start order whatever it says.
  int priority = 0;

  // Raised once, when the operation completes (on the main thread, during the engine's frame or
  // inside WaitForCompletion). Handlers added after completion are not called.
  Event<AsyncOperation&> Completed;

  // Blocks until done by advancing the operation without waiting for frames. Returns false (with
  // a log line) when the operation cannot finish this way, for example a scene load that waits
  // for its activation to be allowed.
  bool WaitForCompletion();

  // Advances the operation by one frame. Called by the engine; returns whether anything moved.
  bool Advance();

 protected:
  AsyncOperation() = default;
  // One frame of work; returns whether the operation made progress (or completed).
  virtual bool Tick() = 0;
  void SetProgress(float progress) { progress_ = progress; }
  // Marks the operation done at progress 1 and raises Completed.
  void Finish();

 private:
  bool done_ = false;
  float progress_ = 0;
};

// An operation that completes on the first frame after it starts (the engine's own light work,
// such as unloading unused assets when nothing is cached).
class FrameOperation final : public AsyncOperation {
 public:
  explicit FrameOperation(int frames = 1) : framesLeft_(frames) {}

 protected:
  bool Tick() override;

 private:
  int framesLeft_;
  int framesTotal_ = 0;
};

}  // namespace platform
