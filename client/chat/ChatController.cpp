#include "client/chat/ChatController.h"

#include <algorithm>
#include <cctype>
#include <functional>

#include "client/chat/ChatLogFilterController.h"
#include "client/chat/ChatLogRows.h"
#include "client/chat/PooledChatController.h"
#include "client/chat/PooledChatRouting.h"
#include "client/game/GameInterfaceService.h"
#include "client/game/GameObservations.h"
#include "client/game/GameServices.h"
#include "client/game/GameSimulation.h"
#include "client/game/Gamewise.h"
#include "client/game/RichText.h"
#include "client/ui/FontControllers.h"
#include "foundation/settings/UserSettings.h"
#include "platform/core/EnumNames.h"
#include "platform/core/GameObject.h"
#include "platform/core/PlatformLog.h"
#include "platform/core/Routine.h"
#include "platform/core/Transform.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Scrollbar.h"
#include "protocol/game/EventMessages.h"
#include "rules/chatlog/ChatLogEntries.h"
#include "rules/chatlog/ClientFeedbackMessage.h"

namespace {

void Info(const std::string& text) { platform::PlatformLog(platform::LogLevel::Info, text); }
void Warn(const std::string& text) { platform::PlatformLog(platform::LogLevel::Warning, text); }

GameInterfaceService& Hub() { return GameServices::Instance().Interface(); }

bool IsBlank(const std::string& text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return std::isspace(static_cast<unsigned char>(c)); });
}

platform::Routine WaitThen(double seconds, std::function<void()> then) {
  co_await platform::WaitSeconds{seconds};
  then();
}

// A number as the rich-text size tags take it: whole numbers without a fraction.
std::string EmNumber(float value) {
  if (value == static_cast<float>(static_cast<int32_t>(value))) return std::to_string(static_cast<int32_t>(value));
  std::string text = std::to_string(value);
  while (!text.empty() && text.back() == '0') text.pop_back();
  return text;
}

}  // namespace

void ChatController::UseOwnMentions(MentionsProvider& provider) {
  ownMentions_ = std::make_unique<PooledChatMentionPanel>(provider);
  mentionPanel = ownMentions_.get();
}

void ChatController::Awake() { ScrollToBottom(); }

void ChatController::Start() {
  Info("Starting ChatController " + platform::EnumToString(chatWindowType) + " - phase " +
       platform::EnumToString(_chatPhaseInstance));
  // A window put together after it woke listens to its scroll bar now.
  ListenToScrollbar();
  ScrollToBottom();
  StartRoutine([](ChatController& window) -> platform::Routine {
    co_await platform::EndOfFrame{};
    window.PopulateChat();
    if (window.chatWindowType == ChatWindowType::Friends) co_return;
    window.ProcessAlreadyJoined();
    if (window.chatWindowType == ChatWindowType::Chat) Hub().IsChatInitialized.Set(true);
  }(*this));
  GameSimulation* sim = Gamewise::GetCurrentGameSim();
  switch (chatWindowType) {
    case ChatWindowType::Chat:
      if (sim) {
        listeners_ += sim->incomingChatMessage.OnChanged.Subscribe(
            [this](const std::shared_ptr<ChatLogMessage>& m) { HandleIncomingChatMessage(m); });
      }
      if (auto* provider = mentionPanel ? dynamic_cast<MentionsProvider*>(&mentionPanel->mentionsProvider()) : nullptr) {
        listeners_ += provider->OnPlayersUpdated.Subscribe([this](int32_t position) { HandleOnPlayersUpdated(position); });
      }
      BindSharedListeners();
      // The chat reads from its newest row; its scroll handle is drawn clear.
      if (platform::Scrollbar* bar = ChatScrollBar.Get(); bar && bar->handleRect()) {
        if (auto* image = bar->handleRect()->gameObject()->GetComponent<platform::Image>()) {
          image->SetSprite(clearSprite.empty() ? nullptr : platform::Sprite::Create(clearSprite, {8, 8}));
          if (clearSprite.empty()) image->SetColor({0, 0, 0, 0});
        }
      }
      break;
    case ChatWindowType::ChatLog:
      if (sim) {
        listeners_ += sim->incomingChatLogMessage.OnChanged.Subscribe(
            [this](const std::shared_ptr<ChatLogMessage>& m) { HandleIncomingChatLogMessage(m); });
      }
      BindSharedListeners();
      break;
    case ChatWindowType::Friends: break;
    default: Warn("Unrecognized chatWindowType: " + platform::EnumToString(chatWindowType)); break;
  }
  IFontSettingsSeam& seam = CurrentFontSettings();
  if (UserSettings* settings = seam.ready() ? seam.settings() : nullptr) {
    auto rebuild = [this](int flags) {
      return [this, flags](auto&&...) { RebuildMentions(static_cast<RebuildMentionTypesFlag>(flags)); };
    };
    listeners_ += settings->OnSpeakerEffectsSettingChanged.Subscribe(rebuild(4));
    listeners_ += settings->OnMentionsRoleSettingChanged.Subscribe(rebuild(1));
    listeners_ += settings->OnMentionsPlayerSettingChanged.Subscribe(rebuild(5));
    listeners_ += settings->OnMentionsUseColorsEnabledSettingChanged.Subscribe(rebuild(7));
    listeners_ += settings->OnFontSettingChanged.Subscribe(rebuild(7));
  }
  started_ = true;
}

