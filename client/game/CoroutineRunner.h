#pragma once
// A host for routines of code that has no scene object of its own. The runner lives in the
// scene that was active when it was made and goes with it; the next use makes a new one.

#include "platform/core/Component.h"
#include "platform/core/Object.h"

class CoroutineRunner final : public platform::Component {
 public:
  static CoroutineRunner& Instance();

 private:
  static platform::Ref<CoroutineRunner> instance_;
};
