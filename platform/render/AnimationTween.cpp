/*
 * Runs eased changes of fill and colour on the animated object's own Tweener. FillAmount and
 * Colour fill in a Tween and pass it to Begin, which stores it under a new id. Step then advances
 * the stored tweens, writes the eased values through Apply and, when a tween ends, removes it and
 * calls its callback.
 */
#include "platform/render/AnimationTween.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Graphic.h"

namespace platform {

float Evaluate(Ease ease, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  switch (ease) {
    case Ease::Linear: return t;
    // Fast at first, then settling: at t = 0.5, u is 0.5 and the result is 1 - 0.0625 = 0.9375.
    case Ease::OutQuart: {
      const float u = 1 - t;
      return 1 - u * u * u * u;
    }
    // The halves mirror each other and meet at 0.5: t = 0.25 gives 0.0625 and t = 0.75 gives
    // 0.9375.
    case Ease::InOutCubic: return t < 0.5f ? 4 * t * t * t : 1 - std::pow(-2 * t + 2, 3.0f) / 2;
  }
  return t;
}

namespace {
Tweener* TweenerOf(Graphic& graphic) { return graphic.gameObject()->GetOrAddComponent<Tweener>(); }
}  // namespace

Tweener::Id Tweener::FillAmount(Image& image, float to, TweenOptions options, std::optional<float> from) {
  Tween t;
  t.target = &image;
  t.property = Property::Fill;
  t.options = std::move(options);
  t.fromSet = from.has_value();
  t.fromFill = from.value_or(0);
  t.toFill = to;
  return TweenerOf(image)->Begin(std::move(t));
}

Tweener::Id Tweener::Colour(Graphic& graphic, Color to, TweenOptions options, std::optional<Color> from) {
  Tween t;
  t.target = &graphic;
  t.property = Property::Colour;
  t.options = std::move(options);
  t.fromSet = from.has_value();
  t.fromColour = from.value_or(Color::White());
  t.toColour = to;
  return TweenerOf(graphic)->Begin(std::move(t));
}

// Ids come from one counter for all Tweeners and start at 1, so 0 never names a tween.
Tweener::Id Tweener::Begin(Tween tween) {
  static Id next = 0;
  tween.id = ++next;
  // Both must match, so a fill and a colour tween can run on one image together.
  std::erase_if(tweens_, [&](const Tween& t) { return t.target == tween.target && t.property == tween.property; });
  tweens_.push_back(std::move(tween));
  return tweens_.back().id;
}

bool Tweener::IsRunning(Id id) const {
  return std::any_of(tweens_.begin(), tweens_.end(), [id](const Tween& t) { return t.id == id; });
}

void Tweener::Cancel(Id id) {
  std::erase_if(tweens_, [id](const Tween& t) { return t.id == id; });
}

void Tweener::Apply(const Tween& t, float eased) {
  // The end lands exactly on the target, not on the sum's rounding of it.
  Graphic* g = t.target.Get();
  if (t.property == Property::Fill) {
    if (auto* image = dynamic_cast<Image*>(g))
      image->SetFillAmount(eased >= 1 ? t.toFill : t.fromFill + (t.toFill - t.fromFill) * eased);
    return;
  }
  const Color a = t.fromColour, b = t.toColour;
  g->SetColor(eased >= 1 ? b
                         : Color{a.r + (b.r - a.r) * eased, a.g + (b.g - a.g) * eased, a.b + (b.b - a.b) * eased,
                                 a.a + (b.a - a.a) * eased});
}

void Tweener::Step(double scaledDeltaTime, double unscaledDeltaTime) {
  // Callbacks may start and cancel tweens: step the ones running now by id, finish them after.
  std::vector<Id> ids;
  for (const Tween& t : tweens_) ids.push_back(t.id);
  for (Id id : ids) {
    // Looked up anew each time, since a callback may have removed this tween or moved the vector's
    // storage.
    auto at = std::find_if(tweens_.begin(), tweens_.end(), [id](const Tween& t) { return t.id == id; });
    if (at == tweens_.end()) continue;
    if (!at->target) {
      tweens_.erase(at);
      continue;
    }
    at->elapsed += at->options.unscaledTime ? unscaledDeltaTime : scaledDeltaTime;
    const double run = at->elapsed - at->options.delay;
    if (run < 0) continue;
    if (!at->started) {
      at->started = true;
      if (!at->fromSet) {
        if (auto* image = dynamic_cast<Image*>(at->target.Get())) at->fromFill = image->fillAmount();
        at->fromColour = at->target->color();
      }
    }
    // A duration of 0 or less finishes on the first step past the delay and keeps the division
    // below from running.
    const bool done = at->options.duration <= 0 || run >= at->options.duration;
    Apply(*at, done ? 1 : Evaluate(at->options.ease, static_cast<float>(run / at->options.duration)));
    if (!done) continue;
    // The callback is moved out and the tween erased first, because the callback may start a tween
    // and so invalidate `at`. Inside it, IsRunning(id) is already false.
    std::function<void()> onComplete = std::move(at->options.onComplete);
    tweens_.erase(at);
    if (onComplete) onComplete();
  }
}

void Tweener::Update() { Step(Time::deltaTime(), Time::unscaledDeltaTime()); }

}  // namespace platform
