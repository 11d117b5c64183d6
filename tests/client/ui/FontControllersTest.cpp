// The chat font and text size: controllers waiting for the services, following the setting
// and catching up when enabled again, the tiers, an out-of-range font, the shipped font list,
// the font list's fallbacks, the font list's row and the dropdown's scroll to its chosen option.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "client/ui/FWK_InputField.h"
#include "client/ui/FontControllers.h"
#include "foundation/settings/UserSettings.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/text/FontLibrary.h"
#include "tests/support/EngineScope.h"
#include "tests/support/ScreenFixture.h"
#include "tests/support/ShippedContent.h"
#include "tests/support/TestEnv.h"

namespace {

// settings() is const but returns a writable pointer, which is why userSettings is mutable. The
// tests change settings straight through fake.userSettings, and clear isReady to act as if the
// services had not come up yet.
class FakeFontSettings final : public IFontSettingsSeam {
 public:
  bool ready() const override { return isReady; }
  UserSettings* settings() const override { return &userSettings; }
  bool isReady = true;
  mutable UserSettings userSettings;
};

// The fake is installed before the font source and any label exist, so no controller starts
// without a seam. The destructor clears the seam while the fake is still alive, because its body
// runs before the members are destroyed and a pointer left behind would dangle.
struct FontControllersTest : testsupport::ScreenFixture {
  FontControllersTest() {
    SetCurrentFontSettings(&fake);
    source = platform::GameObject::Create("Application").AddComponent<FWK_FontControllerSource>();
    // The position in this list is the number the font setting stores: 0 is Heavy, 1 is Plain, 2
    // is Round. Valid indexes are therefore 0 to 2, and Round is the one entry with a material,
    // which lets a test see the material change too.
    source->fonts = {Font("Heavy"), Font("Plain"), Font("Round", "RoundMaterial")};
  }
  ~FontControllersTest() override { SetCurrentFontSettings(nullptr); }
  // The asset name is derived from the font name, so Font("Round") gives the asset "RoundFont".
  // The expectations on label->font() compare against that derived name, not the font name.
  static FWK_FontData Font(std::string name, std::string material = "") {
    FWK_FontData f;
    f.fontName = name, f.rtx_FontAsset = name + "Font", f.standardFontMaterial = std::move(material);
    return f;
  }
  // Both controllers sit on the label's own object. They style the label once a frame has run, so
  // callers set up component fields after this call and before Frame(). The out parameters are
  // optional.
  platform::TextLabel* Label(FWK_TextMeshUGUIFontController** font = nullptr, FWK_RtxTextSizeController** size = nullptr) {
    auto& object = platform::GameObject::Create("Label");
    auto* label = object.AddComponent<platform::TextLabel>();
    auto* f = object.AddComponent<FWK_TextMeshUGUIFontController>();
    auto* s = object.AddComponent<FWK_RtxTextSizeController>();
    if (font) *font = f;
    if (size) *size = s;
    return label;
  }
  // Both anchors and the pivot are at the lower-left corner, so the size delta is the full width
  // and height and does not depend on the parent's size.
  static platform::RectTransform* Rect(const std::string& name, platform::Transform& parent, float w, float h) {
    auto* rect = platform::GameObject::Create(name, parent).AddComponent<platform::RectTransform>();
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({0, 0});
    rect->SetPivot({0, 0});
    rect->SetSizeDelta({w, h});
    return rect;
  }
  FakeFontSettings fake;
  FWK_FontControllerSource* source = nullptr;
};

TEST_F(FontControllersTest, ASettingChangeRestylesEveryOpenLabelAndField) {
  platform::TextLabel* first = Label();
  platform::TextLabel* second = Label();
  auto& boxObject = platform::GameObject::Create("ChatBox");
  auto* box = boxObject.AddComponent<FWK_InputField>();
  auto* boxLabel = platform::GameObject::Create("Text").AddComponent<platform::TextLabel>();
  // The box label carries no controllers of its own. The two controllers on the box object reach
  // it through textComponent, so the field must be linked before the first frame applies the
  // stored choices.
  box->textComponent = boxLabel;
  boxObject.AddComponent<FWK_InputFieldFontController>();
  boxObject.AddComponent<FWK_InputFieldTextSizeController>();
  Frame();
  // The stored choices (font 1, normal size) apply at the start.
  for (platform::TextLabel* l : {first, second, boxLabel}) {
    EXPECT_EQ(l->font(), "PlainFont");
    EXPECT_EQ(l->fontSize(), 14);
  }
  // No frame runs between these two calls and the checks, so a change has to reach every open
  // label during the setter itself.
  fake.userSettings.SetFont(2);
  fake.userSettings.SetTextSize(3);
  for (platform::TextLabel* l : {first, second, boxLabel}) {
    EXPECT_EQ(l->font(), "RoundFont");
    EXPECT_EQ(l->material(), "RoundMaterial");
    EXPECT_EQ(l->fontSize(), 28);
  }
  // The field keeps a point size of its own beside the label's, and the size controller has to
  // update both.
  EXPECT_EQ(box->pointSize, 28);
}

TEST_F(FontControllersTest, TextSizeTiers) {
  FWK_RtxTextSizeController* size = nullptr;
  platform::TextLabel* label = Label(nullptr, &size);
  // Set before the first frame, and it affects setting 2 alone: that row expects 20, while 0, 1
  // and 3 keep 11, 14 and 28.
  size->LargeTextSize = 20;  // a per-component tier
  Frame();
  // Settings 7 and -1 match no tier and fall back to the normal 14 points, yet m_size still
  // records the raw value that was passed in.
  const std::pair<int32_t, float> rows[] = {{0, 11}, {1, 14}, {2, 20}, {3, 28}, {7, 14}, {-1, 14}};
  for (auto [setting, points] : rows) {
    SCOPED_TRACE(setting);
    // The handler is called directly instead of through the settings, so out-of-range values reach
    // the controller unchanged.
    size->HandleOnTextSizeSettingChanged(setting);
    EXPECT_EQ(label->fontSize(), points);
    EXPECT_EQ(size->m_size, setting);
  }
}

TEST_F(FontControllersTest, AFontIndexOutsideTheListLeavesTheFont) {
  FWK_TextMeshUGUIFontController* font = nullptr;
  platform::TextLabel* label = Label(&font);
  Frame();
  ASSERT_EQ(label->font(), "PlainFont");
  // With three fonts loaded, 3 is the first index past the end, 40 is far past it and -1 is below
  // the start. Each must be ignored without falling back to another font, so the label still shows
  // the font from index 1.
  for (int32_t index : {3, 40, -1}) {
    fake.userSettings.SetFont(index);
    EXPECT_EQ(label->font(), "PlainFont") << index;
  }
}

TEST_F(FontControllersTest, ControllersWaitForTheServices) {
  fake.isReady = false;
  // Font 0 differs from the default choice of 1, so "HeavyFont" at the end shows that the setting
  // was read once the services were ready. No setting changes after that point, so the controller
  // has to keep checking by itself from frame to frame.
  fake.userSettings.SetFont(0);
  platform::TextLabel* label = Label();
  Frames(3);
  // While waiting, the controllers leave the label untouched and do not apply a default font.
  EXPECT_EQ(label->font(), "");
  fake.isReady = true;
  Frame();
  EXPECT_EQ(label->font(), "HeavyFont");
}

TEST_F(FontControllersTest, EnablingAgainCatchesUpWithTheSetting) {
  FWK_TextMeshUGUIFontController* font = nullptr;
  FWK_RtxTextSizeController* size = nullptr;
  platform::TextLabel* label = Label(&font, &size);
  Frame();
  font->SetEnabled(false);
  size->SetEnabled(false);
  // Disabled controllers keep following; the label is changed behind their back.
  label->SetFont("Other");
  label->SetFontSize(9);
  // The setting has not changed since the first frame, so no change event can repair the label.
  // Enabling must reapply the stored choice at once, as no frame runs before the checks.
  font->SetEnabled(true);
  size->SetEnabled(true);
  EXPECT_EQ(label->font(), "PlainFont");
  EXPECT_EQ(label->fontSize(), 14);
}

TEST_F(FontControllersTest, ASizeControllerWithoutItsElementWarnsOnEveryChange) {
  auto& object = platform::GameObject::Create("Empty");
  object.AddComponent<FWK_InputFieldTextSizeController>();
  Frame();
  // The size goes from the stored 1 to 2 and then to 0, so both calls are real changes. With the
  // attempt on the first frame that makes 1 + 2 = 3 warnings.
  fake.userSettings.SetTextSize(2);
  fake.userSettings.SetTextSize(0);
  size_t warnings = 0;
  for (const auto& line : engineLog.lines)
    if (line.text.find("Missing FWK_InputField control.") != std::string::npos) ++warnings;
  EXPECT_EQ(warnings, 3u);  // at the start and at both changes
}

TEST_F(FontControllersTest, TheShippedFontListLoadsWithItsLicences) {
  const std::string root = testsupport::ShippedContentRoot().string();
  ASSERT_TRUE(source->LoadFontList(root));
  ASSERT_GE(source->fonts.size(), 2u) << "the stored choice starts at index 1";
  for (const FWK_FontData& f : source->fonts) {
    EXPECT_FALSE(f.fontName.empty());
    // The two paths have different bases: a font's file is relative to the Fonts folder, its
    // licence to the content root.
    EXPECT_TRUE(std::filesystem::exists(root + "/Fonts/" + f.file)) << f.file;
    EXPECT_TRUE(std::filesystem::exists(root + "/" + f.licence)) << f.licence;
  }
  EXPECT_FALSE(source->LoadFontList(root + "/nowhere"));
  EXPECT_GE(source->fonts.size(), 2u) << "a failed load keeps the list";
}

TEST_F(FontControllersTest, TheListsFallbacksDrawWhatTheBundledFontsLackAndOnlyFromTheSystemFonts) {
  const std::string devanagari = "/usr/share/fonts/truetype/noto/NotoSansDevanagari-Regular.ttf";
  if (!std::filesystem::exists(devanagari)) GTEST_SKIP() << "fonts-noto-core is not installed";
  platform::FontLibrary& fonts = platform::FontLibrary::Global();
  // The bundled fonts must be registered first, since the lookup of "DejaVuSans" below depends on
  // them.
  fonts.RegisterBundledFonts(testsupport::ShippedContentRoot().string());
  testsupport::TempDir dir;
  std::filesystem::create_directories(dir.Path() / "Fonts");
  // The temporary stream closes at the end of this statement, so the list is fully written before
  // it is loaded. "Climber" starts with the system font folder but its ".." steps lead out of it,
  // so comparing the start of the path is not enough to refuse it. The empty "fonts" array still
  // counts as a successful load.
  std::ofstream(dir.Path() / "Fonts" / "FontList.json") << R"({"fonts": [], "fallbacks": [
      {"fontName": "Outside", "file": "/etc/hosts"},
      {"fontName": "Climber", "file": "/usr/share/fonts/../../etc/hosts"},
      {"fontName": "NotInstalled", "file": "/usr/share/fonts/truetype/none/Nothing-Regular.ttf"},
      {"fontName": "NotoSansDevanagari", "file": ")" + devanagari + R"("}]})";
  ASSERT_TRUE(source->LoadFontList(dir.Path().string()));
  const platform::FontFace* primary = fonts.Find("DejaVuSans");
  ASSERT_NE(primary, nullptr);
  // U+0915 is the Devanagari letter ka, which the primary font lacks, so the search moves on to
  // the fallbacks. The letter A below is in the primary font and must stay with it.
  const platform::FontFace* ka = fonts.FaceFor(primary, U'\u0915');
  ASSERT_NE(ka, nullptr);
  EXPECT_EQ(ka->name(), "NotoSansDevanagari");
  EXPECT_EQ(fonts.FaceFor(primary, U'A'), primary);
  EXPECT_EQ(fonts.Find("Outside"), nullptr);
  EXPECT_EQ(fonts.Find("Climber"), nullptr);
  for (const char* refused : {"Outside", "Climber"})
    EXPECT_TRUE(testsupport::HasLine(engineLog, std::string("fallback font \"") + refused + "\" has no usable file")) << refused;
  EXPECT_FALSE(testsupport::HasLine(engineLog, "NotInstalled")) << "a package that is not installed is no fault";
  // The font library is shared by the whole process, so the fallbacks are cleared to keep them out
  // of later tests.
  fonts.SetFallbacks({});
}

