#pragma once
// A game model with every service it talks to, owned by the test: a capturing logger, the
// cast, interactables, cinematics, HUD messages and word filter, a recording audio seam and
// settings the test sets. Observations and messages are fed to the model directly.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "client/game/CastService.h"
#include "client/game/CinematicService.h"
#include "client/game/GameInterfaceService.h"
#include "client/game/GameSimulation.h"
#include "client/game/HudMessageService.h"
#include "client/game/InteractablesService.h"
#include "client/game/ProfanityFilterService.h"
#include "platform/core/Clock.h"
#include "tests/support/CapturingLogger.h"

namespace gamemodel {

using testsupport::Level;

// Music and sounds share one list, so a test can check their order as well. PlayMusic("a", true)
// is recorded as "music a loop".
class RecordingAudio final : public IGameAudioSeam {
 public:
  std::vector<std::string> calls;
  void PlayMusic(std::string_view path, bool loop) override {
    calls.push_back("music " + std::string(path) + (loop ? " loop" : ""));
  }
  void StopAllMusic() override { calls.push_back("stop music"); }
  void PlaySound(std::string_view path) override { calls.push_back("sound " + std::string(path)); }
};

class TestSettings final : public IGameSettingsSeam {
 public:
  bool chatFilter = true;
  bool showCinematics = true;
  // The transparent std::less<> lets find take a string_view without building a std::string first.
  std::map<std::string, std::string, std::less<>> strings;
  bool ChatFilterEnabled() const override { return chatFilter; }
  bool ShowCinematics() const override { return showCinematics; }
  int UiLanguage() const override { return 0; }
  bool StringExists(std::string_view key) const override { return strings.find(key) != strings.end(); }
  // A key that was not set comes back as its own text, so a test can expect the bare key and needs
  // to fill strings only where the wording matters.
  std::string GetLocalizedString(std::string_view key) const override {
    auto it = strings.find(key);
    return it == strings.end() ? std::string(key) : it->second;
  }
};

class RecordingAnimations final : public ICharacterAnimationSeam {
 public:
  std::vector<std::string> calls;
  void SetAnimation(CharacterAnimation animation) override { calls.push_back("animation " + ToString(animation)); }
  void GoOnTrial() override { calls.push_back("on trial"); }
  void Idle() override { calls.push_back("idle"); }
};

class GameModelFixture : public ::testing::Test {
 protected:
  platform::ManualClock clock;
  testsupport::CapturingLogger logger;
  CastService cast;
  InteractablesService interactables;
  CinematicService cinematic;
  HudMessageService hud;
  ProfanityFilterService filter;
  GameInterfaceService interface;
  RecordingAudio audio;
  TestSettings settings;
  // Built in SetUp once the context is filled, and declared after everything it points to.
  std::unique_ptr<GameSimulation> sim;

  void SetUp() override {
    // Installed before the simulation is constructed, so the manual clock is already current while
    // the constructor runs.
    platform::SetCurrentClock(&clock);
    // The services are only constructed here, with no Preload or Init. A test that needs their
    // data has to provide it.
    GameSimulationContext context;
    context.logger = &logger;
    context.cast = &cast;
    context.interactables = &interactables;
    context.cinematic = &cinematic;
    context.hudMessage = &hud;
    context.profanityFilter = &filter;
    context.interface = &interface;
    context.audio = &audio;
    context.settings = &settings;
    sim = std::make_unique<GameSimulation>(context);
  }
  void TearDown() override {
    // The simulation goes first, while its services and the clock are still in place. The global
    // clock pointer is cleared next, because the clock it points to dies with the fixture.
    sim.reset();
    platform::SetCurrentClock(nullptr);
  }

  // Valid only between SetUp and TearDown, while sim is set.
  GameObservations& store() { return *sim->observations; }

  // A new observation of kind T with the given status, reliable, its record set by `fill`.
  template <typename T, typename Fill>
  static std::shared_ptr<T> Make(ObservationStatus status, Fill fill) {
    auto observation = std::make_shared<T>();
    observation->observationStatus = status;
    fill(*observation->Data);
    return observation;
  }
  template <typename T, typename Fill>
  void Feed(ObservationStatus status, Fill fill) {
    // T has to be named by the caller and Fill is deduced, as in the helpers below. Fields that
    // fill leaves alone keep the defaults of the record.
    store().HandleObservation(Make<T>(status, fill));
  }
  void FeedGameInfo(ObservationStatus status, GamePhase phase, PlayPhase play = PlayPhase::NONE, float seconds = 0) {
    Feed<GameInfoObservation>(status, [&](GameInfo& d) {
      d.gamePhase = phase;
      d.playPhase = play;
      d.playPhaseTimeRemaining = seconds;
    });
  }
  void FeedOwnInfo(int32_t position, bool changing = false) {
    Feed<OwnInfoObservation>(ObservationStatus::STARTED, [&](OwnInfo& d) {
      d.myPosition = position;
      d.isChangingPosition = changing;
    });
  }
  // The player is marked alive even when valid is false; connected is not set here.
  void FeedSlot(int32_t position, std::string name, bool valid = true) {
    Feed<DiscussionPlayerObservation>(ObservationStatus::UPDATED, [&](DiscussionPlayerState& d) {
      d.position = position;
      d.valid = valid;
      d.alive = true;
      d.gameName = name;
    });
  }
  // A chat line of a player.
  static std::shared_ptr<ChatLogMessage> ChatLine(std::string text, bool inChat = true, bool inLog = true) {
    auto entry = std::make_shared<ChatLogChatMessageEntry>(3, true, std::move(text));
    // The two flags are independent, so a line can be meant for the chat, for the log, for both or
    // for neither.
    entry->showInChat = inChat;
    entry->showInChatLog = inLog;
    return std::make_shared<ChatLogMessage>(entry);
  }
  bool Logged(Level level, std::string_view text) const { return logger.Has(level, text); }
};

// Counts the raises of an event or property while it lives.
struct Counter {
  int count = 0;
  platform::Subscription subscription;
  template <typename E>
  explicit Counter(E& event) {
    // The generic parameter pack accepts events with any arguments, or none. The handler captures
    // this, so a Counter must stay where it was constructed for as long as it is subscribed.
    subscription = event.Subscribe([this](const auto&...) { ++count; });
  }
};

}  // namespace gamemodel
