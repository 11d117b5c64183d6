// A headless run as a screen would use the dialogs: an OK dialog answered with Return, then a
// timed question left to run out.

#include <gtest/gtest.h>

#include "tests/client/ui/UiTestSupport.h"

namespace {

struct DialogFlowTest : uitest::UiFixture {};

TEST_F(DialogFlowTest, AnOkDialogAnsweredWithReturnThenATimedQuestionEndingAsCancelled) {
  localization->Set({{"GUI_OKAY", "OK"}, {"GUI_YES", "Yes"}, {"GUI_NO", "No"}});

  DialogController* notice = opener->ShowDialog("Welcome", "The server restarts soon.");
  ASSERT_NE(notice, nullptr);
  Follow(notice->AutoClose());
  EXPECT_EQ(notice->button1Text->text(), "OK");
  Frame();
  Tap(platform::input::KeyCode::Return);
  EXPECT_EQ(ids, std::vector<int32_t>{DialogDetails::Button::OK});
  Frame();
  EXPECT_EQ(RootsNamed(DialogController::TemplateKey), 0u);

  ids.clear();
  DialogController* question = opener->ShowDialogWithTimer(3, "Ranked", "Join the match?", DialogDetails::IconType::QUESTION,
                                                          DialogDetails::Preset::YES_NO);
  ASSERT_NE(question, nullptr);
  Follow(question->AutoClose());
  Tap(platform::input::KeyCode::Return);
  EXPECT_TRUE(ids.empty()) << "two buttons: Return answers nothing";
  RunFor(3.5);
  EXPECT_EQ(ids, std::vector<int32_t>{DialogDetails::Button::CANCEL});
  EXPECT_EQ(RootsNamed(DialogController::TemplateKey), 0u);
  EXPECT_EQ(Clicks(), 2u);
}

}  // namespace
