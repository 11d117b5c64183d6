/*
 * Ties a chat window to the running game and turns player updates into join and leave notices.
 * StartListening subscribes the window to lines, clear requests, player updates and game info, and
 * what arrives goes to the virtual hooks of the concrete window. A player update passes
 * JoinOrLeaveNotice, which decides whether a notice is due, then PostPlayerNotice, for which
 * PostNoticeLine can build the line and hand it to the game. The names already announced in the
 * lobby are kept on the interface rather than in the window, so deciding on a notice also changes
 * shared state.
 */
#include "client/chat/ChatWindowBase.h"

#include <algorithm>
#include <cctype>

#include "client/chat/ChatGame.h"
#include "client/game/GameInterfaceService.h"
#include "client/game/GameObservations.h"
#include "client/game/GameSimulation.h"
#include "client/game/RichText.h"
#include "client/ui/FontControllers.h"
#include "client/ui/MentionSettings.h"
#include "foundation/settings/UserSettings.h"
#include "foundation/text/Replace.h"
#include "platform/core/EnumNames.h"
#include "platform/core/GameObject.h"
#include "platform/core/PlatformLog.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Scrollbar.h"
#include "protocol/game/EventMessages.h"
#include "rules/chatlog/ChatLogEntries.h"

namespace {

// The lobby's list of announced players is keyed by this result, so the account name serves as the
// key until a game name is set.
std::string NameOf(const DiscussionPlayerState& player) {
  return player.gameName.empty() ? player.accountName : player.gameName;
}

}  // namespace

// ---- shared helpers

namespace ChatWindowDetail {

// Empty text counts as blank, since all_of is true for an empty range. The cast matters because
// isspace is undefined for negative values, which the bytes of non-ASCII letters become where char
// is signed.
bool IsBlank(const std::string& text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return std::isspace(static_cast<unsigned char>(c)); });
}

// The callback is taken by value so that the coroutine owns it during the wait; a reference to the
// caller's temporary would dangle. The callback itself has to check that its target still exists.
platform::Routine WaitThen(double seconds, std::function<void()> then) {
  co_await platform::WaitSeconds{seconds};
  then();
}

ChatRoutingContext RoutingContext(ChatWindowType windowType, const std::vector<int32_t>& transformGameMessages) {
  ChatRoutingContext context;
  context.windowType = windowType;
  const GameView game = ChatGame().Game();
  context.myPosition = game.GetMyPosition();
  context.isGamePhasePlay = game.IsGamePhasePlay();
  context.isFullMoonNight = game.IsFullMoonNight();
  context.transformGameMessages = transformGameMessages;
  // The position and phase above are a snapshot, but isMuted looks into the observations at each
  // call. It holds a plain pointer, so the context must not be used after the simulation is gone.
  // Without a simulation or mute data, no seat counts as muted.
  const GameSimulation* sim = game.GetCurrentGameSim();
  const GameObservations* observations = sim ? sim->observations.get() : nullptr;
  context.isMuted = [observations](int32_t seat) {
    return observations && observations->muteObservation.Data &&
           observations->muteObservation.Data->chatMutedPlayers.Contains(seat);
  };
  return context;
}

std::vector<std::shared_ptr<ChatLogMessage>> StoredLines(const GameSimulation& sim, ChatWindowType windowType) {
  const bool chat = windowType == ChatWindowType::Chat;
  std::vector<std::shared_ptr<ChatLogMessage>> lines = chat ? sim.chatMessages.Data() : sim.chatLogMessages.Data();
  // Each entry carries one flag per window, so a line with showInChat set and showInChatLog clear
  // fills the chat and is left out of the log. Messages that are null or have no entry are dropped
  // too, so callers can use the entry without a check.
  std::erase_if(lines, [chat](const std::shared_ptr<ChatLogMessage>& message) {
    return !message || !message->entry || !(chat ? message->entry->showInChat : message->entry->showInChatLog);
  });
  return lines;
}

