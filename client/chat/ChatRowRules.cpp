#include "client/chat/ChatRowRules.h"

#include "client/shell/TextKeys.h"
#include "rules/chatlog/ChatLogEntries.h"

bool ContainsPlayerCode(const std::string& text, int32_t number) {
  return text.find("[[@" + std::to_string(number) + "]]") != std::string::npos;
}

namespace {

template <typename Entry>
const Entry* As(const ChatLogEntryBase& entry) {
  return dynamic_cast<const Entry*>(&entry);
}

}  // namespace

std::string GameMessageStyleKey(const ChatLogEntryBase& entry) {
  const auto* game = As<ChatLogGameMessageEntry>(entry);
  std::string key = TextKeys::Numbered(TextKeys::kGameFeedback, game ? static_cast<int32_t>(game->messageId) : 0);
  if (game && game->gameMessageType == ChatLogGameMessageType::SPY) key += "_SPY";
  return key;
}

std::string BetStyleKey(const ChatLogEntryBase& entry) {
  const auto* bet = As<ChatLogBetFeedbackEntry>(entry);
  return TextKeys::Numbered(TextKeys::kBetFeedback, bet ? static_cast<int32_t>(bet->feedbackMessage) : 0);
}

namespace LogRowRules {

bool SpeakerOrMentioned(const ChatLogEntryBase& entry, int32_t p, int32_t code) {
  const auto* chat = As<ChatLogChatMessageEntry>(entry);
  return chat && (chat->speakerId == p || ContainsPlayerCode(chat->message, code));
}

bool WhispererOrMentioned(const ChatLogEntryBase& entry, int32_t p, int32_t code) {
  const auto* whisper = As<ChatLogWhisperMessageEntry>(entry);
  return whisper && (whisper->speakerId == p || ContainsPlayerCode(whisper->message, code));
}

bool VoteTarget(const ChatLogEntryBase& entry, int32_t p, int32_t) {
  const auto* target = As<ChatLogTargetSelectionFeedbackEntry>(entry);
  return target && target->menuChoiceType == MenuChoiceType::Vote &&
         (target->playerNumber1 == p || target->playerNumber2 == p);
}

bool Voter(const ChatLogEntryBase& entry, int32_t p, int32_t) {
  const auto* vote = As<ChatLogTrialVoteEntry>(entry);
  return vote && vote->position == p;
}

bool VoterOrDefendant(const ChatLogEntryBase& entry, int32_t p, int32_t) {
  const auto* vote = As<ChatLogJudgmentVoteEntry>(entry);
  return vote && (vote->position == p || vote->defendantPosition == p);
}

bool Defendant(const ChatLogEntryBase& entry, int32_t p, int32_t) {
  const auto* verdict = As<ChatLogTrialVerdictEntry>(entry);
  return verdict && verdict->defendantPosition == p;
}

bool TheDead(const ChatLogEntryBase& entry, int32_t p, int32_t) {
  const auto* death = As<ChatLogWhoDiedEntry>(entry);
  return death && death->killRecord && death->killRecord->playerId == p;
}

bool TheDoomed(const ChatLogEntryBase& entry, int32_t p, int32_t) {
  const auto* doom = As<ChatLogDoomDiedEntry>(entry);
  return doom && doom->playerDoom.playerPosition == p;
}

bool NamedByGameMessage(const ChatLogEntryBase& entry, int32_t p, int32_t) {
  const auto* game = As<ChatLogGameMessageEntry>(entry);
  return game && (game->playerNumber1 == p || game->playerNumber2 == p);
}

bool MentionedInCustomText(const ChatLogEntryBase& entry, int32_t, int32_t code) {
  const auto* custom = As<ChatLogCustomTextEntry>(entry);
  return custom && ContainsPlayerCode(custom->customText, code);
}

}  // namespace LogRowRules
