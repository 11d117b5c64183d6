// The chat reads the game of its context: with a context of its own over a model of its own in
// place, the chat's window, its box's notices and its phase rules answer from that game and
// leave the registry's alone.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "client/chat/ChatGame.h"
#include "client/chat/ChatInputController.h"
#include "client/chat/PasteTextController.h"
#include "client/chat/PooledChatController.h"
#include "client/chat/PooledChatTemplates.h"
#include "client/game/GameInterfaceService.h"
#include "client/game/GameModelWrites.h"
#include "client/game/GameObservations.h"
#include "client/game/GameSimulation.h"
#include "platform/core/GameObject.h"
#include "platform/ui/text/FontLibrary.h"
#include "rules/chatlog/ChatLogEntries.h"
#include "tests/client/chat/ChatTestSupport.h"
#include "tests/support/ShippedContent.h"

namespace {

// The chat's context over a game of the test's own; every service is the registries'.
class OwnChatGame final : public IChatGame {
 public:
  // Keeps references to both and owns neither, so the game and the registries' context must
  // outlive this object.
  OwnChatGame(GameSimulation& game, IChatGame& registries) : game_(game), registries_(registries) {}

  GameView Game() const override { return GameView(&game_, true); }
  GameInterfaceService& Interface() const override { return registries_.Interface(); }
  CastService& Cast() const override { return registries_.Cast(); }
  ProfanityFilterService& ProfanityFilter() const override { return registries_.ProfanityFilter(); }
  bool HasHome() const override { return registries_.HasHome(); }
  HomeLocalizationService& Localization() const override { return registries_.Localization(); }
  HomeAudioService& Audio() const override { return registries_.Audio(); }
  UserSettings* Settings() const override { return registries_.Settings(); }
  bool IsHomeScene() const override { return registries_.IsHomeScene(); }

 private:
  GameSimulation& game_;
  IChatGame& registries_;
};

// Puts a context in place for one test; the registries' is back after it.
class ChatGameScope {
 public:
  explicit ChatGameScope(IChatGame& game) { SetChatGame(&game); }
  // Null selects the registries' context, not whichever was in place before, so a scope nested in
  // another would not bring the outer one back.
  ~ChatGameScope() { SetChatGame(nullptr); }
  ChatGameScope(const ChatGameScope&) = delete;
  ChatGameScope& operator=(const ChatGameScope&) = delete;
};

// Holds two games side by side: sim(), which the registries serve, and own, which is reached
// through ownGame. The tests give them different lines, notices or phases and check which one the
// chat answers from.
struct ChatGameTest : chattest::InstalledChatFixture {
  // The window's rows size themselves to their text, which needs the shipped fonts.
  static void SetUpTestSuite() {
    // Runs once for the suite, because the font library is global and keeps its fonts from test to
    // test.
    platform::FontLibrary::Global().RegisterBundledFonts(testsupport::ShippedContentRoot().string());
  }

  ChatGameTest() {
    GameSimulationContext context;
    context.logger = &gameLog;
    context.network = &ownMessages;
    own = std::make_unique<GameSimulation>(context);
    // No ChatGameScope exists yet, so ChatGame() still returns the registries' context, and that
    // is the one the services are forwarded to.
    ownGame = std::make_unique<OwnChatGame>(*own, ChatGame());
  }

