// The chat panel's view switcher: the chat alone or with the log, the panel shown and hidden by
// the HUD's toggles and the phases, and the panel's height in each view.

#include <gtest/gtest.h>

#include <vector>

#include "client/chat/PooledChatController.h"
#include "client/chat/PooledChatLogFilterController.h"
#include "client/chat/PooledChatTemplates.h"
#include "client/chat/PooledChatViewSwitcher.h"
#include "client/game/GameModelWrites.h"
#include "client/game/GameSimulation.h"
#include "protocol/game/EventMessages.h"
#include "rules/chatlog/ChatLogEntries.h"
#include "client/game/GameInterfaceService.h"
#include "client/game/GameServices.h"
#include "client/chat/PopupControllerChatLogAnchors.h"
#include "client/ui/PopupController.h"
#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiElements.h"
#include "tests/client/chat/ChatTestSupport.h"

namespace {

// The panel is put together by hand from just the parts the switcher uses, without any chat
// windows inside. All references are set before the first frame, so the switcher finds them when
// it begins to run.
struct ViewSwitcher : chattest::InstalledChatFixture {
  ViewSwitcher() {
    SetGamePhase(GamePhase::PLAY, PlayPhase::DISCUSSION);
    platform::GameObject& panel = platform::GameObject::Create("ChatPanel");
    // The height of 1000 is the reference for the heights expected below: 500 for the chat alone
    // and 900 with the log.
    panel.AddComponent<platform::RectTransform>()->SetSizeDelta({800, 1000});
    switcher = panel.AddComponent<PooledChatViewSwitcher>();
    switcher->panelCanvas = panel.AddComponent<platform::CanvasGroup>();
    switcher->ReferenceRect = panel.GetComponent<platform::RectTransform>();
    platform::GameObject& background = platform::GameObject::Create("Background", *panel.transform());
    switcher->BackgroundRect = background.AddComponent<platform::RectTransform>();
    platform::GameObject& log = platform::GameObject::Create("ChatLog", *panel.transform());
    log.AddComponent<platform::RectTransform>();
    switcher->chatLogCanvasGroup = log.AddComponent<platform::CanvasGroup>();
    switcher->ChatFilterGO = &platform::GameObject::Create("Filter", *panel.transform());
    Frame();
  }
  GameInterfaceService& hub() { return GameServices::Instance().Interface(); }
  float BackgroundHeight() const { return switcher->BackgroundRect->sizeDelta().y; }

