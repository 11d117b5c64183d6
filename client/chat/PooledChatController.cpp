#include "client/chat/PooledChatController.h"

#include <algorithm>
#include <cctype>
#include <functional>

#include "client/game/GameInterfaceService.h"
#include "client/game/GameObservations.h"
#include "client/game/GameServices.h"
#include "client/game/GameSimulation.h"
#include "client/game/Gamewise.h"
#include "client/game/RichText.h"
#include "client/ui/FontControllers.h"
#include "foundation/settings/UserSettings.h"
#include "platform/core/EnumNames.h"
#include "platform/core/PlatformLog.h"
#include "platform/core/Routine.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Scrollbar.h"
#include "protocol/game/EventMessages.h"
#include "rules/chatlog/ChatLogEntries.h"

namespace {

void Info(const std::string& text) { platform::PlatformLog(platform::LogLevel::Info, text); }
void Warn(const std::string& text) { platform::PlatformLog(platform::LogLevel::Warning, text); }

GameInterfaceService& Hub() { return GameServices::Instance().Interface(); }

bool IsBlank(const std::string& text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return std::isspace(static_cast<unsigned char>(c)); });
}

std::string NameOf(const DiscussionPlayerState& player) {
  return player.gameName.empty() ? player.accountName : player.gameName;
}

// The first row height the list lays a new line out with.
constexpr float kFirstRowHeight = 32;
constexpr const char* kFullMoonKey = "CUSTOM_LOOKUP_FULL_MOON";

platform::Routine WaitThen(double seconds, std::function<void()> then) {
  co_await platform::WaitSeconds{seconds};
  then();
}

}  // namespace

platform::Event<const PooledChatController&, const ChatItemData&, bool>& PooledChatController::OnLineAdded() {
  static platform::Event<const PooledChatController&, const ChatItemData&, bool> event;
  return event;
}

bool& PooledChatController::hasShownElderTellWarning() {
  static bool shown = false;
  return shown;
}

void PooledChatController::Awake() {
  ScrollToBottom();
  chatItemPoolEvents = std::make_shared<ChatItemPoolEvents>();
  BindList();
}

void PooledChatController::BindList() {
  if (listBound_ || !poolItems) return;
  poolItems->Init(chatItemPoolEvents);
  listBound_ = true;
}

void PooledChatController::Start() {
  Info("Starting ChatController " + platform::EnumToString(chatWindowType) + " - phase " +
       platform::EnumToString(chatPhase_));
  decoderFactory_ = std::make_unique<DecoderFactory>();
  // A window put together after it woke binds its list now.
  BindList();
  ScrollToBottom();
  StartRoutine([](PooledChatController& window) -> platform::Routine {
    co_await platform::NextFrame{};
    window.AfterFirstFrame();
  }(*this));
  GameSimulation* sim = Gamewise::GetCurrentGameSim();
  switch (chatWindowType) {
    case ChatWindowType::Chat:
      if (sim) {
        listeners_ += sim->incomingChatMessage.OnChanged.Subscribe(
            [this](const std::shared_ptr<ChatLogMessage>& m) { HandleIncomingChatMessage(m); });
      }
      BindListeners();
      SetScrollbarHidden();
      break;
    case ChatWindowType::ChatLog:
      if (sim) {
        listeners_ += sim->incomingChatLogMessage.OnChanged.Subscribe(
            [this](const std::shared_ptr<ChatLogMessage>& m) { HandleIncomingChatLogMessage(m); });
      }
      BindListeners();
      break;
    case ChatWindowType::Friends: break;
    default: Warn("Unrecognized chatWindowType: " + platform::EnumToString(chatWindowType)); break;
  }
  IFontSettingsSeam& seam = CurrentFontSettings();
  if (UserSettings* settings = seam.ready() ? seam.settings() : nullptr) {
    auto rebuild = [this](RebuildMentionTypesFlag flags) { return [this, flags](auto&&...) { RebuildMentions(flags); }; };
    settingsListeners_ += settings->OnFontSettingChanged.Subscribe(rebuild(kRebuildAll));
    settingsListeners_ += settings->OnSpeakerEffectsSettingChanged.Subscribe(rebuild(RebuildMentionTypesFlag::PLAYERS));
    settingsListeners_ += settings->OnMentionsRoleSettingChanged.Subscribe(rebuild(RebuildMentionTypesFlag::ROLES));
    settingsListeners_ += settings->OnMentionsPlayerSettingChanged.Subscribe(
        rebuild(RebuildMentionTypesFlag::ROLES | RebuildMentionTypesFlag::PLAYERS));
    settingsListeners_ += settings->OnMentionsUseColorsEnabledSettingChanged.Subscribe(rebuild(kRebuildAll));
  }
  started_ = true;
}

