/*
 * Checks which clips the audio service starts, at what volume, pitch and mute, and what it logs
 * when it cannot. The fixture joins the service to fake content, a backend that records each play,
 * user settings and an audio controller on a game object. The controller and the settings are
 * handed over first, and Init then puts them to use, so most tests call InitService before
 * anything else. Sounds go to the backend's effects source and music to its music source, and
 * later settings changes reach both through the controller's listeners. Preload is a separate path
 * that downloads content and works without Init.
 */
#include "client/shell/audio/HomeAudioService.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/content/FakeContentSystem.h"
#include "platform/core/GameObject.h"
#include "tests/client/shell_input/ShellInputTestSupport.h"

namespace {

using platform::content::ContentStep;
using platform::content::FakeContentSystem;
using testsupport::Level;

// The members are built in order: the backend takes the content, and the service takes the log,
// the backend and the content, so the service has to stay below both.
struct HomeAudioServiceTest : shellinput::EngineFixture {
  HomeAudioServiceTest() {
    // A key can be loaded only if the content holds it. The short text stands in for sound data,
    // and keys left out, such as "Audio/UI/Missing.wav", serve the failure tests.
    for (std::string_view key : Sounds::PredownloadFiles) content.AddText(std::string(key), "RIFF");
    for (std::string_view key : {Sounds::CLICK2, Sounds::CHATBOX, Sounds::CHAT_SCRIBBLE, Sounds::WHISPER_SOUND,
                                 Sounds::ERROR, Sounds::HOME_MUSIC})
      content.AddText(std::string(key), "RIFF");
    for (std::string_view key : Sounds::STEP_GRASS) content.AddText(std::string(key), "RIFF");
    // STEP_DEFAULT has no extension, and this is the file it has to resolve to.
    content.AddText("Audio/Steps/FootStepboots.ogg", "OggS");
    controller = platform::GameObject::Create("Application").AddComponent<AudioController>(log, backend, random);
    service.SetAudioController(controller);
    service.SetUserSettings(&settings);
  }
  void InitService() {
    service.Init();
    // The lines written by Init are dropped, so a test can count or search only those its own
    // calls cause.
    log.Clear();
  }
  // Each start of the music source adds a play, so an unchanged number means the music was not
  // restarted.
  size_t MusicPlays() const { return backend.music.plays.size(); }

