// The developer tools' listing of a game message's fields walks the same list as its reader and
// writer: every message type names every field it has, and a written message lists the values
// the reader would find.

#include <gtest/gtest.h>

#include <string>

#include "protocol/game/ActionMessages.h"
#include "protocol/game/MessageFactory.h"

namespace {

TEST(MessageFieldListing, EveryFieldOfEveryMessageTypeHasAName) {
  int listed = 0;
  for (MessageType type : MessageFactory::GetMessageTypes()) {
    const std::unique_ptr<GameMessage> message = MessageFactory::Create(type);
    ASSERT_NE(message, nullptr) << MessageTypeName(type);
    for (const MessageFieldLine& line : message->ListFields()) {
      ++listed;
      EXPECT_FALSE(line.name.empty()) << MessageTypeName(type);
      EXPECT_NE(line.name.rfind("field ", 0), 0u) << MessageTypeName(type) << " lists an unnamed field";
      EXPECT_FALSE(line.type.empty()) << MessageTypeName(type) << " " << line.name;
    }
  }
  EXPECT_GT(listed, 40);
}

TEST(MessageFieldListing, AMessageListsItsValuesInWireOrder) {
  const MoveMessage move(12, -3, 1.5f, 0, 2, true);
  const std::vector<MessageFieldLine> lines = move.ListFields();
  std::vector<std::string> shown;
  for (const MessageFieldLine& line : lines) shown.push_back(line.name + "=" + line.value);
  EXPECT_EQ(shown, (std::vector<std::string>{"moveToken=12", "zoneId=-3", "location.x=1.500000", "location.y=0.000000",
                                             "location.z=2.000000", "moving=True"}));
}

}  // namespace
