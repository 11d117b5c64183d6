// The patch notes, notices and agreement popups and the host option icon.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "client/ui/FWK_InputField.h"
#include "client/ui/LobbyIcons.h"
#include "client/ui/SmallDialogs.h"
#include "client/ui/TabViewController.h"
#include "client/ui/Tooltips.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/Toggle.h"
#include "rules/decks/HostOptions.h"
#include "tests/client/ui_widgets/WidgetTestSupport.h"

namespace {

using Utils::Storage;

// Builds the small popups and the host option icon by hand and checks what they leave behind:
// label text, stored version, sounds, callback counts, sprites and log lines. The popup fixtures'
// Make keeps the object inactive while it wires the controller's public fields; after that,
// ShowPopup or Init and the clicks drive it. Frames are run between an action and its check,
// because starting, clicks and destruction take effect as frames pass. The word folding behind the
// agreement check is also tested alone, with no fixture.
class PatchNotesTest : public widgettest::WidgetFixture {
 public:
  PatchNotesTest() {
    // The title is put together from these parts: 1, 2, 59 and "Beta" come out as "v1.2.59
    // (Beta)".
    Service::Home().ApplicationService().VersionInfo.SetVersion(1, 2, 59, "Beta");
    localization->Set({{"GUI_PATCH_NOTES_TITLE", "Patch notes"}, {"GUI_PATCH_NOTES_CONTENT", "What changed"}});
    env.engine.scenes().RegisterScene("Next", [](platform::Scene&) {});
  }
  PatchNotesController* Make() {
    platform::GameObject& popup = Rect("PatchNotes", {0, 0}, {400, 300});
    // The popup stays inactive until ShowPopup switches it on, by which time both labels are in
    // place.
    popup.SetActive(false);
    auto* notes = popup.AddComponent<PatchNotesController>();
    notes->title = Rect("Title", {0, 0}, {400, 30}, popup.transform()).AddComponent<platform::TextLabel>();
    notes->message = Rect("Message", {0, 40}, {400, 200}, popup.transform()).AddComponent<platform::TextLabel>();
    return notes;
  }
  // The default "none" tells a version that was never stored from one that was.
  static std::string Seen() { return Storage::GetString(Storage::Key::LastPatchNotesVersionSeen, "none"); }
};

// Showing the popup must not count as having seen it: the stored value is still "none" while it is
// open and becomes "59", the string given to ShowPopup, after the close.
TEST_F(PatchNotesTest, ShowsTheVersionAndStoresItWhenClosed) {
  PatchNotesController* notes = Make();
  notes->ShowPopup("59");
  EXPECT_TRUE(notes->gameObject()->activeSelf());
  EXPECT_EQ(notes->title->text(), "Patch notes - v1.2.59 (Beta)");
  EXPECT_EQ(notes->message->text(), "What changed");
  EXPECT_EQ(Seen(), "none");

  notes->HandleOnCloseButtonClick();
  EXPECT_EQ(sounds.Played(), std::vector<std::string>{"Audio/UI/ClickSound.wav"});
  Frame();
  EXPECT_EQ(platform::Object::FindObjectOfType<PatchNotesController>(true), nullptr);
  EXPECT_EQ(Seen(), "59");
}

// The stored value comes from ShowPopup's argument and not from the version service, which still
// says 59 while "60" is stored. No close button is pressed here, so the scene change alone has to
// trigger the write.
TEST_F(PatchNotesTest, LeavingTheSceneStoresTheVersionTooAndAnUnshownPopupStoresNothing) {
  Make()->ShowPopup("60");
  env.engine.scenes().LoadScene("Next");
  Frames(2);
  EXPECT_EQ(Seen(), "60");

  // This popup has neither labels nor a version, so its destruction must cope with unset fields
  // and leave "60" in place.
  platform::GameObject& unshown = platform::GameObject::Create("Unshown");
  unshown.AddComponent<PatchNotesController>();
  platform::Object::DestroyImmediate(&unshown);
  EXPECT_EQ(Seen(), "60") << "a popup that showed no version keeps the stored one";
}

class NoticesTest : public widgettest::WidgetFixture {
 public:
  NoticesController* Make() {
    platform::GameObject& popup = Rect("Notices", {0, 0}, {600, 400});
    popup.SetActive(false);
    auto* strip = popup.AddComponent<TabViewController>();
    auto* group = popup.AddComponent<platform::ToggleGroup>();
    for (int i = 0; i < 3; ++i) {
      auto* toggle = Box("Tab" + std::to_string(i), {100.0f * static_cast<float>(i), 0}, {90, 40}).AddComponent<ToggleCustomClick>();
      toggle->SetGroup(group);
      // Set without notifying, so that wiring the strip raises no switch events; toggle 0 starts
      // on and the other two off.
      toggle->SetIsOnWithoutNotify(i == 0);
      strip->ToggleButtons.emplace_back(toggle);
      strip->Views.emplace_back(&Rect("View" + std::to_string(i), {0, 100}, {600, 300}, popup.transform()));
    }
    auto* notices = popup.AddComponent<NoticesController>();
    notices->tabs = strip;
    notices->buttonClose = Box("Close", {500, 0}, {40, 40}).AddComponent<platform::Button>();
    return notices;
  }
};

// Two names lead to tabs of their own, and whatever else is asked for falls back to tab 0. The
// match is exact: "eula" opens tab 2, while "EULA", an empty name and the unknown "cookies" open
// tab 0.
TEST_F(NoticesTest, OpensOnTheNoticeAskedForByName) {
  struct Row {
    const char* notice;
    int32_t tab;
  };
  const std::vector<Row> rows = {{"privacy_policy", 1}, {"eula", 2}, {"", 0}, {"cookies", 0}, {"EULA", 0}};
  for (const Row& row : rows) {
    NoticesController* notices = Make();
    notices->ShowPopup(row.notice);
    Frame();
    TabViewController& strip = *notices->tabs;
    EXPECT_EQ(strip.SelectedTab(), row.tab) << row.notice;
    EXPECT_TRUE(strip.ToggleButtons[static_cast<size_t>(row.tab)]->isOn()) << row.notice;
    // The event system's selection has to move along with the tab, not just the toggle's state.
    EXPECT_EQ(events->currentSelectedGameObject(), strip.ToggleButtons[static_cast<size_t>(row.tab)]->gameObject());
    EXPECT_EQ(strip.Views[static_cast<size_t>(row.tab)]->GetComponent<platform::CanvasGroup>()->alpha(), 1) << row.notice;
    // Destroyed at once and not at the end of a frame, so the next row's popup is built after this
    // one is gone.
    platform::Object::DestroyImmediate(notices->gameObject());
  }
}

TEST_F(NoticesTest, TheCloseButtonClicksAndDestroysThePopup) {
  NoticesController* notices = Make();
  notices->ShowPopup("eula");
  Frame();
  // The close button covers 500 to 540 across and 0 to 40 down, so this point lies inside it.
  Click({510, 10});
  Frames(2);
  EXPECT_EQ(sounds.Played(), std::vector<std::string>{"Audio/UI/ClickSound.wav"});
  EXPECT_EQ(platform::Object::FindObjectOfType<NoticesController>(true), nullptr);
}

class AgreementTest : public widgettest::WidgetFixture {
 public:
  BecomeZeraElderDialogController* Make(const std::string& word) {
    // The word is set before the dialog exists, so it is there whenever the controller looks it
    // up.
    localization->Set("GUI_I_AGREE", word);
    platform::GameObject& dialog = Rect("Agreement", {0, 0}, {400, 300});
    dialog.SetActive(false);
    auto* controller = dialog.AddComponent<BecomeZeraElderDialogController>();
    platform::GameObject& field = Rect("Input", {0, 0}, {200, 30}, dialog.transform());
    auto* input = field.AddComponent<FWK_InputField>();
    input->textComponent = Rect("Text", {0, 0}, {200, 30}, field.transform()).AddComponent<platform::TextLabel>();
    controller->agreeInput = input;
    controller->agreeButton = Box("Agree", {0, 100}, {50, 30}).AddComponent<platform::Button>();
    controller->closeButton = Box("Close", {100, 100}, {50, 30}).AddComponent<platform::Button>();
    // Init runs while the dialog is still inactive, so both callbacks are known before the
    // controller starts.
    controller->Init([this] { ++agreed; }, [this] { ++closed; });
    dialog.SetActive(true);
    Frame();  // starts
    return controller;
  }
  int agreed = 0;
  int closed = 0;
};

// The word has seven characters, which gives the limit of 7. "I AGRE" is one short and stays
// locked, "I AGREE" unlocks in spite of its case, and a backspace locks it again, so the check
// runs on each edit and not just once.
TEST_F(AgreementTest, TheAgreeButtonUnlocksOnlyOnTheLocalizedWordInAnyCase) {
  BecomeZeraElderDialogController* dialog = Make("I Agree");
  FWK_InputField& input = *dialog->agreeInput;
  platform::Button& agree = *dialog->agreeButton;
  EXPECT_FALSE(agree.interactable());
  EXPECT_EQ(input.characterLimit, 7);

  input.TypeText("I AGRE");
  EXPECT_FALSE(agree.interactable());
  input.TypeText("E");
  EXPECT_TRUE(agree.interactable()) << "upper case counts";
  input.TypeText("S");
  EXPECT_EQ(input.text(), "I AGREE") << "no letter beyond the word's length";
  input.Backspace();
  EXPECT_FALSE(agree.interactable());

  Click({10, 110});
  Frame();
  EXPECT_EQ(agreed, 0) << "a locked button does nothing";
  // The text is now "I AGREe", mixed case that still folds to "i agree", so the click that did
  // nothing before is counted.
  input.TypeText("e");
  Click({10, 110});
  Click({110, 110});
  Frame();
  EXPECT_EQ(agreed, 1);
  EXPECT_EQ(closed, 1);
  EXPECT_TRUE(dialog->gameObject()->activeSelf()) << "the dialog leaves closing to its owner";
}

TEST(LowerInvariantTest, FoldsLatinGreekAndCyrillicCapitals) {
  struct Row {
    const char* in;
    const char* out;
  };
  // The rows cover capitals whose small letter lies at different distances: É is 32 code points
  // below é, Ł is one below ł, Ё is 80 below ё, and Ÿ even lies above ÿ. The × sits among the
  // Latin capitals but is no letter, so a plain shift of that range would wrongly turn it into ÷.
  const std::vector<Row> rows = {
      {"I AGREE", "i agree"},
      {"J'ACCEPTE ÉTÉ", "j'accepte été"},
      {"ÜBER ÆØÅ", "über æøå"},
      {"ŁÓDŹ ŸČ", "łódź ÿč"},
      {"СОГЛАСЕН ЁЖ", "согласен ёж"},
      {"ΣΥΜΦΩΝΩ", "συμφωνω"},
      {"1 × 2 ß", "1 × 2 ß"},
  };
  for (const Row& row : rows) EXPECT_EQ(SmallDialogsDetail::LowerInvariant(row.in), row.out) << row.in;
}

class HostOptionIconTest : public widgettest::WidgetFixture {
 public:
  HostOptionIconTest() {
    // Three pictures per state serve option indices 0 to 2. The chevron lists below hold just two
    // each, fewer than the largest distance in the test table, so that the lookup has to stop at
    // the last one.
    for (int i = 0; i < 3; ++i) {
      icons.hostOptionEnabledSprites.push_back(platform::Sprite::Create("on" + std::to_string(i), {8, 8}));
      icons.hostOptionDisabledSprites.push_back(platform::Sprite::Create("off" + std::to_string(i), {8, 8}));
    }
    for (int i = 0; i < 2; ++i) {
      icons.increaseChevrons.push_back(platform::Sprite::Create("up" + std::to_string(i), {8, 8}));
      icons.decreaseChevrons.push_back(platform::Sprite::Create("down" + std::to_string(i), {8, 8}));
    }
    platform::GameObject& object = Rect("Option", {0, 0}, {20, 20});
    tooltip = object.AddComponent<TooltipTrigger>();
    icon = object.AddComponent<HostOptionIcon>();
    icon->OptionImage = object.AddComponent<platform::Image>();
    icon->ChevronImage = Rect("Chevron", {0, 0}, {8, 8}, object.transform()).AddComponent<platform::Image>();
  }
  // An option table of the real one's option and a five-choice option whose default is 1.
  static std::vector<HostOptions::Data> Table() {
    std::vector<HostOptions::Data> table = HostOptions::choices();
    HostOptions::Data many;
    // The type number 7 differs from the table index 1 on purpose: the title's key ends in the
    // type, while the pictures are picked by the index.
    many.type = static_cast<HostOptions::Type>(7);
    many.startIdx = 1;
    for (const char* key : {"Off", "Normal", "More", "Most", "All"})
      many.options.push_back(std::make_shared<HostOptions::OptionPair<int>>(key, 0));
    while (table.size() < 2) table.push_back(many);
    // Slot 1 holds the five-choice option whatever the real table has there; the padding above
    // only makes sure the slot exists.
    table[1] = many;
    return table;
  }
  std::string Sprite(const platform::Ref<platform::Image>& image) const { return image->sprite() ? image->sprite()->name() : "-"; }

