/*
 * Turns chat-log entries into row objects and decides when each row becomes visible. An entry is
 * routed into lines, each line is matched to a template, and the copied row joins the list at once
 * or after its delay; client feedback skips routing and delay. Rows that arrive while the reader
 * is scrolled up stay inactive and set a shared flag, which the scroll-bar callback uses to reveal
 * them at the bottom. Clearing raises a generation number that delayed rows compare with the one
 * they started under. Refilling clears first and then replays the stored lines through the same
 * path.
 */
#include "client/chat/ChatController.h"

#include "client/chat/ChatGame.h"
#include "client/chat/ChatLogRowFilter.h"
#include "client/chat/ChatLogRows.h"
#include "client/chat/ChatRoutingRules.h"
#include "client/chat/PooledChatController.h"
#include "client/game/GameInterfaceService.h"
#include "client/game/GameObservations.h"
#include "client/game/GameSimulation.h"
#include "client/shell/audio/Sounds.h"
#include "platform/core/EnumNames.h"
#include "platform/core/GameObject.h"
#include "platform/core/PlatformLog.h"
#include "platform/core/Routine.h"
#include "platform/core/Transform.h"
#include "platform/ui/Animator.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Scrollbar.h"
#include "protocol/game/EventMessages.h"
#include "rules/chatlog/ChatLogEntries.h"
#include "rules/chatlog/ClientFeedbackMessage.h"

namespace {

void Info(const std::string& text) { platform::PlatformLog(platform::LogLevel::Info, text); }
void Warn(const std::string& text) { platform::PlatformLog(platform::LogLevel::Warning, text); }

using ChatWindowDetail::WaitThen;

// A number as the rich-text size tags take it: whole numbers without a fraction.
std::string EmNumber(float value) {
  // The value must fit an int32_t for this cast. 2 gives "2", while 1.25 is first printed as
  // "1.250000" and then loses its trailing zeros to give "1.25".
  if (value == static_cast<float>(static_cast<int32_t>(value))) return std::to_string(static_cast<int32_t>(value));
  std::string text = std::to_string(value);
  while (!text.empty() && text.back() == '0') text.pop_back();
  return text;
}

}  // namespace

void ChatController::Awake() { ScrollToBottom(); }

// Listening begins at once, but the first fill waits for the end of the frame. PopulateChat clears
// the window, so a row added in between is dropped and its line has to come back from the stored
// ones.
void ChatController::Start() {
  // A window put together after it woke listens to its scroll bar now.
  ListenToScrollbar();
  ScrollToBottom();
  // The window is passed as a parameter instead of being captured. The lambda object is gone once
  // this statement ends, and a coroutine that resumed later would read its captures from dead
  // memory.
  StartRoutine([](ChatController& window) -> platform::Routine {
    co_await platform::EndOfFrame{};
    window.PopulateChat();
    if (window.chatWindowType == ChatWindowType::Friends) co_return;
    window.ProcessAlreadyJoined();
    // Set only by the main chat window, and only after the stored lines and join notices have been
    // handled.
    if (window.chatWindowType == ChatWindowType::Chat) ChatGame().Interface().IsChatInitialized.Set(true);
  }(*this));
  StartListening();
  if (chatWindowType != ChatWindowType::Chat) return;
  // Without a mention panel, or with a provider of another type, the cast gives null and name
  // changes are simply not followed.
  if (auto* provider = mentionPanel ? dynamic_cast<MentionsProvider*>(&mentionPanel->mentionsProvider()) : nullptr) {
    listeners_ += provider->OnPlayersUpdated.Subscribe([this](int32_t position) { HandleOnPlayersUpdated(position); });
  }
}

void ChatController::ListenToOwnLines(GameSimulation& sim) {
  listeners_ += sim.clientFeedbackMessage.OnChanged.Subscribe(
      [this](const std::shared_ptr<ClientFeedbackMessage>& m) { HandleClientFeedbackMessage(m); });
}

