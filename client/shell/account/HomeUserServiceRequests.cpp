// The account's requests to the home server: games, the game browser, the cauldron, the
// customisation choices and report review. None waits for an answer or keeps state.

#include "client/shell/account/HomeUserService.h"
#include "protocol/home/OutgoingAccountMessages.h"
#include "protocol/home/OutgoingGameMessages.h"
#include "protocol/home/OutgoingMessages.h"
#include "protocol/home/OutgoingShopMessages.h"

using namespace Home::Messages::Outgoing;
using Home::Shared::Enums::TrialCommands;

// Each request builds one message on the stack, fills it through its Data fields or its
// constructor, and passes it to Send. No result comes back to the caller, and no member of the
// service is written directly here. Game types travel as int32_t, while trial commands arrive as
// int32_t and are cast to their enumeration.
void HomeUserService::RequestGame(const std::string& code, GameType gameType, bool isBetaBranch) {
  RequestGameMessage message;
  message.Data.Code = code;
  message.Data.GameType = static_cast<int32_t>(gameType);
  message.Data.Server = GetRequestServerName(isBetaBranch);
  Send(message);
}

// Carries no code, unlike RequestGame: only the game type and the server name chosen from the
// branch flag.
void HomeUserService::CreateGame(GameType gameType, bool isBetaBranch) {
  CreateGameMessage message;
  message.Data.GameType = static_cast<int32_t>(gameType);
  message.Data.Server = GetRequestServerName(isBetaBranch);
  Send(message);
}

void HomeUserService::RequestGameBrowserInfo() {
  RequestGameBrowserInfoMessage message;
  Send(message);
}

void HomeUserService::RequestGameFromBrowser(int32_t gameID) {
  RequestGameFromBrowserMessage message;
  message.Data.GameID = gameID;
  Send(message);
}

void HomeUserService::RequestCauldronStatusInfo() {
  RequestCauldronStatusMessage message;
  Send(message);
}

void HomeUserService::RequestCauldronCompleteInfo() {
  RequestCauldronCompleteMessage message;
  Send(message);
}

void HomeUserService::SendCustomizationSettings(const PlayerCustomizationSelections& selections) {
  CustomizationSettingsMessage message(selections);
  Send(message);
}

// The cast does not check the number, so the caller must pass one that TrialCommands defines. The
// overloads differ only in the extra argument given to the message.
void HomeUserService::SendTrialRequest(int32_t nRequestType) {
  TrialMessage message(static_cast<TrialCommands>(nRequestType));
  Send(message);
}

void HomeUserService::SendTrialRequest(int32_t nRequestType, int32_t nID) {
  TrialMessage message(static_cast<TrialCommands>(nRequestType), nID);
  Send(message);
}

// The name is taken by value and moved into the message, so a caller's own string is left intact
// unless it was moved in.
void HomeUserService::SendTrialRequest(int32_t nRequestType, std::string username) {
  TrialMessage message(static_cast<TrialCommands>(nRequestType), std::move(username));
  Send(message);
}
