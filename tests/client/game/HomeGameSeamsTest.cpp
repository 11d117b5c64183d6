// The game model's sound, settings and texts as the program installs them: music and sounds
// reach the home audio service's back end, settings follow the account's user settings (their
// defaults before the account has any), texts come from the localisation with its visible
// fallback for a missing key, and every simulation service made after a registry reset keeps
// the installed seams.

#include "client/game/GameInstall.h"
#include "client/game/HomeGameSeams.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "client/game/GameServices.h"
#include "client/game/SimulationService.h"
#include "client/shell/HomeLocalizationService.h"
#include "client/shell/HomeServices.h"
#include "client/shell/Service.h"
#include "client/shell/account/HomeUserService.h"
#include "client/shell/audio/HomeAudioService.h"
#include "foundation/settings/Storage.h"
#include "platform/audio/Audio.h"
#include "platform/content/FakeContentSystem.h"
#include "platform/core/GameObject.h"
#include "tests/support/CapturingLogger.h"
#include "tests/support/EngineScope.h"
#include "tests/support/TestEnv.h"

namespace {

// Installs the game onto a home side with a recording audio back end, then checks what passes
// through the seams the simulation service holds. Music and sound requests are followed to the
// back end, settings to the account, and texts to the localisation. The seams are installed
// statically and outlive a registry reset, so the fixture has to take them out again itself.
constexpr const char* kLobbyMusic = "Audio/Music/LobbyMusic.wav";
constexpr const char* kNightMusic = "Audio/Music/NightMusic.wav";
constexpr const char* kBell = "Audio/Sfx/ZeraBellRing.wav";

class HomeGameSeamsTest : public ::testing::Test {
 protected:
  // The store is opened and both registries are emptied before any service is asked for.
  // InstallGame comes last, when the home audio service is already installed and initialised.
  HomeGameSeamsTest() {
    Utils::Storage::OpenAt(dir.Path() / "store.db");
    Service::ResetForTests();
    GameServices::ResetForTests();
    // Each key needs an entry in the content system that the audio service and the back end are
    // given; a few characters serve as the file's content.
    for (const char* key : {kLobbyMusic, kNightMusic, kBell}) content.AddText(key, "RIFF");
    HomeServices& home = Service::Home();
    auto audio = std::make_unique<HomeAudioService>(log, backend, &content);
    // The controller is added while the test still owns the service, since Install takes over the
    // unique_ptr.
    audio->AddAudioController(platform::GameObject::Create("Application"));
    home.Install(std::move(audio));
    home.AudioService().Init();
    InstallGame();
  }
  ~HomeGameSeamsTest() override {
    // The seams go first, so that no simulation service made from here on can pick up the home
    // side while it is torn down. The store is closed last, before the members, and with them its
    // directory, are destroyed.
    SimulationService::InstallSeams(nullptr, nullptr);
    GameServices::ResetForTests();
    Service::ResetForTests();
    Utils::Storage::Close();
  }

  // Looks the service up on every call, because a registry reset replaces it and a kept reference
  // would point at the old one.
  static SimulationService& Sim() { return GameServices::Instance().Sim(); }

