// The gate before deck edits: which key each refusal shows, that a refusal asked to be told
// plays the error sound and shows a three-second warning, and that a quiet one does neither.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "client/game/GameModelWrites.h"
#include "client/game/GameServices.h"
#include "client/game/GameSimulation.h"
#include "client/game/HudMessageService.h"
#include "client/roles/RoleDeckHelper.h"
#include "tests/support/ScreenFixture.h"

namespace {

enum class Edit { Add, Ban };

// One edit tried against one deck. The three lists are the deck as it stands before the edit, and
// the key is what the refusal must show.
struct GateCase {
  const char* name;
  std::vector<Role> roles;
  std::vector<Role> bans;
  std::vector<Role> modifiers;
  Edit edit;
  Role value;
  std::string key;  // empty: the edit passes
};

// Fills a deck up to a limit in one go, as with fifteen RANDOM_ZERA, so that the tried entry is
// the first one too many.
std::vector<Role> Repeat(Role role, size_t n) { return std::vector<Role>(n, role); }

// Each refused edit sits right at its limit or conflict. Where two limits are reached the order of
// the checks shows: a fifth RANDOM_COVEN gets the role-limit key, while a WITCH on the same four
// gets the Coven one. For the buckets, COVEN_KILLING can become CONJURER, JINX or RITUALIST; with
// CONJURER in the deck and RITUALIST banned, adding JINX leaves the bucket nothing to become.
std::vector<GateCase> GateCases() {
  using Role::CONJURER, Role::JINX, Role::RITUALIST, Role::COVEN_KILLING;
  return {
      {"a role on an empty deck", {}, {}, {}, Edit::Add, Role::SHERIFF, ""},
      {"a sixteenth entry", Repeat(Role::RANDOM_ZERA, 15), {}, {}, Edit::Add, Role::SHERIFF,
       "GUI_LOBBY_MAX_ROLES_REACHED"},
      {"a modifier card on a full deck", Repeat(Role::RANDOM_ZERA, 15), {}, {}, Edit::Add, Role::VIP, ""},
      {"a banned role", {}, {Role::SHERIFF}, {}, Edit::Add, Role::SHERIFF, "GUI_LOBBY_BANNED_ROLES_ALREADY_CONTAINS"},
      {"a second unique role", {Role::JAILOR}, {}, {}, Edit::Add, Role::JAILOR, "GUI_DUPLICATE_UNIQUE_ROLE"},
      {"a seventh Sheriff", Repeat(Role::SHERIFF, 6), {}, {}, Edit::Add, Role::SHERIFF, "GUI_MAXIMUM_NUMBER_OF_ROLE"},
      {"a fifth Random Coven", Repeat(Role::RANDOM_COVEN, 4), {}, {}, Edit::Add, Role::RANDOM_COVEN,
       "GUI_MAXIMUM_NUMBER_OF_ROLE_ALT"},
      {"a fourth Coven Power entry", {Role::COVENLEADER, Role::HEXMASTER, Role::WITCH}, {}, {}, Edit::Add,
       Role::COVEN_POWER, "GUI_MAXIMUM_COVEN_POWER_ROLES"},
      {"a fifth Zire Power entry", {Role::JAILOR, Role::MAYOR, Role::MONARCH, Role::ZERA_POWER}, {}, {}, Edit::Add,
       Role::MARSHAL, "GUI_MAXIMUM_ZERA_POWER_ROLES"},
      {"a fifth Coven entry", Repeat(Role::RANDOM_COVEN, 4), {}, {}, Edit::Add, Role::WITCH,
       "GUI_MAXIMUM_COVEN_ROLES"},
      {"an invalid entry", {}, {}, {}, Edit::Add, Role::NONE, "GUI_CANT_ADD_INVALID_ROLE"},
      {"a bucket the bans empty", {}, {CONJURER, JINX, RITUALIST}, {}, Edit::Add, COVEN_KILLING,
       "GUI_BUCKET_BROKEN_BY_BANS"},
      {"a role taking a bucket's last candidate", {COVEN_KILLING, CONJURER}, {RITUALIST}, {}, Edit::Add, JINX,
       "GUI_ROLE_BREAKS_BUCKET"},
      {"the same modifier card twice", {}, {}, {Role::VIP}, Edit::Add, Role::VIP, "GUI_MAXIMUM_MODIFIER_CARDS"},
      {"fast mode after slow mode", {}, {}, {Role::SLOW_MODE}, Edit::Add, Role::FAST_MODE,
       "GUI_CANT_HAVE_SLOW_AND_FAST_MODE"},
      {"a bannable role", {Role::SHERIFF}, {}, {}, Edit::Ban, Role::JAILOR, ""},
      {"a fourth ban", {}, {Role::SHERIFF, Role::SPY, Role::LOOKOUT}, {}, Edit::Ban, Role::JAILOR,
       "GUI_LOBBY_BANNED_ROLES_LIMITED"},
      {"a bucket ban", {}, {}, {}, Edit::Ban, Role::RANDOM_ZERA, "GUI_LOBBY_RANDOM_ROLE_CANNOT_BAN"},
      {"a modifier card ban", {}, {}, {}, Edit::Ban, Role::VIP, "GUI_CANT_BAN_HOST_OPTIONS"},
      {"an invalid ban", {}, {}, {}, Edit::Ban, Role::NONE, "GUI_CANT_ADD_INVALID_ROLE"},
      {"a ban of a deck entry", {Role::SHERIFF}, {}, {}, Edit::Ban, Role::SHERIFF, "GUI_LOBBY_ROLE_IN_LIST_CANNOT_BAN"},
      {"a second ban of a role", {}, {Role::SHERIFF}, {}, Edit::Ban, Role::SHERIFF,
       "GUI_LOBBY_BANNED_ROLES_ALREADY_CONTAINS"},
      {"a ban of a bucket's last candidate", {COVEN_KILLING, CONJURER, JINX}, {}, {}, Edit::Ban, RITUALIST,
       "GUI_BAN_BREAKS_BUCKET"},
  };
}

class RoleDeckHelperTest : public testsupport::ScreenFixture {
 public:
  // The game is started before the listener is attached, and from then on each HUD message lands
  // in shown, where the tests count them.
  RoleDeckHelperTest() {
    StartGame();
    messages_ = GameServices::Instance().HudMessage().OnHudMessageSent.Subscribe(
        [this](const HudMessage& message) { shown.push_back(message); });
  }
  // Writes the deck straight into the game model without asking the gate, so a case can start from
  // any deck at all. Each call installs a new deck object, so references taken from an earlier one
  // must not be used afterwards.
  void SetDeck(std::vector<Role> roles, std::vector<Role> bans, std::vector<Role> modifiers) {
    auto deck = std::make_shared<RoleDeckBuilder>();
    deck->roles = std::move(roles);
    deck->bannedRoles = std::move(bans);
    deck->modifierCards = std::move(modifiers);
    GameModelWrites::Of(sim()->roleDeckBuilder).Set(deck);
  }
  // Sends both kinds of edit through one call, with tell choosing between a refusal that is
  // announced and a quiet one.
  static bool Ask(Edit edit, Role role, bool tell) {
    return edit == Edit::Add ? RoleDeckHelper::CanAddRoleToRoleList(role, tell)
                             : RoleDeckHelper::CanAddBanToRoleDeck(role, tell);
  }
  // Resets both recorders together, so that an emptiness check afterwards speaks for the following
  // calls alone. Messages sent to the server are not reset here.
  void Clear() {
    shown.clear();
    sounds.Clear();
  }

