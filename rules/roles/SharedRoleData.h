#pragma once
// The role catalogue: every role the game knows, with its display name, faction, alignment,
// sub-alignment, deck limit and repeat weight; the random-role buckets and the roles each can
// become; the modifier cards; the client-only identities (the horsemen, "Stoned", "Hidden");
// the deck limits per role, faction and sub-alignment group; a few fixed role lists; and the
// card each role starts with. The server deals and checks decks from the same catalogue.
//
// Built once on first use from the tables in SharedRoleData.cpp and read-only afterwards.
// Records and tables are handed out by reference and live for the whole process; no lookup
// ever fails: an unknown value yields the missing-role record, the missing bucket, no bucket
// (a null pointer), limit 0 or 15, a new default card, or "Missing: " and the value's name.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/ordered_map.hpp>

#include "rules/roles/RoleCardData.h"
#include "rules/roles/RoleEnums.h"

class RoleData {
 public:
  Role role = Role::NONE;
  std::string roleName;  // the English display name
  FactionType factionType = FactionType::NONE;
  RoleAlignment roleAlignment = RoleAlignment::NONE;
  SubAlignment subAlignment = SubAlignment::NONE;
  int32_t limit = 1;                // the most copies of this role one deck may hold
  float repeatMultiplier = 1.0f;    // weight factor applied each time the role is dealt

  RoleData() = default;
  RoleData(Role role, std::string roleName, FactionType factionType, RoleAlignment roleAlignment,
           SubAlignment subAlignment, int32_t limit = 1, float repeatMultiplier = 1.0f);
};

class RoleBucket {
 public:
  Role role = Role::NONE;
  std::string roleName;
  int32_t limit = 0;  // never set: a bucket's limit lives in the role-limit table
  RoleAlignment roleAlignment = RoleAlignment::NONE;   // ANY: candidates of any alignment
  SubAlignment subAlignment = SubAlignment::NONE;      // ANY: of any sub-alignment
  SubalignmentLimitType subalignmentLimitType = SubalignmentLimitType::NONE;
  // The candidates in catalogue order: as records (owned by the catalogue) and as values.
  std::vector<const RoleData*> roleDatas;
  std::vector<Role> roles;
};

class SubalignmentLimit {
 public:
  SubalignmentLimitType subalignmentLimitType = SubalignmentLimitType::NONE;
  FactionType faction = FactionType::NONE;
  SubAlignment subAlignment = SubAlignment::NONE;
  int32_t limit = 0;

  SubalignmentLimit(FactionType faction, SubAlignment subAlignment, int32_t limit);

  // The limit group of a faction and sub-alignment; NONE when the pair has no group.
  static SubalignmentLimitType GetSubalignmentLimitType(FactionType faction, SubAlignment subAlignment);
};

// Maps that enumerate in the order entries were added: the deck check walks the role limits
// in that order and reports the first one exceeded.
using RoleLimitMap = nlohmann::ordered_map<Role, int32_t>;
using RoleListsAndBuckets = nlohmann::ordered_map<std::string, std::vector<Role>>;

class SharedRoleData {
 public:
  // Uses of the limited abilities.
  static constexpr int32_t ADMIRER_NUMBER_OF_PROPOSALS = 2;
  static constexpr int32_t ADMIRER_NUMBER_OF_LOVER_PROTECTIONS = 2;
  static constexpr int32_t BODYGUARD_NUMBER_OF_BULLETPROOF_VESTS = 2;
  static constexpr int32_t CLERIC_NUMBER_OF_SELF_HEALS = 1;
  static constexpr int32_t DEPUTY_NUMBER_OF_BULLETS = 1;
  static constexpr int32_t JAILOR_NUMBER_OF_EXECUTES = 3;
  static constexpr int32_t MONARCH_NUMBER_OF_KNIGHTS = 2;
  static constexpr int32_t PROSECUTOR_NUMBER_OF_PROSECUTES = 2;
  static constexpr int32_t VETERAN_NUMBER_OF_ALERTS = 3;
  static constexpr int32_t VIGILANTE_NUMBER_OF_BULLETS = 3;
  static constexpr int32_t CONJURER_NUMBER_OF_ATTACKS = 1;
  static constexpr int32_t ENCHANTER_NUMBER_OF_FORGERIES = 2;
  static constexpr int32_t MEDUSA_NUMBER_OF_STONINGS = 3;
  static constexpr int32_t POISONER_NUMBER_OF_POISONS = 1;
  static constexpr int32_t RITUALIST_NUMBER_OF_RITUALS = 3;
  static constexpr int32_t DOOMSAYER_NUMBER_OF_DOOMS = 1;
  static constexpr int32_t JESTER_NUMBER_OF_BULLETPROOF_VESTS = 1;
  static constexpr int32_t SOCIALITE_NUMBER_OF_PARTIES = 2;
  static constexpr int32_t MARSHAL_NUMBER_OF_ABILITIES = 1;
  static constexpr int32_t PIRATE_POWER_LEVEL_MAX = 2;
  static constexpr int32_t SERIALKILLER_POWER_LEVEL_MAX = 2;
  static constexpr int32_t SOULCOLLECTOR_POWER_LEVEL_MAX = 6;
  static constexpr int32_t BERSERKER_POWER_LEVEL_MAX = 3;

