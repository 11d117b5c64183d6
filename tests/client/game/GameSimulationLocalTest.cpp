// The changes screens make to the model through its methods: a local line reaches the windows
// it names (and no stored list), a feedback warning raises the banner and its chat line.

#include <gtest/gtest.h>

#include <memory>

#include "tests/client/game/GameModelFixture.h"

namespace gamemodel {
namespace {

// Calls the methods that screens use to change the model and counts the events each one raises. A
// posted line travels through the incoming-message properties, a warning through two feedback
// properties, and a map trigger through a set that raises only on a real change.
class GameSimulationLocalTest : public GameModelFixture {};

TEST_F(GameSimulationLocalTest, ALocalLineReachesTheWindowsItNamesAndNoStoredList) {
  struct Row {
    LocalLineWindow window;
    bool inChat;
    bool inLog;
  };
  for (const Row& row : {Row{LocalLineWindow::Chat, true, false}, Row{LocalLineWindow::ChatLog, false, true},
                         Row{LocalLineWindow::ChatAndLog, true, true}}) {
    // New counters for each row start at zero, so every expectation is 0 or 1 whatever the earlier
    // rows posted.
    Counter chat(sim->incomingChatMessage.OnChanged);
    Counter log(sim->incomingChatLogMessage.OnChanged);
    Counter stored(sim->chatMessages.OnChanged);
    auto entry = std::make_shared<ChatLogCustomTextEntry>("notice", "green_text");
    sim->PostLocalLine(entry, row.window);
    const int window = static_cast<int>(row.window);
    EXPECT_EQ(chat.count, row.inChat ? 1 : 0) << window;
    EXPECT_EQ(log.count, row.inLog ? 1 : 0) << window;
    EXPECT_EQ(stored.count, 0) << window;
    if (row.inChat) {
      // Compares pointers, so the line must carry the very entry that was posted, not an equal
      // copy.
      EXPECT_EQ(sim->incomingChatMessage.Data()->entry, entry) << window;
    }
    if (row.inChat && row.inLog) {
      EXPECT_EQ(sim->incomingChatMessage.Data(), sim->incomingChatLogMessage.Data()) << "one line object in both";
    }
  }
}

TEST_F(GameSimulationLocalTest, AFeedbackWarningRaisesTheBannerAndItsChatLine) {
  Counter banner(sim->clientFeedbackMessage.OnChanged);
  Counter line(sim->feedbackMessage.OnChanged);
  sim->PostFeedbackWarning("too long");
  EXPECT_EQ(banner.count, 1);
  EXPECT_EQ(line.count, 1);
  EXPECT_EQ(sim->clientFeedbackMessage.Data()->feedbackType, ClientFeedbackType::Warning);
  EXPECT_EQ(sim->clientFeedbackMessage.Data()->feedbackMessage, "too long");
  // The entry is held by a base pointer. The cast gives null for any other entry type, and the
  // ASSERT then stops the test before the flags are read.
  const auto* entry = dynamic_cast<const ChatLogClientFeedbackEntry*>(sim->feedbackMessage.Data()->entry.get());
  ASSERT_NE(entry, nullptr);
  EXPECT_TRUE(entry->showInChat);
  EXPECT_FALSE(entry->showInChatLog);
}

TEST_F(GameSimulationLocalTest, AMapTriggerRaisesOnlyWhenTheSetChanges) {
  Counter raised(sim->mapTriggers.OnChanged);
  const auto trigger = static_cast<MapTriggerType>(3);
  // Switching on twice and off twice raises on the first and third call only, which gives 2 events
  // and leaves the set empty.
  for (bool on : {true, true, false, false}) sim->SetMapTrigger(trigger, on);
  EXPECT_EQ(raised.count, 2);
  EXPECT_TRUE(sim->mapTriggers.Data().empty());
}

}  // namespace
}  // namespace gamemodel
