// The pooled chat window's history under the pointer: the wheel, a drag over the lines and the
// scroll bar move it, a reader who scrolled up keeps their lines while new ones arrive, and the
// window comes back to the newest line when it is shown again.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "client/chat/PooledChatController.h"
#include "client/chat/PooledChatTemplates.h"
#include "client/game/GameInterfaceService.h"
#include "client/game/GameModelWrites.h"
#include "client/game/GameServices.h"
#include "client/game/GameSimulation.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Scrollbar.h"
#include "protocol/game/EventMessages.h"
#include "rules/chatlog/ChatLogEntries.h"
#include "platform/ui/text/FontLibrary.h"
#include "tests/client/chat/ChatTestSupport.h"
#include "tests/support/ShippedContent.h"

namespace {

// Every test fills the window through Say, moves it with pointer input as a player would, and then
// reads the result as line indices, so the checks do not depend on how high a row is.
struct ChatScrolling : chattest::InstalledChatFixture {
  // Rows size themselves to their text, which needs the shipped fonts.
  static void SetUpTestSuite() {
    platform::FontLibrary::Global().RegisterBundledFonts(testsupport::ShippedContentRoot().string());
  }

  ChatScrolling() {
    Seat(2, "Ann", "ann");
    SetGamePhase(GamePhase::PLAY, PlayPhase::DISCUSSION);
    platform::GameObject& canvas = platform::GameObject::Create("Canvas");
    canvas.AddComponent<platform::RectTransform>();
    canvas.AddComponent<platform::Canvas>();
    BuildPooledChatWindow(canvas, false);
    window = canvas.GetComponentInChildren<PooledChatController>();
    scroll = canvas.GetComponentInChildren<platform::ScrollRect>();
    Frames(2);
  }

  void Say(int n) {
    for (int i = 0; i < n; ++i) {
      auto entry = std::make_shared<ChatLogChatMessageEntry>(2, true, "line " + std::to_string(next++));
      entry->showInChat = true;
      GameModelWrites::Of(sim()->incomingChatMessage).ForceSet(std::make_shared<ChatLogMessage>(entry));
    }
    Frames(3);
  }