TEST_F(FontControllersTest, FontListItemShowsTheName) {
  auto& row = platform::GameObject::Create("Row");
  auto* item = row.AddComponent<FontListItem>();
  item->fontLabel = row.AddComponent<platform::TextLabel>();
  item->SetData(Font("Round"), 2);
  EXPECT_EQ(item->fontLabel->text(), "Round");
  EXPECT_EQ(item->GetIndex(), 2);
  EXPECT_EQ(item->GetFontData(), Font("Round"));
}

TEST_F(FontControllersTest, DropdownScrollsToTheChosenOption) {
  struct Row {
    int options, chosen;
    float vertical;
  };
  // A vertical position of 1 is the top of the list and 0 the bottom, so the expected value is 1 -
  // chosen / (options - 1). For option 2 of 5 that is 1 - 2/4 = 0.5. A single option would make
  // the divisor zero, and the list is expected to stay at the top.
  const Row rows[] = {{5, 0, 1}, {5, 4, 0}, {5, 2, 0.5f}, {1, 0, 1}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.options);
    auto& dropdownObject = platform::GameObject::Create("Dropdown");
    auto* dropdown = dropdownObject.AddComponent<platform::Dropdown>();
    std::vector<std::string> texts(static_cast<size_t>(r.options), "option");
    dropdown->AddOptions(texts);
    dropdown->SetValue(r.chosen);
    // The autoscroll component is never handed the dropdown. Placing the list under the dropdown's
    // object is the only link between them that this test sets up.
    auto& listObject = platform::GameObject::Create("List", *dropdownObject.transform());
    auto* viewport = Rect("Viewport", *listObject.transform(), 200, 100);
    // The content is 400 high in a viewport of 100, which leaves 300 to scroll. Without that
    // overflow a scroll position would mean nothing.
    auto* content = Rect("Content", *viewport->transform(), 200, 400);
    content->SetAnchorMin({0, 1});
    content->SetAnchorMax({0, 1});
    content->SetPivot({0, 1});
    auto* scroll = listObject.AddComponent<platform::ScrollRect>();
    scroll->SetViewport(viewport);
    scroll->SetContent(content);
    scroll->SetHorizontal(false);
    // 0.3 is none of the expected results, so a call that did nothing would fail in every row.
    scroll->SetVerticalNormalizedPosition(0.3f);
    auto* autoscroll = listObject.AddComponent<DropdownAutoscrollSelected>();
    autoscroll->ScrollToSelectedItem();
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), r.vertical);
  }
}

}  // namespace
