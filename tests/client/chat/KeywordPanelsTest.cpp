// The keyword menu and tooltip: which clicks open, switch and close them, the menu's buttons
// and their re-broadcast, the timed hide on the manual clock, the width limiter and the
// placement at the pointer.

#include <gtest/gtest.h>

#include "client/chat/KeywordPanels.h"
#include "client/game/GameServices.h"
#include "client/ui/InputMasks.h"
#include "client/ui/KeywordPopupPlacement.h"
#include "platform/core/GameObject.h"
#include "platform/core/Templates.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/LayoutGroups.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextLabel.h"
#include "tests/client/chat/ChatTestSupport.h"

namespace {

using platform::input::KeyCode;

// Drives the menu and tooltip panels by broadcasting click data through the shared interface
// service and reading back whichever popup each panel reports as open. The constructor registers
// small prefabs by name, builds one of each under the hud object, hands them to the panels as
// templates and then runs a frame. A test sends a click, checks the open popup at once, and runs a
// frame before the next click so that closed popups are gone. Clicks, phase changes and button
// handlers all meet in the same two panels, so the state one step leaves decides what the next one
// does.
struct KeywordPanelsTest : chattest::ChatFixture {
  KeywordPanelsTest() {
    localization->Set({{"KEY_A", "Alpha"}, {"TIP_A", "About alpha"}, {"KEY_B", "Beta"}, {"TIP_B", "About beta"}});
    platform::Templates::Register("KeywordMenu", [](platform::GameObject& root) {
      root.AddComponent<platform::RectTransform>();
      auto* menu = root.AddComponent<KeywordMenuPopupController>();
      menu->KeywordLabel = platform::GameObject::Create("Label", *root.transform()).AddComponent<platform::TextLabel>();
    });
    platform::Templates::Register("KeywordTooltip", [](platform::GameObject& root) {
      root.AddComponent<platform::RectTransform>();
      root.AddComponent<platform::CanvasGroup>();
      auto* tip = root.AddComponent<KeywordTooltipController>();
      tip->tooltipTitle = platform::GameObject::Create("Title", *root.transform()).AddComponent<platform::TextLabel>();
      auto& text = platform::GameObject::Create("Text", *root.transform());
      tip->tooltipText = text.AddComponent<platform::TextLabel>();
      // The layout element sits on the same object as the text it limits; the width test reads its
      // enabled flag to see whether wrapping is on.
      tip->layoutElement = text.AddComponent<platform::LayoutElement>();
      tip->raiseEventIfClickedOutside = root.AddComponent<RaiseEventIfClickedOutside>();
      // Two seconds shown plus one second of fade make three in all, which the timing test samples
      // at 1.9, 2.5 and 3.5 seconds.
      tip->TipDuration = 2;
      tip->FadeDuration = 1;
    });
    // Sets no durations and leaves out the body text, canvas group, layout element and
    // outside-click component, so a tooltip made from it has to open and run with those members
    // unset.
    platform::Templates::Register("KeywordTooltipUntimed", [](platform::GameObject& root) {
      root.AddComponent<platform::RectTransform>();
      auto* tip = root.AddComponent<KeywordTooltipController>();
      tip->tooltipTitle = platform::GameObject::Create("Title", *root.transform()).AddComponent<platform::TextLabel>();
    });
    platform::GameObject& hud = platform::GameObject::Create("Hud");
    hudObject = &hud;
    hud.AddComponent<platform::RectTransform>();
    menuPanel = hud.AddComponent<KeywordMenuPopupElementsPanel>();
    tooltipPanel = hud.AddComponent<KeywordTooltipElementsPanel>();
    platform::GameObject* menuTemplate = platform::Templates::Instantiate("KeywordMenu", hud.transform());
    platform::GameObject* tipTemplate = platform::Templates::Instantiate("KeywordTooltip", hud.transform());
    menuPanel->KeywordMenuPopupTemplate = menuTemplate->GetComponent<KeywordMenuPopupController>();
    tooltipPanel->KeywordTooltipTemplate = tipTemplate->GetComponent<KeywordTooltipController>();
    // A frame passes before any test body, and sounds made during setup are dropped so that tests
    // can compare the whole list of played sounds.
    Frame();
    sounds.Clear();
  }

