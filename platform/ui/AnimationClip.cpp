/*
 * Samples a clip by writing the value of each track at a given time into the object tree under a
 * root. SampleAnimation resolves a track's path, works out the value from step keys or curves, and
 * offers sprites, colours and floats to the object's IClipTarget components before falling back to
 * an Image or Graphic where one applies. Transform and active tracks write to the object directly.
 * SampleAnimation takes clip time, so a running play time has to go through LocalTime first. The
 * static builders make tracks whose filled fields suit their kind.
 */
#include "platform/ui/AnimationClip.h"

#include <set>

#include "platform/core/GameObject.h"
#include "platform/core/PlatformLog.h"
#include "platform/ui/Graphic.h"

namespace platform {

namespace {

// One warning per clip, path and kind of miss for the whole run: a clip samples every frame.
void WarnOnce(const AnimationClip& clip, const std::string& path, const std::string& what) {
  static std::set<std::string> warned;
  // The key holds the clip's name rather than its identity, so clips with the same name share
  // their warnings.
  std::string key = clip.name + '\n' + path + '\n' + what;
  if (!warned.insert(std::move(key)).second) return;
  PlatformLog(LogLevel::Warning, "Animation clip '" + clip.name + "': " + what + " at '" + path + "'");
}

GameObject* Target(GameObject& root, const std::string& path) {
  if (path.empty()) return &root;
  Transform* t = root.transform()->Find(path);
  return t ? t->gameObject() : nullptr;
}

// Offers a value to the object's IClipTarget components and tells whether at least one took it.
// The call stands left of the ||, so later components still get the value after an earlier one
// accepted it.
template <class Call>
bool AnyClipTarget(GameObject& target, Call&& call) {
  bool taken = false;
  for (size_t i = 0; Component* c = target.GetComponentAt(i); ++i)
    if (auto* t = dynamic_cast<IClipTarget*>(c)) taken = call(*t) || taken;
  return taken;
}

// The last key at or before `time`; the first key before them all.
template <class Key>
const Key& StepKey(const std::vector<Key>& keys, float time) {
  // The list must not be empty; callers check that first. Keys are expected in time order, as the
  // last match in the list wins: with keys at 0, 0.5 and 1, time 0.7 gives the one at 0.5.
  const Key* at = &keys.front();
  for (const Key& k : keys)
    if (k.time <= time) at = &k;
  return *at;
}

// A curve without keys hands back the current value, so writing the result leaves that channel as
// it was.
float Channel(const AnimationCurve& curve, float time, float current) {
  return curve.length() > 0 ? curve.Evaluate(time) : current;
}

Vector3 Channels(const std::array<AnimationCurve, 4>& c, float time, Vector3 current) {
  return {Channel(c[0], time, current.x), Channel(c[1], time, current.y), Channel(c[2], time, current.z)};
}

}  // namespace

namespace {
ClipTrack Track(ClipTrackKind kind, std::string path) {
  ClipTrack t;
  t.kind = kind;
  t.path = std::move(path);
  return t;
}
}  // namespace

ClipTrack ClipTrack::Sprites(std::string path, std::vector<SpriteFrameKey> keys) {
  ClipTrack t = Track(ClipTrackKind::SpriteFrame, std::move(path));
  t.sprites = std::move(keys);
  return t;
}

ClipTrack ClipTrack::Actives(std::string path, std::vector<ActiveKey> keys) {
  ClipTrack t = Track(ClipTrackKind::Active, std::move(path));
  t.active = std::move(keys);
  return t;
}

ClipTrack ClipTrack::Vector(ClipTrackKind kind, std::string path, AnimationCurve x, AnimationCurve y, AnimationCurve z) {
  ClipTrack t = Track(kind, std::move(path));
  // The fourth curve is filler, as Channels reads three.
  t.curves = {std::move(x), std::move(y), std::move(z), AnimationCurve()};
  return t;
}

ClipTrack ClipTrack::Colour(std::string path, AnimationCurve r, AnimationCurve g, AnimationCurve b, AnimationCurve a) {
  ClipTrack t = Track(ClipTrackKind::Color, std::move(path));
  t.curves = {std::move(r), std::move(g), std::move(b), std::move(a)};
  return t;
}

ClipTrack ClipTrack::Float(std::string path, std::string name, AnimationCurve curve) {
  ClipTrack t = Track(ClipTrackKind::Float, std::move(path));
  t.property = std::move(name);
  t.curves[0] = std::move(curve);
  return t;
}

// With length 2, a play time of 5 gives 1 when looping and 2 when not. A looping clip at exactly 2
// is back at 0, while one that does not loop stays at its end.
float AnimationClip::LocalTime(double playTime) const {
  if (length <= 0) return 0;
  if (!loop) return static_cast<float>(std::clamp(playTime, 0.0, static_cast<double>(length)));
  const double wrapped = std::fmod(playTime, static_cast<double>(length));
  // fmod keeps the sign of the play time, so a negative remainder is moved up one length: -0.5
  // becomes 1.5 for length 2.
  return static_cast<float>(wrapped < 0 ? wrapped + length : wrapped);
}

void AnimationClip::SampleAnimation(GameObject& root, float time) const {
  // Tracks apply in list order, so when two write the same property the later one stands.
  for (const ClipTrack& track : tracks) {
    GameObject* target = Target(root, track.path);
    if (!target) {
      WarnOnce(*this, track.path, "no object");
      continue;
    }
    Transform& transform = *target->transform();
    switch (track.kind) {
      case ClipTrackKind::SpriteFrame: {
        if (track.sprites.empty()) break;
        const std::string& name = StepKey(track.sprites, time).sprite;
        // A component that takes the name ends the case, and an Image on the same object is then
        // left untouched.
        if (AnyClipTarget(*target, [&](IClipTarget& t) { return t.SetClipSprite(name); })) break;
        if (auto* image = target->GetComponent<Image>()) {
          const auto& current = image->sprite();
          // Sampling repeats while one key holds, so an unchanged name must not create and set a
          // new sprite each time.
          if (current && current->name() == name) break;
          image->SetSprite(Sprite::Create(name, current ? current->size() : Vector2::Zero()));
        } else {
          WarnOnce(*this, track.path, "nothing shows sprite frames");
        }
        break;
      }
      case ClipTrackKind::Position:
        transform.SetLocalPosition(Channels(track.curves, time, transform.localPosition()));
        break;
      case ClipTrackKind::Rotation: {
        // Keyless angles are 0: a rotation does not come apart into the angles it was made of.
        const Vector3 e = Channels(track.curves, time, Vector3::Zero());
        transform.SetLocalRotation(Quaternion::Euler(e.x, e.y, e.z));
        break;
      }
      case ClipTrackKind::Scale:
        transform.SetLocalScale(Channels(track.curves, time, transform.localScale()));
        break;
      case ClipTrackKind::Color: {
        auto* graphic = target->GetComponent<Graphic>();
        // Supplies the channels that have no keys: a track that fades alpha alone keeps the
        // graphic's red, green and blue. Without a Graphic they come from white, even when an
        // IClipTarget takes the colour.
        const Color now = graphic ? graphic->color() : Color::White();
        const Color c{Channel(track.curves[0], time, now.r), Channel(track.curves[1], time, now.g),
                      Channel(track.curves[2], time, now.b), Channel(track.curves[3], time, now.a)};
        if (AnyClipTarget(*target, [&](IClipTarget& t) { return t.SetClipColor(c); })) break;
        if (graphic)
          graphic->SetColor(c);
        else
          WarnOnce(*this, track.path, "nothing takes a colour");
        break;
      }
      case ClipTrackKind::Float: {
        const float v = track.curves[0].Evaluate(time);
        // Floats have no fallback component, so a name that no target accepts goes straight to the
        // warning.
        if (!AnyClipTarget(*target, [&](IClipTarget& t) { return t.SetClipFloat(track.property, v); }))
          WarnOnce(*this, track.path, "no float '" + track.property + "'");
        break;
      }
      case ClipTrackKind::Active:
        if (!track.active.empty()) {
          const bool on = StepKey(track.active, time).active;
          // SetActive is called on a change of state, not on each sample.
          if (target->activeSelf() != on) target->SetActive(on);
        }
        break;
    }
  }
}

}  // namespace platform