  static void SetPhase(GameSimulation& game, GamePhase phase, PlayPhase play) {
    // Acts on the game passed in, whereas the fixture's SetGamePhase moves the registries' game.
    // The fields are plain data, so listeners learn of the change only from the broadcast.
    GameInfoObservation& info = game.observations->gameInfo;
    info.Data->gamePhase = phase;
    info.Data->playPhase = play;
    info.Broadcast();
  }
  static void Store(GameSimulation& game, const std::string& text) {
    auto entry = std::make_shared<ChatLogCustomTextEntry>(text, "system");
    entry->showInChat = true;
    // A copy of the list: the game's own is unchanged until SetQuietly writes the longer one back.
    // Store is for lines present before a window opens, Arrive for those that come while it is
    // open.
    auto lines = game.chatMessages.Data();
    lines.push_back(std::make_shared<ChatLogMessage>(std::move(entry)));
    GameModelWrites::Of(game.chatMessages).SetQuietly(lines);
  }
  static void Arrive(GameSimulation& game, const std::string& text) {
    auto entry = std::make_shared<ChatLogCustomTextEntry>(text, "system");
    entry->showInChat = true;
    GameModelWrites::Of(game.incomingChatMessage).ForceSet(std::make_shared<ChatLogMessage>(std::move(entry)));
  }
  static std::string LastLookupKey(const GameSimulation& game) {
    const auto& message = game.incomingChatMessage.Get();
    // A game that has had no message yet gives an empty key instead of a null dereference.
    const auto* entry = message ? dynamic_cast<const ChatLogCustomLookupEntry*>(message->entry.get()) : nullptr;
    return entry ? entry->lookupKey : std::string();
  }

  testsupport::GameMessageRecorder ownMessages;
  // The order of these members matters, as they are destroyed last to first: ownGame refers to
  // own, and own was given the address of ownMessages.
  std::unique_ptr<GameSimulation> own;
  std::unique_ptr<OwnChatGame> ownGame;
};

TEST_F(ChatGameTest, TheChatWindowShowsTheLinesOfItsContextsGame) {
  Store(*sim(), "the registry's line");
  Store(*own, "a line of the test's game");
  // In place before the window is built, so that the window starts on the test's game and fills
  // from its stored lines.
  ChatGameScope scope(*ownGame);
  platform::GameObject& canvas = WindowCanvas();
  BuildPooledChatWindow(canvas, false);
  auto* window = canvas.GetComponentInChildren<PooledChatController>();
  ASSERT_NE(window, nullptr);
  Frames(2);

  // Sent first, so if the window also listened to the registries' game this line would turn up
  // between the two expected ones.
  Arrive(*sim(), "the registry's news");
  Arrive(*own, "news of the test's game");
  std::vector<std::string> texts;
  for (const ChatItemData* line : window->Lines()) texts.push_back(line->encodedText);
  EXPECT_EQ(texts, (std::vector<std::string>{"a line of the test's game", "news of the test's game"}));
}

TEST_F(ChatGameTest, TheChatBoxPostsItsNoticesToItsContextsGame) {
  ChatGameScope scope(*ownGame);
  ChatSending::PostNotice("GUI_CHAT_BLOCKED");
  EXPECT_EQ(LastLookupKey(*own), "GUI_CHAT_BLOCKED");
  // The notice must land in one game only; an empty key shows that the registries' game got none.
  EXPECT_EQ(LastLookupKey(*sim()), "");
}

TEST_F(ChatGameTest, ThePhaseRulesAskTheContextsGame) {
  // Both contexts share this interface, so the usable stages are the same for either game and only
  // the phases can change the answer.
  GameServices::Instance().Interface().activeChatStages.usablePlayStages.Add(PlayPhase::DISCUSSION);
  SetGamePhase(GamePhase::LOBBY);
  SetPhase(*own, GamePhase::PLAY, PlayPhase::DISCUSSION);
  // The registries' game is in the lobby, where this rule says no, although ChatInputController's
  // rule of the same name allows chat there.
  EXPECT_FALSE(PasteTextController::CanChatNow());
  ChatGameScope scope(*ownGame);
  EXPECT_TRUE(PasteTextController::CanChatNow());
  // The phases are now swapped while the scope stays. The answer turns false, so the rule reads
  // the context's game on each call and keeps no earlier result.
  SetGamePhase(GamePhase::PLAY, PlayPhase::DISCUSSION);
  SetPhase(*own, GamePhase::LOBBY, PlayPhase::NONE);
  EXPECT_FALSE(PasteTextController::CanChatNow());
}

}  // namespace
