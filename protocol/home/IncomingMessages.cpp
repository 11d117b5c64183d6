#include "protocol/home/IncomingMessages.h"

namespace Home::Messages::Incoming {

using Shared::Enums::ConnectionStatus;

ConnectionStatusPayload ConnectionStatusPod::Unpod() const {
  ConnectionStatusPayload p;
  p.Status = static_cast<ConnectionStatus>(Status);
  switch (p.Status) {
    case ConnectionStatus::Banned:
      p.Reason = Reason;
      p.Message = Message;
      break;
    case ConnectionStatus::Suspended:
      p.Reason = Reason;
      p.SuspensionTime = SuspensionTime;
      p.Message = Message;
      break;
    case ConnectionStatus::AccountDeletionProcessed:
      p.DeletionTime = DeletionTime;
      p.Reason = -1;
      break;
    case ConnectionStatus::DirectMessage:
      p.Message = Message;
      p.Reason = -1;
      break;
    default: p.Reason = -1; break;
  }
  return p;
}

Data::UserInformation UserInformationPayload::Unpod() const {
  Data::UserInformation u;
#define ZIRE_COPY(type, name) u.name = name;
  ZIRE_USER_INFORMATION_PAYLOAD(ZIRE_COPY)
#undef ZIRE_COPY
  return u;
}

}  // namespace Home::Messages::Incoming