  // Declared first and therefore destroyed last, after everything that might still use a file in
  // it.
  testsupport::TempDir dir;
  testsupport::EngineScope env;
  testsupport::CapturingLogger log;
  platform::content::FakeContentSystem content;
  // Takes the address of content, which must stay declared above it.
  platform::audio::NullAudioBackend backend{&content};
};

TEST_F(HomeGameSeamsTest, TheModelsMusicAndSoundsReachTheAudioBackEnd) {
  IGameAudioSeam& audio = *Sim().audio;
  audio.PlayMusic(kLobbyMusic, true);
  audio.PlaySound(kBell);
  audio.PlayMusic(kNightMusic, false);  // replaces the lobby's music
  // Music and effects are recorded separately, so the bell played between the two tracks does not
  // count here. The ASSERT protects the indexing below.
  ASSERT_EQ(backend.music.plays.size(), 2u) << log.Dump();
  EXPECT_EQ(backend.music.plays[0].key, kLobbyMusic);
  EXPECT_TRUE(backend.music.plays[0].loop);
  EXPECT_EQ(backend.music.plays[1].key, kNightMusic);
  EXPECT_FALSE(backend.music.plays[1].loop);
  // The list is exact: besides the lobby's track, the one-shot bell is not held as a live clip
  // either.
  EXPECT_EQ(backend.LiveClips(), std::vector<std::string>{kNightMusic}) << "the lobby's clip is released";
  ASSERT_EQ(backend.effects.plays.size(), 1u);
  EXPECT_EQ(backend.effects.plays[0].key, kBell);
  EXPECT_TRUE(backend.effects.plays[0].oneShot);
  EXPECT_FLOAT_EQ(backend.effects.plays[0].pitch, 1.0f);

  audio.StopAllMusic();
  EXPECT_FALSE(backend.music.isPlaying());
  EXPECT_FALSE(Service::Home().AudioService().IsMusicPlaying(kNightMusic));
  audio.PlayMusic(kNightMusic, false);  // stopped music starts again when asked for
  // The same key as the second play is recorded again as a third, so a stopped track is not
  // mistaken for one still playing.
  EXPECT_EQ(backend.music.plays.size(), 3u);
}

TEST_F(HomeGameSeamsTest, EveryNewSimulationServiceKeepsTheInstalledSeamsUntilTheyAreRemoved) {
  EXPECT_NE(dynamic_cast<HomeGameAudio*>(Sim().audio), nullptr);
  EXPECT_NE(dynamic_cast<HomeGameSettings*>(Sim().settings), nullptr);
  // Drops the service just checked, so the next Sim() call returns a new one that must receive the
  // seams without another InstallGame.
  GameServices::ResetForTests();
  EXPECT_NE(dynamic_cast<HomeGameAudio*>(Sim().audio), nullptr) << "a rebuilt registry plays through the home side";
  EXPECT_NE(dynamic_cast<HomeGameSettings*>(Sim().settings), nullptr);

  SimulationService::InstallSeams(nullptr, nullptr);
  GameServices::ResetForTests();
  EXPECT_NE(dynamic_cast<StandInGameAudio*>(Sim().audio), nullptr);
  EXPECT_NE(dynamic_cast<StandInGameSettings*>(Sim().settings), nullptr);
}

TEST_F(HomeGameSeamsTest, SettingsFollowTheAccountsSettingsAndTheirDefaultsBeforeThereAreAny) {
  // This one reference is used to the end of the test. It must notice the account's settings when
  // they appear and each later change, so it can't keep values read earlier.
  const IGameSettingsSeam& settings = *Sim().settings;
  // Before the user service made the account's settings: a fresh install's values.
  EXPECT_TRUE(settings.ChatFilterEnabled());
  EXPECT_TRUE(settings.ShowCinematics());
  EXPECT_EQ(settings.SpeakerEffects(), 2);

  HomeServices& home = Service::Home();
  // Creates the account's settings; Settings() is dereferenced on the next line and must not be
  // reached before this.
  home.UserService().Init(0, home.NetworkService(), &log, Home::Shared::Enums::Platform::ANDROID);
  UserSettings& account = *home.UserService().Settings();
  struct Case {
    const char* change;
    std::function<void()> apply;
    bool chatFilter, cinematics;
    int speakerEffects;
  };
  // The changes add up, so the order of the rows matters. The filter switched off in the first row
  // is still off in the second and third, and comes back only in the fourth.
  const std::vector<Case> cases = {
      {"filter off", [&] { account.SetChatFilterEnabled(false); }, false, true, 2},
      {"cinematics off", [&] { account.SetShowCinematics(false); }, false, false, 2},
      {"headshots", [&] { account.SetSpeakerEffectsSetting(1); }, false, false, 1},
      {"filter on again", [&] { account.SetChatFilterEnabled(true); }, true, false, 1},
      {"no speaker effects", [&] { account.SetSpeakerEffectsSetting(0); }, true, false, 0},
  };
  for (const Case& c : cases) {
    c.apply();
    EXPECT_EQ(settings.ChatFilterEnabled(), c.chatFilter) << c.change;
    EXPECT_EQ(settings.ShowCinematics(), c.cinematics) << c.change;
    EXPECT_EQ(settings.SpeakerEffects(), c.speakerEffects) << c.change;
  }
}

TEST_F(HomeGameSeamsTest, TextsComeFromTheLocalisationAndAMissingKeyStaysVisible) {
  HomeLocalizationService& localization = Service::Home().LocalizationService();
  ASSERT_TRUE(localization.LoadStringTableText(
      R"(<StringTable><Entry key="SKIN_3">Sailor</Entry><Entry key="GUI_ROLENAME_201">Vip</Entry></StringTable>)"));
  const IGameSettingsSeam& settings = *Sim().settings;
  EXPECT_TRUE(settings.StringExists("SKIN_3"));
  EXPECT_EQ(settings.GetLocalizedString("SKIN_3"), "Sailor");
  EXPECT_EQ(settings.GetLocalizedString("GUI_ROLENAME_201"), "Vip");
  EXPECT_FALSE(settings.StringExists("SKIN_4"));
  // An empty key counts as missing.
  EXPECT_FALSE(settings.StringExists(""));
  // The localisation's own fallback, which names the key, never the empty text.
  const std::string missing = settings.GetLocalizedString("SKIN_4");
  EXPECT_EQ(missing, localization.GetLocalizedString("SKIN_4"));
  // The fallback contains the key but is not equal to it, so a missing text can be recognised on
  // screen and told apart from the bare key.
  EXPECT_NE(missing.find("SKIN_4"), std::string::npos) << missing;
  EXPECT_NE(missing, "SKIN_4");
  EXPECT_EQ(settings.UiLanguage(), localization.GetUILanguageId());
}

}  // namespace
