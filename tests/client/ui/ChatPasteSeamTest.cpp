// The note boxes' way into the chat: with no chat installed a paste is logged and dropped; an
// installed chat gets the text together with the box's own mention provider.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/ui/seams/ChatPasteSeam.h"
#include "client/ui/IMentionProvider.h"
#include "tests/support/ScreenFixture.h"

namespace {

struct ChatPasteSeamTest : testsupport::ScreenFixture {
  ~ChatPasteSeamTest() override { IChatPasteSeam::Install(nullptr); }
};

class RecordingChat final : public IChatPasteSeam {
 public:
  void FormatAndPasteToChat(const std::string& input, IMentionsProviderSeam& mentions) override {
    pasted.push_back(input);
    provider = &mentions;
  }
  std::vector<std::string> pasted;
  IMentionsProviderSeam* provider = nullptr;
};

TEST_F(ChatPasteSeamTest, APasteReachesTheInstalledChatElseItIsLoggedAndDropped) {
  StandInMentionsProvider mentions;
  IChatPasteSeam::Current().FormatAndPasteToChat("read this", mentions);
  EXPECT_EQ(EngineLogCount("No chat to paste into: 9 bytes dropped"), 1u);

  RecordingChat chat;
  IChatPasteSeam::Install(&chat);
  IChatPasteSeam::Current().FormatAndPasteToChat("read this", mentions);
  EXPECT_EQ(chat.pasted, std::vector<std::string>{"read this"});
  EXPECT_EQ(chat.provider, &mentions);
  EXPECT_EQ(EngineLogCount("No chat to paste into"), 1u) << "nothing more dropped";

  IChatPasteSeam::Install(nullptr);
  IChatPasteSeam::Current().FormatAndPasteToChat("again", mentions);
  EXPECT_EQ(chat.pasted.size(), 1u);
  EXPECT_EQ(EngineLogCount("No chat to paste into"), 2u);
}

}  // namespace
