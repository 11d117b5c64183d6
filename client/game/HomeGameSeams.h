#pragma once
// The game model's sound, settings and texts from the home side: its music and sounds go to the
// home audio service (and through it to the audio back end), its settings are the account's
// user settings and its texts the localisation's. Each call looks the home registry up again,
// so a registry rebuilt between games (or between tests) is the one that answers.

#include <string>
#include <string_view>

#include "client/game/GameSimulationSeams.h"

class HomeAudioService;
class HomeLocalizationService;
class UserSettings;

class HomeGameAudio final : public IGameAudioSeam {
 public:
  void PlayMusic(std::string_view path, bool loop) override;
  void StopAllMusic() override;
  void PlaySound(std::string_view path) override;

 private:
  static HomeAudioService& Audio();
};

class HomeGameSettings final : public IGameSettingsSeam {
 public:
  // Without an account's settings yet (before the user service made them) every answer is the
  // setting's default, as a fresh install would have it.
  bool ChatFilterEnabled() const override;
  bool ShowCinematics() const override;
  int SpeakerEffects() const override;
  int UiLanguage() const override;
  bool StringExists(std::string_view key) const override;
  // A key the tables lack comes back as the localisation's visible fallback, never empty.
  std::string GetLocalizedString(std::string_view key) const override;

 private:
  static const UserSettings& Settings();
  static HomeLocalizationService& Localization();
};
