/*
 * Turns the hand-written tables of roles, buckets and modifier cards into one constant catalogue
 * and answers lookups from it. The first call that needs the catalogue goes through Get, which
 * builds a single Catalogue object. Its constructor fills the vectors first, then arrays indexed
 * by the role's byte value that point into them. The public functions are thin reads of these, so
 * a lookup by role costs one index and a null check per table tried. Records, buckets and tables
 * are handed out by reference or pointer into the catalogue, while role cards and display names
 * are returned by value.
 */
#include "rules/roles/SharedRoleData.h"

#include <array>
#include <utility>

#include "rules/roles/RoleExtensions.h"

// =============================================================================================
// The catalogue's data. Every row below is one role, bucket or modifier card; everything else
// (lookups, bucket candidates, limit tables, cards) is derived from these rows when the
// catalogue is first used.
// =============================================================================================

namespace {

using S = SharedRoleData;
using FT = FactionType;
using RA = RoleAlignment;
using SA = SubAlignment;
using LT = SubalignmentLimitType;

constexpr int32_t INF = RoleCardData::INFINITE;
constexpr int32_t IND = SharedRoleData::MAX_INDIVIDUAL_ROLE;

// A role's starting card; one use count stands for both the remaining and the total field.
struct CardRow {
  // These defaults are what a modifier card gets through CardRow{}: unlimited uses, special
  // ability not available, no attack or defense, and no cap on the power level.
  int32_t normalUses = INF;
  int32_t specialUses = INF;
  bool specialAvailable = false;
  int32_t attack = 0;
  int32_t defense = 0;
  int32_t powerLevelMax = INF;
};

// The tables fill these fields by position, so their order must match the columns there.
// MakeRecord reads all but the card, and MakeCard takes the role and the card, so one row yields
// both a record and a starting card.
struct RoleRow {
  Role role;
  const char* name;
  FT faction;
  RA alignment;
  SA subAlignment;
  int32_t limit;
  float repeat;
  CardRow card;
};

// MakeBucket copies all but the limit, which goes straight from the row into roleLimits. That
// happens only for kRoleBuckets; the limit of a client-only row is not read.
struct BucketRow {
  Role role;
  const char* name;
  RA alignment;
  SA subAlignment;
  LT limitType;
  int32_t limit;  // its entry in the role-limit table
};

// Modifier cards differ only in value and name; the Catalogue constructor supplies the fields they
// share.
struct ModifierRow {
  Role role;
  const char* name;
};

// The limit group is not written here. SubalignmentLimit derives it from the faction and
// sub-alignment, so a row cannot disagree with the key it is stored under.
struct SubalignmentLimitRow {
  FT faction;
  SA subAlignment;
  int32_t limit;
};

constexpr bool Y = true;
constexpr bool N = false;

// The resolved roles in catalogue order: the order of the role list, of every bucket's
// candidates and of the first part of the role-limit table. (SOCIALITE and MARSHAL are Zire
// roles numbered after the Neutral ones.)
// Columns: role, name, faction, alignment, sub-alignment, limit, repeat multiplier, and the
// starting card {normal uses, special uses, special available, attack, defense, power max}.
const RoleRow kResolvedRoles[] = {
    {Role::ADMIRER, "Admirer", FT::ZERA, RA::ZERA, SA::SUPPORT, IND, S::DECAY_1,
     {S::ADMIRER_NUMBER_OF_PROPOSALS, S::ADMIRER_NUMBER_OF_LOVER_PROTECTIONS, Y, 0, 0, INF}},
    {Role::AMNESIAC, "Amnesiac", FT::ZERA, RA::ZERA, SA::SUPPORT, IND, S::DECAY_1, {INF, INF, N, 0, 0, INF}},
    {Role::BODYGUARD, "Bodyguard", FT::ZERA, RA::ZERA, SA::PROTECTIVE, IND, S::DECAY_1,
     {INF, S::BODYGUARD_NUMBER_OF_BULLETPROOF_VESTS, Y, 0, 0, INF}},
    {Role::CLERIC, "Cleric", FT::ZERA, RA::ZERA, SA::PROTECTIVE, IND, S::DECAY_1,
     {INF, S::CLERIC_NUMBER_OF_SELF_HEALS, Y, 0, 0, INF}},
    {Role::CORONER, "Coroner", FT::ZERA, RA::ZERA, SA::INVESTIGATIVE, IND, S::DECAY_1, {INF, INF, Y, 0, 0, INF}},
    {Role::CRUSADER, "Crusader", FT::ZERA, RA::ZERA, SA::PROTECTIVE, IND, S::DECAY_1, {INF, INF, N, 1, 0, INF}},
    {Role::DEPUTY, "Deputy", FT::ZERA, RA::ZERA, SA::KILLING, IND, S::DECAY_1,
     {INF, S::DEPUTY_NUMBER_OF_BULLETS, Y, 0, 0, INF}},
    {Role::INVESTIGATOR, "Investigator", FT::ZERA, RA::ZERA, SA::INVESTIGATIVE, IND, S::DECAY_1,
     {INF, INF, Y, 0, 0, INF}},
    {Role::JAILOR, "Jailor", FT::ZERA, RA::ZERA, SA::POWER, 1, S::DECAY_1,
     {S::JAILOR_NUMBER_OF_EXECUTES, INF, Y, 0, 0, INF}},
    {Role::LOOKOUT, "Lookout", FT::ZERA, RA::ZERA, SA::INVESTIGATIVE, IND, S::DECAY_1, {INF, INF, N, 0, 0, INF}},
    {Role::MAYOR, "Mayor", FT::ZERA, RA::ZERA, SA::POWER, 1, S::DECAY_1, {INF, 1, Y, 0, 0, INF}},
    {Role::MONARCH, "Monarch", FT::ZERA, RA::ZERA, SA::POWER, 1, S::DECAY_1,
     {S::MONARCH_NUMBER_OF_KNIGHTS, INF, N, 0, 0, INF}},
    {Role::PROSECUTOR, "Prosecutor", FT::ZERA, RA::ZERA, SA::POWER, 1, S::DECAY_1,
     {INF, S::PROSECUTOR_NUMBER_OF_PROSECUTES, Y, 0, 0, INF}},
    {Role::PSYCHIC, "Psychic", FT::ZERA, RA::ZERA, SA::INVESTIGATIVE, IND, S::DECAY_1, {INF, INF, N, 0, 0, INF}},
    {Role::RETRIBUTIONIST, "Retributionist", FT::ZERA, RA::ZERA, SA::SUPPORT, IND, S::DECAY_1,
     {INF, INF, N, 0, 0, INF}},
    {Role::SEER, "Seer", FT::ZERA, RA::ZERA, SA::INVESTIGATIVE, IND, S::DECAY_1, {INF, INF, N, 0, 0, INF}},
    {Role::SHERIFF, "Sheriff", FT::ZERA, RA::ZERA, SA::INVESTIGATIVE, IND, S::DECAY_1, {INF, INF, N, 0, 0, INF}},
    {Role::SPY, "Spy", FT::ZERA, RA::ZERA, SA::INVESTIGATIVE, IND, S::DECAY_1, {INF, INF, N, 0, 0, INF}},
    {Role::TAVERNKEEPER, "Tavern Keeper", FT::ZERA, RA::ZERA, SA::SUPPORT, IND, S::DECAY_1, {INF, INF, N, 0, 0, INF}},
    {Role::TRACKER, "Tracker", FT::ZERA, RA::ZERA, SA::INVESTIGATIVE, IND, S::DECAY_1, {INF, INF, N, 0, 0, INF}},
    {Role::TRAPPER, "Trapper", FT::ZERA, RA::ZERA, SA::PROTECTIVE, IND, S::DECAY_1, {INF, INF, Y, 0, 0, INF}},
    {Role::TRICKSTER, "Trickster", FT::ZERA, RA::ZERA, SA::KILLING, IND, S::DECAY_1, {INF, INF, N, 0, 0, INF}},
    {Role::VETERAN, "Veteran", FT::ZERA, RA::ZERA, SA::KILLING, IND, S::DECAY_1,
     {INF, S::VETERAN_NUMBER_OF_ALERTS, Y, 0, 0, INF}},
    {Role::VIGILANTE, "Vigilante", FT::ZERA, RA::ZERA, SA::KILLING, IND, S::DECAY_1,
     {S::VIGILANTE_NUMBER_OF_BULLETS, INF, N, 1, 0, INF}},
    {Role::SOCIALITE, "Socialite", FT::ZERA, RA::ZERA, SA::SUPPORT, IND, S::DECAY_1,
     {INF, S::SOCIALITE_NUMBER_OF_PARTIES, Y, 0, 0, INF}},
    {Role::MARSHAL, "Marshal", FT::ZERA, RA::ZERA, SA::POWER, 1, S::DECAY_1,
     {INF, S::MARSHAL_NUMBER_OF_ABILITIES, Y, 0, 0, INF}},

    {Role::CONJURER, "Conjurer", FT::COVEN, RA::COVEN, SA::KILLING, 1, S::DECAY_0,
     {INF, S::CONJURER_NUMBER_OF_ATTACKS, Y, 0, 0, INF}},
    {Role::COVENLEADER, "Coven Leader", FT::COVEN, RA::COVEN, SA::POWER, 1, S::DECAY_0, {INF, INF, Y, 0, 0, INF}},
    {Role::DREAMWEAVER, "Dreamweaver", FT::COVEN, RA::COVEN, SA::DECEPTION, 1, S::DECAY_0, {INF, INF, N, 0, 0, INF}},
    {Role::ENCHANTER, "Enchanter", FT::COVEN, RA::COVEN, SA::DECEPTION, 1, S::DECAY_0,
     {INF, S::ENCHANTER_NUMBER_OF_FORGERIES, Y, 0, 0, INF}},
    {Role::HEXMASTER, "Hex Master", FT::COVEN, RA::COVEN, SA::POWER, 1, S::DECAY_0, {INF, INF, N, 0, 0, INF}},
    {Role::ILLUSIONIST, "Illusionist", FT::COVEN, RA::COVEN, SA::DECEPTION, 1, S::DECAY_0, {INF, INF, N, 0, 0, INF}},
    {Role::JINX, "Jinx", FT::COVEN, RA::COVEN, SA::KILLING, 1, S::DECAY_0, {INF, INF, N, 1, 0, INF}},
    {Role::MEDUSA, "Medusa", FT::COVEN, RA::COVEN, SA::DECEPTION, 1, S::DECAY_0,
     {S::MEDUSA_NUMBER_OF_STONINGS, INF, N, 0, 0, INF}},
    {Role::NECROMANCER, "Necromancer", FT::COVEN, RA::COVEN, SA::UTILITY, 1, S::DECAY_0, {INF, INF, N, 0, 0, INF}},
    {Role::POISONER, "Poisoner", FT::COVEN, RA::COVEN, SA::UTILITY, 1, S::DECAY_0,
     {INF, S::POISONER_NUMBER_OF_POISONS, Y, 0, 0, INF}},
    {Role::POTIONMASTER, "Potion Master", FT::COVEN, RA::COVEN, SA::UTILITY, 1, S::DECAY_0, {INF, INF, Y, 0, 0, INF}},
    {Role::RITUALIST, "Ritualist", FT::COVEN, RA::COVEN, SA::KILLING, 1, S::DECAY_0,
     {INF, S::RITUALIST_NUMBER_OF_RITUALS, Y, 0, 0, INF}},
    {Role::VOODOOMASTER, "Voodoo Master", FT::COVEN, RA::COVEN, SA::UTILITY, 1, S::DECAY_0, {INF, INF, N, 0, 0, INF}},
    {Role::WILDLING, "Wildling", FT::COVEN, RA::COVEN, SA::UTILITY, 1, S::DECAY_0, {INF, INF, N, 0, 0, INF}},
    {Role::WITCH, "Witch", FT::COVEN, RA::COVEN, SA::POWER, 1, S::DECAY_0, {INF, INF, N, 0, 0, INF}},

    {Role::ARSONIST, "Arsonist", FT::ARSONIST, RA::NEUTRAL, SA::KILLING, IND, S::DECAY_1, {INF, INF, Y, 3, 1, INF}},
    {Role::BAKER, "Baker", FT::APOCALYPSE, RA::NEUTRAL, SA::APOCALYPSE, 1, S::DECAY_1, {INF, INF, N, 0, 1, INF}},
    {Role::BERSERKER, "Berserker", FT::APOCALYPSE, RA::NEUTRAL, SA::APOCALYPSE, 1, S::DECAY_1,
     {INF, INF, N, 2, 1, S::BERSERKER_POWER_LEVEL_MAX}},
    {Role::DOOMSAYER, "Doomsayer", FT::DOOMSAYER, RA::NEUTRAL, SA::EVIL, IND, S::DECAY_1,
     {INF, S::DOOMSAYER_NUMBER_OF_DOOMS, Y, 0, 1, INF}},
    {Role::EXECUTIONER, "Executioner", FT::EXECUTIONER, RA::NEUTRAL, SA::EVIL, IND, S::DECAY_1,
     {INF, INF, Y, 0, 1, INF}},
    {Role::JESTER, "Jester", FT::JESTER, RA::NEUTRAL, SA::EVIL, IND, S::DECAY_1,
     {INF, S::JESTER_NUMBER_OF_BULLETPROOF_VESTS, Y, 0, 0, INF}},
    {Role::PIRATE, "Pirate", FT::PIRATE, RA::NEUTRAL, SA::EVIL, 1, S::DECAY_1,
     {INF, INF, Y, 3, 0, S::PIRATE_POWER_LEVEL_MAX}},
    {Role::PLAGUEBEARER, "Plaguebearer", FT::APOCALYPSE, RA::NEUTRAL, SA::APOCALYPSE, 1, S::DECAY_1,
     {INF, INF, N, 0, 1, INF}},
    {Role::SERIALKILLER, "Serial Killer", FT::SERIALKILLER, RA::NEUTRAL, SA::KILLING, IND, S::DECAY_1,
     {INF, INF, Y, 1, 1, S::SERIALKILLER_POWER_LEVEL_MAX}},
    {Role::SHROUD, "Shroud", FT::SHROUD, RA::NEUTRAL, SA::KILLING, IND, S::DECAY_1, {INF, INF, Y, 1, 1, INF}},
    {Role::SOULCOLLECTOR, "Soul Collector", FT::APOCALYPSE, RA::NEUTRAL, SA::APOCALYPSE, 1, S::DECAY_1,
     {INF, INF, N, 0, 1, S::SOULCOLLECTOR_POWER_LEVEL_MAX}},
    {Role::WEREWOLF, "Werewolf", FT::WEREWOLF, RA::NEUTRAL, SA::KILLING, IND, S::DECAY_1, {INF, INF, N, 2, 1, INF}},
    {Role::VAMPIRE, "Vampire", FT::VAMPIRE, RA::VAMPIRE, SA::NONE, IND, S::DECAY_1, {INF, INF, N, 1, 0, INF}},
    {Role::CURSED_SOUL, "Cursed Soul", FT::CURSED_SOUL, RA::CURSED_SOUL, SA::NONE, IND, S::DECAY_1,
     {INF, INF, N, 0, 1, INF}},
};

// Identities the client shows but a deck never deals: the forms the apocalypse roles turn
// into, and the masks "Stoned" and "Hidden".
const RoleRow kClientOnlyRoles[] = {
    {Role::FAMINE, "Famine", FT::APOCALYPSE, RA::NEUTRAL, SA::APOCALYPSE, 1, S::DECAY_1, {INF, INF, N, 0, 3, INF}},
    {Role::WAR, "War", FT::APOCALYPSE, RA::NEUTRAL, SA::APOCALYPSE, 1, S::DECAY_1, {INF, INF, N, 3, 3, INF}},
    {Role::PESTILENCE, "Pestilence", FT::APOCALYPSE, RA::NEUTRAL, SA::APOCALYPSE, 1, S::DECAY_1,
     {INF, INF, N, 0, 3, INF}},
    {Role::DEATH, "Death", FT::APOCALYPSE, RA::NEUTRAL, SA::APOCALYPSE, 1, S::DECAY_1, {INF, INF, N, 0, 3, INF}},
    {Role::STONED, "Stoned", FT::UNKNOWN, RA::NONE, SA::NONE, 0, S::DECAY_0, {INF, INF, N, 0, 0, INF}},
    {Role::HIDDEN, "Hidden", FT::UNKNOWN, RA::NONE, SA::NONE, 0, S::DECAY_0, {INF, INF, N, 0, 0, INF}},
};

// Deck entries that change the rules instead of adding a player; all without faction,
// alignment and sub-alignment, limit 1, and a card with no abilities.
const ModifierRow kModifierCards[] = {
    {Role::VIP, "VIP"},
    {Role::ZERA_TRAITOR, "Zire Traitor"},
    {Role::GHOST_ZERA, "Ghost Zire"},
    {Role::NO_ZERA_HANGED, "Perfect Zire"},
    {Role::SLOW_MODE, "Slow Mode"},
    {Role::FAST_MODE, "Fast Mode"},
    {Role::ANONYMOUS_VOTES, "Anon Voting"},
    {Role::KILLER_ROLES_HIDDEN, "Secret Killers"},
    {Role::ROLES_ON_DEATH_HIDDEN, "Hidden Roles"},
    {Role::ONE_TRIAL_PER_DAY, "One Trial"},
};

// Random-role buckets in value order. The candidates are every resolved role of the bucket's
// alignment and sub-alignment (ANY matches every one, except that an ANY sub-alignment never
// takes VAMPIRE or CURSED_SOUL).
const BucketRow kRoleBuckets[] = {
    {Role::RANDOM_ZERA, "Random Zire", RA::ZERA, SA::ANY, LT::NONE, S::UNLIMITED},
    {Role::ZERA_INVESTIGATIVE, "Zire Investigative", RA::ZERA, SA::INVESTIGATIVE, LT::NONE, S::UNLIMITED},
    {Role::ZERA_PROTECTIVE, "Zire Protective", RA::ZERA, SA::PROTECTIVE, LT::NONE, S::UNLIMITED},
    {Role::ZERA_KILLING, "Zire Killing", RA::ZERA, SA::KILLING, LT::NONE, S::UNLIMITED},
    {Role::ZERA_SUPPORT, "Zire Support", RA::ZERA, SA::SUPPORT, LT::NONE, S::UNLIMITED},
    {Role::ZERA_POWER, "Zire Power", RA::ZERA, SA::POWER, LT::ZERA_POWER, S::MAX_ZERA_POWER_ROLES},
    {Role::RANDOM_COVEN, "Random Coven", RA::COVEN, SA::ANY, LT::NONE, S::MAX_COVEN_ROLES},
    {Role::COVEN_KILLING, "Coven Killing", RA::COVEN, SA::KILLING, LT::COVEN_KILLING, S::MAX_COVEN_KILLING_ROLES},
    {Role::COVEN_UTILITY, "Coven Utility", RA::COVEN, SA::UTILITY, LT::COVEN_UTILITY, S::MAX_COVEN_UTILITY_ROLES},
    {Role::COVEN_DECEPTION, "Coven Deception", RA::COVEN, SA::DECEPTION, LT::COVEN_DECEPTION,
     S::MAX_COVEN_DECEPTION_ROLES},
    {Role::COVEN_POWER, "Coven Power", RA::COVEN, SA::POWER, LT::COVEN_POWER, S::MAX_COVEN_POWER_ROLES},
    {Role::RANDOM_NEUTRAL, "Random Neutral", RA::NEUTRAL, SA::ANY, LT::NONE, IND},
    {Role::NEUTRAL_KILLING, "Neutral Killing", RA::NEUTRAL, SA::KILLING, LT::NONE, IND},
    {Role::NEUTRAL_EVIL, "Neutral Evil", RA::NEUTRAL, SA::EVIL, LT::NONE, IND},
    {Role::NEUTRAL_APOCALYPSE, "Neutral Apocalypse", RA::NEUTRAL, SA::APOCALYPSE, LT::APOCALYPSE,
     S::MAX_APOCALYPSE_ROLES},
    {Role::ANY, "Any", RA::ANY, SA::ANY, LT::NONE, S::UNLIMITED},
};

// Buckets shown only to tell what a bucket can turn into, the transformed forms included.
// Their ANY matches every resolved role, then every client-only form except the masks; they
// have no limit.
const BucketRow kClientOnlyRoleBuckets[] = {
    {Role::NEUTRAL_APOCALYPSE, "Neutral Apocalypse", RA::NEUTRAL, SA::APOCALYPSE, LT::NONE, 0},
    {Role::ANY, "Any", RA::ANY, SA::ANY, LT::NONE, 0},
};

// These are the resolved rows whose limit is written as 1. The list is kept by hand and nothing
// compares the two, so when a row's limit changes to or from 1, this list has to change with it,
// or IsUniqueRole and GetRoleLimit will tell different stories.
const Role kUniqueRoles[] = {
    Role::JAILOR,       Role::MONARCH,     Role::MAYOR,      Role::PROSECUTOR,   Role::MARSHAL,
    Role::CONJURER,     Role::COVENLEADER, Role::DREAMWEAVER, Role::ENCHANTER,   Role::HEXMASTER,
    Role::ILLUSIONIST,  Role::JINX,        Role::MEDUSA,     Role::NECROMANCER,  Role::POISONER,
    Role::POTIONMASTER, Role::RITUALIST,   Role::VOODOOMASTER, Role::WILDLING,   Role::WITCH,
    Role::BAKER,        Role::BERSERKER,   Role::PLAGUEBEARER, Role::SOULCOLLECTOR, Role::PIRATE,
};

// Holds the apocalypse roles a deck can deal, not the four forms they turn into. IsApocalypseRole
// reads the sub-alignment in the records instead of this list, so a new apocalypse role needs a
// row above and an entry here.
const Role kApocalypseRoles[] = {Role::BERSERKER, Role::PLAGUEBEARER, Role::SOULCOLLECTOR, Role::BAKER};

// Roles whose card shows a power level.
const Role kPowerLevelRoles[] = {Role::BERSERKER, Role::PIRATE, Role::SOULCOLLECTOR, Role::SERIALKILLER};

// Which Coven role receives the necronomicon first.
const Role kNecronomiconPriority[] = {
    Role::COVENLEADER, Role::CONJURER,     Role::MEDUSA,      Role::POISONER,     Role::WITCH,
    Role::WILDLING,    Role::DREAMWEAVER,  Role::ENCHANTER,   Role::VOODOOMASTER, Role::NECROMANCER,
    Role::POTIONMASTER, Role::HEXMASTER,   Role::ILLUSIONIST, Role::RITUALIST,    Role::JINX,
};

// A faction missing from this table gets kNoFactionLimit from GetFactionLimit, so only factions
// with a real cap need an entry.
const std::pair<FT, int32_t> kFactionLimits[] = {{FT::COVEN, S::MAX_COVEN_ROLES}};

// Keyed by the limit group their faction and sub-alignment derive.
const SubalignmentLimitRow kSubalignmentLimits[] = {
    {FT::APOCALYPSE, SA::APOCALYPSE, S::MAX_APOCALYPSE_ROLES},
    {FT::COVEN, SA::KILLING, S::MAX_COVEN_KILLING_ROLES},
    {FT::COVEN, SA::POWER, S::MAX_COVEN_POWER_ROLES},
    {FT::COVEN, SA::DECEPTION, S::MAX_COVEN_DECEPTION_ROLES},
    {FT::COVEN, SA::UTILITY, S::MAX_COVEN_UTILITY_ROLES},
    {FT::ZERA, SA::POWER, S::MAX_ZERA_POWER_ROLES},
};

// The limit of a faction without an entry: no limit short of the largest deck.
constexpr int32_t kNoFactionLimit = 15;

// =============================================================================================
// The built catalogue.
// =============================================================================================

constexpr size_t kValues = 256;  // every one-byte Role value has a slot in the lookups

// Remaining and total start out equal because a fresh card has spent nothing. VIGILANTE, for
// example, gets VIGILANTE_NUMBER_OF_BULLETS in both normal fields, INF in both special fields and
// attack 1. Card fields not set here keep the defaults of RoleCardData.
RoleCardData MakeCard(Role role, const CardRow& row) {
  RoleCardData card;
  card.roleId = static_cast<int32_t>(role);
  card.normalAbilityRemaining = card.normalAbilityTotal = row.normalUses;
  card.specialAbilityRemaining = card.specialAbilityTotal = row.specialUses;
  card.specialAbilityAvailable = row.specialAvailable;
  card.attack = row.attack;
  card.defense = row.defense;
  card.powerLevelMax = row.powerLevelMax;
  return card;
}

// The starting card of the row is left out; it lives in the separate card lists and is found
// through cardLookup.
RoleData MakeRecord(const RoleRow& row) {
  return RoleData(row.role, row.name, row.faction, row.alignment, row.subAlignment, row.limit, row.repeat);
}

// ANY is a wildcard only on the bucket's side. It also matches a record whose alignment is NONE,
// which is why the masks have to be kept out of the client-only buckets by name.
bool AlignmentMatches(RA bucket, RA record) { return bucket == RA::ANY || bucket == record; }

// Owns the tables and the lookups into them. The lookup arrays and the buckets' candidate lists
// point into this object's own vectors, so a copy of a Catalogue would still point into the one it
// was copied from. Get therefore keeps a single constant instance and returns it by reference.
struct Catalogue {
  // Stands in for a value without a record, so GetRoleData can return a reference instead of a
  // pointer that callers would have to check. Its NONE faction and alignment make comparisons with
  // a real side fail.
  RoleData missingRoleData{Role::NONE, "MissingRole", FT::NONE, RA::NONE, SA::NONE, 0, 0.0f};
  // Plays the same part for buckets: nothing is added to it, so it keeps the default fields of
  // RoleBucket.
  RoleBucket missingRoleBucket;