  // The centre of a rect on the screen.
  static platform::Vector2 CentreOf(const platform::RectTransform& rect) {
    // Corners 0 and 2 lie opposite each other, bottom left and top right, so their average is the
    // centre: (100, 50) and (300, 250) give (200, 150).
    const auto corners = rect.GetWorldCorners();
    return {(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
  }
  platform::Vector2 ViewCentre() const { return CentreOf(*scroll->viewRect()); }

  // The line at the viewport's lower edge, by its index in the list.
  int32_t LowestShownLine() const {
    const FWK::Pooling::PoolItemsContainer& list = *window->poolItems;
    platform::RectTransform* content = scroll->content();
    const float height = content->rect().height;
    const float view = scroll->viewRect()->rect().height;
    // Offsets count down from the content's top, while the anchored position is 0 at the newest
    // end and falls as the view moves up. With content 1000 high and a view of 400, position 0
    // gives a lower edge of 1000, and -600 gives 400, the oldest end. The larger height is taken
    // so that content shorter than the view still counts as fully shown.
    const float bottom = content->anchoredPosition().y + std::max(height, view);
    int32_t lowest = -1;
    // The lines are in order, so the last one that starts above the edge wins. One that shows by a
    // single unit or less is not counted, and an empty list gives -1, the same as NewestLine.
    for (const auto& line : list.itemData())
      if (line->StartOffset < bottom - 1) lowest = line->DataIdx;
    return lowest;
  }
  int32_t NewestLine() const { return static_cast<int32_t>(window->poolItems->itemData().size()) - 1; }

  // Positive steps move towards older lines. The pointer is placed over the view first, so that
  // the wheel acts on the chat.
  void Wheel(float steps) {
    uiInput.PointerMove(ViewCentre());
    uiInput.Scroll(ViewCentre(), {0, steps});
    Frames(2);
  }
  // The way is covered in four equal moves with a frame after each, so the window sees a drag and
  // not a jump; 150 units become steps of 37.5. With release false the button stays down, and the
  // caller must send the PointerUp itself.
  void Drag(platform::Vector2 from, platform::Vector2 to, bool release = true) {
    uiInput.PointerMove(from);
    uiInput.PointerDown(from);
    Frame();
    for (int i = 1; i <= 4; ++i) {
      uiInput.PointerMove(from + (to - from) * (static_cast<float>(i) / 4));
      Frame();
    }
    if (release) {
      uiInput.PointerUp(to);
      Frames(2);
    }
  }

  PooledChatController* window = nullptr;
  platform::ScrollRect* scroll = nullptr;
  int next = 0;
};

TEST_F(ChatScrolling, TheWheelShowsOlderLinesAndANewLineKeepsTheReadersPlace) {
  Say(40);
  ASSERT_EQ(NewestLine(), 39);
  EXPECT_EQ(LowestShownLine(), 39) << "the window opens on its newest line";
  // The bar's value is 0 at the newest line and 1 at the oldest.
  EXPECT_NEAR(window->chatScrollBar->value(), 0, 1e-4);

  Wheel(4);
  const int32_t reading = LowestShownLine();
  EXPECT_LT(reading, 39) << "wheel up shows what is above";
  EXPECT_GT(window->chatScrollBar->value(), 0);

  Say(3);
  // Indices count from the oldest line, so the same index after the list grew from 40 to 43 means
  // that the reader's line has not moved.
  EXPECT_EQ(LowestShownLine(), reading) << "new lines arrive below without moving the reader";

  // Far more steps than the history needs, to show that the view stops at its end. It also puts
  // the reader back at the newest line, which the following check depends on.
  Wheel(-100);
  EXPECT_EQ(LowestShownLine(), NewestLine()) << "wheel down stops at the newest line";
  Say(2);
  EXPECT_EQ(LowestShownLine(), NewestLine()) << "at the newest end the view follows the new lines";
}

TEST_F(ChatScrolling, DraggingTheLinesScrollsAndShowingTheWindowAgainReturnsToTheNewest) {
  Say(40);
  // Without inertia the view stops with the pointer, so the result comes from the drag alone.
  scroll->SetInertia(false);
  const platform::Vector2 centre = ViewCentre();
  Drag(centre, centre - platform::Vector2{0, 150});
  EXPECT_LT(LowestShownLine(), 39) << "pulling the lines down shows older ones";
  EXPECT_FALSE(GameServices::Instance().Interface().IsChatScrolling) << "only the bar holds the town's walk";

  // Both calls fall in one frame; the return to the newest line must come from the window being
  // shown again, not from time spent hidden.
  window->gameObject()->SetActive(false);
  window->gameObject()->SetActive(true);
  Frames(2);
  EXPECT_EQ(LowestShownLine(), 39);
}

TEST_F(ChatScrolling, TheBarScrollsTheHistoryAndHoldsTheTownWhileDragged) {
  Say(40);
  platform::Scrollbar* bar = window->chatScrollBar.Get();
  ASSERT_NE(bar, nullptr);
  auto* track = bar->gameObject()->GetComponent<platform::RectTransform>();
  const auto corners = track->GetWorldCorners();
  // Two units above the track's lower end lies on the handle, since the window opens with the bar
  // at its bottom.
  const platform::Vector2 handleAtBottom{(corners[0].x + corners[2].x) / 2, corners[0].y + 2};
  // The drag ends 50 units beyond the track, so the value has to be held at 1.
  const platform::Vector2 top{handleAtBottom.x, corners[2].y + 50};

  GameInterfaceService& hub = GameServices::Instance().Interface();
  // The button is kept down because the flag can only be seen while the bar is held.
  Drag(handleAtBottom, top, false);
  EXPECT_TRUE(hub.IsChatScrolling) << "the town does not walk while the bar is held";
  uiInput.PointerUp(top);
  Frames(2);
  EXPECT_FALSE(hub.IsChatScrolling);
  EXPECT_NEAR(bar->value(), 1, 1e-4);
  // The view's top edge, in offsets down from the content's top: 0 shows the oldest line first.
  platform::RectTransform* content = scroll->content();
  // With the example of 1000 and 400, the oldest end has position -600, and -600 + 1000 - 400
  // gives 0.
  const float topEdge = content->anchoredPosition().y + content->rect().height - scroll->viewRect()->rect().height;
  EXPECT_NEAR(topEdge, 0, 0.5f) << "the bar at the top shows the oldest line";
  EXPECT_LT(LowestShownLine(), 20);
}

}  // namespace