  // Deck limits. UNLIMITED is the limit of buckets without a real one: the largest deck.
  static constexpr int32_t UNLIMITED = 15;
  static constexpr int32_t MAX_INDIVIDUAL_ROLE = 6;
  static constexpr int32_t MAX_COVEN_ROLES = 4;
  static constexpr int32_t MAX_ZERA_POWER_ROLES = 4;
  static constexpr int32_t MAX_ZERA_VIP_ROLES = 1;
  static constexpr int32_t MAX_COVEN_KILLING_ROLES = 3;
  static constexpr int32_t MAX_COVEN_UTILITY_ROLES = 5;
  static constexpr int32_t MAX_COVEN_DECEPTION_ROLES = 4;
  static constexpr int32_t MAX_COVEN_POWER_ROLES = 3;
  static constexpr int32_t MAX_APOCALYPSE_ROLES = 4;
  static constexpr int32_t MAX_VAMPIRE_ROLES = 4;

  // Repeat multipliers.
  static constexpr float DECAY_0 = 1.0f;
  static constexpr float DECAY_1 = 0.75f;
  static constexpr float DECAY_2 = 0.5f;
  static constexpr float DECAY_3 = 0.25f;
  static constexpr float DECAY_4 = 0.1f;

  // ---- Records ----
  // Resolved roles, then client-only identities, then modifier cards, else the missing record.
  static const RoleData& GetRoleData(Role role);
  // Resolved roles and client-only identities only (not modifier cards); false gives the
  // missing record.
  static bool TryGetRoleData(Role role, const RoleData*& roleData);
  static bool HasRoleData(Role role);
  static bool HasClientOnlyRoleData(Role role);
  static const RoleData& GetMissingRoleData();

  static const RoleBucket& GetRoleBucket(Role role);
  static bool TryGetRoleBucket(Role role, const RoleBucket*& roleBucket);
  // The client-only bucket (which also shows the transformed forms), else the dealt one.
  static bool TryGetClientOnlyOrServerRoleBucket(Role role, const RoleBucket*& roleBucket);
  static bool HasRoleBucket(Role role);
  static bool HasClientOnlyRoleBucket(Role role);
  static const RoleBucket& GetMissingRoleBucket();
  // The first bucket with exactly this alignment and sub-alignment; null when none.
  static const RoleBucket* GetRoleBucketByAlignment(RoleAlignment alignment, SubAlignment subAlignment);

  static bool IsModifierCard(Role role);
  // The English name, or "Missing: " and the member name (the number when there is none).
  static std::string GetDisplayName(Role role);

  // ---- Tables, in catalogue order (shared; never change them) ----
  static const std::vector<RoleData>& GetRoles();            // the 55 resolved roles
  static const std::vector<RoleData>& GetClientOnlyRoles();  // horsemen, STONED, HIDDEN
  static const std::vector<RoleData>& GetModifierCards();
  static const std::vector<RoleBucket>& GetRoleBuckets();    // 100..115
  static const std::vector<RoleBucket>& GetClientOnlyRoleBuckets();
  static const std::vector<Role>& GetUniqueRoles();
  static const std::vector<Role>& GetApocalypseRoles();
  static const std::vector<Role>& GetPowerLevelRoles();
  static const RoleLimitMap& GetRoleLimits();  // resolved roles, then buckets
  static const std::map<FactionType, int32_t>& GetFactionLimits();
  static const std::map<SubalignmentLimitType, SubalignmentLimit>& GetSubalignmentLimits();
  static const std::vector<Role>& GetNecronomiconPriorities();

  // ---- Limits ----
  static int32_t GetRoleLimit(Role role);               // 0 when the role has none
  static int32_t GetFactionLimit(FactionType faction);  // 15 when the faction has none
  static const SubalignmentLimit* GetSubalignmentLimit(SubalignmentLimitType type);  // null when none

  // ---- Classification ----
  static bool IsUniqueRole(Role role);
  static bool IsPowerLevelRole(Role role);
  // A resolved apocalypse role, or the NEUTRAL_APOCALYPSE bucket.
  static bool IsApocalypseRole(Role role);
  // A resolved Neutral Killing role, or the NEUTRAL_KILLING bucket.
  static bool IsNeutralKilling(Role role);
  // A resolved role or a bucket of that alignment.
  static bool IsZeraRole(Role role);
  static bool IsCovenRole(Role role);
  // Resolved roles only (buckets do not count).
  static bool IsZeraPower(Role role);
  static bool IsCovenKilling(Role role);
  static bool IsCovenUtility(Role role);
  static bool IsCovenDeception(Role role);
  static bool IsCovenPower(Role role);

  // A fresh copy of the role's starting card (the caller fills in live values); a role
  // without one gets a new default card with roleId 0.
  static RoleCardData GetRoleCardData(Role role);

  // Sorts a deck (role numbers, each taken as one byte) into the lists "zeraRoles",
  // "zeraBuckets", "covenRoles", "covenBuckets", "neutralRoles", "neutralBuckets",
  // "anyBuckets" and "banRoles", all present, in that order.
  static RoleListsAndBuckets GetRoleListsAndBuckets(const std::vector<int32_t>& roleIds,
                                                    const std::vector<int32_t>& banIds);
};
