// The modifier popup in a live game: which role clicks open it, toggling on the same card,
// replacing one card's popup by another's, closing on other clicks and on name picking, and the
// description's wrap limit.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "client/game/GameServices.h"
#include "client/hud/GameModifierPopup.h"
#include "platform/core/Templates.h"
#include "tests/client/hud/HudTestSupport.h"
#include "tests/support/EngineScope.h"

namespace {

// Every test drives the popup through panel, which stays null when the canvas or its panel cannot
// be found, so each test asserts it before using any helper.
struct GameModifierPopupTest : hudtest::HudFixture {
  GameModifierPopupTest() {
    GameServices::Instance().Logging().Init(gameLog);
    StartGame();
    SetGamePhase(GamePhase::LOBBY);
    platform::GameObject* root = platform::Templates::Instantiate(HudCanvasKey(HudCanvas::GameModifierPopupElementsCanvas, phone));
    Frame();
    panel = root ? root->GetComponentInChildren<GameModifierPopupElementsPanel>(true) : nullptr;
    // Only VIP and SLOW_MODE get display data. Each description is a plain key, such as
    // GUI_DESC_VIP, which a test can read back from the popup's text. The table hangs on the
    // template, so it has to be in place before a popup is opened.
    auto table = std::make_shared<UIRoleData>();
    for (const Role role : {Role::VIP, Role::SLOW_MODE}) {
      UIRoleDataInstance entry;
      entry.role = role;
      entry.roleDesc = "GUI_DESC_" + std::string(platform::EnumName(role));
      table->hostOptionsDataList.push_back(entry);
    }
    if (panel) panel->gameModifierPopupTemplate->roleData = table;
  }
  static RoleClickData Click(Role role) {
    RoleClickData data;
    data.role = role;
    return data;
  }
  // Asks the panel again on each call, because a pointer kept across Settle could belong to a
  // popup that has been destroyed.
  GameModifierPopupController* Open() { return panel->OpenPopup(); }
  // NONE stands for no open popup, so comparing with a real role also checks that a popup exists.
  Role OpenRole() { return Open() ? Open()->CurrentRole : Role::NONE; }
  void Settle() { Frame(); }  // destroyed objects go at the end of the frame

  GameModifierPopupElementsPanel* panel = nullptr;
};

TEST_F(GameModifierPopupTest, OnlyAPlainLeftClickOnAModifierCardOpensIt) {
  ASSERT_NE(panel, nullptr);
  struct Case {
    const char* name;
    RoleClickData data;
  };
  std::vector<Case> cases;
  // Starts from a plain VIP click, which would open a popup by itself, and spoils one property of
  // it. The refusal can then come only from that property.
  auto add = [&](const char* name, auto change) {
    RoleClickData d = Click(Role::VIP);
    change(d);
    cases.push_back({name, d});
  };
  add("right", [](RoleClickData& d) { d.button = PointerButton::Right; });
  add("middle", [](RoleClickData& d) { d.button = PointerButton::Middle; });
  add("shift", [](RoleClickData& d) { d.isShift = true; });
  add("control", [](RoleClickData& d) { d.isControl = true; });
  add("mention", [](RoleClickData& d) { d.isMention = true; });
  add("not a modifier", [](RoleClickData& d) { d.role = Role::SHERIFF; });
  add("none", [](RoleClickData& d) { d.role = Role::NONE; });
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts with a SLOW_MODE popup open, so the check can tell a click that closes from
    // one that is ignored. This needs the case before to have closed its popup: otherwise this
    // click would toggle it shut and the ASSERT below would end the test.
    panel->HandleOnRoleClicked(Click(Role::SLOW_MODE));
    Settle();
    ASSERT_EQ(OpenRole(), Role::SLOW_MODE);
    panel->HandleOnRoleClicked(c.data);
    Settle();
    EXPECT_EQ(Open(), nullptr) << "closes the open popup and opens none";
  }
}

