/*
 * Plays the shell's effects and music. The service turns a sound name into a content key and a
 * clip; the controller component puts the clip on an audio source with the user's volume and mute.
 * A play call goes from the service to the controller, which asks the service back for the clip.
 * AddAudioController has to come before Init, since Init hands the controller its service and
 * settings, and without a service its play calls return at once. Preloaded effects stay cached,
 * while music clips are held until other music has started.
 */
#include "client/shell/audio/HomeAudioService.h"

#include <algorithm>
#include <random>

#include "client/shell/ServiceContentLoads.h"
#include "foundation/text/NumberText.h"

using platform::audio::AudioClip;

namespace {

// The match is case-sensitive. All three extensions are four characters long, and
// TryGetFetchableKeyForAudio counts on that, so a longer one such as ".flac" would need a change
// there too.
bool HasAudioExtension(std::string_view key) {
  return key.ends_with(".mp3") || key.ends_with(".wav") || key.ends_with(".ogg");
}

std::string BoolText(bool value) { return value ? "True" : "False"; }

}  // namespace

// ---- AudioController ----------------------------------------------------------------------

AudioController::AudioController(ILogger& logger, platform::audio::IAudioBackend& backend, IRandom& random)
    : logger_(logger), backend_(backend), random_(random) {}

void AudioController::Initialize(HomeAudioService& service, UserSettings* settings) {
  service_ = &service;
  settings_ = settings;
  InitializeListeners();
  ApplyUserSettings();
}

// Without settings there is nothing to follow, and sources keep the volume and mute they have.
void AudioController::InitializeListeners() {
  logger_.Log("AudioController: Initializing AudioController listeners.");
  if (!settings_) return;
  settingsChanged_ = settings_->OnUserSettingsChanged.Subscribe([this] { ApplyUserSettings(); });
}

// The check keeps a repeated call, or one without a subscription, from logging a removal that did
// not happen.
void AudioController::RemoveListeners() {
  if (!settingsChanged_.Active()) return;
  settingsChanged_.Reset();
  logger_.Log("AudioController: AudioController listeners destroyed.");
}

void AudioController::OnDestroy() {
  StopAllRoutines();
  RemoveListeners();
}

// The null check here covers the four handlers below, which use settings_ unchecked, so they
// should be reached only through this method or with settings present.
void AudioController::ApplyUserSettings() {
  if (!settings_) return;
  OnMusicVolumeChanged();
  OnEffectsVolumeSettingChanged();
  OnMusicMutedSettingChanged();
  OnEffectsMutedSettingChanged();
}

// Before the first PlayMusic there is no track to change; PlayMusic reads the settings itself when
// it sets one up.
void AudioController::OnMusicVolumeChanged() {
  if (musicTrack_ && musicTrack_->source) musicTrack_->source->SetVolume(settings_->MusicVolume);
}
void AudioController::OnEffectsVolumeSettingChanged() { EffectsSource().SetVolume(settings_->SoundEffectsVolume); }
void AudioController::OnMusicMutedSettingChanged() {
  if (musicTrack_ && musicTrack_->source) musicTrack_->source->SetMute(settings_->MusicMuted);
}
void AudioController::OnEffectsMutedSettingChanged() { EffectsSource().SetMute(settings_->SoundEffectsMuted); }

void AudioController::PlaySoundEffect(std::string_view sound, bool randomizePitch, float minPitch, float maxPitch) {
  if (disableSound || !service_) return;
  std::shared_ptr<AudioClip> clip = service_->GetSoundEffectClip(sound);
  if (!clip) {
    logger_.LogError("Unable to load audio clip: " + std::string(sound));
    return;
  }
  // With a range of 0.8 to 1.2, a draw of 0.25 gives 0.8 + 0.4 * 0.25 = 0.9.
  const float pitch =
      randomizePitch ? minPitch + (maxPitch - minPitch) * static_cast<float>(random_.NextDouble()) : 1.0f;
  // Set on each play, also when it is 1.0, so that a random pitch from an earlier effect does not
  // carry over.
  EffectsSource().SetPitch(pitch);
  EffectsSource().PlayOneShot(clip);
}

void AudioController::StopEffects() { EffectsSource().Stop(); }

