#pragma once
// The rules of the player's notes (the last will and the death note), without a scene: what a
// close of the own editor does with the typed text, what another player's note shows as, and
// which who-died message carries a death note.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "protocol/game/EventMessages.h"

class ProfanityFilterService;

namespace NoteRules {

// What a close of the own editor does.
enum class SaveOutcome {
  Send,     // hand `encoded` to the simulation (which sends only a change)
  Vulgar,   // a blocked word: warn, keep the text, send nothing
  Tags,     // mark-up left after encoding: warn, send nothing
  Nothing,  // the player is dead: nothing, silently
};

struct SaveDecision {
  SaveOutcome outcome = SaveOutcome::Nothing;
  std::string encoded;
};

// `blockedWord` is the word filter's verdict on the field's text; `encode` turns the trimmed
// display text into its encoded form. The filter's replacements are never applied to what is
// sent; the blocked-word test comes before the alive test.
SaveDecision DecideSave(const std::string& fieldText, bool blockedWord, bool alive,
                        const std::function<std::string(const std::string&)>& encode);

// Another player's note as it is shown: none for a missing or blank note; the redaction text
// for a note with a blocked word or with mark-up; else the filtered copy when the chat filter
// is on and the trimmed note when it is off. A missing filter filters nothing.
std::optional<std::string> ShownText(std::string_view stored, const ProfanityFilterService* filter, int language,
                                     bool chatFilterOn, const std::string& redacted);

// The first who-died message of the death-note subphase for the position, or null.
const WhoDiedAndHowPhaseMessage* FindDeathNote(const std::vector<std::shared_ptr<WhoDiedAndHowPhaseMessage>>& messages,
                                               int32_t position);

// The text with white space trimmed from both ends.
std::string Trimmed(std::string_view text);
// Upper case of the ASCII letters; other characters stay as they are.
std::string UpperAscii(std::string text);

}  // namespace NoteRules
