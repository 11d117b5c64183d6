/*
 * Turns a sound trigger into its key with a plain switch, handing back an owned copy of the
 * constant.
 */
#include "client/shell/audio/Sounds.h"

#include "platform/core/PlatformLog.h"

std::string SoundTriggerExtensions::GetSoundPath(SoundTrigger trigger) {
  switch (trigger) {
    case SoundTrigger::DAY_START_CHAT: return std::string(Sounds::CHAT_NEWDAY);
    case SoundTrigger::CHAT_GAVEL: return std::string(Sounds::CHAT_GAVEL);
    case SoundTrigger::CHAT_SCRIBBLE: return std::string(Sounds::CHAT_SCRIBBLE);
    // With no default label, a compiler that warns about unhandled enumerators can catch a new
    // trigger.
    case SoundTrigger::COUNT: break;
  }
  platform::PlatformLog(platform::LogLevel::Warning,
                        "GetSound failed to find sound for " + std::to_string(static_cast<int32_t>(trigger)));
  return {};
}