void AudioController::PlayMusic(std::string_view sound, bool loop, AudioChannel channel, bool stopAllMusic) {
  if (disableSound || !service_) return;
  const std::string key(sound);
  // Names are compared as given, so the same music requested once with and once without its
  // extension counts as two different sounds.
  if (currentMusicSound == key) {
    logger_.Log("Received request to play music " + key + " but its already playing. Existing music will continue playing.");
    return;
  }
  StopAllRoutines();
  // Has to run before currentMusicSound is set below, because StopMusic clears it.
  if (stopAllMusic) StopMusic({});
  musicTrack_ = AudioTrack{&MusicSource(), channel};
  currentMusicSound = key;
  platform::audio::AudioSource& source = *musicTrack_->source;
  source.SetLoop(loop);
  // The channel picks which pair of settings applies: anything but Music takes the effects volume
  // and mute, although it plays on the music source.
  if (settings_) {
    const bool music = channel == AudioChannel::Music;
    source.SetVolume(music ? settings_->MusicVolume : settings_->SoundEffectsVolume);
    source.SetMute(music ? settings_->MusicMuted : settings_->SoundEffectsMuted);
  }
  std::shared_ptr<AudioClip> clip = service_->GetMusicClip(key);
  if (!clip) {
    logger_.LogError("Unable to load music clip: " + key);
    return;
  }
  // Checks that the request is still the current one after the load; a stop or another play in
  // between would have changed currentMusicSound.
  if (currentMusicSound != key) return;
  if (!musicTrack_ || !musicTrack_->source) {
    logger_.LogWarning("Something changed during async load of music. Skipping music.");
    return;
  }
  logger_.Log("Playing audio " + key + " | volume(" + NumberText::FormatFloat(source.volume()) + ") mute(" +
              BoolText(source.mute()) + ") looping(" + BoolText(loop) + ")");
  source.SetClip(std::move(clip));
  source.Play();
  // Comes last, so the handles of earlier music are dropped only once the new clip is on the
  // source. A failed load returns before this and leaves them in place.
  service_->PurgeMusicClips(key);
}

void AudioController::StopMusic(std::string_view sound) {
  // Another key than the current music's must not silence the bookkeeping of music that keeps
  // playing: the music would then count as stopped and a later request would start it anew.
  if (!sound.empty() && sound != currentMusicSound) return;
  if (musicTrack_ && musicTrack_->source) {
    musicTrack_->source->Stop();
    musicTrack_->source->SetClip(nullptr);
  }
  StopAllRoutines();
  // Clearing the name lets the same music be started again. The track itself stays set, so later
  // settings changes still reach its source.
  currentMusicSound.clear();
}

// ---- HomeAudioService ---------------------------------------------------------------------

HomeAudioService::HomeAudioService(ILogger& logger, platform::audio::IAudioBackend& backend,
                                   platform::content::ContentSystem* content)
    : logger_(logger), backend_(backend), content_(content) {}

// The service remembers only the newest controller; a second call adds another component and sends
// later plays to that one.
AudioController& HomeAudioService::AddAudioController(platform::GameObject& application) {
  // The controller lives with the application object, which may outlive this service (a
  // rebuilt registry), so the generator it keeps lives for the process.
  static SeededRandom pitches{std::random_device{}()};
  AudioController* controller = application.AddComponent<AudioController>(logger_, backend_, pitches);
  audioController_ = controller;
  return *controller;
}

// The current content is looked up on each call rather than stored, so a replaced content system
// is picked up.
platform::content::ContentSystem& HomeAudioService::Content() const {
  return content_ ? *content_ : platform::content::CurrentContent();
}

int64_t HomeAudioService::Preload() {
  logger_.Log("Reload HomeAudioService...");
  std::vector<std::string> keys(Sounds::PredownloadFiles.begin(), Sounds::PredownloadFiles.end());
  return ServiceContentLoads::DownloadDependenciesAsync(Content(), keys, logger_, "HomeAudioService", loads_,
                                                        [this](LoadResult result) { OnPreloadAudio(result); });
}

// A failed download only leaves isPreloaded_ unset; it does not block Init or playing.
void HomeAudioService::OnPreloadAudio(LoadResult result) {
  logger_.Log(std::string("OnPreloadAudio - loadResult = ") + platform::content::OperationStatusName(result));
  if (result == LoadResult::Succeeded) isPreloaded_ = true;
}

void HomeAudioService::Init() {
  logger_.Log("Initializing HomeAudioService...");
  // A controller that does not exist, or no longer exists, is skipped, and the effects are still
  // preloaded.
  if (AudioController* controller = audioController_.Get()) controller->Initialize(*this, settings_);
  for (std::string_view sound : {Sounds::CLICK1, Sounds::CLICK2, Sounds::CHATBOX, Sounds::CHAT_SCRIBBLE,
                                 Sounds::WHISPER_SOUND})
    AddPreload(sound);
  for (std::string_view sound : Sounds::STEP_GRASS) AddPreload(sound);
  isReady_ = true;
}

