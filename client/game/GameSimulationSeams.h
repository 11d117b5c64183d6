#pragma once
// What the game model needs of the home side's audio, settings, localisation and the
// streamer's viewer link. The shell fills these in; until then, and in tests, the stand-ins
// below play nothing and answer the settings' defaults (and no link is told).

#include <string>
#include <string_view>

#include "rules/records/GamePhases.h"

class GameInfo;

class IGameAudioSeam {
 public:
  virtual ~IGameAudioSeam() = default;
  // On the music channel, stopping every other track first.
  virtual void PlayMusic(std::string_view path, bool loop) = 0;
  virtual void StopAllMusic() = 0;
  // Without a pitch change.
  virtual void PlaySound(std::string_view path) = 0;
};

class IGameSettingsSeam {
 public:
  virtual ~IGameSettingsSeam() = default;
  virtual bool ChatFilterEnabled() const = 0;
  virtual bool ShowCinematics() const = 0;
  virtual int UiLanguage() const = 0;
  virtual bool StringExists(std::string_view key) const = 0;
  virtual std::string GetLocalizedString(std::string_view key) const = 0;
  // How a speaker is drawn in chat: 2 player numbers, 1 character headshots, else nothing.
  virtual int SpeakerEffects() const { return 2; }
};

// The streamer's viewer link hears of the game's phases as they change.
class IGameStreamerLinkSeam {
 public:
  virtual ~IGameStreamerLinkSeam() = default;
  virtual void ReportPhases(const GameInfo& info) = 0;
  virtual void ReportTrialPhase(TrialPhase phase) = 0;
};

class StandInGameAudio final : public IGameAudioSeam {
 public:
  void PlayMusic(std::string_view /*path*/, bool /*loop*/) override {}
  void StopAllMusic() override {}
  void PlaySound(std::string_view /*path*/) override {}
};

class StandInGameSettings final : public IGameSettingsSeam {
 public:
  bool ChatFilterEnabled() const override { return true; }
  bool ShowCinematics() const override { return true; }
  int UiLanguage() const override { return 0; }
  bool StringExists(std::string_view /*key*/) const override { return false; }
  std::string GetLocalizedString(std::string_view key) const override { return std::string(key); }
};
