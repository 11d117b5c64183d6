// The message log and its inspector: which messages are left out, the ring and the rows it
// reuses, the name filter and count, and the description of one message: fields by name (a
// game message's from its reader's listing, an observation's from its family's listing, a home
// message's from its record's JSON fields), its bytes as
// text, hexadecimal and decimal, the table cut-off, and secrets that never show.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "client/tools/netlog/MessageInspectorController.h"
#include "client/tools/netlog/MessageInspectorRules.h"
#include "client/tools/netlog/MessageInspectorTemplates.h"
#include "platform/core/GameObject.h"
#include "platform/core/Templates.h"
#include "protocol/game/ActionMessages.h"
#include "protocol/game/EventMessages.h"
#include "protocol/home/HomeMessage.h"
#include "protocol/home/IncomingStaffMessages.h"
#include "protocol/home/OutgoingStaffMessages.h"
#include "rules/observations/ObservationFactory.h"
#include "rules/observations/PlayerObservations.h"
#include "rules/observations/ZireObservations.h"
#include "tests/support/ScreenFixture.h"

namespace {

using MessageInspect::Capture;
using MessageInspect::GetMessageDetails;
using MessageInspect::LoggedMessage;

// Checks the path of a message from the wire to the screen. The helpers build messages stamped
// with the category that tells game from home and incoming from outgoing. Capture turns such a
// message into a LoggedMessage, and GetMessageDetails turns that into the formatted description
// and the raw and hexadecimal copies. The rule tests call these functions directly, without a
// screen. The fixture tests at the end send home frames through a MessageLog of three places and
// watch an open inspector follow it.
std::unique_ptr<ObservationMessage> Observation(ObservationType type, bool reliable) {
  std::shared_ptr<IObservation> observation = ObservationFactory::Create(type);
  observation->isReliable = reliable;
  auto message = std::make_unique<ObservationMessage>(ObservationStatus::UPDATED, std::move(observation));
  message->MessageCategory = MessageCategoryType::GameIncoming;
  return message;
}

// An incoming home frame of `type` with `body`.
Home::Messages::Incoming::IncomingEmptyMessage HomeFrame(Home::IncomingMessageType type, const std::string& body) {
  // A home frame is one type byte followed by the JSON body, so a body of "{}" gives three bytes
  // in all.
  ByteArray frame{static_cast<uint8_t>(type)};
  frame.insert(frame.end(), body.begin(), body.end());
  Home::Messages::Incoming::IncomingEmptyMessage message(std::make_shared<const ByteArray>(frame));
  message.Bytes = std::make_shared<const ByteArray>(frame);
  message.MessageCategory = MessageCategoryType::HomeIncoming;
  return message;
}

// A received home frame read into its own message class.
template <class TMessage>
TMessage Received(Home::IncomingMessageType type, const std::string& body) {
  // Same frame layout as HomeFrame, but the result is the concrete class, so Capture can list the
  // fields of that message's own record.
  ByteArray frame{static_cast<uint8_t>(type)};
  frame.insert(frame.end(), body.begin(), body.end());
  TMessage message(std::make_shared<const ByteArray>(frame));
  message.Bytes = std::make_shared<const ByteArray>(frame);
  message.MessageCategory = MessageCategoryType::HomeIncoming;
  return message;
}

// Builds the log entry by hand instead of through Capture, so a test can choose any bytes,
// including ones that are not valid JSON or none at all.
LoggedMessage WithBytes(ByteArray bytes) {
  LoggedMessage message;
  message.category = MessageCategoryType::HomeOutgoing;
  message.id = 3;
  message.name = "SystemCommand";
  message.bytes = std::move(bytes);
  return message;
}

TEST(MessageLogRules, TooFrequentGameMessagesAreLeftOutAndHomeMessagesNever) {
  MoveMessage move;
  // Moves are left out in both directions, so the category must not change the answer.
  for (MessageCategoryType category : {MessageCategoryType::GameOutgoing, MessageCategoryType::GameIncoming}) {
    move.MessageCategory = category;
    EXPECT_TRUE(MessageInspect::MessageExcludedFromLogging(move));
  }
  struct Case {
    ObservationType type;
    bool reliable;
    bool excluded;
  };
  // GAME_INFO is dropped only when it is sent unreliably. The other three are sent reliably here
  // and still dropped, which shows that their type alone is enough.
  for (const Case& c : std::vector<Case>{{ObservationType::GAME_INFO, true, false},
                                         {ObservationType::GAME_INFO, false, true},
                                         {ObservationType::MOVE_TOKEN, true, true},
                                         {ObservationType::AVATAR, true, true},
                                         {ObservationType::GHOST_AVATAR, true, true}})
    EXPECT_EQ(MessageInspect::MessageExcludedFromLogging(*Observation(c.type, c.reliable)), c.excluded) << static_cast<int>(c.type);
  // Home messages are all kept, whatever their number.
  EXPECT_FALSE(MessageInspect::MessageExcludedFromLogging(HomeFrame(static_cast<Home::IncomingMessageType>(5), "{}")));
}

TEST(MessageLogRules, GameMessagesListTheFieldsTheirReaderWalksByName) {
  KillMessage kill(3, 7, KillType::LYNCHED);
  kill.MessageCategory = MessageCategoryType::GameIncoming;
  kill.Write();
  const LoggedMessage logged = *Capture(kill);
  EXPECT_EQ(logged.name, "KILL");
  const std::string text = GetMessageDetails(logged).formatted;
  EXPECT_NE(text.find("<b>playerId</b> (Int32) : 3<br>"), std::string::npos) << text;
  EXPECT_NE(text.find("<b>targetId</b> (Int32) : 7<br>"), std::string::npos);
  // An enum field shows its name with its number in brackets, while the type given is that of the
  // value on the wire.
  EXPECT_NE(text.find("<b>killType</b> (Byte) : LYNCHED (2)<br>"), std::string::npos);
  EXPECT_NE(text.find("Incoming Game Message"), std::string::npos);

  // An observation is named by its kind; a player's text cannot open markup.
  const LoggedMessage observed = *Capture(*Observation(ObservationType::GAME_INFO, true));
  EXPECT_EQ(observed.name, "GAME_INFO");
  EXPECT_NE(GetMessageDetails(observed).formatted.find("<b>Observation Type:</b> GAME_INFO"), std::string::npos);
  ChatMessage chat("<b>hi</b>");
  chat.MessageCategory = MessageCategoryType::GameOutgoing;
  EXPECT_NE(GetMessageDetails(*Capture(chat)).formatted.find("(String) : &lt;b&gt;hi&lt;/b&gt;"), std::string::npos);
}

TEST(MessageLogRules, AnObservationShowsItsRecordFieldByField) {
  // The records are filled in after construction, and fields not set here keep their defaults. The
  // first observation tests nested values, the second text that comes from a player.
  auto silhouette = std::make_shared<SilhouetteAvatarObservation>();
  silhouette->Data->guid = 41;
  silhouette->Data->location = Location(1.5f, 0.0f, 2.0f);
  auto player = std::make_shared<DiscussionPlayerObservation>();
  player->Data->gameName = "<i>Ann</i>";
  ObservationMessage nested(ObservationStatus::UPDATED, silhouette);
  ObservationMessage named(ObservationStatus::UPDATED, player);
  for (ObservationMessage* message : {&nested, &named}) message->MessageCategory = MessageCategoryType::GameIncoming;

  const std::string text = GetMessageDetails(*Capture(nested)).formatted;
  // This position is the starting point of the searches below, so a match counts only if it lies
  // after the observation's heading.
  const size_t observation = text.find("<b>Observation Type:</b> SILHOUETTE_AVATAR<br>");
  ASSERT_NE(observation, std::string::npos) << text;
  EXPECT_NE(text.find("<b>guid</b> (Int32) : 41<br>", observation), std::string::npos) << text;
  // A nested object puts its members on lines of their own, indented by four spaces, and a float
  // is written with six decimals: 1.5 becomes 1.500000.
  EXPECT_NE(text.find("<b>location</b> (Object) : <br>    <b>x</b> (Single) : 1.500000<br>", observation), std::string::npos);
  // A player's name is their own text: it shows, it does not format.
  EXPECT_NE(GetMessageDetails(*Capture(named)).formatted.find("<b>gameName</b> (String) : &lt;i&gt;Ann&lt;/i&gt;<br>"),
            std::string::npos);
}

TEST(MessageLogRules, AHomeMessageListsItsRecordsFieldsNotItsText) {
  // The pod's fields in its own order, whatever order the server wrote them in; members the
  // record does not declare are not its fields.
  const auto moderator = Received<Home::Messages::Incoming::ModeratorMessage>(
      Home::IncomingMessageType::ModeratorMessage, R"({"Junk":1,"ColumnNames":["a","b"],"Status":3})");
  const std::string text = GetMessageDetails(*Capture(moderator)).formatted;
  const size_t status = text.find("<b>Status</b> (Int32) : 3<br>");
  ASSERT_NE(status, std::string::npos) << text;
  EXPECT_LT(status, text.find("<b>ColumnNames</b> (List) : [ a, b ] <br>"));
  // The body above has no TableData, yet the field is listed: the record decides which fields
  // appear, and a list without entries is marked as empty.
  EXPECT_NE(text.find("<b>TableData</b> (List) : [ <b><i>Empty</i></b> ] <br>"), std::string::npos);
  EXPECT_EQ(text.find("Junk</b>"), std::string::npos);
}

TEST(MessageLogRules, BytesShowAsTextHexAndDecimalWithNonAsciiStarred) {
  // The bytes are {"A, then the two UTF-8 bytes of one accented letter, then the control bytes 3
  // and 0. Together they cover plain, non-ASCII and unprintable input.
  const MessageInspect::Details details = GetMessageDetails(WithBytes({0x7B, 0x22, 0x41, 0xC3, 0xA9, 0x03, 0x00}));
  // The copy has no 0x before its first byte, because 0x serves as part of the separator. The
  // formatted text adds the leading one itself. The raw copy below leaves out the two control
  // bytes.
  EXPECT_EQ(details.hexText, "7B 0x22 0x41 0xC3 0xA9 0x03 0x00");
  EXPECT_EQ(details.rawText, "{\"A\xC3\xA9");  // the copy keeps the character
  EXPECT_NE(details.formatted.find("<br><br><b><u>Raw Bytes (Hex)</b></u><br>0x7B 0x22"), std::string::npos);
  EXPECT_NE(details.formatted.find("Raw Bytes (Dec)</u></b><br>123 34 65 195 169 3 0 "), std::string::npos);
  // Stars are counted by byte, not by character: the one accented letter takes two bytes and so
  // becomes two stars.
  EXPECT_NE(details.formatted.find("{\"A**"), std::string::npos) << details.formatted;

  // With no bytes the hexadecimal block still shows its bare 0x, and the decimal heading is the
  // very end of the text.
  const MessageInspect::Details empty = GetMessageDetails(WithBytes({}));
  EXPECT_EQ(empty.rawText, "");
  EXPECT_NE(empty.formatted.find("Raw Bytes (Hex)</b></u><br>0x<br>"), std::string::npos);
  const std::string decimalHeading = "Raw Bytes (Dec)</u></b><br>";
  // Must hold before the subtraction below: sizes are unsigned, so a shorter text would wrap round
  // to a huge offset.
  ASSERT_GE(empty.formatted.size(), decimalHeading.size());
  EXPECT_EQ(empty.formatted.substr(empty.formatted.size() - decimalHeading.size()), decimalHeading);
}

TEST(MessageLogRules, ALongTableReplyIsCutOffAndAShortOneShowsEveryBlock) {
  for (const size_t length : {5000u, 3000u}) {
    SCOPED_TRACE(length);  // the raw text: the type byte and the body
    // The fixed parts of the body take 30 characters and the type byte one more, hence the 31. For
    // 5000 that leaves 4,969 filler characters, and the raw text is exactly 5000 long.
    const std::string body = "{\"Status\":14,\"TableData\":[\"" + std::string(length - 31, 'x') + "\"]}";
    const LoggedMessage logged =
        *Capture(Received<Home::Messages::Incoming::ModeratorMessage>(Home::IncomingMessageType::ModeratorMessage, body));
    const std::string text = GetMessageDetails(logged).formatted;
    // True for 5000 and false for 3000. The two checks below use it both ways: a cut reply has the
    // notice and no byte blocks, a short one has the blocks and no notice.
    const bool cut = length > 3001;
    EXPECT_EQ(text.find("Response is a table") != std::string::npos, cut);
    EXPECT_EQ(text.find("Raw Bytes (Hex)") != std::string::npos, !cut);
    // The cut does not reach the plain fields: the status is listed for both lengths.
    EXPECT_NE(text.find("<b>Status</b> (Int32) : 14<br>"), std::string::npos);
  }
}

TEST(MessageLogRules, SecretsNeverShow) {
  Home::Messages::Outgoing::SystemCommandMessage command(Home::Shared::Enums::SystemCommand::DatabaseAccessPassword, "hunter-22");
  // Serializing first puts the password into the message's bytes, so the checks below cover the
  // byte copies as well as the field listing.
  command.Serialize();
  command.MessageCategory = MessageCategoryType::HomeOutgoing;
  const LoggedMessage logged = *Capture(command);
  const MessageInspect::Details details = GetMessageDetails(logged);
  EXPECT_EQ(details.formatted.find("hunter-22"), std::string::npos);
  // The field stays in the listing, so a reader can see that a password was sent, and only its
  // value is replaced.
  EXPECT_NE(details.formatted.find("<b>Password</b> (String) : (withheld)<br>"), std::string::npos);
  // Both copies are empty as a whole, since the bytes of a secret can be read back as easily as
  // its text.
  EXPECT_EQ(details.rawText, "");
  EXPECT_EQ(details.hexText, "");
}

struct MessageInspectorTest : testsupport::ScreenFixture {
  // The templates must be registered before Open, which instantiates the inspector by its key.
  MessageInspectorTest() { RegisterMessageInspectorTemplates(); }
  MessageInspectorController& Open() {
    auto* inspector = platform::Templates::Instantiate<MessageInspectorController>(kMessageInspectorKey, nullptr);
    // The log is handed over before the frame runs, so the inspector has it when it sets itself
    // up.
    inspector->log = &log;
    Frame();
    return *inspector;
  }
  void Add(Home::IncomingMessageType type) { log.HandleOnMessage(HomeFrame(type, "{}")); }

