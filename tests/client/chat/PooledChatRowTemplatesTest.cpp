// The row templates of the pooled chat window as lines show on them: each kind's row class with
// the parts it fills, the window's styles and icons reaching the rows, and the arrival animation
// of a new line in the chat.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "client/chat/ChatItemFactory.h"
#include "client/chat/ChatRowKinds.h"
#include "client/chat/PooledChatController.h"
#include "client/chat/PooledChatTemplates.h"
#include "client/game/GameModelWrites.h"
#include "client/game/GameSimulation.h"
#include "client/ui/RichTextLinks.h"
#include "platform/core/GameObject.h"
#include "client/game/GameInterfaceService.h"
#include "client/game/GameServices.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextLabel.h"
#include "protocol/game/EventMessages.h"
#include "rules/chatlog/ChatLogEntries.h"
#include "platform/ui/text/FontLibrary.h"
#include "tests/client/chat/ChatTestSupport.h"
#include "tests/support/ShippedContent.h"

namespace {

using K = ChatItemType;

// Each test gets a fresh fixture, so a whole chat window is built anew and no row or line carries
// over from the test before. Tests reach the window in two ways: through the factory, to look at
// templates that have shown nothing, and through Show, to look at a live row filled from a real
// entry.
struct RowTemplates : chattest::InstalledChatFixture {
  // Rows size themselves to their text, which needs the shipped fonts.
  static void SetUpTestSuite() {
    platform::FontLibrary::Global().RegisterBundledFonts(testsupport::ShippedContentRoot().string());
  }

  // The player is seated and the phase set before the window is built, so the window finds a
  // running discussion on its first frame. The day and night texts are supplied here because the
  // lines of that kind are looked up by key.
  RowTemplates() {
    Seat(2, "Ann", "ann");
    SetGamePhase(GamePhase::PLAY, PlayPhase::DISCUSSION);
    localization->Set({{"GUI_DAY_NUM", "Day %num%"}, {"GUI_NIGHT_NUM", "Night %num%"}});
    canvas = &platform::GameObject::Create("Canvas");
    canvas->AddComponent<platform::RectTransform>()->SetSizeDelta({1600, 1200});
    canvas->AddComponent<platform::Canvas>();
    BuildPooledChatWindow(*canvas, false);
    window = canvas->GetComponentInChildren<PooledChatController>();
    // The argument makes the search take in inactive objects too, so the factory is found whether
    // or not its object is switched on.
    factory = canvas->GetComponentInChildren<ChatItemFactory>(true);
    // The window's components get their first updates here; a test that looked earlier could meet
    // a window that is built but not yet running.
    Frames(2);
  }

  // Shows an entry in the chat and gives the row that shows its last line.
  template <typename Row>
  Row* Show(std::shared_ptr<ChatLogEntryBase> entry) {
    // The entry is marked for the chat and stamped with the fixture's clock, not the machine's, so
    // its time follows the test. The pointer is then moved into the message: a caller that still
    // needs the entry must keep a shared pointer of its own.
    entry->showInChat = true;
    entry->timestamp = clock().UtcNow();
    GameModelWrites::Of(sim()->incomingChatMessage).ForceSet(std::make_shared<ChatLogMessage>(std::move(entry)));
    // The message is sent before these frames and the rows are read after them, because the pool
    // needs frames to put a new line on a row.
    Frames(2);
    const auto& lines = window->poolItems->itemData();
    if (lines.empty()) return nullptr;
    // The row is found by the identity of its data, not by its text, so two lines with the same
    // words are not confused. The result is null when there are no lines, when no live row holds
    // the last line, or when the row is of another class than Row. A test's null check therefore
    // also checks the row's class.
    for (FWK::Pooling::PoolItem* row : window->poolItems->LiveItems())
      if (row->Data == lines.back()) return dynamic_cast<Row*>(row);
    return nullptr;
  }

