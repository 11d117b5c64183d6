/*
 * Thin access to the home services for texts and sounds. Each function first checks that the
 * service container exists and then that it holds the needed service, in that order, because the
 * second check goes through the container.
 */
#include "client/game/UiHelpers.h"

#include <exception>

#include "client/shell/HomeLocalizationService.h"
#include "client/shell/HomeServices.h"
#include "client/shell/Service.h"
#include "client/shell/audio/HomeAudioService.h"
#include "platform/core/PlatformLog.h"

std::string l10n(std::string_view key) {
  if (!Service::Exists() || !Service::Home().HasLocalizationService()) return {};
  return Service::Home().LocalizationService().GetLocalizedString(key);
}

bool l10nStringExists(std::string_view key) {
  if (!Service::Exists() || !Service::Home().HasLocalizationService()) return false;
  return Service::Home().LocalizationService().StringExists(key);
}

void PlayUISound(std::string_view path) {
  if (!Service::Exists() || !Service::Home().HasAudioService()) return;
  // A sound is only decoration, so a standard exception from the audio service ends here and does
  // not interrupt the interface code that asked for it.
  try {
    Service::Home().AudioService().PlaySound(path);
  } catch (const std::exception& e) {
    platform::PlatformLog(platform::LogLevel::Error, std::string("Playing ") + std::string(path) + " failed: " + e.what());
  }
}
