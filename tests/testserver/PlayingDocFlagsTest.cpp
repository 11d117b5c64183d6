// docs/playing.md lists the test server's flags in a table of its own: every flag it names there
// is one the server takes, and every row of the server's flag table has its line there, with the
// same argument, so the document cannot drift from the program.

#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "tests/support/TestEnv.h"
#include "testserver/ServerFlags.h"

namespace {

constexpr const char* kFlagsHeading = "## The test server's flags";

struct FlagsSection {
  bool found = false;
  std::set<std::string> firstCells;  // "--bots N", backticks taken off
  std::set<std::string> named;       // every --flag written anywhere in the table
};

FlagsSection ReadFlagsSection(const std::string& markdown) {
  FlagsSection section;
  std::istringstream in(markdown);
  std::string line;
  bool inside = false;
  const std::regex flag("--[a-z][a-z-]*");
  while (std::getline(in, line)) {
    if (line.starts_with("## ")) {
      inside = line == kFlagsHeading;
      section.found = section.found || inside;
      continue;
    }
    if (!inside || !line.starts_with("| `--")) continue;
    // The first cell ends at the first '|' that is not written "\|" (an argument's choices).
    size_t end = 1;
    while ((end = line.find('|', end)) != std::string::npos && line[end - 1] == '\\') ++end;
    std::string cell = std::regex_replace(line.substr(1, end - 1), std::regex(R"(\\\|)"), "|");
    std::erase(cell, '`');
    cell.erase(0, cell.find_first_not_of(' '));
    cell.erase(cell.find_last_not_of(' ') + 1);
    section.firstCells.insert(cell);
    for (std::sregex_iterator it(line.begin(), line.end(), flag), last; it != last; ++it) section.named.insert(it->str());
  }
  return section;
}

TEST(PlayingDoc, ListsExactlyTheTestServersFlags) {
  const FlagsSection doc = ReadFlagsSection(testsupport::ReadFile(std::string(ZIRE_SOURCE_ROOT) + "/docs/playing.md"));
  ASSERT_TRUE(doc.found) << "docs/playing.md has no section \"" << kFlagsHeading << "\"";
  for (const std::string& name : doc.named)
    EXPECT_TRUE(testserver::FindServerFlag(name) != nullptr || name == "--help")
        << "docs/playing.md names " << name << ", which zire_testserver does not take";
  for (const testserver::ServerFlag& flag : testserver::ServerFlags()) {
    const std::string usage = std::string(flag.name) + (flag.argument.empty() ? "" : " " + std::string(flag.argument));
    EXPECT_TRUE(doc.firstCells.count(usage)) << "docs/playing.md has no row for `" << usage << "`";
  }
}

}  // namespace