  FakeContentSystem content;
  platform::audio::NullAudioBackend backend{&content};
  // A fixed seed gives the same pitches on each run.
  SeededRandom random{7};
  UserSettings settings;
  HomeAudioService service{log, backend, &content};
  AudioController* controller = nullptr;
};

// The fixture has already handed over a controller, yet the service does not use it before Init,
// which is why the warning speaks of a null one. A music request made too early is not remembered
// either.
TEST_F(HomeAudioServiceTest, RequestsBeforeInitAreDropped) {
  service.PlaySound(Sounds::CLICK1);
  service.PlayMusic(Sounds::HOME_MUSIC);
  EXPECT_FALSE(service.IsMusicPlaying(Sounds::HOME_MUSIC));
  EXPECT_TRUE(backend.effects.plays.empty());
  EXPECT_EQ(MusicPlays(), 0u);
  EXPECT_TRUE(log.Has(Level::Warning, "AudioController is null. Unable to play sound: Audio/UI/ClickSound.wav.")) << log.Dump();
}

TEST_F(HomeAudioServiceTest, InitPreloadsTheCommonEffectsAndPlaysThemAtTheEffectsSettings) {
  // Set before Init, so the value has to be read from the settings there and not through a later
  // change event.
  settings.SetSoundEffectsVolume(0.3f);
  service.Init();
  EXPECT_TRUE(service.IsReady());
  EXPECT_TRUE(controller->isListenersInitialized());
  EXPECT_EQ(service.preloadedEffects().size(), 9u);
  EXPECT_TRUE(log.Has(Level::Info, "Initializing HomeAudioService..."));
  const size_t loads = backend.loads.size();
  service.PlaySound(Sounds::CLICK1);
  // CLICK1 was among the nine clips loaded by Init, so the load count taken just before must not
  // move.
  EXPECT_EQ(backend.loads.size(), loads) << "a preloaded clip is not loaded again";
  service.PlaySound(Sounds::ERROR);
  ASSERT_EQ(backend.effects.plays.size(), 2u);
  EXPECT_EQ(backend.effects.plays[0].key, "Audio/UI/ClickSound.wav");
  EXPECT_TRUE(backend.effects.plays[0].oneShot);
  EXPECT_FLOAT_EQ(backend.effects.plays[1].volume, 0.3f);
  EXPECT_FLOAT_EQ(backend.effects.plays[1].pitch, 1.0f);
  // With the flag set, the pitch is drawn between the two bounds.
  service.PlaySound(Sounds::CLICK1, true, 0.8f, 1.2f);
  const float pitch = backend.effects.plays.back().pitch;
  EXPECT_GE(pitch, 0.8f);
  EXPECT_LE(pitch, 1.2f);
  // The random pitch belongs to that one play; the next plain sound is back at 1.0.
  service.PlaySound(Sounds::CLICK1);
  EXPECT_FLOAT_EQ(backend.effects.plays.back().pitch, 1.0f);
}

TEST_F(HomeAudioServiceTest, BadKeysAreLoggedAndPlayNothing) {
  InitService();
  service.PlaySound("");
  // An empty key is turned away at the first check, with one warning and no attempt to load.
  EXPECT_EQ(log.lines.size(), 1u) << log.Dump();
  EXPECT_TRUE(log.Has(Level::Warning, "Unable to play sound due to sound string empty or null."));
  service.PlaySound("Audio/UI/Missing");
  // A key without an extension has to be resolved first and fails there, which gives a warning and
  // an error. A key with one goes straight to loading, so "Missing.wav" is reported as a failed
  // load.
  EXPECT_TRUE(log.Has(Level::Warning, "Home Audio Service can't Get Clip Audio/UI/Missing")) << log.Dump();
  EXPECT_TRUE(log.Has(Level::Error, "Unable to load audio clip: Audio/UI/Missing"));
  service.PlaySound("Audio/UI/Missing.wav");
  EXPECT_TRUE(log.Has(Level::Error, "Failed to load sound clip at Audio/UI/Missing.wav"));
  EXPECT_TRUE(backend.effects.plays.empty());
}

TEST_F(HomeAudioServiceTest, AKeyWithoutExtensionIsResolvedThroughTheContentsAudioMap) {
  // The audio map comes with the initialized content, so this must finish before a key without an
  // extension is looked up.
  content.InitializeAsync()->WaitForCompletion();
  std::string key;
  EXPECT_TRUE(service.TryGetFetchableKeyForAudio(Sounds::STEP_DEFAULT, key));
  // The caller gets the full file name through the second argument, and PlaySound below plays that
  // same file.
  EXPECT_EQ(key, "Audio/Steps/FootStepboots.ogg");
  InitService();
  service.PlaySound(Sounds::STEP_DEFAULT);
  ASSERT_EQ(backend.effects.plays.size(), 1u);
  EXPECT_EQ(backend.effects.plays[0].key, "Audio/Steps/FootStepboots.ogg");
}

TEST_F(HomeAudioServiceTest, TheCurrentMusicKeepsPlayingAndANewKeyReplacesItAndReleasesOtherClips) {
  InitService();
  service.PlayMusic(Sounds::HOME_MUSIC);
  EXPECT_TRUE(service.IsMusicPlaying(Sounds::HOME_MUSIC));
  EXPECT_TRUE(backend.music.isPlaying());
  EXPECT_TRUE(backend.music.loop());
  // The line shows the defaults: music volume 0.5, not muted, and looping unless the caller passes
  // false.
  EXPECT_TRUE(log.Has(Level::Info, "Playing audio Audio/Music/HomeMusic.wav | volume(0.5) mute(False) looping(True)"))
      << log.Dump();
  // The key is already the current one, so the request is only logged.
  service.PlayMusic(Sounds::HOME_MUSIC);
  EXPECT_EQ(MusicPlays(), 1u) << "not restarted";
  EXPECT_TRUE(log.Has(Level::Info, "Received request to play music Audio/Music/HomeMusic.wav but its already playing. "
                                   "Existing music will continue playing."));
  // A second handle for the same key is only possible by asking the service directly.
  auto extra = service.GetMusicClip(Sounds::LOBBY_MUSIC);
  // The test lets go of its own hold, so it cannot be what keeps the lobby clip alive. From here
  // the release is up to the service.
  extra.reset();
  service.PlayMusic(Sounds::NIGHT_MUSIC, false);
  EXPECT_EQ(MusicPlays(), 2u);
  EXPECT_EQ(backend.music.clip()->key(), "Audio/Music/NightMusic.wav");
  EXPECT_FALSE(backend.music.loop());
  // Starting the night music released both the home clip it replaced and the lobby clip that was
  // fetched but never played, leaving one handle.
  ASSERT_EQ(service.musicHandles().size(), 1u);
  EXPECT_EQ(service.musicHandles()[0].sound, Sounds::NIGHT_MUSIC);
  const std::vector<std::string> live = backend.LiveClips();
  // The preloaded effects stay alive, so only keys under the music folder are counted.
  EXPECT_EQ(std::count_if(live.begin(), live.end(), [](const std::string& k) { return k.starts_with("Audio/Music/"); }), 1);
}

TEST_F(HomeAudioServiceTest, VolumeAndMuteChangesApplyAtOnceToWhatPlays) {
  InitService();
  service.PlayMusic(Sounds::HOME_MUSIC);
  // The change comes after the music started, so it can reach the source only through the
  // listeners set up by Init.
  settings.SetMusicVolume(0.2f);
  EXPECT_FLOAT_EQ(backend.music.volume(), 0.2f);
  settings.SetMusicMuted(true);
  EXPECT_TRUE(backend.music.mute());
  settings.SetSoundEffectsVolume(0.9f);
  settings.SetSoundEffectsMuted(true);
  EXPECT_FLOAT_EQ(backend.effects.volume(), 0.9f);
  EXPECT_TRUE(backend.effects.mute());
  EXPECT_EQ(MusicPlays(), 1u) << "a settings change does not restart the music";
  // Music on the effects channel starts at the effects settings.
  service.PlayMusic(Sounds::LOBBY_MUSIC, true, AudioChannel::Effect);
  // The channel decides which settings apply, not which source plays: the clip is still started on
  // the music source, but with the effects volume 0.9 and the effects mute.
  EXPECT_FLOAT_EQ(backend.music.plays.back().volume, 0.9f);
  EXPECT_TRUE(backend.music.plays.back().mute);
}

TEST_F(HomeAudioServiceTest, MusicThatFailsToLoadLeavesSilenceAndKeepsItsKey) {
  InitService();
  service.PlayMusic(Sounds::HOME_MUSIC);
  service.PlayMusic("Audio/Music/Gone.wav");
  EXPECT_TRUE(log.Has(Level::Error, "Unable to load music clip: Audio/Music/Gone.wav")) << log.Dump();
  // The old music is stopped although the new clip could not be loaded.
  EXPECT_FALSE(backend.music.isPlaying());
  // IsMusicPlaying answers for the key last asked for, not for sound coming out. The missing track
  // counts as current while the source is silent.
  EXPECT_TRUE(service.IsMusicPlaying("Audio/Music/Gone.wav"));
  service.PlayMusic("Audio/Music/Gone.wav");
  // The one play is still that of the home music, so asking again for the failed key started
  // nothing. Another key brings the music back.
  EXPECT_EQ(MusicPlays(), 1u);
  service.PlayMusic(Sounds::HOME_MUSIC);
  EXPECT_TRUE(backend.music.isPlaying());
}

TEST_F(HomeAudioServiceTest, StopMusicStopsTheCurrentMusicOnly) {
  InitService();
  service.PlayMusic(Sounds::HOME_MUSIC);
  // A key that is not the current one is ignored, so stopping the lobby music cannot silence the
  // home music.
  service.StopMusic(Sounds::LOBBY_MUSIC);
  EXPECT_TRUE(backend.music.isPlaying());
  EXPECT_TRUE(service.IsMusicPlaying(Sounds::HOME_MUSIC));
  service.StopMusic(Sounds::HOME_MUSIC);
  EXPECT_FALSE(backend.music.isPlaying());
  // Stopping also takes the clip off the source, and the same key can then be started anew.
  EXPECT_EQ(backend.music.clip(), nullptr);
  EXPECT_FALSE(service.IsMusicPlaying(Sounds::HOME_MUSIC));
  service.PlayMusic(Sounds::HOME_MUSIC);
  service.StopMusic();
  EXPECT_FALSE(backend.music.isPlaying());
  // Without an argument StopMusic stops whatever plays. No key is current afterwards, so the
  // question for an empty key is answered with true.
  EXPECT_TRUE(service.IsMusicPlaying(""));
}

TEST_F(HomeAudioServiceTest, TheApplicationsSwitchSilencesEverything) {
  InitService();
  // The switch is read at each request, so setting it after Init works. Refused music does not
  // become the current key.
  controller->disableSound = true;
  service.PlaySound(Sounds::CLICK1);
  service.PlayMusic(Sounds::HOME_MUSIC);
  EXPECT_TRUE(backend.effects.plays.empty());
  EXPECT_EQ(MusicPlays(), 0u);
  EXPECT_FALSE(service.IsMusicPlaying(Sounds::HOME_MUSIC));
}

TEST_F(HomeAudioServiceTest, DestroyingTheControllerUnsubscribesFromTheSettings) {
  InitService();
  service.PlayMusic(Sounds::HOME_MUSIC);
  // Destroying the game object takes the controller with it, so the controller pointer must not be
  // used after this line.
  platform::Object::DestroyImmediate(controller->gameObject());
  EXPECT_TRUE(log.Has(Level::Info, "AudioController: AudioController listeners destroyed."));
  settings.SetMusicVolume(0.1f);
  // The volume stays at the default 0.5 the music started with. A listener still subscribed would
  // have set 0.1, working on a destroyed controller.
  EXPECT_FLOAT_EQ(backend.music.volume(), 0.5f);
  service.PlaySound(Sounds::CLICK1);
  EXPECT_TRUE(backend.effects.plays.empty());
}

TEST_F(HomeAudioServiceTest, PreloadDownloadsThePredownloadListAndReportsItsSize) {
  // Nothing to download: preloaded before Preload returns.
  EXPECT_EQ(service.Preload(), 0);
  EXPECT_TRUE(service.IsPreloaded());
  EXPECT_TRUE(log.Has(Level::Info, "Reload HomeAudioService..."));
  EXPECT_TRUE(log.Has(Level::Info, "OnPreloadAudio - loadResult = Succeeded"));

  // A fresh service is needed because the first one has already finished its preload.
  HomeAudioService second(log, backend, &content);
  content.AddPack("Music", 4096, {std::string(Sounds::HOME_MUSIC)});
  content.SetFrames(ContentStep::Download, 3);
  // Preload returns the size to download at once, here the 4096 of the pack with the home music.
  // The download itself ends three frames later, and IsPreloaded turns true only then.
  EXPECT_EQ(second.Preload(), 4096);
  EXPECT_FALSE(second.IsPreloaded());
  env.engine.StepFrames(3);
  EXPECT_TRUE(second.IsPreloaded());

  HomeAudioService third(log, backend, &content);
  content.AddPack("Music2", 10, {std::string(Sounds::NIGHT_MUSIC)});
  content.Fail(ContentStep::Download, "offline");
  log.Clear();
  // The size is 10 and not 4106, because the first pack has already been downloaded. The failure
  // shows up in later frames, so the return value alone does not tell whether the preload worked.
  EXPECT_EQ(third.Preload(), 10);
  env.engine.StepFrames(3);
  EXPECT_FALSE(third.IsPreloaded());
  EXPECT_TRUE(log.Has(Level::Error, "Error downloading dependencies."));
  EXPECT_TRUE(log.Has(Level::Info, "OnPreloadAudio - loadResult = Failed"));
}

TEST(SoundTriggerTest, TriggersNameTheirSoundsAndCountIsNone) {
  testsupport::PlatformLogCapture logs;
  EXPECT_EQ(SoundTriggerExtensions::GetSoundPath(SoundTrigger::DAY_START_CHAT), "Audio/UI/DayNight.wav");
  EXPECT_EQ(SoundTriggerExtensions::GetSoundPath(SoundTrigger::CHAT_GAVEL), "Audio/UI/GavelOfJustice.wav");
  EXPECT_EQ(SoundTriggerExtensions::GetSoundPath(SoundTrigger::CHAT_SCRIBBLE), "Audio/UI/Scribble.wav");
  EXPECT_EQ(SoundTriggerExtensions::GetSoundPath(SoundTrigger::COUNT), "");
  // COUNT marks the end of the triggers and has no sound. It gives an empty path and a log line
  // with its number, 3, which is also how many triggers come before it.
  EXPECT_TRUE(testsupport::HasLine(logs, "GetSound failed to find sound for 3"));
}

TEST(SoundsTest, EveryWavKeyHasPlaceholderContent) {
  const std::string root = platform::content::DefaultContentRoot();
  // This test reads the real content folder from disk, not the fake content, so it is skipped
  // where no Audio folder is present.
  if (!std::filesystem::exists(std::filesystem::path(root) / "Audio")) GTEST_SKIP() << "no content folder at " << root;
  for (std::string_view key : Sounds::PredownloadFiles)
    EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::path(root) / key)) << key;
  for (std::string_view key : Sounds::STEP_WOOD)
    EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::path(root) / key)) << key;
}

}  // namespace
