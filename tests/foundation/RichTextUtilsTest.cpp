#include "foundation/text/RichTextUtils.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/core/GameObject.h"
#include "platform/ui/UiElements.h"
#include "platform/device/Browser.h"
#include "tests/support/EngineScope.h"
#include "tests/support/TestEnv.h"

namespace {

using platform::GameObject;
using platform::TextLabel;

TEST(LinkMarkup, TextsAndTheirLinks) {
  struct Case {
    const char* in;
    const char* out;
  } cases[] = {
      // The address is the visible text, underlined in the given colour.
      {"Visit %startlink%https://example.org%endlink% now",
       "Visit <link=\"https://example.org\"><color=#FFCC00><u>https://example.org</u></color></link> now"},
      // Separate visible text; the marked segment is gone.
      {"%startlink%https://example.org/rules%endlink% read the %linktext%rules%endlinktext%!",
       "<link=\"https://example.org/rules\">rules</link> read the !"},
      // Colour and underline markup inside the visible text.
      {"%startlink%https://a.example%endlink%%linktext%%startcolor=#00FF00%%u%Go%uend%%endcolor%%endlinktext%",
       "<link=\"https://a.example\"><color=#00FF00><u>Go</u></color></link>"},
      // Every other occurrence of the address is removed from the text too.
      {"https://x.example %startlink%https://x.example%endlink%",
       " <link=\"https://x.example\"><color=#FFCC00><u>https://x.example</u></color></link>"},
      // Markers are found in any case but replaced only as written: nothing becomes a link.
      {"%STARTLINK%https://b.example%ENDLINK% x", "%STARTLINK%%ENDLINK% x"},
  };
  for (const Case& c : cases) {
    auto out = RtxUtils::LinkifyText(c.in, "#FFCC00");
    ASSERT_TRUE(out) << c.in;
    EXPECT_EQ(*out, c.out) << c.in;
  }
}

TEST(LinkMarkup, TextsWithoutALinkAreLeftAlone) {
  testsupport::PlatformLogCapture log;
  EXPECT_FALSE(RtxUtils::LinkifyText("", "#FFF"));
  EXPECT_FALSE(RtxUtils::LinkifyText("plain text", "#FFF"));
  EXPECT_FALSE(RtxUtils::LinkifyText("<link=\"https://a\"></link>", "#FFF"));
  EXPECT_TRUE(log.lines.empty());

  // Markup that names no address: no end marker, an end marker before the start, nothing
  // between them. Each is logged and the text stays.
  for (const char* text : {"%startlink%https://a.example", "%endlink% x %startlink%https://a", "%startlink%%endlink%"}) {
    log.lines.clear();
    EXPECT_FALSE(RtxUtils::LinkifyText(text, "#FFF")) << text;
    ASSERT_EQ(log.lines.size(), 1u) << text;
    EXPECT_EQ(log.lines[0].level, platform::LogLevel::Warning);
  }
}

TEST(LinkMarkup, MissingEndOfVisibleTextIsLoggedAndTheTextGoesOn) {
  testsupport::PlatformLogCapture log;
  auto out = RtxUtils::LinkifyText("%startlink%https://a.example%endlink% %linktext%tail", "#FFF");
  ASSERT_TRUE(out);
  EXPECT_EQ(*out, "<link=\"https://a.example\"></link> %linktext%tail");
  ASSERT_EQ(log.lines.size(), 1u);
  EXPECT_EQ(log.lines[0].level, platform::LogLevel::Error);
  EXPECT_EQ(log.lines[0].text.rfind("Unable to linkify string. workingText = <link=\"https://a.example\"></link> "
                                    "%linktext%tail | startIdxLinkText = 34 | lengthLinkText: -1 | Exception: ",
                                    0),
            0u)
      << log.lines[0].text;

  // Underline markup right after the start marker eats into it: the segment is no longer
  // whole, which is logged, and the rest of the text stays readable.
  log.lines.clear();
  out = RtxUtils::LinkifyText("%startlink%https://a.example%endlink% %linktext%u%x%uend%%endlinktext%", "#FFF");
  ASSERT_TRUE(out);
  EXPECT_EQ(*out, "<link=\"https://a.example\"></link> %linktext<u>x</u>%endlinktext%");
  ASSERT_EQ(log.lines.size(), 1u);
  EXPECT_EQ(log.lines[0].level, platform::LogLevel::Error);
}

TEST(LinkMarkup, LinkTarget) {
  EXPECT_EQ(RtxUtils::GetLinkTarget("a <link=\"https://a.example/x\">x</link>"), "https://a.example/x");
  EXPECT_FALSE(RtxUtils::GetLinkTarget("no link here"));
  EXPECT_FALSE(RtxUtils::GetLinkTarget("<link=\"unterminated"));
  EXPECT_FALSE(RtxUtils::GetLinkTarget("link="));
}

struct RichTextScene : ::testing::Test {
  RichTextScene() { platform::device::SetCurrentBrowser(&browser); }
  ~RichTextScene() override { platform::device::SetCurrentBrowser(nullptr); }
  testsupport::PlatformLogCapture logs;
  testsupport::EngineScope env;
  platform::device::RecordingBrowser browser;
};

TEST_F(RichTextScene, LinkifiedLabelOpensItsLinkWhenClicked) {
  GameObject& go = GameObject::Create("Label");
  auto* label = go.AddComponent<TextLabel>();
  label->SetText("See %startlink%https://example.org/guide%endlink%");
  RtxUtils::LinkifyRtxTextField(label, "#FFFFFF");
  EXPECT_EQ(label->text(),
            "See <link=\"https://example.org/guide\"><color=#FFFFFF><u>https://example.org/guide</u></color></link>");

  // Linkifying again adds no second handler.
  RtxUtils::LinkifyRtxTextField(label, "#FFFFFF");
  ASSERT_EQ(go.GetComponents<RtxLinkClickHandler>().size(), 1u);

  go.GetComponent<RtxLinkClickHandler>()->OnPointerClick();
  ASSERT_EQ(browser.opened.size(), 1u);
  EXPECT_EQ(browser.opened[0], "https://example.org/guide");
}

TEST_F(RichTextScene, LabelsWithoutLinksGetNoHandler) {
  GameObject& go = GameObject::Create("Label");
  auto* label = go.AddComponent<TextLabel>();
  label->SetText("plain");
  RtxUtils::LinkifyRtxTextField(label, "#FFFFFF");
  RtxUtils::LinkifyRtxTextField(nullptr, "#FFFFFF");
  EXPECT_EQ(label->text(), "plain");
  EXPECT_EQ(go.GetComponent<RtxLinkClickHandler>(), nullptr);

  label->SetText("%STARTLINK%https://b.example%ENDLINK%");
  RtxUtils::LinkifyRtxTextField(label, "#FFFFFF");
  EXPECT_EQ(go.GetComponent<RtxLinkClickHandler>(), nullptr);
}

TEST_F(RichTextScene, ClickedLinksOtherThanWebAddressesAreRefused) {
  GameObject& go = GameObject::Create("Label");
  auto* label = go.AddComponent<TextLabel>();
  for (const char* text : {"<link=\"file:///etc/passwd\">x</link>", "<link=\"javascript:alert(1)\">x</link>",
                           "<link=\"xdg-open; rm -rf ~\">x</link>"}) {
    label->SetText(text);
    RtxUtils::OnLinkClick(label);
  }
  EXPECT_TRUE(browser.opened.empty());
  label->SetText("no link");
  RtxUtils::OnLinkClick(label);
  RtxUtils::OnLinkClick(nullptr);
  EXPECT_TRUE(browser.opened.empty());
}

// The selection of a UI event system.
class FakeEventSystem final : public IUiEventSystem {
 public:
  platform::GameObject* currentSelectedGameObject() const override { return selected; }
  void SetSelectedGameObject(platform::GameObject* s) override { selected = s; }
  platform::GameObject* selected = nullptr;
};

class RichInputField final : public platform::Component {};
class ToolkitInputField final : public platform::Component {};

TEST_F(RichTextScene, InputFocusFollowsTheSelectedObject) {
  EXPECT_FALSE(RtxUtils::DoesInputFieldHaveFocus<RichInputField>());  // no event system

  FakeEventSystem events;
  RtxUtils::SetEventSystem(&events);
  GameObject& chat = GameObject::Create("ChatInput");
  auto* field = chat.AddComponent<RichInputField>();
  GameObject& toolkit = GameObject::Create("NameInput");
  toolkit.AddComponent<ToolkitInputField>();

  EXPECT_FALSE(RtxUtils::DoesInputFieldHaveFocus<RichInputField>());  // nothing selected
  events.selected = &chat;
  EXPECT_TRUE(RtxUtils::DoesInputFieldHaveFocus<RichInputField>());
  EXPECT_FALSE(RtxUtils::DoesFWKInputFieldHaveFocus<ToolkitInputField>());
  events.selected = &toolkit;
  EXPECT_TRUE(RtxUtils::DoesFWKInputFieldHaveFocus<ToolkitInputField>());
  EXPECT_FALSE(RtxUtils::DoesInputFieldHaveFocus<RichInputField>());

  // An active, enabled field keeps the focus; a disabled one or one on a hidden object loses it.
  events.selected = &chat;
  RtxUtils::DefocusRtxInputFieldIfInactive<RichInputField>();
  EXPECT_EQ(events.selected, &chat);
  field->SetEnabled(false);
  RtxUtils::DefocusRtxInputFieldIfInactive<RichInputField>();
  EXPECT_EQ(events.selected, nullptr);

  field->SetEnabled(true);
  events.selected = &chat;
  chat.SetActive(false);
  RtxUtils::DefocusRtxInputFieldIfInactive<RichInputField>();
  EXPECT_EQ(events.selected, nullptr);

  // A selection that is not an input field of that kind stays.
  events.selected = &toolkit;
  RtxUtils::DefocusRtxInputFieldIfInactive<RichInputField>();
  EXPECT_EQ(events.selected, &toolkit);
  RtxUtils::SetEventSystem(nullptr);
}

}  // namespace