  PooledChatViewSwitcher* switcher = nullptr;
};

TEST_F(ViewSwitcher, TheLogOpensAndClosesWithItsHeight) {
  EXPECT_EQ(switcher->currentChatWindowView, ChatWindowType::Chat);
  EXPECT_TRUE(hub().IsChatOpen.Data());
  EXPECT_FALSE(switcher->IsChatLogShown());
  EXPECT_FLOAT_EQ(BackgroundHeight(), 500);

  // No frame is stepped between the trigger and the checks, so the switcher has to answer within
  // the call. The log's visibility, the filter, the hub's flag and the height must all change
  // together.
  hub().OnTrigger.Raise(InterfaceTrigger::TOGGLE_CHAT_LOG);
  EXPECT_TRUE(switcher->IsChatLogShown());
  EXPECT_TRUE(switcher->ChatFilterGO->activeSelf());
  EXPECT_TRUE(hub().IsChatLogOpen.Data());
  EXPECT_FLOAT_EQ(BackgroundHeight(), 900);

  // Opening the role list closes the log.
  hub().IsRoleListOpen.Set(true);
  // The hub's flag has to fall along with the view, since other parts of the HUD can read only the
  // flag.
  EXPECT_FALSE(switcher->IsChatLogShown());
  EXPECT_FALSE(hub().IsChatLogOpen.Data());
  EXPECT_FALSE(switcher->ChatFilterGO->activeSelf());
}

TEST_F(ViewSwitcher, ThePanelFollowsTheToggleAndThePhases) {
  hub().OnTrigger.Raise(InterfaceTrigger::TOGGLE_CHAT);
  EXPECT_FALSE(switcher->IsPanelShown());
  EXPECT_FALSE(hub().IsChatOpen.Data());
  // The log's toggle does nothing while the panel is hidden.
  hub().OnTrigger.Raise(InterfaceTrigger::TOGGLE_CHAT_LOG);
  // Were the toggle remembered while hidden, the log would appear as soon as the panel came back.
  EXPECT_FALSE(switcher->IsChatLogShown());
  hub().OnTrigger.Raise(InterfaceTrigger::TOGGLE_CHAT);
  EXPECT_TRUE(switcher->IsPanelShown());

  // With the setting off, the phase hides the panel, and the next discussion brings it back
  // without a toggle from the player.
  settings().KeepUIOpen = false;
  SetGamePhase(GamePhase::PLAY, PlayPhase::WHO_DIED_AND_HOW);
  EXPECT_FALSE(switcher->IsPanelShown());
  SetGamePhase(GamePhase::PLAY, PlayPhase::DISCUSSION);
  EXPECT_TRUE(switcher->IsPanelShown());
  settings().KeepUIOpen = true;
  // The log is opened first so that the last check means something: keeping the interface open
  // spares the panel but still closes the log.
  hub().OnTrigger.Raise(InterfaceTrigger::TOGGLE_CHAT_LOG);
  SetGamePhase(GamePhase::PLAY, PlayPhase::WHO_DIED_AND_HOW);
  EXPECT_TRUE(switcher->IsPanelShown());
  EXPECT_FALSE(switcher->IsChatLogShown());
}

// Remembers the anchors it was lent.
struct RecordingAnchors final : IChatLogPopupAnchorsSeam {
  // Null is recorded as well, because it is how the log takes its anchor back. The order of the
  // calls is therefore kept whole.
  void SetChatLogRoleListPopupAnchor(platform::RectTransform* anchor) override { lent.push_back(anchor); }
  std::vector<platform::RectTransform*> lent;
};

TEST_F(ViewSwitcher, TheOpenLogLendsItsPopupAnchorAndTakesItBackWhenClosed) {
  RecordingAnchors anchors;
  // The recorder is a local, and it is installed by address. It must be taken out again before the
  // test returns, or later calls would reach a dead object.
  SetChatLogPopupAnchors(&anchors);
  platform::GameObject& anchorObject = platform::GameObject::Create("Anchor", *switcher->gameObject()->transform());
  // The anchor is given before the log first opens, since it is lent at the moment of opening.
  switcher->ChatLogRoleListPopupAnchor = anchorObject.AddComponent<platform::RectTransform>();

  // Two toggles open and close the log; the direct call then opens it by another path, and the
  // graveyard closes it from outside. The comparison of the whole list also shows that no step
  // lends or takes back twice.
  switcher->HandleOnClickToggleChatLog();
  switcher->HandleOnClickToggleChatLog();
  switcher->SetViewToChatLog();
  hub().IsGraveyardOpen.Set(true);
  SetChatLogPopupAnchors(nullptr);
  EXPECT_EQ(anchors.lent, (std::vector<platform::RectTransform*>{switcher->ChatLogRoleListPopupAnchor, nullptr,
                                                                 switcher->ChatLogRoleListPopupAnchor, nullptr}))
      << "opened, closed, opened, closed by the graveyard";
}

// The role-list popup of the HUD, which follows the anchor it is given.
struct FollowingRoleListPopup final : IRoleListPopupSeam {
  // Only the address is kept, so the anchor has to outlive the popup's use of it. A test can then
  // compare by identity which anchor the popup sits under.
  void UpdateRoleListAnchorRect(platform::RectTransform& anchor) override { under = &anchor; }
  platform::RectTransform* under = nullptr;
};

TEST(PooledChatPanel, AnOpenRoleListPopupMovesBesideTheLogAndBack) {
  // This test needs a HUD built differently from the ViewSwitcher fixture, so it makes the chat
  // fixture as a local object. The empty TestBody is there because the base class leaves that
  // method pure virtual.
  struct Hud : chattest::InstalledChatFixture {
    void TestBody() override {}
  } world;
  world.SetGamePhase(GamePhase::PLAY, PlayPhase::DISCUSSION);
  platform::GameObject& root = platform::GameObject::Create("Hud");
  root.AddComponent<platform::RectTransform>()->SetSizeDelta({1600, 1200});
  BuildPopupController(root);
  BuildPooledChatPanel(root, false);
  // The bridge between the log and the popups is installed after both have been built.
  InstallPopupControllerChatLogAnchors();
  world.Frames(2);
  auto* popups = root.GetComponentInChildren<PopupController>();
  auto* switcher = root.GetComponentInChildren<PooledChatViewSwitcher>();
  ASSERT_TRUE(popups && switcher);
  platform::GameObject& fallback = platform::GameObject::Create("DefaultAnchor", *root.transform());
  // The default anchor is where the popup returns to when the log closes, so it must exist before
  // the first toggle.
  popups->DefaultRoleListPopupAnchor = fallback.AddComponent<platform::RectTransform>();
  FollowingRoleListPopup popup;
  popups->roleListPopupElementsPanel = &popup;

  switcher->HandleOnClickToggleChatLog();
  ASSERT_NE(switcher->ChatLogRoleListPopupAnchor, nullptr);
  EXPECT_EQ(popups->ChatLogRoleListPopupAnchor.Get(), switcher->ChatLogRoleListPopupAnchor);
  // The controller storing the anchor is not enough; the popup that is already open must be moved
  // under it as well.
  EXPECT_EQ(popup.under, switcher->ChatLogRoleListPopupAnchor);
  switcher->HandleOnClickToggleChatLog();
  EXPECT_EQ(popups->ChatLogRoleListPopupAnchor.Get(), nullptr);
  // Closing clears the log's anchor, and the popup falls back to the default one instead of
  // staying beside a closed log.
  EXPECT_EQ(popup.under, popups->DefaultRoleListPopupAnchor.Get());
  // The popup is destroyed before the fixture, because it was declared later. Clearing both
  // pointers keeps the controller and the bridge from being used after this test.
  popups->roleListPopupElementsPanel = nullptr;
  SetChatLogPopupAnchors(nullptr);
}

TEST(PooledChatPanel, TheHudPanelWiresBothWindowsToTheirSources) {
  struct Panel : chattest::InstalledChatFixture {
    void TestBody() override {}
  } world;
  world.Seat(2, "Ann", "ann");
  world.SetGamePhase(GamePhase::PLAY, PlayPhase::DISCUSSION);
  platform::GameObject& canvas = chattest::ChatFixture::WindowCanvas();
  BuildPooledChatPanel(canvas, true);
  world.Frames(2);
  auto* switcher = canvas.GetComponentInChildren<PooledChatViewSwitcher>();
  ASSERT_NE(switcher, nullptr);
  // The windows are taken from the switcher and not searched for in the tree, which also proves
  // that the switcher was given both, each of the right type.
  PooledChatController* chat = switcher->chatController.Get();
  PooledChatController* log = switcher->chatLogController.Get();
  ASSERT_TRUE(chat && log);
  EXPECT_EQ(chat->chatWindowType, ChatWindowType::Chat);
  EXPECT_EQ(log->chatWindowType, ChatWindowType::ChatLog);

  auto entry = std::make_shared<ChatLogChatMessageEntry>(2, true, "hi");
  // The same entry goes out once on each of the two sources. One line in each window shows that
  // neither listens to the other's source, for then it would hold two. No frame passes first, so
  // the lines are added as the message arrives.
  GameModelWrites::Of(world.sim()->incomingChatMessage).ForceSet(std::make_shared<ChatLogMessage>(entry));
  GameModelWrites::Of(world.sim()->incomingChatLogMessage).ForceSet(std::make_shared<ChatLogMessage>(entry));
  EXPECT_EQ(chat->Lines().size(), 1u);
  EXPECT_EQ(log->Lines().size(), 1u);
  // The log's filter bar, shown with the log, offers the seated player.
  auto* filter = canvas.GetComponentInChildren<PooledChatLogFilterController>(true);
  ASSERT_NE(filter, nullptr);
  EXPECT_FALSE(filter->gameObject()->activeSelf());
  switcher->HandleOnClickToggleChatLog();
  // The filter was inactive until the toggle, so it gets a frame to run before its contents are
  // read.
  world.Frame();
  EXPECT_TRUE(filter->gameObject()->activeSelf());
  EXPECT_EQ(filter->filterMapper().size(), 2u);
}

}  // namespace
