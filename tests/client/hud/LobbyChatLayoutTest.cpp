// The lobby's chat window, as the game's canvas lays it out: shorter than the day's, so the
// middle of the town square reads above it, with both windows' scroll areas fitted to it; the
// names give it back its full height, and a second game's lobby shortens it again.

#include <gtest/gtest.h>

#include <array>

#include "client/chat/PooledChatController.h"
#include "client/chat/PooledChatViewSwitcher.h"
#include "client/ui/GameCanvasTable.h"
#include "client/ui/PoolItemsContainer.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollView.h"
#include "tests/client/hud/HudTestSupport.h"

namespace {

struct Span {
  float bottom, top;
};

Span VerticalSpan(const platform::Transform& t) {
  const auto* rect = dynamic_cast<const platform::RectTransform*>(&t);
  if (!rect) return {0, 0};
  const std::array<platform::Vector3, 4> corners = rect->GetWorldCorners();
  return {corners[0].y, corners[1].y};
}

struct LobbyChatLayoutTest : hudtest::HudFixture {
  PooledChatViewSwitcher* Panel() {
    GameCanvas* canvas = manager->Instance(HudCanvas::PooledChatElementsCanvas, phone);
    return canvas ? canvas->gameObject()->GetComponentInChildren<PooledChatViewSwitcher>() : nullptr;
  }
  // The panel's span, with every scroll area checked to cover exactly that span.
  Span CheckedPanelSpan(PooledChatViewSwitcher& panel) {
    const Span whole = VerticalSpan(*panel.transform());
    for (PooledChatController* window : {panel.chatController.Get(), panel.chatLogController.Get()}) {
      if (!window) {
        ADD_FAILURE() << "a chat window is missing";
        continue;
      }
      const Span view = VerticalSpan(*window->poolItems->viewPort);
      const Span bar = VerticalSpan(*window->chatScrollBar->transform());
      EXPECT_NEAR(view.bottom, whole.bottom, 0.5f) << window->gameObject()->name();
      EXPECT_NEAR(view.top, whole.top, 0.5f) << window->gameObject()->name();
      EXPECT_NEAR(bar.bottom, whole.bottom, 0.5f) << window->gameObject()->name();
      EXPECT_NEAR(bar.top, whole.top, 0.5f) << window->gameObject()->name();
    }
    return whole;
  }
};

TEST_F(LobbyChatLayoutTest, TheLobbysChatLeavesTheSquaresMiddleAndTheDayGivesItsHeightBack) {
  StartGame();
  input.SetScreen(1600, 1200);
  SetGamePhase(GamePhase::LOBBY);
  StartManager();
  Frames(2);
  PooledChatViewSwitcher* panel = Panel();
  ASSERT_NE(panel, nullptr);
  const Span lobby = CheckedPanelSpan(*panel);
  // The square's middle is the screen's: the lobby's chat keeps to the lower part below it.
  EXPECT_LT(lobby.top, 1200.0f * 0.4f) << "the chat reaches up into the square's middle in the lobby";

  SetGamePhase(GamePhase::PICK_NAMES);
  Frames(2);
  ASSERT_EQ(Panel(), panel) << "the chat keeps its canvas through the phases";
  const Span names = CheckedPanelSpan(*panel);
  EXPECT_NEAR(names.bottom, lobby.bottom, 0.5f) << "the chat stands on the same line";
  EXPECT_GT(names.top - names.bottom, 1.5f * (lobby.top - lobby.bottom));

  SetGamePhase(GamePhase::PLAY, PlayPhase::DISCUSSION);
  Frames(2);
  const Span day = CheckedPanelSpan(*panel);
  EXPECT_NEAR(day.top, names.top, 0.5f);

  SetGamePhase(GamePhase::RESULTS);
  Frames(2);
  SetGamePhase(GamePhase::LOBBY);
  Frames(2);
  const Span again = CheckedPanelSpan(*panel);
  EXPECT_NEAR(again.top, lobby.top, 0.5f);
}

}  // namespace
