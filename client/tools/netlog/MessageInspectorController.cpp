/*
 * Shows the message log as a list of rows and describes the row that is clicked. Start replays
 * what the log already holds and then listens for more, so old and live messages take the same
 * path through ProcessMessage. Entries and rows are kept side by side, oldest first, and are
 * dropped together once the log's capacity is passed. A click travels from the row's event to the
 * panel, which builds the description and remembers its texts for the copy actions.
 */
#include "client/tools/netlog/MessageInspectorController.h"

#include <algorithm>
#include <cctype>

#include "client/shell/audio/Sounds.h"
#include "client/ui/FWK_Clipboard.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"

namespace {

std::string Lower(std::string text) {
  // The cast to unsigned char is needed because tolower is undefined for negative values, which a
  // signed char yields for bytes above 0x7F.
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

}  // namespace

// ---- rows

void MessageInspectorListItem::Init(const MessageLog::Entry& message) {
  // The entry is stored before the null check, so a null message clears it while the row's labels
  // and colours stay as they were.
  Message = message;
  if (!message) return;
  SetMessageCategory(message->category);
  SetMessageId(message->id);
  SetMessageName(message->name);
}

void MessageInspectorListItem::SetMessageId(int32_t id) {
  if (MessageIdElement) MessageIdElement->SetText(std::to_string(id));
}

void MessageInspectorListItem::SetMessageName(const std::string& name) {
  if (MessageNameElement) MessageNameElement->SetText(name);
  // Stored in lower case because the filter is lowered too, which makes the search ignore case; it
  // is set even when the row has no name label.
  SearchText = Lower(name);
}

void MessageInspectorListItem::SetMessageCategory(MessageCategoryType category) {
  category_ = category;
  const bool home = category == MessageCategoryType::HomeIncoming || category == MessageCategoryType::HomeOutgoing;
  const bool incoming = category == MessageCategoryType::HomeIncoming || category == MessageCategoryType::GameIncoming;
  // Hue tells the server and fill tells the direction: a GameOutgoing row has a white button with
  // a green name, a GameIncoming row a green button with a white name.
  const platform::Color side = home ? darkBlue : darkGreen;
  const platform::Color white{1, 1, 1, 1};
  if (ButtonElement) ButtonElement->SetColor(incoming ? side : white);
  if (MessageNameElement) MessageNameElement->SetColor(incoming ? white : side);
}

void MessageInspectorListItem::HandleClicked() { OnItemSelected.Raise(Index, Message, category_); }

// ---- the panel

void MessageInspectorController::Start() {
  Log().Initialize();
  if (FWK_InputField* filter = FilterInputField.Get())
    Listen(filter->onSubmit, [this](const std::string& value) { HandleFilterSubmit(value); });
  DisplayAccumulatedMessages();
  Listen(Log().OnLogged, [this](const MessageLog::Entry& message) { HandleOnMessage(message); });
  setUp_ = true;
}

bool MessageInspectorController::PassesFilter(const MessageInspectorListItem& row) const {
  return filter_.empty() || row.SearchText.find(filter_) != std::string::npos;
}

void MessageInspectorController::ProcessMessage(const MessageLog::Entry& message, bool isNewMessage) {
  if (!message) return;
  MessageInspectorListItem* row = nullptr;
  if (isNewMessage) {
    messages_.push_back(message);
    // As many as the log keeps: the oldest row takes the newest message.
    if (messages_.size() > Log().Capacity() && !renderers_.empty()) {
      messages_.pop_front();
      // With a capacity of 3, the fourth message drops the first and takes over its row, which
      // then gets Index 4. If that row's object is gone, the null reference leads to a new row
      // below.
      row = renderers_.front().Get();
      renderers_.erase(renderers_.begin());
    }
  }
  if (!row) {
    MessageInspectorListItem* templ = ItemRenderer.Get();
    platform::Transform* parent = ListContentPanel.Get();
    if (!templ || !parent) return;
    row = CreateFromTemplate(*templ, *parent);
    if (!row) return;
    // The template is kept inactive, so its copy has to be switched on.
    row->gameObject()->SetActive(true);
    // Subscribed only when a row is made; doing it again for a reused row would handle each click
    // twice.
    Listen(row->OnItemSelected, [this](int32_t index, const MessageLog::Entry& entry, MessageCategoryType category) {
      HandleOnItemSelected(index, entry, category);
    });
  }
  row->Init(message);
  row->Index = ++rowsMade_;
  // A reused row still stands in its old place at the top, so it is moved to the end to keep the
  // list in order of arrival.
  row->gameObject()->transform()->SetSiblingIndex(static_cast<int>(row->gameObject()->transform()->parent()->childCount()));
  row->gameObject()->SetActive(PassesFilter(*row));
  renderers_.emplace_back(row);
  UpdateMessageCount();
}

void MessageInspectorController::DisplayAccumulatedMessages() {
  for (const MessageLog::Entry& message : Log().Messages()) ProcessMessage(message, true);
  UpdateMessageCount();
}

void MessageInspectorController::UpdateMessageCount() {
  // Counts the messages held, including those whose rows the filter hides.
  if (MessageCount) MessageCount->SetText("Message Count: " + std::to_string(messages_.size()));
}

void MessageInspectorController::SortMessages() {
  // Entries with equal timestamps keep their order; only the entries are sorted, not the rows.
  std::stable_sort(messages_.begin(), messages_.end(),
                   [](const MessageLog::Entry& a, const MessageLog::Entry& b) { return a->timestamp.Ticks < b->timestamp.Ticks; });
}

void MessageInspectorController::HandleFilterSubmit(const std::string& value) {
  // Kept so that rows made or reused later are tested against it as well; an empty value shows
  // every row again.
  filter_ = Lower(value);
  for (const auto& ref : renderers_)
    if (MessageInspectorListItem* row = ref.Get()) row->gameObject()->SetActive(PassesFilter(*row));
}

void MessageInspectorController::HandleOnItemSelected(int32_t, const MessageLog::Entry& message, MessageCategoryType) {
  PlaySound(Sounds::CLICK2);
  const std::string details = GetMessageDetails(message);
  if (MessageDetails) MessageDetails->SetText(details);
}

std::string MessageInspectorController::GetMessageDetails(const MessageLog::Entry& message) {
  if (!message) return {};
  MessageInspect::Details details = MessageInspect::GetMessageDetails(*message);
  // These stay unset until a first message is described, so copying does nothing before that. A
  // message carrying a secret sets the raw and hex texts to empty strings.
  _lastRawJSON = details.rawText;
  _lastRawByteString = details.hexText;
  _lastFormattedMessage = details.formatted;
  return details.formatted;
}

void MessageInspectorController::CopyFormattedMessageToClipBoard() const {
  if (_lastFormattedMessage) FWK_Clipboard::SetClipboard(*_lastFormattedMessage);
}

void MessageInspectorController::CopyJSONMessageToClipboard() const {
  if (_lastRawJSON) FWK_Clipboard::SetClipboard(*_lastRawJSON);
}

void MessageInspectorController::CopyMessageBytesToClipBoard() const {
  if (_lastRawByteString) FWK_Clipboard::SetClipboard(*_lastRawByteString);
}
