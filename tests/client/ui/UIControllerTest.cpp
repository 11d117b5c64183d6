// The controller base: the dialog operations and their failures, texts, sounds and copies of
// templates.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/client/ui/UiTestSupport.h"

namespace {

using Preset = DialogDetails::Preset;
using IconType = DialogDetails::IconType;
using uitest::UiFixture;

struct UIControllerTest : UiFixture {};

// A plain TEST, since the preset table can be read without the screen fixture.
TEST(DialogPresetsTest, EachPresetHasItsIconButtonsAndConfirmation) {
  using B = DialogDetails::Button;
  struct Row {
    Preset preset;
    IconType icon;
    // Localization key and button id, in slot order from the first button to the third.
    std::vector<std::pair<std::string, int32_t>> buttons;
    bool confirm;
  };
  const std::vector<Row> rows = {
      {Preset::NO_BUTTONS, IconType::INFORMATION, {}, false},
      {Preset::OK, IconType::INFORMATION, {{"GUI_OKAY", B::OK}}, false},
      {Preset::OK_CANCEL, IconType::INFORMATION, {{"GUI_OKAY", B::OK}, {"GUI_CANCEL", B::CANCEL}}, false},
      {Preset::YES_NO, IconType::QUESTION, {{"GUI_YES", B::YES}, {"GUI_NO", B::NO}}, false},
      {Preset::YES_NO_CANCEL, IconType::QUESTION, {{"GUI_YES", B::YES}, {"GUI_NO", B::NO}, {"GUI_CANCEL", B::CANCEL}}, false},
      {Preset::YES_NO_INPUT_CONFIRM, IconType::QUESTION, {{"GUI_YES", B::YES}, {"GUI_NO", B::NO}}, true},
  };
  // The sizes must match so that a preset added to the table without a row here fails, instead of
  // going unchecked.
  ASSERT_EQ(DialogDetails::Presets().size(), rows.size());
  for (const Row& row : rows) {
    SCOPED_TRACE(ToString(row.preset));
    const DialogDetails& d = DialogDetails::Presets().at(row.preset);
    EXPECT_EQ(d.iconType, row.icon);
    std::vector<std::pair<std::string, int32_t>> buttons;
    // Button slots are optional and unset ones are skipped, so a preset with two buttons compares
    // as a list of two.
    for (const auto* b : {&d.button1Details, &d.button2Details, &d.button3Details})
      if (*b) buttons.emplace_back((*b)->localizationKey, (*b)->id);
    EXPECT_EQ(buttons, row.buttons);
    EXPECT_EQ(d.AllowInputConfirm, row.confirm);
    // The remaining checks hold for every row: a preset carries no close button, countdown, title
    // or message, and the operations add these to their own copy.
    EXPECT_FALSE(d.AllowCloseButton);
    EXPECT_EQ(d.secondsRemaining, 0);
    EXPECT_FALSE(d.title.has_value());
    EXPECT_TRUE(d.message.empty());
  }
}

TEST_F(UIControllerTest, EachDialogOperationFillsAFreshCopyOfItsPreset) {
  struct Case {
    const char* name;
    // Opening is delayed until the loop runs, so the dialogs appear one after another and not
    // while the table is being built.
    std::function<DialogController*()> open;
    // The operations without a title parameter are expected to give an empty title, which differs
    // from the unset title of the preset.
    std::optional<std::string> title;
    std::string message;
    IconType icon;
    // -1 from the plain operations, 30 from the timed one, and 0, the same as in the preset, from
    // the provider overload and the typed confirmation.
    int32_t seconds;
    bool close;
    std::string confirmText;
    // Id, an empty text and the localization key. It shows which preset was taken: rows that name
    // none get the okay button, and the typed confirmation gets the yes button.
    DialogDetails::ButtonDetails firstButton;
  };
  const std::vector<Case> cases = {
      {"title, message, no image", [&] { return opener->ShowDialog("T", "M"); }, "T", "M", IconType::INFORMATION, -1, false, "",
       {1, "", "GUI_OKAY"}},
      {"title, message, icon type", [&] { return opener->ShowDialog("T", "M", IconType::ERROR, Preset::YES_NO); }, "T", "M",
       IconType::ERROR, -1, false, "", {3, "", "GUI_YES"}},
      {"message and icon type", [&] { return opener->ShowDialog("M", IconType::WARNING); }, "", "M", IconType::WARNING, -1,
       false, "", {1, "", "GUI_OKAY"}},
      {"message alone", [&] { return opener->ShowDialog("M", Preset::OK_CANCEL); }, "", "M", IconType::INFORMATION, -1, false,
       "", {1, "", "GUI_OKAY"}},
      {"with a timer", [&] { return opener->ShowDialogWithTimer(30, "T", "M", IconType::TICK, Preset::YES_NO); }, "T", "M",
       IconType::TICK, 30, false, "", {3, "", "GUI_YES"}},
      {"from a provider", [&] { return opener->ShowDialog(provider, "T", "M", IconType::QUESTION, Preset::YES_NO); }, "T",
       "M", IconType::QUESTION, 0, true, "", {3, "", "GUI_YES"}},
      {"typed confirmation", [&] { return opener->ShowDialogInputConfirm("T", "M", "GO"); }, "T", "M", IconType::QUESTION, 0,
       false, "GO", {3, "", "GUI_YES"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DialogController* dialog = c.open();
    ASSERT_NE(dialog, nullptr);
    const DialogDetails& d = dialog->details();
    EXPECT_EQ(d.title, c.title);
    EXPECT_EQ(d.message, c.message);
    EXPECT_EQ(d.iconType, c.icon);
    EXPECT_EQ(d.secondsRemaining, c.seconds);
    EXPECT_EQ(d.AllowCloseButton, c.close);
    EXPECT_EQ(d.inputConfirmText, c.confirmText);
    EXPECT_EQ(d.button1Details, c.firstButton);
    // Closing and running a frame before the next case keeps two dialogs from being open together.
    dialog->Close();
    Frame();
  }
  // Nothing set on a copy reached the shared table.
  for (const auto& [preset, d] : DialogDetails::Presets()) {
    SCOPED_TRACE(ToString(preset));
    EXPECT_EQ(d.secondsRemaining, 0);
    EXPECT_FALSE(d.AllowCloseButton);
    EXPECT_TRUE(d.inputConfirmText.empty());
    EXPECT_FALSE(d.title.has_value());
  }
}

TEST_F(UIControllerTest, ATimedDialogLeavesNoCountdownOrCloseButtonToTheNextOfItsPreset) {
  DialogController* timed = opener->ShowDialogWithTimer(30, "T", "M", IconType::QUESTION, Preset::YES_NO);
  DialogController* provided = opener->ShowDialog(provider, "T", "M", IconType::QUESTION, Preset::YES_NO);
  // Opened last, after two dialogs of the same preset that set a countdown and a close button, so
  // a value leaking into the shared preset would show here.
  DialogController* plain = opener->ShowDialog("T", "M", Preset::YES_NO);
  ASSERT_TRUE(timed && provided && plain);
  EXPECT_TRUE(Shown(timed->TimerDisplay));
  // The provider overload carries 0 seconds, and 0 shows no countdown; the 30 of the first dialog
  // does.
  EXPECT_FALSE(Shown(provided->TimerDisplay));
  EXPECT_TRUE(Shown(provided->closeButtonClusterGO.Get()));
  EXPECT_FALSE(Shown(plain->TimerDisplay));
  EXPECT_FALSE(Shown(plain->closeButtonClusterGO.Get()));
}

TEST_F(UIControllerTest, DialogFailuresAreALogLineAndANullResultWithNothingLeftBehind) {
  // A template that can be instantiated but has no dialog component, for the last case.
  platform::Templates::Register("NotADialog", [](platform::GameObject& root) { root.AddComponent<platform::CanvasGroup>(); });
  struct Case {
    const char* name;
    std::function<DialogController*()> open;
    std::string logged;  // empty: nothing logged
    // Name of the root a copy would have, which is the name of the template it comes from.
    const char* leftOver;
  };
  const std::vector<Case> cases = {
      {"no provider on the object",
       [] {
         auto* bare = platform::GameObject::Create("Bare").AddComponent<UIController>();
         return bare->ShowDialog(DialogDetails::FromPreset(Preset::OK));
       },
       "UIControllers that call ShowDialog() must add a DialogProvider component to the game object.", "Dialog"},
      {"a null provider", [&] { return opener->ShowDialog(nullptr, DialogDetails::FromPreset(Preset::OK)); },
       "Provider passed in was null.", "Dialog"},
      {"a provider without a template",
       [&] {
         // This change outlasts the case: the next one replaces the template again, and the two
         // cases before it do not depend on it. A case that needs the real template must come
         // earlier.
         provider->Template = {};
         return opener->ShowDialog(DialogDetails::FromPreset(Preset::OK));
       },
       "", "Dialog"},
      {"a template without a dialog",
       [&] {
         // Unlike the other failures, this one gets as far as making a copy, which then has to be
         // removed again.
         provider->Template = platform::Templates::Get("NotADialog");
         return opener->ShowDialog(DialogDetails::FromPreset(Preset::OK));
       },
       "Failed to instantiate Dialog Preafab from Opener", "NotADialog"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engineLog.lines.clear();
    EXPECT_EQ(c.open(), nullptr);
    if (c.logged.empty()) {
      // The streamed part is evaluated only when the assertion fails, and then the list has an
      // entry, so front() is not called on an empty list.
      EXPECT_TRUE(engineLog.lines.empty()) << engineLog.lines.front().text;
    } else {
      ASSERT_EQ(engineLog.lines.size(), 1u);
      EXPECT_EQ(engineLog.lines[0].text, c.logged);
    }
    // No frame runs between the failure and this count, so the copy has to be gone at once and not
    // at some later frame.
    EXPECT_EQ(RootsNamed(c.leftOver), 0u) << "no copy stays in the scene";
  }
}

TEST_F(UIControllerTest, TextsComeFromTheLocalizationWithArgumentsSubstituted) {
  // The entries cover plain and reordered arguments, zero padding, doubled braces and malformed
  // placeholders. The last one fixes how an item key is joined: the prefix, the type and the id,
  // sign included.
  localization->Set({{"GUI_ONE", "Wait {0}s"},
                     {"GUI_TWO", "{1} before {0}"},
                     {"GUI_PAD", "{0:00}:{1:00}"},
                     {"GUI_BRACES", "{{0}} is {0}"},
                     {"GUI_ODD", "{2} {x} {0"},
                     {"ITEM_Pet_-3", "Negative pet"}});
  struct Case {
    std::string got, expected;
  };
  // Without arguments the placeholders stay. Padding counts digits only, so -7 becomes -07.
  // Doubled braces turn into single ones and a bool prints as True. An index without an argument,
  // a name and an unclosed brace are left as written, and a missing key comes back itself.
  const std::vector<Case> cases = {
      {opener->l10n("GUI_ONE"), "Wait {0}s"},
      {opener->l10n("GUI_ONE", 5), "Wait 5s"},
      {opener->l10n("GUI_TWO", "a", "b"), "b before a"},
      {opener->l10n("GUI_PAD", 3, -7), "03:-07"},
      {opener->l10n("GUI_BRACES", true), "{0} is True"},
      {opener->l10n("GUI_ODD", "x"), "{2} {x} {0"},
      {opener->l10n("GUI_MISSING", 1), "GUI_MISSING"},
      {opener->l10nItem("Pet", -3), "Negative pet"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.got, c.expected);
  std::string raw;
  EXPECT_TRUE(opener->l10nTryGetString("GUI_ONE", raw));
  EXPECT_EQ(raw, "Wait {0}s");
  EXPECT_TRUE(opener->l10nStringExists("GUI_PAD"));
  EXPECT_FALSE(opener->l10nStringExists(""));
  EXPECT_FALSE(opener->l10nTryGetString("GUI_MISSING", raw));
  // The key has a text but this is a style lookup, so the fallback passed in is returned.
  EXPECT_EQ(opener->l10nStyle("GUI_ONE", "plain"), "plain");
}

// A field a player reads never shows a key: a missing text is empty (the field's own fallback
// goes there) and is logged once however often the field redraws.
TEST_F(UIControllerTest, AShownTextOfAMissingKeyIsEmptyAndLoggedOnce) {
  localization->Set({{"GUI_SHOWN_ONE", "Shown"}});
  EXPECT_EQ(opener->l10nShown("GUI_SHOWN_ONE"), "Shown");
  // l10n hands back the key in this situation, while this call gives an empty string. Three calls
  // stand for three redraws and must add one log line in all.
  for (int i = 0; i < 3; ++i) EXPECT_EQ(opener->l10nShown("GUI_SHOWN_MISSING"), "");
  EXPECT_EQ(EngineLogCount("No text for the key \"GUI_SHOWN_MISSING\""), 1u);
  EXPECT_EQ(EngineLogCount("GUI_SHOWN_ONE"), 0u);
}

TEST_F(UIControllerTest, SoundsPlayAtPitchOneEvenWhenRandomized) {
  opener->PlaySound("Audio/UI/ClickSound.wav", true);
  opener->PlaySound("Audio/UI/Error.wav");
  ASSERT_EQ(sounds.Played(), (std::vector<std::string>{"Audio/UI/ClickSound.wav", "Audio/UI/Error.wav"}));
  // The first sound asked for randomizing and the second did not; both must have pitch 1.
  for (const auto& play : sounds.effects.plays) EXPECT_FLOAT_EQ(play.pitch, 1.0f);
  // An empty name is refused before anything plays: the count stays at 2, and the warning is
  // looked for in homeLog, not in engineLog, where the dialog failures are.
  opener->PlaySound("");
  EXPECT_EQ(sounds.Played().size(), 2u);
  EXPECT_TRUE(homeLog.Has(testsupport::Level::Warning, "Unable to play sound due to sound string empty or null."));
}

TEST_F(UIControllerTest, TheClickAndErrorHelpersPlayTheSharedInterfaceSounds) {
  opener->PlayClickSound();
  opener->PlayErrorSound();
  // The same two paths as in the test above. The fixture's Clicks() counts plays of the first one,
  // so a changed click sound has to be changed there too.
  EXPECT_EQ(sounds.Played(), (std::vector<std::string>{"Audio/UI/ClickSound.wav", "Audio/UI/Error.wav"}));
}

TEST_F(UIControllerTest, ShowingAndHidingSkipMissingPartsAndReachTheComponentsObject) {
  auto& object = platform::GameObject::Create("Part");
  auto* button = platform::GameObject::Create("Button").AddComponent<platform::Button>();
  const platform::Ref<platform::GameObject> objectRef(object);
  const platform::Ref<platform::Button> buttonRef(button);
  struct Case {
    const char* name;
    std::function<void(bool)> set;
    // The object whose own flag must change. For a component that is the object it sits on.
    platform::GameObject* target;
  };
  const std::vector<Case> cases = {
      {"object", [&](bool on) { UIController::SetActive(&object, on); }, &object},
      {"component", [&](bool on) { UIController::SetActive(button, on); }, button->gameObject()},
      {"object ref", [&](bool on) { UIController::SetActive(objectRef, on); }, &object},
      {"component ref", [&](bool on) { UIController::SetActive(buttonRef, on); }, button->gameObject()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Switched off first, because a new object is expected to be on already and a call that did
    // nothing could otherwise pass.
    c.set(false);
    EXPECT_FALSE(c.target->activeSelf());
    c.set(true);
    EXPECT_TRUE(c.target->activeSelf());
  }
  // The casts choose the overload, as a bare nullptr would fit both pointer versions. These four
  // calls have no expectation; they pass by returning without a crash.
  UIController::SetActive(static_cast<platform::GameObject*>(nullptr), true);
  UIController::SetActive(static_cast<platform::Component*>(nullptr), true);
  UIController::SetActive(platform::Ref<platform::GameObject>(), true);
  UIController::SetActive(platform::Ref<platform::Button>(), true);
}

TEST_F(UIControllerTest, AShownGroupIsOpaqueHitAndInteractableAndAHiddenOneNoneOfThem) {
  auto* group = platform::GameObject::Create("Group").AddComponent<platform::CanvasGroup>();
  const platform::Ref<platform::CanvasGroup> ref(group);
  struct Case {
    bool shown;
    float alpha;
    bool viaRef;
  };
  // Starts half transparent, so both 0 and 1 have to be written by ShowGroup.
  group->SetAlpha(0.4f);
  // Hidden and shown alternate, through the pointer and then through the reference, so each call
  // has a state to change.
  for (const Case& c : {Case{false, 0, false}, Case{true, 1, false}, Case{false, 0, true}, Case{true, 1, true}}) {
    SCOPED_TRACE(testing::Message() << "shown " << c.shown << " via ref " << c.viaRef);
    c.viaRef ? UIController::ShowGroup(ref, c.shown) : UIController::ShowGroup(group, c.shown);
    EXPECT_FLOAT_EQ(group->alpha(), c.alpha);
    EXPECT_EQ(group->interactable(), c.shown);
    EXPECT_EQ(group->blocksRaycasts(), c.shown);
  }
  UIController::ShowGroup(static_cast<platform::CanvasGroup*>(nullptr), true);
  UIController::ShowGroup(platform::Ref<platform::CanvasGroup>(), true);
}

TEST_F(UIControllerTest, MusicGoesThroughTheHomeAudio) {
  opener->PlayMusic("Audio/Music/HomeMusic.wav");
  EXPECT_TRUE(opener->IsMusicPlaying("Audio/Music/HomeMusic.wav"));
  // With a name, only that track may be stopped; the call without a name below stops what is
  // playing.
  opener->StopMusic("Audio/Music/Other.wav");
  EXPECT_TRUE(opener->IsMusicPlaying("Audio/Music/HomeMusic.wav")) << "another track's name stops nothing";
  opener->StopMusic();
  EXPECT_FALSE(opener->IsMusicPlaying("Audio/Music/HomeMusic.wav"));
}

// An empty component that gives the template a type to instantiate and copy by.
struct RowMarker final : platform::Component {};

TEST_F(UIControllerTest, CopiesOfATemplateAreFreshBuildsUnderTheirParent) {
  int builds = 0;
  // The builder captures the counter by reference, so this template must not be instantiated after
  // the test body has ended.
  platform::Templates::Register("Row", [&](platform::GameObject& root) {
    root.AddComponent<platform::RectTransform>()->SetAnchoredPosition({5, 6});
    root.AddComponent<RowMarker>();
    ++builds;
  });
  RowMarker* original = platform::Templates::Instantiate<RowMarker>("Row");
  ASSERT_NE(original, nullptr);
  // Changed on the original only. A copy that cloned the object would carry the scale of 3, while
  // a fresh build has 1.
  original->transform()->SetLocalScale({3, 3, 3});
  auto& list = platform::GameObject::Create("List");
  auto* listRect = list.AddComponent<platform::RectTransform>();

  RowMarker* underRect = UIController::CreateFromTemplate(*original, *listRect);
  // The cast selects the overload for a plain transform; the parent is the same object as in the
  // line above.
  RowMarker* underPlain = UIController::CreateFromTemplate(*original, *static_cast<platform::Transform*>(listRect));
  RowMarker* atRoot = UIController::CreateFromTemplateUnparented(*original);
  ASSERT_TRUE(underRect && underPlain && atRoot);
  // One build for the original and one for each of the three copies, so copying runs the
  // template's builder again.
  EXPECT_EQ(builds, 4);
  EXPECT_EQ(underRect->transform()->parent(), listRect);
  EXPECT_EQ(underPlain->transform()->parent(), listRect);
  EXPECT_EQ(atRoot->transform()->parent(), nullptr);
  EXPECT_EQ(underRect->transform()->localScale(), platform::Vector3::One()) << "the template's values, not the original's";
  // Being placed under the parent must leave the position set by the builder untouched.
  EXPECT_EQ(static_cast<platform::RectTransform*>(underRect->transform())->anchoredPosition(), (platform::Vector2{5, 6}));

  // This object was created directly, so there is no template to build from and the result is
  // null.
  RowMarker* loose = list.AddComponent<RowMarker>();
  EXPECT_EQ(UIController::CreateFromTemplateUnparented(*loose), nullptr) << "an object not made from a template";
}

}  // namespace

namespace {

TEST_F(UIControllerTest, RemovingNavigationKeepsWrapAroundAndTheExplicitNeighbours) {
  auto* control = platform::GameObject::Create("Control").AddComponent<platform::Button>();
  auto* up = platform::GameObject::Create("Up").AddComponent<platform::Button>();
  platform::Navigation navigation;
  // Every part gets a value other than the expected result, so the checks can tell a changed mode
  // from a navigation that was replaced as a whole.
  navigation.mode = platform::Navigation::Mode::Explicit;
  navigation.wrapAround = true;
  navigation.selectOnUp = up;
  control->SetNavigation(navigation);
  // The using-declaration makes the inherited helper callable from the test. It is called on the
  // type, without an object.
  struct Probe : UIController {
    using UIController::RemoveNavigationFrom;
  };
  // A null control must be accepted; the line passes by returning.
  Probe::RemoveNavigationFrom(nullptr);
  Probe::RemoveNavigationFrom(control);
  EXPECT_EQ(control->navigation().mode, platform::Navigation::Mode::None);
  EXPECT_TRUE(control->navigation().wrapAround);
  EXPECT_EQ(control->navigation().selectOnUp.Get(), up);
}

}  // namespace
