#pragma once
// The base of every pooled chat row: the text's font and size from the player's settings, the
// named colour styles, the chat log's outline, the arrival animation and the height reports
// that let the recycled list lay its lines out. A row kind supplies how it fills its text
// (Validate) and may mark the lines of the filtered player its own way (SetOutline).

#include <cstdint>

#include "client/chat/ChatItemData.h"
#include "client/chat/ChatRowStyle.h"
#include "client/ui/PoolItemsContainer.h"
#include "client/ui/UiStyle.h"
#include "platform/core/Event.h"

namespace platform {
class RectTransform;
}

class BaseChatPoolItem : public FWK::Pooling::PoolItem, public ChatRowStyle {
 public:
  // Parts of the row template besides those of every row (ChatRowStyle); any may be absent.
  platform::RectTransform* textRect = nullptr;
  platform::TextLabel* textField = nullptr;

  // Font sizes of the four text-size settings.
  int32_t SmallTextSize = static_cast<int32_t>(UiStyle::Type::Small);
  int32_t NormalTextSize = static_cast<int32_t>(UiStyle::Type::Chat);
  int32_t LargeTextSize = static_cast<int32_t>(UiStyle::Type::Heading);
  int32_t ExtraLargeTextSize = static_cast<int32_t>(UiStyle::Type::Title);

  std::string chatStyleKey;
  const PooledChatStyles* chatStyles = nullptr;

  // The text width in the chat and in the chat log, and heights added to the measured text.
  float magicChatWidthNumber = 711;
  float magicChatLogWidthNumber = 700;
  float magicVerticalTextNudge = 0;
  float magicVerticalRectNudge = 0;

  int32_t setToSize = 0;  // the font size applied
  int32_t textSize = 0;   // the text-size setting applied
  bool doInitialValidation = false;
  bool m_showNamesHostOption = true;
  std::shared_ptr<ChatItemPoolEvents> chatItemPoolEvents;

  void Activate(std::shared_ptr<FWK::Pooling::PoolItemData> data, std::shared_ptr<FWK::Pooling::ItemPoolEvents> events,
                int32_t laneId) override;
  void OnRectTransformDimensionsChange() override;
  void Free() override;
  virtual void SetFont();
  virtual void SetTextSize(int32_t size, bool doSetBounds);
  virtual void SendSizeChange();
  virtual void SendSize(float height);
  virtual void SetBounds(const std::string& decodedText);
  virtual void HandleOnTextSizeSettingChanged(int32_t size);
  virtual void HandleOnChatFilterChanged(const PooledChatLogFilterData& filter);
  virtual void SetOutline(const PooledChatLogFilterData& filter);
  void OnDisable() override;
  void OnDestroy() override;
  // Fills the row from its line; forced, it rebuilds the text even while the line is shown.
  virtual void Validate(bool forceRevalidate);
  virtual void Animate();
  virtual void SetChatStyle(const std::string& key);
  void Revalidate() { Validate(true); }

  void SetChatWindowType(ChatWindowType type) { chatWindowType_ = type; }
  // A new message always rebuilds the text.
  void SetChatLogMessage(std::shared_ptr<ChatLogMessage> message);

  // The line this row shows, or null.
  ChatItemData* itemData() const { return dynamic_cast<ChatItemData*>(Data.get()); }

 protected:
  platform::TextLabel* ColouredText() const override { return textField; }

 private:
  void DropLineSubscriptions();

  platform::Subscription revalidate_;
  platform::Subscription textSizeChanged_;
  platform::Subscription filterChanged_;
};

// A row with an icon of its own.
class BaseChatImagePoolItem : public BaseChatPoolItem {
 public:
  platform::Image* ItemImage = nullptr;
};