  LobbyIcons icons;
  TooltipTrigger* tooltip = nullptr;
  HostOptionIcon* icon = nullptr;
};

// The chevron's index is the distance from the default of 1 itself: selection 2 gives 1, "up1";
// selection 0 gives 1 downwards, "down1"; selection 4 gives 3, held to the last index, 1.
TEST_F(HostOptionIconTest, TheChevronTellsTheDistanceFromTheDefaultAndTheTooltipNamesTheValue) {
  const std::vector<HostOptions::Data> table = Table();
  struct Row {
    int32_t selection;
    bool chevron;
    std::string chevronSprite;
    std::string optionSprite;
  };
  const std::vector<Row> rows = {
      {1, false, "", "off1"},  // at the default: the default-state picture
      {2, true, "up1", "on1"},
      {4, true, "up1", "on1"},  // three steps up with only two chevrons: the last one
      {0, true, "down1", "on1"},
  };
  for (const Row& row : rows) {
    icon->SetData(icons, table, 1, row.selection);
    EXPECT_EQ(icon->ChevronImage->gameObject()->activeSelf(), row.chevron) << row.selection;
    // A hidden chevron's sprite is left unchecked, since nobody sees it.
    if (row.chevron) {
      EXPECT_EQ(Sprite(icon->ChevronImage), row.chevronSprite) << row.selection;
    }
    EXPECT_EQ(Sprite(icon->OptionImage), row.optionSprite) << row.selection;
  }
  icons.increaseChevrons.push_back(platform::Sprite::Create("up2", {8, 8}));
  icon->SetData(icons, table, 1, 3);
  EXPECT_EQ(Sprite(icon->ChevronImage), "up2") << "two steps up: the chevron at distance 2";

  localization->Set("GUI_GAME_OPTIONS_DESC_7", "Option title");
  // Five choices have indices 0 to 4, so 99 becomes 4, "All", and -3 below becomes 0, "Off".
  icon->SetData(icons, table, 1, 99);
  EXPECT_EQ(tooltip->NonLocalizedString, "Option title All") << "the selection is clamped for the text";
  icon->SetData(icons, table, 1, -3);
  EXPECT_EQ(tooltip->NonLocalizedString, "Option title Off");
}

TEST_F(HostOptionIconTest, TwoChoicesNeverShowAChevronAndABadIndexIsLogged) {
  const HostOptions::Data& showNames = HostOptions::choices()[0];
  ASSERT_EQ(showNames.options.size(), 2u);
  // Picks the choice that is not the default, whichever that is: a default of 0 gives 1, a default
  // of 1 gives 0. The icon is therefore off its default and shows "on0", yet with two choices
  // there is no chevron.
  icon->SetData(icons, 0, 1 - showNames.startIdx);
  EXPECT_FALSE(icon->ChevronImage->gameObject()->activeSelf());
  EXPECT_EQ(Sprite(icon->OptionImage), "on0");

  // The indices just outside both ends of the table; each one logs a single line.
  for (int32_t bad : {-1, static_cast<int32_t>(HostOptions::choices().size())}) icon->SetData(icons, bad, 0);
  EXPECT_EQ(EngineLogCount("Host option index was invalid"), 2u);
}

}  // namespace
