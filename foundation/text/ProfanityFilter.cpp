/*
 * Reads the word filter's XML into entries, writes entries back as XML, and runs the service that
 * holds the loaded words. Init reads the data file, Load checks and parses it, and ToFilteredWords
 * converts the entries into the form FilterText hands to SharedUtils. Words reach the service only
 * after the whole file has been accepted, so a refused file adds none. Init has to run before
 * FilterText for the file's words to apply.
 */
#include "foundation/text/ProfanityFilter.h"

#include <pugixml.hpp>

#include <sstream>

#include "foundation/settings/FileUtils.h"
#include "foundation/text/SharedUtils.h"
#include "foundation/text/TextCompare.h"
#include "platform/core/PlatformLog.h"

using Server::Shared::State::FilteredWord;

namespace {

// Without a logger the line goes to the platform log, so a refused file is still reported.
void Report(ILogger* logger, bool error, const std::string& line) {
  if (logger) {
    error ? logger->LogError(line) : logger->LogWarning(line);
  } else {
    platform::PlatformLog(error ? platform::LogLevel::Error : platform::LogLevel::Warning, line);
  }
}

// The text of the node and everything inside it, as a DOM's inner text. The walk goes through
// the tree in document order without recursion: the file decides how deep it nests.
void AppendInnerText(const pugi::xml_node& node, std::string& out) {
  pugi::xml_node at = node.first_child();
  while (at) {
    if (at.type() == pugi::node_pcdata || at.type() == pugi::node_cdata) out.append(at.value());
    if (at.type() == pugi::node_element && at.first_child()) {
      at = at.first_child();
      continue;
    }
    while (at != node && !at.next_sibling()) at = at.parent();
    if (at == node) break;
    at = at.next_sibling();
  }
}

// Empty means the text is neither word, which callers must keep apart from a valid false.
std::optional<bool> ParseFlag(std::string_view text) {
  text = TextCompare::TrimWhiteSpace(text);
  if (TextCompare::EqualsIgnoreCase(text, "true")) return true;
  if (TextCompare::EqualsIgnoreCase(text, "false")) return false;
  return std::nullopt;
}

}  // namespace

std::optional<XMLProfanityFilter::ProfanityFilter> XMLProfanityFilter::Load(std::string_view text, ILogger* logger) {
  pugi::xml_document document;
  // With pugixml's default options, text nodes of only white space are dropped, so a word written
  // as plain spaces arrives empty and is left out below.
  const pugi::xml_parse_result parsed = document.load_buffer(text.data(), text.size());
  if (!parsed) {
    Report(logger, true,
           std::string("Profanity filter file is not well-formed XML (") + parsed.description() + " at offset " +
               std::to_string(parsed.offset) + "); no words are filtered.");
    return std::nullopt;
  }

  ProfanityFilter filter;
  size_t index = 0;
  for (const pugi::xpath_node& selected : document.select_nodes("ProfanityFilter/FilteredWords/Entry")) {
    // Counted from 1 and before the checks, so the number in a message is the entry's place in the
    // file even after earlier entries were left out.
    ++index;
    std::string fields[4];
    size_t count = 0;
    for (pugi::xml_node child : selected.node().children()) {
      // Comments and stray text between the fields must not shift their positions.
      if (child.type() != pugi::node_element) continue;
      AppendInnerText(child, fields[count]);
      // Stopping at four keeps the index inside the array; further child elements are ignored.
      if (++count == 4) break;
    }
    if (count < 4) {
      Report(logger, true,
             "Profanity filter entry " + std::to_string(index) + " has " + std::to_string(count) +
                 " of its 4 fields; no words are filtered.");
      return std::nullopt;
    }
    const auto blocked = ParseFlag(fields[2]);
    const auto wildCard = ParseFlag(fields[3]);
    if (!blocked || !wildCard) {
      Report(logger, true,
             "Profanity filter entry " + std::to_string(index) + " has a flag that is not true or false; no words are filtered.");
      return std::nullopt;
    }
    // Checked after the flags, so an entry with no word and a bad flag still refuses the whole
    // file.
    if (fields[0].empty()) {
      Report(logger, false, "Profanity filter entry " + std::to_string(index) + " has no word and is left out.");
      continue;
    }
    filter.entries.push_back({std::move(fields[0]), std::move(fields[1]), *blocked, *wildCard});
  }
  return filter;
}

// The order of the four children matters because Load reads them by position, not by name.
std::string XMLProfanityFilter::Write(const ProfanityFilter& filter) {
  pugi::xml_document document;
  pugi::xml_node words = document.append_child("ProfanityFilter").append_child("FilteredWords");
  for (const ProfanityFilterEntry& entry : filter.entries) {
    pugi::xml_node node = words.append_child("Entry");
    node.append_child("FilteredWord").text().set(entry.FilteredWord.c_str());
    node.append_child("ReplacementWord").text().set(entry.ReplacementWord.c_str());
    node.append_child("IsBlockedWord").text().set(entry.IsBlockedWord ? "true" : "false");
    node.append_child("IsWildCard").text().set(entry.IsWildCard ? "true" : "false");
  }
  std::ostringstream out;
  document.save(out, "  ", pugi::format_default, pugi::encoding_utf8);
  return std::move(out).str();
}

std::vector<FilteredWord> XMLProfanityFilter::ToFilteredWords(const ProfanityFilter& filter) {
  std::vector<FilteredWord> words;
  words.reserve(filter.entries.size());
  for (const ProfanityFilterEntry& entry : filter.entries) {
    words.emplace_back(entry.FilteredWord, entry.ReplacementWord, entry.IsBlockedWord, entry.IsWildCard);
  }
  return words;
}

namespace Server::Shared::Services {

ProfanityFilterService& ProfanityFilterService::Init(ILogger* a_logger) {
  logger = a_logger;
  if (logger) logger->Log("Initializing Profanity filter service.");
  std::string contents;
  if (SharedFileUtilities::LoadDataFileString(logger, FileName, contents)) {
    auto filter = XMLProfanityFilter::Load(contents, logger);
    // Load has already reported the reason. Returning here skips the count line below, while a
    // data file that could not be read still reaches it.
    if (!filter) return *this;
    for (FilteredWord& word : XMLProfanityFilter::ToFilteredWords(*filter)) filteredWords.push_back(std::move(word));
  }
  if (logger) logger->Log("Profanity Service Loaded " + std::to_string(filteredWords.size()) + " filtered words.");
  return *this;
}

bool ProfanityFilterService::FilterText(int /*uiLanguage*/, std::string& message, bool& hasProfanity) const {
  return SharedUtils::FilterText(message, filteredWords, hasProfanity);
}

}  // namespace Server::Shared::Services