// An empty name or a missing controller is logged here, whereas the music and stop calls below do
// nothing silently in that case.
void HomeAudioService::PlaySound(std::string_view sound, bool randomizePitch, float minPitch, float maxPitch) {
  if (sound.empty()) {
    logger_.LogWarning("Unable to play sound due to sound string empty or null.");
    return;
  }
  if (!CanPlay()) {
    logger_.LogWarning("AudioController is null. Unable to play sound: " + std::string(sound) + ".");
    return;
  }
  audioController_->PlaySoundEffect(sound, randomizePitch, minPitch, maxPitch);
}

void HomeAudioService::PlayMusic(std::string_view sound, bool loop, AudioChannel channel, bool stopAllMusic) {
  if (CanPlay()) audioController_->PlayMusic(sound, loop, channel, stopAllMusic);
}

void HomeAudioService::StopMusic(std::string_view sound) {
  if (CanPlay()) audioController_->StopMusic(sound);
}

void HomeAudioService::StopEffects() {
  if (CanPlay()) audioController_->StopEffects();
}

bool HomeAudioService::IsMusicPlaying(std::string_view sound) const {
  return CanPlay() && audioController_->IsMusicPlaying(sound);
}

// A name that already has an extension is accepted without looking it up in the content. Otherwise
// "Audio/Sfx/Click" (15 characters) matches "Audio/Sfx/Click.mp3" (19), while the length check
// keeps out "Audio/Sfx/Click2.mp3" (20). If several extensions exist, the first key found wins.
bool HomeAudioService::TryGetFetchableKeyForAudio(std::string_view audioKey, std::string& fetchableKey) const {
  if (HasAudioExtension(audioKey)) {
    fetchableKey = std::string(audioKey);
    return true;
  }
  // The content's audio map: every key under "Audio/" with an audio extension, by its path
  // without the extension.
  for (const auto& locator : Content().ResourceLocators())
    for (const std::string& key : locator.Keys)
      if (key.starts_with("Audio/") && HasAudioExtension(key) && key.size() == audioKey.size() + 4 &&
          key.starts_with(audioKey)) {
        fetchableKey = key;
        return true;
      }
  logger_.LogWarning("Home Audio Service can't Get Clip " + std::string(audioKey));
  fetchableKey.clear();
  return false;
}

std::shared_ptr<AudioClip> HomeAudioService::GetSoundEffectClip(std::string_view sound) {
  std::string key;
  if (!TryGetFetchableKeyForAudio(sound, key)) return nullptr;
  // The cache is keyed by the requested name, not the resolved key. A sound that was not preloaded
  // is loaded on each call and not added here.
  if (auto it = preloadedEffects_.find(sound); it != preloadedEffects_.end()) return it->second;
  std::shared_ptr<AudioClip> clip = backend_.LoadClip(key);
  if (!clip) logger_.LogError("Failed to load sound clip at " + key);
  return clip;
}

// The clip is fetched before the entry exists, so GetSoundEffectClip misses the cache and really
// loads it.
void HomeAudioService::AddPreload(std::string_view sound) {
  if (preloadedEffects_.contains(sound)) return;
  // A failed load is kept as null, so it is not tried again on every play.
  preloadedEffects_.emplace(std::string(sound), GetSoundEffectClip(sound));
}

std::shared_ptr<AudioClip> HomeAudioService::GetMusicClip(std::string_view sound) {
  std::string key;
  if (!TryGetFetchableKeyForAudio(sound, key)) return nullptr;
  // Only a warning: the clip is still loaded and gets a second handle under the same name.
  if (std::any_of(musicHandles_.begin(), musicHandles_.end(), [&](const MusicHandle& h) { return h.sound == sound; }))
    logger_.LogWarning("GetMusicClip called for " + key + " but we already have a handle for that sound!");
  std::shared_ptr<AudioClip> clip = backend_.LoadClip(key);
  // The handle shares ownership of the clip, keeping it alive until PurgeMusicClips runs for other
  // music.
  if (clip) musicHandles_.push_back({std::string(sound), clip});
  return clip;
}

// Compares with the name PlayMusic was given, so it must be the same spelling that GetMusicClip
// stored.
void HomeAudioService::PurgeMusicClips(std::string_view currentMusic) {
  std::erase_if(musicHandles_, [&](const MusicHandle& h) { return h.sound != currentMusic; });
}
