// The game model's sound, settings and texts in the client as the program builds it, headless,
// against the scripted game: the phases' music and sounds reach the audio back end (the null
// one, which records them), the account's chat-filter setting changes what the chat window
// prints of a player's line, a notification sent as a text key shows its text, and in a game
// with hidden names no text key reaches a chat line or a label on screen.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "apps/client/ClientApp.h"
#include "client/game/GameServices.h"
#include "client/game/GameSimulation.h"
#include "client/game/Gamewise.h"
#include "client/game/HudMessageService.h"
#include "client/shell/HomeLocalizationService.h"
#include "client/shell/HomeServices.h"
#include "client/shell/Service.h"
#include "client/shell/account/HomeUserService.h"
#include "platform/audio/Audio.h"
#include "platform/core/Object.h"
#include "platform/ui/TextLabel.h"
#include "protocol/game/EventMessages.h"
#include "protocol/game/LobbyMessages.h"
#include "protocol/game/Messages.h"
#include "rules/chatlog/ChatLogEntries.h"
#include "rules/observations/PlayerObservations.h"
#include "tests/e2e/InProcessFixture.h"
#include "testserver/ScriptedGame.h"

namespace {

// The skins the hidden-names game dresses its seats in; the shipped string table names them.
const std::vector<int32_t> kSkins = {101, 102, 103};

class GameSoundAndTextsTest : public e2e::InProcessFixture {
 protected:
  GameSoundAndTextsTest() {
    // Headless, the program plays through the process's null back end.
    backend = dynamic_cast<platform::audio::NullAudioBackend*>(&platform::audio::CurrentAudio());
    if (backend) {
      musicBefore = backend->music.plays.size();
      effectsBefore = backend->effects.plays.size();
    }
  }

  void JoinGame(int chatLinesPerDiscussion) {
    testserver::ScriptedGameOptions options = QuickGameOptions();
    options.lobbySeconds = 1.0;
    options.chatLinesPerDiscussion = chatLinesPerDiscussion;
    ASSERT_NO_FATAL_FAILURE(JoinScriptedGame(options));
  }
  bool PumpToDiscussion() {
    return Pump([] { return Gamewise::GetCurrentPlayPhase() == PlayPhase::FIRST_DISCUSSION; }, 30000);
  }

  const testserver::ScriptedSeat& FirstBot() const {
    for (const auto& seat : scripted->Seats())
      if (seat.isBot) return seat;
    return scripted->Seats().front();
  }
  void SendChat(int32_t speaker, const std::string& text) {
    auto entry = std::make_shared<ChatLogChatMessageEntry>(speaker, true, text);
    entry->showInChat = true;
    entry->showInChatLog = true;
    ChatLogMessage line(std::move(entry));
    ASSERT_TRUE(gameServer->Send(line));
  }

  std::vector<std::string> Since(const std::vector<platform::audio::NullAudioSource::Played>& plays, size_t from) const {
    std::vector<std::string> keys;
    for (size_t i = from; i < plays.size(); ++i) keys.push_back(plays[i].key);
    return keys;
  }
  std::vector<std::string> Music() const { return Since(backend->music.plays, musicBefore); }
  std::vector<std::string> Effects() const { return Since(backend->effects.plays, effectsBefore); }
  static bool Holds(const std::vector<std::string>& keys, const std::string& key) {
    return std::find(keys.begin(), keys.end(), key) != keys.end();
  }
  // Until the chat window prints a line that ends so.
  bool WaitForChatEnding(const std::string& ending) {
    return Pump([&] {
      for (const auto& l : ChatLines())
        if (l.ends_with(ending)) return true;
      return false;
    });
  }
  std::vector<std::string> ChatLines() const {
    std::vector<std::string> chat;
    for (const auto& l : lines)
      if (l.rfind("chat: ", 0) == 0) chat.push_back(l);
    return chat;
  }