  // All three point into the object tree and own nothing. They stay null if the search in the
  // constructor finds no match, which is why the template test asserts the factory first.
  platform::GameObject* canvas = nullptr;
  PooledChatController* window = nullptr;
  ChatItemFactory* factory = nullptr;
};

TEST_F(RowTemplates, EveryKindsTemplateCarriesItsRowWithTheCommonParts) {
  ASSERT_NE(factory, nullptr);
  // Kinds run from 1 to kKindCount inclusive, so the loop starts at 1 and uses <=. A kind added
  // inside that range is checked here without a change to the test.
  for (int32_t kind = 1; kind <= ChatItemFactory::kKindCount; ++kind) {
    SCOPED_TRACE(ToString(static_cast<K>(kind)));
    // A cast of null gives null, so the assertion below catches a kind without a template as well
    // as one whose template has the wrong row class.
    auto* row = dynamic_cast<BaseChatPoolItem*>(factory->TemplateFor(static_cast<K>(kind)));
    ASSERT_NE(row, nullptr);
    EXPECT_TRUE(row->textField && row->textRect && row->highlight && row->outline && row->backgroundImage);
    // Highlight and outline exist but start switched off, so a plain line shows neither until
    // something turns them on.
    EXPECT_FALSE(row->highlight->enabled());
    EXPECT_FALSE(row->outline->enabled());
    ASSERT_TRUE(row->animator);
    // The parameter is addressed by its name, and the arrival test reads the same one. Renaming it
    // in the animator alone would break both.
    EXPECT_TRUE(row->animator->HasParameter("ShouldPlay"));
    auto* opener = row->textField->gameObject()->GetComponent<LinkOpener>();
    ASSERT_NE(opener, nullptr) << "links in the line open";
    // The opener must point at the handler on its own text object; a handler belonging to another
    // row would look up links in the wrong text.
    EXPECT_EQ(opener->linkHandler.Get(), row->textField->gameObject()->GetComponent<RtxProTextLinkHandler>());
  }
  // The parts of their own, kind by kind.
  auto* feedback = dynamic_cast<HudClientFeedbackPoolItem*>(factory->TemplateFor(K::FeedbackItem));
  auto* custom = dynamic_cast<HudCustomTextPoolItem*>(factory->TemplateFor(K::CustomTextItem));
  auto* customLog = dynamic_cast<HudCustomTextPoolItem*>(factory->TemplateFor(K::CustomTextLogItem));
  auto* lookup = dynamic_cast<HudCustomLookupPoolItem*>(factory->TemplateFor(K::CustomLookupItem));
  auto* dayNight = dynamic_cast<HudDayNightPoolItem*>(factory->TemplateFor(K::DayNightItem));
  ASSERT_TRUE(feedback && custom && customLog && lookup && dayNight);
  EXPECT_TRUE(feedback->ItemImage && custom->ItemImage && customLog->ItemImage && lookup->itemImage);
  EXPECT_TRUE(dayNight->DayIconGO && dayNight->NightIconGO && dayNight->Filigree_L && dayNight->Filigree_R);
  EXPECT_NE(dayNight->chatStyleKey, dayNight->chatStyleKey2) << "day and night lines look different";
  // These three kinds share one row class, and each template must name the second style itself. An
  // empty key on one of them would not show up by checking the others.
  for (K kind : {K::TargetSelectionItem, K::TargetSelectionLogItem, K::TrialVoteItem}) {
    auto* selection = dynamic_cast<HudTargetSelectionPoolItem*>(factory->TemplateFor(kind));
    ASSERT_NE(selection, nullptr);
    EXPECT_FALSE(selection->chatStyleKey2.empty()) << "votes take a style of their own";
  }
}

TEST_F(RowTemplates, AWarningShowsTheWindowsWarningIconInTheLinesColour) {
  auto* row = Show<HudClientFeedbackPoolItem>(
      std::make_shared<ChatLogClientFeedbackEntry>(ClientFeedbackType::Warning, "Careful"));
  ASSERT_NE(row, nullptr);
  ASSERT_TRUE(row->ItemImage && row->ItemImage->sprite());
  // The name is compared with the one in the window's own styles, so the test holds when the
  // window is given a different warning icon.
  EXPECT_EQ(row->ItemImage->sprite()->name(), window->chatStyles.iconWarning);
  // The row's colour is four channels in the order platform::Color takes them. The comparison is
  // exact, since the icon should receive the same values and not a tint of them.
  const auto& c = row->ChatColor();
  EXPECT_EQ(row->ItemImage->color(), (platform::Color{c[0], c[1], c[2], c[3]}));
}

// A chosen target, a teammate's target and a vote are system lines like a notice: the window's
// icon in front in the line's colour, and the text starting behind it where a notice's does.
TEST_F(RowTemplates, TargetAndVoteLinesStandBehindAnIconWhereANoticesTextStarts) {
  Seat(12, "Mira", "mira");
  auto* notice = Show<HudClientFeedbackPoolItem>(std::make_shared<ChatLogClientFeedbackEntry>(ClientFeedbackType::Info, "Note"));
  ASSERT_TRUE(notice && notice->textRect);
  // The offset is copied out as a number before the next Show, because the pool may hand the
  // notice's row to another line.
  const float noticeText = notice->textRect->anchoredPosition().x;
  // Without this check, an offset of 0 on every row would satisfy the equality further down
  // although the text lay over the icon.
  ASSERT_GT(noticeText, 0) << "a notice's text starts behind its icon";

  // Both entries aim at position 12, the seat filled above. The first is the player's own choice,
  // with the target in playerNumber2; the second belongs to the teammate in position 2, seated by
  // the fixture.
  auto jail = std::make_shared<ChatLogTargetSelectionFeedbackEntry>();
  jail->menuChoiceType = MenuChoiceType::SpecialAbility;
  jail->playerNumber1 = 0;
  jail->playerNumber2 = 12;
  auto teammate = std::make_shared<ChatLogFactionTargetSelectionFeedbackEntry>();
  teammate->teammatePosition = 2;
  teammate->teammateTargetingPosition1 = 12;
  teammate->menuChoiceType = MenuChoiceType::NightAbility;
  struct Case {
    const char* what;
    std::shared_ptr<ChatLogEntryBase> entry;
  };
  for (const Case& c : std::vector<Case>{{"the ability's confirmation", jail}, {"a teammate's target", teammate}}) {
    SCOPED_TRACE(c.what);
    // Asking for the shared base class accepts either entry's row, whichever class it has, as long
    // as it carries an icon.
    auto* row = Show<BaseChatImagePoolItem>(c.entry);
    ASSERT_NE(row, nullptr) << "the line shows on a row with an icon";
    ASSERT_TRUE(row->ItemImage && row->ItemImage->sprite());
    EXPECT_TRUE(row->ItemImage->gameObject()->activeInHierarchy());
    EXPECT_FALSE(row->ItemImage->sprite()->name().empty());
    const auto& colour = row->ChatColor();
    EXPECT_EQ(row->ItemImage->color(), (platform::Color{colour[0], colour[1], colour[2], colour[3]}));
    ASSERT_TRUE(row->textRect);
    EXPECT_EQ(row->textRect->anchoredPosition().x, noticeText);
  }
  // The templates of the target and vote kinds: an icon, and the text clear of it.
  for (K kind : {K::TargetSelectionItem, K::TargetSelectionLogItem, K::FactionTargetSelectionItem, K::TrialVoteItem}) {
    SCOPED_TRACE(ToString(kind));
    auto* row = dynamic_cast<BaseChatImagePoolItem*>(factory->TemplateFor(kind));
    ASSERT_TRUE(row && row->ItemImage && row->textRect);
    // For an icon pivoted at its left edge, x plus width is where it ends: at x 4 with width 20 it
    // ends at 24, so text starting at 24 passes and text at 23 would overlap it.
    const float iconRight = row->ItemImage->rectTransform()->anchoredPosition().x + row->ItemImage->rectTransform()->rect().width;
    EXPECT_GE(row->textRect->anchoredPosition().x, iconRight);
  }
}

TEST_F(RowTemplates, ADeadSpeakersLineTakesTheWindowsDeadStyle) {
  // The false marks the speaker as dead; the living speakers in the tests below pass true.
  auto* row = Show<HudChatPoolItem>(std::make_shared<ChatLogChatMessageEntry>(2, false, "boo"));
  ASSERT_NE(row, nullptr);
  const HudChatStyle* dead = FindChatStyle(window->chatStyles.ChatStyles, "chat_dead");
  ASSERT_NE(dead, nullptr);
  // Two steps are checked apart: the row has picked up the style's background colour, and the
  // image has really been painted with it. A row that chose the style without applying it fails
  // only the second.
  EXPECT_EQ(row->ChatBackgroundColor(), dead->ChatStyleBackgroundColor);
  EXPECT_EQ(row->backgroundImage->color(),
            (platform::Color{dead->ChatStyleBackgroundColor[0], dead->ChatStyleBackgroundColor[1],
                             dead->ChatStyleBackgroundColor[2], dead->ChatStyleBackgroundColor[3]}));
}

TEST_F(RowTemplates, DayAndNightLinesShowTheirIconAndOrnaments) {
  struct Case {
    bool day;
    const char* filigree;
  };
  for (const Case& c : std::vector<Case>{{true, "Chat/DayFiligree"}, {false, "Chat/NightFiligree"}}) {
    SCOPED_TRACE(c.day ? "day" : "night");
    auto* row = Show<HudDayNightPoolItem>(std::make_shared<ChatLogDayNightEntry>(c.day, 2));
    ASSERT_NE(row, nullptr);
    // Both icons are checked for both cases, so a reused row that left the other icon on would
    // fail.
    EXPECT_EQ(row->DayIconGO->activeSelf(), c.day);
    EXPECT_EQ(row->NightIconGO->activeSelf(), !c.day);
    ASSERT_TRUE(row->Filigree_L->sprite() && row->Filigree_R->sprite());
    EXPECT_EQ(row->Filigree_L->sprite()->name(), c.filigree);
    EXPECT_EQ(row->Filigree_R->sprite()->name(), c.filigree);
  }
}

TEST_F(RowTemplates, ANewChatLinePlaysItsArrivalOnce) {
  auto* row = Show<HudChatPoolItem>(std::make_shared<ChatLogChatMessageEntry>(2, true, "hello"));
  ASSERT_NE(row, nullptr);
  ASSERT_TRUE(row->animator);
  // Show has already run two frames, so the animation must still be in its arriving state by then.
  EXPECT_TRUE(row->animator->GetBool("ShouldPlay"));
  EXPECT_EQ(row->animator->currentStateName(), "Arriving");
  // The flag lives on the line's data and not on the row. Rows are reused as the list moves, so a
  // flag on the row could not tell a new line from an old one coming back into view.
  EXPECT_FALSE(row->itemData()->isFirstTimeAnimation) << "shown again later, the line does not play again";
}

TEST_F(RowTemplates, AClickOnANameInALineBroadcastsThatPlayer) {
  Seat(6, "Bob", "bob");
  // Mentions count from 1 and seats from 0, so the 7 in the text means the player seated at 6, the
  // position expected at the end.
  auto* row = Show<HudChatPoolItem>(std::make_shared<ChatLogChatMessageEntry>(2, true, "ask [[@7]]"));
  ASSERT_NE(row, nullptr);
  platform::TextLabel& label = *row->textField;
  const platform::TextInfo& info = label.textInfo();
  ASSERT_GE(info.linkCount(), 2) << label.text();
  // The mention's link: the last one, after the speaker's own.
  const platform::LinkInfo& link = info.linkInfo.back();
  // The click is aimed at the middle of the link's first character. With corners at (10, 0) and
  // (18, 12) that is (14, 6), well inside the glyph, so rounding on the way to the screen does not
  // miss the link.
  const platform::CharacterInfo& first = info.characterInfo[static_cast<size_t>(link.linkTextfirstCharacterIndex)];
  platform::Vector2 at;
  ASSERT_TRUE(label.LocalPointToScreen((first.bottomLeft + first.topRight) * 0.5f, nullptr, at));

  GameInterfaceService& hub = GameServices::Instance().Interface();
  int clicks = 0;
  platform::Subscription heard = hub.OnPlayerClicked.OnChanged.Subscribe([&](const PlayerClickData&) { ++clicks; });
  uiInput.PointerMove(at);
  Click(at);
  Frames(2);
  // Exactly one is asked for: none means the link was missed, and two would mean that the press
  // and the release, or two handlers, both reported it.
  ASSERT_EQ(clicks, 1);
  EXPECT_EQ(hub.OnPlayerClicked.Data().discussionPlayerState.position, 6);
  EXPECT_EQ(hub.OnPlayerClicked.Data().button, PointerButton::Left);
}

}  // namespace
