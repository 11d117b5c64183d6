// The saved role decks and the deck clipboard: the JSON of each record byte for byte, the store
// layout with its renumbering, damaged slots and indices, export and import of one saved deck,
// and the lobby's copy and paste buttons with the checks a pasted deck passes before it is sent.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/game/GameModelWrites.h"
#include "client/roles/RoleDeckCopyPasteButton.h"
#include "client/roles/RoleDeckJson.h"
#include "client/roles/RoleDeckSaveUtils.h"
#include "foundation/settings/Storage.h"
#include "tests/client/roles/RolesTestSupport.h"
#include "tests/support/TestEnv.h"

namespace {

using Utils::Storage;

// Checks the text formats and rules behind saved and copied decks, mostly by direct calls without
// a panel. The store tests hold a TempStore and go through RoleDeckSaveUtils, comparing the raw
// keys as well as the decks read back. An index key lists the slots in use and each slot holds one
// deck as JSON. The paste checks are tested first on plain lists and then through the lobby
// button, whose messages, sounds and log lines are captured. The expected texts spell roles as
// numbers: 17 is the sheriff, 9 the jailor and 100 the random bucket.
constexpr int32_t kSheriff = static_cast<int32_t>(Role::SHERIFF);
constexpr int32_t kJailor = static_cast<int32_t>(Role::JAILOR);
constexpr int32_t kRandomZera = static_cast<int32_t>(Role::RANDOM_ZERA);
constexpr int32_t kVip = static_cast<int32_t>(Role::VIP);

// Counts lines, not hits: a line that holds the part twice still adds one.
size_t Count(const testsupport::PlatformLogCapture& log, std::string_view part) {
  size_t n = 0;
  for (const auto& line : log.lines) n += line.text.find(part) != std::string::npos ? 1 : 0;
  return n;
}

// Each test gets a store of its own.
class TempStore {
 public:
  // The directory is a member, so it exists before the store opens in it and is removed only after
  // the destructor has closed the store. A test keeps the object as a local for as long as it uses
  // Storage.
  TempStore() { Storage::OpenAt(dir_.Path() / "prefs.sqlite3"); }
  ~TempStore() { Storage::Close(); }

 private:
  testsupport::TempDir dir_;
};

RoleDeckSaveEntry Entry(std::string description, int32_t icon, std::vector<int32_t> roles) {
  RoleDeckSaveEntry entry;
  entry.Description = std::move(description);
  entry.Icon = icon;
  // Host options and bans are the same in every entry, so two entries differ only by what the
  // caller passes in.
  entry.HostOptions = {1};
  entry.RoleBans = {kJailor};
  entry.RoleList = std::move(roles);
  return entry;
}

TEST(RoleDeckSaveTest, TheRecordsWriteCompactJsonWithTheirKeysInOrder) {
  RoleDeckSaveEntry entry = Entry("My \"deck\"", 3, {kSheriff, kRandomZera});
  // Saved decks and copied text depend on these exact bytes: the key order, no spaces, and quotes
  // escaped inside the description.
  EXPECT_EQ(JsonSerialization::Serialize(entry),
            R"({"Description":"My \"deck\"","Icon":3,"HostOptions":[1],"RoleBans":[9],"RoleList":[17,100]})");
  // Empty lists are written as [] and not left out, so all five keys are there even for a blank
  // record.
  EXPECT_EQ(JsonSerialization::Serialize(RoleDeckSaveEntry{}),
            R"({"Description":"","Icon":0,"HostOptions":[],"RoleBans":[],"RoleList":[]})");
  RoleDeckSaveUtils::SaveIndices indices;
  indices.l = {0, 1, 2};
  EXPECT_EQ(JsonSerialization::Serialize(indices), R"({"l":[0,1,2]})");
  RoleDeckJson deck;
  deck.Roles = {kSheriff, kRandomZera};
  deck.Bans = {kJailor};
  EXPECT_EQ(RoleDeckJson::Read(deck), R"({"Roles":[17,100],"Bans":[9],"HostOptions":[]})");
  // Read turns a deck into text and Write turns text into a deck, which is easy to take the wrong
  // way round. Write gives an optional, empty when the text is no deck.
  const std::optional<RoleDeckJson> back = RoleDeckJson::Write(RoleDeckJson::Read(deck));
  ASSERT_TRUE(back);
  EXPECT_EQ(back->Roles, deck.Roles);
  EXPECT_EQ(back->Bans, deck.Bans);
}

