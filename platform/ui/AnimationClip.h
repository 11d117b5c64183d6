#pragma once
// AnimationClip: keyframed tracks and event keys over a length in seconds, played by an
// Animator state (or a timeline track) on the object tree under the animator.
//
// A track names its target by a path of child names from the animated object ("" is the object
// itself, "Body/Face" a grandchild). Sprite frames and active flags hold the last key at or
// before the time (before the first key: the first key's value); transform, colour and float
// tracks are curves. A target that the path does not reach is skipped with one warning per
// clip and path, so a renamed child shows in the log instead of silently standing still.
//
// Sprite frames, colours and named floats reach a target through IClipTarget, which a sprite
// renderer or a material holder implements; without one, an Image takes the sprite (as a named
// sprite of its current size) and any Graphic the colour. Event keys call the handler that a
// component registered on the animator under the key's function name (see Animator).

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/AnimationCurve.h"
#include "platform/core/Math.h"

namespace platform {

class GameObject;

// What an animated object's components may take from a clip; each answers whether it took it.
class IClipTarget {
 public:
  virtual ~IClipTarget() = default;
  virtual bool SetClipSprite(const std::string& /*spriteName*/) { return false; }
  virtual bool SetClipColor(Color /*color*/) { return false; }
  // A material or component float by name.
  virtual bool SetClipFloat(const std::string& /*name*/, float /*value*/) { return false; }
};

// An event key: the handler registered under functionName is called with the argument.
struct AnimationEvent {
  enum class Argument { None, Int, String };
  float time = 0;
  std::string functionName;
  Argument argument = Argument::None;
  int intParameter = 0;
  std::string stringParameter;
};

struct SpriteFrameKey {
  float time = 0;
  std::string sprite;
};

struct ActiveKey {
  float time = 0;
  bool active = true;
};

enum class ClipTrackKind { SpriteFrame, Position, Rotation, Scale, Color, Float, Active };

struct ClipTrack {
  ClipTrackKind kind = ClipTrackKind::SpriteFrame;
  // Child path from the animated object; empty for the object itself.
  std::string path;
  // The float's name (Float tracks).
  std::string property;
  // Position and Scale: local x, y, z; Rotation: local Euler angles in degrees (x, y, z);
  // Color: r, g, b, a; Float: the first. A curve without keys leaves that channel alone.
  std::array<AnimationCurve, 4> curves;
  std::vector<SpriteFrameKey> sprites;
  std::vector<ActiveKey> active;

  static ClipTrack Sprites(std::string path, std::vector<SpriteFrameKey> keys);
  static ClipTrack Actives(std::string path, std::vector<ActiveKey> keys);
  static ClipTrack Vector(ClipTrackKind kind, std::string path, AnimationCurve x, AnimationCurve y, AnimationCurve z);
  static ClipTrack Colour(std::string path, AnimationCurve r, AnimationCurve g, AnimationCurve b, AnimationCurve a);
  static ClipTrack Float(std::string path, std::string name, AnimationCurve curve);
};

struct AnimationClip {
  std::string name;
  float length = 1;
  // A looping clip repeats; one that does not holds its last frame.
  bool loop = false;
  std::vector<ClipTrack> tracks;
  std::vector<AnimationEvent> events;

  // The clip's own time for a play time: wrapped into the length when looping, else clamped.
  float LocalTime(double playTime) const;
  // Applies every track at the clip time `time` to the objects under `root`.
  void SampleAnimation(GameObject& root, float time) const;
  // Calls `fire` for every event key the play time crosses going forwards from `from` to `to`
  // (both play times, so a looping clip's keys fire once per lap); a key exactly at `from`
  // fires only when `includeFrom` is set (the first step of a state). Stops early when `fire`
  // answers false (the handler changed what plays).
  template <class Fire>
  void ForEachEventCrossed(double from, double to, bool includeFrom, Fire&& fire) const;
};

template <class Fire>
void AnimationClip::ForEachEventCrossed(double from, double to, bool includeFrom, Fire&& fire) const {
  if (events.empty() || to < from) return;
  auto inWindow = [&](double t) { return (t > from || (includeFrom && t == from)) && t <= to; };
  if (!loop || length <= 0) {
    for (const AnimationEvent& e : events)
      if (inWindow(e.time) && !fire(e)) return;
    return;
  }
  // One lap at most per key and frame: a frame long enough to run many laps (a stalled
  // frame, a huge speed) fires each key once rather than spinning through every lap.
  const double firstLap = std::floor(from / length), lastLap = std::floor(to / length);
  const double startLap = std::max(firstLap, lastLap - 1);
  for (double lap = startLap; lap <= lastLap; ++lap)
    for (const AnimationEvent& e : events)
      if (inWindow(lap * length + e.time) && !fire(e)) return;
}

}  // namespace platform
