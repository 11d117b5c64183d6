#pragma once
// Which players a chat line involves: the rules the chat log's player filter outlines (and
// keeps) lines by, as plain functions of the line's entry. A rule answers for an entry of its
// own type; any other entry involves no one.
//
// The one-row-per-line window asks with the filtered seat `p` (0-based) and `code`, the number
// in that player's mention code ("[[@n]]", the seat plus one).

#include <cstdint>
#include <string>

class ChatLogEntryBase;

// Whether a text holds the mention code of the player numbered `number` (the seat plus one).
bool ContainsPlayerCode(const std::string& text, int32_t number);

// ---- the style a line takes by its key, in both windows

// The localisation key whose style a line takes.
using StyleKeyRule = std::string (*)(const ChatLogEntryBase& entry);

// A game message's feedback key (its spy form for a spy's message); a bet's feedback key.
std::string GameMessageStyleKey(const ChatLogEntryBase& entry);
std::string BetStyleKey(const ChatLogEntryBase& entry);

// ---- the one-row-per-line window

using LogInvolvement = bool (*)(const ChatLogEntryBase& entry, int32_t p, int32_t code);

namespace LogRowRules {
// A chat line: its speaker, or a mention of the player in what was said.
bool SpeakerOrMentioned(const ChatLogEntryBase& entry, int32_t p, int32_t code);
// A whisper: its whisperer, or a mention of the player in the whisper.
bool WhispererOrMentioned(const ChatLogEntryBase& entry, int32_t p, int32_t code);
// A vote among the target lines: the voter or the voted-for; other targets involve no one.
bool VoteTarget(const ChatLogEntryBase& entry, int32_t p, int32_t code);
// The voter of a trial vote.
bool Voter(const ChatLogEntryBase& entry, int32_t p, int32_t code);
// The voter or the defendant of a judgment vote.
bool VoterOrDefendant(const ChatLogEntryBase& entry, int32_t p, int32_t code);
// The defendant of a verdict.
bool Defendant(const ChatLogEntryBase& entry, int32_t p, int32_t code);
// The dead player of a death report.
bool TheDead(const ChatLogEntryBase& entry, int32_t p, int32_t code);
// The player a doom took.
bool TheDoomed(const ChatLogEntryBase& entry, int32_t p, int32_t code);
// The first or the second player a game message names.
bool NamedByGameMessage(const ChatLogEntryBase& entry, int32_t p, int32_t code);
// A mention of the player in a custom text.
bool MentionedInCustomText(const ChatLogEntryBase& entry, int32_t p, int32_t code);
}  // namespace LogRowRules
