/*
 * Covers loading the word list from its XML file and filtering messages with it. The service reads
 * Data/ProfanityFilter.xml relative to the working directory, so a test first enters a temporary
 * directory, then writes the file if it wants one, and only then calls Init. Results are judged by
 * the loaded words, the captured log lines and the message as rewritten. Two tests bypass the
 * service, calling the filter function and the XML reader and writer directly.
 */
#include "foundation/text/ProfanityFilter.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "foundation/text/SharedUtils.h"
#include "tests/support/CapturingLogger.h"
#include "tests/support/TestEnv.h"

using Server::Shared::Services::ProfanityFilterService;
using Server::Shared::State::FilteredWord;
using testsupport::CapturingLogger;
using testsupport::Level;
namespace fs = std::filesystem;

namespace {

std::string Fixture(const char* name) { return testsupport::ReadFile(fs::path(ZIRE_TEST_DATA_DIR) / name); }

// The paths are relative, so call this only after the temporary working directory is in place.
// Binary mode writes the bytes exactly as given.
void WriteDataFile(const std::string& text) {
  fs::create_directories("Data");
  std::ofstream("Data/ProfanityFilter.xml", std::ios::binary) << text;
}

// The text goes in without escaping, which lets a caller pass markup as the word. The flags are
// strings so that values such as "yes" can be tried.
std::string Entry(const std::string& word, const std::string& replacement, const std::string& blocked,
                  const std::string& wildCard) {
  return "<Entry><FilteredWord>" + word + "</FilteredWord><ReplacementWord>" + replacement +
         "</ReplacementWord><IsBlockedWord>" + blocked + "</IsBlockedWord><IsWildCard>" + wildCard + "</IsWildCard></Entry>";
}

std::string FilterFile(const std::string& entries) {
  return "<ProfanityFilter><FilteredWords>" + entries + "</FilteredWords></ProfanityFilter>";
}

struct FilterCase {
  std::string message;
  std::string expected;
  bool blocked;
  bool hasProfanity;
};

// Lines of "[message] [expected] blocked hasProfanity"; "#" starts a comment line.
std::vector<FilterCase> ReadCases(const std::string& text) {
  std::vector<FilterCase> cases;
  std::istringstream lines(text);
  std::string line;
  while (std::getline(lines, line)) {
    if (line.empty() || line[0] == '#') continue;
    const size_t close1 = line.find("] [");
    // The search starts at the first character of the expected text. If the first separator was
    // missing, the addition wraps round to a small index, and the check below still rejects the
    // line.
    const size_t close2 = line.find("] ", close1 + 3);
    if (line[0] != '[' || close1 == std::string::npos || close2 == std::string::npos) {
      // A bad line fails the test but reading goes on, so one run reports all of them.
      ADD_FAILURE() << "bad case line: " << line;
      continue;
    }
    std::istringstream flags(line.substr(close2 + 2));
    std::string blocked;
    std::string profanity;
    flags >> blocked >> profanity;
    // For "[a bad] [a ***] false true", close1 is 6 and close2 is 14: the message is 5 characters
    // from index 1, and the expected text is 14 - 6 - 3 = 5 characters from index 9. A flag other
    // than "true" counts as false.
    cases.push_back({line.substr(1, close1 - 1), line.substr(close1 + 3, close2 - close1 - 3), blocked == "true",
                     profanity == "true"});
  }
  return cases;
}

}  // namespace