void ChatController::BindSharedListeners() {
  GameSimulation* sim = Gamewise::GetCurrentGameSim();
  if (!sim) return;
  listeners_ += sim->onClearChat.Subscribe([this] { HandleOnClearChat(); });
  listeners_ += sim->clientFeedbackMessage.OnChanged.Subscribe(
      [this](const std::shared_ptr<ClientFeedbackMessage>& m) { HandleClientFeedbackMessage(m); });
  if (!sim->observations) return;
  listeners_ += sim->observations->OnDiscussionPlayerUpdated.Subscribe(
      [this](int32_t position, const DiscussionPlayerState& player) { HandleOnDiscussionPlayerUpdated(position, player); });
  listeners_ += sim->observations->gameInfo.OnDataChanged.Subscribe([this](const std::shared_ptr<GameInfo>& info) {
    if (info) OnGameInfoChanged(*info);
  });
  if (sim->observations->gameInfo.Data) OnGameInfoChanged(*sim->observations->gameInfo.Data);
}

void ChatController::ListenToScrollbar() {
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
  if (chatWindowType == ChatWindowType::Chat && started_) Hub().IsChatInitialized.Set(false);
  listeners_.Clear();
  scrollbarListener_ = {};
}

// ---- rows

const platform::Template* ChatController::TemplateFor(ChatItemType kind, const ChatLogEntryBase& entry) const {
  using K = ChatItemType;
  switch (kind) {
    case K::ChatItem:
    case K::DeadChatItem: {
      const auto* chat = dynamic_cast<const ChatLogChatMessageEntry*>(&entry);
      const bool mine = chat && chat->speakerId == Gamewise::GetMyPosition();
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
           platform::EnumToString(Gamewise::GetCurrentGamePhase()));
      break;
    default: break;
  }
  ChatRoutingContext context;
  context.windowType = chatWindowType;
  context.myPosition = Gamewise::GetMyPosition();
  context.isGamePhasePlay = Gamewise::IsGamePhasePlay();
  context.isFullMoonNight = Gamewise::IsFullMoonNight();
  context.transformGameMessages = transformGameMessages;
  const GameSimulation* sim = Gamewise::GetCurrentGameSim();
  const GameObservations* observations = sim ? sim->observations.get() : nullptr;
  context.isMuted = [observations](int32_t seat) {
    return observations && observations->muteObservation.Data &&
           observations->muteObservation.Data->chatMutedPlayers.Contains(seat);
  };
  // The rows of a filled window wait out their reveal delays like new ones.
  const ChatRoute route = RouteChatEntry(entry, context, playSound, false);
  for (const ChatRouteLine& line : route.lines) {
    ProcessItem(message, line.playChatboxSound, TemplateFor(line.kind, entry), line.delaySeconds);
  }
  if (!route.windowSound.empty() && !route.lines.empty()) PlaySound(route.windowSound);
  if (route.fullMoonNotice) PostFullMoonNotice();
}