  std::vector<RoleData> roles;
  std::vector<RoleData> clientOnlyRoles;
  std::vector<RoleData> modifierCards;
  std::vector<RoleBucket> roleBuckets;
  std::vector<RoleBucket> clientOnlyRoleBuckets;
  // Holds resolved roles and the buckets of kRoleBuckets only. Client-only identities and modifier
  // cards have a limit in their record but no entry here.
  RoleLimitMap roleLimits;
  std::map<FT, int32_t> factionLimits;
  std::map<LT, SubalignmentLimit> subalignmentLimits;
  std::vector<Role> uniqueRoles;
  std::vector<Role> apocalypseRoles;
  std::vector<Role> powerLevelRoles;
  std::vector<Role> necronomiconPriority;
  // Starts with one default card before the resolved roles, so it is one entry longer than roles.
  std::vector<RoleCardData> roleCardsData;
  std::vector<RoleCardData> clientOnlyRoleCardsData;

  // Lookups by the role's byte value; null where the table has no entry.
  std::array<const RoleData*, kValues> roleLookup{};
  // Kept apart from roleLookup so that HasRoleData can say no for WAR while GetRoleData still
  // finds its record.
  std::array<const RoleData*, kValues> clientOnlyRoleLookup{};
  std::array<const RoleData*, kValues> modifierLookup{};
  std::array<const RoleBucket*, kValues> roleBucketLookup{};
  std::array<const RoleBucket*, kValues> clientOnlyRoleBucketLookup{};
  std::array<const RoleCardData*, kValues> cardLookup{};
  // Absent entries read as 0, so this array cannot tell a missing limit from a limit of 0;
  // roleLimits can.
  std::array<int32_t, kValues> roleLimitLookup{};
  std::array<bool, kValues> isUnique{};
  std::array<bool, kValues> isPowerLevel{};

