// Labels that follow the language, the long-text lists (split at line feeds, rows kept in
// order, scrolled to the top) and the scroll view that scrolls only when its content fills it.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/ui/LocalizedLabels.h"
#include "platform/ui/text/AnimatedTextLabel.h"
#include "platform/core/GameObject.h"
#include "platform/core/Templates.h"
#include "tests/client/ui/UiTestSupport.h"

namespace {

using platform::GameObject;

// Builds labels driven by a localization controller; a test changes the stub's texts and then
// raises the language event by hand.
struct LocalizedLabelsTest : uitest::UiFixture {
  // Puts a text label and a controller of type T on one new object. The member label points at the
  // latest one only, so a test with several labels copies it before the next call.
  template <typename T>
  T* Label(std::string key) {
    GameObject& object = GameObject::Create("Label");
    object.AddComponent<platform::RectTransform>();
    label = object.AddComponent<platform::TextLabel>();
    auto* controller = object.AddComponent<T>();
    // The key arrives after AddComponent, so the controller can't use it while being added; the
    // first frame shows it.
    controller->LocalizationKey = std::move(key);
    return controller;
  }
  void ChangeLanguage() { localization->OnUILanguageChanged.Raise(); }

  platform::TextLabel* label = nullptr;
};

TEST_F(LocalizedLabelsTest, LabelsShowTheirKeyAtStartAndAgainOnALanguageChange) {
  localization->Set("GUI_HELLO", "Hello");
  auto* rich = Label<RtxProEventfulLocalizedTextController>("GUI_HELLO");
  platform::TextLabel* richLabel = label;
  std::vector<std::string> reported;
  // Subscribed before the first frame, so the text set at start is reported as well.
  auto sub = rich->OnSetText.Subscribe([&](const std::string& t) { reported.push_back(t); });
  Label<NativeLocalizedTextController>("");
  platform::TextLabel* keyless = label;
  // With an empty key the controller leaves the label's own text alone, both at start and on a
  // language change.
  keyless->SetText("as built");
  Frame();
  EXPECT_EQ(richLabel->text(), "Hello");

  localization->Set("GUI_HELLO", "Bonjour");
  ChangeLanguage();
  EXPECT_EQ(richLabel->text(), "Bonjour");
  EXPECT_EQ(keyless->text(), "as built");
  // Only the first and last reports are checked, which leaves open how often the same text is
  // reported in between.
  EXPECT_EQ(reported.front(), "Hello");
  EXPECT_EQ(reported.back(), "Bonjour");

  // A new key shows at once, without a frame or a language event.
  rich->SetKey("GUI_BYE");
  EXPECT_EQ(richLabel->text(), "GUI_BYE");  // the stub answers a missing key with the key

  // A destroyed label hears no more changes.
  const size_t heard = reported.size();
  // This destroys the controller too, so rich and richLabel must not be used below.
  platform::Object::DestroyImmediate(rich->gameObject());
  ChangeLanguage();
  EXPECT_EQ(reported.size(), heard);
}

// Sets up a long-text list with its row template and a scrollbar, to be shared by whichever
// controller a test adds.
struct LongTextTest : uitest::UiFixture {
  LongTextTest() {
    // The item and its label sit on the same object, and LongText is linked here because Rows()
    // reads each text through it.
    platform::Templates::Register("Tests/LongTextRow", [](GameObject& root) {
      root.AddComponent<platform::RectTransform>();
      auto* item = root.AddComponent<LongTextListItem>();
      item->LongText = root.AddComponent<platform::TextLabel>();
    });
    GameObject& object = GameObject::Create("LongText");
    object.AddComponent<platform::RectTransform>();
    list = object.AddComponent<LongTextListController>();
    list->ItemTemplate = platform::Templates::Instantiate("Tests/LongTextRow");
    // The template is a live object in the scene itself, so it is switched off.
    list->ItemTemplate->SetActive(false);
    GameObject& bar = GameObject::Create("Scrollbar");
    bar.AddComponent<platform::RectTransform>();
    scrollbar = bar.AddComponent<platform::Scrollbar>();
    // Neither end of the bar, so a test can tell an untouched scrollbar from one moved to the top,
    // which is 1.
    scrollbar->SetValueWithoutNotify(0.25f);
  }
  // Texts in list order. The cast relies on the rows being made from the template above, which
  // carries a LongTextListItem.
  std::vector<std::string> Rows() const {
    std::vector<std::string> out;
    for (const auto& row : list->ListItems()) out.push_back(static_cast<LongTextListItem*>(row.Get())->LongText->text());
    return out;
  }
  // The object is active before the list and scrollbar are linked, so this suits only controllers
  // that don't need them on being enabled.
  template <typename T>
  T* Controller() {
    GameObject& object = GameObject::Create("Controller");
    auto* c = object.AddComponent<T>();
    c->longTextListController = list;
    c->scrollbar = scrollbar;
    return c;
  }

