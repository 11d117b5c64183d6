#pragma once
// What both chat windows (the pooled one and the one-row-per-line one) do alike around their
// lists: the events they listen to from start, the routing context of a line, the lobby's join
// and leave notices, the purge of pre-game lines at role reveal, the chat's clear scroll handle,
// the mention rebuilds and the stored lines a window fills from. Each window keeps how it shows
// a line: the pooled one recycles its rows, the other makes one row per line.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "client/chat/ChatRoutingRules.h"
#include "client/chat/ChatRowTypes.h"
#include "client/ui/MentionsProvider.h"
#include "client/ui/UIController.h"
#include "platform/core/Event.h"
#include "platform/core/Routine.h"
#include "rules/records/GamePhases.h"

class ChatLogMessage;
class DiscussionPlayerState;
class GameInfo;
class GameSimulation;
namespace platform {
class Scrollbar;
}

namespace ChatWindowDetail {

bool IsBlank(const std::string& text);

platform::Routine WaitThen(double seconds, std::function<void()> then);

// The window's routing context, read from the current game.
ChatRoutingContext RoutingContext(ChatWindowType windowType, const std::vector<int32_t>& transformGameMessages);

// The lines a window of that type fills from, in order (a copy: routing may add to the lists).
std::vector<std::shared_ptr<ChatLogMessage>> StoredLines(const GameSimulation& sim, ChatWindowType windowType);

// A notice about a player: its lookup key, style and whether the name is a mention code.
struct PlayerNotice {
  std::string lookupKey;
  std::string style;
  bool doMentionReplacement = false;
};

// How a window words its notices.
struct NoticeRules {
  // Ranked lobbies keep their joins and leaves quiet.
  bool quietInRanked = false;
  // An elder joining the lobby is announced as such.
  bool elderJoins = false;
  // A player leaving name picking is named by a mention code.
  bool mentionLeavers = false;
};

// The notice a player update makes in the chat, if any. In the lobby it keeps the interface's
// list of announced players, so a repeated update is not announced again.
std::optional<PlayerNotice> JoinOrLeaveNotice(const DiscussionPlayerState& player, const NoticeRules& rules);
}  // namespace ChatWindowDetail

// A mention list made of a window's own mention engine, for windows without a text box.
class PooledChatMentionPanel final : public IMentionPanelSeam {
 public:
  explicit PooledChatMentionPanel(MentionsProvider& provider) : provider_(&provider) {}
  IMentionsProviderSeam& mentionsProvider() override { return *provider_; }
  bool isOpen() const override { return false; }
  void Close() override {}

 private:
  MentionsProvider* provider_;
};

class ChatWindowBase : public UIController {
 public:
  IMentionPanelSeam* mentionPanel = nullptr;
  ChatWindowType chatWindowType = ChatWindowType::Chat;
  std::string clearSprite;
  std::vector<int32_t> transformGameMessages;
  bool limitToFilteredPlayer = false;

  // Decodes with a mention engine of the window's own (a window without a chat box).
  void UseOwnMentions(MentionsProvider& provider);

  void OnDestroy() override;

  virtual void HandleIncomingChatMessage(const std::shared_ptr<ChatLogMessage>& message) = 0;
  virtual void HandleIncomingChatLogMessage(const std::shared_ptr<ChatLogMessage>& message) = 0;
  virtual void Clear() = 0;
  void ScrollToBottom();
  void DoDelayedScrollToBottom();
  // Rebuilds those kinds of mention, then the lines that show them.
  void RebuildMentions(RebuildMentionTypesFlag flags);
  void HandleOnClearChat();
  void HandleOnDiscussionPlayerUpdated(int32_t position, const DiscussionPlayerState& player);
  // Follows the phase; at role reveal drops the pre-game lines from the stored lists.
  void OnGameInfoChanged(const GameInfo& info);
  // Announces the players already seated before the game, as if each had just joined.
  void ProcessAlreadyJoined();

  GamePhase chatPhase() const { return chatPhase_; }

 protected:
  // Logs the start, then subscribes the window to the current game's lines and state and to the
  // mention settings.
  void StartListening();
  // The window's scroll bar, or null.
  virtual platform::Scrollbar* ScrollBar() const = 0;
  // Subscribes the window's own kinds of line (feedback, warnings) from the game.
  virtual void ListenToOwnLines(GameSimulation& sim) = 0;
  // Brings the shown lines up to date once the mentions were rebuilt.
  virtual void RevalidateLines() = 0;
  virtual ChatWindowDetail::NoticeRules noticeRules() const = 0;
  // Posts the join or leave notice of a player.
  virtual void PostPlayerNotice(const DiscussionPlayerState& player, const ChatWindowDetail::PlayerNotice& notice) = 0;
  // Posts a notice about a player to the chat: the text of lookupKey with the player's name (a
  // mention code, which rebuilds the player mentions first, or the name as written) in place of
  // "%name%", dressed by `dress` when given.
  void PostNoticeLine(const DiscussionPlayerState& player, const std::string& lookupKey, const std::string& style,
                      bool doMentionReplacement, const std::function<std::string(std::string)>& dress = {});

  platform::SubscriptionSet listeners_;
  bool started_ = false;

 private:
  void AnnouncePlayerJoinOrDisconnect(const DiscussionPlayerState& player);

  std::unique_ptr<IMentionPanelSeam> ownMentions_;
  GamePhase chatPhase_ = GamePhase::NONE;
};
