// Vote and target lines: which key a choice composes, and how its placeholders are filled.
// Each case's key gets a text that starts with the key itself, so a builder that composes
// another key shows it in the text (or gets the red warning), and the key and the filling are
// checked together.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "client/chat/ChatLineTextTargets.h"
#include "client/game/GameModelWrites.h"
#include "client/game/GameSimulation.h"
#include "protocol/game/EventMessages.h"
#include "rules/chatlog/ChatLogEntries.h"
#include "tests/support/ScreenFixture.h"

namespace {

// Seat numbers in these calls start at zero, and the codes filled into the text are one higher, so
// this seat is expected as [[@5]].
constexpr int32_t kMe = 4;
// Holds five placeholders at once, so one comparison shows both what was filled and what was left
// alone. A placeholder that the chosen line does not fill must come out unchanged.
const char* const kTemplate = "T %name%|%name2%|%target%|%target2%|%role%";

// gtest builds a new fixture object for each TEST_F, so the game is started and the own seat
// assigned before each test body. The setters below write straight into the store that the
// composing calls are run against.
struct TargetLines : testsupport::ScreenFixture {
  TargetLines() {
    StartGame();
    sim()->myPosition = kMe;
  }
  // The key's text starts with the key, so the result tells which key was used.
  void Known(const std::string& key, const std::string& text) { localization->Set(key, key + "=" + text); }
  // Writes the day type and the night number before moving the phase to night. The werewolf test
  // is the one user, with nights 1 and 2.
  void SetNight(uint16_t number) {
    store().daytime.Data->daytimeType = DaytimeType::NIGHT;
    store().daytime.Data->daynightNumber = number;
    SetGamePhase(GamePhase::PLAY, PlayPhase::NIGHT);
  }
  // Writes both values on each call, so a case in a loop does not inherit the power-up or the use
  // count of the case before it. One use is the default; zero is what brings out the spent form of
  // Medusa's key.
  void SetPowerUp(POWER_UP_TYPE powerUp, int32_t normalRemaining = 1) {
    store().roleCardObservation.Data->powerUp = powerUp;
    store().roleCardObservation.Data->normalAbilityRemaining = normalRemaining;
  }
};

// The two seats change meaning with the choice. For a vote player1 is the voter and player2 the
// one voted for, filling %name% and %name2%; for an ability they are first and second target,
// filling %target% and %target2%. A seat of -1 leaves its placeholder in place.
struct OwnChoiceCase {
  const char* what;
  Role role;
  MenuChoiceType choice;
  int32_t player1;
  int32_t player2;
  bool changing;
  bool cancel;
  const char* key;
  const char* text;  // the template filled
};

TEST_F(TargetLines, OwnChoiceComposesItsKeyAndFillsCodes) {
  // Seats 30 and 255 are special voters: 30 selects the ghost key and leaves %name% standing,
  // while 255 keeps the ordinary key and turns %name% into nothing. When changing and cancel are
  // both true, the cancelled key is expected. For abilities the role number follows the stem, then
  // suffixes: Sheriff with cancel and a special choice aimed at kMe gives 17, then _CANCEL, then
  // _SELF_SPECIAL. The last row shows that a given second seat is filled even for the plain night
  // choice, 2 becoming [[@3]].
  const std::vector<OwnChoiceCase> cases = {
      {"my vote", Role::NONE, MenuChoiceType::Vote, kMe, 7, false, false, "GUI_GAME_DISCUSSION_VOTE_ME",
       "T [[@5]]|[[@8]]|%target%|%target2%|%role%"},
      {"another's vote", Role::NONE, MenuChoiceType::Vote, 2, 7, false, false, "GUI_GAME_DISCUSSION_VOTE",
       "T [[@3]]|[[@8]]|%target%|%target2%|%role%"},
      {"another changes", Role::NONE, MenuChoiceType::Vote, 2, 7, true, false, "GUI_GAME_DISCUSSION_VOTE_CHANGE",
       "T [[@3]]|[[@8]]|%target%|%target2%|%role%"},
      {"I change", Role::NONE, MenuChoiceType::Vote, kMe, 7, true, false, "GUI_GAME_DISCUSSION_VOTE_CHANGE_ME",
       "T [[@5]]|[[@8]]|%target%|%target2%|%role%"},
      {"cancel wins over change", Role::NONE, MenuChoiceType::Vote, kMe, 7, true, true,
       "GUI_GAME_DISCUSSION_VOTE_CANCELLED_ME", "T [[@5]]|[[@8]]|%target%|%target2%|%role%"},
      {"another cancels", Role::NONE, MenuChoiceType::Vote, 1, 7, false, true, "GUI_GAME_DISCUSSION_VOTE_CANCELLED",
       "T [[@2]]|[[@8]]|%target%|%target2%|%role%"},
      {"ghost vote keeps no voter", Role::NONE, MenuChoiceType::Vote, 30, 7, false, false,
       "GUI_GAME_DISCUSSION_VOTE_GHOST", "T %name%|[[@8]]|%target%|%target2%|%role%"},
      {"ghost cancel", Role::NONE, MenuChoiceType::Vote, 30, 7, true, true, "GUI_GAME_DISCUSSION_VOTE_GHOST_CANCELLED",
       "T %name%|[[@8]]|%target%|%target2%|%role%"},
      {"anonymous voter is an ordinary vote here", Role::NONE, MenuChoiceType::Vote, 255, 7, false, false,
       "GUI_GAME_DISCUSSION_VOTE", "T |[[@8]]|%target%|%target2%|%role%"},
      {"night target", Role::SHERIFF, MenuChoiceType::NightAbility, 3, -1, false, false, "GUI_ROLE_TARGETING_17",
       "T %name%|%name2%|[[@4]]|%target2%|%role%"},
      {"night target instead", Role::SHERIFF, MenuChoiceType::NightAbility, 3, -1, true, false,
       "GUI_ROLE_TARGETING_17_INSTEAD", "T %name%|%name2%|[[@4]]|%target2%|%role%"},
      {"second target on me", Role::SHERIFF, MenuChoiceType::NightAbility2, 3, kMe, false, false,
       "GUI_ROLE_TARGETING_17_TARGET2_SELF", "T %name%|%name2%|[[@4]]|[[@5]]|%role%"},
      {"special on me", Role::SHERIFF, MenuChoiceType::SpecialAbility, 3, kMe, false, true,
       "GUI_ROLE_TARGETING_17_CANCEL_SELF_SPECIAL", "T %name%|%name2%|[[@4]]|[[@5]]|%role%"},
      {"seat 255 empties its placeholder", Role::SHERIFF, MenuChoiceType::NightAbility, 255, 2, false, false,
       "GUI_ROLE_TARGETING_17", "T %name%|%name2%||[[@3]]|%role%"},
  };
  // Keys set by earlier rows stay known while later rows run. That does no harm to the check,
  // because each text begins with its own key and a wrongly chosen older key still fails the
  // comparison.
  for (const OwnChoiceCase& c : cases) {
    SCOPED_TRACE(c.what);
    Known(c.key, kTemplate);
    // Starts as false so that the expectation below passes only if the call itself reports
    // success.
    bool valid = false;
    const std::string text = HudTargetSelectionShared::ProcessMessage(c.role, c.choice, c.player1, c.player2,
                                                                      c.changing, c.cancel, Role::NONE, valid);
    // The composed text is printed on failure, since a missing key yields a warning that names the
    // key that was looked up.
    EXPECT_TRUE(valid) << text;
    EXPECT_EQ(text, std::string(c.key) + "=" + c.text);
  }
}

// Runs the chat log's version of the composer on inputs where it differs from the one in the test
// above: voter 255 gets a key of its own, and the Investigator override has no effect.
TEST_F(TargetLines, ChatLogTwinNamesAnonymousVotersAndHasNoInvestigatorForm) {
  struct Case {
    int32_t player1;
    bool cancel;
    const char* key;
  };
  for (const Case& c : {Case{255, false, "GUI_GAME_DISCUSSION_VOTE_ANONYMOUS"},
                        Case{255, true, "GUI_GAME_DISCUSSION_VOTE_ANONYMOUS_CANCELLED"},
                        Case{30, false, "GUI_GAME_DISCUSSION_VOTE_GHOST"}}) {
    SCOPED_TRACE(c.key);
    // The text carries no key prefix here. The ordinary vote key is not set in this test, so a
    // voter of 255 handled as an ordinary vote cannot produce the expected text.
    localization->Set(c.key, "vote %name%>%name2%");
    bool valid = false;
    // Target seat 2 becomes [[@3]] in all three rows. Voter 255 empties %name%, giving "vote
    // >[[@3]]", and voter 30 leaves it standing.
    EXPECT_EQ(HudTargetSelectionChatLogShared::ProcessMessage(Role::NONE, MenuChoiceType::Vote, c.player1, 2, false,
                                                              c.cancel, Role::NONE, valid),
              c.player1 == 30 ? "vote %name%>[[@3]]" : "vote >[[@3]]");
    EXPECT_TRUE(valid);
  }

  // The override stays set for both calls below, and their arguments are the same, so a difference
  // in the result can come only from which composer is asked.
  GameModelWrites::Of(sim()->abilityIconAndVerbOverride).Set(OverrideAbilityType::INVESTIGATOR);
  localization->Set("GUI_ROLE_TARGETING_8", "plain");
  localization->Set("GUI_ROLE_TARGETING_8_ALT1", "alternative");
  bool valid = false;
  // The log composer stays with the base key although the override is active; the call after it
  // adds _ALT1 for the same input.
  EXPECT_EQ(HudTargetSelectionChatLogShared::GetTargetSelectionMessage(Role::INVESTIGATOR, MenuChoiceType::NightAbility,
                                                                       1, -1, false, false, valid),
            "plain");
  EXPECT_EQ(HudTargetSelectionShared::GetTargetSelectionMessage(Role::INVESTIGATOR, MenuChoiceType::NightAbility, 1,
                                                                -1, false, false, valid),
            "alternative");
}

// Suffixes must be joined in a fixed order, because the result is used as a lookup key and another
// order would name a different entry. Medusa with the book, no uses left and a cancel gives 32,
// then _NOMICON, then _2, then _CANCEL; for the Poisoner the _CANCEL comes before _ALT1.
TEST_F(TargetLines, PowerUpsAndAbilityFormsAddTheirSuffixesInOrder) {
  struct Case {
    const char* what;
    Role role;
    POWER_UP_TYPE powerUp;
    int32_t normalRemaining;
    OverrideAbilityType form;
    bool cancel;
    const char* key;
  };
  // Not every state applies to every role. The Necronomicon adds nothing for the Sheriff, while
  // the horseman and berserker power-ups do. An override form counts only for its matching role,
  // so the Sheriff with the SHROUD form keeps the plain key. For the Potion Master, attack is
  // _ALT2 and reveal is _ALT1.
  const std::vector<Case> cases = {
      {"spent medusa with the book cancels", Role::MEDUSA, POWER_UP_TYPE::NECRONOMICON, 0, OverrideAbilityType::NONE,
       true, "GUI_ROLE_TARGETING_32_NOMICON_2_CANCEL"},
      {"medusa with uses left", Role::MEDUSA, POWER_UP_TYPE::NECRONOMICON, 2, OverrideAbilityType::NONE, false,
       "GUI_ROLE_TARGETING_32_NOMICON"},
      {"the book on a town role adds nothing", Role::SHERIFF, POWER_UP_TYPE::NECRONOMICON, 1,
       OverrideAbilityType::NONE, false, "GUI_ROLE_TARGETING_17"},
      {"horseman", Role::SHERIFF, POWER_UP_TYPE::HORSEMAN, 1, OverrideAbilityType::NONE, false,
       "GUI_ROLE_TARGETING_17_HORSEMAN"},
      {"berserker", Role::SHERIFF, POWER_UP_TYPE::BERSERKER_TWO_KILLS, 1, OverrideAbilityType::NONE, true,
       "GUI_ROLE_TARGETING_17_BERSERKER_TWO_KILLS_CANCEL"},
      {"poisoner's poison", Role::POISONER, POWER_UP_TYPE::NONE, 1, OverrideAbilityType::POISONER_POISON, true,
       "GUI_ROLE_TARGETING_34_CANCEL_ALT1"},
      {"potion attack", Role::POTIONMASTER, POWER_UP_TYPE::NONE, 1, OverrideAbilityType::POTIONMASTER_ATTACK, false,
       "GUI_ROLE_TARGETING_35_ALT2"},
      {"potion reveal", Role::POTIONMASTER, POWER_UP_TYPE::NONE, 1, OverrideAbilityType::POTIONMASTER_REVEAL, false,
       "GUI_ROLE_TARGETING_35_ALT1"},
      {"shroud", Role::SHROUD, POWER_UP_TYPE::NONE, 1, OverrideAbilityType::SHROUD, false,
       "GUI_ROLE_TARGETING_49_ALT1"},
      {"another role ignores a form", Role::SHERIFF, POWER_UP_TYPE::NONE, 1, OverrideAbilityType::SHROUD, false,
       "GUI_ROLE_TARGETING_17"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Power-up, use count and override live in the running game, not in the call, so all three are
    // written again for each row, including the NONE values that clear what the last row left.
    SetPowerUp(c.powerUp, c.normalRemaining);
    GameModelWrites::Of(sim()->abilityIconAndVerbOverride).Set(c.form);
    // The text has no placeholders because this test is about the key alone.
    Known(c.key, "line");
    bool valid = false;
    EXPECT_EQ(HudTargetSelectionShared::GetTargetSelectionMessage(c.role, MenuChoiceType::NightAbility, 1, -1, false,
                                                                  c.cancel, valid),
              std::string(c.key) + "=line");
    EXPECT_TRUE(valid);
  }
}

// Both texts are set up front, so choosing the wrong form gives the other text and not a
// missing-key warning. Night 1 must take the _ALT1 key and night 2 the base key, with the same
// role and arguments in both calls.
TEST_F(TargetLines, WerewolfTakesItsOtherFormOutsideFullMoons) {
  localization->Set("GUI_ROLE_TARGETING_51", "full moon");
  localization->Set("GUI_ROLE_TARGETING_51_ALT1", "quiet night");
  bool valid = false;
  SetNight(1);
  EXPECT_EQ(HudTargetSelectionShared::GetTargetSelectionMessage(Role::WEREWOLF, MenuChoiceType::NightAbility, 1, -1,
                                                                false, false, valid),
            "quiet night");
  SetNight(2);
  EXPECT_EQ(HudTargetSelectionShared::GetTargetSelectionMessage(Role::WEREWOLF, MenuChoiceType::NightAbility, 1, -1,
                                                                false, false, valid),
            "full moon");
}

TEST_F(TargetLines, RoleMonsterAndActionPlaceholders) {
  // The verb can depend on the role passed in. Role 39 finds GUI_ZOMBIE_ACTION_VERB39 and reads
  // "claw"; the Jailor is number 9, has no verb entry of its own here, and falls back to the plain
  // key, "bite".
  localization->Set({{"GUI_ROLE_TARGETING_17", "%target% is a %role%, %monstertype% will %actiontype%"},
                     {"GUI_ZOMBIE", "zombie"},
                     {"GUI_ZOMBIE_ACTION_VERB", "bite"},
                     {"GUI_ZOMBIE_ACTION_VERB39", "claw"}});
  bool valid = false;
  // Seat codes are shifted by one but role codes are not: target 0 becomes [[@1]], while role 39
  // stays [[#39]].
  EXPECT_EQ(HudTargetSelectionShared::ProcessMessage(Role::SHERIFF, MenuChoiceType::NightAbility, 0, -1, false, false,
                                                     static_cast<Role>(39), valid),
            "[[@1]] is a [[#39]], zombie will claw");
  EXPECT_EQ(HudTargetSelectionShared::ProcessMessage(Role::SHERIFF, MenuChoiceType::NightAbility, 0, -1, false, false,
                                                     Role::JAILOR, valid),
            "[[@1]] is a [[#9]], zombie will bite");
  // Without a role the placeholder stays for the reader to see.
  EXPECT_EQ(HudTargetSelectionShared::ProcessMessage(Role::SHERIFF, MenuChoiceType::NightAbility, 0, -1, false, false,
                                                     Role::NONE, valid),
            "[[@1]] is a %role%, zombie will bite");
}

// Two kinds of failure are kept apart. A valid choice whose key has no text returns a visible
// warning and logs it; a choice that is no choice returns an empty string. Both set valid to
// false.
TEST_F(TargetLines, MissingKeyGivesTheRedWarningAndNoChoiceGivesNothing) {
  bool valid = true;
  // No text is set in this test, so the lookup must fail. valid starts as true here, so the false
  // below has to come from the call.
  const std::string text = HudTargetSelectionShared::ProcessMessage(Role::SHERIFF, MenuChoiceType::NightAbility, 1,
                                                                    -1, false, false, Role::NONE, valid);
  EXPECT_FALSE(valid);
  EXPECT_EQ(text,
            "<color=red>Unable to find string table entry for chat log target selection ability - lookupKey: "
            "GUI_ROLE_TARGETING_17</color>");
  // The count must be exactly one: the failed lookup is logged, and not logged twice on its way
  // out.
  EXPECT_EQ(EngineLogCount("lookupKey: GUI_ROLE_TARGETING_17"), 1u);

  for (MenuChoiceType none : {MenuChoiceType::None, MenuChoiceType::Count}) {
    // Reset before each call, since the first composer has already set it to false and the second
    // could otherwise pass without touching it.
    valid = true;
    EXPECT_EQ(HudTargetSelectionShared::GetTargetSelectionMessage(Role::SHERIFF, none, 1, 2, false, false, valid), "");
    EXPECT_FALSE(valid);
    valid = true;
    EXPECT_EQ(HudTargetSelectionChatLogShared::GetTargetSelectionMessage(Role::SHERIFF, none, 1, 2, false, false,
                                                                         valid),
              "");
    EXPECT_FALSE(valid);
  }
}

TEST_F(TargetLines, HandleMessageReadsTheEntryAndRefusesOtherKinds) {
  // The changing and cancel flags are left at their defaults, and the expected text shows that
  // these lead to the plain vote key. The same entry is used again below as the wrong kind for the
  // faction handler.
  auto entry = std::make_shared<ChatLogTargetSelectionFeedbackEntry>();
  entry->menuChoiceType = MenuChoiceType::Vote;
  entry->playerNumber1 = 6;
  entry->playerNumber2 = kMe;
  localization->Set("GUI_GAME_DISCUSSION_VOTE", "%name% votes %name2%");
  bool valid = false;
  EXPECT_EQ(HudTargetSelectionShared::HandleMessage(ChatLogMessage(entry), valid), "[[@7]] votes [[@5]]");
  EXPECT_TRUE(valid);
  // The log line shows the raw seats 6 and 4, whereas the chat text shows them one higher as
  // [[@7]] and [[@5]].
  EXPECT_EQ(EngineLogCount("Received ChatLogTargetSelectionFeedbackEntry - playerNumber1: 6 | playerNumber2: 4"), 1u);

  // Each handler accepts its own entry type. The refusal is checked in both directions: a faction
  // entry given to the own-choice handler, then an own-choice entry given to the faction handler.
  const ChatLogMessage other(std::make_shared<ChatLogFactionTargetSelectionFeedbackEntry>());
  valid = true;
  EXPECT_EQ(HudTargetSelectionShared::HandleMessage(other, valid), "");
  EXPECT_FALSE(valid);
  valid = true;
  EXPECT_EQ(HudFactionTargetSelectionChatLogShared::HandleMessage(ChatLogMessage(entry), valid), "");
  EXPECT_FALSE(valid);
  valid = true;
  // A message constructed without an entry is refused in the same way as one of the wrong kind,
  // with empty text and valid false.
  EXPECT_EQ(HudTargetSelectionChatLogShared::HandleMessage(ChatLogMessage(), valid), "");
  EXPECT_FALSE(valid);
}

// For teammates the state travels in the arguments: the special data and the book flag are passed
// in, where the own-choice test sets the matching state in the store.
TEST_F(TargetLines, TeammateChoiceComposesItsKey) {
  struct Case {
    const char* what;
    Role role;
    MenuChoiceType choice;
    bool changing;
    bool cancel;
    // Its meaning depends on the role. For Medusa with the book, 0 adds _2 and 1 does not; for the
    // Potion Master, 2 gives _ALT1 and 3 gives _ALT2; for the Sheriff, 3 changes nothing.
    int32_t specialData;
    bool necronomicon;
    const char* key;
  };
  // The order of suffixes matters here too: the potion form precedes the second-target suffix, so
  // value 3 with NightAbility2 gives 35, then _ALT2, then _TARGET2.
  const std::vector<Case> cases = {
      {"plain", Role::SHERIFF, MenuChoiceType::NightAbility, false, false, 0, false, "GUI_FACTION_TARGETING_17"},
      {"spent medusa with the book", Role::MEDUSA, MenuChoiceType::NightAbility, false, true, 0, true,
       "GUI_FACTION_TARGETING_32_NOMICON_2_CANCEL"},
      {"medusa with uses", Role::MEDUSA, MenuChoiceType::NightAbility, true, false, 1, true,
       "GUI_FACTION_TARGETING_32_NOMICON_INSTEAD"},
      {"potion alt 1", Role::POTIONMASTER, MenuChoiceType::NightAbility, false, false, 2, false,
       "GUI_FACTION_TARGETING_35_ALT1"},
      {"potion alt 2, second target", Role::POTIONMASTER, MenuChoiceType::NightAbility2, false, false, 3, false,
       "GUI_FACTION_TARGETING_35_ALT2_TARGET2"},
      {"special data means nothing to others", Role::SHERIFF, MenuChoiceType::SpecialAbility, false, false, 3, false,
       "GUI_FACTION_TARGETING_17_SPECIAL"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Known(c.key, "%name% on %target% and %target2% as %role%");
    bool valid = false;
    // Teammate 0 fills %name% as [[@1]] and target 1 fills %target% as [[@2]]. Second target 255
    // becomes nothing, which is why the expected text has two spaces between "and" and "as".
    EXPECT_EQ(HudFactionTargetSelectionChatLogShared::ProcessMessage(c.choice, 0, c.role, 1, 255, Role::JAILOR,
                                                                     c.changing, c.cancel, c.specialData,
                                                                     c.necronomicon, valid),
              std::string(c.key) + "=[[@1]] on [[@2]] and  as [[#9]]");
    EXPECT_TRUE(valid);
  }

  // The base key gets a text on purpose: an empty result then shows that the Vote choice itself
  // was refused, and not that a lookup failed.
  localization->Set("GUI_FACTION_TARGETING_17", "should not be used");
  bool valid = true;
  EXPECT_EQ(HudFactionTargetSelectionChatLogShared::GetTargetSelectionMessage(MenuChoiceType::Vote, Role::SHERIFF,
                                                                              false, false, 0, false, valid),
            "");
  EXPECT_FALSE(valid);
}

}  // namespace
