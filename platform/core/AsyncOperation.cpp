#include "platform/core/AsyncOperation.h"

#include "platform/core/PlatformLog.h"

namespace platform {

bool AsyncOperation::Advance() {
  if (done_) return false;
  return Tick();
}

bool AsyncOperation::WaitForCompletion() {
  // Each step must move the operation on; one that stalls would block forever.
  while (!done_) {
    if (!Tick() && !done_) {
      PlatformLog(LogLevel::Error, "An operation cannot complete while blocking (it waits for something else).");
      return false;
    }
  }
  return true;
}

void AsyncOperation::Finish() {
  if (done_) return;
  done_ = true;
  progress_ = 1;
  // Keep the operation alive while its handlers run, even if one drops the last reference.
  std::shared_ptr<AsyncOperation> keep;
  try {
    keep = shared_from_this();
  } catch (const std::bad_weak_ptr&) {
  }
  Completed.Raise(*this);
}

bool FrameOperation::Tick() {
  if (framesTotal_ == 0) framesTotal_ = framesLeft_ > 0 ? framesLeft_ : 1;
  if (--framesLeft_ <= 0) {
    Finish();
  } else {
    SetProgress(static_cast<float>(framesTotal_ - framesLeft_) / static_cast<float>(framesTotal_));
  }
  return true;
}

}  // namespace platform
