#pragma once
// The fixture of screen tests: a headless engine on the manual clock with a frame stepper, the
// home and game registries built anew, the game's observable state set directly by the test
// (no server), and recorders of what the screens send out: every game and home message, every
// sound, clipboard writes, opened addresses and bug reports. Input is scripted: keys go down
// and are held until released, touches last one frame, and pointer and text events queue for
// the UI's event system. Texts come from a localisation stub that answers the key itself unless
// the test gave the key a text; formatting arguments are substituted into that text.
//
//   struct MyScreenTest : testsupport::ScreenFixture {};
//   TEST_F(MyScreenTest, ...) {
//     StartGame();
//     SetGamePhase(GamePhase::PLAY, PlayPhase::TRIAL);
//     Tap(platform::input::KeyCode::Return);
//     EXPECT_EQ(sounds.Played(), std::vector<std::string>{"Audio/UI/ClickSound.wav"});
//   }

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "client/shell/HomeLocalizationService.h"
#include "client/shell/audio/HomeAudioService.h"
#include "foundation/codec/Random.h"
#include "platform/audio/Audio.h"
#include "platform/device/Browser.h"
#include "platform/input/InputSource.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/UiInput.h"
#include "protocol/game/INetworkService.h"
#include "protocol/home/HomeNetworkService.h"
#include "protocol/home/TCPSocketService.h"
#include "rules/records/GamePhases.h"
#include "tests/support/CapturingLogger.h"
#include "tests/support/EngineScope.h"

class GameSimulation;
class GameObservations;

namespace testsupport {

// Every game message the simulation sends, in order.
class GameMessageRecorder final : public INetworkService {
 public:
  struct Sent {
    MessageType type;
    ByteArray bytes;
    bool reliable;
  };
  bool Send(GameMessage& message) override { return Record(message, true); }
  bool SendUnreliable(GameMessage& message) override { return Record(message, false); }
  std::vector<MessageType> Types() const;
  void Clear() { sent.clear(); }

  std::vector<Sent> sent;

 private:
  bool Record(GameMessage& message, bool reliable);
};

// The home connection's socket: never connects, keeps every frame the client sends (type byte
// first). The home network service in front of it is the real one.
class HomeMessageRecorder final : public Home::Services::ISocketService {
 public:
  void ConnectAsync(const std::string&, int32_t, bool, bool) override {}
  void Connect(const std::string&, int32_t, bool, bool) override {}
  void Disconnect() override {}
  void Send(std::span<const uint8_t> frame) override { sent.emplace_back(frame.begin(), frame.end()); }
  bool Ping(std::span<const uint8_t>) override { return alive; }
  void Poll() override {}
  Status GetStatus() const override { return Status::CONNNECTED; }
  std::vector<Home::OutgoingMessageType> Types() const;

  std::vector<ByteArray> sent;
  bool alive = true;  // false: a ping finds the connection dead
};

// An audio back end that loads a clip for any key and keeps every play of both sources.
class SoundRecorder final : public platform::audio::IAudioBackend {
 public:
  std::shared_ptr<platform::audio::AudioClip> LoadClip(const std::string& key) override {
    return std::make_shared<platform::audio::AudioClip>(key, 1);
  }
  platform::audio::AudioSource& MusicSource() override { return music; }
  platform::audio::AudioSource& EffectsSource() override { return effects; }
  // The keys of the effects played, oldest first.
  std::vector<std::string> Played() const;
  void Clear() { effects.plays.clear(), music.plays.clear(); }

  platform::audio::NullAudioSource music;
  platform::audio::NullAudioSource effects;
};

// Answers a key's text when the test gave it one, else the key itself (so an unknown key reads
// as its own name, not as the service's "??:KEY"). Given texts also answer StringExists and
// TryGetString.
class LocalizationStub final : public HomeLocalizationService {
 public:
  std::string GetLocalizedString(std::string_view id) override;
  void Set(std::string key, std::string text);
  void Set(std::initializer_list<std::pair<std::string, std::string>> texts);

 private:
  void Rebuild();
  std::map<std::string, std::string, std::less<>> texts_;
};

// Bug reports the client tried to file: there is no filing facility in this build, so each
// attempt shows as its warning line in the home log.
class BugReportRecorder {
 public:
  explicit BugReportRecorder(const CapturingLogger& homeLog) : homeLog_(homeLog) {}
  size_t Count() const;

 private:
  const CapturingLogger& homeLog_;
};

class ScreenFixture : public ::testing::Test {
 public:
  ScreenFixture();
  ~ScreenFixture() override;

  // ---- frames
  void Frame() { env.engine.Step(); }
  void Frames(int count) { env.engine.StepFrames(count); }
  // Frames of 1/60 s until `seconds` have passed on the manual clock.
  void RunFor(double seconds) { env.engine.RunFor(seconds); }
  platform::ManualClock& clock() { return env.clock(); }

  // ---- scripted input: keys change at the next frame
  void KeyDown(platform::input::KeyCode key) { input.Press(key); }
  void KeyUp(platform::input::KeyCode key) { input.Release(key); }
  // Down in the next frame with `held` held too, then everything released after it.
  void Tap(platform::input::KeyCode key, std::initializer_list<platform::input::KeyCode> held = {});
  void Touch(std::vector<platform::input::Touch> touches) { input.SetTouches(std::move(touches)); }
  // Pointer and text events for the UI's event system, taken at its next frame.
  void Click(platform::Vector2 at) { uiInput.Click(at); }
  void Type(std::string utf8) { uiInput.Text(std::move(utf8)); }

  // ---- the game: a new simulation, its observations set directly
  GameSimulation& StartGame();
  GameSimulation* sim() const;
  GameObservations& store() const;
  // Raises the game-information change as a server synchronisation would.
  void SetGamePhase(GamePhase phase, PlayPhase play = PlayPhase::NONE);
  void EndGame();

  // ---- the world
  PlatformLogCapture engineLog;  // first: sees everything, also the teardown
  EngineScope env;
  platform::input::ScriptedInputSource input;
  platform::input::CurrentInputScope useInput{input};
  platform::UiInputQueue uiInput;
  platform::EventSystem* events = nullptr;  // reads uiInput each frame
  CapturingLogger homeLog;
  CapturingLogger gameLog;
  LocalizationStub* localization = nullptr;  // owned by the home registry
  SoundRecorder sounds;
  HomeMessageRecorder* homeMessages = nullptr;  // owned by the home network service
  GameMessageRecorder gameMessages;
  platform::FakeClipboard clipboard;
  platform::device::RecordingBrowser browser;
  BugReportRecorder bugReports{homeLog};
  // The number of engine-log lines containing `part`.
  size_t EngineLogCount(std::string_view part) const;

 private:
  SeededRandom random_{1};
  UserSettings settings_;
};

}  // namespace testsupport
