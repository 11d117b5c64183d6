#pragma once
// Messages the home server sends to the client, with the records of their bodies. Each class
// is built from its frame (type byte and body); the record kept is in Data, empty when the
// body was "null". Pods mirror the JSON members (numbers where the record has enumerations)
// and convert with Unpod.

#include <cstdint>
#include <string>

#include "protocol/home/HomeData.h"
#include "protocol/home/HomeMessage.h"

namespace Home::Messages::Incoming {

// ---- ConnectionStatus (1) ----

struct ConnectionStatusPayload {
  Shared::Enums::ConnectionStatus Status{};
  int32_t SuspensionTime = 0;
  int32_t DeletionTime = 0;
  int32_t Reason = 0;
  std::string Message;
  bool operator==(const ConnectionStatusPayload&) const = default;
};

// Keeps only the members that belong to the status it carries; Reason is -1 where the status
// has none.
struct ConnectionStatusPod : IUnpoddable<ConnectionStatusPayload, ConnectionStatusPod> {
  int32_t Status = 0;
  int32_t SuspensionTime = 0;
  int32_t DeletionTime = 0;
  int32_t Reason = 0;
  std::string Message;
  ZIRE_JSON_FIELDS(Status, SuspensionTime, DeletionTime, Reason, Message)
  ConnectionStatusPayload Unpod() const override;
};

class ConnectionStatusMessage : public IncomingPayloadMessage<ConnectionStatusPayload, ConnectionStatusPod> {
 public:
  static constexpr IncomingMessageType Type = IncomingMessageType::ConnectionStatus;
  using IncomingPayloadMessage::IncomingPayloadMessage;
};

// ---- LoginResult (3) ----

struct LoginResultsPayload {
  Shared::Enums::LoginStatus Status{};
};

struct LoginResultsPod : IUnpoddable<LoginResultsPayload, LoginResultsPod> {
  int32_t Status = 0;
  ZIRE_JSON_FIELDS(Status)
  LoginResultsPayload Unpod() const override { return LoginResultsPayload{static_cast<Shared::Enums::LoginStatus>(Status)}; }
};

class LoginResultsMessage : public IncomingPayloadMessage<LoginResultsPayload, LoginResultsPod> {
 public:
  static constexpr IncomingMessageType Type = IncomingMessageType::LoginResult;
  using IncomingPayloadMessage::IncomingPayloadMessage;
};

// ---- ServerDisconnect (4) ----

struct ServerDisconnectPayload {
  int32_t Status = 0;  // a disconnect reason number the shell turns into a message key
  ZIRE_JSON_FIELDS(Status)
};

class ServerDisconnectMessage : public IncomingPayloadMessage<ServerDisconnectPayload> {
 public:
  static constexpr IncomingMessageType Type = IncomingMessageType::ServerDisconnect;
  using IncomingPayloadMessage::IncomingPayloadMessage;
};

// ---- UserInformation (9) ----

// Every member is copied to the field of the same name; GhostPoints is not carried.
struct UserInformationPayload : IUnpoddable<Data::UserInformation, UserInformationPayload> {
  ZIRE_USER_INFORMATION_PAYLOAD(ZIRE_USER_INFORMATION_DECLARE)

  template <class Self, class Visitor>
  static void VisitJsonFields(Self& self, Visitor&& visit) {
#define ZIRE_USER_INFORMATION_VISIT(type, name) visit(#name, self.name);
    ZIRE_USER_INFORMATION_PAYLOAD(ZIRE_USER_INFORMATION_VISIT)
#undef ZIRE_USER_INFORMATION_VISIT
  }
  Data::UserInformation Unpod() const override;
};

class UserInformationMessage : public IncomingPayloadMessage<Data::UserInformation, UserInformationPayload> {
 public:
  static constexpr IncomingMessageType Type = IncomingMessageType::UserInformation;
  using IncomingPayloadMessage::IncomingPayloadMessage;
};

// ---- ConnectToCell (24) ----

// Where the game server of the requested game is. Port is as sent: the caller checks it before
// connecting.
struct ConnectToCellPayload {
  static constexpr const char* Success = "Success";
  static constexpr const char* Failure = "Failure";

  std::string Status;
  Shared::Enums::ConnectMessageReason Reason{};
  std::string IP;
  int32_t Port = 0;
  int32_t GameType = 0;
  ZIRE_JSON_FIELDS(Status, Reason, IP, Port, GameType)
};

class ConnectToCellMessage : public IncomingPayloadMessage<ConnectToCellPayload> {
 public:
  static constexpr IncomingMessageType Type = IncomingMessageType::ConnectToCell;
  using IncomingPayloadMessage::IncomingPayloadMessage;
};

}  // namespace Home::Messages::Incoming