void ChatController::ListenToScrollbar() {
  // Dropping the old subscription first keeps a single one, although both OnEnable and Start call
  // this. Without a scroll bar none is left.
  scrollbarListener_ = {};
  if (ChatScrollBar) {
    scrollbarListener_ = ChatScrollBar->onValueChanged.Subscribe([this](float value) { ScrollbarCallback(value); });
  }
}

void ChatController::OnEnable() {
  ListenToScrollbar();
  ShowPendingMessages();
}

void ChatController::OnDisable() { scrollbarListener_ = {}; }

void ChatController::OnDestroy() {
  ChatWindowBase::OnDestroy();
  scrollbarListener_ = {};
}

// ---- rows

const platform::Template* ChatController::TemplateFor(ChatItemType kind, const ChatLogEntryBase& entry) const {
  using K = ChatItemType;
  // The result points at a member of this window and stays valid as long as the window does. A
  // kind without a template gives null, and ProcessItem then makes no row.
  switch (kind) {
    case K::ChatItem:
    case K::DeadChatItem: {
      const auto* chat = dynamic_cast<const ChatLogChatMessageEntry*>(&entry);
      // An entry that is not a chat message counts as someone else's and gets the other-player
      // template.
      const bool mine = chat && chat->speakerId == ChatGame().Game().GetMyPosition();
      if (kind == K::ChatItem) return mine ? &ChatLogItemSelfTemplate : &ChatLogItemOtherTemplate;
      return mine ? &ChatLogItemSelfDeadTemplate : &ChatLogItemOtherDeadTemplate;
    }
    // The jailor's row names the Jailor itself.
    case K::JailorChatItem: return &ChatLogItemOtherTemplate;
    case K::WhisperItem: return &ChatLogWhisperItemTemplate;
    case K::IsWhisperingItem: return &ChatLogIsWhisperingItemTemplate;
    case K::VoteToRepickItem: return &VoteToRepickChatItemTemplate;
    case K::VoteToStartItem: return &VoteToStartChatItemTemplate;
    case K::TargetSelectionItem: return &TargetSelectionMessageTemplate;
    case K::TargetSelectionLogItem: return &ChatLogTargetSelectionMessageTemplate;
    case K::FactionTargetSelectionItem: return &FactionTargetSelectionMessageTemplate;
    case K::DayNightItem: return &DayNightChatLogTemplate;
    case K::TrialVoteItem: return &TrialVoteChatLogTemplate;
    case K::FinalTrialVoteItem: return &FinalTrialVoteChatLogTemplate;
    case K::FinalTrialVoteLogItem: return &ChatLogFinalTrialVoteChatLogTemplate;
    case K::JudgmentVoteItem:
    case K::JudgmentVoteLogItem: return &JudgmentVoteChatLogTemplate;
    case K::TrialVerdictItem: return &TrialVerdictChatLogTemplate;
    case K::TrialVerdictLogItem: return &ChatLogTrialVerdictChatLogTemplate;
    case K::TrialsRemainingItem: return &TrialsRemainingChatLogTemplate;
    case K::WhoDiedItem: return &WhoDiedChatLogTemplate;
    case K::WhoKilledItem: return &WhoKilledChatLogTemplate;
    case K::WhoDiedRoleItem: return &WhoDiedRoleChatLogTemplate;
    case K::DoomDiedItem: return &DoomDiedChatLogTemplate;
    case K::CustomLookupItem: return &CustomLookupChatLogTemplate;
    case K::CustomTextItem:
    case K::CustomTextLogItem: return &CustomTextChatLogTemplate;
    case K::GameMessageItem: return &GameMessageTemplate;
    case K::TransformGameItem: return &TransformGameMessageTemplate;
    case K::BetItem: return &BetMessageChatLogListItemTemplate;
    default: return nullptr;
  }
}

