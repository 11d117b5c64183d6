/*
 * Turns one frame of local input into a velocity, a facing and move messages for the simulation.
 * TickLocalMove reads the input, lets a held pointer stand in for the keys, and drives the
 * character through the ILocalMover it is given. The state passed in lasts between frames: it
 * remembers a pointer walk and whether a move was sent, so that a stop is reported once and not
 * every frame.
 */
#include "client/world/movement/LocalMoveInput.h"

#include <cmath>

#include "client/game/CameraService.h"
#include "client/world/TownServices.h"
#include "platform/ui/Camera.h"
#include "rules/observations/ZireObservations.h"

namespace {

// On the ground plane, length 1; a vector of 1e-5 or less becomes zero.
platform::Vector3 Flat(platform::Vector3 v) {
  v.y = 0;
  return v.Normalized();
}

}  // namespace

// Without a running simulation the move is dropped.
void SendSimulationMove(platform::Vector3 p, bool moving) {
  if (GameSimulation* sim = Town().Simulation()) sim->SendMove(p.x, p.y, p.z, moving);
}

void TickLocalMove(LocalMoveState& state, ILocalMover& mover, const IInputMask* mask) {
  constexpr float SMALL_AMOUNT = LocalMoveState::SMALL_AMOUNT;
  const ITownServices& town = Town();
  GameSimulation* sim = town.Simulation();
  const bool allowed = sim && HasCapability(sim->capability.Data(), Capability::MOVE);
  const MoveInput in = town.ReadMoveInput(mask);
  if (state.isInClickToMove && !in.pointerHeld) state.isInClickToMove = false;

  if (in.textFieldFocused) town.DefocusInactiveTextField();
  if (in.textFieldFocused || !allowed) {
    // Input is not ours: settle the last move once, then stand.
    if (state.didSendMoveLastFrame) {
      mover.SetVelocity({});
      mover.SendMove(mover.ObjectPosition(), false);
      state.didSendMoveLastFrame = false;
    }
    mover.ShowRunning(false);
    return;
  }

  float h = in.horizontal, v = in.vertical;
  // A walk by pointer must begin off the UI and outside a chat scroll; after that it lasts until
  // the pointer is released.
  if (in.touchDown && !in.touchOverUi && !town.IsChatScrolling()) state.isInClickToMove = true;
  // Keys or stick win over the pointer.
  if (std::fabs(h) < SMALL_AMOUNT && std::fabs(v) < SMALL_AMOUNT && state.isInClickToMove && in.pointerHeld) {
    platform::Vector3 toPointer{};
    const platform::Camera* camera = town.Camera().mainCamera.Get();
    if (!in.masked && camera) {
      const platform::Vector3 at = camera->WorldToScreenPoint(mover.ObjectPosition());
      toPointer = {in.pointer.x - at.x, in.pointer.y - at.y, 0};
    }
    // The pointer must be more than 10 pixels from the character, compared as squares: an offset
    // of 6 and 8 gives exactly 100 and does not count. This stops jitter when the pointer rests on
    // the figure.
    if (platform::Vector3::Dot(toPointer, toPointer) > 100) {
      const platform::Vector3 n = toPointer.Normalized();
      h = n.x;
      v = n.y;
    }
  }

  bool run = false;
  if (std::fabs(h) > SMALL_AMOUNT || std::fabs(v) > SMALL_AMOUNT) {
    // Straight up or down keeps the last facing.
    if (std::fabs(h) > SMALL_AMOUNT) mover.FaceRight(h > 0);
    platform::Vector3 forward{0, 0, 1}, right{1, 0, 0};
    if (const platform::Camera* camera = town.Camera().mainCamera.Get()) {
      // Flattened, so a camera that looks down does not push the character into the ground.
      forward = Flat(camera->viewForward());
      right = Flat(camera->viewRight());
    }
    // Normalised again, so a diagonal of 1 and 1 is no faster than a single key, and a half-pushed
    // stick gives full speed.
    const platform::Vector3 direction = Flat(forward * v + right * h);
    mover.SetVelocity(direction * LocalMoveState::kSpeed);
    mover.SendMove(mover.RecordedPosition(), true);
    state.didSendMoveLastFrame = true;
    mover.AfterMoveSent();
    run = true;
  } else {
    const platform::Vector3 p = mover.ObjectPosition();
    const platform::Vector3 d = mover.DriftOrigin() - p;
    const float drift = platform::Vector3::Dot(d, d);
    mover.SetVelocity({});
    // With no input the character may still have been pushed. The new place is sent as moving and
    // becomes the origin, so once the push ends a later frame takes the other branch and sends the
    // final stop.
    if (drift > SMALL_AMOUNT) {
      mover.DriftOrigin() = p;
      mover.SendMove(p, true);
      state.didSendMoveLastFrame = true;
      mover.AfterMoveSent();
    } else if (state.didSendMoveLastFrame) {
      mover.SendMove(p, false);
      state.didSendMoveLastFrame = false;
      mover.AfterMoveSent();
    }
  }
  mover.ShowRunning(run);
}
