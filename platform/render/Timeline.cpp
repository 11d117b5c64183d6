/*
 * Plays a timeline on bound animators and raises its markers as time passes them. LateUpdate feeds
 * the frame time to Step, which moves the time, emits the markers in the stretch just covered and
 * then samples the tracks through Evaluate. Handlers may call back into the director in the middle
 * of a step, so each control call raises moves_, and a step that sees the count change gives up
 * its remaining work. includeCurrent_ says whether a marker exactly at the current time is still
 * due.
 */
#include "platform/render/Timeline.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/PlatformLog.h"

namespace platform {

void TimelineDirector::SetTimeline(std::shared_ptr<const Timeline> timeline) {
  timeline_ = std::move(timeline);
  markerOrder_.clear();
  if (timeline_) {
    for (size_t i = 0; i < timeline_->markers.size(); ++i) markerOrder_.push_back(i);
    // EmitMarkers relies on the time order to stop early. The stable sort keeps markers of equal
    // time in their listed order.
    std::stable_sort(markerOrder_.begin(), markerOrder_.end(),
                     [&](size_t a, size_t b) { return timeline_->markers[a].time < timeline_->markers[b].time; });
  }
  warned_.clear();
  ++moves_;
  time_ = 0;
  playing_ = false;
  includeCurrent_ = true;
}

void TimelineDirector::SetBinding(const std::string& binding, Animator* animator) { bindings_[binding] = animator; }

Subscription TimelineDirector::AddActionHandler(const std::string& target, const std::string& action,
                                                std::function<void(const TimelineMarker&)> handler) {
  return actions_[{target, action}].Subscribe(std::move(handler));
}

void TimelineDirector::Play() {
  if (!timeline_) {
    WarnOnce("no timeline to play");
    return;
  }
  if (time_ >= duration()) time_ = 0;
  // Starting from rest makes a marker at the current time due, even if it fired before a Pause.
  // Resume leaves the flag alone and so doesn't repeat it.
  if (!playing_) includeCurrent_ = true;
  playing_ = true;
  ++moves_;
}

void TimelineDirector::Pause() {
  playing_ = false;
  ++moves_;
}

void TimelineDirector::Resume() {
  if (!timeline_ || playing_) return;
  playing_ = true;
  ++moves_;
}

void TimelineDirector::Stop() {
  const bool was = playing_;
  playing_ = false;
  time_ = 0;
  includeCurrent_ = true;
  ++moves_;
  // Raised last, so handlers see the director already rewound, and not at all if it wasn't
  // playing.
  if (was) onStopped.Raise();
}

void TimelineDirector::SetTime(double time) {
  if (!std::isfinite(time)) {
    WarnOnce("a time that is not a number");
    return;
  }
  // A jump emits nothing for the markers it passes and samples no pose; that waits for the next
  // Step or Evaluate.
  time_ = std::clamp(time, 0.0, duration());
  includeCurrent_ = true;
  ++moves_;
}

void TimelineDirector::Evaluate() {
  if (!timeline_) return;
  for (const TimelineAnimationTrack& track : timeline_->tracks) {
    // The placement under the time, else the last one that ended before it (held).
    const TimelineClip* at = nullptr;
    // The latest start not after the time wins, and on a tie the later one in the list. Before the
    // first placement the track is left alone.
    for (const TimelineClip& c : track.clips)
      if (c.clip && c.start <= time_ && (!at || c.start >= at->start)) at = &c;
    if (!at) continue;
    const auto bound = bindings_.find(track.binding);
    Animator* animator = bound == bindings_.end() ? nullptr : bound->second.Get();
    if (!animator) {
      WarnOnce("no animator bound to '" + track.binding + "'");
      continue;
    }
    // A negative duration means the rest of the clip after clipIn. With start 2, clipIn 0.5 and
    // clip length 3 that is 2.5: time 4 samples at 0.5 + 2 = 2.5, and time 10 is held at 0.5 + 2.5
    // = 3.
    const double length = at->duration >= 0 ? at->duration : at->clip->length - at->clipIn;
    const double local = at->clipIn + std::min(time_ - at->start, std::max(0.0, length));
    at->clip->SampleAnimation(*animator->gameObject(), at->clip->LocalTime(local));
  }
}

void TimelineDirector::Step(double deltaTime) {
  if (!playing_ || !timeline_) return;
  const uint64_t move = moves_;
  const double from = time_;
  const double to = std::min(from + std::max(0.0, deltaTime), duration());
  // Cleared before the markers go out, so a handler that sets it again, by SetTime for instance,
  // keeps it for the next step.
  const bool includeFrom = std::exchange(includeCurrent_, false);
  // Set before emitting, so handlers read the new time and a change they make isn't overwritten.
  time_ = to;
  EmitMarkers(from, to, includeFrom);
  if (moves_ != move) return;  // a handler moved the time, stopped or changed the timeline
  Evaluate();
  // By now the markers at the very end have fired and the final pose is sampled. The time stays at
  // the end, unlike after Stop.
  if (time_ >= duration()) {
    playing_ = false;
    onStopped.Raise();
  }
}

void TimelineDirector::EmitMarkers(double from, double to, bool includeFrom) {
  // Holds the timeline alive while a handler runs, as m refers into it and the handler may call
  // SetTimeline.
  const std::shared_ptr<const Timeline> timeline = timeline_;
  const uint64_t move = moves_;
  for (size_t i : markerOrder_) {
    const TimelineMarker& m = timeline->markers[i];
    if (m.time > to) break;
    // The start is normally left out and the end included: steps 1 to 1.5 and 1.5 to 2 emit a
    // marker at 1.5 once.
    if (m.time < from || (m.time == from && !includeFrom)) continue;
    Emit(m);
    // Must return before the loop advances, since SetTimeline rebuilds the markerOrder_ being
    // walked.
    if (moves_ != move) return;
  }
}

void TimelineDirector::Emit(const TimelineMarker& marker) {
  if (marker.kind == TimelineMarker::Kind::Signal) {
    onLabelSignal.Raise(marker.name);
    return;
  }
  const auto at = actions_.find({marker.target, marker.name});
  // An entry outlives its subscriptions, so one without handlers counts as missing too.
  if (at == actions_.end() || at->second.HandlerCount() == 0) {
    WarnOnce("no action '" + marker.name + "' on '" + marker.target + "'");
    return;
  }
  at->second.Raise(marker);
}

void TimelineDirector::WarnOnce(const std::string& what) {
  // Evaluate can meet the same problem at each step; the text itself is the key, and SetTimeline
  // forgets the keys.
  if (!warned_.insert(what).second) return;
  const std::string name = timeline_ ? timeline_->name : std::string("none");
  PlatformLog(LogLevel::Warning, "Timeline director on '" + gameObject()->name() + "' (timeline '" + name + "'): " + what);
}

// A delta of zero still makes a step while playing: a due marker at the current time fires and the
// pose is sampled.
void TimelineDirector::LateUpdate() { Step(unscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime()); }

}  // namespace platform
