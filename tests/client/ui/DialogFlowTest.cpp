// A headless run as a screen would use the dialogs: an OK dialog answered with Return, then a
// timed question left to run out.

#include <gtest/gtest.h>

#include "platform/ui/Canvas.h"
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

// A screen's controller sits deep under a canvas, often a nested one; its dialog must land on
// top of that screen's root canvas, where something draws it, not at the scene root.
TEST_F(DialogFlowTest, ADialogOpensOnTopOfItsOpenersScreen) {
  platform::GameObject& screen = platform::GameObject::Create("Screen");
  auto* root = screen.AddComponent<platform::Canvas>();
  platform::GameObject& panel = platform::GameObject::Create("Panel", *screen.transform());
  panel.AddComponent<platform::Canvas>();
  platform::GameObject::Create("Later", *screen.transform());
  platform::GameObject& button = platform::GameObject::Create("Button", *panel.transform());
  button.AddComponent<DialogProvider>()->Template = platform::Templates::Get(DialogController::TemplateKey);
  auto* controller = button.AddComponent<UIController>();

  DialogController* dialog = controller->ShowDialog("Note", "Saved.");
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->transform()->parent(), root->transform());
  EXPECT_EQ(dialog->transform()->GetSiblingIndex(), root->transform()->childCount() - 1) << "drawn over the screen's panels";
  EXPECT_EQ(RootsNamed(DialogController::TemplateKey), 0u);
  const auto* rect = dialog->GetComponent<platform::RectTransform>();
  ASSERT_NE(rect, nullptr);
  EXPECT_EQ(rect->anchorMin(), platform::Vector2(0, 0));
  EXPECT_EQ(rect->anchorMax(), platform::Vector2(1, 1)) << "the dim covers the whole screen, however wide";

  // An opener under no canvas keeps the old place, the scene root.
  EXPECT_NE(opener->ShowDialog("Note", "Saved."), nullptr);
  EXPECT_EQ(RootsNamed(DialogController::TemplateKey), 1u);
}

}  // namespace
