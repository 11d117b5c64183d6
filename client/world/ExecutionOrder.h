#pragma once
// The order in which the town's per-frame components run within a frame: movement first, then
// the camera follower, then the camera rig, then the nametags that read where everything
// ended up. A class takes its value with `static constexpr int32_t kExecutionOrder`.

#include <cstdint>

struct ExecutionOrder {
  static constexpr int32_t CharacterMovement = 0;
  static constexpr int32_t CharacterCameraFollower = 1;
  static constexpr int32_t Cerebro = 1000;
  static constexpr int32_t Nametags = 2000;
};