void ChatController::PostFullMoonNotice() {
  GameSimulation* sim = Gamewise::GetCurrentGameSim();
  if (!sim) return;
  const bool chat = chatWindowType == ChatWindowType::Chat;
  auto entry = std::make_shared<ChatLogCustomLookupEntry>("CUSTOM_LOOKUP_FULL_MOON");
  entry->showInChat = chat;
  entry->showInChatLog = chatWindowType == ChatWindowType::ChatLog;
  (chat ? sim->incomingChatMessage : sim->incomingChatLogMessage).ForceSet(std::make_shared<ChatLogMessage>(std::move(entry)));
}

BaseHudChatLogListItem* ChatController::MakeRow(const platform::Template& row) {
  platform::Transform* parent = content ? content : gameObject()->transform();
  auto* item = row.Instantiate<BaseHudChatLogListItem>(parent);
  if (!item) return nullptr;
  // A row shows once the scroll-hold rule lets it.
  item->gameObject()->SetActive(false);
  if (chatWindowType == ChatWindowType::ChatLog && item->animator) {
    // Rows of the log never animate.
    platform::Object::Destroy(item->animator.Get());
    item->animator.Reset();
  }
  item->SetChatWindowType(chatWindowType);
  item->SetMentionPanel(mentionPanel);
  item->SetChatPhase(_chatPhaseInstance);
  return item;
}