  // The order of the steps matters. Records come first, then the lookups and cards, then the
  // buckets, whose candidates point at the records, and last the lookups into the finished bucket
  // vectors. Nothing in here may call Get, directly or through a public SharedRoleData function
  // that uses it, because the static object it returns is still being built.
  Catalogue() {
    // The tables are filled completely before any pointer into them is taken, and never
    // change afterwards, so the pointers stay valid for the whole process.
    for (const RoleRow& row : kResolvedRoles) roles.push_back(MakeRecord(row));
    for (const RoleRow& row : kClientOnlyRoles) clientOnlyRoles.push_back(MakeRecord(row));
    for (const ModifierRow& row : kModifierCards) {
      // No faction, alignment or sub-alignment, so the alignment tests answer false for a modifier
      // card.
      modifierCards.emplace_back(row.role, row.name, FT::NONE, RA::NONE, SA::NONE, 1, S::DECAY_0);
    }

    // The loop variable has to be a reference: its address is stored, and the address of a
    // per-iteration copy would dangle as soon as the iteration ended.
    for (const RoleData& record : roles) {
      roleLookup[Index(record.role)] = &record;
      roleLimits.insert({record.role, record.limit});
    }
    for (const RoleData& record : clientOnlyRoles) clientOnlyRoleLookup[Index(record.role)] = &record;
    // The first modifier card of a value answers for it.
    for (const RoleData& record : modifierCards) {
      // Without the null check the last card of a value would win, as in the plain assignments
      // above.
      if (modifierLookup[Index(record.role)] == nullptr) modifierLookup[Index(record.role)] = &record;
    }

    // Starting cards: role 0 has the plain default card, then every resolved role; then the
    // client-only identities and the modifier cards.
    roleCardsData.emplace_back();
    // A card's position is not its role number. SOCIALITE is the 25th row and so sits at index 25,
    // yet it is numbered after the Neutral roles. Cards must be found through cardLookup, which
    // goes by roleId.
    for (const RoleRow& row : kResolvedRoles) roleCardsData.push_back(MakeCard(row.role, row.card));
    for (const RoleRow& row : kClientOnlyRoles) clientOnlyRoleCardsData.push_back(MakeCard(row.role, row.card));
    for (const ModifierRow& row : kModifierCards) clientOnlyRoleCardsData.push_back(MakeCard(row.role, CardRow{}));
    // Walks backwards so that the first card of a value is written last and stays. Dereferencing
    // the reverse iterator before taking the address gives a plain pointer to the vector element.
    for (auto it = clientOnlyRoleCardsData.rbegin(); it != clientOnlyRoleCardsData.rend(); ++it) {
      cardLookup[Index(static_cast<Role>(it->roleId))] = &*it;
    }
    // Runs after the client-only pass so that a card from roleCardsData replaces a client-only
    // card with the same value.
    for (auto it = roleCardsData.rbegin(); it != roleCardsData.rend(); ++it) {
      cardLookup[Index(static_cast<Role>(it->roleId))] = &*it;
    }

    // Tests each bucket against the resolved roles only. Candidates are added in catalogue order,
    // so Neutral Killing comes out as ARSONIST, SERIALKILLER, SHROUD, WEREWOLF.
    for (const BucketRow& row : kRoleBuckets) {
      RoleBucket bucket = MakeBucket(row);
      for (const RoleData& record : roles) {
        // The exception matters for Role::ANY alone: VAMPIRE and CURSED_SOUL have alignments of
        // their own, so the other buckets refuse them anyway. Of the 55 resolved roles, Role::ANY
        // ends up with 53.
        const bool subMatches = row.subAlignment == SA::ANY
                                    ? record.role != Role::VAMPIRE && record.role != Role::CURSED_SOUL
                                    : row.subAlignment == record.subAlignment;
        if (AlignmentMatches(row.alignment, record.roleAlignment) && subMatches) AddCandidate(bucket, record);
      }
      // Moving the bucket does not disturb its candidates, since they point into roles and not
      // into the bucket. The bucket's own address is not taken yet, because a later push_back may
      // move the elements.
      roleBuckets.push_back(std::move(bucket));
      roleLimits.insert({row.role, row.limit});
    }

    for (const BucketRow& row : kClientOnlyRoleBuckets) {
      RoleBucket bucket = MakeBucket(row);
      // Unlike the test above, this one has no exception for VAMPIRE and CURSED_SOUL, so the
      // client-only ANY bucket includes both.
      auto matches = [&row](const RoleData& record) {
        return AlignmentMatches(row.alignment, record.roleAlignment) &&
               (row.subAlignment == SA::ANY || row.subAlignment == record.subAlignment);
      };
      for (const RoleData& record : roles) {
        if (matches(record)) AddCandidate(bucket, record);
      }
      // Client-only forms follow the resolved roles. Neutral Apocalypse thus lists the 4 dealt
      // roles and then FAMINE, WAR, PESTILENCE and DEATH, 8 in all, and ANY lists 55 + 4 = 59.
      for (const RoleData& record : clientOnlyRoles) {
        // The masks have alignment NONE, which the ANY bucket would accept, so they are named
        // here. A further mask in kClientOnlyRoles would need the same treatment.
        if (record.role != Role::HIDDEN && record.role != Role::STONED && matches(record)) AddCandidate(bucket, record);
      }
      clientOnlyRoleBuckets.push_back(std::move(bucket));
    }

    // Both bucket vectors are complete by now, so these addresses no longer move.
    for (const RoleBucket& bucket : roleBuckets) roleBucketLookup[Index(bucket.role)] = &bucket;
    for (const RoleBucket& bucket : clientOnlyRoleBuckets) clientOnlyRoleBucketLookup[Index(bucket.role)] = &bucket;
    // Flattens the map so that GetRoleLimit is one array read. It has to come after both the roles
    // and the buckets have been entered.
    for (const auto& [role, limit] : roleLimits) roleLimitLookup[Index(role)] = limit;

    uniqueRoles.assign(std::begin(kUniqueRoles), std::end(kUniqueRoles));
    apocalypseRoles.assign(std::begin(kApocalypseRoles), std::end(kApocalypseRoles));
    // The order is the content of this list, so it is copied unsorted.
    necronomiconPriority.assign(std::begin(kNecronomiconPriority), std::end(kNecronomiconPriority));
    powerLevelRoles.assign(std::begin(kPowerLevelRoles), std::end(kPowerLevelRoles));
    // The flags are taken from the lists just filled, which keeps IsUniqueRole and GetUniqueRoles
    // in agreement.
    for (Role role : uniqueRoles) isUnique[Index(role)] = true;
    for (Role role : powerLevelRoles) isPowerLevel[Index(role)] = true;

    for (const auto& [faction, limit] : kFactionLimits) factionLimits[faction] = limit;
    for (const SubalignmentLimitRow& row : kSubalignmentLimits) {
      const SubalignmentLimit limit(row.faction, row.subAlignment, row.limit);
      // The key is the group the constructor derived. A row whose pair has no group would land
      // under NONE; the six rows each have a group of their own, so none replaces another. Unlike
      // operator[], insert_or_assign needs no default-constructed SubalignmentLimit.
      subalignmentLimits.insert_or_assign(limit.subalignmentLimitType, limit);
    }
  }

