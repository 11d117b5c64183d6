#pragma once
// Makes the pooled chat's row objects: one template row per line kind, each kind its own lane
// of recycled rows.

#include <array>
#include <cstdint>

#include "client/chat/ChatRowTypes.h"
#include "client/ui/PoolItemsContainer.h"
#include "platform/core/Object.h"

class ChatItemFactory : public FWK::Pooling::PoolItemFactory {
 public:
  static constexpr int32_t kKindCount = 31;

  // The template row of each kind, by kind number minus one (ChatItemTemplate first,
  // ElderTellTemplate last, in the order of ChatItemType). A template is hidden when the
  // factory starts; a new row is a fresh copy of it under the template's own parent.
  std::array<platform::Ref<FWK::Pooling::PoolItem>, kKindCount> templates;
  // The window's styles and notice icons, handed to every row made (may be null).
  const PooledChatStyles* chatStyles = nullptr;

  // The template of a kind; null outside 1 to 31 or when the template is gone.
  FWK::Pooling::PoolItem* TemplateFor(ChatItemType kind) const;

  void Start() override;
  // None, with an error, for data that is not a chat line or a kind without a template.
  FWK::Pooling::PoolItem* CreateItem(const FWK::Pooling::PoolItemData& data) override;
  // The line's kind; -1 with an error for other data.
  int32_t GetLaneId(const FWK::Pooling::PoolItemData& data) override;
};
