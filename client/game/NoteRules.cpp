/*
 * Decides what becomes of a typed note and how a stored one reads, from the arguments alone, with
 * no state kept between calls. Both ways trim the text and test it for mark-up, but only ShownText
 * runs the word filter itself.
 */
#include "client/game/NoteRules.h"

#include "client/game/ProfanityFilterService.h"
#include "foundation/text/SharedUtils.h"
#include "foundation/text/TextCompare.h"

namespace NoteRules {

std::string Trimmed(std::string_view text) { return std::string(TextCompare::TrimWhiteSpace(text)); }

std::string UpperAscii(std::string text) {
  for (char& c : text)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return text;
}

SaveDecision DecideSave(const std::string& fieldText, bool blockedWord, bool alive,
                        const std::function<std::string(const std::string&)>& encode) {
  if (blockedWord) return {SaveOutcome::Vulgar, {}};
  if (!alive) return {SaveOutcome::Nothing, {}};
  // Reached only for a living player's unblocked text. A blank field is not refused: encode then
  // gets an empty string.
  std::string encoded = encode(Trimmed(fieldText));
  if (SharedUtils::ContainsLessThanAndGreaterThanTags(encoded)) return {SaveOutcome::Tags, {}};
  return {SaveOutcome::Send, std::move(encoded)};
}

std::optional<std::string> ShownText(std::string_view stored, const ProfanityFilterService* filter, int language,
                                     bool chatFilterOn, const std::string& redacted) {
  const std::string trimmed = Trimmed(stored);
  if (trimmed.empty()) return std::nullopt;
  // FilterText rewrites its argument, so it works on a copy; the mark-up test and the unfiltered
  // result need the original.
  std::string filtered = trimmed;
  bool hasProfanity = false;
  // Runs even with the chat filter off, since a blocked word redacts the note either way.
  const bool blocked = filter && filter->FilterText(language, filtered, hasProfanity);
  if (blocked || SharedUtils::ContainsLessThanAndGreaterThanTags(trimmed)) return UpperAscii(redacted);
  return chatFilterOn ? filtered : trimmed;
}

const WhoDiedAndHowPhaseMessage* FindDeathNote(const std::vector<std::shared_ptr<WhoDiedAndHowPhaseMessage>>& messages,
                                               int32_t position) {
  // Null entries are skipped. The result is owned by the list's shared pointers, so it is valid
  // only while one of them holds the message.
  for (const auto& message : messages)
    if (message && message->playerNumber == position && message->subphase == WhoDiedAndHowSubphase::DeathNote)
      return message.get();
  return nullptr;
}

}  // namespace NoteRules
