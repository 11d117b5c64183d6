#pragma once
// Easing and tweens: the eased motion of bars, fades and camera blends. (The followers'
// smoothing, SmoothDamp, sits with the curves in platform/core.)
//
// A tween eases an image's fill amount or a graphic's colour from its value when its delay ends
// (or from a value it is given) to a target over a duration, then calls its completion
// callback. Tweens run on a Tweener added to the animated object, so they pause while the
// object is inactive and end with it; a new tween of the same graphic and property replaces the
// running one without calling its callback.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"

namespace platform {

class Graphic;
class Image;

enum class Ease { Linear, OutQuart, InOutCubic };
// The eased fraction for a fraction t of the way (clamped to 0..1).
float Evaluate(Ease ease, float t);

struct TweenOptions {
  float delay = 0;
  float duration = 1;
  Ease ease = Ease::OutQuart;
  // Stepped on the unscaled clock (runs on while the game's time is slowed or stopped).
  bool unscaledTime = false;
  std::function<void()> onComplete;
};

class Tweener final : public Component {
 public:
  using Id = uint64_t;

  // Starts a tween on a Tweener of the graphic's object (added when missing); 0 when the graphic is gone.
  static Id FillAmount(Image& image, float to, TweenOptions options, std::optional<float> from = std::nullopt);
  static Id Colour(Graphic& graphic, Color to, TweenOptions options, std::optional<Color> from = std::nullopt);

  bool IsRunning(Id id) const;
  // Ends the tween where it is, without its callback.
  void Cancel(Id id);
  void CancelAll() { tweens_.clear(); }
  size_t runningCount() const { return tweens_.size(); }

  // Runs every tween by a frame of the scaled and the unscaled clock; Update passes the engine's.
  void Step(double scaledDeltaTime, double unscaledDeltaTime);
  void Update() override;

 private:
  enum class Property { Fill, Colour };
  struct Tween {
    Id id = 0;
    Ref<Graphic> target;
    Property property = Property::Fill;
    TweenOptions options;
    bool fromSet = false, started = false;
    float fromFill = 0, toFill = 0;
    Color fromColour, toColour;
    double elapsed = 0;
  };
  Id Begin(Tween tween);
  static void Apply(const Tween& tween, float eased);

  std::vector<Tween> tweens_;
};

}  // namespace platform