// One entry can produce several rows, each with its own template, sound flag and delay. A message
// without an entry is ignored.
void ChatController::AddMessage(const std::shared_ptr<ChatLogMessage>& message, bool playSound, bool) {
  if (!message || !message->entry) return;
  const ChatLogEntryBase& entry = *message->entry;
  switch (entry.type()) {
    // Kinds this window has no rows for.
    case ChatType::FRIEND:
    case ChatType::CLIENT_FEEDBACK:
    case ChatType::ELDER_TELL:
    case ChatType::NONE:
      Warn("ChatLogType " + platform::EnumToString(entry.type()) + " has not been implemented yet.");
      return;
    case ChatType::DAY_NIGHT:
      Info(platform::EnumToString(chatWindowType) + " received day/night message during phase " +
           platform::EnumToString(ChatGame().Game().GetCurrentGamePhase()));
      break;
    default: break;
  }
  // The rows of a filled window wait out their reveal delays like new ones.
  const ChatRoute route =
      RouteChatEntry(entry, ChatWindowDetail::RoutingContext(chatWindowType, transformGameMessages), playSound, false);
  for (const ChatRouteLine& line : route.lines) {
    ProcessItem(message, line.playChatboxSound, TemplateFor(line.kind, entry), line.delaySeconds);
  }
  // Played once per entry and right away, even if its rows are still waiting out their delays. An
  // entry routed to no lines stays silent.
  if (!route.windowSound.empty() && !route.lines.empty()) PlaySound(route.windowSound);
  if (route.fullMoonNotice) PostFullMoonNotice();
}

// The notice goes through the simulation as a local line instead of straight into the list. Its
// two flags and its target window keep a notice raised by the chat out of the log, and the
// reverse.
void ChatController::PostFullMoonNotice() {
  GameSimulation* sim = ChatGame().Game().GetCurrentGameSim();
  if (!sim) return;
  const bool chat = chatWindowType == ChatWindowType::Chat;
  auto entry = std::make_shared<ChatLogCustomLookupEntry>("CUSTOM_LOOKUP_FULL_MOON");
  entry->showInChat = chat;
  entry->showInChatLog = chatWindowType == ChatWindowType::ChatLog;
  sim->PostLocalLine(std::move(entry), chat ? LocalLineWindow::Chat : LocalLineWindow::ChatLog);
}

BaseHudChatLogListItem* ChatController::MakeRow(const platform::Template& row) {
  platform::Transform* parent = content ? content : gameObject()->transform();
  auto* item = row.Instantiate<BaseHudChatLogListItem>(parent);
  // Null means the template produced no row of this type, and the callers have to check for it.
  if (!item) return nullptr;
  // A row shows once the scroll-hold rule lets it.
  item->gameObject()->SetActive(false);
  if (chatWindowType == ChatWindowType::ChatLog && item->animator) {
    // Rows of the log never animate.
    platform::Object::Destroy(item->animator.Get());
    item->animator.Reset();
  }
  // Window type, mention panel and phase are set here, before the callers hand over the message,
  // so the row already has its context when it takes its content.
  item->SetChatWindowType(chatWindowType);
  item->SetMentionPanel(mentionPanel);
  item->SetChatPhase(chatPhase());
  return item;
}

void ChatController::ProcessItem(const std::shared_ptr<ChatLogMessage>& message, bool playSound,
                                 const platform::Template* row, int16_t delay) {
  if (!row || !row->IsValid()) return;
  BaseHudChatLogListItem* item = MakeRow(*row);
  if (!item) return;
  item->SetChatLogMessage(message);
  // A row may remove itself while taking its message, so it must be checked before it is listed or
  // left waiting.
  if (item->removed()) return;
  if (delay <= 0) {
    Append(*item, playSound);
    return;
  }
  // Window and row can both be destroyed during the delay, so the routine holds references it can
  // test and not raw pointers. If a row starts waiting at generation 4 and a Clear makes it 5, the
  // row is destroyed when its delay ends.
  platform::Ref<ChatController> self(this);
  platform::Ref<BaseHudChatLogListItem> waiting(item);
  const uint64_t generation = generation_;
  StartRoutine(WaitThen(delay, [self, waiting, generation, playSound] {
    ChatController* window = self.Get();
    BaseHudChatLogListItem* row = waiting.Get();
    if (!row || row->removed()) return;
    // A row that waited across a Clear belongs to a list that is gone.
    if (!window || window->generation_ != generation) {
      platform::Object::Destroy(row->gameObject());
      return;
    }
    window->Append(*row, playSound);
  }));
}

