#pragma once
// Messages the client sends to find a game besides the plain request and creation: the custom
// game browser and the answer to the ranked queue.

#include <cstdint>
#include <string>

#include "protocol/home/HomeMessageKinds.h"
#include "platform/core/EnumNames.h"

namespace Home::Messages::Outgoing {

struct RequestGameBrowserInfoPayload : OutgoingMessagePayload {
  std::string NumberOfAny;
  ZIRE_JSON_FIELDS(NumberOfAny)
};

// Asks for the list of custom games; the list is always asked for as "Any".
class RequestGameBrowserInfoMessage : public OutgoingPayloadMessage<RequestGameBrowserInfoPayload> {
 public:
  static constexpr OutgoingMessageType Type = OutgoingMessageType::RequestGameBrowserInfo;
  RequestGameBrowserInfoMessage() : OutgoingPayloadMessage(Type) { Data.NumberOfAny = "Any"; }
};

struct RequestGameFromBrowserPayload : OutgoingMessagePayload {
  int32_t GameID = 0;
  ZIRE_JSON_FIELDS(GameID)
};

// The sender fills GameID with the chosen browser entry.
class RequestGameFromBrowserMessage : public OutgoingPayloadMessage<RequestGameFromBrowserPayload> {
 public:
  static constexpr OutgoingMessageType Type = OutgoingMessageType::RequestGameFromBrowser;
  RequestGameFromBrowserMessage() : OutgoingPayloadMessage(Type) {}
};

#define ZIRE_HOME_RANKED_QUEUE_RESPONSE(X) \
  X(None, 0)                               \
  X(AcceptQueue, 1)                        \
  X(LeaveQueue, 2)
ZIRE_ENUM(RankedQueueResponseType, int32_t, ZIRE_HOME_RANKED_QUEUE_RESPONSE)

struct RankedQueueResponsePayload : OutgoingMessagePayload {
  RankedQueueResponseType Response{};
  ZIRE_JSON_FIELDS(Response)
};

class RankedQueueResponseMessage : public OutgoingPayloadMessage<RankedQueueResponsePayload> {
 public:
  using ResponseType = RankedQueueResponseType;
  static constexpr OutgoingMessageType Type = OutgoingMessageType::RankedQueueResponse;
  explicit RankedQueueResponseMessage(ResponseType response) : OutgoingPayloadMessage(Type) { Data.Response = response; }
};

}  // namespace Home::Messages::Outgoing
