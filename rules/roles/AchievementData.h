/*
 * Turns one set of macro lists into the enum members, their count, the platform keys and the
 * printable names of the achievements. A list takes a macro as its parameter, and each use passes
 * in a small macro that picks the part of a row it needs, so the same rows in the same order feed
 * every result. The enum and the count are made inside the class, the key table in the .cpp and
 * the name table after the class. A number from the home server goes through TryGetKey to a
 * platform key, and GetValue leads back. The shared tables are constant, so the lookups may be
 * called in any order.
 */
#pragma once
// The achievement catalogue. The home server names an achievement by its number, the phone
// platform's achievement service by a text key; the number is the key's index in
// `achievements`. Both sides know these keys letter for letter (spelling slips included), so
// none may ever change, and numbers are never reused or reordered.
//
// The catalogue is written once, in the lists below, in number order:
//   0..203    four win-count achievements per role of ZIRE_ACHIEVEMENT_WIN_ROLES
//   204..221  ZIRE_ACHIEVEMENTS_GENERAL
//   222..425  ZIRE_ACHIEVEMENTS_ROLE_FEATS
//   426..433  four win-count achievements per role of ZIRE_ACHIEVEMENT_LATER_WIN_ROLES
//   434..439  ZIRE_ACHIEVEMENTS_LATER_FEATS

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "foundation/logging/Logging.h"
#include "platform/core/EnumNames.h"

// Roles with win-count achievements: the Role member and the word their keys use.
#define ZIRE_ACHIEVEMENT_WIN_ROLES(X) \
  X(ADMIRER, Admirer)                 \
  X(AMNESIAC, Amnesiac)               \
  X(BODYGUARD, Bodyguard)             \
  X(CLERIC, Cleric)                   \
  X(CORONER, Coroner)                 \
  X(CRUSADER, Crusader)               \
  X(DEPUTY, Deputy)                   \
  X(INVESTIGATOR, Investigator)       \
  X(JAILOR, Jailor)                   \
  X(LOOKOUT, Lookout)                 \
  X(MAYOR, Mayor)                     \
  X(MONARCH, Monarch)                 \
  X(PROSECUTOR, Prosecutor)           \
  X(PSYCHIC, Psychic)                 \
  X(RETRIBUTIONIST, Retributionist)   \
  X(SEER, Seer)                       \
  X(SHERIFF, Sheriff)                 \
  X(SPY, Spy)                         \
  X(TAVERNKEEPER, TavernKeeper)       \
  X(TRACKER, Tracker)                 \
  X(TRAPPER, Trapper)                 \
  X(TRICKSTER, Trickster)             \
  X(VETERAN, Veteran)                 \
  X(VIGILANTE, Vigilante)             \
  X(CONJURER, Conjurer)               \
  X(COVENLEADER, CovenLeader)         \
  X(DREAMWEAVER, Dreamweaver)         \
  X(ENCHANTER, Enchanter)             \
  X(HEXMASTER, HexMaster)             \
  X(ILLUSIONIST, Illusionist)         \
  X(JINX, Jinx)                       \
  X(MEDUSA, Medusa)                   \
  X(NECROMANCER, Necromancer)         \
  X(POISONER, Poisoner)               \
  X(POTIONMASTER, PotionMaster)       \
  X(RITUALIST, Ritualist)             \
  X(VOODOOMASTER, VoodooMaster)       \
  X(WILDLING, Wildling)               \
  X(WITCH, Witch)                     \
  X(ARSONIST, Arsonist)               \
  X(BAKER, Baker)                     \
  X(BERSERKER, Berserker)             \
  X(DOOMSAYER, Doomsayer)             \
  X(EXECUTIONER, Executioner)         \
  X(JESTER, Jester)                   \
  X(PIRATE, Pirate)                   \
  X(PLAGUEBEARER, Plaguebearer)       \
  X(SERIALKILLER, SerialKiller)       \
  X(SHROUD, Shroud)                   \
  X(SOULCOLLECTOR, Soulcollector)     \
  X(WEREWOLF, Werewolf)

// These roles stand apart from ZIRE_ACHIEVEMENT_WIN_ROLES because their rows come after the feats:
// SOCIALITE has 426 to 429 and MARSHAL 430 to 433. Put into the first list, one role would push
// every number from 204 up by four. A third role in this list would push the feats that start at
// 434 up by four as well, and the checks in the .cpp would stop the build. Numbers that are still
// free begin at 440, so a new group of rows belongs at the very end of ZIRE_ACHIEVEMENTS, and the
// check that names MARSHAL_LYNCH_DEATH as the last member has to move with it.
#define ZIRE_ACHIEVEMENT_LATER_WIN_ROLES(X) \
  X(SOCIALITE, Socialite)                   \
  X(MARSHAL, Marshal)