  platform::audio::NullAudioBackend* backend = nullptr;
  size_t musicBefore = 0;
  size_t effectsBefore = 0;
};

TEST_F(GameSoundAndTextsTest, TheGamesMusicAndSoundsReachTheAudioBackEnd) {
  ASSERT_NE(backend, nullptr);
  ASSERT_NO_FATAL_FAILURE(JoinGame(0));
  ASSERT_TRUE(Pump([&] {
    return Holds(Music(), "Audio/Music/DiscussionMusic.wav") && Holds(Effects(), "Audio/Sfx/DiscussionSFX.wav");
  }, 30000)) << Dump();
  // Each phase's music in the order the phases came, each started once.
  std::vector<std::string> game;
  for (const std::string& key : Music())
    if (key != "Audio/Music/HomeMusic.wav" && key != "Audio/Music/LoginMusic.wav") game.push_back(key);
  EXPECT_EQ(game, (std::vector<std::string>{"Audio/Music/LobbyMusic.wav", "Audio/Music/SelectionMusic.wav",
                                            "Audio/Music/DiscussionMusic.wav"}))
      << Dump();
  EXPECT_TRUE(backend->music.isPlaying());
  EXPECT_TRUE(backend->music.plays.back().loop) << "the discussion's music loops";
}

TEST_F(GameSoundAndTextsTest, TheChatFilterSettingChangesWhatAChatLineShows) {
  ASSERT_NO_FATAL_FAILURE(JoinGame(0));
  ASSERT_TRUE(PumpToDiscussion()) << Dump();
  UserSettings& settings = *Service::Home().UserService().Settings();
  const int32_t bot = FirstBot().position;

  ASSERT_TRUE(settings.ChatFilterEnabled);  // a fresh install filters
  ASSERT_NO_FATAL_FAILURE(SendChat(bot, "darn this fog"));
  ASSERT_TRUE(WaitForChatEnding(": **** this fog")) << Dump();

  settings.SetChatFilterEnabled(false);
  ASSERT_NO_FATAL_FAILURE(SendChat(bot, "darn this rain"));
  ASSERT_TRUE(WaitForChatEnding(": darn this rain")) << Dump();

  settings.SetChatFilterEnabled(true);
  ASSERT_NO_FATAL_FAILURE(SendChat(bot, "heck, more rain"));
  ASSERT_TRUE(WaitForChatEnding(": ****, more rain")) << Dump();
  for (const auto& l : ChatLines()) {
    EXPECT_EQ(l.find("darn this fog"), std::string::npos) << l;
    EXPECT_EQ(l.find("heck"), std::string::npos) << l;
  }
}

TEST_F(GameSoundAndTextsTest, ANotificationSentAsATextKeyShowsItsText) {
  ASSERT_NO_FATAL_FAILURE(JoinGame(0));
  HomeLocalizationService& localization = Service::Home().LocalizationService();
  const std::string key = "GUI_NOTIFICATION_CAULDRON_READY_TITLE";
  ASSERT_TRUE(localization.StringExists(key));
  std::vector<std::string> banners;
  auto shown = GameServices::Instance().HudMessage().OnHudMessageSent.Subscribe(
      [&](const HudMessage& message) { banners.push_back(message.Text); });
  GeneralNotificationMessage byKey(0, true, key);
  ASSERT_TRUE(gameServer->Send(byKey));
  GeneralNotificationMessage unknownKey(0, true, "GUI_NO_SUCH_NOTIFICATION");
  ASSERT_TRUE(gameServer->Send(unknownKey));
  ASSERT_TRUE(Pump([&] { return banners.size() >= 2; })) << Dump();
  EXPECT_EQ(banners[0], localization.GetLocalizedString(key));
  EXPECT_NE(banners[0], key);
  // A key the tables lack is shown as the server wrote it.
  EXPECT_EQ(banners[1], "GUI_NO_SUCH_NOTIFICATION");
}

TEST_F(GameSoundAndTextsTest, WithHiddenNamesNoTextKeyReachesAChatLineOrALabel) {
  ASSERT_NO_FATAL_FAILURE(JoinGame(3));
  // What a host who hides names and the players' outfits look like on the wire.
  HostOptions hidden;
  hidden.SetOption(HostOptions::Type::SHOW_NAMES, 1);
  HostOptionsMessage options(hidden);
  ASSERT_TRUE(gameServer->Send(options));
  std::vector<std::string> skinNames;
  HomeLocalizationService& localization = Service::Home().LocalizationService();
  for (const auto& seat : scripted->Seats()) {
    PlayerCustomizationSelections outfit;
    outfit.playerPosition = seat.position;
    outfit.skinId = kSkins[static_cast<size_t>(seat.position) % kSkins.size()];
    const std::string key = "SKIN_" + std::to_string(outfit.skinId);
    ASSERT_TRUE(localization.StringExists(key)) << key;
    skinNames.push_back(localization.GetLocalizedString(key));
    auto observation = std::make_shared<PlayerCustomizationSelectionsObservation>();
    observation->Data = std::make_shared<PlayerCustomizationSelections>(outfit);
    observation->observationStatus = ObservationStatus::UPDATED;
    ObservationMessage message(ObservationStatus::UPDATED, std::move(observation));
    ASSERT_TRUE(gameServer->Send(message));
  }
  ASSERT_TRUE(PumpToDiscussion()) << Dump();
  GameSimulation* sim = Gamewise::GetCurrentGameSim();
  ASSERT_NE(sim, nullptr);
  ASSERT_FALSE(sim->hostOptions.Data()->GetOptionValue<bool>(HostOptions::Type::SHOW_NAMES));
  const std::string wornBy0 = skinNames[0];
  EXPECT_EQ(sim->GetDisplayName(0), wornBy0);
  EXPECT_NE(sim->GetVIPText().find(localization.GetLocalizedString("GUI_ROLENAME_201")), std::string::npos);

  // The bots talk, and the screen has drawn its names.
  ASSERT_TRUE(Pump([&] { return ChatLines().size() >= 2; }, 30000)) << Dump();
  for (int frame = 0; frame < 10; ++frame) app->RunFrame();
  auto isKey = [](const std::string& text) {
    return text.find("SKIN_") != std::string::npos || text.find("GUI_ROLENAME_") != std::string::npos;
  };
  for (const auto& l : ChatLines()) EXPECT_FALSE(isKey(l)) << l;
  bool anonymousNameShown = false;
  for (const platform::TextLabel* label : platform::Object::FindObjectsOfType<platform::TextLabel>()) {
    EXPECT_FALSE(isKey(label->text())) << label->text();
    for (const auto& name : skinNames) anonymousNameShown |= label->text().find(name) != std::string::npos;
  }
  EXPECT_TRUE(anonymousNameShown) << "a name label shows a player by the outfit's name";
}

}  // namespace