// Rows enter the list when they are revealed, not when their message arrived. A line without a
// delay is therefore listed before an earlier one that is still waiting.
void ChatController::Append(BaseHudChatLogListItem& row, bool playSound) {
  chatList_.emplace_back(&row);
  if (playSound) PlaySound(Sounds::CHATBOX);
  ShowByScrollHold(row);
}

bool ChatController::IsScrolledUp() const {
  const platform::Scrollbar* bar = ChatScrollBar.Get();
  // An inactive scroll bar counts as being at the bottom whatever its value. With an active bar,
  // 0.05 is still the bottom and 0.06 is scrolled up.
  return bar && bar->gameObject()->activeInHierarchy() && bar->value() > kChatBottomThreshold;
}

void ChatController::ShowByScrollHold(BaseHudChatLogListItem& row) {
  platform::GameObject& object = *row.gameObject();
  const bool log = chatWindowType == ChatWindowType::ChatLog;
  if (IsScrolledUp()) {
    IsSomeEntriesHidden = true;
    if (log) {
      bool hidden = false;
      ChatLogRowFilter::ProcessItemFilter(positionFilter, row, limitToFilteredPlayer, hidden);
    }
    // Comes after the filter call, so the row ends up inactive whatever the filter did to it.
    object.SetActive(false);
    return;
  }
  if (log) {
    bool hidden = false;
    ChatLogRowFilter::ProcessFilter(chatWindowType, positionFilter, limitToFilteredPlayer, row, true, hidden);
    // A row hidden by the filter sets the same flag as one held back by scrolling, so reaching the
    // bottom asks for the filter to be applied again.
    if (hidden) IsSomeEntriesHidden = true;
  } else {
    row.SetEnableOutline(false);
    object.SetActive(true);
  }
  // Reached only when the reader was already at the bottom, so following the new row pulls nobody
  // away from older lines.
  ScrollToBottom();
}

void ChatController::AddMessage(const std::shared_ptr<ClientFeedbackMessage>& message, bool playSound) {
  if (!message || !FeedbackChatItemTemplate.IsValid()) return;
  BaseHudChatLogListItem* made = MakeRow(FeedbackChatItemTemplate);
  auto* item = dynamic_cast<HudClientFeedbackChatListItem*>(made);
  if (!item) {
    // The template may hold a different kind of row; the copy is destroyed so that no unused,
    // inactive object stays under the parent.
    if (made) platform::Object::Destroy(made->gameObject());
    return;
  }
  Info("Setting chatWindowType on item to " + platform::EnumToString(chatWindowType));
  item->SetFeedbackMessage(message);
  chatList_.emplace_back(item);
  if (IsScrolledUp()) {
    item->gameObject()->SetActive(false);
    IsSomeEntriesHidden = true;
  } else {
    item->gameObject()->SetActive(true);
    ScrollToBottom();
  }
  if (playSound) PlaySound(message->feedbackType == ClientFeedbackType::Warning ? kErrorSound : Sounds::CHATBOX);
}

// Destroyed rows read as null and are skipped, but their references stay in chatList_ until the
// next Clear. The result is a separate list of plain pointers, meant for use at once and not for
// keeping.
std::vector<BaseHudChatLogListItem*> ChatController::chatList() const {
  std::vector<BaseHudChatLogListItem*> rows;
  for (const auto& ref : chatList_) {
    BaseHudChatLogListItem* row = ref.Get();
    if (row && !row->removed()) rows.push_back(row);
  }
  return rows;
}

// ---- filling, clearing, scrolling

void ChatController::PopulateChat() {
  Clear();
  if (chatWindowType == ChatWindowType::Friends) {
    Warn("ChatController does not yet implement Friends.");
    return;
  }
  GameSimulation* sim = ChatGame().Game().GetCurrentGameSim();
  if (!sim) return;
  for (const auto& message : ChatWindowDetail::StoredLines(*sim, chatWindowType)) AddMessage(message, false, true);
}

