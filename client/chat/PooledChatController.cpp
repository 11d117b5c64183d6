/*
 * Fills a chat window's pooled list with lines made from chat log messages. Stored messages are
 * replayed one frame after Start, and feedback messages follow through subscriptions. Both go
 * through AddMessage, which routes an entry to its lines, then ProcessItem, which encodes and
 * filters each one, and Append, which puts it in the list at once or after a delay. A generation
 * number raised by Clear ties waiting lines to the list they were meant for. Two small components
 * at the end set the window's type and track dragging of the scroll bar.
 */
#include "client/chat/PooledChatController.h"

#include "client/chat/ChatGame.h"
#include "client/game/GameInterfaceService.h"
#include "client/game/GameObservations.h"
#include "client/game/GameSimulation.h"
#include "client/shell/audio/Sounds.h"
#include "platform/core/EnumNames.h"
#include "platform/core/PlatformLog.h"
#include "platform/core/Routine.h"
#include "platform/ui/Scrollbar.h"
#include "protocol/game/EventMessages.h"
#include "rules/chatlog/ChatLogEntries.h"

namespace {

void Info(const std::string& text) { platform::PlatformLog(platform::LogLevel::Info, text); }
void Warn(const std::string& text) { platform::PlatformLog(platform::LogLevel::Warning, text); }

// The first row height the list lays a new line out with.
constexpr float kFirstRowHeight = 32;
constexpr const char* kFullMoonKey = "CUSTOM_LOOKUP_FULL_MOON";

using ChatWindowDetail::WaitThen;

}  // namespace

// One event serves all windows, so a subscriber tells them apart by the first argument. The last
// argument is true for lines added while stored messages are replayed.
platform::Event<const PooledChatController&, const ChatItemData&, bool>& PooledChatController::OnLineAdded() {
  static platform::Event<const PooledChatController&, const ChatItemData&, bool> event;
  return event;
}

bool& PooledChatController::hasShownElderTellWarning() {
  // One flag for the whole process, shared by all windows. The function returns a reference, so
  // callers set it through the call.
  static bool shown = false;
  return shown;
}

void PooledChatController::Awake() {
  ScrollToBottom();
  chatItemPoolEvents = std::make_shared<ChatItemPoolEvents>();
  BindList();
}

void PooledChatController::BindList() {
  // Runs from both Awake and Start. The flag keeps Init to a single call, and a missing list
  // leaves it unset so that the later call can still bind.
  if (listBound_ || !poolItems) return;
  poolItems->Init(chatItemPoolEvents);
  listBound_ = true;
}

void PooledChatController::Start() {
  decoderFactory_ = std::make_unique<DecoderFactory>();
  // A window put together after it woke binds its list now.
  BindList();
  ScrollToBottom();
  // The window is passed as a parameter, not captured: the temporary lambda is gone when the
  // routine resumes after the frame, while parameters live on in the coroutine's own frame.
  StartRoutine([](PooledChatController& window) -> platform::Routine {
    co_await platform::NextFrame{};
    window.AfterFirstFrame();
  }(*this));
  StartListening();
}

void PooledChatController::ListenToOwnLines(GameSimulation& sim) {
  listeners_ += sim.feedbackMessage.OnChanged.Subscribe(
      [this](const std::shared_ptr<ChatLogMessage>& m) { HandleFeedbackMessage(m); });
  listeners_ += sim.elderTellingTo.OnChanged.Subscribe([this](int32_t position) { HandleElderTellingToChanged(position); });
}

void PooledChatController::AfterFirstFrame() {
  PopulateChat();
  switch (chatWindowType) {
    case ChatWindowType::ChatLog: ProcessAlreadyJoined(); break;
    case ChatWindowType::Chat:
      ProcessAlreadyJoined();
      // Set after the stored lines have been replayed, so whoever waits for it finds the chat
      // populated.
      ChatGame().Interface().IsChatInitialized.Set(true);
      break;
    case ChatWindowType::Friends: break;
    default: Warn("Unrecognized chatWindowType: " + platform::EnumToString(chatWindowType)); break;
  }
}

void PooledChatController::OnEnable() { ScrollToBottom(); }

void PooledChatController::OnRectTransformDimensionsChange() {
  if (poolItems) poolItems->SetForReconcile();
}