std::optional<PlayerNotice> JoinOrLeaveNotice(const DiscussionPlayerState& player, const NoticeRules& rules) {
  const GameView game = ChatGame().Game();
  if (game.IsLobbyPhase()) {
    if (IsBlank(player.accountName)) return std::nullopt;
    std::vector<std::string>& announced = ChatGame().Interface().announcedLobbyPlayers;
    const std::string name = NameOf(player);
    const auto found = std::find(announced.begin(), announced.end(), name);
    // Quiet only holds back the notice: the announced list is still updated below, so ranked
    // lobbies keep the same record of who is present.
    const bool quiet = rules.quietInRanked && game.GetCurrentGameType() == GameType::Ranked;
    // The first connected update of a player adds the name and gives a join notice; a second one
    // finds the name and gives none. A later disconnect removes it and gives a leave notice, after
    // which a new connection is announced again.
    if (player.valid && player.connected) {
      if (found != announced.end()) return std::nullopt;
      announced.push_back(name);
      if (quiet) return std::nullopt;
      if (rules.elderJoins && player.lobbyIcon == 1) return PlayerNotice{"GUI_ZERA_ELDER_JOINED_LOBBY", "good_alert", true};
      return PlayerNotice{"GUI_XUSER_JOINED_LOBBY", "green_text", true};
    }
    // Leaving is only reported for a listed name, so a disconnected player who was never announced
    // stays unmentioned.
    if (!player.connected && found != announced.end()) {
      announced.erase(found);
      if (quiet) return std::nullopt;
      return PlayerNotice{"GUI_XUSER_LEFT_LOBBY", "system", false};
    }
  } else if (game.IsPickNamesPhase() && player.valid) {
    // Name picking does not consult the announced list, so a repeated update gives its notice
    // again. Joining needs a game name, while leaving needs only an account name.
    if (player.connected && !IsBlank(player.gameName)) return PlayerNotice{"GUI_XUSER_JOINED_ZERA", "green_text", true};
    if (!player.connected && !IsBlank(player.accountName)) {
      return PlayerNotice{"GUI_XUSER_LEFT_ZERA", "system", rules.mentionLeavers};
    }
  }
  return std::nullopt;
}

}  // namespace ChatWindowDetail

// ---- the window base

void ChatWindowBase::UseOwnMentions(MentionsProvider& provider) {
  // The wrapper keeps a bare pointer to the provider, which must therefore outlive this window's
  // use of it.
  ownMentions_ = std::make_unique<PooledChatMentionPanel>(provider);
  mentionPanel = ownMentions_.get();
}

void ChatWindowBase::StartListening() {
  platform::PlatformLog(platform::LogLevel::Info, "Starting ChatController " + platform::EnumToString(chatWindowType) +
                                                      " - phase " + platform::EnumToString(chatPhase_));
  GameSimulation* sim = ChatGame().Game().GetCurrentGameSim();
  const bool chat = chatWindowType == ChatWindowType::Chat;
  if (chat || chatWindowType == ChatWindowType::ChatLog) {
    if (sim) {
      listeners_ += (chat ? sim->incomingChatMessage : sim->incomingChatLogMessage)
                        .OnChanged.Subscribe([this, chat](const std::shared_ptr<ChatLogMessage>& m) {
                          if (chat) {
                            HandleIncomingChatMessage(m);
                          } else {
                            HandleIncomingChatLogMessage(m);
                          }
                        });
      ListenToOwnLines(*sim);
      listeners_ += sim->onClearChat.Subscribe([this] { HandleOnClearChat(); });
      if (sim->observations) {
        listeners_ += sim->observations->OnDiscussionPlayerUpdated.Subscribe(
            [this](int32_t position, const DiscussionPlayerState& player) { HandleOnDiscussionPlayerUpdated(position, player); });
        listeners_ += sim->observations->gameInfo.OnDataChanged.Subscribe([this](const std::shared_ptr<GameInfo>& info) {
          if (info) OnGameInfoChanged(*info);
        });
        // The subscription covers later changes; info that is already there is applied by hand, so
        // that a window started in mid-game knows its phase.
        if (sim->observations->gameInfo.Data) OnGameInfoChanged(*sim->observations->gameInfo.Data);
      }
    }
    // The chat reads from its newest line; its scroll handle is drawn clear.
    platform::Scrollbar* bar = chat ? ScrollBar() : nullptr;
    platform::RectTransform* handle = bar ? bar->handleRect() : nullptr;
    if (platform::Image* image = handle ? handle->gameObject()->GetComponent<platform::Image>() : nullptr) {
      image->SetSprite(clearSprite.empty() ? nullptr : platform::Sprite::Create(clearSprite, {8, 8}));
      if (clearSprite.empty()) image->SetColor({0, 0, 0, 0});
    }
  } else if (chatWindowType != ChatWindowType::Friends) {
    platform::PlatformLog(platform::LogLevel::Warning, "Unrecognized chatWindowType: " + platform::EnumToString(chatWindowType));
  }
  IFontSettingsSeam& seam = CurrentFontSettings();
  if (UserSettings* settings = seam.ready() ? seam.settings() : nullptr) {
    // A player setting also changes how roles read in the chat's lines.
    ListenToMentionSettings(
        *settings, [this](auto& event, auto handler) { listeners_ += event.Subscribe(std::move(handler)); },
        [this](int32_t kinds) { RebuildMentions(static_cast<RebuildMentionTypesFlag>(kinds)); }, true,
        IMentionCodecSeam::kRebuildRoles | IMentionCodecSeam::kRebuildPlayers);
  }
  started_ = true;
}