void ChatController::Clear() {
  // Must come before the early return: rows still waiting out a delay are not in the list yet, so
  // an empty list does not mean that nothing is pending.
  ++generation_;
  if (chatList_.empty()) return;
  Info("Clearing chat.");
  for (const auto& ref : chatList_) {
    if (BaseHudChatLogListItem* row = ref.Get()) platform::Object::Destroy(row->gameObject());
  }
  chatList_.clear();
  IsSomeEntriesHidden = false;
  ScrollToBottom();
}

// At 0.03 held rows are revealed; at 0.4 on a visible bar nothing happens, since the reader is
// looking at older lines. An inactive bar above the threshold is sent back to the bottom.
void ChatController::ScrollbarCallback(float value) {
  if (value <= kChatBottomThreshold) {
    if (IsSomeEntriesHidden) ShowPendingMessages();
  } else if (ChatScrollBar && !ChatScrollBar->gameObject()->activeInHierarchy()) {
    ScrollToBottom();
  }
}

void ChatController::ShowPendingMessages() {
  // With a filter set, rows are not switched on here, as that would also show the filtered ones.
  // The event's listeners decide, and the hidden flag is left as it is.
  if (positionFilter > 0) {
    OnRequestReapplyFilter.Raise();
  } else {
    // Cleared before the scroll below, so a scroll-bar callback set off by that scroll finds
    // nothing left to reveal.
    IsSomeEntriesHidden = false;
    for (BaseHudChatLogListItem* row : chatList()) row->gameObject()->SetActive(true);
  }
  ScrollToBottom();
}

// ---- incoming lines

void ChatController::HandleIncomingChatMessage(const std::shared_ptr<ChatLogMessage>& message) {
  // Only chat entries ask for the chat sound, and not in the log window.
  const bool chat = message && message->entry && message->entry->type() == ChatType::CHAT;
  AddMessage(message, chat && chatWindowType != ChatWindowType::ChatLog, false);
}

void ChatController::HandleIncomingChatLogMessage(const std::shared_ptr<ChatLogMessage>& message) {
  AddMessage(message, false, false);
}

void ChatController::HandleClientFeedbackMessage(const std::shared_ptr<ClientFeedbackMessage>& message) {
  AddMessage(message, false);
}

// ---- mentions and names

void ChatController::RevalidateLines() { RevalidateRows(false); }

void ChatController::RevalidateRows(bool onlyNamedRows) {
  for (BaseHudChatLogListItem* row : chatList()) {
    if (!onlyNamedRows || row->ShowsPlayerNames()) row->Validate(mentionPanel, chatPhase(), true);
  }
}

// The seat is ignored: whichever player changed, all rows that show names are validated again.
// Outside the lobby and name picking nothing is redone.
void ChatController::HandleOnPlayersUpdated(int32_t) {
  if (chatWindowType == ChatWindowType::Chat && ChatGame().Game().IsLobbyOrPickNamesPhase()) RevalidateRows(true);
}

// ---- join and leave notices

ChatWindowDetail::NoticeRules ChatController::noticeRules() const {
  return {.quietInRanked = false, .elderJoins = false, .mentionLeavers = true};
}

void ChatController::PostPlayerNotice(const DiscussionPlayerState& player, const ChatWindowDetail::PlayerNotice& notice) {
  PostNotice(player, notice.lookupKey, notice.style, 0, notice.doMentionReplacement);
}

void ChatController::PostNotice(const DiscussionPlayerState& player, const std::string& lookupKey,
                                const std::string& style, float vOffset, bool doMentionReplacement) {
  PostNoticeLine(player, lookupKey, style, doMentionReplacement, [vOffset](std::string text) {
    // An offset of exactly 0.01f stands for no voffset tag. Zero is not that marker: the join and
    // leave notices pass 0 and get a tag with 0em, and 0.25 gives 0.25em.
    return vOffset != 0.01f ? "<voffset=" + EmNumber(vOffset) + "em>" + text + "</voffset>" : text;
  });
}

// Done in Awake because the window's Start already branches on the type, and its first fill picks
// the stored lines by it.
void ChatPanelWindowTypeController::Awake() {
  if (chatController) chatController->chatWindowType = chatWindowType;
}
