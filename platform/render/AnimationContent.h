#pragma once
// Animation data from content/ by key: clips, animator controllers and timelines are JSON that
// an editor would have made, read into the engine's types. A controller's states and a
// timeline's tracks name their clips by key, and each clip is read once per key.
//
// Bad data is refused whole: the loader logs the key and the reason and answers none, so a
// broken file shows in the log and the object it was meant for simply does not animate.
//
//   clip:       {"name", "length", "loop", "tracks": [track...], "events": [{"time", "function", "int" | "string"}]}
//   track:      {"kind": "sprite"|"position"|"rotation"|"scale"|"color"|"float"|"active", "path",
//                "keys": [[time, sprite name or bool]...] (sprite, active),
//                "x", "y", "z" | "r", "g", "b", "a" | "curve": [[time, value]...] (straight segments),
//                "property" (float)}
//   controller: {"name", "parameters": [{"name", "type": "float"|"int"|"bool"|"trigger", "default"}],
//                "states": [{"name", "clip" (a key), "speed"}], "defaultState",
//                "transitions": [{"from" (a state or "any"), "to", "canTransitionToSelf",
//                                 "conditions": [{"mode": "if"|"ifNot"|"greater"|"less"|"equals"|"notEqual", "parameter", "threshold"}]}]}
//   timeline:   {"name", "duration", "tracks": [{"binding", "clips": [{"start", "clip" (a key), "clipIn", "duration"}]}],
//                "markers": [{"time", "signal"} | {"time", "target", "action", "int" | "string"}]}

#include <memory>
#include <string>

#include "platform/render/Timeline.h"
#include "platform/ui/AnimationClip.h"
#include "platform/ui/Animator.h"

namespace platform {

std::shared_ptr<const AnimationClip> LoadAnimationClip(const std::string& key);
std::shared_ptr<const AnimatorController> LoadAnimatorController(const std::string& key);
std::shared_ptr<const Timeline> LoadTimeline(const std::string& key);
// Forgets the clips read so far (a content change, a test).
void ClearAnimationContentCache();

}  // namespace platform