void PooledChatController::SetScrollbarHidden() {
  // The chat reads from its newest line; its scroll handle is drawn clear.
  platform::Scrollbar* bar = chatScrollBar.Get();
  platform::RectTransform* handle = bar ? bar->handleRect() : nullptr;
  platform::Image* image = handle ? handle->gameObject()->GetComponent<platform::Image>() : nullptr;
  if (image) image->SetSprite(clearSprite.empty() ? nullptr : platform::Sprite::Create(clearSprite, {8, 8}));
  if (image && clearSprite.empty()) image->SetColor({0, 0, 0, 0});
}

void PooledChatController::BindListeners() {
  GameSimulation* sim = Gamewise::GetCurrentGameSim();
  if (!sim) return;
  listeners_ += sim->onClearChat.Subscribe([this] { HandleOnClearChat(); });
  listeners_ += sim->feedbackMessage.OnChanged.Subscribe(
      [this](const std::shared_ptr<ChatLogMessage>& m) { HandleFeedbackMessage(m); });
  listeners_ += sim->elderTellingTo.OnChanged.Subscribe([this](int32_t position) { HandleElderTellingToChanged(position); });
  if (sim->observations) {
    listeners_ += sim->observations->OnDiscussionPlayerUpdated.Subscribe(
        [this](int32_t position, const DiscussionPlayerState& player) { HandleOnDiscussionPlayerUpdated(position, player); });
    listeners_ += sim->observations->gameInfo.OnDataChanged.Subscribe([this](const std::shared_ptr<GameInfo>& info) {
      if (info) OnGameInfoChanged(*info);
    });
    if (sim->observations->gameInfo.Data) OnGameInfoChanged(*sim->observations->gameInfo.Data);
  }
}

void PooledChatController::AfterFirstFrame() {
  PopulateChat();
  switch (chatWindowType) {
    case ChatWindowType::ChatLog: ProcessAlreadyJoined(); break;
    case ChatWindowType::Chat:
      ProcessAlreadyJoined();
      Hub().IsChatInitialized.Set(true);
      break;
    case ChatWindowType::Friends: break;
    default: Warn("Unrecognized chatWindowType: " + platform::EnumToString(chatWindowType)); break;
  }
}

void PooledChatController::OnEnable() { ScrollToBottom(); }

void PooledChatController::OnDestroy() {
  if (chatWindowType == ChatWindowType::Chat && started_) Hub().IsChatInitialized.Set(false);
  listeners_.Clear();
  settingsListeners_.Clear();
}

void PooledChatController::OnRectTransformDimensionsChange() {
  if (poolItems) poolItems->SetForReconcile();
}

ChatRoutingContext PooledChatController::RoutingContext() const {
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
  return context;
}

void PooledChatController::AddMessage(const std::shared_ptr<ChatLogMessage>& message, bool playSound, bool skipDelay) {
  if (!message || !message->entry) return;
  const ChatLogEntryBase& entry = *message->entry;
  if (entry.type() == ChatType::DAY_NIGHT) {
    Info(platform::EnumToString(chatWindowType) + " received day/night message during phase " +
         platform::EnumToString(Gamewise::GetCurrentGamePhase()));
  }
  const ChatRoute route = RouteChatEntry(entry, RoutingContext(), playSound, skipDelay);
  for (const ChatRouteLine& line : route.lines) ProcessItem(message, line.playChatboxSound, line.kind, line.delaySeconds);
  if (!route.windowSound.empty() && !route.lines.empty()) PlaySound(route.windowSound);
  if (route.fullMoonNotice) PostFullMoonNotice();
}

void PooledChatController::PostFullMoonNotice() {
  GameSimulation* sim = Gamewise::GetCurrentGameSim();
  if (!sim) return;
  const bool chat = chatWindowType == ChatWindowType::Chat;
  auto entry = std::make_shared<ChatLogCustomLookupEntry>(kFullMoonKey);
  entry->showInChat = chat;
  entry->showInChatLog = !chat;
  auto message = std::make_shared<ChatLogMessage>(std::move(entry));
  (chat ? sim->incomingChatMessage : sim->incomingChatLogMessage).ForceSet(message);
  // Lookups arrive quietly; this one is announced in the chat.
  if (chat) PlaySound(kChatboxSound);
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
  if (data->encodedText.empty()) return;
  if (chatWindowType == ChatWindowType::ChatLog && chatItemPoolEvents) {
    const PooledChatLogFilterData& filter = chatItemPoolEvents->OnChatFilterChanged.Data();
    if (filter.IsLimitToPlayerFilterApplied() && !data->MatchesFilter(filter)) return;
  }
  if (playSound) PlaySound(kChatboxSound);
  AddItemToChat(false, std::move(data), delay);
}

