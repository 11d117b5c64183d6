#pragma once
// How each virtual camera of the town frames it: where it stands from the anchor that follows
// the local player, and how much of the town its lens takes in. One table, indexed as the
// camera choice names the cameras (DefaultCameraState).
//
// The views around the player show a few houses of the ring and the characters near the
// player at a size that reads on a phone, with the houses around them whole: an upright
// figure (FigureSize) stands about a tenth of the screen's height, and no view steps back so
// far that it stands less than a fourteenth. The anchor sits below the screen's middle, since the chat box and the dock take the
// lower middle of the screen in every phase; the player's figure stands above them. Name
// picking and the role reveal step back to show more of the ring, and the trial cameras
// frame the stage with its apparatus, stepping back in turn as the death animations that ask
// for them expect.

#include <cmath>
#include <cstddef>

#include "platform/core/Math.h"

struct CameraFraming {
  // From the follow anchor: behind the player (+z) and above, looking down the pitch.
  platform::Vector3 offset;
  float pitchDegrees = -35;
  // Half the view's height in world units.
  float orthographicSize = 16;
};

namespace CameraFramings {

// Half the view's height around the player, and how far the player's feet stand above the
// view's middle, in world units.
inline constexpr float kAroundThePlayer = 26;
inline constexpr float kPlayerAboveMiddle = 5.5f;
inline constexpr float kWholeRing = 28;
inline constexpr float kTrial = 30;
inline constexpr float kTrialFurtherBack = 34;
inline constexpr float kTrialEvenFurtherBack = 38;

// The camera's place for a view of `size` with the player's feet `above` the middle: along
// the view's up direction, moving the camera down by `above` lifts the player on screen.
inline CameraFraming Framed(float size, float above) {
  static constexpr float kDistanceUp = 120, kDistanceBack = 170;
  // The pitch's up direction is (0, cos, -sin) of 35 degrees.
  static constexpr float kUpY = 0.8192f, kUpZ = -0.5736f;
  CameraFraming framing;
  framing.offset = {0, kDistanceUp - above * kUpY, kDistanceBack - above * kUpZ};
  framing.orthographicSize = size;
  return framing;
}

// The framing of the camera at `index` of the town's list (0 to 12); an index past the list
// gets the view around the player.
inline CameraFraming ForCamera(size_t index) {
  switch (index) {
    case 4:  // the defendant walking to or from the stand
    case 5:
      return Framed(kTrial, 0);
    case 11:
      return Framed(kTrialFurtherBack, 0);
    case 12:
      return Framed(kTrialEvenFurtherBack, 0);
    case 7:  // who died: the camera aims at the body being told
      return Framed(kAroundThePlayer, 0);
    case 9:  // name picking and the role reveal
      return Framed(kWholeRing, kPlayerAboveMiddle);
    default:
      return Framed(kAroundThePlayer, kPlayerAboveMiddle);
  }
}

// The close camera over a room: it looks down `pitchDegrees` at a character standing at the
// room's origin, whose feet it shows `feetFromBottom` of the way up the screen in the middle,
// and takes in `halfHeight` above and below its middle. The room must be large enough around
// the origin that the view stays on its floor and wall (RoomShell).
inline CameraFraming Room(float pitchDegrees, float halfHeight, float feetFromBottom) {
  static constexpr float kDistance = 200;
  const float pitch = -pitchDegrees * 3.14159265f / 180;
  const float upY = std::cos(pitch), upZ = -std::sin(pitch), forwardY = -std::sin(pitch), forwardZ = -std::cos(pitch);
  // The view's middle lies this far along the up direction from the feet.
  const float middle = halfHeight * (1 - 2 * feetFromBottom);
  CameraFraming framing;
  framing.offset = {0, middle * upY - kDistance * forwardY, middle * upZ - kDistance * forwardZ};
  framing.pitchDegrees = pitchDegrees;
  framing.orthographicSize = halfHeight;
  return framing;
}

}  // namespace CameraFramings
