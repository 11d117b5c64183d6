/*
 * Connects the game model's audio and settings interfaces to the home services. Audio calls are
 * forwarded to the home audio service. Settings answers come from the account's settings or, when
 * there are none, from one shared default object; language and texts come from the localisation.
 * The home registry must exist before any of these is called.
 */
#include "client/game/HomeGameSeams.h"

#include "client/shell/HomeLocalizationService.h"
#include "client/shell/HomeServices.h"
#include "client/shell/Service.h"
#include "client/shell/account/HomeUserService.h"
#include "client/shell/audio/HomeAudioService.h"
#include "foundation/settings/UserSettings.h"

HomeAudioService& HomeGameAudio::Audio() { return Service::Home().AudioService(); }

void HomeGameAudio::PlayMusic(std::string_view path, bool loop) {
  Audio().PlayMusic(path, loop, AudioChannel::Music, true);
}

void HomeGameAudio::StopAllMusic() { Audio().StopMusic(); }

void HomeGameAudio::PlaySound(std::string_view path) { Audio().PlaySound(path); }

namespace {

// Built on first use and kept for the program's life, since Settings() hands out a reference to
// it.
const UserSettings& Defaults() {
  static const UserSettings defaults;
  return defaults;
}

}  // namespace

const UserSettings& HomeGameSettings::Settings() {
  // Null until an account's settings exist, hence the fallback.
  const UserSettings* settings = Service::Home().UserService().Settings();
  return settings ? *settings : Defaults();
}

HomeLocalizationService& HomeGameSettings::Localization() { return Service::Home().LocalizationService(); }

bool HomeGameSettings::ChatFilterEnabled() const { return Settings().ChatFilterEnabled; }

bool HomeGameSettings::ShowCinematics() const { return Settings().ShowCinematics; }

int HomeGameSettings::SpeakerEffects() const { return Settings().SpeakerEffects; }

// Asks the localisation rather than Settings(), so the default settings play no part here.
int HomeGameSettings::UiLanguage() const { return Localization().GetUILanguageId(); }

bool HomeGameSettings::StringExists(std::string_view key) const { return Localization().StringExists(key); }

std::string HomeGameSettings::GetLocalizedString(std::string_view key) const {
  return Localization().GetLocalizedString(key);
}
