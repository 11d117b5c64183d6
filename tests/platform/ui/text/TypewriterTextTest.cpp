#include <gtest/gtest.h>

#include <vector>

#include "platform/ui/text/TypewriterText.h"
#include "tests/support/TestEnv.h"

namespace {

using platform::TypewriterText;

struct Typewriter : ::testing::Test {
  Typewriter() { writer.SetWaits(0.02, 0.05, 0.1); }
  double Now() const { return time.clock.MonotonicSeconds(); }
  // Steps the manual clock and updates the writer, as frames would.
  int32_t After(double seconds) {
    time.clock.Advance(seconds);
    writer.Update(Now());
    return writer.visibleCharacters();
  }

  testsupport::ManualClockScope time;
  TypewriterText writer;
};

TEST_F(Typewriter, RevealsWithTheWaitOfEachCharacterBeforeTheNext) {
  writer.SetText("<b>a,b.</b>c");
  int shown = 0;
  auto sub = writer.onTextShowed.Subscribe([&] { ++shown; });
  EXPECT_EQ(writer.visibleCharacters(), 0);
  EXPECT_EQ(After(1), 0) << "nothing before it is told to start";
  writer.StartShowing(Now());
  EXPECT_EQ(writer.visibleCharacters(), 1) << "the first character at once; mark-up costs nothing";
  // a waits 0.02, ',' 0.05, b 0.02, '.' 0.1: the next characters are due at 0.02, 0.07, 0.09
  // and 0.19 s; a frame exactly on time shows its character.
  struct Step {
    double at;
    int32_t visible;
  };
  const std::vector<Step> steps = {{0.01, 1}, {0.02, 2}, {0.06, 2}, {0.07, 3}, {0.085, 3},
                                   {0.09, 4}, {0.18, 4}, {0.19, 5}};
  const double start = Now();
  for (const Step& s : steps) EXPECT_EQ(After(start + s.at - Now()), s.visible) << "at " << s.at;
  EXPECT_TRUE(writer.isFinished());
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(After(1), 5);
  EXPECT_EQ(shown, 1);
}

TEST_F(Typewriter, ALongFrameRevealsSeveralAndAppendedTextGoesOn) {
  writer.SetText("abcd");
  writer.StartShowing(Now());
  EXPECT_EQ(After(0.05), 3);
  EXPECT_EQ(After(1), 4);
  writer.AppendText("\nef");
  EXPECT_EQ(writer.visibleCharacters(), 4) << "what was shown stays shown";
  EXPECT_EQ(After(1), 4) << "appended text waits for the next start";
  writer.StartShowing(Now());
  EXPECT_EQ(writer.visibleCharacters(), 5);
  EXPECT_EQ(After(0.04), 7);
  EXPECT_EQ(writer.text(), "abcd\nef");
}

TEST_F(Typewriter, SkipShowsAllAndShowEmptyClears) {
  writer.SetText("Hello there.");
  int shown = 0;
  auto sub = writer.onTextShowed.Subscribe([&] { ++shown; });
  writer.StartShowing(Now());
  writer.SkipTypewriter();
  EXPECT_EQ(writer.visibleCharacters(), 12);
  EXPECT_EQ(shown, 1);
  writer.ShowEmpty();
  EXPECT_EQ(writer.text(), "");
  EXPECT_EQ(writer.visibleCharacters(), 0);
  EXPECT_EQ(After(1), 0);
  EXPECT_DOUBLE_EQ(writer.WaitAfter('!'), 0.1);
  EXPECT_DOUBLE_EQ(writer.WaitAfter(';'), 0.05);
  EXPECT_DOUBLE_EQ(writer.WaitAfter('x'), 0.02);
}

}  // namespace
