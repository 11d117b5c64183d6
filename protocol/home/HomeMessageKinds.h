#pragma once
// Shorthands for the many home message classes that only bind a type number to a body: an
// incoming message of one type with its record (and pod), an incoming message of one type whose
// body is not read, and an outgoing message of one type without a body.

#include "protocol/home/HomeMessage.h"

namespace Home::Messages::Incoming {

template <IncomingMessageType TType, class TData, class TPod = void>
class IncomingMessageOf : public IncomingPayloadMessage<TData, TPod> {
 public:
  static constexpr IncomingMessageType Type = TType;
  using IncomingPayloadMessage<TData, TPod>::IncomingPayloadMessage;
};

template <IncomingMessageType TType>
class IncomingEmptyMessageOf : public IncomingEmptyMessage {
 public:
  static constexpr IncomingMessageType Type = TType;
  using IncomingEmptyMessage::IncomingEmptyMessage;
};

// A pod of a record that keeps one status: the number converted to the record's enumeration.
template <class TRecord, class TPod>
struct StatusPod : IUnpoddable<TRecord, TPod> {
  int32_t Status = 0;
  ZIRE_JSON_FIELDS(Status)
  TRecord Unpod() const override {
    TRecord record;
    record.Status = static_cast<decltype(record.Status)>(Status);
    return record;
  }
};

}  // namespace Home::Messages::Incoming

namespace Home::Messages::Outgoing {

template <OutgoingMessageType TType>
class OutgoingEmptyMessageOf : public OutgoingHomeMessage {
 public:
  static constexpr OutgoingMessageType Type = TType;
  OutgoingEmptyMessageOf() : OutgoingHomeMessage(TType) {}
};

}  // namespace Home::Messages::Outgoing
