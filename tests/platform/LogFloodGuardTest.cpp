#include "platform/core/LogFloodGuard.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using platform::LogFloodGuard;
using platform::LogLevel;
using namespace std::chrono_literals;

struct Written {
  LogLevel level;
  std::string text;
};

class LogFloodGuardTest : public ::testing::Test {
 protected:
  std::vector<Written> lines;
  std::chrono::steady_clock::time_point now{};
  LogFloodGuard guard{[this](LogLevel level, std::string_view text) { lines.push_back({level, std::string(text)}); },
                      [this] { return now; }};
};

// 3,000 bad frames of four kinds in one second write four lines, then one count a kind.
TEST_F(LogFloodGuardTest, AFloodOfAlikeLinesWritesEachKindOnceAndThenACountPerSecond) {
  for (int frame = 0; frame < 3000; ++frame) {
    guard.Write(LogLevel::Warning, "Error during Internal Read of GameMessage " + std::to_string(frame % 7));
    guard.Write(LogLevel::Warning, "GameMessage field " + std::to_string(frame) + ": read past the end");
    guard.Write(LogLevel::Warning, "Failed to read game message");
    guard.Write(LogLevel::Error, "Failed to read game message");
  }
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0].text, "Error during Internal Read of GameMessage 0");
  EXPECT_EQ(lines[3].level, LogLevel::Error) << "a level is a kind of its own";

  now += 1s;
  guard.Write(LogLevel::Warning, "Failed to read game message");  // still a repeat: only counted
  ASSERT_EQ(lines.size(), 8u);
  std::vector<std::string> counts;
  for (size_t i = 4; i < lines.size(); ++i) counts.push_back(lines[i].text);
  EXPECT_NE(std::find(counts.begin(), counts.end(),
                      "2999 more lines like this one in the last second: Failed to read game message"),
            counts.end());
  EXPECT_NE(std::find(counts.begin(), counts.end(),
                      "2999 more lines like this one in the last second: GameMessage field 0: read past the end"),
            counts.end());

  // The flood stops: the last repeat is counted at the end, and a kind quiet for a second is
  // written in full the next time it comes.
  now += 1s;
  guard.Flush();
  EXPECT_EQ(lines.back().text, "1 more lines like this one in the last second: Failed to read game message");
  const size_t before = lines.size();
  now += 3s;
  guard.Write(LogLevel::Warning, "Failed to read game message");
  guard.Flush();
  guard.Write(LogLevel::Warning, "Failed to read game message");
  EXPECT_EQ(lines.size(), before + 1);
  EXPECT_EQ(lines.back().text, "Failed to read game message");
}

TEST_F(LogFloodGuardTest, KindsPastTheLimitAreCountedTogetherAndLongLinesAreCut) {
  for (size_t i = 0; i < LogFloodGuard::kMaxKinds + 50; ++i)
    guard.Write(LogLevel::Info, "duplicate id " + std::string(i + 1, 'x'));
  EXPECT_EQ(lines.size(), LogFloodGuard::kMaxKinds);
  now += 1s;
  guard.Flush();
  EXPECT_EQ(lines.back().text, "50 more lines of other kinds in the last second");

  guard.Write(LogLevel::Warning, std::string(2'000'000, 'g'));
  EXPECT_EQ(lines.back().text.size(), LogFloodGuard::kMaxLineBytes + std::string("... (1998000 more bytes)").size());
}

}  // namespace
