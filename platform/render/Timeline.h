#pragma once
// Timeline and TimelineDirector: a cinematic's sequence as data, and the component that plays it.
//
// A timeline has a duration, animation tracks and markers. An animation track names a binding
// (an animator of the template, bound on the director by that name) and places clips on the
// timeline; at a time the track samples the clip under it on the bound animator's object,
// holding the last clip's end frame after it (and doing nothing before the first). A marker at
// a time either sends a label signal (onLabelSignal) or calls a bound target's named action.
//
// The director advances with the frame while playing and runs in LateUpdate, after the
// animators, so its tracks win over the states' own clips on the objects they share. A step
// from one time to the next emits the markers it passes, in time order, once each; jumping with
// SetTime emits nothing, so a seek past the opening markers skips them, and playing on from the
// new time emits a marker at exactly that time and every later one. At the end the tracks hold
// their last frame, playing stops and onStopped is raised.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "platform/ui/AnimationClip.h"
#include "platform/ui/Animator.h"

namespace platform {

struct TimelineClip {
  float start = 0;
  std::shared_ptr<const AnimationClip> clip;
  // Where in the clip the placement starts, and how long it lasts (below 0: the clip's length).
  float clipIn = 0;
  float duration = -1;
};

struct TimelineAnimationTrack {
  std::string binding;
  std::vector<TimelineClip> clips;
};

struct TimelineMarker {
  enum class Kind { Signal, Action };
  float time = 0;
  Kind kind = Kind::Signal;
  // The signal's label, or the action's name.
  std::string name;
  // The bound target an action is called on.
  std::string target;
  AnimationEvent::Argument argument = AnimationEvent::Argument::None;
  int intParameter = 0;
  std::string stringParameter;
};

struct Timeline {
  std::string name;
  float duration = 0;
  std::vector<TimelineAnimationTrack> tracks;
  std::vector<TimelineMarker> markers;
};

class TimelineDirector final : public Component {
 public:
  Event<const std::string&> onLabelSignal;
  Event<> onStopped;

  const std::shared_ptr<const Timeline>& playableAsset() const { return timeline_; }
  // Binds a timeline (stopped at 0); the bindings and action handlers stay.
  void SetTimeline(std::shared_ptr<const Timeline> timeline);
  // The animator a track's binding name drives (none unbinds).
  void SetBinding(const std::string& binding, Animator* animator);
  // The handler a marker's target and action name call, for as long as the subscription lives.
  Subscription AddActionHandler(const std::string& target, const std::string& action,
                                std::function<void(const TimelineMarker&)> handler);

  // Plays from the current time (from the start when at the end); markers at that time fire.
  void Play();
  void Pause();
  // Plays on from where it was paused.
  void Resume();
  // Back to the start, not playing.
  void Stop();
  // Jumps to a time (clamped to the duration) without emitting markers, and without applying
  // the tracks: Evaluate does that at once, or the next frame when playing.
  void SetTime(double time);
  // Applies every track at the current time now.
  void Evaluate();

  double time() const { return time_; }
  double duration() const { return timeline_ ? timeline_->duration : 0; }
  bool isPlaying() const { return playing_; }
  // Advanced on the unscaled clock (plays on through slowed or stopped game time).
  bool unscaledTime = false;

  // Advances a playing director by `deltaTime`: markers, tracks, the end. LateUpdate passes the
  // frame's time.
  void Step(double deltaTime);
  void LateUpdate() override;

 private:
  void EmitMarkers(double from, double to, bool includeFrom);
  void Emit(const TimelineMarker& marker);
  void WarnOnce(const std::string& what);

  std::shared_ptr<const Timeline> timeline_;
  std::vector<size_t> markerOrder_;  // the timeline's markers by time
  std::map<std::string, Ref<Animator>, std::less<>> bindings_;
  std::map<std::pair<std::string, std::string>, Event<const TimelineMarker&>> actions_;
  double time_ = 0;
  bool playing_ = false;
  // Set by Play and SetTime: the next step emits a marker at exactly the current time.
  bool includeCurrent_ = true;
  // Counts the calls that move the time or change the timeline, so that a marker's handler
  // that seeks or stops ends the step it was called from.
  uint64_t moves_ = 0;
  std::set<std::string> warned_;
};

}  // namespace platform
