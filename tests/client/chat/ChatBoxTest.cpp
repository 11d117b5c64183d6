// The chat box: when chat and whispers are open, the "/w" command on Enter, and what a
// submission sends or refuses.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "client/chat/ChatInputController.h"
#include "client/chat/FWK_ChatInputValidator.h"
#include "client/game/GameInterfaceService.h"
#include "client/game/GameModelWrites.h"
#include "client/game/GameObservations.h"
#include "client/game/GameServices.h"
#include "client/game/GameSimulation.h"
#include "client/ui/FWK_InputField.h"
#include "platform/core/GameObject.h"
#include "protocol/game/ActionMessages.h"
#include "protocol/game/EventMessages.h"
#include "rules/chatlog/ChatLogEntries.h"
#include "tests/client/chat/ChatTestSupport.h"

namespace {

// Exercises a ChatInputController and its FWK_InputField on one game object, in a game where the
// player holds seat 0 and Bo holds seat 2. A test picks the phase, usually through Play, then
// calls Submit, which fills the field and has the box act on it. Results are read from the last
// incoming chat message for notices, from gameMessages.sent for what went out, and from the
// field's remaining text. DISCUSSION is the sole stage allowed at the start, so a test that needs
// another adds it and broadcasts the observation.
struct ChatBoxTest : chattest::ChatFixture {
  ChatBoxTest() {
    sim()->myPosition = 0;
    Seat(0, "Me", "me");
    Seat(2, "Bo", "bo");
    store().myDiscussionPlayer.Data->alive = true;
    // The server lets this player chat in the discussion only; the box copies the stages.
    store().chatAvailableStagesObservation.Data->usablePlayStages.Clear();
    store().chatAvailableStagesObservation.Data->usablePlayStages.Add(PlayPhase::DISCUSSION);
    store().chatAvailableStagesObservation.Data->usableTrialStages.Clear();
    platform::GameObject& object = platform::GameObject::Create("ChatBox");
    field = object.AddComponent<FWK_InputField>();
    box = object.AddComponent<ChatInputController>();
    // The field is assigned before the first frame runs, so whatever the box does on that frame
    // already finds it.
    box->chatInput = field;
    Frame();
  }

  void Play(PlayPhase play) {
    SetGamePhase(GamePhase::PLAY, play);
    hub().IsChatOpen.Set(true);
    // Goes straight into the hub's own stage list and is DISCUSSION whatever phase was asked for.
    // Play(PlayPhase::VOTING) therefore gives an open chat in a stage that is not usable.
    hub().activeChatStages.usablePlayStages.Add(PlayPhase::DISCUSSION);
  }

  GameInterfaceService& hub() { return GameServices::Instance().Interface(); }

  std::string LastNoticeKey() const {
    // The cast gives null for an entry of another kind, and the key is then empty. The message
    // itself is dereferenced unchecked, so one must have been posted before this is called.
    const auto* entry = dynamic_cast<const ChatLogCustomLookupEntry*>(sim()->incomingChatMessage.Get()->entry.get());
    return entry ? entry->lookupKey : std::string{};
  }

  void Submit(const std::string& text) {
    field->SetTextWithoutNotify(text);
    box->SubmitChat();
  }

