/*
 * Keeps the chat panel's height in step with the game phase and fits the parts inside it.
 * FitHeightToPhase remembers the full height, asks WantedHeight for the current one and resizes
 * both windows; ValidateScale then sizes the background and chat area for the open view. It runs
 * at the start, on game info changes and from LateUpdate.
 */
#include "client/chat/PooledChatViewSwitcher.h"

#include <algorithm>

#include "client/chat/ChatGame.h"
#include "client/chat/PooledChatController.h"
#include "client/game/GameObservations.h"
#include "client/game/GameSimulation.h"
#include "client/ui/PoolItemsContainer.h"
#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollView.h"

void PooledChatViewSwitcher::Start() {
  ChatViewSwitcherBase<PooledChatController>::Start();
  FitHeightToPhase();
  if (GameSimulation* sim = ChatGame().Game().GetCurrentGameSim(); sim && sim->observations)
    subscriptions_ += sim->observations->gameInfo.OnDataChanged.Subscribe([this](const auto&) { FitHeightToPhase(); });
}

float PooledChatViewSwitcher::WantedHeight() const {
  const bool lobby = ChatGame().Game().IsLobbyPhase();
  // With a full height of 420 and a lobby height of 320 the lobby gets 320; with a full height of
  // 300 it stays at 300, since the lobby never enlarges the panel.
  return lobby && LobbyChatHeight > 0 ? std::min(LobbyChatHeight, fullHeight_) : fullHeight_;
}

void PooledChatViewSwitcher::FitHeightToPhase() {
  if (!ReferenceRect) return;
  // Say the full height is 420 and the lobby's 320: finding 320 here leaves the full height alone,
  // while finding 500 makes 500 the new one.
  const platform::Vector2 size = ReferenceRect->sizeDelta();
  // Any height but the lobby's own is the panel's full one (the layout's, or the template's).
  if (fullHeight_ <= 0 || (size.y != fullHeight_ && size.y != std::min(LobbyChatHeight, fullHeight_))) fullHeight_ = size.y;
  const float height = WantedHeight();
  // This runs every frame, so an unchanged height must end here, before the lists are reconciled
  // and the chat is scrolled.
  if (height <= 0 || size.y == height) return;
  ReferenceRect->SetSizeDelta({size.x, height});
  for (PooledChatController* window : {chatController.Get(), chatLogController.Get()}) {
    if (!window) continue;
    if (FWK::Pooling::PoolItemsContainer* list = window->poolItems.Get()) {
      if (platform::RectTransform* view = list->viewPort.Get()) view->SetSizeDelta({view->sizeDelta().x, height});
      list->SetForReconcile();
    }
    if (platform::Scrollbar* bar = window->chatScrollBar.Get())
      if (auto* track = bar->gameObject()->GetComponent<platform::RectTransform>())
        track->SetSizeDelta({track->sizeDelta().x, height});
  }
  if (chatLogCanvasGroup)
    if (auto* group = chatLogCanvasGroup->gameObject()->GetComponent<platform::RectTransform>())
      group->SetSizeDelta({group->sizeDelta().x, height});
  // Has to follow the resize above, because it reads the panel's new height.
  ValidateScale();
  if (chatController) chatController->DoDelayedScrollToBottom();
}

void PooledChatViewSwitcher::ValidateScale() {
  if (!BackgroundRect || !ReferenceRect) return;
  const float pct =
      currentChatWindowView == ChatWindowType::ChatLog ? BackgroundChatLogMaxHeightPct : BackgroundChatMaxHeightPct;
  const float height = ReferenceRect->rect().height * pct;
  BackgroundRect->SetSizeDelta({BackgroundRect->sizeDelta().x, height});
  if (ChatRect) ChatRect->SetSizeDelta({ChatRect->sizeDelta().x, height});
}
