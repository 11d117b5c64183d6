#pragma once
// The rules the rows of both chat windows share, as plain functions of a line's entry: which
// players a line involves (the chat log's player filter outlines and keeps lines by them) and
// the localisation key whose style a line takes.
//
// An involvement rule answers for an entry of its own type (any other involves no one), asked
// with the filtered player's seat (0-based; the player's mention code "[[@n]]" counts from 1)
// and, in the pooled window, the line's encoded text with its mention codes still in it. The
// two windows outline some kinds by different rules; each rule says which window's it is.

#include <cstdint>
#include <string>

class ChatLogEntryBase;

// Whether a line involves the player at the seat.
using Involvement = bool (*)(const ChatLogEntryBase& entry, const std::string& encodedText, int32_t seat);
// The localisation key whose style a line takes.
using StyleKeyRule = std::string (*)(const ChatLogEntryBase& entry);

namespace ChatRowRules {

// Whether a text holds the mention code of the player numbered `number` (the seat plus one).
bool ContainsPlayerCode(const std::string& text, int32_t number);

// ---- who a line involves, in both windows
// A chat line: its speaker, or a mention of the player in what was said.
bool SpeakerOrMentioned(const ChatLogEntryBase& entry, const std::string& encodedText, int32_t seat);
// The voter of a trial vote.
bool Voter(const ChatLogEntryBase& entry, const std::string& encodedText, int32_t seat);
// The voter or the defendant of a judgment vote.
bool VoterOrDefendant(const ChatLogEntryBase& entry, const std::string& encodedText, int32_t seat);
// The defendant of a verdict.
bool Defendant(const ChatLogEntryBase& entry, const std::string& encodedText, int32_t seat);
// The dead player of a death report.
bool TheDead(const ChatLogEntryBase& entry, const std::string& encodedText, int32_t seat);
// The player a doom took.
bool TheDoomed(const ChatLogEntryBase& entry, const std::string& encodedText, int32_t seat);
// A mention of the player in a custom text.
bool MentionedInCustomText(const ChatLogEntryBase& entry, const std::string& encodedText, int32_t seat);

// ---- in the one-row-per-line window
// A whisper: its whisperer, or a mention of the player in the whisper.
bool WhispererOrMentioned(const ChatLogEntryBase& entry, const std::string& encodedText, int32_t seat);
// A vote among the target lines: the voter or the voted-for; other targets involve no one.
bool VoteTarget(const ChatLogEntryBase& entry, const std::string& encodedText, int32_t seat);
// The first or the second player a game message names.
bool NamedByGameMessage(const ChatLogEntryBase& entry, const std::string& encodedText, int32_t seat);

// ---- in the pooled window
// A whisper: either party, or a mention of the player in the whisper.
bool WhisperPartyOrMentioned(const ChatLogEntryBase& entry, const std::string& encodedText, int32_t seat);
// A whisper: either party.
bool WhisperParty(const ChatLogEntryBase& entry, const std::string& encodedText, int32_t seat);
// An elder tell: either party, or a mention of the player in the tell.
bool TellPartyOrMentioned(const ChatLogEntryBase& entry, const std::string& encodedText, int32_t seat);
// A mention of the player in the line as it was encoded.
bool MentionedInLine(const ChatLogEntryBase& entry, const std::string& encodedText, int32_t seat);
// A target line: for a vote the voter or the voted-for unless the vote was withdrawn, for any
// other target a mention in the line.
bool VoteOrMentionedInLine(const ChatLogEntryBase& entry, const std::string& encodedText, int32_t seat);
// A teammate's target line: the teammate or either of its targets.
bool TeammateOrTargets(const ChatLogEntryBase& entry, const std::string& encodedText, int32_t seat);

// ---- the style a line takes by its key, in both windows
// A game message's feedback key (its spy form for a spy's message); a bet's feedback key.
std::string GameMessageStyleKey(const ChatLogEntryBase& entry);
std::string BetStyleKey(const ChatLogEntryBase& entry);

}  // namespace ChatRowRules
