#include "client/chat/PooledChatViewSwitcher.h"

#include "client/chat/PooledChatController.h"
#include "platform/ui/RectTransform.h"

void PooledChatViewSwitcher::ValidateScale() {
  if (!BackgroundRect || !ReferenceRect) return;
  const float pct =
      currentChatWindowView == ChatWindowType::ChatLog ? BackgroundChatLogMaxHeightPct : BackgroundChatMaxHeightPct;
  const float height = ReferenceRect->rect().height * pct;
  BackgroundRect->SetSizeDelta({BackgroundRect->sizeDelta().x, height});
  if (ChatRect) ChatRect->SetSizeDelta({ChatRect->sizeDelta().x, height});
}
