/*
 * Reads animation JSON into clips, controllers and timelines, checking types and required entries
 * as it goes. A public loader hands a key and a reader to Load, which fetches the text, parses it
 * and turns a std::exception from the reader into a log line and a null pointer. The readers are
 * built from small checked accessors that throw BadData, so a refused entry never leaves
 * half-filled data behind. Controllers and timelines reach their clips through LoadAnimationClip,
 * whose results sit in one static map until it is cleared.
 */
#include "platform/render/AnimationContent.h"

#include <cmath>
#include <map>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "platform/content/ContentSystem.h"
#include "platform/core/PlatformLog.h"

namespace platform {

namespace {

using Json = nlohmann::json;

// Carries the reason a reader refuses its data; Load catches it as a std::exception and logs
// what().
struct BadData : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The pointer refers into `object` and lasts only as long as it does. A key that is present with a
// JSON null still counts as found, so "clip": null is refused as not a text instead of being
// treated as missing.
const Json* Optional(const Json& object, const char* name) {
  const auto at = object.find(name);
  return at == object.end() ? nullptr : &*at;
}

// Checks for an object first, so a list entry such as 5 is reported as not being an object instead
// of as lacking the key.
const Json& Required(const Json& object, const char* name) {
  if (!object.is_object()) throw BadData("an entry is not an object");
  const Json* v = Optional(object, name);
  if (!v) throw BadData(std::string("missing \"") + name + "\"");
  return *v;
}

float Number(const Json& v, const char* what) {
  if (!v.is_number() || !std::isfinite(v.get<double>())) throw BadData(std::string("\"") + what + "\" is not a number");
  return v.get<float>();
}

float NumberOr(const Json& object, const char* name, float fallback) {
  const Json* v = Optional(object, name);
  return v ? Number(*v, name) : fallback;
}

std::string Text(const Json& v, const char* what) {
  if (!v.is_string()) throw BadData(std::string("\"") + what + "\" is not a text");
  return v.get<std::string>();
}

std::string TextOr(const Json& object, const char* name, std::string fallback) {
  const Json* v = Optional(object, name);
  return v ? Text(*v, name) : fallback;
}

bool FlagOr(const Json& object, const char* name, bool fallback) {
  const Json* v = Optional(object, name);
  if (!v) return fallback;
  if (!v->is_boolean()) throw BadData(std::string("\"") + name + "\" is not true or false");
  return v->get<bool>();
}

const Json& List(const Json& v, const char* what) {
  if (!v.is_array()) throw BadData(std::string("\"") + what + "\" is not a list");
  return v;
}

// A (time, value) pair of a key list.
const Json& Pair(const Json& key, const char* what) {
  if (!key.is_array() || key.size() != 2) throw BadData(std::string("\"") + what + "\" holds a key that is not a (time, value) pair");
  return key;
}

// A missing channel gives a default-constructed curve, not an error, so a position track may list
// only "x". A list such as [[0, 1], [2, 5]] becomes the points (0, 1) and (2, 5).
AnimationCurve CurveOr(const Json& object, const char* name) {
  const Json* v = Optional(object, name);
  if (!v) return AnimationCurve();
  std::vector<Vector2> points;
  for (const Json& key : List(*v, name)) points.push_back({Number(Pair(key, name)[0], name), Number(Pair(key, name)[1], name)});
  return AnimationCurve::Polyline(std::move(points));
}

ClipTrack ReadTrack(const Json& t) {
  const std::string kind = Text(Required(t, "kind"), "kind");
  const std::string path = TextOr(t, "path", "");
  if (kind == "sprite" || kind == "active") {
    const Json& keys = List(Required(t, "keys"), "keys");
    if (kind == "sprite") {
      std::vector<SpriteFrameKey> frames;
      // Braced initialisers run left to right, so Pair has checked the key's shape before k[1] is
      // read.
      for (const Json& k : keys) frames.push_back({Number(Pair(k, "keys")[0], "keys"), Text(k[1], "keys")});
      return ClipTrack::Sprites(path, std::move(frames));
    }
    std::vector<ActiveKey> flags;
    for (const Json& k : keys) {
      // This check also covers the next line, which indexes the key without calling Pair again.
      if (!Pair(k, "keys")[1].is_boolean()) throw BadData("an active key is not true or false");
      flags.push_back({Number(k[0], "keys"), k[1].get<bool>()});
    }
    return ClipTrack::Actives(path, std::move(flags));
  }
  static const std::map<std::string, ClipTrackKind> vectors = {
      {"position", ClipTrackKind::Position}, {"rotation", ClipTrackKind::Rotation}, {"scale", ClipTrackKind::Scale}};
  if (const auto v = vectors.find(kind); v != vectors.end())
    return ClipTrack::Vector(v->second, path, CurveOr(t, "x"), CurveOr(t, "y"), CurveOr(t, "z"));
  if (kind == "color") return ClipTrack::Colour(path, CurveOr(t, "r"), CurveOr(t, "g"), CurveOr(t, "b"), CurveOr(t, "a"));
  if (kind == "float") return ClipTrack::Float(path, Text(Required(t, "property"), "property"), CurveOr(t, "curve"));
  throw BadData("a track of unknown kind \"" + kind + "\"");
}

// The argument of an event key or marker: an "int", a "string" or none.
template <class Target>
void ReadArgument(const Json& object, Target& target) {
  // "int" wins when both are present, and with neither the target keeps the argument it was
  // constructed with.
  if (const Json* i = Optional(object, "int")) {
    if (!i->is_number_integer()) throw BadData("\"int\" is not a whole number");
    target.argument = AnimationEvent::Argument::Int;
    target.intParameter = i->get<int>();
  } else if (const Json* s = Optional(object, "string")) {
    target.argument = AnimationEvent::Argument::String;
    target.stringParameter = Text(*s, "string");
  }
}

AnimationClip ReadClip(const Json& root) {
  AnimationClip clip;
  clip.name = Text(Required(root, "name"), "name");
  clip.length = Number(Required(root, "length"), "length");
  if (clip.length < 0) throw BadData("a negative length");
  clip.loop = FlagOr(root, "loop", false);
  if (const Json* tracks = Optional(root, "tracks"))
    for (const Json& t : List(*tracks, "tracks")) clip.tracks.push_back(ReadTrack(t));
  if (const Json* events = Optional(root, "events"))
    for (const Json& e : List(*events, "events")) {
      AnimationEvent event;
      event.time = Number(Required(e, "time"), "time");
      event.functionName = Text(Required(e, "function"), "function");
      ReadArgument(e, event);
      clip.events.push_back(std::move(event));
    }
  return clip;
}

// The clip a controller or timeline names; a clip that does not load fails its user too.
std::shared_ptr<const AnimationClip> NamedClip(const Json& object) {
  // No "clip" entry gives null without an error, which ReadController accepts as a state without a
  // clip and ReadTimeline refuses. A clip that is named but fails to load is logged twice: by its
  // own Load, then by the Load of the controller or timeline it brings down.
  const Json* key = Optional(object, "clip");
  if (!key) return nullptr;
  const std::string k = Text(*key, "clip");
  auto clip = LoadAnimationClip(k);
  if (!clip) throw BadData("its clip \"" + k + "\" does not load");
  return clip;
}

// Throws on FindState's negative answer, so an index stored from here names a state already in
// `c`.
int StateIndex(const AnimatorController& c, const std::string& name) {
  const int i = c.FindState(name);
  if (i < 0) throw BadData("no state \"" + name + "\"");
  return i;
}

// Parameters and states go into `c` first, because the default state, the transitions and their
// conditions are checked against them by name. Their order in the JSON makes no difference.
AnimatorController ReadController(const Json& root) {
  AnimatorController c;
  c.name = Text(Required(root, "name"), "name");
  static const std::map<std::string, AnimatorControllerParameterType> types = {
      {"float", AnimatorControllerParameterType::Float},
      {"int", AnimatorControllerParameterType::Int},
      {"bool", AnimatorControllerParameterType::Bool},
      {"trigger", AnimatorControllerParameterType::Trigger}};
  if (const Json* params = Optional(root, "parameters"))
    for (const Json& p : List(*params, "parameters")) {
      const std::string type = Text(Required(p, "type"), "type");
      const auto t = types.find(type);
      if (t == types.end()) throw BadData("a parameter of unknown type \"" + type + "\"");
      // The default is read as a number whatever the type, so a bool parameter needs a number such
      // as 1 here and a JSON true is refused.
      c.parameters.push_back({Text(Required(p, "name"), "name"), t->second, NumberOr(p, "default", 0)});
    }
  for (const Json& s : List(Required(root, "states"), "states"))
    c.states.push_back({Text(Required(s, "name"), "name"), NamedClip(s), NumberOr(s, "speed", 1), {}});
  // Without this check the fallback of 0 below would index an empty list.
  if (c.states.empty()) throw BadData("no states");
  // The Optional test has to come before root[...], since operator[] on a const Json requires the
  // key to exist. With no entry, the first state listed is the default.
  c.defaultState = Optional(root, "defaultState") ? StateIndex(c, Text(root["defaultState"], "defaultState")) : 0;
  static const std::map<std::string, AnimatorConditionMode> modes = {
      {"if", AnimatorConditionMode::If},           {"ifNot", AnimatorConditionMode::IfNot},
      {"greater", AnimatorConditionMode::Greater}, {"less", AnimatorConditionMode::Less},
      {"equals", AnimatorConditionMode::Equals},   {"notEqual", AnimatorConditionMode::NotEqual}};
  if (const Json* transitions = Optional(root, "transitions"))
    for (const Json& t : List(*transitions, "transitions")) {
      AnimatorTransition tr;
      const std::string from = Text(Required(t, "from"), "from");
      // "any" is matched before the state names, so a state that is itself called "any" cannot be
      // singled out as a source, though "to" can still name it.
      tr.from = from == "any" ? AnimatorTransition::AnyState : StateIndex(c, from);
      tr.to = StateIndex(c, Text(Required(t, "to"), "to"));
      tr.canTransitionToSelf = FlagOr(t, "canTransitionToSelf", false);
      if (const Json* conditions = Optional(t, "conditions"))
        for (const Json& k : List(*conditions, "conditions")) {
          const std::string mode = Text(Required(k, "mode"), "mode");
          const auto m = modes.find(mode);
          if (m == modes.end()) throw BadData("a condition of unknown mode \"" + mode + "\"");
          const std::string parameter = Text(Required(k, "parameter"), "parameter");
          if (!c.FindParameter(parameter)) throw BadData("a condition on no parameter \"" + parameter + "\"");
          tr.conditions.push_back({m->second, parameter, NumberOr(k, "threshold", 0)});
        }
      c.transitions.push_back(std::move(tr));
    }
  return c;
}

Timeline ReadTimeline(const Json& root) {
  Timeline t;
  t.name = Text(Required(root, "name"), "name");
  t.duration = Number(Required(root, "duration"), "duration");
  if (t.duration < 0) throw BadData("a negative duration");
  if (const Json* tracks = Optional(root, "tracks"))
    for (const Json& tr : List(*tracks, "tracks")) {
      TimelineAnimationTrack track;
      track.binding = Text(Required(tr, "binding"), "binding");
      for (const Json& c : List(Required(tr, "clips"), "clips")) {
        auto clip = NamedClip(c);
        if (!clip) throw BadData("a track's placement names no clip");
        track.clips.push_back({NumberOr(c, "start", 0), std::move(clip), NumberOr(c, "clipIn", 0), NumberOr(c, "duration", -1)});
      }
      t.tracks.push_back(std::move(track));
    }
  if (const Json* markers = Optional(root, "markers"))
    for (const Json& m : List(*markers, "markers")) {
      TimelineMarker marker;
      marker.time = Number(Required(m, "time"), "time");
      // A marker with "signal" is complete with its time and name: "target", "action" and
      // arguments are not looked at even if present.
      if (const Json* signal = Optional(m, "signal")) {
        marker.name = Text(*signal, "signal");
      } else {
        marker.kind = TimelineMarker::Kind::Action;
        marker.target = Text(Required(m, "target"), "target");
        marker.name = Text(Required(m, "action"), "action");
        ReadArgument(m, marker);
      }
      t.markers.push_back(std::move(marker));
    }
  return t;
}

// Reads the key's JSON with `read`; none, with the reason logged, when it does not read.
template <class T, class Read>
std::shared_ptr<const T> Load(const std::string& key, const char* what, Read&& read) {
  const std::optional<std::string> text = content::CurrentContent().LoadText(key);
  if (!text) {
    PlatformLog(LogLevel::Error, std::string("No ") + what + " \"" + key + "\"");
    return nullptr;
  }
  try {
    return std::make_shared<const T>(read(Json::parse(*text)));
  } catch (const std::exception& e) {  // a parse error or BadData
    PlatformLog(LogLevel::Error, std::string("The ") + what + " \"" + key + "\" does not read: " + e.what());
    return nullptr;
  }
}

std::map<std::string, std::shared_ptr<const AnimationClip>>& Clips() {
  static std::map<std::string, std::shared_ptr<const AnimationClip>> clips;
  return clips;
}

}  // namespace

// Only a successful read is stored, so a key that fails is read, and its error logged, again on
// the next call.
std::shared_ptr<const AnimationClip> LoadAnimationClip(const std::string& key) {
  if (const auto at = Clips().find(key); at != Clips().end()) return at->second;
  auto clip = Load<AnimationClip>(key, "animation clip", ReadClip);
  if (clip) Clips()[key] = clip;
  return clip;
}

// Nothing is cached at this level: two calls with one key give two controllers, which share their
// clips through the clip map.
std::shared_ptr<const AnimatorController> LoadAnimatorController(const std::string& key) {
  return Load<AnimatorController>(key, "animator controller", ReadController);
}

std::shared_ptr<const Timeline> LoadTimeline(const std::string& key) { return Load<Timeline>(key, "timeline", ReadTimeline); }

// Drops only the map's references: a controller or timeline loaded earlier keeps its old clips,
// while later loads read new ones.
void ClearAnimationContentCache() { Clips().clear(); }

}  // namespace platform