  // Going through uint8_t keeps the index within 0..255, so the lookup arrays can be read without
  // a range check even for a number that names no role.
  static size_t Index(Role role) { return static_cast<size_t>(static_cast<uint8_t>(role)); }

  // Returns a bucket without candidates; the constructor adds them with AddCandidate.
  static RoleBucket MakeBucket(const BucketRow& row) {
    RoleBucket bucket;
    bucket.role = row.role;
    bucket.roleName = row.name;
    bucket.roleAlignment = row.alignment;
    bucket.subAlignment = row.subAlignment;
    bucket.subalignmentLimitType = row.limitType;
    return bucket;
  }

  // Keeps roleDatas and roles in step, so the same index means the same role in both. The record
  // must be an element of the catalogue's own vectors, since its address outlives this call.
  static void AddCandidate(RoleBucket& bucket, const RoleData& record) {
    bucket.roleDatas.push_back(&record);
    bucket.roles.push_back(record.role);
  }

  // Null for client-only identities, buckets and modifier cards, which lets the classification
  // functions ignore them with one check.
  const RoleData* Resolved(Role role) const { return roleLookup[Index(role)]; }
};

// The function-local static is built on the first call and, by the language rules, only once even
// if several threads arrive together. After that the object is constant, so readers need no lock.
const Catalogue& Get() {
  static const Catalogue catalogue;
  return catalogue;
}

}  // namespace

