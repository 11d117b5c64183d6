#include "protocol/home/HomeEnums.h"

namespace Home {

bool CarriesCredentials(OutgoingMessageType type) {
  switch (type) {
    case OutgoingMessageType::Login:
    case OutgoingMessageType::RegisterAccount:
    case OutgoingMessageType::SystemCommand:
    case OutgoingMessageType::DeveloperLogin:
    case OutgoingMessageType::Reconnect:
    case OutgoingMessageType::RedeemCode: return true;
    default: return false;
  }
}

bool CarriesCredentials(IncomingMessageType type) {
  // ModeratorMessage: the answer to a staff command may list newly made redeem codes.
  return type == IncomingMessageType::UserInformation || type == IncomingMessageType::LinkCode ||
         type == IncomingMessageType::ModeratorMessage;
}

}  // namespace Home
