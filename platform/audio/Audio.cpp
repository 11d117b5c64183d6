/*
 * Supplies the pieces shared by sound back ends and the recording behaviour of the null one. A
 * clip request becomes content bytes in LoadClip, and a play on a source becomes an entry in its
 * plays list. CurrentAudio hands out the installed back end or a silent fallback.
 */
#include "platform/audio/Audio.h"

#include <algorithm>

#include "platform/content/ContentSystem.h"
#include "platform/core/PlatformLog.h"

namespace platform::audio {

const char* AudioTypeName(AudioType type) {
  switch (type) {
    case AudioType::UNKNOWN: return "UNKNOWN";
    case AudioType::WAV: return "WAV";
    case AudioType::MPEG: return "MPEG";
    case AudioType::OGGVORBIS: return "OGGVORBIS";
  }
  return "?";
}

std::shared_ptr<StreamedClip> IAudioBackend::CreateStreamedClip(std::string name, int32_t lengthSamples, int32_t channels,
                                                                int32_t frequency, PcmReader reader) {
  if (channels < 1 || channels > 8 || frequency < 8000 || frequency > 192000 || lengthSamples < 1) {
    PlatformLog(LogLevel::Warning, "The streamed clip " + name + " has no usable shape (" + std::to_string(lengthSamples) +
                                       " samples, " + std::to_string(channels) + " channels, " + std::to_string(frequency) +
                                       " Hz); it is not made.");
    return nullptr;
  }
  return std::make_shared<StreamedClip>(std::move(name), lengthSamples, channels, frequency, std::move(reader));
}

std::shared_ptr<StreamedClip> NullAudioBackend::CreateStreamedClip(std::string name, int32_t lengthSamples, int32_t channels,
                                                                   int32_t frequency, PcmReader reader) {
  std::shared_ptr<StreamedClip> clip =
      IAudioBackend::CreateStreamedClip(std::move(name), lengthSamples, channels, frequency, std::move(reader));
  // The list holds a strong reference, so a streamed clip lives at least as long as its entry
  // here. A refused shape adds nothing.
  if (clip) streamedClips.push_back(clip);
  return clip;
}

void NullAudioSource::Play() {
  if (!clip_) return;
  playing_ = true;
  // The settings are copied, so a later SetVolume or SetPitch does not alter this entry. Without a
  // clip nothing is recorded and playing_ keeps its value.
  plays.push_back({clip_->key(), false, volume_, mute_, pitch_, loop_});
}

void NullAudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& clip) {
  if (!clip) return;
  plays.push_back({clip->key(), true, volume_, mute_, pitch_, false});
}

void NullAudioSource::SetVolume(float volume) { volume_ = std::clamp(volume, 0.0f, 1.0f); }

std::shared_ptr<AudioClip> NullAudioBackend::LoadClip(const std::string& key) {
  loads.push_back(key);
  // Without a given system, the current one is looked up on every load, so a change through
  // SetCurrentContent applies from the next clip on.
  content::ContentSystem& system = content_ ? *content_ : content::CurrentContent();
  std::optional<std::string> bytes = system.LoadText(key);
  if (!bytes) return nullptr;
  auto clip = std::make_shared<AudioClip>(key, bytes->size());
  // Dropping released clips first keeps the list from growing with every load; the rest stay in
  // load order.
  std::erase_if(clips_, [](const std::weak_ptr<AudioClip>& c) { return c.expired(); });
  clips_.push_back(clip);
  return clip;
}

std::vector<std::string> NullAudioBackend::LiveClips() const {
  std::vector<std::string> keys;
  for (const auto& weak : clips_)
    if (auto clip = weak.lock()) keys.push_back(clip->key());
  return keys;
}

namespace {
IAudioBackend* g_currentAudio = nullptr;
}  // namespace

IAudioBackend& CurrentAudio() {
  static NullAudioBackend silent;
  return g_currentAudio ? *g_currentAudio : silent;
}

// The pointer is not owned, so the back end must outlive its use here. Null brings the silent one
// back.
void SetCurrentAudio(IAudioBackend* backend) { g_currentAudio = backend; }

}  // namespace platform::audio
