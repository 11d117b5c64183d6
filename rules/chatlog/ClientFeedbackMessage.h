#pragma once
// A feedback notice made on the client when it refuses an input (a chat line too long, a will
// with forbidden text, ...). The HUD shows it; it is never sent, so it has no wire form.

#include <string>
#include <utility>

#include "rules/chatlog/ChatLogEnums.h"  // ClientFeedbackType

class ClientFeedbackMessage {
 public:
  ClientFeedbackType feedbackType = ClientFeedbackType::Normal;
  std::string feedbackMessage;

  ClientFeedbackMessage() = default;
  ClientFeedbackMessage(ClientFeedbackType type, std::string message)
      : feedbackType(type), feedbackMessage(std::move(message)) {}

  friend bool operator==(const ClientFeedbackMessage&, const ClientFeedbackMessage&) = default;
};
