/*
 * Turns requests for banners and timers into events for whichever panels are listening.
 * ShowMessage and SetTimer build a temporary record and raise it, keeping no queue or state. A
 * timer's label is looked up while its record is built.
 */
#include "client/game/HudMessageService.h"

#include "client/game/ServiceCallTrace.h"
#include "client/shell/HomeLocalizationService.h"
#include "client/shell/HomeServices.h"
#include "client/shell/Service.h"
#include "platform/core/PlatformLog.h"

HudMessageService& HudMessageService::Init(ILogger& /*logger*/) {
  ServiceCallTrace::Note("HudMessageService", "Init");
  platform::PlatformLog(platform::LogLevel::Info, "Initializing HudMessageService...");
  return *this;
}

void HudMessageService::ShowMessage(std::string_view message, float duration, bool interrupt,
                                    bool retainUntilNextMessage, HudMessageType messageType, std::string_view sprite) {
  // The text and sprite are copied into the message, but the message itself ends with this
  // statement, so a listener that queues it must copy it.
  OnHudMessageSent.Raise(HudMessage(std::string(message), duration, interrupt, retainUntilNextMessage, messageType,
                                    std::string(sprite)));
}

HudTimer::HudTimer(HudTimerType type, float duration) : Duration(duration), TypeOfTimer(type) {
  const std::string key = LabelKey(type);
  HomeLocalizationService& localization = Service::Home().LocalizationService();
  // Checked first because a lookup of a missing key returns a visible fallback text, not an empty
  // one.
  if (localization.StringExists(key)) {
    TimerTypeText = localization.GetLocalizedString(key);
    return;
  }
  // The label stays empty rather than showing a key, so the missing text shows in the log.
  platform::PlatformLog(platform::LogLevel::Warning, "No text for the timer label " + key + "; the label is left empty.");
}

std::string HudTimer::LabelKey(HudTimerType type) {
  std::string key = "GUI_TIMER_";
  // Only a to z change, whatever the locale, and no separator is added: LastWords becomes
  // GUI_TIMER_LASTWORDS.
  for (const char c : HudTimerTypeName(type)) key += static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
  return key;
}

HudTimerService& HudTimerService::Init(ILogger& logger) {
  ServiceCallTrace::Note("HudTimerService", "Init");
  logger_ = &logger;
  logger_->Log("Initializing HudTimerService...");
  return *this;
}

// The label is resolved here, so a later language change doesn't alter a timer already sent.
void HudTimerService::SetTimer(HudTimerType type, float duration) { OnHudTimerSet.Raise(HudTimer(type, duration)); }
