#pragma once
// Messages the client sends to the home server, with their payload records. JSON member
// names are the field names, in field order.

#include <cstdint>
#include <string>

#include "protocol/home/HomeMessage.h"

namespace Home::Messages::Outgoing {

// The keep-alive: exactly 7F 00, never answered.
class PingMessage : public OutgoingHomeMessage {
 public:
  static constexpr OutgoingMessageType Type = OutgoingMessageType::Ping;
  PingMessage() : OutgoingHomeMessage(Type) {}
};

struct LoginPayload : OutgoingMessagePayload {
  std::string SteamID;
  std::string SteamAuthTicket;
  Shared::Enums::LoginType LoginType{};
  Shared::Enums::Platform Platform{};
  int32_t BuildID = 0;
  int32_t QueueLanguage = 0;
  std::string AuthCode;
  std::string PlayerID;
  ZIRE_JSON_FIELDS(SteamID, SteamAuthTicket, LoginType, Platform, BuildID, QueueLanguage, AuthCode, PlayerID)
};

// Sign-in with the platform's credentials. The phone path passes steamId 0, whose text "0"
// goes in SteamID.
class LoginMessage : public OutgoingPayloadMessage<LoginPayload> {
 public:
  static constexpr OutgoingMessageType Type = OutgoingMessageType::Login;
  LoginMessage(uint64_t steamId, std::string ticket, Shared::Enums::LoginType loginType, Shared::Enums::Platform platformId,
               int32_t buildId, int32_t queueLang, std::string authCode, std::string playerID);
};

struct DeveloperLoginPayload : OutgoingMessagePayload {
  std::string Username;
  std::string Password;
  std::string SteamID;
  int32_t QueueLanguage = 0;
  ZIRE_JSON_FIELDS(Username, Password, SteamID, QueueLanguage)
};

// Staff sign-in; travels encrypted (so does a system command that carries a password).
class DeveloperLoginMessage : public OutgoingPayloadMessage<DeveloperLoginPayload> {
 public:
  static constexpr OutgoingMessageType Type = OutgoingMessageType::DeveloperLogin;
  DeveloperLoginMessage(std::string username, std::string password, uint64_t steamId, int32_t queLang);
};

struct ReconnectPayload : OutgoingMessagePayload {
  std::string UUID;
  std::string AccountName;
  ZIRE_JSON_FIELDS(UUID, AccountName)
};

// Resumes a session with the reconnect identifier of the last UserInformation; travels encrypted.
class ReconnectMessage : public OutgoingPayloadMessage<ReconnectPayload> {
 public:
  static constexpr OutgoingMessageType Type = OutgoingMessageType::Reconnect;
  ReconnectMessage(std::string uuid, std::string a_accountName);
};

struct RequestGamePayload : OutgoingMessagePayload {
  std::string Code;    // lobby code, or empty
  std::string Server;  // server-group name
  int32_t GameType = 0;
  ZIRE_JSON_FIELDS(Code, Server, GameType)
};

// The sender fills Data.
class RequestGameMessage : public OutgoingPayloadMessage<RequestGamePayload> {
 public:
  static constexpr OutgoingMessageType Type = OutgoingMessageType::RequestGame;
  RequestGameMessage() : OutgoingPayloadMessage(Type) {}
};

struct CreateGamePayload : OutgoingMessagePayload {
  int32_t GameType = 0;
  std::string Server;
  ZIRE_JSON_FIELDS(GameType, Server)
};

// The sender fills Data.
class CreateGameMessage : public OutgoingPayloadMessage<CreateGamePayload> {
 public:
  static constexpr OutgoingMessageType Type = OutgoingMessageType::CreateGame;
  CreateGameMessage() : OutgoingPayloadMessage(Type) {}
};

}  // namespace Home::Messages::Outgoing
