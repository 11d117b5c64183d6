#pragma once
// Every sound of the client: HomeAudioService names sounds by key and loads their clips;
// AudioController, on the application object, owns the music and effects channels of the
// audio back end and applies the user's volumes and mutes to them as they change.
//
// Before Init every play and stop request is dropped. Music: asking for the music already
// current changes nothing; a new key replaces it, and once it plays every other loaded music
// clip is released. A clip or key that cannot be loaded is logged and plays nothing.
// Main thread only.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "client/shell/ServiceBase.h"
#include "client/shell/audio/Sounds.h"
#include "foundation/codec/Random.h"
#include "foundation/logging/Logging.h"
#include "foundation/settings/UserSettings.h"
#include "platform/audio/Audio.h"
#include "platform/content/ContentSystem.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/GameObject.h"

enum class AudioChannel : int32_t { Effect = 0, Music = 1 };

class HomeAudioService;

struct AudioTrack {
  platform::audio::AudioSource* source = nullptr;
  AudioChannel channel = AudioChannel::Music;
};

class AudioController final : public platform::Component {
 public:
  // The channels are the back end's music and effects sources; `random` picks effect pitches.
  AudioController(ILogger& logger, platform::audio::IAudioBackend& backend, IRandom& random);

  // Plays nothing at all while set (the application's switch).
  bool disableSound = false;

  // Subscribes to the settings' changes (when there are settings) and applies them.
  void Initialize(HomeAudioService& service, UserSettings* settings);
  void InitializeListeners();
  void RemoveListeners();
  void ApplyUserSettings();

  void PlaySoundEffect(std::string_view sound, bool randomizePitch, float minPitch, float maxPitch);
  void StopEffects();
  void PlayMusic(std::string_view sound, bool loop, AudioChannel channel, bool stopAllMusic);
  // Stops the current music when `sound` is empty or is the current music's key; any other key
  // leaves the music alone.
  void StopMusic(std::string_view sound);
  bool IsMusicPlaying(std::string_view sound) const { return currentMusicSound == sound; }

  const std::optional<AudioTrack>& MusicTrack() const { return musicTrack_; }
  platform::audio::AudioSource& MusicSource() { return backend_.MusicSource(); }
  platform::audio::AudioSource& EffectsSource() { return backend_.EffectsSource(); }
  std::string currentMusicSound;
  bool isListenersInitialized() const { return settingsChanged_.Active(); }

  void OnDestroy() override;

 private:
  void OnMusicVolumeChanged();
  void OnEffectsVolumeSettingChanged();
  void OnMusicMutedSettingChanged();
  void OnEffectsMutedSettingChanged();

  ILogger& logger_;
  platform::audio::IAudioBackend& backend_;
  IRandom& random_;
  HomeAudioService* service_ = nullptr;
  UserSettings* settings_ = nullptr;
  std::optional<AudioTrack> musicTrack_;
  platform::Subscription settingsChanged_;
};

class HomeAudioService : public ServiceBase {
 public:
  using LoadResult = platform::content::OperationStatus;
  struct MusicHandle {
    std::string sound;
    std::shared_ptr<platform::audio::AudioClip> handle;
  };

  // Content null: the current content system.
  HomeAudioService(ILogger& logger, platform::audio::IAudioBackend& backend,
                   platform::content::ContentSystem* content = nullptr);

  // The application's controller, and the account's settings it follows; set before Init.
  void SetAudioController(AudioController* controller) { audioController_ = controller; }
  // Puts a controller over this service's back end on `application` (the object kept for the
  // run) and makes it the service's controller; its effect pitches come from a generator seeded
  // once per run.
  AudioController& AddAudioController(platform::GameObject& application);
  void SetUserSettings(UserSettings* settings) { settings_ = settings; }
  AudioController* audioController() const { return audioController_.Get(); }

  // Downloads what the predownload list needs; returns the bytes to download.
  int64_t Preload() override;
  void OnPreloadAudio(LoadResult result);
  // Initialises the controller, preloads the common effects and makes the service ready.
  void Init() override;

  void PlaySound(std::string_view sound, bool randomizePitch = false, float minPitch = 1, float maxPitch = 1);
  void PlayMusic(std::string_view sound, bool loop = true, AudioChannel channel = AudioChannel::Music,
                 bool stopAllMusic = true);
  void StopMusic(std::string_view sound = {});
  void StopEffects();
  bool IsMusicPlaying(std::string_view sound) const;

  std::shared_ptr<platform::audio::AudioClip> GetSoundEffectClip(std::string_view sound);
  std::shared_ptr<platform::audio::AudioClip> GetMusicClip(std::string_view sound);
  void AddPreload(std::string_view sound);
  // Releases every loaded music clip but the current music's.
  void PurgeMusicClips(std::string_view currentMusic);
  // The content key of a sound key (see Sounds.h); false with a warning when there is none.
  bool TryGetFetchableKeyForAudio(std::string_view audioKey, std::string& fetchableKey) const;

  const std::map<std::string, std::shared_ptr<platform::audio::AudioClip>, std::less<>>& preloadedEffects() const {
    return preloadedEffects_;
  }
  const std::vector<MusicHandle>& musicHandles() const { return musicHandles_; }

 private:
  bool CanPlay() const { return audioController_ && isReady_; }
  platform::content::ContentSystem& Content() const;

  ILogger& logger_;
  platform::audio::IAudioBackend& backend_;
  platform::content::ContentSystem* content_;
  platform::Ref<AudioController> audioController_;
  UserSettings* settings_ = nullptr;
  std::map<std::string, std::shared_ptr<platform::audio::AudioClip>, std::less<>> preloadedEffects_;
  std::vector<MusicHandle> musicHandles_;
  platform::SubscriptionSet loads_;
};