// The four win-count rows of one role: 1, 5, 10 and 25 wins.
#define ZIRE_ACHIEVEMENT_WIN_ROWS(X, role, word)      \
  X(WIN_ONE_GAME_AS_##role, "Win1GameAs" #word)       \
  X(WIN_FIVE_GAMES_AS_##role, "Win5GamesAs" #word)    \
  X(WIN_TEN_GAMES_AS_##role, "Win10GamesAs" #word)    \
  X(WIN_TWENTY_FIVE_GAMES_AS_##role, "Win25GamesAs" #word)

// 204..221: achievements of any role.
#define ZIRE_ACHIEVEMENTS_GENERAL(X)                          \
  X(WIN_ONE_GAME, "Win1Game")                                 \
  X(WIN_FIVE_GAMES, "Win5Games")                              \
  X(WIN_TEN_GAMES, "Win10Games")                              \
  X(WIN_TWENTY_FIVE_GAMES, "Win25Games")                      \
  X(WIN_FIFTY_GAMES, "Win50Games")                            \
  X(WIN_ONE_HUNDRED_GAMES, "Win100Games")                     \
  X(WIN_TWO_HUNDRED_AND_FIFTY_GAMES, "Win250Games")           \
  X(WIN_ALL_ZERA_ROLES, "WinWithAllZeraRoles")                \
  X(WIN_ALL_COVEN_ROLES, "WinWithAllCovenRoles")              \
  X(WIN_ALL_NEUTRAL_ROLES, "WinWithAllNeutralRoles")          \
  X(WIN_ALL_ROLES, "WinWithAllRoles")                         \
  X(GENERAL_BE_ACQUITTED_BY_TIE_VOTE, "BeAcquittedByTieVote") \
  X(GENERAL_LIVE_TO_DAY_10, "HaveGameLast10Days")             \
  X(GENERAL_ALL_ZERA_ALIVE_WIN, "WinWithAllZeraAlive")        \
  X(GENERAL_ALL_COVEN_ALIVE_WIN, "WinWithAllCovenAlive")      \
  X(GENERAL_DIE_FIRST_NIGHT, "BeKilledOnFirstNight")          \
  X(GENERAL_WIN_SECOND_DAY, "WinByDay2")                      \
  X(GENERAL_BE_LAST_ALIVE, "BeLastPlayerAlive")

// 222..425: four feats per role, in the order of ZIRE_ACHIEVEMENT_WIN_ROLES.
#define ZIRE_ACHIEVEMENTS_ROLE_FEATS(X)                                                                             \
  X(ADMIRER_PROPOSE_TO_SOMEONE, "AdmirerProposeToSomeone")                                                          \
  X(ADMIRER_HAVE_PROPOSAL_ACCEPTED, "AdmirerHaveProposalAccepted")                                                  \
  X(ADMIRER_HAVE_PROPOSAL_DECLINED, "AdmirerHaveProposalDeclined")                                                  \
  X(ADMIRER_DIE_FROM_HEARTBREAK, "AdmirerDieFromHeartbreak")                                                        \
  X(AMNESIAC_REMEMBER_LIKE_A_CLERIC, "AmnesiacRememberCleric")                                                      \
  X(AMNESIAC_REMEMBER_LIKE_A_SHERIFF, "AmnesiacRememberSheriff")                                                    \
  X(AMNESIAC_REMEMBER_LIKE_A_MAYOR, "AmnesiacRememberMayor")                                                        \
  X(AMNESIAC_REMEMBER_LIKE_A_JAILOR, "AmnesiacRememberJailor")                                                      \
  X(BODYGUARD_PROTECT_SOMEONE, "BodyguardProtectSomeone")                                                           \
  X(BODYGUARD_HAVE_VEST_SAVE_YOU, "BodyguardHaveVestSaveYou")                                                       \
  X(BODYGUARD_KILL_COVENLEADER, "BodyguardKillCovenLeader")                                                         \
  X(BODYGUARD_FIGHT_WAR, "BodyguardFightWar")                                                                       \
  X(CLERIC_PROTECTED_SOMEONE_WHO_IS_ATTACKED, "ClericProtectSomeoneAttacked")                                       \
  X(CLERIC_PROTECT_SELF_AND_BE_ATTACKED, "ClericProtectSelfAndBeAttacked")                                          \
  X(CLERIC_SAVE_THREE_PEOPLE, "ClericSaveThreePeople")                                                              \
  X(CLERIC_CURE_POISON, "ClericCurePoison")                                                                         \
  X(CORONER_AUTOPSY_BODY, "CoronerAutopsyBody")                                                                     \
  X(CORONER_FIND_A_KILLER, "CoronerFindKiller")                                                                     \
  X(CORONER_FIND_THREE_KILLERS, "CoronerFindThreeKillers")                                                          \
  X(CORONER_FIND_PESTILENCE, "CoronerFindPestilence")                                                               \
  X(CRUSADER_ATTACK_SOMEONE, "CrusaderAttackSomeone")                                                               \
  X(CRUSADER_PROTECT_THREE_PEOPLE, "CrusaderProtectThreePeople")                                                    \
  X(CRUSADER_KILL_JINX, "CrusaderKillJinx")                                                                         \
  X(CRUSADER_ATTACK_WAR, "CrusaderAttackWar")                                                                       \
  X(DEPUTY_SHOOT_SOMEONE, "DeputyShootSomeone")                                                                     \
  X(DEPUTY_SHOOT_SOMEONE_WITH_STRONGER_DEFENSE, "DeputyShootSomeoneWithStrongDefense")                              \
  X(DEPUTY_KILL_A_JESTER, "DeputyKillJester")                                                                       \
  X(DEPUTY_KILL_CONJURER, "DeputyKillConjurer")                                                                     \
  X(INVESTIGATOR_CHECK_SOMEONE_INNOCENT, "InvestigatorCheckSomeoneInnocent")                                        \
  X(INVESTIGATOR_CHECK_SOMEONE_GUILTY, "InvestigatorCheckSomeoneGuilty")                                            \
  X(INVESTIGATOR_CHECK_SOMEONE_IN_JAIL, "InvestigatorCheckSomeoneInJail")                                           \
  X(INVESTIGATOR_CHECK_SOMEONE_WHILE_INSANE, "InvestigatorCheckSomeoneWhileInsane")                                 \
  X(JAILOR_EXECUTE_SOMEONE, "JailorExecuteSomeone")                                                                 \
  X(JAILOR_EXECUTE_THREE_NON_ZERA, "JailorExecuteThreeNonZera")                                                     \
  X(JAILOR_EXECUTE_SERIAL_KILLER, "JailorExecuteSerialKiller")                                                      \
  X(JAILOR_EXECUTE_AN_APOCALYPSE_GOD, "JailorExecuteAnApocalypseGod")                                               \
  X(LOOKOUT_WATCH_SOMEONE_VISIT_YOUR_TARGET, "LookoutWatchSomeone")                                                 \
  X(LOOKOUT_SEE_FIVE_PLAYERS_VISIT, "LookoutSeeFivePlayersVisit")                                                   \
  X(LOOKOUT_VISIT_SOMEONE_IN_JAIL, "LookoutVisitSomeoneInJail")                                                     \
  X(LOOKOUT_WATCH_SOMEONE_WHILE_INSANE, "LookoutWatchSomeoneWhileInsane")                                           \
  X(MAYOR_REVEAL, "MayorReveal")                                                                                    \
  X(MAYOR_VOTE_GUILTY_ON_COVEN_MEMBER_WHILE_REVEALED, "MayorVoteGuiltyOnCovenWhileRevealed")                        \
  X(MAYOR_VOTE_INNOCENT_ON_ZERA_MEMBER_WHILE_REVEALED, "MayoreVoteInnocentOnZeraWhileRevealed")                     \
  X(MAYOR_REVEAL_AFTER_BEING_KNIGHTED, "MayorRevealAfterBeingKnighted")                                             \
  X(MONARCH_KNIGHT_PLAYER, "MonarchKnightPlayer")                                                                   \
  X(MONARCH_KNIGHT_REVEALED_MAYOR, "MonarchKnightRevealedMayor")                                                    \
  X(MONARCH_KNIGHT_A_REVEALED_ZERA_LOVER, "MonarchKnightRevealedZeraLover")                                         \
  X(MONARCH_KNIGHT_WHILE_INSANE, "MonarchKnightWhileInsane")                                                        \
  X(PROSECUTOR_PROSECUTE_SOMEONE, "ProsecutorProsecuteSomeone")                                                     \
  X(PROSECUTOR_PROSECUTE_NON_ZERA_MEMBER, "ProsecutorProsecuteNonZera")                                             \
  X(PROSECUTOR_PROSECUTE_A_JESTER, "ProsecutorProsecuteAJester")                                                    \
  X(PROSECUTOR_PROSECUTE_AN_EMPOWERED_APOCALYPSE_MEMBER, "ProsecutorProsecuteEmpoweredApocalypseMember")            \
  X(PSYCHIC_HAVE_A_VISION, "PsychicHaveVision")                                                                     \
  X(PSYCHIC_HAVE_VISION_WITH_NO_GOOD_PLAYERS_LEFT, "PsychicHaveVisionWithNoGoodPlayers")                            \
  X(PSYCHIC_HAVE_TEN_VISIONS_IN_A_GAME, "PsychicHaveTenVisionsInGame")                                              \
  X(PSYCHIC_HAVE_VISION_WHILE_INSANE, "PsychicHaveVisionWhileInsane")                                               \
  X(RETRIBUTIONIST_RESURRECT_INVESTIGATOR_FIND_KILLER, "RetributionistResurrectInvestigatorFindKiller")             \
  X(RETRIBUTIONIST_RESURRECT_VIGILANTE_KILL_NON_ZERA, "RetributionistResurrectVigilanteKillNonZera")                \
  X(RETRIBUTIONIST_RESURRECT_CRUSADER_PROTECT_SOMEONE_FROM_ATTACK, "RetributionistResurrectCrusaderProtectSomeone") \
  X(RETRIBUTIONIST_RESURRECT_MONARCH_KNIGHT_YOURSELF, "RetributionistResurrectMonarchKnightYourself")               \
  X(SEER_FIND_SAME_FACTION, "SeerFindSameFaction")                                                                  \
  X(SEER_FIND_DIFFERENT_FACTION, "SeerFindDifferentFaction")                                                        \
  X(SEER_VISIT_SOMEONE_IN_JAIL, "SeerVisitSomeoneInJail")                                                           \
  X(SEER_FIND_INFO_WHILE_INSANE, "SeerFindInfoWhileInsane")                                                         \
  X(SHERIFF_FIND_SOMEONE_SUSPICIOUS, "SheriffFindSomeoneSuspicious")                                                \
  X(SHERIFF_FIND_SOMEONE_NOT_SUSPICIOUS, "SheriffFindSomeoneNotSuspicious")                                         \
  X(SHERIFF_HAVE_WITCH_CONTROL_YOU_INTO_SUSPICIOUS_PLAYER, "SheriffHaveWitchControlYouIntoSuspPlayer")              \
  X(SHERIFF_VISIT_SOMEONE_WHILE_INSANE, "SheriffVisitSomeoneWhileInsane")                                           \
  X(SPY_SEE_SOMEONE_GET_ROLEBLOCKED, "SpySeeSomeoneGetRoleblocked")                                                 \
  X(SPY_SEE_SOMEONE_GET_WITCHED, "SpySeeSomeoneGetWitched")                                                         \
  X(SPY_SEE_SOMEONE_GET_SILENCED, "SpySeeSomeoneGetSilenced")                                                       \
  X(SPY_SEE_SOMEONE_GET_DREAMWEAVED, "SpySeeSomeoneGetDreamweaved")                                                 \
  X(TAVERNKEEPER_ROLEBLOCK_SOMEONE, "TavernKeeperRoleblockSomeone")                                                 \
  X(TAVERNKEEPER_BE_KILLED_BY_VISITED_SERIALKILLER, "TavernKeeperBeKilledByVisitedSerialkiller")                    \
  X(TAVERNKEEPER_ROLEBLOCK_YOURSELF, "TavernKeeperRoleblockYourself")                                               \
  X(TAVERNKEEPER_INSANITY_FORCE_VISIT_TO_PESTILENCE, "TavernKeeperInsanityForceVisitToPestilence")                  \
  X(TRACKER_SEE_TARGET_VISIT_TWO_PEOPLE, "TrackerSeeTargetVisitTwoPeople")                                          \
  X(TRACKER_SEE_YOUR_TARGET_VISIT_YOU, "TrackerSeeYourTargetVisitYou")                                              \
  X(TRACKER_SEE_SOMEONE_VISIT_DEAD_PLAYER, "TrackerSeeSomeoneVisitDeadPlayer")                                      \
  X(TRACKER_TRACK_YOURSELF, "TrackerTrackYourself")                                                                 \
  X(TRAPPER_PLACE_A_TRAP, "TrapperPlaceATrap")                                                                      \
  X(TRAPPER_KILL_A_NON_ZERA_PLAYER, "TrapperKillNonZeraPlayer")                                                     \
  X(TRAPPER_SEE_FIVE_ROLES_TRIGGER_YOUR_TRAP, "TrapperSee5RolesTriggerTrap")                                        \
  X(TRAPPER_SEE_WAR_TRIGGER_YOUR_TRAP, "TrapperSeeWarTriggerTrap")                                                  \
  X(TRICKSTER_TRICK_SERIALKILLER, "TricksterTrickSerialkiller")                                                     \
  X(TRICKSTER_TRICK_SHROUD, "TricksterTrickShroud")                                                                 \
  X(TRICKSTER_TRICK_COVEN_LEADER, "TricksterTrickCovenLeader")                                                      \
  X(TRICKSTER_TRICK_WEREWOLF, "TricksterTrickWerewolf")                                                             \
  X(VETERAN_ATTACK_FIVE_PEOPLE_IN_ONE_NIGHT, "VeteranAttack5PeopleOneNight")                                        \
  X(VETERAN_KILL_THREE_NON_ZERA_MEMBERS, "VeteranKill3NonZera")                                                     \
  X(VETERAN_USE_ALL_ALERTS_WITHOUT_KILLING_ANY_ZERA_MEMBERS, "VeteranUseAllAlertsWithoutKillingZera")               \
  X(VETERAN_ATTACK_WAR, "VeteranAttackWar")                                                                         \
  X(VIGILANTE_SHOOT_SOMEONE, "VigilanteShootSomeone")                                                               \
  X(VIGILANTE_SHOOT_THREE_NON_ZERA, "VigilanteShootThreeNonZera")                                                   \
  X(VIGILANTE_SHOOT_SOMEONE_ON_NIGHT_ONE, "VigilanteShootSomeoneOnNightOne")                                        \
  X(VIGILANTE_SHOOT_YOURSELF, "VigilanteShootYourself")                                                             \
  X(CONJURER_KILL_DEPUTY, "ConjurerKillDeputy")                                                                     \
  X(CONJURER_KILL_MAYOR, "ConjurerKillMayor")                                                                       \
  X(CONJURER_KILL_BODYGUARD, "ConjurerKillBodyguard")                                                               \
  X(CONJURER_KILL_ZERA_LOVERS, "ConjurerKillZeraLovers")                                                            \
  X(COVEN_LEADER_WIN_WITHOUT_DYING, "CovenLeaderWinWithoutDying")                                                   \
  X(COVEN_LEADER_SURVIVE_VIGILANTE_ATTACK_BECAUSE_BASIC_DEFENSE, "CovenLeaderSurviveVigilanteAttack")               \
  X(COVEN_LEADER_KILL_MONARCH_WITH_A_KNIGHT, "CovenLeaderKillMonarchWithKnight")                                    \
  X(COVEN_LEADER_DECLINE_PROPOSAL, "CovenLeaderDeclineProposal")                                                    \
  X(DREAMWEAVER_MAKE_PLAYER_GO_INSANE, "DreamweaverMakePlayerGoInsane")                                             \
  X(DREAMWEAVER_HAVE_THREE_PLAYERS_INSANE_AT_SAME_TIME, "DreamweaverHave3PlayersInsaneSameTime")                    \
  X(DREAMWEAVER_HAVE_INSANE_MONARCH_KNIGHT_YOU, "DreamweaverHaveInsaneMonarchKnightYou")                            \
  X(DREAMWEAVER_BE_KILLED_BY_INSANE_VIGILANTE, "DreamweaverBeKilledByInsaneVigilante")                              \
  X(ENCHANTER_ENCHANT_FIVE_PLAYERS, "EnchanterEnchantFivePlayers")                                                  \
  X(ENCHANTER_FORGE_A_WILL, "EnchanterForgeWill")                                                                   \
  X(ENCHANTER_FORGE_A_SHERIFF_WILL, "EnchanterForgeSheriffWill")                                                    \
  X(ENCHANTER_FORGE_A_COVEN_WILL, "EnchanterForgeCovenWill")                                                        \
  X(HEXMASTER_HEX_PLAYER, "HexMasterHexPlayer")                                                                     \
  X(HEXMASTER_HEX_SOULCOLLECTOR, "HexMasterHexDeath")                                                               \
  X(HEXMASTER_HAVE_HEX_BOMB_WIN, "HexMasterHaveHexBombWin")                                                         \
  X(HEXMASTER_KILL_TRICKSTER_WHO_IS_TRICKED_YOU, "HexMasterAttackTricksterWhoIsTricking")                           \
  X(ILLUSIONIST_ILLUSION_COVEN_WITH_NECRONOMICON, "IllusionistIllusionCovenWithNecronomicon")                       \
  X(ILLUSIONIST_ILLUSION_FIVE_PLAYERS_IN_GAME, "IllusionistIllusion5PlayersInGame")                                 \
  X(ILLUSIONIST_ILLUSION_COVEN_LEADER, "IllusionistIllusionCovenLeader")                                            \
  X(ILLUSIONIST_ILLUSION_POISONER_WHO_IS_POISONING, "IllusionistIllusionPoisonerWhoIsPoisoning")                    \
  X(JINX_JINX_A_CLERIC, "JinxJinxACleric")                                                                          \
  X(JINX_JINX_A_CRUSADER, "JinxJinxACrusader")                                                                      \
  X(JINX_JINX_A_VIGILANTE, "JinxJinxAVigilante")                                                                    \
  X(JINX_JINX_WEREWOLF, "JinxJinxAWerewolf")                                                                        \
  X(MEDUSA_STONE_A_VETERAN, "MedusaStoneAVeteran")                                                                  \
  X(MEDUSA_STONE_A_SHERIFF, "MedusaStoneASheriff")                                                                  \
  X(MEDUSA_STONE_AN_AMNESIAC, "MedusaStoneAnAmnesiac")                                                              \
  X(MEDUSA_STONE_A_SERIALKILLER, "MedusaStoneASerialKiller")                                                        \
  X(NECROMANCER_REANIMATE_WEREWOLF_ON_FULL_MOON, "NecromancerReanimateWerewolfOnFullMoon")                          \
  X(NECROMANCER_REANIMATE_A_CLERIC_TO_PROTECT_COVEN, "NecromancerReanimateClericToProtectCoven")                    \
  X(NECROMANCER_REANIMATE_HEXMASTER_AND_HEX_BOMB, "NecromancerReanimateHexMasterAndHexBomb")                        \
  X(NECROMANCER_REANIMATE_WAR, "NecromancerReanimateWar")                                                           \
  X(POISONER_DIE_TO_SERIALKILLER_YOU_VISITED, "PoisonerDieToSerialKillerYouVisited")                                \
  X(POISONER_HAVE_CLERIC_DIE_TO_POISON, "PoisonerHaveClericDieToPoison")                                            \
  X(POISONER_HAVE_VETERAN_ON_ALERT_DIE_TO_POISON, "PoisonerHaveVeteranOnAlertDieToPoison")                          \
  X(POISONER_HAVE_JAILED_PLAYER_DIE_TO_POISON, "PoisonerHaveJailedPlayerDieToPoison")                               \
  X(POTIONMASTER_USE_ALL_THREE_POTIONS, "PotionMasterUseAllThreePotions")                                           \
  X(POTIONMASTER_FIND_AN_APOCALYPSE_GOD, "PotionMasterFindAnApocalypseGod")                                         \
  X(POTIONMASTER_HEAL_A_COVEN_MEMBER, "PotionMasterHealACovenMember")                                               \
  X(POTIONMASTER_DIE_TO_TRICKSTER, "PotionMasterDieToTrickster")                                                    \
  X(RITUALIST_BLAST_REVEALED_MAYOR, "RitualistBlastRevealedMayor")                                                  \
  X(RITUALIST_BLAST_PROSECUTOR_AFTER_PROSECUTION, "RitualistBlastProsecutorAfterProsecution")                       \
  X(RITUALIST_BLAST_TWO_ZERA_LOVER, "RitualistBlastTwoZeraLover")                                                   \
  X(RITUALIST_BLAST_DOOMSAYER, "RitualistBlastDoomsayer")                                                           \
  X(VOODOO_MASTER_BLACKMAIL_SOMEONE, "VoodooMasterBlackmailSomeone")                                                \
  X(VOODOO_MASTER_BLACKMAIL_FIVE_PEOPLE, "VoodooMasterBlackmailFivePeople")                                         \
  X(VOODOO_MASTER_BLACKMAIL_SHERIFF, "VoodooMasterBlackmailSheriff")                                                \
  X(VOODOO_MASTER_BLACKMAIL_REVEALED_MAYOR, "VoodooMasterBlackmailRevealedMayor")                                   \
  X(WILDLING_SEE_SOMEONE_VISIT_COVEN_TEAMMATE, "WildlingSeeSomeoneVisitCovenTeammate")                              \
  X(WILDLING_SEE_FIVE_PLAYERS_VISIT_YOUR_TARGET_IN_ONE_NIGHT, "WildlingSee5PlayersVisitOneNight")                   \
  X(WILDLING_SEE_SOMEONE_VISIT_DEAD_PLAYER, "WildlingSeeTargetVisitDeadPlayer")                                     \
  X(WILDLING_SEE_INSANE_VIGILANTE_SHOOT_YOU, "WildlingSeeInsaneVigilanteShootYou")                                  \
  X(WITCH_MAKE_VIGILANTE_SHOOT_ANOTHER_ZERA, "WitchMakeVigilanteShootAnotherZera")                                  \
  X(WITCH_FORCE_ZERA_MEMBER_INTO_ALERT_VETERAN, "WitchForceZeraMemberIntoAlertVeteran")                             \
  X(WITCH_FORCE_MONARCH_TO_KNIGHT_COVEN, "WitchForceMonarchToKnightCoven")                                          \
  X(WITCH_CONTROL_WAR, "WitchControlWar")                                                                           \
  X(ARSONIST_IGNITE_FIVE_OR_MORE_ONE_NIGHT, "ArsonistIgniteFiveOrMore1Night")                                       \
  X(ARSONIST_IGNITE_SOMEONE_IN_JAIL, "ArsonistIgniteSomeoneInJail")                                                 \
  X(ARSONIST_DOUSE_THREE_VISITORS_IN_ONE_NIGHT, "ArsonistDouse3VisitorsIn1Night")                                   \
  X(ARSONIST_DOUSE_YOURSELF, "ArsonistDouseYourself")                                                               \
  X(BAKER_BECOME_FAMINE, "BakerBecomeFamine")                                                                       \
  X(BAKER_BECOME_FAMINE_BY_NIGHT_4, "BakerBecomeFamineByNight4")                                                    \
  X(BAKER_SURVIVE_EXECUTION, "BakerSurviveExecution")                                                               \
  X(BAKER_KILL_FIVE_PLAYERS_ONE_NIGHT_FROM_FAMINE, "BakerKill5Players1NightFromFamine")                             \
  X(BERSERKER_BECOME_WAR, "BerserkerBecomeWar")                                                                     \
  X(BERSERKER_BECOME_WAR_BY_NIGHT_4, "BerserkerBecomeWarByNight4")                                                  \
  X(BERSERKER_KILL_FIVE_PLAYERS_IN_ONE_NIGHT, "BerserkerKill5Players1Night")                                        \
  X(BERSERKER_KILL_SOMEONE_PROTECTED_BY_CLERIC, "BerserkerKillSomeoneProtectedByCleric")                            \
  X(DOOMSAYER_GUESS_THREE_ZERA, "DoomsayerGuessThreeZera")                                                          \
  X(DOOMSAYER_GUESS_THREE_COVEN, "DoomsayerGuessThreeCoven")                                                        \
  X(DOOMSAYER_GUESS_THREE_NEUTRALS, "DoomsayerGuessThreeNeutrals")                                                  \
  X(DOOMSAYER_GUESS_CORRECTLY_BY_NIGHT_3, "DoomsayerGuessCorrectlyByNight3")                                        \
  X(EXECUTIONER_GET_TARGET_LYNCHED_DAY_2, "ExecutionerGetTargetLynchedDay2")                                        \
  X(EXECUTIONER_LYNCH_COVEN_LEADER, "ExecutionerLynchCovenLeader")                                                  \
  X(EXECUTIONER_LYNCH_JESTER, "ExecutionerLynchJester")                                                             \
  X(EXECUTIONER_LYNCH_REVEALED_MAYOR, "ExecutionerLynchRevealedMayor")                                              \
  X(JESTER_HAUNT_COVEN_LEADER, "JesterHauntCovenLeader")                                                            \
  X(JESTER_HAUNT_PROSECUTOR, "JesterHauntProsecutor")                                                               \
  X(JESTER_HAUNT_A_REVEALED_MAYOR, "JesterHauntARevealedMayor")                                                     \
  X(JESTER_HAUNT_A_LOVER, "JesterHauntALover")                                                                      \
  X(PIRATE_WIN_TWO_DUELS_IN_A_ROW, "PirateWinTwoDuelsInARow")                                                       \
  X(PIRATE_WIN_DUEL_AGAINST_SERIALKILLER, "PirateWinDuelAgainstSerialkiller")                                       \
  X(PIRATE_LOSE_SIX_DUELS, "PirateLoseSixDuels")                                                                    \
  X(PIRATE_WIN_DUEL_AGAINST_HORSEMEN, "PirateWinDuelAgainstHorsemen")                                               \
  X(PLAGUEBEARER_BECOME_PESTILENCE, "PlaguebearerBecomePestilence")                                                 \
  X(PLAGUEBEARER_KILL_3_ONE_NIGHT, "PlaguebearerKillThreeOneNight")                                                 \
  X(PLAGUEBEARER_BECOME_PESTILENCE_BY_NIGHT_3, "PlaguebearerBecomePestilenceByNight3")                              \
  X(PLAGUEBEARER_LOSE_DUEL_AND_SURVIVE, "PlaguebearerSurviveDuel")                                                  \
  X(SERIALKILLER_KILL_JAILOR_WHO_JAILED_YOU, "SerialKillerKillJailorWhoJailedYou")                                  \
  X(SERIALKILLER_KILL_TWO_PEOPLE_ONE_NIGHT, "SerialKillerKillTwoPeopleOneNight")                                    \
  X(SERIALKILLER_KILL_FIVE_PEOPLE_IN_ONE_GAME, "SerialKillerKillFivePeopleOneGame")                                 \
  X(SERIALKILLER_KILL_PIRATE_WHO_DUELED_YOU, "SerialKillerKillPirateWhoDueledYou")                                  \
  X(SHROUD_KILL_PLAYER_WITH_SHROUDING, "ShroudKillPlayerWithShrouding")                                             \
  X(SHROUD_MAKE_ZERA_DIE_TO_BODYGUARD, "ShroudMakeZeraDieToBodyguard")                                              \
  X(SHROUD_MAKE_ZERA_DIE_TO_TRAP, "ShroudMakeZeraDieToTrap")                                                        \
  X(SHROUD_ATTACK_TWO_PLAYERS_ONE_NIGHT, "ShroudAttackTwoPlayersOneNight")                                          \
  X(SOULCOLLECTOR_BECOME_DEATH, "SoulCollectorBecomeDeath")                                                         \
  X(SOULCOLLECTOR_BECOME_DEATH_BY_DAY_4, "SoulCollectorCollectBecomeDeathByDay4")                                   \
  X(SOULCOLLECTOR_KILL_6_PLAYERS, "SoulCollectorKill6Players")                                                      \
  X(SOULCOLLECTOR_SURVIVE_DEPUTY_SHOT, "SoulCollectorSurviveDeputyShot")                                            \
  X(WEREWOLF_KILL_JAILOR_WHO_JAILED_YOU, "WerewolfKillJailorWhoJailedYou")                                          \
  X(WEREWOLF_ATTACK_FIVE_OR_MORE_PLAYERS_AT_HOME, "WerewolfAttackFiveOrMorePlayersAtHome")                          \
  X(WEREWOLF_KILL_COVEN_LEADER, "WerewolfKillCovenLeader")                                                          \
  X(WEREWOLF_KILL_LOVER, "WerewolfKillLover")

// 434..439: feats of the roles added later.
#define ZIRE_ACHIEVEMENTS_LATER_FEATS(X)                                                 \
  X(SOCIALITE_THROW_A_PARTY, "SocialiteThrowAParty")                                     \
  X(SOCIALITE_THROW_A_PARTY_WITH_10_OR_MORE, "SocialiteThrowAPartyWith10OrMore")         \
  X(SOCIALITE_THROW_A_PARTY_WITH_1_OTHER_PERSON, "SocialiteThrowAPartyWith1OtherPerson") \
  X(MARSHAL_START_TRIBUNAL, "MarshalStartTribunal")                                      \
  X(MARSHAL_LYNCH_3_COVEN, "MarshalLynch3Coven")                                         \
  X(MARSHAL_LYNCH_DEATH, "MarshalLynchDeath")

// The whole catalogue in number order: WIN(role, word) for a role's four win-count rows,
// ROW(member, key) for one row.
#define ZIRE_ACHIEVEMENTS(WIN, ROW)         \
  ZIRE_ACHIEVEMENT_WIN_ROLES(WIN)           \
  ZIRE_ACHIEVEMENTS_GENERAL(ROW)            \
  ZIRE_ACHIEVEMENTS_ROLE_FEATS(ROW)         \
  ZIRE_ACHIEVEMENT_LATER_WIN_ROLES(WIN)     \
  ZIRE_ACHIEVEMENTS_LATER_FEATS(ROW)

// All members are static, so no object is needed and nothing is kept per object; the two arrays
// have their single definition in the .cpp. Which lookup to call depends on where the value comes
// from. A plain number received from elsewhere goes to TryGetKey, which reports an unknown one,
// while a value that is already an enum member can go to GetKey, which stays silent and gives an
// empty view. Key views point at string literals, so a caller may keep them for as long as the
// program runs. The enum is declared first because the array types and the function signatures
// below use it.
class AchievementData {
 public:
// Keeps the member name of a row, drops the key and adds the comma that separates enum members.
// The comma after the last row is allowed in an enum. This helper and the next are undefined right
// after the enum, because a macro ignores class scope and would otherwise be visible in every file
// that includes this header.
#define ZIRE_ACHIEVEMENT_MEMBER(member, key) member,
// The win lists hold one entry per role, not one per achievement, so they need this adapter
// between them and the row macro. It hands the role to ZIRE_ACHIEVEMENT_WIN_ROWS, which calls the
// row macro four times. For ADMIRER that gives WIN_ONE_GAME_AS_ADMIRER, WIN_FIVE_GAMES_AS_ADMIRER,
// WIN_TEN_GAMES_AS_ADMIRER and WIN_TWENTY_FIVE_GAMES_AS_ADMIRER, in that order. The word passes
// through unused here, since it appears only in the keys.
#define ZIRE_ACHIEVEMENT_WIN_MEMBERS(role, word) ZIRE_ACHIEVEMENT_WIN_ROWS(ZIRE_ACHIEVEMENT_MEMBER, role, word)
  // No member has a written value, so its place in the expanded lists is its number, starting at
  // 0. For a role at index i of ZIRE_ACHIEVEMENT_WIN_ROLES the win rows start at 4 * i and the
  // feats at 222 + 4 * i. MAYOR is at index 10, so its win rows are 40 to 43 and its feats 262 to
  // 265, with MAYOR_REVEAL at 262. This holds only while every role in that list has exactly four
  // feats, in the same role order. Renaming a member leaves its number alone; moving, adding or
  // removing a row changes the numbers after it.
  enum class Achievements : int32_t { ZIRE_ACHIEVEMENTS(ZIRE_ACHIEVEMENT_WIN_MEMBERS, ZIRE_ACHIEVEMENT_MEMBER) };
#undef ZIRE_ACHIEVEMENT_WIN_MEMBERS
#undef ZIRE_ACHIEVEMENT_MEMBER

// Does for counting what the member adapter above does for the enum: one role entry becomes four
// rows, and each row adds one to the sum. Without it a role would count once instead of four
// times, and the count would fall short of the enum by three for every role in the two win lists.
#define ZIRE_ACHIEVEMENT_WIN_COUNT(role, word) ZIRE_ACHIEVEMENT_WIN_ROWS(ZIRE_ENUM_PLUS_ONE, role, word)
  // The 0 starts a sum to which each row adds one, worked out by the compiler. With the present
  // lists it is 51 * 4 + 18 + 51 * 4 + 2 * 4 + 6 = 440, so the valid numbers run from 0 to 439.
  // The count is kept outside the enum, so that every enum member is a real achievement and none
  // stands for the end. It has to come before the key array, whose size it sets, and it follows
  // the lists by itself when a row is added at the end.
  static constexpr int32_t kAchievementCount = 0 ZIRE_ACHIEVEMENTS(ZIRE_ACHIEVEMENT_WIN_COUNT, ZIRE_ENUM_PLUS_ONE);
#undef ZIRE_ACHIEVEMENT_WIN_COUNT
  // Written by hand, unlike the count above, and it must change together with the list in the
  // .cpp. With more entries than this number the array does not compile. With fewer it does
  // compile, and the places left over are filled with the value 0, which is
  // WIN_ONE_GAME_AS_ADMIRER; IsHidden would then report that ordinary achievement as hidden. So
  // when an entry is removed from the list, lower this number in the same change.
  static constexpr int32_t kHiddenCount = 9;

  // The platform key of each achievement; index = Achievements value.
  static const std::array<std::string_view, kAchievementCount> achievements;
  // The achievements the platform keeps secret until earned, in the order they were added.
  static const std::array<Achievements, kHiddenCount> achievementsToHide;

  // The key of a member; empty for a number outside the catalogue.
  static std::string_view GetKey(Achievements value);
  // For numbers from outside (the home server): the key, or nothing and one warning on
  // `logger` (the platform log when null) when the number is not in the catalogue.
  static std::optional<std::string_view> TryGetKey(int32_t value, ILogger* logger);
  // The number of the first entry equal to `key`, or -1 when no entry is.
  static int32_t GetValue(std::string_view key);
  // Searches achievementsToHide for the value. CLERIC_CURE_POISON, number 237, is in the list and
  // gives true; CORONER_AUTOPSY_BODY, the next number, is not and gives false. A number outside
  // the catalogue gives false as well, without a warning, so false alone does not show that the
  // achievement exists. Where that matters, ask IsKnown first.
  static bool IsHidden(Achievements value);

  // Whether a number names a member.
  static bool IsKnown(int32_t value);
  // The member's name, or empty when the number names none.
  static std::string_view GetName(Achievements value);
  // The name, or the number as text when the number names none.
  static std::string ToString(Achievements value);
};

// Passes on only the member, so the name table holds the enum spelling and not the platform key.
// The two cannot be worked out from each other: HEXMASTER_HEX_SOULCOLLECTOR has the key
// HexMasterHexDeath, and GENERAL_LIVE_TO_DAY_10 has HaveGameLast10Days. Text from GetName or
// ToString is therefore no substitute for GetKey when talking to the platform, and GetValue does
// not find a member by its name.
#define ZIRE_ACHIEVEMENT_ENTRY(member, key) ZIRE_ENUM_ENTRY(member)
// Expands a role into its four rows once more, this time as entries of the name table. The
// adapters for the enum, the count and this table must all go through ZIRE_ACHIEVEMENT_WIN_ROWS;
// that shared step is what keeps the members, their number and their names in agreement if the
// four rows ever change.
#define ZIRE_ACHIEVEMENT_WIN_ENTRIES(role, word) ZIRE_ACHIEVEMENT_WIN_ROWS(ZIRE_ACHIEVEMENT_ENTRY, role, word)
// Stands outside the class and names the enum by its full path, since the enum is nested in
// AchievementData. IsKnown, GetName and ToString use the platform's enum helpers, and this is
// where the enum is described to them. The table takes the same two arguments in the same order as
// the enum did: first the macro for a role, then the macro for a single row. The check below
// compares its size with the count made inside the class, so entries lost on one side stop the
// build in every file that includes this header.
ZIRE_ENUM_TABLE_OF(AchievementData::Achievements, ZIRE_ACHIEVEMENTS(ZIRE_ACHIEVEMENT_WIN_ENTRIES, ZIRE_ACHIEVEMENT_ENTRY))
#undef ZIRE_ACHIEVEMENT_WIN_ENTRIES
#undef ZIRE_ACHIEVEMENT_ENTRY
static_assert(platform::kEnumCount<AchievementData::Achievements> == AchievementData::kAchievementCount);
