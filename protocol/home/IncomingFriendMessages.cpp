/*
 * Builds the friend list by pairing two parallel arrays, names and statuses, and refuses a frame
 * in which some name has no status.
 */
#include "protocol/home/IncomingFriendMessages.h"

#include <stdexcept>

#include "platform/core/PlatformLog.h"

namespace Home::Messages::Incoming {

FriendListMessage::FriendListMessage(SharedBytes frame) : IncomingPayloadMessage(std::move(frame)) {
  // Comes first because the lines below dereference Data.
  if (!Data) ThrowNetworkMessageFormatException(std::invalid_argument("the friend list has no payload"));
  const std::vector<std::string>& names = Data->AccountNames;
  const std::vector<Friends::FriendStatus>& statuses = Data->Status;
  if (names.size() != statuses.size())
    platform::PlatformLog(platform::LogLevel::Error, "FriendListMessage status count doesnt equal friends count");
  // Checked before the loop indexes statuses by name position: 3 names with 5 statuses give 3
  // items, 3 names with 2 statuses throw.
  if (statuses.size() < names.size())
    ThrowNetworkMessageFormatException(std::out_of_range("the friend list has " + std::to_string(names.size()) + " names but " +
                                                         std::to_string(statuses.size()) + " statuses"));
  FriendsList.reserve(names.size());
  for (size_t i = 0; i < names.size(); ++i) FriendsList.push_back(FriendListMessageItem{names[i], statuses[i]});
}

}  // namespace Home::Messages::Incoming
