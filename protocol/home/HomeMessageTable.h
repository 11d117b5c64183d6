#pragma once
// The home message classes by type: which incoming types can be built into an object (and how),
// and which outgoing types have a class. A type without a row is unknown to the connection
// service: incoming frames of it are logged and dropped, callbacks for it are refused.

#include <memory>
#include <vector>

#include "protocol/home/HomeMessage.h"

namespace Home::Services {

class HomeMessageTable {
 public:
  using IncomingCreator = std::unique_ptr<Messages::Incoming::IncomingHomeMessage> (*)(SharedBytes frame);

  // The creator of the type's class, or nothing.
  static IncomingCreator FindIncoming(IncomingMessageType type);
  static std::vector<IncomingMessageType> IncomingTypes();
  static std::vector<OutgoingMessageType> OutgoingTypes();
};

}  // namespace Home::Services