TEST(RoleDeckSaveTest, EqualsComparesEveryFieldInOrder) {
  const RoleDeckSaveEntry a = Entry("A", 1, {kSheriff, kJailor});
  RoleDeckSaveEntry b = a;
  EXPECT_TRUE(a.Equals(&b));
  EXPECT_FALSE(a.Equals(nullptr));
  // The same two roles in another order make a different deck.
  b.RoleList = {kJailor, kSheriff};
  EXPECT_FALSE(a.Equals(&b));
  // Starting again from a copy leaves the icon as the only difference.
  b = a;
  b.Icon = 2;
  EXPECT_FALSE(a.Equals(&b));
}

TEST(RoleDeckSaveTest, WritesRenumberTheSlotsAndKeepAtMostFive) {
  TempStore store;
  EXPECT_TRUE(RoleDeckSaveUtils::GetRoleDeckSaveEntriesFromStorage().empty());  // no index key

  // An index of 0 and 3 where only slot 3 exists reads one deck; writing it back moves it to 0.
  Storage::SetString("QvrRoleDeck.Save.Indices", R"({"l":[0,3]})");
  const std::string slot3 = JsonSerialization::Serialize(Entry("Three", 2, {kSheriff}));
  Storage::SetString("QvrRoledeck.Save.Slot.3", slot3);
  // Slot 0 is listed but has no key, so it is dropped from the result instead of giving a blank
  // deck.
  std::vector<RoleDeckSaveEntry> read = RoleDeckSaveUtils::GetRoleDeckSaveEntriesFromStorage();
  ASSERT_EQ(read.size(), 1u);
  EXPECT_EQ(read[0].Description, "Three");
  // Slots are numbered by position in the vector. The one deck read from slot 3 therefore goes to
  // slot 0, and the index becomes [0].
  RoleDeckSaveUtils::WriteRoleDeckSaveEntriesToStorage(read);
  EXPECT_EQ(Storage::GetString("QvrRoleDeck.Save.Indices"), R"({"l":[0]})");
  EXPECT_EQ(Storage::GetString("QvrRoledeck.Save.Slot.0"), slot3);
  EXPECT_EQ(Storage::GetString("QvrRoledeck.Save.Slot.3"), slot3);  // left as it was

  std::vector<RoleDeckSaveEntry> six;
  // Name and icon both follow i, so a deck out of place would fail the comparison below.
  for (int i = 0; i < 6; ++i) six.push_back(Entry("Deck " + std::to_string(i), i, {kSheriff}));
  // The first five decks are kept in order. The sixth gets neither an index nor a slot key.
  RoleDeckSaveUtils::WriteRoleDeckSaveEntriesToStorage(six);
  EXPECT_EQ(Storage::GetString("QvrRoleDeck.Save.Indices"), R"({"l":[0,1,2,3,4]})");
  EXPECT_FALSE(Storage::HasKey("QvrRoledeck.Save.Slot.5"));
  read = RoleDeckSaveUtils::GetRoleDeckSaveEntriesFromStorage();
  ASSERT_EQ(read.size(), 5u);
  for (size_t i = 0; i < read.size(); ++i) EXPECT_TRUE(read[i].Equals(&six[i])) << i;
}

TEST(RoleDeckSaveTest, DamagedIndicesAndSlotsReadAsNothingAndAreLogged) {
  TempStore store;
  testsupport::PlatformLogCapture log;
  struct Case {
    const char* index;
    const char* slot0;
    size_t decks;
  };
  const std::vector<Case> cases = {
      {"not json", "", 0},
      {R"({"l":"zero"})", "", 0},          // a list of the wrong kind
      {R"({"l":[0,1]})", "{broken", 1},     // the bad slot is skipped, the good one read
      {R"({"l":[0,1]})", R"({"Icon":"x"})", 1},
      {"null", "", 0},
  };
  // Slot 1 stays good for the whole loop; the cases change only the index and slot 0. Where the
  // index cannot be read the result is still no decks, because slots are found only through the
  // index.
  Storage::SetString("QvrRoledeck.Save.Slot.1", JsonSerialization::Serialize(Entry("Good", 1, {kSheriff})));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.index);
    Storage::SetString("QvrRoleDeck.Save.Indices", c.index);
    Storage::SetString("QvrRoledeck.Save.Slot.0", c.slot0);
    EXPECT_EQ(RoleDeckSaveUtils::GetRoleDeckSaveEntriesFromStorage().size(), c.decks);
  }
  // This is a lower bound over all five cases together, so it does not say how many lines a single
  // case writes.
  EXPECT_GE(Count(log, "unreadable"), 3u);
}