void PooledChatController::AddMessage(const std::shared_ptr<ChatLogMessage>& message, bool playSound, bool skipDelay) {
  if (!message || !message->entry) return;
  const ChatLogEntryBase& entry = *message->entry;
  if (entry.type() == ChatType::DAY_NIGHT) {
    Info(platform::EnumToString(chatWindowType) + " received day/night message during phase " +
         platform::EnumToString(ChatGame().Game().GetCurrentGamePhase()));
  }
  // Routing decides everything that depends on the window: which kinds of line the entry gives,
  // their delays and their sounds. An entry can give several lines or none.
  const ChatRoute route = RouteChatEntry(entry, ChatWindowDetail::RoutingContext(chatWindowType, transformGameMessages),
                                         playSound, skipDelay);
  for (const ChatRouteLine& line : route.lines) ProcessItem(message, line.playChatboxSound, line.kind, line.delaySeconds);
  // Played once per entry, however many lines it has, and not at all if the entry gives this
  // window no line. It is separate from the chatbox sound of each line.
  if (!route.windowSound.empty() && !route.lines.empty()) PlaySound(route.windowSound);
  if (route.fullMoonNotice) PostFullMoonNotice();
}

void PooledChatController::PostFullMoonNotice() {
  GameSimulation* sim = ChatGame().Game().GetCurrentGameSim();
  if (!sim) return;
  const bool chat = chatWindowType == ChatWindowType::Chat;
  auto entry = std::make_shared<ChatLogCustomLookupEntry>(kFullMoonKey);
  // Just one of the two flags is set, matching the test in HandleFeedbackMessage, so the notice
  // belongs to this window's type and not to the other.
  entry->showInChat = chat;
  entry->showInChatLog = !chat;
  sim->PostLocalLine(std::move(entry), chat ? LocalLineWindow::Chat : LocalLineWindow::ChatLog);
  // Lookups arrive quietly; this one is announced in the chat.
  if (chat) PlaySound(Sounds::CHATBOX);
}

void PooledChatController::ProcessItem(const std::shared_ptr<ChatLogMessage>& message, bool playSound,
                                       ChatItemType kind, int16_t delay) {
  if (kind == ChatItemType::None) return;
  auto data = std::make_shared<ChatItemData>();
  data->chatItemType = kind;
  data->chatWindowType = chatWindowType;
  data->mentionPanel = mentionPanel;
  data->Size = kFirstRowHeight;
  data->chatLogMessage = message;
  data->encodedText = EncodeText(message.get(), kind);
  // An empty text means there was no entry, no decoder or nothing to show. The line is dropped
  // here, before it can play a sound or take a row.
  if (data->encodedText.empty()) return;
  if (chatWindowType == ChatWindowType::ChatLog && chatItemPoolEvents) {
    const PooledChatLogFilterData& filter = chatItemPoolEvents->OnChatFilterChanged.Data();
    // The player filter applies to the chat log window alone. It is tested before the sound, so a
    // line that is filtered out stays silent.
    if (filter.IsLimitToPlayerFilterApplied() && !data->MatchesFilter(filter)) return;
  }
  if (playSound) PlaySound(Sounds::CHATBOX);
  AddItemToChat(false, std::move(data), delay);
}

std::string PooledChatController::EncodeText(const ChatLogMessage* message, ChatItemType kind) {
  if (!message || !message->entry) return {};
  // Made on demand, as a line can be encoded before Start has created the factory.
  if (!decoderFactory_) decoderFactory_ = std::make_unique<DecoderFactory>();
  BaseDecoder* decoder = decoderFactory_->GetDecoder(kind);
  if (!decoder) {
    Warn("Failed to find decoder for chatItemType " + platform::EnumToString(kind));
    return {};
  }
  ChatLineContext context;
  context.mentionPanel = mentionPanel;
  context.chatPhase = chatPhase();
  context.chatStyles = &chatStyles.ChatStyles;
  context.chatWindowType = chatWindowType;
  return decoder->Encode(*message, context);
}

void PooledChatController::AddItemToChat(bool, std::shared_ptr<ChatItemData> data, int16_t delay) {
  // Taken now, not when the delay ends. If a line waits with generation 3 and a Clear raises the
  // counter to 4, Append sees the mismatch and drops the line.
  const uint64_t generation = generation_;
  if (delay <= 0) {
    Append(data, generation);
    return;
  }
  // The routine holds a reference object instead of a bare `this` and asks it for the window again
  // after the wait, skipping the line if there is none.
  platform::Ref<PooledChatController> self(this);
  StartRoutine(WaitThen(delay, [self, data, generation] {
    if (PooledChatController* window = self.Get()) window->Append(data, generation);
  }));
}