std::string PooledChatController::EncodeText(const ChatLogMessage* message, ChatItemType kind) {
  if (!message || !message->entry) return {};
  if (!decoderFactory_) decoderFactory_ = std::make_unique<DecoderFactory>();
  BaseDecoder* decoder = decoderFactory_->GetDecoder(kind);
  if (!decoder) {
    Warn("Failed to find decoder for chatItemType " + platform::EnumToString(kind));
    return {};
  }
  ChatLineContext context;
  context.mentionPanel = mentionPanel;
  context.chatPhase = chatPhase_;
  context.chatStyles = &chatStyles.ChatStyles;
  context.chatWindowType = chatWindowType;
  return decoder->Encode(*message, context);
}

void PooledChatController::AddItemToChat(bool, std::shared_ptr<ChatItemData> data, int16_t delay) {
  const uint64_t generation = generation_;
  if (delay <= 0) {
    Append(data, generation);
    return;
  }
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
    if (const auto* line = dynamic_cast<const ChatItemData*>(data.get())) lines.push_back(line);
  }
  return lines;
}

void PooledChatController::PopulateChat() {
  Clear();
  GameSimulation* sim = Gamewise::GetCurrentGameSim();
  if (chatWindowType == ChatWindowType::Friends) {
    Warn("PooledChatController does not yet implement Friends.");
    return;
  }
  if (!sim) return;
  const bool chat = chatWindowType == ChatWindowType::Chat;
  // A copy: routing may add to the stored lists.
  const auto stored = chat ? sim->chatMessages.Data() : sim->chatLogMessages.Data();
  populating_ = true;
  for (const auto& message : stored) {
    if (!message || !message->entry) continue;
    if (chat ? message->entry->showInChat : message->entry->showInChatLog) AddMessage(message, false, true);
  }
  populating_ = false;
}

void PooledChatController::Clear() {
  Info("PooledChatController::Clear");
  ++generation_;
  if (poolItems) poolItems->FreeAll();
  ScrollToBottom();
}

void PooledChatController::ScrollToBottom() {
  if (chatScrollBar) chatScrollBar->SetValue(0);
}

void PooledChatController::DoDelayedScrollToBottom() {
  platform::Ref<PooledChatController> self(this);
  StartRoutine(WaitThen(0.01, [self] {
    if (PooledChatController* window = self.Get()) window->ScrollToBottom();
  }));
}

void PooledChatController::RebuildMentions(RebuildMentionTypesFlag flags) {
  if (mentionPanel) {
    if (auto* provider = dynamic_cast<MentionsProvider*>(&mentionPanel->mentionsProvider())) provider->Build(flags);
  }
  Hub().OnRequestChatItemRevalidate.Raise();
}

void PooledChatController::PostNotice(const DiscussionPlayerState& player, const std::string& lookupKey,
                                      const std::string& style, bool doMentionReplacement) {
  GameSimulation* sim = Gamewise::GetCurrentGameSim();
  if (!sim) return;
  std::string name;
  if (doMentionReplacement) {
    if (!IsBlank(player.gameName)) RebuildMentions(RebuildMentionTypesFlag::PLAYERS);
    name = "[[@" + std::to_string(player.position + 1) + "]]";
  } else {
    // The name is the player's own writing: it shows as written.
    name = "<b>" + RichText::EscapeMarkup(NameOf(player)) + "</b>";
  }
  std::string text = l10n(lookupKey);
  for (size_t at = 0; (at = text.find("%name%", at)) != std::string::npos; at += name.size()) {
    text.replace(at, 6, name);
  }
  auto entry = std::make_shared<ChatLogCustomTextEntry>(text, style);
  entry->showInChat = true;
  entry->showInChatLog = false;
  sim->incomingChatMessage.ForceSet(std::make_shared<ChatLogMessage>(std::move(entry)));
}

