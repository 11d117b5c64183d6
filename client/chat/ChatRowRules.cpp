/*
 * Decides whether a chat line involves the player at a seat, and which text key gives a line its
 * style. The involvement rules cast the entry to the type they understand and answer false for any
 * other type; the exception is the rule that reads the encoded text alone. The cast, the mention
 * search and the speaker and party tests sit in the helpers at the top, so many of the public
 * rules differ just in entry type and in whether mentions count. Nothing here keeps state between
 * calls.
 */
#include "client/chat/ChatRowRules.h"

#include "client/shell/TextKeys.h"
#include "rules/chatlog/ChatLogEntries.h"

namespace ChatRowRules {
namespace {

template <typename Entry>
const Entry* As(const ChatLogEntryBase& entry) {
  // A pointer cast yields null on a type mismatch instead of throwing, so callers must test the
  // result before reading a field. An entry derived from the requested type passes too.
  return dynamic_cast<const Entry*>(&entry);
}

// The seat's own mention code holds its number counted from 1.
bool Mentions(const std::string& text, int32_t seat) { return ContainsPlayerCode(text, seat + 1); }

// The speaker of a line said aloud or whispered, or a mention of the player in it.
template <typename Said>
bool SpeakerOrMentionedIn(const ChatLogEntryBase& entry, int32_t seat) {
  const auto* said = As<Said>(entry);
  return said && (said->speakerId == seat || Mentions(said->message, seat));
}

// Either party of a private line (a whisper or an elder tell), or also a mention in it.
template <typename Private>
bool PartyOf(const ChatLogEntryBase& entry, int32_t seat, bool orMentioned) {
  const auto* line = As<Private>(entry);
  // The mention search runs last, and just when neither party matched and the caller asked for it.
  return line && (line->speakerId == seat || line->targetId == seat || (orMentioned && Mentions(line->message, seat)));
}

}  // namespace

bool ContainsPlayerCode(const std::string& text, int32_t number) {
  // The closing brackets are part of the search, so number 1 looks for "[[@1]]" and does not match
  // inside "[[@12]]". Seat 0 arrives here as number 1.
  return text.find("[[@" + std::to_string(number) + "]]") != std::string::npos;
}

// ---- both windows

bool SpeakerOrMentioned(const ChatLogEntryBase& entry, const std::string&, int32_t seat) {
  return SpeakerOrMentionedIn<ChatLogChatMessageEntry>(entry, seat);
}

bool Voter(const ChatLogEntryBase& entry, const std::string&, int32_t seat) {
  const auto* vote = As<ChatLogTrialVoteEntry>(entry);
  return vote && vote->position == seat;
}

bool VoterOrDefendant(const ChatLogEntryBase& entry, const std::string&, int32_t seat) {
  const auto* vote = As<ChatLogJudgmentVoteEntry>(entry);
  return vote && (vote->position == seat || vote->defendantPosition == seat);
}

bool Defendant(const ChatLogEntryBase& entry, const std::string&, int32_t seat) {
  const auto* verdict = As<ChatLogTrialVerdictEntry>(entry);
  return verdict && verdict->defendantPosition == seat;
}

bool TheDead(const ChatLogEntryBase& entry, const std::string&, int32_t seat) {
  const auto* death = As<ChatLogWhoDiedEntry>(entry);
  // The kill record is tested before its player is read; a death entry without one involves no
  // one.
  return death && death->killRecord && death->killRecord->playerId == seat;
}

bool TheDoomed(const ChatLogEntryBase& entry, const std::string&, int32_t seat) {
  const auto* doom = As<ChatLogDoomDiedEntry>(entry);
  return doom && doom->playerDoom.playerPosition == seat;
}

bool MentionedInCustomText(const ChatLogEntryBase& entry, const std::string&, int32_t seat) {
  const auto* custom = As<ChatLogCustomTextEntry>(entry);
  // Searches the entry's own text, not the encoded line, so the answer is the same whichever
  // window asks.
  return custom && Mentions(custom->customText, seat);
}

// ---- the one-row-per-line window

bool WhispererOrMentioned(const ChatLogEntryBase& entry, const std::string&, int32_t seat) {
  return SpeakerOrMentionedIn<ChatLogWhisperMessageEntry>(entry, seat);
}

bool VoteTarget(const ChatLogEntryBase& entry, const std::string&, int32_t seat) {
  const auto* target = As<ChatLogTargetSelectionFeedbackEntry>(entry);
  // Tests the choice type first, because the same entry also carries targets that are not votes.
  // The cancel flag is not consulted, so a withdrawn vote still counts here, unlike in
  // VoteOrMentionedInLine.
  return target && target->menuChoiceType == MenuChoiceType::Vote &&
         (target->playerNumber1 == seat || target->playerNumber2 == seat);
}

bool NamedByGameMessage(const ChatLogEntryBase& entry, const std::string&, int32_t seat) {
  const auto* game = As<ChatLogGameMessageEntry>(entry);
  return game && (game->playerNumber1 == seat || game->playerNumber2 == seat);
}

// ---- the pooled window

bool WhisperPartyOrMentioned(const ChatLogEntryBase& entry, const std::string&, int32_t seat) {
  return PartyOf<ChatLogWhisperMessageEntry>(entry, seat, true);
}

bool WhisperParty(const ChatLogEntryBase& entry, const std::string&, int32_t seat) {
  // With mentions off, a player who is named in the whisper but is neither speaker nor target is
  // not involved.
  return PartyOf<ChatLogWhisperMessageEntry>(entry, seat, false);
}

bool TellPartyOrMentioned(const ChatLogEntryBase& entry, const std::string&, int32_t seat) {
  return PartyOf<ChatLogElderTellFeedbackEntry>(entry, seat, true);
}

bool MentionedInLine(const ChatLogEntryBase&, const std::string& encodedText, int32_t seat) {
  // The entry's type is not checked, so this rule works for any kind of line, but it needs the
  // text with its mention codes still in place.
  return Mentions(encodedText, seat);
}

bool VoteOrMentionedInLine(const ChatLogEntryBase& entry, const std::string& encodedText, int32_t seat) {
  const auto* target = As<ChatLogTargetSelectionFeedbackEntry>(entry);
  if (!target) return false;
  // A vote is decided by its two player numbers alone and returns here, so a mention code in its
  // text cannot make a withdrawn vote count.
  if (target->menuChoiceType == MenuChoiceType::Vote) {
    return (target->playerNumber1 == seat || target->playerNumber2 == seat) && !target->bIsCancel;
  }
  return Mentions(encodedText, seat);
}

bool TeammateOrTargets(const ChatLogEntryBase& entry, const std::string&, int32_t seat) {
  const auto* faction = As<ChatLogFactionTargetSelectionFeedbackEntry>(entry);
  return faction && (faction->teammatePosition == seat || faction->teammateTargetingPosition1 == seat ||
                     faction->teammateTargetingPosition2 == seat);
}

// ---- style keys

std::string GameMessageStyleKey(const ChatLogEntryBase& entry) {
  const auto* game = As<ChatLogGameMessageEntry>(entry);
  // An entry of another type falls back to number 0 rather than failing, so a key always comes
  // back. The spy suffix goes on after the number.
  std::string key = TextKeys::Numbered(TextKeys::kGameFeedback, game ? static_cast<int32_t>(game->messageId) : 0);
  if (game && game->gameMessageType == ChatLogGameMessageType::SPY) key += "_SPY";
  return key;
}

std::string BetStyleKey(const ChatLogEntryBase& entry) {
  const auto* bet = As<ChatLogBetFeedbackEntry>(entry);
  return TextKeys::Numbered(TextKeys::kBetFeedback, bet ? static_cast<int32_t>(bet->feedbackMessage) : 0);
}

}  // namespace ChatRowRules
