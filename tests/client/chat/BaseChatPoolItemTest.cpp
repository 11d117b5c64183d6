// The pooled chat's row base and row kinds, driven by hand: font and size from the settings,
// the height reports, the arrival animation on the manual clock, styles and the log's outline.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "client/chat/ChatRowKinds.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextLabel.h"
#include "protocol/game/EventMessages.h"
#include "rules/chatlog/ChatLogEntries.h"
#include "platform/ui/text/FontLibrary.h"
#include "tests/client/chat/ChatTestSupport.h"
#include "tests/support/ShippedContent.h"

namespace {

// Builds chat rows by hand inside the chat fixture and checks what each one shows or reports.
// MakeRow assembles the object tree of a row, Line wraps a log entry and its encoded text in item
// data, and a test hands that data to Activate with the shared events object, calling Free before
// it activates the same row again. Rows point at the fixture's one style table and listen to its
// one events object, so a change to either concerns every row of the test. Activation may itself
// report a height, so tests compare the report count with a value read just before the step they
// check.
struct ChatRows : chattest::ChatFixture {
  // Rows size themselves to their text, which needs the shipped fonts.
  static void SetUpTestSuite() {
    platform::FontLibrary::Global().RegisterBundledFonts(testsupport::ShippedContentRoot().string());
  }

  ChatRows() {
    // The settings test picks entry 1 through ChatFont, so its label must end up with the name
    // "Round".
    fonts->fonts[1].rtx_FontAsset = "Round";
    // The key is lower case while the style test's entry asks for "SYSTEM", so that test passes
    // only if the lookup ignores case. The text colour comes first, the background second.
    styles.ChatStyles = {{"system", {1, 0, 0, 1}, {0, 0, 1, 0.5f}}};
    events = std::make_shared<ChatItemPoolEvents>();
    // Counts raises from whichever row, because the rows are all activated with this one events
    // object.
    heightReports = events->OnRectTransformDimensionChanged.Subscribe([this](FWK::Pooling::PoolItem&) { ++reports; });
  }

  // A row of a kind with its label, text rect, outline and, in the chat, an animator.
  template <typename Row>
  Row& MakeRow() {
    platform::GameObject& root = platform::GameObject::Create("Row");
    root.AddComponent<platform::RectTransform>();
    Row* row = root.AddComponent<Row>();
    platform::GameObject& text = platform::GameObject::Create("Text", *root.transform());
    row->textRect = text.AddComponent<platform::RectTransform>();
    row->textField = text.AddComponent<platform::TextLabel>();
    row->textField->SetRichText(true);
    platform::GameObject& outline = platform::GameObject::Create("Outline", *root.transform());
    outline.AddComponent<platform::RectTransform>();
    row->outline = outline.AddComponent<platform::Image>();
    row->outline->SetEnabled(false);
    auto controller = std::make_shared<platform::AnimatorController>();
    // The animation test reads "ShouldPlay" back by this name, so the parameter has to exist here
    // under the same spelling.
    controller->parameters.push_back({"ShouldPlay", platform::AnimatorControllerParameterType::Bool, 0});
    controller->states.push_back({});
    auto* animator = root.AddComponent<platform::Animator>();
    animator->SetRuntimeAnimatorController(controller);
    row->animator = animator;
    // The row gets a pointer to the fixture's table, not a copy, so icons or styles a test puts
    // into it later are seen by the row too.
    row->chatStyles = &styles;
    return *row;
  }
  // Makes new data on each call. That matters because a row writes back into it: Size holds the
  // height, and isFirstTimeAnimation is cleared once the line has been shown. Reusing one object
  // across activations therefore stands for the same line scrolling back into view.
  std::shared_ptr<ChatItemData> Line(std::shared_ptr<ChatLogEntryBase> entry, std::string encoded,
                                     ChatWindowType window = ChatWindowType::Chat) {
    auto data = std::make_shared<ChatItemData>();
    data->chatWindowType = window;
    data->chatLogMessage = std::make_shared<ChatLogMessage>(std::move(entry));
    data->encodedText = std::move(encoded);
    return data;
  }
  // Changes the entry it is given and returns the same pointer, so the call can be nested inside
  // Line.
  static std::shared_ptr<ChatLogEntryBase> Stamped(std::shared_ptr<ChatLogEntryBase> entry, platform::DateTime at) {
    entry->timestamp = at;
    return entry;
  }

