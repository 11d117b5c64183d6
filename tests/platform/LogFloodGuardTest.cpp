#include "platform/core/LogFloodGuard.h"

#include <gtest/gtest.h>

#include <algorithm>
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

  size_t Count(const std::string& text) const {
    return static_cast<size_t>(std::count_if(lines.begin(), lines.end(), [&](const Written& w) { return w.text == text; }));
  }
  bool Has(const std::string& text) const { return Count(text) > 0; }
};

constexpr size_t kBurst = LogFloodGuard::kLinesPerKindPerSecond;

// 3,000 bad frames of four kinds in one second write each kind's first lines, then one count a
// kind a second while the flood goes on.
TEST_F(LogFloodGuardTest, AFloodOfAlikeLinesWritesEachKindsFirstLinesAndThenACountPerSecond) {
  for (int frame = 0; frame < 3000; ++frame) {
    guard.Write(LogLevel::Warning, "Error during Internal Read of GameMessage " + std::to_string(frame % 7));
    guard.Write(LogLevel::Warning, "GameMessage field " + std::to_string(frame) + ": read past the end");
    guard.Write(LogLevel::Warning, "Failed to read game message");
    guard.Write(LogLevel::Error, "Failed to read game message");
  }
  ASSERT_EQ(lines.size(), 4 * kBurst);
  EXPECT_EQ(lines[0].text, "Error during Internal Read of GameMessage 0");
  EXPECT_EQ(lines[3].level, LogLevel::Error) << "a level is a kind of its own";
  EXPECT_EQ(Count("Failed to read game message"), 2 * kBurst);

  now += 1s;
  guard.Write(LogLevel::Warning, "Failed to read game message");  // the flood goes on: only counted
  ASSERT_EQ(lines.size(), 4 * kBurst + 4);
  const std::string more = std::to_string(3000 - kBurst) + " more lines like this one in the last second: ";
  EXPECT_TRUE(Has(more + "Failed to read game message"));
  EXPECT_TRUE(Has(more + "GameMessage field 0: read past the end"));

  // The flood stops: the last repeat is counted at the end, and a kind quiet for a second is
  // written in full the next time it comes, and so is its next line: two lines are no flood.
  now += 1s;
  guard.Flush();
  EXPECT_EQ(lines.back().text, "1 more lines like this one in the last second: Failed to read game message");
  const size_t before = lines.size();
  now += 3s;
  guard.Write(LogLevel::Warning, "Failed to read game message");
  guard.Flush();
  guard.Write(LogLevel::Warning, "Failed to read game message");
  EXPECT_EQ(lines.size(), before + 2);
  EXPECT_EQ(lines.back().text, "Failed to read game message");
}

// A start-up writes hundreds of lines of many kinds in its first second, some of them twice;
// every one reaches the log, and nothing is counted.
TEST_F(LogFloodGuardTest, AStartUpsManyKindsOfLinesAreAllWritten) {
  std::vector<std::string> startup;
  for (int i = 0; i < 300; ++i) startup.push_back("Loading " + std::string(1, static_cast<char>('a' + i % 26)) +
                                                  std::string(static_cast<size_t>(i / 26 + 1), 'z') + " catalog");
  for (int pass = 0; pass < 3; ++pass)
    for (const std::string& line : startup) guard.Write(LogLevel::Info, line);
  guard.Write(LogLevel::Warning, "HomeNetworkService: Connection Failed: Connection refused");
  guard.Write(LogLevel::Warning, "HomeNetworkService: Connection Failed: Connection refused");
  now += 1s;
  guard.Flush();
  EXPECT_EQ(lines.size(), 3 * startup.size() + 2);
  for (const Written& w : lines) EXPECT_EQ(w.text.find("more lines"), std::string::npos) << w.text;
}

TEST_F(LogFloodGuardTest, NewKindsOfInformationPastTheLimitAreCountedTogetherButWarningsAndErrorsNever) {
  for (size_t i = 0; i < LogFloodGuard::kMaxNewInfoKindsPerSecond + 50; ++i)
    guard.Write(LogLevel::Info, std::string{static_cast<char>('a' + i % 26), static_cast<char>('a' + i / 26)} + " id");
  EXPECT_EQ(lines.size(), LogFloodGuard::kMaxNewInfoKindsPerSecond);
  for (int i = 0; i < 100; ++i) {
    const std::string name{static_cast<char>('a' + i % 26), static_cast<char>('a' + i / 26)};
    guard.Write(LogLevel::Warning, name + " sign-in refused");
    guard.Write(LogLevel::Error, name + " connection lost");
  }
  EXPECT_EQ(lines.size(), LogFloodGuard::kMaxNewInfoKindsPerSecond + 200);
  now += 1s;
  guard.Write(LogLevel::Info, "the next second");
  EXPECT_TRUE(Has("50 more lines of other kinds in the last second"));
  EXPECT_EQ(lines.back().text, "the next second") << "the limit is per second";
}

// What a peer sent stands at the end of a line; lines that differ only there are one kind.
TEST_F(LogFloodGuardTest, LinesAlikeInTheirFirstBytesAreOneKindAndLongLinesAreCut) {
  const std::string head = "Unknown Home Message. Id: 99 Json ";
  for (int i = 0; i < 1000; ++i) guard.Write(LogLevel::Warning, head + std::string(40, static_cast<char>('a' + i % 26)) + std::to_string(i));
  EXPECT_EQ(lines.size(), kBurst);
  now += 1s;
  guard.Flush();
  EXPECT_EQ(lines.back().text, std::to_string(1000 - kBurst) + " more lines like this one in the last second: " + lines[0].text);

  guard.Write(LogLevel::Warning, std::string(2'000'000, 'g'));
  EXPECT_EQ(lines.back().text.size(), LogFloodGuard::kMaxLineBytes + std::string("... (1998000 more bytes)").size());
}

}  // namespace