void PooledChatController::HandleFeedbackMessage(const std::shared_ptr<ChatLogMessage>& message) {
  if (!message || !message->entry) return;
  const bool shows = chatWindowType == ChatWindowType::Chat ? message->entry->showInChat : message->entry->showInChatLog;
  if (shows) AddMessage(message, false, false);
}

void PooledChatController::HandleElderTellingToChanged(int32_t) {
  if (chatWindowType != ChatWindowType::Chat || hasShownElderTellWarning()) return;
  hasShownElderTellWarning() = true;
  auto entry = std::make_shared<ChatLogCustomLookupEntry>("CUSTOM_LOOKUP_ELDER_TELL_WARN");
  entry->showInChat = true;
  AddMessage(std::make_shared<ChatLogMessage>(std::move(entry)), true, false);
}

void PooledChatController::HandleOnDiscussionPlayerUpdated(int32_t, const DiscussionPlayerState& player) {
  AnnouncePlayerJoinOrDisconnect(player);
}

void PooledChatController::ProcessAlreadyJoined() {
  if (!Gamewise::IsLobbyOrPickNamesPhase()) return;
  RebuildMentions(RebuildMentionTypesFlag::PLAYERS);
  GameSimulation* sim = Gamewise::GetCurrentGameSim();
  if (!sim || !sim->observations) return;
  for (const auto& slot : sim->observations->discussionPlayers) {
    if (slot.Data) AnnouncePlayerJoinOrDisconnect(*slot.Data);
  }
}

void PooledChatController::AnnouncePlayerJoinOrDisconnect(const DiscussionPlayerState& player) {
  if (chatWindowType != ChatWindowType::Chat) return;
  const bool ranked = Gamewise::GetCurrentGameType() == GameType::Ranked;
  if (Gamewise::IsLobbyPhase()) {
    std::vector<std::string>& announced = Hub().announcedLobbyPlayers;
    const std::string name = NameOf(player);
    const auto found = std::find(announced.begin(), announced.end(), name);
    if (player.valid && player.connected && !IsBlank(player.accountName)) {
      if (found != announced.end()) return;
      announced.push_back(name);
      if (ranked) return;
      if (player.lobbyIcon == 1) {
        PostNotice(player, "GUI_ZERA_ELDER_JOINED_LOBBY", "good_alert", true);
      } else {
        PostNotice(player, "GUI_XUSER_JOINED_LOBBY", "green_text", true);
      }
    } else if (!player.connected && !IsBlank(player.accountName)) {
      if (found == announced.end()) return;
      announced.erase(found);
      if (!ranked) PostNotice(player, "GUI_XUSER_LEFT_LOBBY", "system", false);
    }
  } else if (Gamewise::IsPickNamesPhase() && player.valid) {
    if (player.connected && !IsBlank(player.gameName)) {
      PostNotice(player, "GUI_XUSER_JOINED_ZERA", "green_text", true);
    } else if (!player.connected && !IsBlank(player.accountName)) {
      PostNotice(player, "GUI_XUSER_LEFT_ZERA", "system", false);
    }
  }
}

void PooledChatController::OnGameInfoChanged(const GameInfo& info) {
  chatPhase_ = info.gamePhase;
  playPhase_ = info.playPhase;
  if (chatPhase_ != GamePhase::ROLE_REVEAL || playPhase_ != PlayPhase::NONE) return;
  GameSimulation* sim = Gamewise::GetCurrentGameSim();
  if (!sim) return;
  auto keepGameMessages = [](std::vector<std::shared_ptr<ChatLogMessage>> list) {
    std::erase_if(list, [](const std::shared_ptr<ChatLogMessage>& m) {
      return !m || !m->entry || m->entry->type() != ChatType::GAME_MESSAGE;
    });
    return list;
  };
  sim->chatMessages.SetQuietly(keepGameMessages(sim->chatMessages.Data()));
  sim->chatLogMessages.SetQuietly(keepGameMessages(sim->chatLogMessages.Data()));
}

void PooledChatController::HandleOnClearChat() {
  if (chatWindowType == ChatWindowType::Chat) Clear();
}

// ---- the scroll bar

void ScrollBarDragDetector::Start() { Hub().IsChatScrolling = false; }
void ScrollBarDragDetector::OnBeginDrag(platform::PointerEventData&) { Hub().IsChatScrolling = true; }
void ScrollBarDragDetector::OnEndDrag(platform::PointerEventData&) { Hub().IsChatScrolling = false; }

void PooledChatPanelWindowTypeController::Awake() {
  if (chatController) chatController->chatWindowType = chatWindowType;
}