  std::vector<HudMessage> shown;

 private:
  // Declared after shown and therefore destroyed before it, so the list the handler writes to
  // outlives the subscription.
  platform::Subscription messages_;
};

// Each case goes through the gate three times: the bare check for its key, a quiet question, then
// one that tells. The yes or no must not depend on whether the player is told.
TEST_F(RoleDeckHelperTest, EachRefusalShowsItsKeyAsAWarningAndAQuietOneShowsNothing) {
  for (const GateCase& c : GateCases()) {
    SCOPED_TRACE(c.name);
    SetDeck(c.roles, c.bans, c.modifiers);
    // A copy, not a reference: the comparison at the end of the loop would otherwise set the live
    // deck against itself and could not notice an edit.
    const RoleDeckBuilder before = *sim()->roleDeckBuilder.Data();
    const RoleDeckCheck check = c.edit == Edit::Add ? RoleDeckHelper::CheckAdd(c.value) : RoleDeckHelper::CheckBan(c.value);
    EXPECT_EQ(RoleDeckHelper::ErrorKeyFromRoleDeckCheck(check), c.key) << check.ToString();

    Clear();
    // The quiet question comes first, while the recorders are empty. Since it must leave them
    // empty, the telling question below needs no second reset.
    EXPECT_EQ(Ask(c.edit, c.value, false), c.key.empty());
    EXPECT_TRUE(shown.empty());
    EXPECT_TRUE(sounds.Played().empty());

    EXPECT_EQ(Ask(c.edit, c.value, true), c.key.empty());
    if (c.key.empty()) {
      EXPECT_TRUE(shown.empty());
      EXPECT_TRUE(sounds.Played().empty());
    } else {
      // Has to be an ASSERT, because the lines below read shown[0], which does not exist if no
      // message came. A failure here ends the whole test, not just this case.
      ASSERT_EQ(shown.size(), 1u);
      // No text has been set for these keys, so the message carries the key itself.
      EXPECT_EQ(shown[0].Text, c.key);
      EXPECT_EQ(shown[0].Duration, 3.0f);
      EXPECT_TRUE(shown[0].Interrupt);
      EXPECT_FALSE(shown[0].RetainUntilNextMessage);
      EXPECT_EQ(shown[0].MessageType, HudMessageType::Warning);
      EXPECT_TRUE(shown[0].MessageSprite.empty());
      // Comparing the whole list also rules out the error sound being played twice.
      EXPECT_EQ(sounds.Played(), std::vector<std::string>{"Audio/UI/Error.wav"});
    }
    EXPECT_EQ(*sim()->roleDeckBuilder.Data(), before) << "the gate never edits the deck";
  }
  // Checked once after the loop and still valid for all the cases, because nothing in between
  // clears the sent messages.
  EXPECT_TRUE(gameMessages.sent.empty()) << "the gate sends nothing";
}

// Feeds hand-made check results to the key lookup, which reaches combinations that no deck above
// produces.
TEST_F(RoleDeckHelperTest, KeysFollowTheCheckDetails) {
  using R = RoleDeckInvalidReason;
  struct KeyCase {
    RoleDeckCheck check;
    std::string key;
  };
  // The fallbacks matter most here: a reason outside the enum (99) gives an empty key, just like a
  // valid check, and a subalignment limit of type NONE lands on the Apocalypse text. A role limit
  // of 4 or 0 gives the ALT key, where the seventh Sheriff above gets the plain one.
  const std::vector<KeyCase> cases = {
      {{.invalidReason = R::None}, ""},
      {{.invalidReason = static_cast<R>(99)}, ""},
      {{.invalidReason = R::FactionLimitExceeded, .invalidFaction = FactionType::COVEN}, "GUI_MAXIMUM_COVEN_ROLES"},
      {{.invalidReason = R::FactionLimitExceeded, .invalidFaction = FactionType::APOCALYPSE},
       "GUI_ALREADY_HAS_APOCALYPSE_ROLE"},
      {{.invalidReason = R::SubAlignmentLimitExceeded, .invalidSubalignmentLimitType = SubalignmentLimitType::APOCALYPSE},
       "GUI_ALREADY_HAS_APOCALYPSE_ROLE"},
      {{.invalidReason = R::SubAlignmentLimitExceeded,
        .invalidSubalignmentLimitType = SubalignmentLimitType::COVEN_KILLING},
       "GUI_MAXIMUM_COVEN_KILLING_ROLES"},
      {{.invalidReason = R::SubAlignmentLimitExceeded,
        .invalidSubalignmentLimitType = SubalignmentLimitType::COVEN_DECEPTION},
       "GUI_MAXIMUM_COVEN_DECEPTION_ROLES"},
      {{.invalidReason = R::SubAlignmentLimitExceeded,
        .invalidSubalignmentLimitType = SubalignmentLimitType::COVEN_UTILITY},
       "GUI_MAXIMUM_COVEN_UTILITY_ROLES"},
      {{.invalidReason = R::SubAlignmentLimitExceeded, .invalidSubalignmentLimitType = SubalignmentLimitType::NONE},
       "GUI_ALREADY_HAS_APOCALYPSE_ROLE"},
      {{.invalidReason = R::RoleLimitExceeded, .exceededLimit = 4}, "GUI_MAXIMUM_NUMBER_OF_ROLE_ALT"},
      {{.invalidReason = R::RoleLimitExceeded, .exceededLimit = 0}, "GUI_MAXIMUM_NUMBER_OF_ROLE_ALT"},
  };
  for (const KeyCase& c : cases) EXPECT_EQ(RoleDeckHelper::ErrorKeyFromRoleDeckCheck(c.check), c.key) << c.check.ToString();
}

TEST_F(RoleDeckHelperTest, TheWarningIsTheLocalisedTextAndTheDeckIsTheGames) {
  // With a text set for the key, the message must show the text and no longer the key.
  localization->Set("GUI_LOBBY_MAX_ROLES_REACHED", "The role list is full.");
  SetDeck(Repeat(Role::SHERIFF, 5), {}, {});
  EXPECT_EQ(RoleDeckHelper::GetRoleDeckBuilder().roles.size(), 5u);
  // Compares addresses: the helper hands out the game's own deck object, not a copy, so a caller
  // sees the deck that is current at that moment.
  EXPECT_EQ(&RoleDeckHelper::GetRoleDeckBuilder(), sim()->roleDeckBuilder.Data().get());
  SetDeck(Repeat(Role::RANDOM_ZERA, 15), {}, {});
  // The deck has fifteen entries, so even ANY, which fits any slot by name, is refused for length.
  EXPECT_FALSE(RoleDeckHelper::CanAddRoleToRoleList(Role::ANY, true));
  // Exactly one message, which also shows that reading the deck above announced nothing.
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].Text, "The role list is full.");
  // A valid check yields an empty text, so callers can tell "nothing to say" from a refusal.
  EXPECT_EQ(RoleDeckHelper::GetErrorFromRoleDeckCheck(RoleDeckCheck::RoleDeckValid()), "");
}

}  // namespace
