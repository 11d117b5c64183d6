/*
 * Builds the rows of the pooled chat from one template per line kind. GetLaneId gives the kind's
 * number as the lane, which keeps recycled rows apart by kind, and CreateItem copies the kind's
 * template when a new row is asked for. Start hides the templates themselves.
 */
#include "client/chat/ChatItemFactory.h"

#include "client/chat/BaseChatPoolItem.h"
#include "client/chat/ChatItemData.h"
#include "platform/core/GameObject.h"
#include "platform/core/PlatformLog.h"
#include "platform/core/Templates.h"
#include "platform/core/Transform.h"

using FWK::Pooling::PoolItem;
using FWK::Pooling::PoolItemData;

PoolItem* ChatItemFactory::TemplateFor(ChatItemType kind) const {
  // Kinds count from 1 and the array from 0: kind 1 takes slot 0, kind 31 slot 30, and a kind of 0
  // gives -1 and is refused.
  const int32_t index = static_cast<int32_t>(kind) - 1;
  if (index < 0 || index >= kKindCount) return nullptr;
  return templates[static_cast<size_t>(index)].Get();
}

void ChatItemFactory::Start() {
  for (platform::Ref<PoolItem>& row : templates) {
    if (PoolItem* item = row.Get()) item->gameObject()->SetActive(false);
  }
}

PoolItem* ChatItemFactory::CreateItem(const PoolItemData& data) {
  const auto* line = dynamic_cast<const ChatItemData*>(&data);
  if (!line) {
    platform::PlatformLog(platform::LogLevel::Error, "ChatItemFactor got bad data!");
    return nullptr;
  }
  PoolItem* model = TemplateFor(line->chatItemType);
  // The copy is made from the template's key, so a template object without a key counts as
  // missing.
  if (!model || model->gameObject()->templateKey().empty()) {
    platform::PlatformLog(platform::LogLevel::Error,
                          "ChatItemFactor failed to get template for " + ToString(line->chatItemType));
    return nullptr;
  }
  platform::Transform* parent = model->gameObject()->transform()->parent();
  platform::GameObject* copy = platform::Templates::Instantiate(model->gameObject()->templateKey(), parent);
  PoolItem* row = copy ? copy->GetComponent<PoolItem>() : nullptr;
  if (!row) {
    platform::PlatformLog(platform::LogLevel::Error,
                          "ChatItemFactor failed to get template for " + ToString(line->chatItemType));
  }
  // A null row fails this cast too, so the error above ends in a null result.
  if (auto* chatRow = dynamic_cast<BaseChatPoolItem*>(row)) chatRow->chatStyles = chatStyles;
  return row;
}

int32_t ChatItemFactory::GetLaneId(const PoolItemData& data) {
  const auto* line = dynamic_cast<const ChatItemData*>(&data);
  if (!line) {
    platform::PlatformLog(platform::LogLevel::Error, "GetLaneId got bad data!");
    return -1;
  }
  return static_cast<int32_t>(line->chatItemType);
}