TEST(ProfanityFilter, CasesFromTheFixtureFile) {
  testsupport::TempWorkingDir cwd;
  WriteDataFile(Fixture("ProfanityFilter.xml"));
  CapturingLogger log;
  ProfanityFilterService service;
  service.Init(&log);
  // This has to stop the test on failure, because the next lines index into the loaded words.
  ASSERT_TRUE(log.Has(Level::Info, "Profanity Service Loaded 4 filtered words.")) << log.Dump();
  EXPECT_EQ(service.FilteredWords()[1], FilteredWord("darn", "####", false, true));
  // The first letter takes two bytes in UTF-8, so the word has five characters but six bytes.
  EXPECT_EQ(service.FilteredWords()[2], FilteredWord("\xC3\xA4rger", "~~~~~", false, false));

  const auto cases = ReadCases(Fixture("ProfanityFilterCases.txt"));
  // Without a minimum, an empty or unreadable case file would let the loop below pass without
  // checking anything.
  ASSERT_GE(cases.size(), 15u);
  for (const FilterCase& c : cases) {
    // FilterText rewrites its argument, so it gets a copy and the original stays available for the
    // failure text.
    std::string message = c.message;
    // Starts as the opposite of the expected answer, so a call that leaves the flag unwritten
    // fails.
    bool hasProfanity = !c.hasProfanity;
    const bool blocked = service.FilterText(0, message, hasProfanity);
    EXPECT_EQ(message, c.expected) << "[" << c.message << "]";
    EXPECT_EQ(blocked, c.blocked) << "[" << c.message << "]";
    EXPECT_EQ(hasProfanity, c.hasProfanity) << "[" << c.message << "]";
  }
}

TEST(ProfanityFilter, LoaderTakesEntriesInOrderAndRefusesMalformedFilesWhole) {
  struct Case {
    const char* what;
    std::string file;
    std::vector<FilteredWord> expected;
    Level level;          // of the one line beside the normal ones, or Info for none
    const char* countLine;  // nullptr when the count is not reported
  };
  // The file that is not well-formed is cut after 40 characters, just past the "<" that follows
  // the first Entry tag. In the three-field case a complete entry comes first, yet the expected
  // list is empty: one malformed entry discards the whole file. An empty word, by contrast, costs
  // only its own entry and a warning.
  const std::vector<Case> cases = {
      {"one entry", FilterFile(Entry("bad", "***", "false", "false")), {FilteredWord("bad", "***", false, false)},
       Level::Info, "Profanity Service Loaded 1 filtered words."},
      {"flags in any case with spaces", FilterFile(Entry("x", "y", "  TRUE\n", "False")), {FilteredWord("x", "y", true, false)},
       Level::Info, "Profanity Service Loaded 1 filtered words."},
      {"other root: no entries", "<Words>" + Entry("bad", "***", "false", "false") + "</Words>", {}, Level::Info,
       "Profanity Service Loaded 0 filtered words."},
      {"empty word left out", FilterFile(Entry("", "***", "false", "true") + Entry("ok", "o", "false", "false")),
       {FilteredWord("ok", "o", false, false)}, Level::Warning, "Profanity Service Loaded 1 filtered words."},
      {"not well-formed", FilterFile(Entry("bad", "***", "false", "false")).substr(0, 40), {}, Level::Error, nullptr},
      {"three fields",
       FilterFile(Entry("a", "b", "false", "false") +
                  "<Entry><FilteredWord>bad</FilteredWord><ReplacementWord>*</ReplacementWord><IsBlockedWord>false"
                  "</IsBlockedWord></Entry>"),
       {}, Level::Error, nullptr},
      {"flag not a boolean", FilterFile(Entry("bad", "***", "yes", "false")), {}, Level::Error, nullptr},
      // A field's inner text is gathered in document order, however deep the file nests.
      {"deeply nested field",
       FilterFile(Entry([] {
         // The nesting is 200000 elements deep, enough that a reader recursing once per element
         // could run out of stack. The text pieces "de", "e" and "p" must join into "deep".
         std::string nested;
         for (int i = 0; i < 200000; ++i) nested += "<a>";
         nested += "de<i>e</i>p";
         for (int i = 0; i < 200000; ++i) nested += "</a>";
         return nested;
       }(), "*", "false", "false")),
       {FilteredWord("deep", "*", false, false)}, Level::Info, "Profanity Service Loaded 1 filtered words."},
  };
  for (const Case& c : cases) {
    // A new directory for each case keeps the file of the previous one from being loaded.
    testsupport::TempWorkingDir cwd;
    WriteDataFile(c.file);
    CapturingLogger log;
    ProfanityFilterService service;
    service.Init(&log);
    EXPECT_EQ(service.FilteredWords(), c.expected) << c.what;
    if (c.countLine) {
      EXPECT_TRUE(log.Has(Level::Info, c.countLine)) << c.what << "\n" << log.Dump();
    } else {
      // A refused file must not report a count at all, which sets it apart from a valid file with
      // 0 words.
      EXPECT_FALSE(log.HasPrefix(Level::Info, "Profanity Service Loaded")) << c.what;
    }
    EXPECT_EQ(log.Count(Level::Warning), c.level == Level::Warning ? 1u : 0u) << c.what << "\n" << log.Dump();
    EXPECT_EQ(log.Count(Level::Error), c.level == Level::Error ? 1u : 0u) << c.what << "\n" << log.Dump();
  }
}