// ---- Records ------------------------------------------------------------------------------

RoleData::RoleData(Role role, std::string roleName, FactionType factionType, RoleAlignment roleAlignment,
                   SubAlignment subAlignment, int32_t limit, float repeatMultiplier)
    : role(role),
      roleName(std::move(roleName)),
      factionType(factionType),
      roleAlignment(roleAlignment),
      subAlignment(subAlignment),
      limit(limit),
      repeatMultiplier(repeatMultiplier) {}

// The group comes from the static function below, which works on its two arguments alone. That
// matters because this constructor runs while the catalogue is still being built.
SubalignmentLimit::SubalignmentLimit(FactionType faction, SubAlignment subAlignment, int32_t limit)
    : subalignmentLimitType(GetSubalignmentLimitType(faction, subAlignment)),
      faction(faction),
      subAlignment(subAlignment),
      limit(limit) {}

// Both values must fit: COVEN with POWER gives COVEN_POWER, while ZERA with SUPPORT gives NONE. A
// new limited group needs a case here as well as a row in kSubalignmentLimits.
SubalignmentLimitType SubalignmentLimit::GetSubalignmentLimitType(FactionType faction, SubAlignment subAlignment) {
  if (faction == FT::APOCALYPSE && subAlignment == SA::APOCALYPSE) return LT::APOCALYPSE;
  if (faction == FT::ZERA && subAlignment == SA::POWER) return LT::ZERA_POWER;
  if (faction == FT::COVEN) {
    switch (subAlignment) {
      case SA::KILLING: return LT::COVEN_KILLING;
      case SA::POWER: return LT::COVEN_POWER;
      case SA::DECEPTION: return LT::COVEN_DECEPTION;
      case SA::UTILITY: return LT::COVEN_UTILITY;
      // Other Coven sub-alignments leave the switch and reach the NONE at the end.
      default: break;
    }
  }
  return LT::NONE;
}

