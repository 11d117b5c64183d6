#pragma once
// Keeps the town's view inside the built town: after the camera rig has placed the main camera
// for the frame, the ground it looks at is moved back, when it must be, so that no edge of the
// view reaches past the town's scenery (the walls and the wood round them). A view larger than
// the town is centred on it. Only views of the outside are held; rooms, the jail and the
// cinematics frame themselves.

#include "client/world/ExecutionOrder.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"

class CameraEdgeClamp final : public platform::Component {
 public:
  static constexpr int32_t kExecutionOrder = ExecutionOrder::Cerebro + 1;

  // The box on the ground (x, z) the view stays within.
  platform::Vector2 min{-80, -80}, max{80, 80};

  void LateUpdate() override;

  // Where a view centred on `centre` with the half extents `half` on the ground goes to stay
  // within [min, max]: unchanged when it fits, moved in when it does not, centred when it cannot.
  static platform::Vector2 Clamp(platform::Vector2 centre, platform::Vector2 half, platform::Vector2 min, platform::Vector2 max);
};
