#include "protocol/home/HomeMessageTable.h"

#include <array>

#include "protocol/home/IncomingMessages.h"
#include "protocol/home/OutgoingMessages.h"

namespace Home::Services {
namespace {

using namespace Home::Messages::Incoming;
using namespace Home::Messages::Outgoing;

template <class T>
std::unique_ptr<IncomingHomeMessage> Make(SharedBytes frame) {
  return std::make_unique<T>(std::move(frame));
}

struct IncomingRow {
  IncomingMessageType type;
  HomeMessageTable::IncomingCreator create;
};

template <class T>
constexpr IncomingRow Row() {
  return {T::Type, &Make<T>};
}

// One row per incoming message class.
const std::vector<IncomingRow>& IncomingRows() {
  static const std::vector<IncomingRow> rows = {
      Row<ConnectionStatusMessage>(), Row<LoginResultsMessage>(),  Row<ServerDisconnectMessage>(),
      Row<UserInformationMessage>(),  Row<ConnectToCellMessage>(),
  };
  return rows;
}

// One entry per outgoing message class.
const std::vector<OutgoingMessageType>& OutgoingRows() {
  static const std::vector<OutgoingMessageType> rows = {
      LoginMessage::Type,       DeveloperLoginMessage::Type, ReconnectMessage::Type,
      RequestGameMessage::Type, CreateGameMessage::Type,     PingMessage::Type,
  };
  return rows;
}

// Indexed by the type byte for a constant-time lookup on the receive path.
const std::array<HomeMessageTable::IncomingCreator, 256>& IncomingIndex() {
  static const auto index = [] {
    std::array<HomeMessageTable::IncomingCreator, 256> t{};
    for (const IncomingRow& r : IncomingRows()) t[static_cast<size_t>(r.type)] = r.create;
    return t;
  }();
  return index;
}

}  // namespace

HomeMessageTable::IncomingCreator HomeMessageTable::FindIncoming(IncomingMessageType type) {
  return IncomingIndex()[static_cast<size_t>(type)];
}

std::vector<IncomingMessageType> HomeMessageTable::IncomingTypes() {
  std::vector<IncomingMessageType> types;
  for (const IncomingRow& r : IncomingRows()) types.push_back(r.type);
  return types;
}

std::vector<OutgoingMessageType> HomeMessageTable::OutgoingTypes() { return OutgoingRows(); }

}  // namespace Home::Services
