// Every template this library registers builds once without a complaint.

#include <gtest/gtest.h>

#include "tests/client/ui/UiTestSupport.h"

namespace {

struct TemplatesTest : uitest::UiFixture {};

TEST_F(TemplatesTest, EveryRegisteredTemplateBuilds) {
  const auto keys = platform::Templates::Keys();
  // Without this, an empty registry would skip the loop and the test would pass having built
  // nothing.
  ASSERT_FALSE(keys.empty());
  for (const std::string& key : keys) {
    SCOPED_TRACE(key);
    // Emptied for each key, so an error is blamed on the template that caused it. Only lines of
    // level Error fail the test.
    engineLog.lines.clear();
    platform::GameObject* built = platform::Templates::Instantiate(key);
    ASSERT_NE(built, nullptr);
    // Lets the new object live through a frame before the log is read, so errors from its first
    // update count as well.
    Frame();
    for (const auto& line : engineLog.lines) EXPECT_NE(line.level, platform::LogLevel::Error) << line.text;
    platform::Object::Destroy(built);
    Frame();
  }
}

TEST_F(TemplatesTest, TheDialogTemplateHasEveryPartTheDialogUses) {
  auto* dialog = platform::Templates::Instantiate<DialogController>(DialogController::TemplateKey);
  ASSERT_NE(dialog, nullptr);
  EXPECT_TRUE(dialog->background && dialog->title && dialog->message && dialog->TimerDisplay && dialog->FinishTimer);
  EXPECT_TRUE(dialog->iconImage && dialog->button1 && dialog->button2 && dialog->button3 && dialog->buttonClose);
  EXPECT_TRUE(dialog->button1Text && dialog->button2Text && dialog->button3Text);
  EXPECT_TRUE(dialog->closeButtonClusterGO && dialog->inputConfirmClusterGO && dialog->inputConfirm &&
              dialog->inputConfirmMessage);
  // The timer's text must be the label on its own object, not merely some label that is set.
  EXPECT_EQ(dialog->TimerDisplay->text.Get(), dialog->TimerDisplay->GetComponent<platform::TextLabel>());
}

}  // namespace