// ---- Lookups ------------------------------------------------------------------------------

const RoleData& SharedRoleData::GetRoleData(Role role) {
  // Buckets are not consulted, so RANDOM_COVEN yields the missing record although it is a known
  // value. Callers that may hold a bucket should ask HasRoleBucket or GetRoleBucket.
  const Catalogue& c = Get();
  const size_t i = Catalogue::Index(role);
  if (c.roleLookup[i] != nullptr) return *c.roleLookup[i];
  if (c.clientOnlyRoleLookup[i] != nullptr) return *c.clientOnlyRoleLookup[i];
  if (c.modifierLookup[i] != nullptr) return *c.modifierLookup[i];
  return c.missingRoleData;
}

// Narrower than GetRoleData: modifier cards are not searched, so VIP returns false here while
// GetRoleData finds its record. The out pointer is set in either case, to the missing record on
// failure, and so is never null.
bool SharedRoleData::TryGetRoleData(Role role, const RoleData*& roleData) {
  const Catalogue& c = Get();
  const size_t i = Catalogue::Index(role);
  roleData = c.roleLookup[i] != nullptr ? c.roleLookup[i] : c.clientOnlyRoleLookup[i];
  if (roleData != nullptr) return true;
  roleData = &c.missingRoleData;
  return false;
}

