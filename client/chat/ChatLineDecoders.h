#pragma once
// Decoders: one chat-log entry to the text of one chat line of a kind. Encode gives the line
// with mention codes still in it (what the window stores); Decode also turns the codes into
// rich text. An empty text means the line is not shown; why is in the log. Text that other
// players or the server wrote is escaped where a decoder puts it into a line, so it shows
// literally and cannot open markup or a link of its own.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "client/chat/ChatRowTypes.h"
#include "rules/records/GamePhases.h"

class ChatLogMessage;
class IMentionPanelSeam;

// Six upper-case hex digits of a colour's red, green and blue, as colour tags take them.
std::string HexRgb(const std::array<float, 4>& color);

// What every decoder is given besides the entry.
struct ChatLineContext {
  IMentionPanelSeam* mentionPanel = nullptr;
  GamePhase chatPhase = GamePhase::NONE;  // passed along; no line depends on it
  const std::vector<HudChatStyle>* chatStyles = nullptr;
  ChatWindowType chatWindowType = ChatWindowType::Chat;
};

class BaseDecoder {
 public:
  virtual ~BaseDecoder() = default;
  // The display text; encodedText receives what Encode gave.
  virtual std::string Decode(const ChatLogMessage& message, const ChatLineContext& context, std::string& encodedText);
  virtual std::string Encode(const ChatLogMessage& message, const ChatLineContext& context);

  bool m_showNamesHostOption = true;

 protected:
  // Encode, then the mention engine's decoding of a non-empty result; the warning otherwise.
  // Some kinds count a text of white space as empty too.
  std::string DecodeWith(const ChatLogMessage& message, const ChatLineContext& context, std::string& encodedText,
                         const char* warning, bool blankIsEmpty);
};

// One decoder per kind, made on the first request and kept.
class DecoderFactory {
 public:
  DecoderFactory();
  ~DecoderFactory();
  DecoderFactory(const DecoderFactory&) = delete;
  DecoderFactory& operator=(const DecoderFactory&) = delete;

  // None for kinds at or below 0 and at or above 32.
  BaseDecoder* GetDecoder(ChatItemType kind);

 private:
  struct Cache;
  std::unique_ptr<Cache> cache_;
};
