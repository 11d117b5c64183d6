#pragma once
// The local player's MOVE stream from held input, shared by the living character and the local
// ghost: each physics step reads the axes (or touch-and-hold towards the pointer), sets the
// body's velocity at the base speed relative to the camera and sends a moving MOVE; once the
// input stops, moving MOVEs follow the body while it still slides, then exactly one MOVE with
// moving false settles the position. A focused text field or a missing MOVE capability stops
// the input the same way.

#include "client/shell/input/InputLayer.h"
#include "platform/core/Math.h"

// What the stream moves and tells.
class ILocalMover {
 public:
  virtual ~ILocalMover() = default;
  virtual platform::Vector3 ObjectPosition() const = 0;
  // The position recorded by the last SetVelocity.
  virtual platform::Vector3 RecordedPosition() const = 0;
  // The position the no-input drift is measured from.
  virtual platform::Vector3& DriftOrigin() = 0;
  virtual void SetVelocity(platform::Vector3 velocity) = 0;
  virtual void SendMove(platform::Vector3 position, bool moving) = 0;
  virtual void FaceRight(bool right) = 0;
  virtual void ShowRunning(bool running) = 0;
  // After every MOVE sent from input or drift (the living character checks the doors).
  virtual void AfterMoveSent() {}
};

struct LocalMoveState {
  static constexpr float SMALL_AMOUNT = 0.001f;
  static constexpr float kSpeed = 30.0f;
  bool isInClickToMove = false;
  bool didSendMoveLastFrame = false;
};

// One physics step of the stream for `mask`.
void TickLocalMove(LocalMoveState& state, ILocalMover& mover, const IInputMask* mask);
// Sends the MOVE of the current place with moving false (the start of a stream).
void SendSimulationMove(platform::Vector3 position, bool moving);