TEST(RoleDeckSaveTest, ExportThenImportGivesTheSameDeckAndABadClipboardGivesNone) {
  testsupport::PlatformLogCapture log;
  platform::FakeClipboard clipboard;
  // The current clipboard is a process-wide pointer to this local object, so it is set back to
  // null at the end of the test.
  platform::SetCurrentClipboard(&clipboard);
  const RoleDeckSaveEntry entry = Entry("Exported", 4, {kSheriff, kRandomZera});
  RoleDeckSaveUtils::CopyRoleDeckSaveEntryToClipboardJson(entry);
  const std::optional<RoleDeckSaveEntry> back = RoleDeckSaveUtils::GetRoleDeckSaveEntryFromClipboardJson();
  ASSERT_TRUE(back);
  EXPECT_TRUE(entry.Equals(&*back));
  // An empty text, a list where an object belongs, a role list of the wrong kind, and words that
  // are not JSON.
  for (const char* text : {"", "[1,2]", "{\"RoleList\":{}}", "plain words"}) {
    SCOPED_TRACE(text);
    clipboard.contents = text;
    EXPECT_FALSE(RoleDeckSaveUtils::GetRoleDeckSaveEntryFromClipboardJson());
  }
  EXPECT_GE(Count(log, "Error getting RoleDeckSaveEntry from system copy buffer: "), 3u);
  platform::SetCurrentClipboard(nullptr);
}