  FWK_InputField* field = nullptr;
  ChatInputController* box = nullptr;
};

TEST_F(ChatBoxTest, ChatAndWhispersOpenByPhaseStageAndName) {
  struct Case {
    GamePhase phase;
    PlayPhase play;
    bool chatOpen;
    bool nameSet;
    bool canChat;
    bool canWhisper;
  };
  // IsChatOpen does not matter in the lobby, and picking names hinges on the name being set. In
  // play, chat needs an open box and a usable stage. Whispering follows its own rule:
  // WHO_DIED_AND_HOW allows it without being a usable stage, while NIGHT refuses it although chat
  // is allowed.
  const Case cases[] = {
      {GamePhase::LOBBY, PlayPhase::NONE, false, false, true, false},
      {GamePhase::RESULTS, PlayPhase::NONE, true, false, true, true},
      {GamePhase::PICK_NAMES, PlayPhase::NONE, true, false, false, false},
      {GamePhase::PICK_NAMES, PlayPhase::NONE, true, true, true, true},
      {GamePhase::PLAY, PlayPhase::DISCUSSION, true, true, true, true},
      {GamePhase::PLAY, PlayPhase::DISCUSSION, false, true, false, false},
      {GamePhase::PLAY, PlayPhase::VOTING, true, true, false, false},        // not a usable stage
      {GamePhase::PLAY, PlayPhase::WHO_DIED_AND_HOW, true, true, false, true},
      {GamePhase::PLAY, PlayPhase::NIGHT, true, true, true, false},  // no whispers at night
  };
  // Without NIGHT among the usable stages the last row could not expect chat to be allowed, and
  // would no longer show chat and whispers parting ways.
  store().chatAvailableStagesObservation.Data->usablePlayStages.Add(PlayPhase::NIGHT);
  store().chatAvailableStagesObservation.Broadcast();
  for (const Case& c : cases) {
    // Play phase times ten plus game phase. Rows that differ only in their flags, such as the two
    // PICK_NAMES ones, print the same number.
    SCOPED_TRACE(static_cast<int>(c.play) * 10 + static_cast<int>(c.phase));
    SetGamePhase(c.phase, c.play);
    hub().IsChatOpen.Set(c.chatOpen);
    GameModelWrites::Of(sim()->isMyInGameNameSet).Set(c.nameSet);
    EXPECT_EQ(ChatInputController::CanChatNow(), c.canChat);
    EXPECT_EQ(ChatInputController::CanWhisperNow(), c.canWhisper);
  }
}

TEST_F(ChatBoxTest, DuringATrialTheTrialStagesDecide) {
  Play(PlayPhase::TRIAL);
  // TRIAL itself is never added to the usable play stages, so a true answer below can only come
  // from this list.
  store().chatAvailableStagesObservation.Data->usableTrialStages.Add(TrialPhase::DEFENSE);
  store().chatAvailableStagesObservation.Broadcast();
  auto trial = std::make_shared<TrialData>(TrialData::Invalid());
  trial->trialPhase = TrialPhase::DEFENSE;
  GameModelWrites::Of(sim()->trialData).Set(trial);
  EXPECT_TRUE(ChatInputController::CanChatNow());
  // A copy, because changing trial itself would also alter the object already handed to the
  // simulation.
  auto voting = std::make_shared<TrialData>(*trial);
  voting->trialPhase = TrialPhase::VOTING;
  GameModelWrites::Of(sim()->trialData).Set(voting);
  EXPECT_FALSE(ChatInputController::CanChatNow());
}

TEST_F(ChatBoxTest, TheWhisperCommandOnEnter) {
  struct Case {
    const char* text;
    bool ok;
    int32_t pos;
  };
  // The typed seat counts from one and the result from zero, so "/whisper 12" gives 11. Upper case
  // works too, but the number must end the text: "/w 3 hi" is refused.
  const Case cases[] = {
      {"/w 3", true, 2},      {"/whisper 12", true, 11}, {"/W 3", true, 2},
      {"/w", false, -1},      {"/wa3", false, -1},       {"/w ab", false, -1},
      {"/w 3 hi", false, -1}, {"hello", false, -1},      {"/w ", false, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // 99 is neither a valid result nor the refusal value, so reading -1 afterwards proves that a
    // refusal writes to pos as well.
    int32_t pos = 99;
    EXPECT_EQ(ChatInputController::IsValidWhisperIntroOnEnter(c.text, pos), c.ok);
    EXPECT_EQ(pos, c.pos);
  }
}

TEST_F(ChatBoxTest, RefusalsAreLocalAndNothingIsSent) {
  struct Case {
    GamePhase phase;
    PlayPhase play;
    std::string text;
    std::string notice;
    bool textKept;
  };
  // Refused plain chat stays in the field, while a refused whisper command is wiped from it. "/w 3
  // hello" counts as a bad format because nothing may follow the seat number.
  const Case cases[] = {
      {GamePhase::PICK_NAMES, PlayPhase::NONE, "hi", "GUI_CHAT_CHOOSE_NAME", true},
      {GamePhase::PLAY, PlayPhase::VOTING, "hi", "GUI_CHAT_BLOCKED", true},
      {GamePhase::LOBBY, PlayPhase::NONE, "/w 3", "GUI_CANNOT_WHISPER_NOW", false},
      {GamePhase::PLAY, PlayPhase::DISCUSSION, "/w 3 hello", "GUI_CANNOT_WHISPER_INVALID_WHISPER_FORMAT", false},
      {GamePhase::PLAY, PlayPhase::DISCUSSION, "/w", "GUI_CANNOT_WHISPER_INVALID_WHISPER_FORMAT", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.notice);
    // Play always sets GamePhase::PLAY, so the row's own phase has to be set after it. In the
    // other order the PICK_NAMES and LOBBY rows would run as play.
    Play(c.play);
    SetGamePhase(c.phase, c.play);
    // A blank message replaces the previous row's notice. The last two rows expect the same key,
    // so without this the final one could pass on a leftover.
    GameModelWrites::Of(sim()->incomingChatMessage).ForceSet(std::make_shared<ChatLogMessage>());
    gameMessages.Clear();
    Submit(c.text);
    EXPECT_EQ(LastNoticeKey(), c.notice);
    EXPECT_TRUE(gameMessages.sent.empty());
    EXPECT_EQ(field->text(), c.textKept ? c.text : "");
  }
}

TEST_F(ChatBoxTest, TagsAndLinksAreRefusedWithAWarning) {
  Play(PlayPhase::DISCUSSION);
  for (const char* text : {"a <b>b</b>", "go to www.example.com"}) {
    SCOPED_TRACE(text);
    Submit(text);
    EXPECT_TRUE(gameMessages.sent.empty());
    EXPECT_EQ(field->text(), "");
    // This warning arrives in feedbackMessage, not in incomingChatMessage where LastNoticeKey
    // looks.
    EXPECT_NE(dynamic_cast<const ChatLogClientFeedbackEntry*>(sim()->feedbackMessage.Get()->entry.get()), nullptr);
  }
}

TEST_F(ChatBoxTest, ChatWhisperAndElderTellGoOutWithTheirBytes) {
  Play(PlayPhase::DISCUSSION);
  // The outer spaces are trimmed: the bytes expected below are those of "hello town".
  Submit("  hello town ");
  // Sends nothing by itself. It aims the box at seat 2, the next text goes there as a whisper, and
  // the mode ends after that one message.
  Submit("/w 3");
  EXPECT_TRUE(box->_isWhisperMode);
  EXPECT_EQ(sim()->whisperingTo.Get(), 2);
  Submit("psst");
  EXPECT_FALSE(box->_isWhisperMode);
  box->EnterElderTellMode(2);
  Submit("elder words");
  EXPECT_FALSE(box->_isElderTellMode);

  ChatMessage chat("hello town");
  WhisperMessage whisper(2, "psst");
  ElderTellMessage tell(2, "elder words");
  // Four submissions make three messages. The assertion stops the test here on a wrong count,
  // since the lines below index into the list.
  ASSERT_EQ(gameMessages.sent.size(), 3u);
  EXPECT_EQ(gameMessages.sent[0].bytes, chat.Write());
  EXPECT_EQ(gameMessages.sent[1].bytes, whisper.Write());
  EXPECT_EQ(gameMessages.sent[2].bytes, tell.Write());
  EXPECT_EQ(field->text(), "");
}

TEST_F(ChatBoxTest, AWhisperToAnImpossibleTargetIsRefusedOnSubmit) {
  Play(PlayPhase::DISCUSSION);
  struct Case {
    int32_t position;
    bool targetDead;
    std::string key;
  };
  // Seat 0 is the player's own, seat 2 is Bo, and seat 9 is one the fixture's constructor does not
  // fill.
  const Case cases[] = {
      {0, false, "GUI_CANNOT_WHISPER_SELF"},
      {2, true, "GUI_CANNOT_WHISPER_DEAD"},
      {9, false, "GUI_CANNOT_WHISPER_INVALID"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    // Written on every pass, so Bo's death in the second row does not last into the third.
    store().discussionPlayers[2].Data->alive = !c.targetDead;
    box->EnterWhisperMode(c.position);
    // Entering the mode accepts even an impossible seat. The check comes on submission, which also
    // ends the mode.
    EXPECT_TRUE(box->_isWhisperMode);
    Submit("hi");
    EXPECT_EQ(LastNoticeKey(), c.key);
    EXPECT_FALSE(box->_isWhisperMode);
  }
  EXPECT_TRUE(gameMessages.sent.empty());
}

TEST_F(ChatBoxTest, TheBoxFollowsTheTargetsOtherScreensSet) {
  Play(PlayPhase::DISCUSSION);
  // The mode changes within this call, with no frame in between. A target of -1 means nobody and
  // takes the box out of the mode again.
  GameModelWrites::Of(sim()->whisperingTo).ForceSet(2);
  EXPECT_TRUE(box->_isWhisperMode);
  EXPECT_FALSE(box->_isInvalidWhisperMode);
  GameModelWrites::Of(sim()->whisperingTo).ForceSet(-1);
  EXPECT_FALSE(box->_isWhisperMode);
  GameModelWrites::Of(sim()->elderTellingTo).ForceSet(2);
  EXPECT_TRUE(box->_isElderTellMode);
  GameModelWrites::Of(sim()->elderTellingTo).ForceSet(-1);
  EXPECT_FALSE(box->_isElderTellMode);
}

TEST_F(ChatBoxTest, MentionClicksBecomeTriggeredNames) {
  SetGamePhase(GamePhase::PLAY, PlayPhase::DISCUSSION);
  // Declared before the subscription whose callback fills it, so it is destroyed after it.
  std::vector<std::string> inserted;
  platform::Subscription watch =
      hub().insertMentionToChat.OnChanged.Subscribe([&](const std::string& text) { inserted.push_back(text); });
  PlayerClickData player;
  player.discussionPlayerState = *store().discussionPlayers[2].Data;
  hub().BroadcastPlayerClicked(player);  // not a mention
  player.isMention = true;
  hub().BroadcastPlayerClicked(player);
  RoleClickData role;
  role.isMention = true;
  role.role = Role::JAILOR;
  hub().BroadcastRoleClicked(role);
  // An unknown role inserts nothing, and neither does a keyword with id -1 further down. Seven
  // clicks therefore leave four mentions.
  role.role = Role::UNKNOWN;
  hub().BroadcastRoleClicked(role);
  KeywordClickData keyword;
  keyword.isMention = true;
  keyword.id = 1;
  keyword.keywordKey = "GUI_KEYWORD_NAME_1";
  hub().BroadcastKeywordClicked(keyword);
  keyword.id = -1;
  hub().BroadcastKeywordClicked(keyword);
  SetGamePhase(GamePhase::LOBBY);
  // With no game name in the lobby, the mention falls back to the account name, hence "@bo" where
  // play gave "@Bo".
  player.discussionPlayerState.gameName.clear();
  hub().BroadcastPlayerClicked(player);
  EXPECT_EQ(inserted, (std::vector<std::string>{"@Bo", "#Jailor", ":Town", "@bo"}));
}

TEST_F(ChatBoxTest, ASeatTypedAfterSlashWTurnsTheNextTextIntoAWhisper) {
  Play(PlayPhase::DISCUSSION);
  FWK_ChatInputValidator* checker = field->gameObject()->AddComponent<FWK_ChatInputValidator>();
  checker->DoWhisperProcessing = true;
  Frame();
  // The space is typed at index 4, just past "/w 3". Returning 0 swallows it, and by then the box
  // is already in whisper mode for seat 2.
  EXPECT_EQ(checker->HandleOnValidateInput("/w 3", 4, U' '), 0u);
  EXPECT_TRUE(box->_isWhisperMode);
  Submit("meet me");
  WhisperMessage whisper(2, "meet me");
  ASSERT_EQ(gameMessages.sent.size(), 1u);
  EXPECT_EQ(gameMessages.sent[0].bytes, whisper.Write());
}

}  // namespace
