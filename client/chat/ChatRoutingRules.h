#pragma once
// The rules of the two chat windows (the pooled chat and the chat log): which lines one
// chat-log entry makes in a window, after how long, and with which sound, as a plain function
// of the entry and the moment, so that they are tested without a window.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "client/chat/ChatRowTypes.h"
#include "rules/chatlog/ChatLogEnums.h"

class ChatLogEntryBase;

// What the routing reads of the moment.
struct ChatRoutingContext {
  ChatWindowType windowType = ChatWindowType::Chat;
  int32_t myPosition = -1;
  bool isGamePhasePlay = false;
  bool isFullMoonNight = false;
  // Seats whose chat the player muted.
  std::function<bool(int32_t)> isMuted;
  // Game messages shown in their transformed form.
  std::vector<int32_t> transformGameMessages;
};

struct ChatRouteLine {
  ChatItemType kind = ChatItemType::None;
  int16_t delaySeconds = 0;
  bool playChatboxSound = false;
  friend bool operator==(const ChatRouteLine&, const ChatRouteLine&) = default;
};

struct ChatRoute {
  std::vector<ChatRouteLine> lines;
  // A sound the window plays besides the lines' own (the whisper sound); empty for none.
  std::string windowSound;
  // After the lines, the window adds the full-moon notice.
  bool fullMoonNotice = false;
};

// The lines of an entry. playSound and skipDelay as the window was asked (population skips
// every delay). Dropped entries give no lines; refusals are logged here, mutes are silent.
ChatRoute RouteChatEntry(const ChatLogEntryBase& entry, const ChatRoutingContext& context, bool playSound,
                         bool skipDelay);