TEST_F(GameModifierPopupTest, TheSameCardTogglesAndAnotherCardReplacesIt) {
  ASSERT_NE(panel, nullptr);
  GameInterfaceService& hub = GameServices::Instance().Interface();
  // The clicks go through the hub here, so the panel's subscription is covered along with its
  // handler.
  hub.OnRoleClicked.ForceSet(Click(Role::VIP));
  Settle();
  ASSERT_EQ(OpenRole(), Role::VIP);
  EXPECT_TRUE(Open()->gameObject()->activeSelf());
  EXPECT_EQ(Open()->descText->text(), "GUI_DESC_VIP");
  hub.OnRoleClicked.ForceSet(Click(Role::SLOW_MODE));
  Settle();
  EXPECT_EQ(OpenRole(), Role::SLOW_MODE);
  std::vector<GameModifierPopupController*> shown;
  // Counted after the frame has ended, since a replaced popup remains in the hierarchy until then.
  panel->gameObject()->GetComponentsInChildren(shown, false);
  EXPECT_EQ(shown.size(), 1u) << "at most one";
  // The hub already holds this same click. ForceSet still has to deliver it, as the second click
  // on a card is what closes its popup.
  hub.OnRoleClicked.ForceSet(Click(Role::SLOW_MODE));
  Settle();
  EXPECT_EQ(Open(), nullptr);

  hub.OnRoleClicked.ForceSet(Click(Role::VIP));
  Settle();
  ASSERT_NE(Open(), nullptr);
  // An empty keyword click is enough: that a click arrived matters, not what it names.
  hub.OnKeywordClicked.ForceSet(KeywordClickData{});
  Settle();
  EXPECT_EQ(Open(), nullptr) << "a keyword click closes it";
}

TEST_F(GameModifierPopupTest, NamePickingClosesIt) {
  ASSERT_NE(panel, nullptr);
  panel->HandleOnRoleClicked(Click(Role::VIP));
  Settle();
  ASSERT_NE(Open(), nullptr);
  // The fixture left the game in the lobby, so this is a real change of phase with the popup still
  // open.
  SetGamePhase(GamePhase::PICK_NAMES);
  Settle();
  EXPECT_EQ(Open(), nullptr);
}

TEST_F(GameModifierPopupTest, ACardWithoutDisplayDataLogsAndKeepsTheTemplatesTexts) {
  ASSERT_NE(panel, nullptr);
  // Swapped before the click, so the lookup for VIP finds no row. The popup must open all the
  // same, and the miss is reported in the engine log.
  panel->gameModifierPopupTemplate->roleData = std::make_shared<UIRoleData>();
  panel->HandleOnRoleClicked(Click(Role::VIP));
  Settle();
  ASSERT_NE(Open(), nullptr);
  EXPECT_EQ(Open()->descText->text(), "");
  EXPECT_TRUE(testsupport::HasLine(engineLog, "Failed to find role data for VIP"));
}

TEST_F(GameModifierPopupTest, OnlyALongDescriptionWrapsAtTheFixedWidth) {
  ASSERT_NE(panel, nullptr);
  panel->HandleOnRoleClicked(Click(Role::VIP));
  Settle();
  GameModifierPopupController* popup = Open();
  ASSERT_NE(popup, nullptr);
  // One popup takes all three texts in turn. 75 characters are still within the limit and 76 are
  // over it; the 10 after them proves that a short text switches the wrapping off again.
  for (const auto& [length, wraps] : std::vector<std::pair<size_t, bool>>{{75, false}, {76, true}, {10, false}}) {
    SCOPED_TRACE(length);
    popup->SetText(std::string(length, 'a'));
    EXPECT_EQ(popup->layoutElement->enabled(), wraps);
  }
  // Each of these letters takes two bytes in UTF-8, so the text is 75 characters but 150 bytes.
  // Counting bytes would enable the layout element.
  std::string accented;
  for (int i = 0; i < 75; ++i) accented += "\xC3\xA9";
  popup->SetText(accented);
  EXPECT_FALSE(popup->layoutElement->enabled()) << "the limit counts characters, not bytes";
}

}  // namespace