void ChatController::ProcessItem(const std::shared_ptr<ChatLogMessage>& message, bool playSound,
                                 const platform::Template* row, int16_t delay) {
  if (!row || !row->IsValid()) return;
  BaseHudChatLogListItem* item = MakeRow(*row);
  if (!item) return;
  item->SetChatLogMessage(message);
  if (item->removed()) return;
  if (delay <= 0) {
    Append(*item, playSound);
    return;
  }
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

void ChatController::Append(BaseHudChatLogListItem& row, bool playSound) {
  chatList_.emplace_back(&row);
  if (playSound) PlaySound(kChatboxSound);
  ShowByScrollHold(row);
}

bool ChatController::IsScrolledUp() const {
  const platform::Scrollbar* bar = ChatScrollBar.Get();
  return bar && bar->gameObject()->activeInHierarchy() && bar->value() > kChatBottomThreshold;
}

void ChatController::ShowByScrollHold(BaseHudChatLogListItem& row) {
  platform::GameObject& object = *row.gameObject();
  const bool log = chatWindowType == ChatWindowType::ChatLog;
  if (IsScrolledUp()) {
    IsSomeEntriesHidden = true;
    if (log) {
      bool hidden = false;
      ChatLogFilterController::ProcessItemFilter(positionFilter, row, limitToFilteredPlayer, hidden);
    }
    object.SetActive(false);
    return;
  }
  if (log) {
    bool hidden = false;
    ChatLogFilterController::ProcessFilter(chatWindowType, positionFilter, limitToFilteredPlayer, row, true, hidden);
    if (hidden) IsSomeEntriesHidden = true;
  } else {
    row.SetEnableOutline(false);
    object.SetActive(true);
  }
  ScrollToBottom();
}

void ChatController::AddMessage(const std::shared_ptr<ClientFeedbackMessage>& message, bool playSound) {
  if (!message || !FeedbackChatItemTemplate.IsValid()) return;
  BaseHudChatLogListItem* made = MakeRow(FeedbackChatItemTemplate);
  auto* item = dynamic_cast<HudClientFeedbackChatListItem*>(made);
  if (!item) {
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
  if (playSound) PlaySound(message->feedbackType == ClientFeedbackType::Warning ? "Audio/UI/Error.wav" : kChatboxSound);
}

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
  GameSimulation* sim = Gamewise::GetCurrentGameSim();
  if (!sim) return;
  const bool chat = chatWindowType == ChatWindowType::Chat;
  // A copy: rows may add to the stored lists.
  const auto stored = chat ? sim->chatMessages.Data() : sim->chatLogMessages.Data();
  for (const auto& message : stored) {
    if (!message || !message->entry) continue;
    if (chat ? message->entry->showInChat : message->entry->showInChatLog) AddMessage(message, false, true);
  }
}

void ChatController::Clear() {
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

void ChatController::ScrollToBottom() {
  if (ChatScrollBar) ChatScrollBar->SetValue(0);
}

void ChatController::DoDelayedScrollToBottom() {
  platform::Ref<ChatController> self(this);
  StartRoutine(WaitThen(0.01, [self] {
    if (ChatController* window = self.Get()) window->ScrollToBottom();
  }));
}

void ChatController::ScrollbarCallback(float value) {
  if (value <= kChatBottomThreshold) {
    if (IsSomeEntriesHidden) ShowPendingMessages();
  } else if (ChatScrollBar && !ChatScrollBar->gameObject()->activeInHierarchy()) {
    ScrollToBottom();
  }
}

void ChatController::ShowPendingMessages() {
  if (positionFilter > 0) {
    OnRequestReapplyFilter.Raise();
  } else {
    IsSomeEntriesHidden = false;
    for (BaseHudChatLogListItem* row : chatList()) row->gameObject()->SetActive(true);
  }
  ScrollToBottom();
}

// ---- incoming lines

void ChatController::HandleIncomingChatMessage(const std::shared_ptr<ChatLogMessage>& message) {
  const bool chat = message && message->entry && message->entry->type() == ChatType::CHAT;
  AddMessage(message, chat && chatWindowType != ChatWindowType::ChatLog, false);
}

void ChatController::HandleIncomingChatLogMessage(const std::shared_ptr<ChatLogMessage>& message) {
  AddMessage(message, false, false);
}

void ChatController::HandleClientFeedbackMessage(const std::shared_ptr<ClientFeedbackMessage>& message) {
  AddMessage(message, false);
}

void ChatController::HandleOnClearChat() {
  if (chatWindowType == ChatWindowType::Chat) Clear();
}

// ---- mentions and names

void ChatController::RebuildMentions(RebuildMentionTypesFlag flags) {
  if (mentionPanel) {
    if (auto* provider = dynamic_cast<MentionsProvider*>(&mentionPanel->mentionsProvider())) provider->Build(flags);
  }
  RevalidateRows(false);
}

void ChatController::RevalidateRows(bool onlyNamedRows) {
  for (BaseHudChatLogListItem* row : chatList()) {
    if (!onlyNamedRows || row->ShowsPlayerNames()) row->Validate(mentionPanel, _chatPhaseInstance, true);
  }
}

void ChatController::HandleOnPlayersUpdated(int32_t) {
  if (chatWindowType == ChatWindowType::Chat && Gamewise::IsLobbyOrPickNamesPhase()) RevalidateRows(true);
}

void ChatController::OnGameInfoChanged(const GameInfo& info) {
  _chatPhaseInstance = info.gamePhase;
  if (info.gamePhase != GamePhase::ROLE_REVEAL || info.playPhase != PlayPhase::NONE) return;
  GameSimulation* sim = Gamewise::GetCurrentGameSim();
  if (!sim) return;
  // Before the game only its rules' messages stay stored; the lobby's talk goes.
  for (auto* list : {&sim->chatMessages, &sim->chatLogMessages}) {
    auto kept = list->Data();
    std::erase_if(kept, [](const std::shared_ptr<ChatLogMessage>& m) {
      return !m || !m->entry || m->entry->type() != ChatType::GAME_MESSAGE;
    });
    list->SetQuietly(std::move(kept));
  }
}

// ---- join and leave notices

void ChatController::HandleOnDiscussionPlayerUpdated(int32_t, const DiscussionPlayerState& player) {
  AnnouncePlayerJoinOrDisconnect(player);
}

void ChatController::ProcessAlreadyJoined() {
  if (!Gamewise::IsLobbyOrPickNamesPhase()) return;
  RebuildMentions(RebuildMentionTypesFlag::PLAYERS);
  GameSimulation* sim = Gamewise::GetCurrentGameSim();
  if (!sim || !sim->observations) return;
  for (const auto& slot : sim->observations->discussionPlayers) {
    if (slot.Data) AnnouncePlayerJoinOrDisconnect(*slot.Data);
  }
}

void ChatController::AnnouncePlayerJoinOrDisconnect(const DiscussionPlayerState& player) {
  if (chatWindowType != ChatWindowType::Chat) return;
  if (Gamewise::IsLobbyPhase()) {
    // The lobby remembers who was announced, so a repeated update is not announced again.
    std::vector<std::string>& announced = Hub().announcedLobbyPlayers;
    const std::string name = player.gameName.empty() ? player.accountName : player.gameName;
    const auto found = std::find(announced.begin(), announced.end(), name);
    if (IsBlank(player.accountName)) return;
    if (player.valid && player.connected && found == announced.end()) {
      announced.push_back(name);
      PostNotice(player, "GUI_XUSER_JOINED_LOBBY", "green_text", 0, true);
    } else if (!player.connected && found != announced.end()) {
      announced.erase(found);
      PostNotice(player, "GUI_XUSER_LEFT_LOBBY", "system", 0, false);
    }
  } else if (Gamewise::IsPickNamesPhase() && player.valid) {
    if (player.connected && !IsBlank(player.gameName)) {
      PostNotice(player, "GUI_XUSER_JOINED_ZERA", "green_text", 0, true);
    } else if (!player.connected && !IsBlank(player.accountName)) {
      PostNotice(player, "GUI_XUSER_LEFT_ZERA", "system", 0, true);
    }
  }
}

void ChatController::PostNotice(const DiscussionPlayerState& player, const std::string& lookupKey,
                                const std::string& style, float vOffset, bool doMentionReplacement) {
  GameSimulation* sim = Gamewise::GetCurrentGameSim();
  if (!sim) return;
  std::string name;
  if (doMentionReplacement) {
    if (!IsBlank(player.gameName)) RebuildMentions(RebuildMentionTypesFlag::PLAYERS);
    name = "[[@" + std::to_string(player.position + 1) + "]]";
  } else {
    // The name is the player's own writing: it shows as written.
    name = "<b>" + RichText::EscapeMarkup(player.gameName.empty() ? player.accountName : player.gameName) + "</b>";
  }
  std::string text = l10n(lookupKey);
  for (size_t at = 0; (at = text.find("%name%", at)) != std::string::npos; at += name.size()) text.replace(at, 6, name);
  if (vOffset != 0.01f) text = "<voffset=" + EmNumber(vOffset) + "em>" + text + "</voffset>";
  auto entry = std::make_shared<ChatLogCustomTextEntry>(text, style);
  entry->showInChat = true;
  entry->showInChatLog = false;
  sim->incomingChatMessage.ForceSet(std::make_shared<ChatLogMessage>(std::move(entry)));
}

void ChatPanelWindowTypeController::Awake() {
  if (chatController) chatController->chatWindowType = chatWindowType;
}