  PooledChatStyles styles;
  std::shared_ptr<ChatItemPoolEvents> events;
  // Declared after events, so it is destroyed first, before the fixture drops its own reference to
  // them.
  platform::Subscription heightReports;
  int reports = 0;
};

// The settings are written before Activate to check the starting look, then the change event is
// raised on a live row. Size setting 3 gives the title size and 0 the small one.
TEST_F(ChatRows, FontAndSizeFollowTheSettings) {
  settings().TextSize = 3;
  settings().ChatFont = 1;
  auto& row = MakeRow<HudCustomTextPoolItem>();
  row.Activate(Line(std::make_shared<ChatLogCustomTextEntry>("a line", ""), "a line"), events, 24);
  EXPECT_EQ(row.textField->fontSize(), UiStyle::Type::Title);
  EXPECT_EQ(row.textField->font(), "Round");
  EXPECT_EQ(row.textField->text(), "a line");

  const float before = row.rectTransform()->sizeDelta().y;
  // One settings event has to give exactly one height report; a row that laid itself out and
  // reported twice would fail here.
  const int reportsBefore = reports;
  settings().RaiseOnTextSizeSettingChanged(0);
  EXPECT_EQ(row.textField->fontSize(), UiStyle::Type::Small);
  EXPECT_LT(row.rectTransform()->sizeDelta().y, before);
  EXPECT_EQ(reports, reportsBefore + 1);
  // Normal (and anything unknown) is the chat's body size, large the heading's.
  for (auto [setting, size] : std::vector<std::pair<int32_t, float>>{
           {1, UiStyle::Type::Chat}, {2, UiStyle::Type::Heading}, {7, UiStyle::Type::Chat}}) {
    row.SetTextSize(setting, false);
    EXPECT_EQ(static_cast<float>(row.setToSize), size) << setting;
  }
}

TEST_F(ChatRows, HeightsReportOnlyChangesThatCount) {
  auto& row = MakeRow<HudCustomTextPoolItem>();
  auto data = Line(std::make_shared<ChatLogCustomTextEntry>("x", ""), "x");
  row.Activate(data, events, 24);
  const int afterActivation = reports;
  EXPECT_EQ(data->Size, row.rectTransform()->sizeDelta().y);
  row.rectTransform()->SetSizeDelta({0, data->Size + 0.05f});
  row.SendSizeChange();
  EXPECT_EQ(reports, afterActivation);
  row.rectTransform()->SetSizeDelta({0, data->Size + 5});
  row.SendSizeChange();
  EXPECT_EQ(reports, afterActivation + 1);
}

// Covers the three reasons for a line to stay still: it was shown before, it is already two
// seconds old, or it sits in the log window.
TEST_F(ChatRows, ALineAnimatesOnlyOnItsFirstFreshShowing) {
  auto& row = MakeRow<HudCustomTextPoolItem>();
  auto fresh = Line(Stamped(std::make_shared<ChatLogCustomTextEntry>("x", ""), clock().UtcNow()), "x");
  row.Activate(fresh, events, 24);
  EXPECT_TRUE(row.animator->GetBool("ShouldPlay"));
  row.Free();
  row.Activate(fresh, events, 24);  // scrolled away and back
  EXPECT_FALSE(row.animator->GetBool("ShouldPlay"));

  // Although nothing plays for the old line, its first-time flag must still be cleared, so it
  // cannot start to animate on a later showing.
  auto old = Line(Stamped(std::make_shared<ChatLogCustomTextEntry>("y", ""), clock().UtcNow().AddSeconds(-2)), "y");
  row.Free();
  row.Activate(old, events, 24);
  EXPECT_FALSE(row.animator->GetBool("ShouldPlay"));
  EXPECT_FALSE(old->isFirstTimeAnimation);

  auto& logRow = MakeRow<HudCustomTextPoolItem>();
  logRow.Activate(Line(std::make_shared<ChatLogCustomTextEntry>("z", ""), "z", ChatWindowType::ChatLog), events, 30);
  // The log row gives up its animator, and the reference is checked only after a frame has passed.
  Frame();
  EXPECT_FALSE(logRow.animator);
}

TEST_F(ChatRows, StylesColourTheTextAndMissingOnesAreReported) {
  auto& row = MakeRow<HudCustomTextPoolItem>();
  row.Activate(Line(std::make_shared<ChatLogCustomTextEntry>("x", "SYSTEM"), "x"), events, 24);
  EXPECT_EQ(row.ChatColor(), (BaseChatPoolItem::Color4{1, 0, 0, 1}));
  EXPECT_EQ(row.ChatBackgroundColor(), (BaseChatPoolItem::Color4{0, 0, 1, 0.5f}));
  // An unknown style leaves the colours of the last good one in place and writes one line to the
  // engine log.
  row.SetChatStyle("nope");
  EXPECT_EQ(row.ChatColor(), (BaseChatPoolItem::Color4{1, 0, 0, 1}));
  EXPECT_EQ(EngineLogCount("Unable to locate style: nope"), 1u);
}

TEST_F(ChatRows, ARowKeepsItsTextForAnEntryOfAnotherKind) {
  auto& row = MakeRow<HudCustomTextPoolItem>();
  row.Activate(Line(std::make_shared<ChatLogCustomTextEntry>("kept", ""), "kept"), events, 24);
  // A day/night entry does not fit a custom text row, so the row must refuse it: the old text
  // stays and one error is logged.
  row.SetChatLogMessage(std::make_shared<ChatLogMessage>(std::make_shared<ChatLogDayNightEntry>(true, 1)));
  EXPECT_EQ(row.textField->text(), "kept");
  EXPECT_EQ(EngineLogCount("Unable to process invalid ChatLogCustomTextEntry."), 1u);
}

TEST_F(ChatRows, TheLogOutlinesTheLinesOfTheFilteredPlayer) {
  auto vote = std::make_shared<ChatLogTargetSelectionFeedbackEntry>();
  vote->menuChoiceType = MenuChoiceType::Vote;
  vote->playerNumber1 = 3;
  vote->playerNumber2 = 6;
  // Copied after the vote is filled in, so the two differ only in bIsCancel and the missing
  // outline can have no other cause.
  auto cancelled = std::make_shared<ChatLogTargetSelectionFeedbackEntry>(*vote);
  cancelled->bIsCancel = true;
  auto& whisper = MakeRow<HudPlayerWhisperPoolItem>();
  whisper.Activate(Line(std::make_shared<ChatLogWhisperMessageEntry>(3, 5, "psst"), "w", ChatWindowType::ChatLog),
                   events, 3);
  auto& target = MakeRow<HudTargetSelectionPoolItem>();
  target.Activate(Line(vote, "v", ChatWindowType::ChatLog), events, 10);
  auto& cancel = MakeRow<HudTargetSelectionPoolItem>();
  cancel.Activate(Line(cancelled, "c", ChatWindowType::ChatLog), events, 10);
  auto& day = MakeRow<HudDayNightPoolItem>();
  day.Activate(Line(std::make_shared<ChatLogDayNightEntry>(true, 1), "d", ChatWindowType::ChatLog), events, 12);

  struct Case {
    PooledChatLogFilterData filter;
    bool whisper, target, cancel;
  };
  // The filter position is one above the entry's player number. 4 matches player 3, found in both
  // the whisper and the vote; 7 matches player 6, found only in the vote; 0 matches nobody. With
  // the second member true, even position 4 outlines nothing.
  for (const Case& c : {Case{{4, false}, true, true, false}, Case{{7, false}, false, true, false},
                        Case{{4, true}, false, false, false}, Case{{0, false}, false, false, false}}) {
    SCOPED_TRACE(c.filter.PositionFilter);
    // One Set reaches all four rows through the shared events. The day row names no player, so it
    // stays plain under each filter.
    events->OnChatFilterChanged.Set(c.filter);
    EXPECT_EQ(whisper.EnableOutline(), c.whisper);
    EXPECT_EQ(target.EnableOutline(), c.target);
    EXPECT_EQ(cancel.EnableOutline(), c.cancel);
    EXPECT_FALSE(day.EnableOutline());
  }
}

TEST_F(ChatRows, FeedbackIconsFollowTheTypeInTheTextColour) {
  styles.iconWarning = "Icons/Warning";
  styles.iconDefault = "Icons/Default";
  auto& row = MakeRow<HudClientFeedbackPoolItem>();
  platform::GameObject& icon = platform::GameObject::Create("Icon", *row.gameObject()->transform());
  icon.AddComponent<platform::RectTransform>();
  row.ItemImage = icon.AddComponent<platform::Image>();
  row.SetChatColor({0, 1, 0, 1});
  struct Case {
    ClientFeedbackType type;
    const char* icon;
  };
  // The value 9 stands for a type without an icon of its own, which must fall back to the default
  // icon.
  for (const Case& c : {Case{ClientFeedbackType::Warning, "Icons/Warning"},
                        Case{static_cast<ClientFeedbackType>(9), "Icons/Default"}}) {
    // Also runs before the first activation, so Free has to cope with a row that holds no line
    // yet.
    row.Free();
    row.Activate(Line(std::make_shared<ChatLogClientFeedbackEntry>(c.type, "careful"), "careful"), events, 6);
    ASSERT_NE(row.ItemImage->sprite(), nullptr);
    EXPECT_EQ(row.ItemImage->sprite()->name(), c.icon);
    EXPECT_EQ(row.ItemImage->color().g, 1);
  }
}

TEST_F(ChatRows, NamesChangingBeforeTheGameDecodeTheChatAgain) {
  // Seat indexes start at 0 and mention codes at 1, so seat 2 is the player behind [[@3]].
  Seat(2, "Ann", "ann");
  auto& provider = MakeProvider<ChatMentionsProvider>();
  chattest::ProviderPanel panel(provider);
  auto& row = MakeRow<HudChatPoolItem>();
  auto data = Line(std::make_shared<ChatLogChatMessageEntry>(4, true, "hi [[@3]]"), "hi [[@3]]");
  // The data keeps a plain pointer to the local panel, which must outlive the row's use of it.
  data->mentionPanel = &panel;
  for (GamePhase phase : {GamePhase::PLAY, GamePhase::LOBBY}) {
    SetGamePhase(phase);
    row.Free();
    row.Activate(data, events, 1);
    ASSERT_NE(row.textField->text().find("Ann"), std::string::npos) << row.textField->text();
    Seat(2, "Renamed", "ann");
    AnnounceSeat(2);
    // The rename is announced first and the provider's event raised after it, so a row that
    // decodes again finds the new name.
    provider.OnPlayersUpdated.Raise(2);
    // Only before the game does the line show the new name.
    EXPECT_EQ(row.textField->text().find("Renamed") != std::string::npos, phase == GamePhase::LOBBY)
        << row.textField->text();
    // Puts the old name back before the next phase, whose first check expects the freshly
    // activated line to say "Ann".
    Seat(2, "Ann", "ann");
    AnnounceSeat(2);
  }
}

}  // namespace
