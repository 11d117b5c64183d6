// The modal dialog: its layout from a description, its keys, the typed confirmation, its
// countdown and its closing.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/client/ui/UiTestSupport.h"

namespace {

using platform::input::KeyCode;
using Preset = DialogDetails::Preset;
using uitest::UiFixture;

struct DialogTest : UiFixture {};

// Takes the preset as it comes and sets only the message and the close button, which decides
// whether Escape may act.
DialogDetails WithClose(Preset preset, bool close) {
  DialogDetails d = DialogDetails::FromPreset(preset);
  d.message = "message";
  d.AllowCloseButton = close;
  return d;
}

// One key press against one layout. The held keys go down before the key and come up after it; an
// empty reported list means the key must do nothing.
struct KeyCase {
  const char* name;
  Preset preset;
  bool closeButton;
  KeyCode key;
  std::vector<KeyCode> held;
  std::vector<int32_t> reported;
};

TEST_F(DialogTest, KeysActivateOnlyWhatTheDialogOffers) {
  // Return answers only where there is a single button, whatever modifier is held. Escape needs
  // the close button and no Shift, Control or Alt; Caps Lock does not count as a modifier. Id 1 is
  // OK and 2 is CANCEL, so Escape on YES_NO reports 2 although neither of its buttons carries that
  // id.
  const std::vector<KeyCase> cases = {
      {"Return on OK", Preset::OK, false, KeyCode::Return, {}, {1}},
      {"keypad Enter on OK", Preset::OK, false, KeyCode::KeypadEnter, {}, {1}},
      {"Return with Shift on OK", Preset::OK, false, KeyCode::Return, {KeyCode::LeftShift}, {1}},
      {"Return on YES_NO", Preset::YES_NO, false, KeyCode::Return, {}, {}},
      {"Return on OK_CANCEL", Preset::OK_CANCEL, false, KeyCode::Return, {}, {}},
      {"Return on NO_BUTTONS", Preset::NO_BUTTONS, false, KeyCode::Return, {}, {}},
      {"Escape without the close button", Preset::OK, false, KeyCode::Escape, {}, {}},
      {"Escape with the close button", Preset::YES_NO, true, KeyCode::Escape, {}, {2}},
      {"Escape with left Shift", Preset::YES_NO, true, KeyCode::Escape, {KeyCode::LeftShift}, {}},
      {"Escape with right Shift", Preset::OK, true, KeyCode::Escape, {KeyCode::RightShift}, {}},
      {"Escape with Control", Preset::OK, true, KeyCode::Escape, {KeyCode::RightControl}, {}},
      {"Escape with Alt", Preset::OK, true, KeyCode::Escape, {KeyCode::LeftAlt}, {}},
      {"Escape with Caps Lock", Preset::OK, true, KeyCode::Escape, {KeyCode::CapsLock}, {2}},
      {"another key", Preset::OK, true, KeyCode::Space, {}, {}},
  };
  for (const KeyCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The ids and sounds belong to the fixture and would otherwise add up over the cases.
    ids.clear();
    sounds.Clear();
    DialogController* dialog = Open(WithClose(c.preset, c.closeButton));
    ASSERT_NE(dialog, nullptr);
    Frame();
    // Pressed a frame ahead, so the modifiers are already down when the key arrives.
    for (KeyCode k : c.held) KeyDown(k);
    Frame();
    Tap(c.key);
    for (KeyCode k : c.held) KeyUp(k);
    Frame();
    EXPECT_EQ(ids, c.reported);
    // Checks both directions: an activation makes one click sound, and an ignored key makes none.
    EXPECT_EQ(Clicks(), c.reported.size()) << "every activation clicks";
    dialog->Close();
    // A closed dialog is destroyed only at the end of the frame; without this step it would still
    // exist when the next case opens its own.
    Frame();
  }
}

TEST_F(DialogTest, ReturnWaitsForTheTypedConfirmationOfAOneButtonDialog) {
  DialogDetails d = DialogDetails::FromPreset(Preset::OK);
  // Return would normally press the only button of this preset, so a press that does nothing can
  // only be due to the confirmation.
  d.AllowInputConfirm = true;
  d.inputConfirmText = "LEAVE";
  DialogController* dialog = Open(d);
  ASSERT_NE(dialog, nullptr);
  Tap(KeyCode::Return);
  EXPECT_TRUE(ids.empty()) << "the held-back button is not pressed by Return";
  // The button is released by the text change itself, with no frame needed before the next key.
  dialog->inputConfirm->SetText("LEAVE");
  Tap(KeyCode::Return);
  EXPECT_EQ(ids, std::vector<int32_t>{1});
}

TEST_F(DialogTest, TheTypedConfirmationEnablesTheFirstButtonOnlyForTheExactText) {
  // The placeholder %x% is filled with the text the user has to type.
  localization->Set("GUI_INPUT_CONFIRM_MATCH", "Type %x% to confirm");
  DialogController* dialog = Follow(opener->ShowDialogInputConfirm("Delete", "Really?", "DELETE"));
  ASSERT_NE(dialog, nullptr);
  EXPECT_TRUE(Shown(dialog->inputConfirmClusterGO.Get()));
  EXPECT_EQ(dialog->inputConfirmMessage->text(), "Type DELETE to confirm");
  EXPECT_FALSE(dialog->button1->interactable());

  const struct {
    const char* typed;
    bool enabled;
  } steps[] = {{"delete", false}, {"DELETE", true}, {"DELET", false}, {"DELETE ", false}, {"DELETE", true}};
  for (const auto& step : steps) {
    SCOPED_TRACE(step.typed);
    dialog->inputConfirm->SetText(step.typed);
    EXPECT_EQ(dialog->button1->interactable(), step.enabled);
  }
  // Logged once for each match: two of the five steps match.
  EXPECT_EQ(EngineLogCount("Input confirmed: DELETE"), 2u);

  dialog->inputConfirm->SetText("nope");
  EXPECT_FALSE(dialog->button1->Click()) << "a held-back YES does not report";
  EXPECT_TRUE(dialog->button2->Click()) << "NO still answers";
  // Only NO's id 4 arrives; the refused click on the first button left nothing behind.
  EXPECT_EQ(ids, std::vector<int32_t>{4});
}

TEST_F(DialogTest, ShowLaysTheDialogOutFromItsDescription) {
  // GUI_OKAY is left out on purpose of the cases below: a key without a translation is shown as
  // the key itself.
  localization->Set({{"GUI_YES", "Yes"}, {"GUI_NO", "No"}, {"GUI_CANCEL", "Cancel"}});
  struct Case {
    const char* name;
    DialogDetails details;
    bool titleRow;
    std::string titleText;
    std::vector<std::string> captions;  // of the shown buttons, in order
    bool closeCluster;
    bool timer;
    bool confirmRow;
  };
  // A title that was never set and an empty one differ: the first keeps the title row with no text
  // in it, the second hides the row.
  DialogDetails nullTitle = DialogDetails::FromPreset(Preset::OK);
  DialogDetails emptyTitle = nullTitle;
  emptyTitle.title = "";
  DialogDetails labelled = DialogDetails::FromPreset(Preset::YES_NO_CANCEL);
  labelled.title = "Pick";
  // This button still has the preset's key, so the label loses and "Yes" is shown. The next button
  // is replaced by one with an empty key, so its label "Quit" is used.
  labelled.button1Details->label = "ignored";
  labelled.button2Details = DialogDetails::ButtonDetails{DialogDetails::Button::QUIT, "Quit", ""};
  DialogDetails timed = DialogDetails::FromPreset(Preset::YES_NO);
  timed.secondsRemaining = 30;
  DialogDetails confirm = DialogDetails::FromPreset(Preset::YES_NO_INPUT_CONFIRM);
  confirm.AllowCloseButton = true;
  const std::vector<Case> cases = {
      {"a missing title shows an empty title row", nullTitle, true, "", {"GUI_OKAY"}, false, false, false},
      {"the empty title hides the row", emptyTitle, false, "", {"GUI_OKAY"}, false, false, false},
      {"a key wins over a label; a label stands alone", labelled, true, "Pick", {"Yes", "Quit", "Cancel"}, false, false, false},
      {"a countdown shows its line", timed, true, "", {"Yes", "No"}, false, true, false},
      {"confirmation and close button", confirm, true, "", {"Yes", "No"}, true, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DialogController* dialog = Open(c.details);
    ASSERT_NE(dialog, nullptr);
    // The row is the parent of the title label, so hiding is checked on the whole row and not just
    // on its text.
    EXPECT_EQ(Shown(dialog->title->transform()->parent()->gameObject()), c.titleRow);
    if (c.titleRow) {
      EXPECT_EQ(dialog->title->text(), c.titleText);
    }
    std::vector<std::string> captions;
    // Listed in button order. Collecting the captions of shown buttons only lets one comparison
    // check which buttons are visible, their texts and their order.
    const platform::Ref<platform::Button>* buttons[] = {&dialog->button1, &dialog->button2, &dialog->button3};
    const platform::Ref<platform::TextLabel>* labels[] = {&dialog->button1Text, &dialog->button2Text, &dialog->button3Text};
    for (size_t i = 0; i < 3; ++i)
      if (Shown(*buttons[i])) captions.push_back((*labels[i])->text());
    EXPECT_EQ(captions, c.captions);
    EXPECT_EQ(Shown(dialog->closeButtonClusterGO.Get()), c.closeCluster);
    EXPECT_EQ(Shown(dialog->TimerDisplay), c.timer);
    EXPECT_EQ(Shown(dialog->inputConfirmClusterGO.Get()), c.confirmRow);
    dialog->Close();
    Frame();
  }
}

TEST_F(DialogTest, TheIconIsTheImageWhenGivenElseTheTypesOwnAndNoneForCustomOrNone) {
  using Icon = DialogDetails::IconType;
  const auto custom = platform::Sprite::Create("Custom", {10, 10});
  struct Case {
    Icon type;
    bool withImage;
    const char* shown;  // the sprite's name, empty: no icon
  };
  // A given image wins over any type tried here, even NONE. Without one, CUSTOM has nothing to
  // show and stays hidden like NONE, and a value outside the enum, such as 42, falls back to the
  // default icon.
  const std::vector<Case> cases = {
      {Icon::ERROR, false, "DialogIconError"},       {Icon::WARNING, false, "DialogIconWarning"},
      {Icon::INFORMATION, false, "DialogIconInfo"},  {Icon::QUESTION, false, "DialogIconQuestion"},
      {Icon::TICK, false, "DialogIconTick"},         {Icon::DEFAULT, false, "DialogIconDefault"},
      {static_cast<Icon>(42), false, "DialogIconDefault"},
      {Icon::CUSTOM, false, ""},                     {Icon::NONE, false, ""},
      {Icon::ERROR, true, "Custom"},                 {Icon::NONE, true, "Custom"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(ToString(c.type)) + (c.withImage ? " with an image" : ""));
    DialogDetails d = DialogDetails::FromPreset(Preset::OK);
    d.iconType = c.type;
    if (c.withImage) d.iconImage = custom;
    DialogController* dialog = Open(d);
    ASSERT_NE(dialog, nullptr);
    // An empty name starts with the terminating zero, so the icon is then expected to be hidden.
    EXPECT_EQ(Shown(dialog->iconImage), *c.shown != 0);
    if (*c.shown) {
      ASSERT_NE(dialog->iconImage->sprite(), nullptr);
      EXPECT_EQ(dialog->iconImage->sprite()->name(), c.shown);
    }
    dialog->Close();
    Frame();
  }
}

TEST_F(DialogTest, ShowingAgainReplacesTheDialogsOwnListeners) {
  DialogController* dialog = Open(DialogDetails::FromPreset(Preset::YES_NO));
  ASSERT_NE(dialog, nullptr);
  // Shown a second time without closing. If the listeners of the first Show() stayed, a single
  // click would report twice.
  dialog->Show(DialogDetails::FromPreset(Preset::OK_CANCEL));
  dialog->button1->Click();
  EXPECT_EQ(ids, std::vector<int32_t>{1}) << "one report, with the id of the description now shown";
}

TEST_F(DialogTest, TheCloseButtonOfATimedDialogReportsTheCancelOnce) {
  DialogDetails d = DialogDetails::FromPreset(Preset::YES_NO);
  d.secondsRemaining = 10;
  d.AllowCloseButton = true;
  DialogController* dialog = Open(d);
  ASSERT_NE(dialog, nullptr);
  // Reports the same id 2 as a countdown that runs out, so a caller handles both endings as one
  // cancel.
  ASSERT_TRUE(dialog->buttonClose->Click());
  EXPECT_EQ(ids, std::vector<int32_t>{2});
  EXPECT_EQ(Clicks(), 1u);
}

TEST_F(DialogTest, ACountdownEndsAsOneCancelAndLeavesTheDialogOpen) {
  DialogController* dialog = Follow(opener->ShowDialogWithTimer(5, "Queue", "Accept?", DialogDetails::IconType::QUESTION,
                                                                Preset::YES_NO));
  ASSERT_NE(dialog, nullptr);
  Frame();
  EXPECT_EQ(dialog->TimerDisplay->text->text(), "0:05");
  RunFor(2);
  EXPECT_EQ(dialog->TimerDisplay->text->text(), "0:03");
  EXPECT_TRUE(ids.empty());
  // Makes 5.1 seconds in all; the extra tenth carries the run past the end of the 5-second
  // countdown.
  RunFor(3.1);
  EXPECT_EQ(ids, std::vector<int32_t>{2});
  EXPECT_EQ(Clicks(), 1u);
  // Long after zero the countdown must neither report again nor click.
  RunFor(10);
  EXPECT_EQ(ids, std::vector<int32_t>{2}) << "reported once";
  EXPECT_EQ(RootsNamed(DialogController::TemplateKey), 1u) << "nothing closes a dialog by itself";
}

TEST_F(DialogTest, AutoCloseClosesAtTheEndOfTheFrameAfterTheCallersHandlerHeardTheId) {
  DialogController* dialog = opener->ShowDialog("Title", "Message");
  ASSERT_NE(dialog, nullptr);
  // The raw pointer cannot tell when its object is gone; this reference turns false once the
  // dialog is destroyed.
  platform::Ref<DialogController> ref = dialog;
  // Listens to what AutoClose() returns, so the handler hears the id while the dialog still
  // exists.
  Follow(dialog->AutoClose());
  ASSERT_TRUE(dialog->button1->Click());
  EXPECT_EQ(ids, std::vector<int32_t>{1});
  EXPECT_TRUE(ref) << "destroyed at the end of the frame";
  Frame();
  EXPECT_FALSE(ref);
  EXPECT_EQ(RootsNamed(DialogController::TemplateKey), 0u);
}

TEST_F(DialogTest, CloseRemovesTheDialogsListenersButKeepsThoseOfOthers) {
  DialogController* dialog = Open(DialogDetails::FromPreset(Preset::OK));
  ASSERT_NE(dialog, nullptr);
  int templateWired = 0;
  int runTime = 0;
  // Stands for wiring that comes with the template, as opposed to the listener added at run time
  // below it. Close() drops the run-time ones, including those the dialog did not add itself, and
  // leaves this kind alone.
  dialog->button1->onClick.AddPersistentListener([&] { ++templateWired; });
  dialog->button1->onClick.AddListener([&] { ++runTime; });
  dialog->Close();
  // The button can still be clicked here, since the closed dialog lives until the end of the
  // frame.
  dialog->button1->Click();
  EXPECT_TRUE(ids.empty());
  EXPECT_EQ(templateWired, 1) << "template wiring stays";
  EXPECT_EQ(runTime, 0) << "every run-time listener goes";
}

TEST_F(DialogTest, SetPositionSpecialStretchesTheBackgroundOverItsParent) {
  DialogController* dialog = Open(DialogDetails::FromPreset(Preset::OK));
  ASSERT_NE(dialog, nullptr);
  // Moved away from one first, so that the reset of the scale can be seen.
  dialog->transform()->SetLocalScale({2, 2, 2});
  dialog->SetPositionSpecial();
  EXPECT_EQ(dialog->transform()->localScale(), platform::Vector3::One());
  EXPECT_EQ(dialog->background->anchorMin(), platform::Vector2::Zero());
  EXPECT_EQ(dialog->background->anchorMax(), platform::Vector2::One());
  EXPECT_EQ(dialog->background->pivot(), (platform::Vector2{0.5f, 0.5f}));
}

TEST_F(DialogTest, TheDialogAsksForTheSettingsLayerBlockedOnEveryLayer) {
  DialogController* dialog = Open(DialogDetails::FromPreset(Preset::OK));
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->GetBlockedLayersMask(), InputLayer::SETTINGS);
  EXPECT_EQ(dialog->GetInputLayer(), InputLayer::ALL);
}

}  // namespace

namespace {

TEST_F(DialogTest, SetSortingTakesTheFirstCanvasOfTheDialog) {
  DialogController* dialog = Open(DialogDetails::FromPreset(Preset::OK));
  ASSERT_NE(dialog, nullptr);
  dialog->SetSorting(40, "Popups");  // no canvas: nothing to do
  // Added after the first call, which had to pass without a canvas; the second call has to search
  // again and find it.
  auto* canvas = dialog->background->gameObject()->AddComponent<platform::Canvas>();
  dialog->SetSorting(40, "Popups");
  // Setting the order and layer is not enough: the canvas must also be told to use its own
  // sorting.
  EXPECT_TRUE(canvas->overrideSorting());
  EXPECT_EQ(canvas->sortingOrder(), 40);
  EXPECT_EQ(canvas->sortingLayerName(), "Popups");
}

}  // namespace
