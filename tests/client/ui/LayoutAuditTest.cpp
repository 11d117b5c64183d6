// The layout audit on hand-built canvases: which objects count as panels, when two of them
// overlap, which texts overflow or are cut inside a word or are keys, which images lack their
// sprite, which controls cover their labels or sit under another canvas's panel, and which
// grounds let text show through.

#include "client/ui/LayoutAudit.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/Button.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Slider.h"
#include "platform/ui/text/FontLibrary.h"
#include "platform/ui/TextLabel.h"
#include "tests/client/ui/ScreenCanvas.h"
#include "tests/support/ShippedContent.h"

namespace {

using platform::GameObject;
using platform::Vector2;

struct LayoutAuditTest : uitest::ScreenCanvasFixture {
  static void SetUpTestSuite() {
    platform::FontLibrary::Global().RegisterBundledFonts(testsupport::ShippedContentRoot().string());
  }
  LayoutAuditTest() { input.SetScreen(800, 600); }

  // The findings of one kind, as lines.
  std::vector<std::string> Lines(LayoutFinding::Kind kind, const LayoutAuditOptions& options = {}) {
    std::vector<std::string> lines;
    for (const LayoutFinding& f : AuditLayout(options))
      if (f.kind == kind) lines.push_back(f.what);
    return lines;
  }
  GameObject& Panel(const std::string& name, Vector2 corner, Vector2 size) {
    GameObject& object = testsupport::PlaceRect(name, corner, size, *canvas->transform());
    object.AddComponent<platform::Image>();
    return object;
  }
  static void Move(GameObject& object, Vector2 corner, Vector2 size) {
    auto* rect = object.GetComponent<platform::RectTransform>();
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(corner);
  }
  platform::TextLabel& Label(GameObject& parent, const std::string& text, Vector2 size, bool wrap) {
    GameObject& object = testsupport::PlaceRect("Label", {0, 0}, size, *parent.transform());
    auto* label = object.AddComponent<platform::TextLabel>();
    label->SetFontSize(20);
    label->SetEnableWordWrapping(wrap);
    label->SetText(text);
    return *label;
  }
};

TEST_F(LayoutAuditTest, PanelsThatShareMoreThanAnEdgeOverlap) {
  // A second canvas over the whole screen, for panels of another canvas.
  GameObject& other = GameObject::Create("Other");
  other.AddComponent<platform::Canvas>();
  other.GetOrAddComponent<platform::RectTransform>();
  struct Case {
    const char* name;
    Vector2 secondCorner;
    bool onOtherCanvas;
    bool overlaps;
  };
  for (const Case& c : {Case{"apart", {300, 0}, false, false}, Case{"touching", {200, 0}, false, false},
                        Case{"one pixel in", {199, 0}, false, false}, Case{"across a corner", {150, 150}, false, true},
                        Case{"across a corner, another canvas", {150, 150}, true, true},
                        // Wholly inside a panel of its own canvas it is a part of that panel.
                        Case{"inside", {50, 50}, false, false}, Case{"inside, another canvas", {50, 50}, true, true}}) {
    GameObject& a = Panel("A", {0, 0}, {200, 200});
    GameObject& b = testsupport::PlaceRect("B", c.secondCorner, {100, 100}, c.onOtherCanvas ? *other.transform() : *canvas->transform());
    b.AddComponent<platform::Image>();
    EXPECT_EQ(Lines(LayoutFinding::Kind::Overlap).size(), c.overlaps ? 1u : 0u) << c.name;
    GameObject::DestroyImmediate(&a);
    GameObject::DestroyImmediate(&b);
  }
}

TEST_F(LayoutAuditTest, OnlyWhatDrawsMakesAPanel) {
  // A container that draws nothing is no panel: its children are, each on its own.
  GameObject& holder = testsupport::PlaceRect("Holder", {0, 0}, {800, 600}, *canvas->transform());
  testsupport::PlaceRect("Left", {0, 0}, {200, 600}, *holder.transform()).AddComponent<platform::Image>();
  GameObject& right = Panel("Right", {600, 0}, {200, 600});
  EXPECT_TRUE(Lines(LayoutFinding::Kind::Overlap).empty());

  // A hidden panel, one faded out by its group, and an invisible one cover nothing.
  GameObject& hidden = Panel("Hidden", {100, 100}, {600, 300});
  hidden.SetActive(false);
  GameObject& faded = Panel("Faded", {0, 0}, {800, 600});
  faded.AddComponent<platform::CanvasGroup>()->SetAlpha(0);
  GameObject& clear = Panel("Clear", {0, 0}, {800, 600});
  clear.GetComponent<platform::Image>()->SetColor({1, 1, 1, 0});
  EXPECT_TRUE(Lines(LayoutFinding::Kind::Overlap).empty());

  // Shown, it covers a part of both sides; a popup covers them by design.
  hidden.SetActive(true);
  EXPECT_EQ(Lines(LayoutFinding::Kind::Overlap).size(), 2u);
  hidden.AddComponent<LayoutOverlay>();
  EXPECT_TRUE(Lines(LayoutFinding::Kind::Overlap).empty());
  Panel("ConfirmPopup", {0, 0}, {800, 600});
  EXPECT_TRUE(Lines(LayoutFinding::Kind::Overlap).empty());
  (void)right;
}

TEST_F(LayoutAuditTest, ALayersChildrenAreItsPanelsAndAnAreaACameraDrawsIsOneOfThem) {
  // Two stretched layers, as a screen with one layout per group has them: a preview strip (a
  // clear image the set's camera draws under) and a name box over its corner.
  GameObject& scene = testsupport::PlaceRect("SceneLayer", {0, 0}, {800, 600}, *canvas->transform());
  GameObject& top = testsupport::PlaceRect("TopLayer", {0, 0}, {800, 600}, *canvas->transform());
  GameObject& strip = testsupport::PlaceRect("PreviewArea", {0, 300}, {800, 200}, *scene.transform());
  strip.AddComponent<platform::Image>()->SetColor({0, 0, 0, 0});
  testsupport::PlaceRect("Options", {0, 0}, {800, 290}, *scene.transform()).AddComponent<platform::Image>();
  GameObject& name = testsupport::PlaceRect("NameBox", {0, 450}, {300, 150}, *top.transform());
  name.AddComponent<platform::Image>();
  testsupport::PlaceRect("Close", {700, 520}, {80, 80}, *top.transform()).AddComponent<platform::Image>();
  // A clear strip draws nothing, so the layers (each one panel) stay apart.
  EXPECT_TRUE(Lines(LayoutFinding::Kind::Overlap).empty());
  strip.AddComponent<LayoutDrawnArea>();
  EXPECT_EQ(Lines(LayoutFinding::Kind::Overlap), (std::vector<std::string>{"Canvas/SceneLayer x Canvas/TopLayer"}));
  // Marked as layers, their children are weighed against each other.
  scene.AddComponent<LayoutLayer>();
  top.AddComponent<LayoutLayer>();
  EXPECT_EQ(Lines(LayoutFinding::Kind::Overlap), (std::vector<std::string>{"Canvas/SceneLayer/PreviewArea x Canvas/TopLayer/NameBox"}));
  EXPECT_TRUE(Lines(LayoutFinding::Kind::SeeThrough).empty()) << "the camera's area is no translucent ground";
  // Moved clear of the strip, nothing overlaps.
  Move(name, {0, 510}, {300, 90});
  EXPECT_TRUE(Lines(LayoutFinding::Kind::Overlap).empty());
}

TEST_F(LayoutAuditTest, ATextOverflowsUnlessItWrapsTruncatesOrScrolls) {
  GameObject& panel = Panel("Panel", {0, 0}, {400, 400});
  const std::string longLine = "a line far too long for the narrow box it was given to sit in";
  platform::TextLabel& fits = Label(panel, "Fits", {200, 40}, false);
  EXPECT_TRUE(Lines(LayoutFinding::Kind::TextOverflow).empty());

  fits.SetText(longLine);  // one line, wider than its rect
  EXPECT_EQ(Lines(LayoutFinding::Kind::TextOverflow).size(), 1u);
  fits.SetEnableWordWrapping(true);  // wrapped, it runs out of the bottom
  EXPECT_EQ(Lines(LayoutFinding::Kind::TextOverflow).size(), 1u);
  fits.SetOverflowMode(platform::TextOverflowMode::Truncate);
  EXPECT_TRUE(Lines(LayoutFinding::Kind::TextOverflow).empty());
  // With an ellipsis the drawn text really stays inside, wrapped or on one line.
  fits.SetOverflowMode(platform::TextOverflowMode::Ellipsis);
  EXPECT_TRUE(Lines(LayoutFinding::Kind::TextOverflow).empty());
  EXPECT_LE(fits.GetRenderedValues().y, 40.5f);
  fits.SetEnableWordWrapping(false);
  EXPECT_TRUE(Lines(LayoutFinding::Kind::TextOverflow).empty());
  EXPECT_LE(fits.GetRenderedValues().x, 200.5f);
  EXPECT_TRUE(fits.textInfo().ellipsis.active());

  // In a scroll view the text runs on under its viewport's edge by design.
  fits.SetOverflowMode(platform::TextOverflowMode::Overflow);
  panel.AddComponent<platform::ScrollRect>();
  EXPECT_TRUE(Lines(LayoutFinding::Kind::TextOverflow).empty());
}

TEST_F(LayoutAuditTest, AnImageWhoseSpriteTheAtlasLacksIsNamed) {
  GameObject& panel = Panel("Panel", {0, 0}, {100, 100});
  panel.GetComponent<platform::Image>()->SetSprite(platform::Sprite::Create("UI/Nowhere", {10, 10}));
  GameObject& icon = Panel("Icon", {200, 0}, {100, 100});
  icon.GetComponent<platform::Image>()->SetSprite(platform::Sprite::Create("UI/Here", {10, 10}));
  LayoutAuditOptions options;
  options.hasSprite = [](const std::string& name) { return name == "UI/Here"; };
  EXPECT_EQ(Lines(LayoutFinding::Kind::MissingSprite, options), std::vector<std::string>{"Canvas/Panel"});
  // Without an atlas to ask there is nothing to check.
  EXPECT_TRUE(Lines(LayoutFinding::Kind::MissingSprite).empty());
}

TEST_F(LayoutAuditTest, AKeyOrALanguagePrefixIsNeverAShownText) {
  struct Case {
    const char* text;
    bool key;
  };
  for (const Case& c : {Case{"GUI_PLAY_BUTTON", true}, Case{"en:", true}, Case{"en:GUI_PLAY", true}, Case{"??:ITEM_PET_1", true},
                        Case{"Play", false}, Case{"OK", false}, Case{"HP_", false}, Case{"Time: 12:30", false},
                        Case{"at 10:30", false}, Case{"500 ZP", false}, Case{"en: route", false}}) {
    EXPECT_EQ(LooksLikeAKey(c.text), c.key) << c.text;
  }
  GameObject& panel = Panel("Panel", {0, 0}, {400, 400});
  Label(panel, "en:", {200, 40}, false);
  EXPECT_EQ(Lines(LayoutFinding::Kind::RawKey), std::vector<std::string>{"Canvas/Panel/Label"});
}

TEST_F(LayoutAuditTest, ATextCutInsideAWordIsNamedAndOneCutBetweenWordsIsNot) {
  GameObject& panel = Panel("Panel", {0, 0}, {400, 400});
  struct Case {
    const char* text;
    Vector2 size;
    bool wrap;
    platform::TextOverflowMode mode;
    bool cut;
  };
  using M = platform::TextOverflowMode;
  const Case cases[] = {
      {"Character", {200, 40}, true, M::Overflow, false},
      {"Character", {60, 80}, true, M::Overflow, true},            // "Characte" / "r"
      {"Sound is on", {75, 80}, true, M::Overflow, false},        // wraps between the words
      {"The Baker's Apprentice", {120, 30}, false, M::Ellipsis, true},
      {"Fits whole", {200, 30}, false, M::Ellipsis, false},
  };
  for (const Case& c : cases) {
    platform::TextLabel& label = Label(panel, c.text, c.size, c.wrap);
    label.SetOverflowMode(c.mode);
    EXPECT_EQ(Lines(LayoutFinding::Kind::TextCut).size(), c.cut ? 1u : 0u) << c.text << " in " << c.size.x;
    GameObject::DestroyImmediate(label.gameObject());
  }
}

TEST_F(LayoutAuditTest, ASliderOverItsOwnLabelIsNamed) {
  GameObject& panel = Panel("Settings", {0, 0}, {600, 400});
  Label(panel, "Music", {200, 40}, false);
  GameObject& slider = testsupport::PlaceRect("MusicSlider", {250, 0}, {300, 40}, *panel.transform());
  slider.AddComponent<platform::Image>();
  slider.AddComponent<platform::Slider>();
  EXPECT_TRUE(Lines(LayoutFinding::Kind::ControlOverLabel).empty());
  // Moved left, it covers the label's text.
  Move(slider, {20, 0}, {300, 40});
  EXPECT_EQ(Lines(LayoutFinding::Kind::ControlOverLabel), std::vector<std::string>{"Canvas/Settings/MusicSlider"});
}

TEST_F(LayoutAuditTest, AControlPartlyUnderAnotherCanvasIsNamedUnlessThatCanvasDimsIt) {
  GameObject& home = Panel("Home", {0, 0}, {800, 600});
  GameObject& button = testsupport::PlaceRect("SettingsButton", {700, 500}, {80, 80}, *home.transform());
  button.AddComponent<platform::Image>();
  button.AddComponent<platform::Button>();
  GameObject& popups = GameObject::Create("Popups");
  popups.AddComponent<platform::Canvas>()->SetSortingOrder(10);
  popups.GetOrAddComponent<platform::RectTransform>();
  GameObject& close = testsupport::PlaceRect("CloseX", {740, 540}, {60, 60}, *popups.transform());
  close.AddComponent<platform::Image>();
  EXPECT_EQ(Lines(LayoutFinding::Kind::CoveredControl), std::vector<std::string>{"Canvas/Home/SettingsButton"});
  // A dim over the whole screen on the popup's canvas: the button is covered on purpose.
  GameObject& dim = testsupport::PlaceRect("Dim", {0, 0}, {800, 600}, *popups.transform());
  dim.AddComponent<platform::Image>()->SetColor({0, 0, 0, 0.6f});
  dim.transform()->SetSiblingIndex(0);
  EXPECT_TRUE(Lines(LayoutFinding::Kind::CoveredControl).empty());
  // A popup of the button's own canvas is in the way just the same.
  GameObject::DestroyImmediate(&popups);
  Panel("SettingsPopup", {720, 520}, {80, 80});
  EXPECT_EQ(Lines(LayoutFinding::Kind::CoveredControl), std::vector<std::string>{"Canvas/Home/SettingsButton"});
  // A button that cannot be pressed is not in the way.
  button.GetComponent<platform::Button>()->SetInteractable(false);
  EXPECT_TRUE(Lines(LayoutFinding::Kind::CoveredControl).empty());
}

TEST_F(LayoutAuditTest, ATranslucentGroundOverAnotherPanelsTextIsNamed) {
  GameObject& login = Panel("Login", {0, 0}, {400, 300});
  Label(login, "Sign in", {200, 40}, false);
  GameObject& popups = GameObject::Create("Popups");
  popups.AddComponent<platform::Canvas>()->SetSortingOrder(10);
  popups.GetOrAddComponent<platform::RectTransform>();
  GameObject& register_ = testsupport::PlaceRect("RegisterPanel", {0, 0}, {300, 300}, *popups.transform());
  auto* ground = register_.AddComponent<platform::Image>();
  struct Case {
    float alpha;
    bool seeThrough;
  };
  for (const Case& c : {Case{1.0f, false}, Case{0.92f, false}, Case{0.85f, true}, Case{0.5f, true}}) {
    ground->SetColor({0.1f, 0.1f, 0.1f, c.alpha});
    EXPECT_EQ(Lines(LayoutFinding::Kind::SeeThrough).size(), c.seeThrough ? 1u : 0u) << c.alpha;
  }
  // A full-screen dim is meant to let what is under it show.
  Move(register_, {0, 0}, {800, 600});
  EXPECT_TRUE(Lines(LayoutFinding::Kind::SeeThrough).empty());
}

}  // namespace