TEST(RoleDeckSaveTest, APastedDeckHoldsOnlyKnownValuesWithinTheLimitsAndPassesTheDeckRules) {
  using RoleDeckJsonChecks::Check;
  struct Case {
    const char* name;
    std::vector<int32_t> roles, bans, modifiers;
    bool passes;
  };
  const std::vector<int32_t> fifteen(15, kRandomZera);
  std::vector<int32_t> sixteen = fifteen;
  sixteen.push_back(kRandomZera);
  // Most refused cases break one rule each. 256 + 17 is 273, which cut down to a byte would be 17
  // again and pass as a sheriff, so the range has to be checked before any narrowing. Fifteen and
  // sixteen buckets mark both sides of the role limit.
  const std::vector<Case> cases = {
      {"roles, a bucket, a ban and a card", {kSheriff, kRandomZera}, {kJailor}, {kVip}, true},
      {"fifteen buckets", fifteen, {}, {}, true},
      {"sixteen roles", sixteen, {}, {}, false},
      {"four bans", {}, {1, 2, 3, 4}, {}, false},
      {"a value outside a byte", {256 + kSheriff}, {}, {}, false},
      {"a negative value", {-1}, {}, {}, false},
      {"an unknown role", {99}, {}, {}, false},
      {"a bucket as a ban", {}, {kRandomZera}, {}, false},
      {"a card among the roles", {kVip}, {}, {}, false},
      {"a role among the cards", {}, {}, {kSheriff}, false},
      {"the same card twice", {}, {}, {kVip, kVip}, false},
      {"slow and fast mode", {}, {}, {static_cast<int32_t>(Role::SLOW_MODE), static_cast<int32_t>(Role::FAST_MODE)}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string why;
    const auto deck = Check(c.roles, c.bans, c.modifiers, &why);
    // On a mismatch the reason that Check wrote is printed along with the case name.
    EXPECT_EQ(deck.has_value(), c.passes) << why;
    if (deck) {
      // A deck that passes keeps every role, repeated buckets included.
      EXPECT_EQ(deck->roles.size(), c.roles.size());
    }
  }
}

TEST(RoleDeckSaveTest, DescriptionsFromOutsideAreCleanedAndLimited) {
  using RoleDeckJsonChecks::CleanDescription;
  // The tags are not parsed: only the angle brackets go, so the letters and the slash stay. The
  // outer spaces are trimmed, and the line break with the space after it becomes one space.
  EXPECT_EQ(CleanDescription("  <b>Town</b>\n night "), "bTown/b night");
  EXPECT_EQ(CleanDescription("   "), "");
  EXPECT_EQ(CleanDescription(std::string(40, 'x')), std::string(32, 'x'));
  // Thirty-two characters of two bytes each are kept whole.
  std::string wide;
  // Each round adds one two-byte character, 80 bytes in all. The limit counts characters, so 32 of
  // them remain, which is 64 bytes; a limit in bytes would have kept half as many.
  for (int i = 0; i < 40; ++i) wide += "\xC3\xA9";
  EXPECT_EQ(CleanDescription(wide).size(), 64u);
}

// Puts a copy and paste button on a bare object in a lobby whose deck has three roles, a ban and a
// modifier card. The tests call the button's methods directly and read the fixture's clipboard,
// messages and sounds.
struct RoleDeckCopyPasteTest : rolestest::RolesFixture {
  RoleDeckCopyPasteTest() {
    auto deck = std::make_shared<RoleDeckBuilder>();
    deck->roles = {Role::SHERIFF, Role::JAILOR, Role::RANDOM_ZERA};
    deck->bannedRoles = {Role::CLERIC};
    deck->modifierCards = {Role::VIP};
    GameModelWrites::Of(sim()->roleDeckBuilder).Set(deck);
    button = platform::GameObject::Create("CopyPaste").AddComponent<RoleDeckCopyPasteButton>();
  }
  std::vector<MessageType> Sent() const {
    std::vector<MessageType> types;
    for (const auto& sent : gameMessages.sent) types.push_back(sent.type);
    return types;
  }
  RoleDeckCopyPasteButton* button = nullptr;
};

TEST_F(RoleDeckCopyPasteTest, CopyWritesRolesAndBansWithoutModifierCards) {
  button->CopyList();
  // The roles keep the deck's order, 17, 9, 100, and are not sorted. The VIP card is left out, so
  // HostOptions is empty.
  EXPECT_EQ(clipboard.contents, R"({"Roles":[17,9,100],"Bans":[4],"HostOptions":[]})");
}

TEST_F(RoleDeckCopyPasteTest, PasteSendsTheClearAndTheFullDeckOnlyForAGoodDeck) {
  clipboard.contents = R"({"Roles":[17,100],"Bans":[9],"HostOptions":[201]})";
  EXPECT_TRUE(button->PasteList());
  // The order matters: the clear goes out first, then the full deck that fills the lobby again.
  EXPECT_EQ(Sent(), (std::vector<MessageType>{MessageType::UPDATE_ROLE_DECK, MessageType::SEND_FULL_ROLE_DECK}));
  // The full deck's body: three counted lists of role bytes.
  const ByteArray& full = gameMessages.sent.back().bytes;
  EXPECT_EQ(ByteArray(full.begin() + 14, full.end()), (ByteArray{2, 17, 100, 1, 9, 1, 201, 0}));

  // Every refused paste sounds and shows alike; an object that parses but has no role list
  // (or a null one) is refused too, rather than sending an empty deck over the lobby's.
  std::optional<std::vector<std::string>> refusedSounds;
  for (const char* bad : {"", "not json", R"({"Roles":[13,99]})", R"({"Roles":[],"Bans":[1,2,3,4]})", R"({"x":1})",
                          R"({"Bans":[9],"HostOptions":[201]})", R"({"Roles":null})"}) {
    SCOPED_TRACE(bad);
    gameMessages.Clear();
    sounds.Clear();
    clipboard.contents = bad;
    EXPECT_FALSE(button->PasteList());
    EXPECT_TRUE(Sent().empty());  // the lobby's deck stays as it was
    // The first refused paste sets the pattern and every later one has to play the same sounds.
    // Both logs are cleared per case, so nothing carries over.
    if (!refusedSounds) refusedSounds = sounds.Played();
    EXPECT_EQ(sounds.Played(), *refusedSounds);
  }
  EXPECT_GE(EngineLogCount("Error pasting list of roles: "), 7u);
  // These are the object with only "x", the one with bans and options but no roles, and the null
  // list. The empty list with four bans does have a role list, so it is refused for another
  // reason.
  EXPECT_EQ(EngineLogCount("Error pasting list of roles: the clipboard's deck has no role list"), 3u);
}

}  // namespace