  // Id 1 takes the Alpha keys and any other id takes the Beta ones. The defaults describe a plain
  // left click, so a test spells out just what differs from that.
  static KeywordClickData Click(int32_t id, PointerButton button = PointerButton::Left, bool shift = false,
                                bool control = false, bool mention = false) {
    KeywordClickData c;
    c.id = id;
    c.keywordKey = id == 1 ? "KEY_A" : "KEY_B";
    c.keywordTooltipKey = id == 1 ? "TIP_A" : "TIP_B";
    c.button = button, c.isShift = shift, c.isControl = control, c.isMention = mention;
    return c;
  }
  void Send(const KeywordClickData& c) { hub().BroadcastKeywordClicked(c); }
  static GameInterfaceService& hub() { return GameServices::Instance().Interface(); }
  // A result of -1 means no open menu. A menu whose own m_id is -1 would read the same, so the
  // test that sets that value compares the menu pointer instead.
  int32_t MenuId() const { return menuPanel->openMenu() ? menuPanel->openMenu()->m_id : -1; }
  std::string Tooltip() const {
    KeywordTooltipController* tip = tooltipPanel->openTooltip();
    return tip ? tip->tooltipTitle->text() : "";
  }

  platform::GameObject* hudObject = nullptr;
  KeywordMenuPopupElementsPanel* menuPanel = nullptr;
  KeywordTooltipElementsPanel* tooltipPanel = nullptr;
};

// The steps share one panel and run in order, so each expected value depends on the clicks before
// it: the first right click on 1 opens its menu, and the identical second one finds it open and
// closes it.
TEST_F(KeywordPanelsTest, RightClicksOpenSwitchAndCloseTheMenu) {
  const auto R = PointerButton::Right;
  struct Step {
    KeywordClickData click;
    int32_t menu;  // the keyword whose menu is open afterwards; -1 none
  } steps[] = {
      {Click(1, R), 1},  {Click(1, R), -1},                   // a second right click closes it
      {Click(1, R), 1},  {Click(2, R), 2},                    // another keyword replaces it
      {Click(2), -1},    {Click(2, R), 2},                    // a left click closes
      {Click(2, PointerButton::Middle), -1}, {Click(1, R), 1},
      {Click(1, R, true), -1}, {Click(1, R), 1},  // shift or control with the right button closes
      {Click(2, R, false, true), -1},
  };
  for (const Step& s : steps) {
    Send(s.click);
    EXPECT_EQ(MenuId(), s.menu) << "after a click on " << s.click.id;
    Frame();
  }
  // The table ends with the menu closed, so this click opens one instead of toggling it away.
  Send(Click(1, R));
  ASSERT_NE(menuPanel->openMenu(), nullptr);
  EXPECT_EQ(menuPanel->openMenu()->KeywordLabel->text(), "Alpha");
  EXPECT_TRUE(menuPanel->openMenu()->gameObject()->activeSelf());
  // A role or a player click closes it too.
  hub().BroadcastRoleClicked(RoleClickData{});
  EXPECT_EQ(menuPanel->openMenu(), nullptr);
  Send(Click(1, R));
  hub().BroadcastPlayerClicked(PlayerClickData{});
  EXPECT_EQ(menuPanel->openMenu(), nullptr);
  Frame();
  // The two children left are the menu and tooltip templates created by the fixture. The frame
  // just before is needed because destruction is checked after a frame, not straight after the
  // close.
  EXPECT_EQ(hudObject->transform()->childCount(), 2) << "closed menus are destroyed; the templates stay";
}

// As with the menu, every step starts from the state the last one left. A left click on 2 while 1
// is open replaces the tooltip, while a right click, a modifier or a mention click ends with none
// open.
TEST_F(KeywordPanelsTest, PlainLeftClicksOpenSwitchAndCloseTheTooltip) {
  const auto L = PointerButton::Left;
  struct Step {
    KeywordClickData click;
    std::string tooltip;
  } steps[] = {
      {Click(1), "Alpha"},        {Click(1), ""},  {Click(1), "Alpha"}, {Click(2), "Beta"},
      {Click(2, L, false, false, true), ""},  // a mention click closes it
      {Click(2), "Beta"},         {Click(2, PointerButton::Right), ""},
      {Click(1), "Alpha"},        {Click(1, L, true), ""},
      {Click(1), "Alpha"},        {Click(1, L, false, true), ""},
  };
  for (const Step& s : steps) {
    Send(s.click);
    EXPECT_EQ(Tooltip(), s.tooltip) << "after a click on " << s.click.id;
    Frame();
  }
  Send(Click(2));
  ASSERT_NE(tooltipPanel->openTooltip(), nullptr);
  EXPECT_EQ(tooltipPanel->openTooltip()->tooltipText->text(), "About beta");
  EXPECT_TRUE(tooltipPanel->openTooltip()->UsesScreenSpaceCamera) << "the tooltip always places in camera mode";
  hub().BroadcastRoleClicked(RoleClickData{});
  EXPECT_EQ(tooltipPanel->openTooltip(), nullptr);
  // A press outside it hides it at once.
  Send(Click(2));
  KeywordTooltipController* tip = tooltipPanel->openTooltip();
  ASSERT_NE(tip, nullptr);
  // The first call fetches the handler and the second invokes it, so the outside press is played
  // without any pointer input.
  tip->raiseEventIfClickedOutside->OnClickedOutside()();
  EXPECT_EQ(tooltipPanel->openTooltip(), nullptr);
}

TEST_F(KeywordPanelsTest, TheMenuButtonsBroadcastTheKeywordAgain) {
  // Records the clicks the test sends as well as those the menu sends. After one right click and
  // one button press, index 0 is the right click and index 1 the menu's own broadcast.
  std::vector<KeywordClickData> broadcasts;
  // The callback writes to the vector by reference. The subscription is declared after it and is
  // therefore destroyed first.
  platform::Subscription s =
      hub().OnKeywordClicked.OnChanged.Subscribe([&](const KeywordClickData& c) { broadcasts.push_back(c); });

  // Show tooltip: the tooltip opens for the keyword and the menu closes.
  Send(Click(1, PointerButton::Right));
  // The handler broadcasts synchronously, so the closed menu and the opened tooltip can be checked
  // without running a frame.
  menuPanel->openMenu()->OnClickShowKeywordTooltip();
  EXPECT_EQ(menuPanel->openMenu(), nullptr);
  EXPECT_EQ(Tooltip(), "Alpha");
  ASSERT_EQ(broadcasts.size(), 2u);
  EXPECT_EQ(broadcasts[1].button, PointerButton::Left);
  // The new click carries the id of the keyword the menu was opened for, which is 1 here, as its
  // previous id.
  EXPECT_EQ(broadcasts[1].prevId, 1);
  EXPECT_EQ(broadcasts[1].keywordTooltipKey, "TIP_A");
  EXPECT_FALSE(broadcasts[1].isMention);
  // The list is compared whole, so this also shows that the right click that opened the menu made
  // no sound.
  EXPECT_EQ(sounds.Played(), std::vector<std::string>{"Audio/UI/ClickSound.wav"});
  Frame();

  // Insert mention: a mention click that closes the tooltip and the menu.
  Send(Click(2, PointerButton::Right));
  menuPanel->openMenu()->OnClickInsertKeywordMention();
  EXPECT_TRUE(broadcasts.back().isMention);
  EXPECT_EQ(broadcasts.back().id, 2);
  EXPECT_EQ(Tooltip(), "");
  EXPECT_EQ(menuPanel->openMenu(), nullptr);
  Frame();

  // With shift held the re-broadcast carries it, so the tooltip panel opens nothing.
  Send(Click(2, PointerButton::Right));
  // The key goes down while the menu is already open, because a right click with shift would not
  // have opened it. The frame lets the key state take hold before the button handler runs.
  KeyDown(KeyCode::RightShift);
  Frame();
  menuPanel->openMenu()->OnClickShowKeywordTooltip();
  EXPECT_TRUE(broadcasts.back().isShift);
  EXPECT_EQ(Tooltip(), "");
  // Released again so that the remaining steps work without a modifier.
  KeyUp(KeyCode::RightShift);
  Frame();

  // A menu without a keyword refuses its keyword buttons and stays; close closes.
  Send(Click(1, PointerButton::Right));
  KeywordMenuPopupController* menu = menuPanel->openMenu();
  // Clears the keyword on the live menu, since a click sent through the panel would give it one.
  menu->m_id = -1;
  sounds.Clear();
  // The count taken here proves that the two refused buttons send nothing; checking the last entry
  // alone would miss a repeat of the same click.
  const size_t before = broadcasts.size();
  menu->OnClickShowKeywordTooltip();
  menu->OnClickInsertKeywordMention();
  EXPECT_EQ(broadcasts.size(), before);
  EXPECT_EQ(menuPanel->openMenu(), menu);
  menu->OnClickClose();
  EXPECT_EQ(menuPanel->openMenu(), nullptr);
  // One error sound for each refused button, in order, and then the click sound of the close
  // button.
  EXPECT_EQ(sounds.Played(),
            (std::vector<std::string>{"Audio/UI/Error.wav", "Audio/UI/Error.wav", "Audio/UI/ClickSound.wav"}));
}

TEST_F(KeywordPanelsTest, WhoDiedAndHowClosesTheMenuButNotTheTooltip) {
  Send(Click(2, PointerButton::Right));
  Frame();
  // An ordinary phase change comes first and leaves the menu open, so the close that follows is
  // due to the particular phase and not to just any change.
  SetGamePhase(GamePhase::PLAY, PlayPhase::DAY);
  EXPECT_NE(menuPanel->openMenu(), nullptr);
  SetGamePhase(GamePhase::PLAY, PlayPhase::WHO_DIED_AND_HOW);
  EXPECT_EQ(menuPanel->openMenu(), nullptr);

  Send(Click(1));
  Frame();
  // The phase is still WHO_DIED_AND_HOW from the first half. Going back to DAY makes the next call
  // a real change, without which the check would prove little.
  SetGamePhase(GamePhase::PLAY, PlayPhase::DAY);
  SetGamePhase(GamePhase::PLAY, PlayPhase::WHO_DIED_AND_HOW);
  EXPECT_EQ(Tooltip(), "Alpha");
}

// Samples the tooltip before its time is up, during the fade and after it, adding up the time
// passed since the click.
TEST_F(KeywordPanelsTest, TheTooltipHidesAfterItsTimeAndFade) {
  Send(Click(1));
  KeywordTooltipController* tip = tooltipPanel->openTooltip();
  ASSERT_NE(tip, nullptr);
  auto* group = tip->gameObject()->GetComponent<platform::CanvasGroup>();
  RunFor(1.9);
  EXPECT_EQ(Tooltip(), "Alpha");
  EXPECT_FLOAT_EQ(group->alpha(), 1);
  // 1.9 and 0.6 make 2.5 seconds, half a second into the one second fade: the tooltip is still
  // open but marked as hiding and partly transparent.
  RunFor(0.6);
  EXPECT_TRUE(tip->isHiding());
  EXPECT_LT(group->alpha(), 1);
  // 3.5 seconds in total is past the 3 that showing and fading take together, so the panel no
  // longer reports a tooltip.
  RunFor(1.0);
  EXPECT_EQ(tooltipPanel->openTooltip(), nullptr);

  // Without a tip duration it stays until a click closes it.
  platform::GameObject* untimed = platform::Templates::Instantiate("KeywordTooltipUntimed", hudObject->transform());
  // Switched off because it serves as a template here, not as a tooltip of its own.
  untimed->SetActive(false);
  tooltipPanel->KeywordTooltipTemplate = untimed->GetComponent<KeywordTooltipController>();
  Send(Click(2));
  // Ten times the three seconds after which the timed tooltip is gone.
  RunFor(30);
  EXPECT_EQ(Tooltip(), "Beta");
}

// The limiter is switched by length: 75 characters leave the layout element off and 76 turn it on.
TEST_F(KeywordPanelsTest, TheWidthLimiterWrapsOnlyLongExplanations) {
  Send(Click(1));
  KeywordTooltipController* tip = tooltipPanel->openTooltip();
  ASSERT_NE(tip, nullptr);
  tip->SetText(std::string(75, 'x'));
  EXPECT_FALSE(tip->layoutElement->enabled());
  tip->SetText(std::string(76, 'x'));
  EXPECT_TRUE(tip->layoutElement->enabled());
  // The accented letter takes two bytes in UTF-8 but counts as one, so 1 + 74 stays at the limit.
  // Counting bytes would give 76 and wrongly turn the limiter on.
  tip->SetText("\xC3\xA9" + std::string(74, 'x'));  // 75 units in 76 bytes
  EXPECT_FALSE(tip->layoutElement->enabled());
}

// Sends the click that would open each popup; with the templates unset both panels must take it
// without opening anything.
TEST_F(KeywordPanelsTest, NoTemplateMeansNoPopup) {
  menuPanel->KeywordMenuPopupTemplate = nullptr;
  tooltipPanel->KeywordTooltipTemplate = nullptr;
  Send(Click(1, PointerButton::Right));
  Send(Click(1));
  EXPECT_EQ(menuPanel->openMenu(), nullptr);
  EXPECT_EQ(tooltipPanel->openTooltip(), nullptr);
}

// The screen is 1000 by 2000 and the offset 120. The pivot is the pointer's share of the screen,
// so 100 of 1000 gives 0.1 and 1500 of 2000 gives 0.75, which makes the popup extend mostly
// towards the farther edges. Above half height the offset is subtracted, 1500 - 120 = 1380;
// otherwise it is added, 400 + 120 = 520.
TEST_F(KeywordPanelsTest, PopupsOpenAwayFromTheNearerEdges) {
  auto* rect = platform::GameObject::Create("Popup").AddComponent<platform::RectTransform>();
  struct Case {
    platform::Vector3 pointer;
    platform::Vector2 pivot;
    float y;
  } cases[] = {
      {{100, 1500, 0}, {0.1f, 0.75f}, 1380},  // upper half: below the pointer
      {{900, 400, 0}, {0.9f, 0.2f}, 520},     // lower half: above it
      {{500, 1000, 0}, {0.5f, 0.5f}, 1120},   // the middle counts as the lower half
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(KeywordPopupPlacement::Place(rect, nullptr, false, 120, c.pointer, 1000, 2000));
    EXPECT_FLOAT_EQ(rect->pivot().x, c.pivot.x);
    EXPECT_FLOAT_EQ(rect->pivot().y, c.pivot.y);
    EXPECT_FLOAT_EQ(rect->position().x, c.pointer.x);
    EXPECT_FLOAT_EQ(rect->position().y, c.y);
  }
  // Camera mode without a camera leaves it where it is; without a rectangle it is refused.
  ASSERT_TRUE(KeywordPopupPlacement::Place(rect, nullptr, true, 120, {10, 10, 0}, 1000, 2000));
  // 1120 is the height left by the last case of the table. The call still reports success although
  // it moved nothing.
  EXPECT_FLOAT_EQ(rect->position().y, 1120);
  EXPECT_FALSE(KeywordPopupPlacement::Place(nullptr, nullptr, true, 120, {10, 10, 0}, 1000, 2000));
  // Exactly one log line, from the call without a rectangle; the missing camera does not log this
  // message.
  EXPECT_EQ(EngineLogCount("no rectangle"), 1u);
}

}  // namespace
