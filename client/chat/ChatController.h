#pragma once
// The non-pooled chat window: one row object per chat-log line, copied from a row template of
// the line's kind and kept until the window clears. Which rows an entry makes, and after how
// long, is the routing the pooled window uses; this window maps each line kind to its template.
//
// Scroll hold: while the reader is scrolled up, new rows wait hidden; coming back to the
// bottom shows them (through the chat-log filter when one is set).

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "client/chat/ChatRowTypes.h"
#include "client/chat/ChatWindowBase.h"
#include "client/ui/MentionsProvider.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "platform/core/Templates.h"
#include "rules/records/GamePhases.h"
#include "rules/roles/RoleEnums.h"

class BaseHudChatLogListItem;
class ChatLogEntryBase;
class ChatLogMessage;
class ClientFeedbackMessage;
class DiscussionPlayerState;
class GameInfo;
class IMentionPanelSeam;
namespace platform {
class Scrollbar;
class Transform;
}  // namespace platform

// Where a scroll bar's value counts as the bottom.
inline constexpr float kChatBottomThreshold = 0.05f;

class ChatController : public ChatWindowBase {
 public:
  platform::Ref<platform::Scrollbar> ChatScrollBar;
  // Rows are copied under this parent.
  platform::Transform* content = nullptr;

  platform::Template ChatLogItemSelfTemplate;
  platform::Template ChatLogItemOtherTemplate;
  platform::Template ChatLogIsWhisperingItemTemplate;
  platform::Template ChatLogWhisperItemTemplate;
  platform::Template ChatLogItemSelfDeadTemplate;
  platform::Template ChatLogItemOtherDeadTemplate;
  platform::Template FeedbackChatItemTemplate;
  platform::Template VoteToRepickChatItemTemplate;
  platform::Template VoteToStartChatItemTemplate;
  platform::Template TargetSelectionMessageTemplate;
  platform::Template ChatLogTargetSelectionMessageTemplate;
  platform::Template FactionTargetSelectionMessageTemplate;
  platform::Template DayNightChatLogTemplate;
  platform::Template TrialVoteChatLogTemplate;
  platform::Template FinalTrialVoteChatLogTemplate;
  platform::Template ChatLogFinalTrialVoteChatLogTemplate;
  platform::Template JudgmentVoteChatLogTemplate;
  platform::Template TrialVerdictChatLogTemplate;
  platform::Template ChatLogTrialVerdictChatLogTemplate;
  platform::Template TrialsRemainingChatLogTemplate;
  platform::Template WhoDiedChatLogTemplate;
  platform::Template WhoDiedRoleChatLogTemplate;
  platform::Template WhoKilledChatLogTemplate;
  platform::Template DoomDiedChatLogTemplate;
  platform::Template CustomLookupChatLogTemplate;
  platform::Template CustomTextChatLogTemplate;
  platform::Template GameMessageTemplate;
  platform::Template TransformGameMessageTemplate;
  platform::Template BetMessageChatLogListItemTemplate;

  int32_t positionFilter = 0;
  bool IsSomeEntriesHidden = false;
  platform::Event<> OnRequestReapplyFilter;

  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  void AddMessage(const std::shared_ptr<ChatLogMessage>& message, bool playSound, bool skipDelay);
  void AddMessage(const std::shared_ptr<ClientFeedbackMessage>& message, bool playSound);
  void PopulateChat();
  void Clear() override;
  void ShowPendingMessages();
  void PostNotice(const DiscussionPlayerState& player, const std::string& lookupKey, const std::string& style,
                  float vOffset, bool doMentionReplacement);

  void HandleIncomingChatMessage(const std::shared_ptr<ChatLogMessage>& message) override;
  void HandleIncomingChatLogMessage(const std::shared_ptr<ChatLogMessage>& message) override;
  void HandleClientFeedbackMessage(const std::shared_ptr<ClientFeedbackMessage>& message);
  void HandleOnPlayersUpdated(int32_t position);
  void ScrollbarCallback(float value);

  // The rows made so far, oldest first; rows that removed themselves are left out.
  std::vector<BaseHudChatLogListItem*> chatList() const;
  // Whether the reader is scrolled up, away from the newest row.
  bool IsScrolledUp() const;

 protected:
  platform::Scrollbar* ScrollBar() const override { return ChatScrollBar.Get(); }
  void ListenToOwnLines(GameSimulation& sim) override;
  void RevalidateLines() override;
  ChatWindowDetail::NoticeRules noticeRules() const override;
  void PostPlayerNotice(const DiscussionPlayerState& player, const ChatWindowDetail::PlayerNotice& notice) override;

 private:
  const platform::Template* TemplateFor(ChatItemType kind, const ChatLogEntryBase& entry) const;
  void ProcessItem(const std::shared_ptr<ChatLogMessage>& message, bool playSound, const platform::Template* row,
                   int16_t delay);
  BaseHudChatLogListItem* MakeRow(const platform::Template& row);
  void Append(BaseHudChatLogListItem& row, bool playSound);
  void ShowByScrollHold(BaseHudChatLogListItem& row);
  void PostFullMoonNotice();
  void ListenToScrollbar();
  void RevalidateRows(bool onlyNamedRows);

  std::vector<platform::Ref<BaseHudChatLogListItem>> chatList_;
  // Bumped by every Clear, so a row still waiting out its delay from before is dropped.
  uint64_t generation_ = 0;
  platform::Subscription scrollbarListener_;
};

// Sets the window type of its window before the window starts.
class ChatPanelWindowTypeController : public platform::Component {
 public:
  ChatWindowType chatWindowType = ChatWindowType::Chat;
  platform::Ref<ChatController> chatController;
  void Awake() override;
};

class PooledChatController;

// Settings of a developer's run over every game message in a chat window; nothing reads them
// in play.
struct ChatControllerTests : platform::Component {
  bool runTests = false;
  int32_t maxGameMessageId = 384;
  std::vector<Role> excludedRoles;
  platform::Ref<ChatController> chatController;
};

struct PooledChatControllerTests : platform::Component {
  bool runTests = false;
  int32_t maxGameMessageId = 385;
  std::vector<Role> excludedRoles;
  platform::Ref<PooledChatController> chatController;
};