  // Three places are enough to fill the ring and push out one message with only four calls to Add.
  MessageLog log{3};
};

TEST_F(MessageInspectorTest, TheRingKeepsTheNewestAndTheInspectorReusesItsRows) {
  // Logged before the inspector exists, so the single row found after opening shows that it picks
  // up messages already in the log.
  Add(Home::IncomingMessageType::ModeratorMessage);
  MessageInspectorController& inspector = Open();
  ASSERT_TRUE(inspector.isSetUp());
  EXPECT_EQ(inspector.renderers().size(), 1u);
  // Row numbers start at 1, while positions in the list start at 0.
  EXPECT_EQ(inspector.renderers()[0]->Index, 1);
  EXPECT_EQ(inspector.MessageCount->text(), "Message Count: 1");
  Add(Home::IncomingMessageType::TrialInfo);
  Add(Home::IncomingMessageType::ProductPurchaseResult);
  // Remembers the row object of the oldest message, to be compared after the ring overflows.
  const MessageInspectorListItem* first = inspector.renderers()[0].Get();
  Add(Home::IncomingMessageType::PackageGrant);  // the ring is full: the oldest goes
  ASSERT_EQ(log.Messages().size(), 3u);
  EXPECT_EQ(log.Messages().front()->name, "TrialInfo");
  ASSERT_EQ(inspector.renderers().size(), 3u);
  // The row of the message that was dropped has moved to the end and been filled with the new one;
  // no fourth row was made.
  EXPECT_EQ(inspector.renderers().back().Get(), first);
  EXPECT_EQ(first->MessageNameElement->text(), "PackageGrant");
  // The count is that of the messages kept, not of the four that were logged.
  EXPECT_EQ(inspector.MessageCount->text(), "Message Count: 3");

  // The filter matches names in any letter case; an empty one shows every row.
  inspector.HandleFilterSubmit("pACK");
  std::vector<bool> shown;
  for (const auto& row : inspector.renderers()) shown.push_back(row->gameObject()->activeSelf());
  EXPECT_EQ(shown, (std::vector<bool>{false, false, true}));
  inspector.HandleFilterSubmit("");
  for (const auto& row : inspector.renderers()) EXPECT_TRUE(row->gameObject()->activeSelf());

  // A row chosen shows its description; the copies take what it showed.
  inspector.renderers()[0]->HandleClicked();
  EXPECT_NE(inspector.MessageDetails->text().find("TrialInfo (HomeIncoming)"), std::string::npos);
  EXPECT_EQ(sounds.Played().back(), "Audio/UI/ClickSound2.wav");
  inspector.CopyMessageBytesToClipBoard();
  // Row 0 is TrialInfo since the overflow, so the copy holds its type byte 1B and then the two
  // braces of its empty body.
  EXPECT_EQ(clipboard.contents, "1B 0x7B 0x7D");
}

}  // namespace