  LongTextListController* list = nullptr;
  platform::Scrollbar* scrollbar = nullptr;
};

TEST_F(LongTextTest, ABlockSplitsAtLineFeedsIntoRowsAndScrollsToTheTop) {
  auto* text = Controller<LongTextController>();
  // The empty paragraph between the two line feeds and the one after the last are dropped, which
  // leaves three rows.
  text->PopulateList("First\n\nSecond line\nThird\n");
  EXPECT_EQ(Rows(), (std::vector<std::string>{"First", "Second line", "Third"}));
  EXPECT_FLOAT_EQ(scrollbar->value(), 0.25f);  // at the end of the frame
  Frame();
  EXPECT_FLOAT_EQ(scrollbar->value(), 1);
  EXPECT_EQ(EngineLogCount("Populating Long Text Controller."), 1u);

  // RefreshList appends the stored paragraphs without clearing the rows: three are there, three
  // more make six. PopulateList is what starts afresh.
  text->RefreshList();  // without a new block: every paragraph again
  EXPECT_EQ(Rows().size(), 6u);

  // Paragraphs of only spaces or tabs count as empty too. The first pass starts with six rows, so
  // it also shows that a blank block removes the old ones.
  for (const char* blank : {"", " \n\n \t\n", "\n"}) {
    text->PopulateList(blank);
    EXPECT_TRUE(Rows().empty()) << '"' << blank << '"';
    EXPECT_TRUE(text->longTextList.empty());
  }
}

TEST_F(LongTextTest, KeyedParagraphsAreLookedUpAtTheFirstEnabling) {
  localization->Set({{"GUI_P1", "One"}, {"GUI_P2", "Two"}});
  GameObject& object = GameObject::Create("Lookup");
  // Kept inactive until the list, scrollbar and keys are set, because the lookup runs on enabling.
  object.SetActive(false);
  auto* lookup = object.AddComponent<LongTextLookupController>();
  lookup->longTextListController = list;
  lookup->scrollbar = scrollbar;
  lookup->textPartEntryNames = {"GUI_P1", "GUI_P2"};
  object.SetActive(true);
  EXPECT_EQ(Rows(), (std::vector<std::string>{"One", "Two"}));
  // The second enabling neither looks the keys up again, so "One" stays, nor adds the rows twice.
  localization->Set("GUI_P1", "Uno");
  object.SetActive(false);
  object.SetActive(true);
  EXPECT_EQ(Rows(), (std::vector<std::string>{"One", "Two"}));
}

TEST_F(LocalizedLabelsTest, AScrollViewScrollsVerticallyOnlyWhenItsContentFillsTheViewport) {
  GameObject& object = GameObject::Create("Scroll");
  object.AddComponent<platform::RectTransform>()->SetSizeDelta({100, 200});
  auto* scroll = object.AddComponent<platform::ScrollRect>();
  GameObject& contentObject = GameObject::Create("Content", *object.transform());
  auto* content = contentObject.AddComponent<platform::RectTransform>();
  scroll->SetContent(content);
  scroll->SetVertical(true);
  object.AddComponent<ScrollRectActivationController>();
  // Vertical scrolling was switched on just above, so false here means the controller turned it
  // off on being added, before a frame ran.
  EXPECT_FALSE(scroll->vertical());
  // The viewport is 200 high: 150 doesn't fill it, exactly 200 does. Going from 500 to 10 shows
  // that scrolling is switched off again.
  for (auto [height, vertical] : {std::pair{150.0f, false}, {200.0f, true}, {500.0f, true}, {10.0f, false}}) {
    content->SetSizeDelta({100, height});
    Frame();
    EXPECT_EQ(scroll->vertical(), vertical) << height;
  }
}

}  // namespace

namespace {

// Label, animation and localizer share one object: the tests call the localizer and read the
// result from the other two.
struct AnimatedTextLocalizerTest : uitest::UiFixture {
  AnimatedTextLocalizerTest() {
    GameObject& object = GameObject::Create("Animated");
    object.AddComponent<platform::RectTransform>();
    label = object.AddComponent<platform::TextLabel>();
    animated = object.AddComponent<platform::AnimatedTextLabel>();
    localizer = object.AddComponent<AnimatedTextLocalizer>();
  }
  platform::TextLabel* label = nullptr;
  platform::AnimatedTextLabel* animated = nullptr;
  AnimatedTextLocalizer* localizer = nullptr;
};

TEST_F(AnimatedTextLocalizerTest, ShowsAtOnceOrHiddenUntilRevealedAndClears) {
  localization->Set("GUI_DAY", "Day <b>one</b>.");
  localizer->SetText("GUI_DAY");
  EXPECT_EQ(label->text(), "Day <b>one</b>.");
  // INT32_MAX stands for no limit, so the whole text shows without an animation.
  EXPECT_EQ(label->maxVisibleCharacters(), INT32_MAX);

  // Hidden: nothing shows, frames reveal nothing until the reveal starts.
  localizer->SetTextAndHide("GUI_DAY");
  EXPECT_TRUE(animated->isHidden());
  EXPECT_EQ(label->maxVisibleCharacters(), 0);
  RunFor(1.0);
  EXPECT_EQ(label->maxVisibleCharacters(), 0);
  animated->StartShowing();
  Frame();
  // One frame into the reveal, some but not all of the characters show.
  const int32_t early = label->maxVisibleCharacters();
  EXPECT_GT(early, 0);
  EXPECT_LT(early, 8);  // "Day one." counts eight characters; mark-up counts none
  // Once everything is revealed the limit is lifted to INT32_MAX rather than left at eight.
  RunFor(1.0);
  EXPECT_EQ(label->maxVisibleCharacters(), INT32_MAX);

  localizer->ClearText();
  EXPECT_EQ(label->text(), "");
  EXPECT_FALSE(animated->isHidden());

  // A missing key shows what the localization answers for it.
  localizer->SetTextAndHide("GUI_NONE");
  // The label holds its full text even while hidden; only the limit on visible characters keeps it
  // from showing.
  EXPECT_EQ(label->text(), "GUI_NONE");
}

}  // namespace