bool SharedRoleData::HasRoleData(Role role) { return Get().roleLookup[Catalogue::Index(role)] != nullptr; }
bool SharedRoleData::HasClientOnlyRoleData(Role role) {
  return Get().clientOnlyRoleLookup[Catalogue::Index(role)] != nullptr;
}
const RoleData& SharedRoleData::GetMissingRoleData() { return Get().missingRoleData; }

// Looks only at the buckets a deck can hold. NEUTRAL_APOCALYPSE therefore gives the version with 4
// candidates, without the transformed forms.
const RoleBucket& SharedRoleData::GetRoleBucket(Role role) {
  const RoleBucket* bucket = Get().roleBucketLookup[Catalogue::Index(role)];
  return bucket != nullptr ? *bucket : Get().missingRoleBucket;
}

// On failure the pointer is set to the shared missing bucket, so it can be dereferenced whatever
// the result.
bool SharedRoleData::TryGetRoleBucket(Role role, const RoleBucket*& roleBucket) {
  roleBucket = Get().roleBucketLookup[Catalogue::Index(role)];
  if (roleBucket != nullptr) return true;
  roleBucket = &Get().missingRoleBucket;
  return false;
}

bool SharedRoleData::TryGetClientOnlyOrServerRoleBucket(Role role, const RoleBucket*& roleBucket) {
  const Catalogue& c = Get();
  const size_t i = Catalogue::Index(role);
  // The client-only version wins where both exist: NEUTRAL_APOCALYPSE gives the bucket with 8
  // candidates, while RANDOM_COVEN, which has no client-only version, falls back to the ordinary
  // one.
  roleBucket = c.clientOnlyRoleBucketLookup[i] != nullptr ? c.clientOnlyRoleBucketLookup[i] : c.roleBucketLookup[i];
  if (roleBucket != nullptr) return true;
  roleBucket = &c.missingRoleBucket;
  return false;
}

bool SharedRoleData::HasRoleBucket(Role role) { return Get().roleBucketLookup[Catalogue::Index(role)] != nullptr; }
// True only for NEUTRAL_APOCALYPSE and ANY, the two values that have a second, wider bucket.
bool SharedRoleData::HasClientOnlyRoleBucket(Role role) {
  return Get().clientOnlyRoleBucketLookup[Catalogue::Index(role)] != nullptr;
}
const RoleBucket& SharedRoleData::GetMissingRoleBucket() { return Get().missingRoleBucket; }

// Compares both fields exactly, so ANY is a value to find here and not a wildcard: COVEN with ANY
// gives Random Coven. A pair without a bucket, such as NEUTRAL with POWER, returns null, so the
// caller has to check. Client-only buckets are not searched.
const RoleBucket* SharedRoleData::GetRoleBucketByAlignment(RoleAlignment alignment, SubAlignment subAlignment) {
  for (const RoleBucket& bucket : Get().roleBuckets) {
    if (bucket.roleAlignment == alignment && bucket.subAlignment == subAlignment) return &bucket;
  }
  return nullptr;
}

bool SharedRoleData::IsModifierCard(Role role) { return Get().modifierLookup[Catalogue::Index(role)] != nullptr; }

// Asks the tables in turn and, unlike GetRoleData, includes buckets, so RANDOM_ZERA gives "Random
// Zire". A value found nowhere still gets a printable text made from ToString.
std::string SharedRoleData::GetDisplayName(Role role) {
  const Catalogue& c = Get();
  const size_t i = Catalogue::Index(role);
  if (c.roleLookup[i] != nullptr) return c.roleLookup[i]->roleName;
  if (c.roleBucketLookup[i] != nullptr) return c.roleBucketLookup[i]->roleName;
  if (c.clientOnlyRoleLookup[i] != nullptr) return c.clientOnlyRoleLookup[i]->roleName;
  if (c.modifierLookup[i] != nullptr) return c.modifierLookup[i]->roleName;
  return "Missing: " + ToString(role);
}

// ---- Tables -------------------------------------------------------------------------------

const std::vector<RoleData>& SharedRoleData::GetRoles() { return Get().roles; }
// Like its neighbours, returns a reference into the catalogue; element addresses stay fixed
// because the vectors no longer change.
const std::vector<RoleData>& SharedRoleData::GetClientOnlyRoles() { return Get().clientOnlyRoles; }
const std::vector<RoleData>& SharedRoleData::GetModifierCards() { return Get().modifierCards; }
const std::vector<RoleBucket>& SharedRoleData::GetRoleBuckets() { return Get().roleBuckets; }
// These candidate lists are wider than those of GetRoleBuckets, so the two must not be swapped
// when choosing roles to deal.
const std::vector<RoleBucket>& SharedRoleData::GetClientOnlyRoleBuckets() { return Get().clientOnlyRoleBuckets; }
const std::vector<Role>& SharedRoleData::GetUniqueRoles() { return Get().uniqueRoles; }
const std::vector<Role>& SharedRoleData::GetApocalypseRoles() { return Get().apocalypseRoles; }
const std::vector<Role>& SharedRoleData::GetPowerLevelRoles() { return Get().powerLevelRoles; }
const RoleLimitMap& SharedRoleData::GetRoleLimits() { return Get().roleLimits; }
const std::map<FactionType, int32_t>& SharedRoleData::GetFactionLimits() { return Get().factionLimits; }
const std::map<SubalignmentLimitType, SubalignmentLimit>& SharedRoleData::GetSubalignmentLimits() {
  return Get().subalignmentLimits;
}
// Earlier entries come first in the priority; the 15 Coven roles each appear once.
const std::vector<Role>& SharedRoleData::GetNecronomiconPriorities() { return Get().necronomiconPriority; }

// ---- Limits -------------------------------------------------------------------------------

