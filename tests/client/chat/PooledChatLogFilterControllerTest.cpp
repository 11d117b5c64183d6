// The chat log's filter bar: its player options and what choosing, limiting and removing do to
// the log.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "client/chat/PooledChatController.h"
#include "client/chat/PooledChatLogFilterController.h"
#include "client/chat/PooledChatTemplates.h"
#include "client/game/GameModelWrites.h"
#include "client/game/GameSimulation.h"
#include "client/ui/InputMasks.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/RectTransform.h"
#include "protocol/game/EventMessages.h"
#include "rules/chatlog/ChatLogEntries.h"
#include "tests/client/chat/ChatTestSupport.h"

namespace {

// Checks the option list built from the seats and what the filter bar does to the log window. The
// builder returns texts and filter values side by side, where a value is the seat plus one and
// zero stands for no filter. The LogFilter fixture stores its lines, builds the window and the
// bar, joins them by hand and then runs two frames so that both start fully wired. Choosing an
// option sets the filter, and the toggle decides whether the log is cut down to it.
TEST(FilterDropdownOptions, OptionsLineUpTheirNumbersAndFilterTheSeatTheyName) {
  std::vector<DiscussionPlayerState> seats(14);
  // Holds pointers into the seats vector, which stays valid because that vector is sized up front
  // and does not grow.
  std::vector<const DiscussionPlayerState*> players;
  for (int32_t i = 0; i < 14; ++i) {
    seats[static_cast<size_t>(i)].position = i;
    // The gaps make the option numbers drift from the seats: after seat 1 is skipped, P2 is option
    // 2, and after seat 5 as well, P13 is option 12.
    seats[static_cast<size_t>(i)].valid = i != 1 && i != 5;  // two empty seats
    seats[static_cast<size_t>(i)].gameName = "P" + std::to_string(i);
    players.push_back(&seats[static_cast<size_t>(i)]);
  }
  const FilterDropdownOptions options = BuildFilterDropdownOptions(players, "All");
  // Twelve occupied seats and the unfiltered option.
  ASSERT_EQ(options.texts.size(), 13u);
  EXPECT_EQ(options.texts[0], " All");
  EXPECT_EQ(options.texts[1], " 1. P0");
  EXPECT_EQ(options.texts[2], " 2. P2");
  // Numbers below ten get a leading space so that they line up with two-digit ones. P10 is the
  // ninth occupied seat.
  EXPECT_EQ(options.texts[9], " 9. P10");
  EXPECT_EQ(options.texts[10], "10. P11");
  EXPECT_EQ(options.texts[12], "12. P13");
  // Each option filters its own player's seat + 1, past the empty seats.
  EXPECT_EQ(options.mapper[0], FilterDropdownMapper{0});
  EXPECT_EQ(options.mapper[1], FilterDropdownMapper{1});
  EXPECT_EQ(options.mapper[2], FilterDropdownMapper{3});
  EXPECT_EQ(options.mapper[12], FilterDropdownMapper{14});
}

// The lines are stored before the window exists, as Store announces nothing, and every reference
// of the filter is set before the first frame runs.
struct LogFilter : chattest::InstalledChatFixture {
  LogFilter() {
    Seat(2, "Ann", "ann");
    Seat(5, "Bo", "bo");
    SetGamePhase(GamePhase::PLAY, PlayPhase::DISCUSSION);
    Store(std::make_shared<ChatLogChatMessageEntry>(2, true, "from Ann"));
    Store(std::make_shared<ChatLogChatMessageEntry>(5, true, "from Bo"));
    Store(std::make_shared<ChatLogDayNightEntry>(true, 2));
    platform::GameObject& canvas = chattest::ChatFixture::WindowCanvas();
    BuildPooledChatWindow(canvas, false);
    window = canvas.GetComponentInChildren<PooledChatController>();
    // Set before the window's first frame, so that it fills itself from the log's list and not
    // from the chat's.
    window->chatWindowType = ChatWindowType::ChatLog;
    platform::GameObject& bar = platform::GameObject::Create("Filter", *canvas.transform());
    bar.AddComponent<platform::RectTransform>();
    filter = bar.AddComponent<PooledChatLogFilterController>();
    filter->chatController = window;
    platform::GameObject& dropdown = platform::GameObject::Create("Dropdown", *bar.transform());
    dropdown.AddComponent<platform::RectTransform>();
    filter->filterDropdown = dropdown.AddComponent<platform::Dropdown>();
    platform::GameObject& toggle = platform::GameObject::Create("Toggle", *bar.transform());
    toggle.AddComponent<platform::RectTransform>();
    filter->filterToggle = toggle.AddComponent<ToggleCustomClick>();
    Frames(2);
  }
  // Unlike a chat line, an entry here is flagged for the log and goes to the log's own list.
  void Store(std::shared_ptr<ChatLogEntryBase> entry) {
    entry->showInChatLog = true;
    auto list = sim()->chatLogMessages.Data();
    list.push_back(std::make_shared<ChatLogMessage>(std::move(entry)));
    GameModelWrites::Of(sim()->chatLogMessages).SetQuietly(list);
  }
  size_t LineCount() const { return window->Lines().size(); }

  PooledChatController* window = nullptr;
  PooledChatLogFilterController* filter = nullptr;
};

TEST_F(LogFilter, ChoosingMarksLimitingRebuildsAndRemovingRestores) {
  ASSERT_EQ(LineCount(), 3u);
  ASSERT_EQ(filter->filterDropdown->options().size(), 3u);  // unfiltered, Ann, Bo

  filter->filterDropdown->SetValue(1);  // Ann, seat 2
  EXPECT_EQ(filter->PositionFilter(), 3);
  // The event carries the seat plus one, 3 for Ann, and a false limit flag: choosing a player
  // alone removes no line.
  EXPECT_EQ(window->chatItemPoolEvents->OnChatFilterChanged.Data(), PooledChatLogFilterData(3, false));
  EXPECT_EQ(LineCount(), 3u);

  filter->filterToggle->SetIsOn(true);
  EXPECT_TRUE(window->limitToFilteredPlayer);
  // Bo's line is gone. The day line belongs to no speaker and stays.
  EXPECT_EQ(LineCount(), 2u);  // Ann's line and the day line

  // Removing the filter also resets the toggle and the dropdown, so the bar and the log agree
  // again.
  filter->RemoveFilter(true);
  EXPECT_FALSE(filter->filterToggle->isOn());
  EXPECT_EQ(filter->filterDropdown->value(), 0);
  EXPECT_EQ(filter->PositionFilter(), 0);
  EXPECT_EQ(LineCount(), 3u);
}

TEST_F(LogFilter, PlayersWhoJoinLaterGetTheirOption) {
  Seat(9, "Cy", "cy");
  AnnounceSeat(9);
  ASSERT_EQ(filter->filterDropdown->options().size(), 4u);
  // The new player comes after Ann and Bo, at index 3, and seat 9 gives the filter value 10.
  filter->filterDropdown->SetValue(3);
  EXPECT_EQ(filter->PositionFilter(), 10);
}

}  // namespace
