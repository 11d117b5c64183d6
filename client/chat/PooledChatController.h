#pragma once
// The chat and the chat log of the game HUD: every chat-log entry that reaches a window becomes
// its lines (PooledChatRouting), each encoded by its kind's decoder and appended to the recycled
// list, some after the delay of a death reveal. The window also makes a few lines of its own
// (lobby notices, the elder-tell warning, the full-moon notice), re-renders its rows when a
// mention setting changes and drops pre-game lines from the simulation's lists at role reveal.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "client/chat/ChatLineDecoders.h"
#include "client/chat/ChatRowData.h"
#include "client/chat/ChatRowTypes.h"
#include "client/chat/MentionsProvider.h"
#include "client/chat/PooledChatRouting.h"
#include "client/ui/PoolItemsContainer.h"
#include "client/ui/UIController.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "rules/records/GamePhases.h"

class ChatLogMessage;
class DiscussionPlayerState;
class GameInfo;
namespace platform {
class Scrollbar;
}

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

class PooledChatController : public UIController, public platform::IRectTransformDimensionsHandler {
 public:
  // Raised as a line enters a window's list, with the window; the flag is set for the lines of
  // a population, which were shown before.
  static platform::Event<const PooledChatController&, const ChatItemData&, bool>& OnLineAdded();

  platform::Ref<FWK::Pooling::PoolItemsContainer> poolItems;
  IMentionPanelSeam* mentionPanel = nullptr;
  ChatWindowType chatWindowType = ChatWindowType::Chat;
  platform::Ref<platform::Scrollbar> chatScrollBar;
  std::string clearSprite;
  int32_t positionFilter = -1;
  bool limitToFilteredPlayer = false;
  PooledChatStyles chatStyles;
  std::vector<int32_t> transformGameMessages;
  platform::Event<> RequestReapplyFilter;
  std::shared_ptr<ChatItemPoolEvents> chatItemPoolEvents;

  // Decodes with a mention engine of the window's own (a window without a chat box).
  void UseOwnMentions(MentionsProvider& provider) {
    ownMentions_ = std::make_unique<PooledChatMentionPanel>(provider);
    mentionPanel = ownMentions_.get();
  }

  // Whether the elder-tell warning was posted in this run of the client.
  static bool& hasShownElderTellWarning();

  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDestroy() override;
  void OnRectTransformDimensionsChange() override;

  void HandleIncomingChatMessage(const std::shared_ptr<ChatLogMessage>& message) { AddMessage(message, true, false); }
  void HandleIncomingChatLogMessage(const std::shared_ptr<ChatLogMessage>& message) {
    AddMessage(message, false, false);
  }
  void AddMessage(const std::shared_ptr<ChatLogMessage>& message, bool playSound, bool skipDelay);
  void ProcessItem(const std::shared_ptr<ChatLogMessage>& message, bool playSound, ChatItemType kind, int16_t delay);
  std::string EncodeText(const ChatLogMessage* message, ChatItemType kind);
  void AddItemToChat(bool playSound, std::shared_ptr<ChatItemData> data, int16_t delay);
  void PopulateChat();
  void Clear();
  void ScrollToBottom();
  void DoDelayedScrollToBottom();
  void RebuildMentions(RebuildMentionTypesFlag flags);
  void PostNotice(const DiscussionPlayerState& player, const std::string& lookupKey, const std::string& style,
                  bool doMentionReplacement);

  void HandleFeedbackMessage(const std::shared_ptr<ChatLogMessage>& message);
  void HandleElderTellingToChanged(int32_t position);
  void HandleOnDiscussionPlayerUpdated(int32_t position, const DiscussionPlayerState& player);
  void OnGameInfoChanged(const GameInfo& info);
  void HandleOnClearChat();
  void ProcessAlreadyJoined();

  GamePhase chatPhase() const { return chatPhase_; }
  // The lines of the list, oldest first.
  std::vector<const ChatItemData*> Lines() const;

 private:
  void AfterFirstFrame();
  void BindList();
  void SetScrollbarHidden();
  void BindListeners();
  void AnnouncePlayerJoinOrDisconnect(const DiscussionPlayerState& player);
  void Append(const std::shared_ptr<ChatItemData>& data, uint64_t generation);
  ChatRoutingContext RoutingContext() const;
  void PostFullMoonNotice();

  std::unique_ptr<DecoderFactory> decoderFactory_;
  std::unique_ptr<PooledChatMentionPanel> ownMentions_;
  GamePhase chatPhase_ = GamePhase::NONE;
  PlayPhase playPhase_ = PlayPhase::NONE;
  // Bumped by every Clear, so a line still waiting out its delay from before is dropped.
  uint64_t generation_ = 0;
  platform::SubscriptionSet listeners_;
  platform::SubscriptionSet settingsListeners_;
  bool started_ = false;
  bool listBound_ = false;
  bool populating_ = false;
};

// A component on the window's scroll bar: tells the town not to walk while the player drags it.
class ScrollBarDragDetector : public platform::Component,
                              public platform::IBeginDragHandler,
                              public platform::IEndDragHandler {
 public:
  void Start() override;
  void OnBeginDrag(platform::PointerEventData& eventData) override;
  void OnEndDrag(platform::PointerEventData& eventData) override;
};

// Sets the window type of its window before the window starts.
class PooledChatPanelWindowTypeController : public platform::Component {
 public:
  ChatWindowType chatWindowType = ChatWindowType::Chat;
  platform::Ref<PooledChatController> chatController;
  void Awake() override;
};
