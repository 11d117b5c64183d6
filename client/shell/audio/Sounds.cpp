#include "client/shell/audio/Sounds.h"

#include "platform/core/PlatformLog.h"

std::string SoundTriggerExtensions::GetSoundPath(SoundTrigger trigger) {
  switch (trigger) {
    case SoundTrigger::DAY_START_CHAT: return "Audio/UI/DayNight.wav";
    case SoundTrigger::CHAT_GAVEL: return "Audio/UI/GavelOfJustice.wav";
    case SoundTrigger::CHAT_SCRIBBLE: return "Audio/UI/Scribble.wav";
    case SoundTrigger::COUNT: break;
  }
  platform::PlatformLog(platform::LogLevel::Warning,
                        "GetSound failed to find sound for " + std::to_string(static_cast<int32_t>(trigger)));
  return {};
}