void ChatWindowBase::OnDestroy() {
  // A window destroyed before StartListening finished leaves the flag alone, as does a log window.
  if (chatWindowType == ChatWindowType::Chat && started_) ChatGame().Interface().IsChatInitialized.Set(false);
  listeners_.Clear();
}

void ChatWindowBase::ScrollToBottom() {
  if (platform::Scrollbar* bar = ScrollBar()) bar->SetValue(0);
}

void ChatWindowBase::DoDelayedScrollToBottom() {
  platform::Ref<ChatWindowBase> self(this);
  StartRoutine(ChatWindowDetail::WaitThen(0.01, [self] {
    if (ChatWindowBase* window = self.Get()) window->ScrollToBottom();
  }));
}

void ChatWindowBase::RebuildMentions(RebuildMentionTypesFlag flags) {
  // The panel shows only its seam, and just a MentionsProvider can be built here. With another
  // provider or no panel, the lines are still revalidated.
  if (mentionPanel) {
    if (auto* provider = dynamic_cast<MentionsProvider*>(&mentionPanel->mentionsProvider())) provider->Build(flags);
  }
  RevalidateLines();
}

void ChatWindowBase::HandleOnClearChat() {
  // The log window subscribes to the same event but keeps its lines.
  if (chatWindowType == ChatWindowType::Chat) Clear();
}

void ChatWindowBase::OnGameInfoChanged(const GameInfo& info) {
  chatPhase_ = info.gamePhase;
  if (info.gamePhase != GamePhase::ROLE_REVEAL || info.playPhase != PlayPhase::NONE) return;
  GameSimulation* sim = ChatGame().Game().GetCurrentGameSim();
  if (!sim) return;
  sim->KeepOnlyGameMessagesStored();
}

// ---- join and leave notices

void ChatWindowBase::HandleOnDiscussionPlayerUpdated(int32_t, const DiscussionPlayerState& player) {
  AnnouncePlayerJoinOrDisconnect(player);
}

void ChatWindowBase::ProcessAlreadyJoined() {
  const GameView game = ChatGame().Game();
  if (!game.IsLobbyOrPickNamesPhase()) return;
  RebuildMentions(RebuildMentionTypesFlag::PLAYERS);
  GameSimulation* sim = game.GetCurrentGameSim();
  if (!sim || !sim->observations) return;
  for (const auto& slot : sim->observations->discussionPlayers) {
    if (slot.Data) AnnouncePlayerJoinOrDisconnect(*slot.Data);
  }
}

void ChatWindowBase::AnnouncePlayerJoinOrDisconnect(const DiscussionPlayerState& player) {
  // This check has to come first, because JoinOrLeaveNotice writes to the shared list: a log
  // window reaching it earlier would use up the chat's notice.
  if (chatWindowType != ChatWindowType::Chat) return;
  if (const auto notice = ChatWindowDetail::JoinOrLeaveNotice(player, noticeRules())) PostPlayerNotice(player, *notice);
}

void ChatWindowBase::PostNoticeLine(const DiscussionPlayerState& player, const std::string& lookupKey,
                                    const std::string& style, bool doMentionReplacement,
                                    const std::function<std::string(std::string)>& dress) {
  GameSimulation* sim = ChatGame().Game().GetCurrentGameSim();
  if (!sim) return;
  if (doMentionReplacement && !ChatWindowDetail::IsBlank(player.gameName)) {
    RebuildMentions(RebuildMentionTypesFlag::PLAYERS);
  }
  // A name the player wrote shows as written.
  const std::string name = doMentionReplacement ? "[[@" + std::to_string(player.position + 1) + "]]"
                                                : "<b>" + RichText::EscapeMarkup(NameOf(player)) + "</b>";
  // Seats count from 0 and mention codes from 1, so position 4 becomes [[@5]].
  std::string text = ReplaceAll(l10n(lookupKey), "%name%", name);
  if (dress) text = dress(std::move(text));
  auto entry = std::make_shared<ChatLogCustomTextEntry>(text, style);
  entry->showInChat = true;
  entry->showInChatLog = false;
  sim->PostLocalLine(std::move(entry), LocalLineWindow::Chat);
}
