/*
 * Fills the payloads of the sign-in and reconnect messages from constructor arguments. Each
 * constructor first hands its message type to the base, then places its arguments in Data; the two
 * that carry a password or a session identifier also mark the message encrypted.
 */
#include "protocol/home/OutgoingMessages.h"

namespace Home::Messages::Outgoing {

LoginMessage::LoginMessage(uint64_t steamId, std::string ticket, Shared::Enums::LoginType loginType,
                           Shared::Enums::Platform platformId, int32_t buildId, int32_t queueLang, std::string authCode,
                           std::string playerID)
    : OutgoingPayloadMessage(Type) {
  // As decimal text the 64-bit id keeps all its digits; a JSON reader that stores numbers as
  // doubles would round values above 2^53.
  Data.SteamID = std::to_string(steamId);
  Data.SteamAuthTicket = std::move(ticket);
  Data.AuthCode = std::move(authCode);
  Data.LoginType = loginType;
  Data.Platform = platformId;
  Data.BuildID = buildId;
  Data.QueueLanguage = queueLang;
  Data.PlayerID = std::move(playerID);
}

DeveloperLoginMessage::DeveloperLoginMessage(std::string username, std::string password, uint64_t steamId, int32_t queLang)
    : OutgoingPayloadMessage(Type) {
  SetEncrypted(true);
  Data.Username = std::move(username);
  Data.Password = std::move(password);
  Data.SteamID = std::to_string(steamId);
  Data.QueueLanguage = queLang;
}

ReconnectMessage::ReconnectMessage(std::string uuid, std::string a_accountName) : OutgoingPayloadMessage(Type) {
  SetEncrypted(true);
  Data.UUID = std::move(uuid);
  Data.AccountName = std::move(a_accountName);
}

}  // namespace Home::Messages::Outgoing