TEST(ProfanityFilter, NoFileLeavesAnEmptyFilterThatChangesNothing) {
  testsupport::TempWorkingDir cwd;
  CapturingLogger log;
  ProfanityFilterService service;
  service.Init(&log);
  EXPECT_TRUE(log.Has(Level::Info, "Initializing Profanity filter service."));
  EXPECT_TRUE(log.Has(Level::Info, "Loading Data File... [[[Data/ProfanityFilter.xml]]]"));
  // A missing file logs one error but still reports 0 loaded words, unlike a malformed file, which
  // reports no count.
  EXPECT_EQ(log.Count(Level::Error), 1u) << log.Dump();
  EXPECT_TRUE(log.Has(Level::Info, "Profanity Service Loaded 0 filtered words."));
  std::string message = "anything bad";
  // Starts as true to show that the filter clears the flag even when it has no words to try.
  bool hasProfanity = true;
  EXPECT_FALSE(service.FilterText(0, message, hasProfanity));
  EXPECT_EQ(message, "anything bad");
  EXPECT_FALSE(hasProfanity);
}

TEST(ProfanityFilter, EntriesWithoutAWordNeverMatch) {
  // Lists can come from elsewhere than the loader (the content catalog); an empty word must
  // not match every word of every message.
  const std::vector<FilteredWord> words = {FilteredWord("", "!!!", false, true), FilteredWord("", "!!!", true, false)};
  // The message mixes letters, digits and punctuation, and the two empty entries cover both the
  // wildcard and the blocked form. Neither may alter the text, set the flag or block the message.
  std::string message = "hello 123 !!";
  bool hasProfanity = true;
  EXPECT_FALSE(SharedUtils::FilterText(message, words, hasProfanity));
  EXPECT_EQ(message, "hello 123 !!");
  EXPECT_FALSE(hasProfanity);
}

TEST(ProfanityFilter, WrittenFileReadsBackAndTheShippedListLoads) {
  XMLProfanityFilter::ProfanityFilter filter;
  // The "<" and "&" only survive if the writer escapes them and the reader undoes it. The second
  // entry adds a non-ASCII word and an empty replacement, which must come back as empty rather
  // than make the entry invalid.
  filter.entries = {{"a<b", "&", true, false}, {"\xC3\xA4", "", false, true}};
  const auto back = XMLProfanityFilter::Load(XMLProfanityFilter::Write(filter), nullptr);
  ASSERT_TRUE(back.has_value());
  EXPECT_EQ(back->entries, filter.entries);

  const char* content = std::getenv("ZIRE_CONTENT_DIR");
  // Only the check of the shipped list depends on the variable; the round trip above has already
  // run by the time the test is skipped.
  if (!content) GTEST_SKIP() << "ZIRE_CONTENT_DIR is not set";
  CapturingLogger log;
  const auto shipped = XMLProfanityFilter::Load(testsupport::ReadFile(fs::path(content) / "Data" / "ProfanityFilter.xml"), &log);
  ASSERT_TRUE(shipped.has_value()) << log.Dump();
  EXPECT_FALSE(shipped->entries.empty());
  // The shipped list must load without a single log line, so even a warning about an empty word
  // fails here.
  EXPECT_TRUE(log.lines.empty()) << log.Dump();
}
