/*
 * Covers a record that gathers lines of text and hands them to a logger as one message, and a box
 * that holds a single value. A dump sends the text and then empties the record, so each message
 * carries only what was added since the last dump or clear.
 */
#include "foundation/containers/DebugRecord.h"

#include <gtest/gtest.h>

#include "foundation/containers/Box.h"
#include "tests/support/CapturingLogger.h"

namespace {

using testsupport::CapturingLogger;
using testsupport::Level;

TEST(DebugRecordEntryTest, DumpsTheCollectedLinesAsOneErrorAndEmpties) {
  CapturingLogger log;
  // The text given here becomes the first line and gets its newline just like an added one.
  DebugRecordEntry entry(log, "A");
  entry.AddLine("B");
  entry.ErrorDumpRecord();
  ASSERT_EQ(log.lines.size(), 1u);
  EXPECT_EQ(log.lines[0].level, Level::Error);
  EXPECT_EQ(log.lines[0].text, "A\nB\n");
  EXPECT_EQ(entry.Text(), "");

  entry.AddLine("C");
  entry.WarnDumpRecord();
  ASSERT_EQ(log.lines.size(), 2u);
  EXPECT_EQ(log.lines[1].level, Level::Warning);
  EXPECT_EQ(log.lines[1].text, "C\n");

  entry.AddLine("D");
  entry.Clear();
  entry.ErrorDumpRecord();
  // The previous message was "C\n", so an empty last message shows that dumping an empty record
  // still logs.
  EXPECT_EQ(log.lines.back().text, "");
}

TEST(DebugRecordEntryTest, WithoutALoggerDumpsOnlyEmpty) {
  DebugRecordEntry entry;
  entry.AddLine("lost");
  EXPECT_EQ(entry.Text(), "lost\n");
  EXPECT_NO_THROW(entry.ErrorDumpRecord());
  EXPECT_EQ(entry.Text(), "");
}

TEST(BoxTest, HoldsItsValue) {
  Box<int> amount(250);
  EXPECT_EQ(amount.Value(), 250);
  Box<std::pair<int, int>> position({3, 4});
  EXPECT_EQ(position.Value().second, 4);
}

}  // namespace
