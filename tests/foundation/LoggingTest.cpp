#include "foundation/logging/Logging.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <regex>

#include "tests/support/TestEnv.h"

using Server::Shared::Logging::ConsoleLogger;
using testsupport::ReadFile;

namespace {

const char* kHeaders[][2] = {{"logs/info.txt", "Info Logs:"},
                             {"logs/verbose.txt", "Verbose Logs:"},
                             {"logs/warn.txt", "Warning Logs:"},
                             {"logs/error.txt", "Error Logs:"}};

std::string Header(const char* title) { return std::string("--------------------\n") + title + "\n--------------------\n"; }

class ConsoleLoggerTest : public ::testing::Test {
 protected:
  void SetUp() override { ConsoleLogger::ResetForTests(); }
  void TearDown() override { ConsoleLogger::ResetForTests(); }
  testsupport::TempWorkingDir dir;
  testsupport::ManualClockScope clock{platform::DateTime::FromDate(2026, 3, 4, 5, 6, 7, 89)};
};

TEST_F(ConsoleLoggerTest, FirstInitWritesFourHeadersAndLaterInitsKeepThem) {
  ConsoleLogger a;
  a.Init("[A]");
  for (auto& h : kHeaders) EXPECT_EQ(ReadFile(h[0]), Header(h[1])) << h[0];
  a.Log("kept");
  ConsoleLogger::Update();
  ConsoleLogger b;
  b.Init("[B]");
  EXPECT_EQ(ReadFile("logs/info.txt"), Header("Info Logs:") + "[05:06:07:089][A] kept\n");
}

TEST_F(ConsoleLoggerTest, LinesGoToTheirFilesWithoutTagsAfterUpdate) {
  ConsoleLogger l;
  l.Init("");
  testing::internal::CaptureStdout();
  l.LogWarning("careful");
  l.LogError("broken");
  l.LogException(std::runtime_error("thrown"));
  l.Log("hello");
  const std::string console = testing::internal::GetCapturedStdout();
  EXPECT_NE(console.find("[05:06:07:089] [WARN] careful\n"), std::string::npos) << console;
  EXPECT_NE(console.find("[05:06:07:089] [ERRO] broken\n"), std::string::npos);
  EXPECT_NE(console.find("[05:06:07:089] [ERRO]thrown\n"), std::string::npos);

  EXPECT_EQ(ReadFile("logs/warn.txt"), Header("Warning Logs:"));  // queued until Update
  ConsoleLogger::Update();
  EXPECT_EQ(ReadFile("logs/warn.txt"), Header("Warning Logs:") + "[05:06:07:089] careful\n");
  EXPECT_EQ(ReadFile("logs/error.txt"), Header("Error Logs:") + "[05:06:07:089] broken\n[05:06:07:089] thrown\n");
  EXPECT_EQ(ReadFile("logs/info.txt"), Header("Info Logs:") + "[05:06:07:089] hello\n");
}

TEST_F(ConsoleLoggerTest, VerboseOnlyWhenSwitchedOn) {
  ConsoleLogger l;
  l.Init("[V]");
  l.LogVerbose("quiet");
  EXPECT_EQ(ReadFile("logs/verbose.txt"), Header("Verbose Logs:"));
  ConsoleLogger::Verbose = true;
  l.LogVerbose("loud");
  EXPECT_EQ(ReadFile("logs/verbose.txt"), Header("Verbose Logs:") + "[05:06:07:089][V] loud\n");
}

TEST_F(ConsoleLoggerTest, UpdateWithEmptyQueuesOpensNoFile) {
  ConsoleLogger l;
  l.Init("");
  std::filesystem::remove_all("logs");
  ConsoleLogger::Update();  // would throw if it tried to open the missing files
  EXPECT_FALSE(std::filesystem::exists("logs/info.txt"));
}

// A file that takes no bytes (here the full device) makes the operation that wrote it fail,
// rather than dropping the lines unseen.
TEST_F(ConsoleLoggerTest, WriteFailuresReachTheCaller) {
  std::filesystem::create_directory("logs");
  std::filesystem::create_symlink("/dev/full", "logs/verbose.txt");
  ConsoleLogger l;
  EXPECT_THROW(l.Init(""), std::runtime_error);

  ConsoleLogger::ResetForTests();
  std::filesystem::remove("logs/verbose.txt");
  l.Init("");
  std::filesystem::remove("logs/error.txt");
  std::filesystem::create_symlink("/dev/full", "logs/error.txt");
  testing::internal::CaptureStdout();
  l.LogError("lost");
  (void)testing::internal::GetCapturedStdout();
  EXPECT_THROW(ConsoleLogger::Update(), std::runtime_error);

  std::filesystem::remove("logs/verbose.txt");
  std::filesystem::create_symlink("/dev/full", "logs/verbose.txt");
  ConsoleLogger::Verbose = true;
  EXPECT_THROW(l.LogVerbose("lost"), std::runtime_error);
}

TEST(StandardLogger, WritesPrefixedLinesToThePlatformLog) {
  testsupport::ManualClockScope clock{platform::DateTime::FromDate(2026, 1, 2, 23, 59, 58, 7)};
  testsupport::PlatformLogCapture capture;
  Fwk::Logging::StandardLogger home;
  home.Init("[HOME] ");
  home.Log("a");
  home.LogWarning("b");
  home.LogError("c");
  home.LogVerbose("never");
  home.ChangePrefix("");
  home.LogException(std::runtime_error("oops"));
  ASSERT_EQ(capture.lines.size(), 4u);
  EXPECT_EQ(capture.lines[0].text, "[23:59:58:007][HOME]  a");
  EXPECT_EQ(capture.lines[0].level, platform::LogLevel::Info);
  EXPECT_EQ(capture.lines[1].level, platform::LogLevel::Warning);
  EXPECT_EQ(capture.lines[2].level, platform::LogLevel::Error);
  EXPECT_EQ(capture.lines[3].text, "[23:59:58:007] oops\nSource: \nStackTrace: ");
}

}  // namespace
