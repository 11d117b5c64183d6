#pragma once
// The developer panel over the message log: one row per logged message (its type number and
// name, coloured by side and direction), a name filter, the running count, and the description
// of the chosen message with copy actions for the description, the raw text and the hex text.
// It holds as many messages as the log's ring; when the ring drops the oldest, its row is
// reused for the newest.

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "client/tools/netlog/MessageLog.h"
#include "client/ui/FWK_InputField.h"
#include "client/ui/UIController.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/TextLabel.h"

class MessageInspectorListItem : public UIController {
 public:
  platform::Event<int32_t, const MessageLog::Entry&, MessageCategoryType> OnItemSelected;
  platform::Ref<platform::TextLabel> MessageIdElement;
  platform::Ref<platform::TextLabel> MessageNameElement;
  platform::Ref<platform::Image> ButtonElement;
  MessageLog::Entry Message;
  std::string SearchText;
  int32_t Index = 0;
  platform::Color darkBlue{0, 0x33 / 255.0f, 0xcc / 255.0f, 1};
  platform::Color darkGreen{0, 0x99 / 255.0f, 0, 1};

  void Init(const MessageLog::Entry& message);
  void SetMessageId(int32_t id);
  void SetMessageName(const std::string& name);
  void SetMessageCategory(MessageCategoryType category);
  MessageCategoryType messageCategory() const { return category_; }
  void HandleClicked();

 private:
  MessageCategoryType category_ = MessageCategoryType::HomeIncoming;
};

class MessageInspectorController : public UIController {
 public:
  platform::Ref<platform::TextLabel> MessageCount;
  platform::Ref<platform::TextLabel> MessageDetails;
  platform::Ref<MessageInspectorListItem> ItemRenderer;
  platform::Ref<platform::Transform> ListContentPanel;
  platform::Ref<FWK_InputField> FilterInputField;

  // The log shown; the process's log unless a test gives its own.
  MessageLog* log = nullptr;

  void Start() override;
  void HandleOnMessage(const MessageLog::Entry& message) { ProcessMessage(message, true); }
  void ProcessMessage(const MessageLog::Entry& message, bool isNewMessage);
  void DisplayAccumulatedMessages();
  void UpdateMessageCount();
  void SortMessages();
  void HandleFilterSubmit(const std::string& value);
  void HandleFilterChanged(const std::string&) {}
  void HandleOnItemSelected(int32_t index, const MessageLog::Entry& message, MessageCategoryType category);
  std::string GetMessageDetails(const MessageLog::Entry& message);
  void CopyFormattedMessageToClipBoard() const;
  void CopyJSONMessageToClipboard() const;
  void CopyMessageBytesToClipBoard() const;

  const std::deque<MessageLog::Entry>& messages() const { return messages_; }
  const std::vector<platform::Ref<MessageInspectorListItem>>& renderers() const { return renderers_; }
  bool isSetUp() const { return setUp_; }

 private:
  MessageLog& Log() { return log ? *log : MessageLog::Instance(); }
  bool PassesFilter(const MessageInspectorListItem& row) const;

  std::deque<MessageLog::Entry> messages_;
  std::vector<platform::Ref<MessageInspectorListItem>> renderers_;
  int32_t rowsMade_ = 0;
  std::string filter_;
  std::optional<std::string> _lastRawJSON;
  std::optional<std::string> _lastRawByteString;
  std::optional<std::string> _lastFormattedMessage;
  bool setUp_ = false;
};