void PooledChatController::Append(const std::shared_ptr<ChatItemData>& data, uint64_t generation) {
  // A line that waited across a Clear belongs to a list that is gone.
  if (generation != generation_ || !poolItems) return;
  poolItems->AddItemData(data);
  OnLineAdded().Raise(*this, *data, populating_);
}

std::vector<const ChatItemData*> PooledChatController::Lines() const {
  std::vector<const ChatItemData*> lines;
  if (!poolItems) return lines;
  for (const auto& data : poolItems->itemData()) {
    // Rows of another type are skipped. The pointers do not own their lines, so use them before
    // the list changes and do not store them.
    if (const auto* line = dynamic_cast<const ChatItemData*>(data.get())) lines.push_back(line);
  }
  return lines;
}

void PooledChatController::PopulateChat() {
  // Cleared before anything else, so a second call rebuilds the list instead of doubling it, and
  // lines still waiting on a delay are dropped.
  Clear();
  GameSimulation* sim = ChatGame().Game().GetCurrentGameSim();
  if (chatWindowType == ChatWindowType::Friends) {
    Warn("PooledChatController does not yet implement Friends.");
    return;
  }
  if (!sim) return;
  populating_ = true;
  // Replayed without sounds and with delays skipped, so old lines do not trickle in. Skipping the
  // delays also matters for `populating_`: a line appended later would be announced as new.
  for (const auto& message : ChatWindowDetail::StoredLines(*sim, chatWindowType)) AddMessage(message, false, true);
  populating_ = false;
}

void PooledChatController::Clear() {
  Info("PooledChatController::Clear");
  ++generation_;
  if (poolItems) poolItems->FreeAll();
  ScrollToBottom();
}

// The request goes out on the shared game interface, so it reaches every subscriber there and not
// just this window's rows.
void PooledChatController::RevalidateLines() { ChatGame().Interface().OnRequestChatItemRevalidate.Raise(); }

void PooledChatController::PostNotice(const DiscussionPlayerState& player, const std::string& lookupKey,
                                      const std::string& style, bool doMentionReplacement) {
  PostNoticeLine(player, lookupKey, style, doMentionReplacement);
}

void PooledChatController::HandleFeedbackMessage(const std::shared_ptr<ChatLogMessage>& message) {
  if (!message || !message->entry) return;
  // Any window type other than Chat goes by the chat log flag.
  const bool shows = chatWindowType == ChatWindowType::Chat ? message->entry->showInChat : message->entry->showInChatLog;
  if (shows) AddMessage(message, false, false);
}

void PooledChatController::HandleElderTellingToChanged(int32_t) {
  if (chatWindowType != ChatWindowType::Chat || hasShownElderTellWarning()) return;
  // Set before the line is added, so later changes of the value, in this window or another, do not
  // repeat the warning.
  hasShownElderTellWarning() = true;
  auto entry = std::make_shared<ChatLogCustomLookupEntry>("CUSTOM_LOOKUP_ELDER_TELL_WARN");
  entry->showInChat = true;
  // Added straight to this window without passing through the simulation, with sound on and delays
  // kept.
  AddMessage(std::make_shared<ChatLogMessage>(std::move(entry)), true, false);
}

ChatWindowDetail::NoticeRules PooledChatController::noticeRules() const {
  return {.quietInRanked = true, .elderJoins = true, .mentionLeavers = false};
}

void PooledChatController::PostPlayerNotice(const DiscussionPlayerState& player,
                                            const ChatWindowDetail::PlayerNotice& notice) {
  PostNotice(player, notice.lookupKey, notice.style, notice.doMentionReplacement);
}

// ---- the scroll bar

void ScrollBarDragDetector::Start() { ChatGame().Interface().IsChatScrolling = false; }
// The flag lives on the shared game interface and is true from the start of a drag to its end.
// Start resets it, so a new detector does not inherit a drag that never ended.
void ScrollBarDragDetector::OnBeginDrag(platform::PointerEventData&) { ChatGame().Interface().IsChatScrolling = true; }
void ScrollBarDragDetector::OnEndDrag(platform::PointerEventData&) { ChatGame().Interface().IsChatScrolling = false; }

void PooledChatPanelWindowTypeController::Awake() {
  // Set in Awake because AfterFirstFrame picks the stored lines by this type; setting it after
  // that would leave the window filled for the wrong one.
  if (chatController) chatController->chatWindowType = chatWindowType;
}
