#pragma once
// The small components of a map scene that tie its scenery to the game: a sky that switches
// between day and night, props and sounds that follow the server's map triggers (a drawbridge,
// a hidden passage), an ambience that plays while the local player stands somewhere, the
// who-died camera state, positional sounds that obey the effects volume and materials chosen by
// the map. Most of them drive an AnimatorStateController, so what they show is an animator
// state the map's content picks.

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/physics/Physics.h"
#include "rules/observations/GameObservations.h"
#include "rules/observations/ObservationEnums.h"

namespace platform::audio {
class AudioClip;
class AudioSource;
}  // namespace platform::audio
namespace platform::render {
class Material;
}

class WhoDiedAndHowPhaseMessage;

// A sound of the scenery: its clip plays through the effects output at the source's own volume;
// a looping one counts as playing until stopped.
class MapAudioSource final : public platform::Component {
 public:
  std::shared_ptr<platform::audio::AudioClip> clip;
  float volume = 1;
  bool mute = false;
  bool loop = false;
  // Where it plays; none: the audio back end's effects source.
  platform::audio::AudioSource* output = nullptr;

  void Play();
  void Stop() { playing_ = false; }
  bool isPlaying() const { return playing_; }
  int playCount() const { return plays_; }

 private:
  bool playing_ = false;
  int plays_ = 0;
};

// Writes the animated fades into the two sky materials every frame.
class SkyboxController final : public platform::Component {
 public:
  float Fade = 1, NightFade = 0;
  std::shared_ptr<platform::render::Material> Skybox0_D, Skybox0_N;
  void Update() override;
};

// Holds the sky at its daytime while it exists.
class SkyboxChanger final : public platform::Component {
 public:
  DaytimeType daytimeType = DaytimeType::NIGHT;
  void Start() override;
  void OnDestroy() override;
};

// The map's sky: day (state 0) or night (state 1) on the controller's state.
class GameSkybox final : public platform::Component {
 public:
  platform::Ref<SkyboxController> skyboxController;
  platform::Ref<SkyboxChanger> skyboxChanger;

  // Follows the daytime observation while the game lasts.
  void Start() override;
  void ValidateSkybox();
  void SetSkyboxChanger(SkyboxChanger* changer);
  void ClearSkyboxChanger(SkyboxChanger* changer);
  void HandleOnDaytimeChanged(const DaytimeState&) { ValidateSkybox(); }
};

// State 1 while the server's map triggers hold its trigger, else 0.
class MapTriggeredAnimation final : public platform::Component {
 public:
  MapTriggerType triggerType = MapTriggerType::NONE;
  void Start() override;
  void HandleMapTriggersChanged(const std::set<MapTriggerType>& triggers);
};

// Plays on every change of the triggers while its trigger is held, and once more on the change
// that drops it.
class MapTriggeredSound final : public platform::Component {
 public:
  platform::Ref<MapAudioSource> audioSource;
  MapTriggerType triggerType = MapTriggerType::NONE;
  bool m_isTriggered = false;
  void Start() override;
  void HandleMapTriggersChanged(const std::set<MapTriggerType>& triggers);
};

// Plays while the local player stands in its trigger.
class ObservatorySoundCollision final : public platform::Component, public platform::ITriggerHandler {
 public:
  platform::Ref<MapAudioSource> audioSource;
  void OnTriggerEnter(platform::Collider& other) override;
  void OnTriggerExit(platform::Collider& other) override;
};

// The camera rig's state follows whose death the who-died scene tells.
class WhoDiedCameraStateController final : public platform::Component {
 public:
  void Start() override;
  void HandleWhoDiedAndHow(const WhoDiedAndHowPhaseMessage& message);
};

// The positional sounds below it, at the effects volume and mute.
class SpatialSfxController final : public platform::Component {
 public:
  std::vector<platform::Ref<MapAudioSource>> audioSources;
  void Start() override;
  void OnDestroy() override { RemoveListeners(); }
  void ApplyVolumeSetting();
  void ApplyMuteSetting();
  void RemoveListeners() { settings_.Clear(); }

 private:
  void SetUp();
  platform::SubscriptionSet settings_;
};

// The renderer's material chosen by the local player's map.
class MapBasedMaterial final : public platform::Component {
 public:
  struct Entry {
    int32_t id = 0;
    std::shared_ptr<platform::render::Material> materialOverride;
  };
  std::vector<Entry> entries;
  void Start() override;
  void Validate();
  void Validate(int32_t mapId);
};

// Data only: the map's post-processing blur is driven by its own animation.
class GameBlurVolume final : public platform::Component {
 public:
  platform::Ref<platform::Component> GlobalVolumeAnim;
};

enum class WaypointType : int32_t { NONE = 0, DISCUSSION = 1, TRIAL = 2, SPAWN = 6 };

// Data only: named points of the map for the map tools.
class Waypoint final : public platform::Component {
 public:
  uint8_t id = 0;
  std::string waypointName;
  WaypointType type = WaypointType::NONE;
};
