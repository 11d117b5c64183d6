#pragma once
// The chat and the chat log of the game HUD: every chat-log entry that reaches a window becomes
// its lines (ChatRoutingRules), each encoded by its kind's decoder and appended to the recycled
// list, some after the delay of a death reveal. The window also makes a few lines of its own
// (lobby notices, the elder-tell warning, the full-moon notice), re-renders its rows when a
// mention setting changes and drops pre-game lines from the simulation's lists at role reveal.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "client/chat/ChatLineDecoders.h"
#include "client/chat/ChatItemData.h"
#include "client/chat/ChatRoutingRules.h"
#include "client/chat/ChatRowTypes.h"
#include "client/chat/ChatWindowBase.h"
#include "client/ui/MentionsProvider.h"
#include "client/ui/PoolItemsContainer.h"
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

class PooledChatController : public ChatWindowBase, public platform::IRectTransformDimensionsHandler {
 public:
  // Raised as a line enters a window's list, with the window; the flag is set for the lines of
  // a population, which were shown before.
  static platform::Event<const PooledChatController&, const ChatItemData&, bool>& OnLineAdded();

  platform::Ref<FWK::Pooling::PoolItemsContainer> poolItems;
  platform::Ref<platform::Scrollbar> chatScrollBar;
  int32_t positionFilter = -1;
  PooledChatStyles chatStyles;
  platform::Event<> RequestReapplyFilter;
  std::shared_ptr<ChatItemPoolEvents> chatItemPoolEvents;

  // Whether the elder-tell warning was posted in this run of the client.
  static bool& hasShownElderTellWarning();

  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnRectTransformDimensionsChange() override;

  void HandleIncomingChatMessage(const std::shared_ptr<ChatLogMessage>& message) override {
    AddMessage(message, true, false);
  }
  void HandleIncomingChatLogMessage(const std::shared_ptr<ChatLogMessage>& message) override {
    AddMessage(message, false, false);
  }
  void AddMessage(const std::shared_ptr<ChatLogMessage>& message, bool playSound, bool skipDelay);
  void ProcessItem(const std::shared_ptr<ChatLogMessage>& message, bool playSound, ChatItemType kind, int16_t delay);
  std::string EncodeText(const ChatLogMessage* message, ChatItemType kind);
  void AddItemToChat(bool playSound, std::shared_ptr<ChatItemData> data, int16_t delay);
  void PopulateChat();
  void Clear() override;
  void PostNotice(const DiscussionPlayerState& player, const std::string& lookupKey, const std::string& style,
                  bool doMentionReplacement);

  void HandleFeedbackMessage(const std::shared_ptr<ChatLogMessage>& message);
  void HandleElderTellingToChanged(int32_t position);

  // The lines of the list, oldest first.
  std::vector<const ChatItemData*> Lines() const;

 protected:
  platform::Scrollbar* ScrollBar() const override { return chatScrollBar.Get(); }
  void ListenToOwnLines(GameSimulation& sim) override;
  void RevalidateLines() override;
  ChatWindowDetail::NoticeRules noticeRules() const override;
  void PostPlayerNotice(const DiscussionPlayerState& player, const ChatWindowDetail::PlayerNotice& notice) override;

 private:
  void AfterFirstFrame();
  void BindList();
  void Append(const std::shared_ptr<ChatItemData>& data, uint64_t generation);
  void PostFullMoonNotice();

  std::unique_ptr<DecoderFactory> decoderFactory_;
  // Bumped by every Clear, so a line still waiting out its delay from before is dropped.
  uint64_t generation_ = 0;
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
