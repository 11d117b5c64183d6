#pragma once
// An anchor that follows the local player: the ghost silhouette while there is one, else the
// main character. Cameras and effects that track the local player hang under it.

#include "client/world/ExecutionOrder.h"
#include "platform/core/Component.h"

class CharacterCameraFollow final : public platform::Component {
 public:
  static constexpr int32_t kExecutionOrder = ExecutionOrder::CharacterCameraFollower;
  void Update() override;
};