int32_t SharedRoleData::GetRoleLimit(Role role) { return Get().roleLimitLookup[Catalogue::Index(role)]; }

// COVEN gives MAX_COVEN_ROLES; a faction without an entry gives 15.
int32_t SharedRoleData::GetFactionLimit(FactionType faction) {
  const auto& limits = Get().factionLimits;
  const auto it = limits.find(faction);
  return it == limits.end() ? kNoFactionLimit : it->second;
}

// Returns null for a type without an entry. That includes NONE, the type carried by buckets
// outside the limited groups, so a bucket's type can be passed in directly if the result is
// checked.
const SubalignmentLimit* SharedRoleData::GetSubalignmentLimit(SubalignmentLimitType type) {
  const auto& limits = Get().subalignmentLimits;
  const auto it = limits.find(type);
  return it == limits.end() ? nullptr : &it->second;
}

// ---- Classification -----------------------------------------------------------------------

bool SharedRoleData::IsUniqueRole(Role role) { return Get().isUnique[Catalogue::Index(role)]; }
// The flagged roles are the four resolved rows whose power level maximum is not INF. The two are
// kept by hand, so a new maximum in a row needs an entry in kPowerLevelRoles too.
bool SharedRoleData::IsPowerLevelRole(Role role) { return Get().isPowerLevel[Catalogue::Index(role)]; }

namespace {
// True only for a resolved role with exactly this pair; buckets and transformed forms fail at the
// null check.
bool ResolvedWith(Role role, RA alignment, SA subAlignment) {
  const RoleData* record = Get().Resolved(role);
  return record != nullptr && record->roleAlignment == alignment && record->subAlignment == subAlignment;
}

// A resolved role's own alignment settles the answer, and the bucket is consulted only when there
// is no such record. Role::ANY has alignment ANY, so it counts for neither ZERA nor COVEN.
bool ResolvedOrBucketOf(Role role, RA alignment) {
  if (const RoleData* record = Get().Resolved(role)) return record->roleAlignment == alignment;
  const RoleBucket* bucket = Get().roleBucketLookup[Catalogue::Index(role)];
  return bucket != nullptr && bucket->roleAlignment == alignment;
}
}  // namespace

// The sub-alignment alone is enough, since among resolved roles only the four Neutral apocalypse
// rows use it. The bucket NEUTRAL_APOCALYPSE is accepted by name. WAR and the other transformed
// forms answer false, because only resolved records are read.
bool SharedRoleData::IsApocalypseRole(Role role) {
  const RoleData* record = Get().Resolved(role);
  return (record != nullptr && record->subAlignment == SA::APOCALYPSE) || role == Role::NEUTRAL_APOCALYPSE;
}

// Accepts its own bucket as well as the four resolved roles.
bool SharedRoleData::IsNeutralKilling(Role role) {
  return ResolvedWith(role, RA::NEUTRAL, SA::KILLING) || role == Role::NEUTRAL_KILLING;
}

// Buckets count here, so JAILOR, RANDOM_ZERA and ZERA_POWER are all true.
bool SharedRoleData::IsZeraRole(Role role) { return ResolvedOrBucketOf(role, RA::ZERA); }
bool SharedRoleData::IsCovenRole(Role role) { return ResolvedOrBucketOf(role, RA::COVEN); }
// Unlike IsNeutralKilling, this test and the four Coven ones below refuse the matching bucket:
// JAILOR is true, ZERA_POWER is false.
bool SharedRoleData::IsZeraPower(Role role) { return ResolvedWith(role, RA::ZERA, SA::POWER); }
bool SharedRoleData::IsCovenKilling(Role role) { return ResolvedWith(role, RA::COVEN, SA::KILLING); }
bool SharedRoleData::IsCovenUtility(Role role) { return ResolvedWith(role, RA::COVEN, SA::UTILITY); }
bool SharedRoleData::IsCovenDeception(Role role) { return ResolvedWith(role, RA::COVEN, SA::DECEPTION); }
bool SharedRoleData::IsCovenPower(Role role) { return ResolvedWith(role, RA::COVEN, SA::POWER); }

// Returns a card of the caller's own, so counting down its uses leaves the starting card
// untouched. A value without a card, such as a bucket, gets a default card, whose roleId is not
// set to the role asked for.
RoleCardData SharedRoleData::GetRoleCardData(Role role) {
  const RoleCardData* card = Get().cardLookup[Catalogue::Index(role)];
  return card != nullptr ? card->Clone() : RoleCardData{};
}

RoleListsAndBuckets SharedRoleData::GetRoleListsAndBuckets(const std::vector<int32_t>& roleIds,
                                                           const std::vector<int32_t>& banIds) {
  RoleListsAndBuckets lists;
  for (const char* key : {"zeraRoles", "zeraBuckets", "covenRoles", "covenBuckets", "neutralRoles", "neutralBuckets",
                          "anyBuckets", "banRoles"}) {
    // The bare subscript creates an empty list, so callers find the eight keys even when no role
    // falls under one of them.
    lists[key];
  }
  for (int32_t id : roleIds) {
    // Deck entries travel as one byte; a wider number keeps only that byte.
    const Role role = static_cast<Role>(static_cast<uint8_t>(id));
    // Also the destination for whatever no branch claims: VAMPIRE, CURSED_SOUL, modifier cards and
    // values without a record end up here.
    const char* key = "neutralRoles";
    // Must come before the bucket test. ANY is a bucket too, and its alignment would otherwise
    // send it to neutralBuckets.
    if (role == Role::ANY) {
      key = "anyBuckets";
    } else if (HasRoleBucket(role)) {
      const RA alignment = GetRoleBucket(role).roleAlignment;
      // Once ANY is out of the way, the remaining buckets are Coven, Zire or Neutral, so the last
      // case needs no test.
      key = alignment == RA::COVEN ? "covenBuckets" : alignment == RA::ZERA ? "zeraBuckets" : "neutralBuckets";
    } else if (RoleExtensions::IsCovenAligned(role)) {
      key = "covenRoles";
    } else if (RoleExtensions::IsZeraAligned(role)) {
      key = "zeraRoles";
    }
    // Keeps the deck's order and its duplicates: a role listed twice is entered twice.
    lists[key].push_back(role);
  }
  // Bans are cut to one byte like the deck entries, so 257 becomes 1, but they are not sorted by
  // side. A role both in the deck and banned appears in both lists.
  for (int32_t id : banIds) lists["banRoles"].push_back(static_cast<Role>(static_cast<uint8_t>(id)));
  return lists;
}
