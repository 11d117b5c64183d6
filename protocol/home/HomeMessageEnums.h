/*
 * Turns lists of name and number pairs into scoped integer types by handing each list macro to
 * ZIRE_ENUM, while the source file hands the same macros to ZIRE_RULES_DEFINE_NAMES. Both ends of
 * the connection rely on the numbers, so rows can be added but an existing number must not move.
 * The lists share no numbering: the command ClearGamethrowingReports is 4 and the answer
 * ClearedGamethrowingReports is 9, so a command cannot be cast to its answer. Some lists have
 * gaps, such as 89 in SystemCommand, 15 in ModStatus and 21 to 98 in ItemTypeCategory, so a row
 * count says nothing about the highest value.
 */
#pragma once
// Enumerator names (`_UNUSED_InvalidPrice`, `Not_Set`, ...) are fixed by the wire format.
// The enumerations that the home message bodies carry as numbers: account answers, staff
// commands and answers, report review, friends, shop results and currencies. Each list is
// written once; the same list declares the enumerators and the name table, so logs print the
// name. A number from the wire that names no enumerator is kept and prints as that number.

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/core/EnumNames.h"

namespace Home::Shared::Enums {

// ---- account answers ----

#define ZIRE_HOME_REGISTRATION_STATUS(X) \
  X(Success, 0)                          \
  X(InvalidUsername, 1)                  \
  X(InvalidUsernameNotAlphanumeric, 2)   \
  X(InvalidUsernameNumericOnly, 3)       \
  X(InvalidUsernameBannedWord, 4)        \
  X(UsernameTaken, 5)                    \
  X(InvalidSteamId, 6)                   \
  X(FamilyShared, 7)                     \
  X(InvalidReferAFriend, 8)              \
  X(ValidatingSteamId, 9)                \
  X(RegistrationDisabled, 10)            \
  X(AlreadyLinkedSteamId, 11)            \
  X(BannedSteamId, 12)                   \
  X(FailedUnknown, 13)                   \
  X(LimitedUser, 14)                     \
  X(PrivateProfile, 15)                  \
  X(ProfileNotSetup, 16)                 \
  X(AuthTokenInvalid, 17)                \
  X(PlayerIdInvalid, 18)                 \
  X(ValidatingId, 19)                    \
  X(LinkTokenExpiredOrInvalid, 20)
// Zero is Success here and in ReconnectStatus, but not in the two result lists after them:
// NameChangeResultCode has Undefined at 0 and Success at 1, and RedeemResult starts with Failed at
// 1 and has Success at 3. Callers therefore have to compare with the named enumerator and not test
// for zero. The zero also matters with StatusPod, whose Status starts at 0: converted to this
// type, a number that was never filled in reads as Success. Four lists in this namespace contain
// the name Success, which works because each name is scoped by its enumeration.
ZIRE_ENUM(RegistrationStatus, int32_t, ZIRE_HOME_REGISTRATION_STATUS)

#define ZIRE_HOME_RECONNECT_STATUS(X) \
  X(Success, 0)                       \
  X(JsonError, 1)                     \
  X(UuidEmpty, 2)                     \
  X(AlreadyLoggedIn, 3)               \
  X(UuidExpiredOrInvalid, 4)
ZIRE_ENUM(ReconnectStatus, int32_t, ZIRE_HOME_RECONNECT_STATUS)

#define ZIRE_HOME_NAME_CHANGE_RESULT_CODE(X) \
  X(Undefined, 0)                            \
  X(Success, 1)                              \
  X(NameUnavailable, 2)                      \
  X(DoesNotOwnNameChange, 3)                 \
  X(UserNameContainsProfanity, 4)            \
  X(InvalidUsername, 5)
ZIRE_ENUM(NameChangeResultCode, int32_t, ZIRE_HOME_NAME_CHANGE_RESULT_CODE)

#define ZIRE_HOME_REDEEM_RESULT(X) \
  X(Failed, 1)                     \
  X(AlreadyUsed, 2)                \
  X(Success, 3)                    \
  X(UnknownPackage, 4)             \
  X(AlreadyOwned, 5)               \
  X(CodeExpired, 6)
ZIRE_ENUM(RedeemResult, int32_t, ZIRE_HOME_REDEEM_RESULT)

// ---- report review ----

#define ZIRE_HOME_TRIAL_COMMANDS(X) \
  X(MostOpenReports, 1)             \
  X(OpenReportsAgainstPlayer, 2)    \
  X(GetReportByID, 3)               \
  X(ClearGamethrowingReports, 4)    \
  X(GetReportsByCategory, 5)        \
  X(ReportGuiltyBan, 6)             \
  X(ReportGuiltySuspend, 7)         \
  X(ReportInnocent, 8)              \
  X(AllReportsAgainstPlayer, 9)
ZIRE_ENUM(TrialCommands, int32_t, ZIRE_HOME_TRIAL_COMMANDS)

#define ZIRE_HOME_TRIAL_RESPONSE(X) \
  X(Error, 0)                       \
  X(MostOpenReports, 1)             \
  X(OpenReportsAgainstPlayer, 2)    \
  X(Report, 3)                      \
  X(ChangedReportStatus, 4)         \
  X(ReportsByCategory, 5)           \
  X(SuccessfulBan, 6)               \
  X(SuccessfulSuspension, 7)        \
  X(SuccessfulInnocent, 8)          \
  X(ClearedGamethrowingReports, 9)  \
  X(AllReportsAgainstPlayer, 10)
ZIRE_ENUM(TrialResponse, int32_t, ZIRE_HOME_TRIAL_RESPONSE)

// ---- staff commands and their answers ----

#define ZIRE_HOME_SYSTEM_COMMAND(X)          \
  X(Ban, 1)                                  \
  X(Restart, 2)                              \
  X(CancelRestart, 3)                        \
  X(Suspend, 4)                              \
  X(Unban, 5)                                \
  X(DeveloperOnlyLogin, 6)                   \
  X(ForceNameChange, 7)                      \
  X(KickUser, 8)                             \
  X(ReloadConfig, 9)                         \
  X(GrantPackage, 10)                        \
  X(ResetAccount, 11)                        \
  X(Unsuspend, 12)                           \
  X(DatabaseAccessPassword, 13)              \
  X(QueryUserTable, 14)                      \
  X(QueryCurrencyLog, 15)                    \
  X(QuerySteamPurchases, 16)                 \
  X(QueryTransactionLog, 17)                 \
  X(QueryUserLoginTable, 18)                 \
  X(QueryUsernameChangeLog, 19)              \
  X(QueryRedeemCodes, 20)                    \
  X(QueryCauldronRewardLog, 21)              \
  X(QueryPackages, 22)                       \
  X(QueryModeratorLog, 23)                   \
  X(QueryUserAccountItems, 24)               \
  X(QueryUserAchievements, 25)               \
  X(QueryUserCharacters, 26)                 \
  X(QueryUserPets, 27)                       \
  X(CreatePackage, 28)                       \
  X(CreateProduct, 29)                       \
  X(MonitorPerfectCells, 30)                 \
  X(GrantAchievement, 31)                    \
  X(QueryCharacters, 32)                     \
  X(CreateCharacter, 33)                     \
  X(QueryAccountItems, 34)                   \
  X(CreateAccountItem, 35)                   \
  X(QueryPets, 36)                           \
  X(CreatePet, 37)                           \
  X(QueryProducts, 38)                       \
  X(QueryCharacterSkins, 39)                 \
  X(QueryUserCharacterSkins, 40)             \
  X(CreateCharacterSkin, 41)                 \
  X(QueryCharacterSkinsForDropdown, 42)      \
  X(QueryPackageItems, 43)                   \
  X(QuerySuspensions, 44)                    \
  X(CreateRedeemCode, 45)                    \
  X(QueryAccountFeatures, 46)                \
  X(GlobalMessage, 47)                       \
  X(PrivateMessage, 48)                      \
  X(TestDisconnect, 49)                      \
  X(QueryLawnDecorations, 50)                \
  X(CreateLawnDecoration, 51)                \
  X(QueryUserLawnDecorations, 52)            \
  X(QueryPathways, 53)                       \
  X(CreatePathway, 54)                       \
  X(QueryUserPathways, 55)                   \
  X(QueryWallpapers, 56)                     \
  X(CreateWallpaper, 57)                     \
  X(QueryUserWallpapers, 58)                 \
  X(QueryFlooring, 59)                       \
  X(CreateFlooring, 60)                      \
  X(QueryUserFlooring, 61)                   \
  X(QueryTrim, 62)                           \
  X(CreateTrim, 63)                          \
  X(QueryUserTrim, 64)                       \
  X(QueryWallDecorations, 65)                \
  X(CreateWallDecoration, 66)                \
  X(QueryUserWallDecorations, 67)            \
  X(QueryFloorDecorations, 68)               \
  X(CreateFloorDecoration, 69)               \
  X(QueryUserFloorDecorations, 70)           \
  X(QueryCornerDecorations, 71)              \
  X(CreateCornerDecoration, 72)              \
  X(QueryUserCornerDecorations, 73)          \
  X(QueryHouses, 74)                         \
  X(CreateHouse, 75)                         \
  X(QueryUserHouses, 76)                     \
  X(QueryScrolls, 77)                        \
  X(QueryUserScrolls, 78)                    \
  X(QueryScrollsForDropdown, 79)             \
  X(CreateDeathAnimation, 80)                \
  X(QueryDeathAnimations, 81)                \
  X(QueryUserDeathAnimations, 82)            \
  X(ReferAFriendLink, 83)                    \
  X(ResetCauldronCooldown, 84)               \
  X(AddCauldronBucketPackage, 85)            \
  X(RemoveCauldronBucketPackage, 86)         \
  X(QueryCauldronBucketPackages, 87)         \
  X(QueryCauldronBuckets, 88)                \
  X(QueryUserAccountFeatures, 90)            \
  X(CreateMap, 91)                           \
  X(QueryMaps, 92)                           \
  X(QueryUserMaps, 93)                       \
  X(SetRankedPracticeGamesPlayed, 94)        \
  X(QueryUserRankedProfile, 95)              \
  X(RotateGameModes, 96)                     \
  X(UpdateProduct, 97)                       \
  X(UnlinkAccount, 98)                       \
  X(ForcePromotion, 99)                      \
  X(QueryPromotionProducts, 100)             \
  X(QueryPromotionProductsForDropdown, 101)  \
  X(SetTomeOfFate, 102)
ZIRE_ENUM(SystemCommand, int32_t, ZIRE_HOME_SYSTEM_COMMAND)

#define ZIRE_HOME_MOD_STATUS(X)                 \
  X(None, 0)                                    \
  X(UsernameNotFound, 1)                        \
  X(SuccessfullyBanned, 2)                      \
  X(InvalidUsername, 3)                         \
  X(SuccessfullySuspended, 4)                   \
  X(SuccessfullyUnbanned, 5)                    \
  X(DeveloperLoginSuccessfullyToggled, 6)       \
  X(UserKicked, 7)                              \
  X(FileDoesNotExist, 8)                        \
  X(SuccessfullyReloadedConfig, 9)              \
  X(SuccessfullyGrantedPackage, 10)             \
  X(SuccessfullyReset, 11)                      \
  X(InvalidPackageID, 12)                       \
  X(SuccessfullyUnsuspended, 13)                \
  X(QueryResult, 14)                            \
  X(SuccessfulPassword, 16)                     \
  X(IncorrectPassword, 17)                      \
  X(MustSupplyCSRPassword, 18)                  \
  X(HourlyTimeout, 19)                          \
  X(InvalidAchievementID, 20)                   \
  X(SuccessfullyGrantedAchievement, 21)         \
  X(SuccessfullyCreatedPackage, 22)             \
  X(SuccessfullyCreatedCharacter, 23)           \
  X(SuccessfullyCreatedAccountItem, 24)         \
  X(SuccessfullyCreatedPet, 25)                 \
  X(SuccessfullyCreatedProduct, 26)             \
  X(RedeemCodes, 27)                            \
  X(SuccessfulMessage, 28)                      \
  X(UserNotOnline, 29)                          \
  X(SuccessfulPrivateMessage, 30)               \
  X(UserHasNoAchievements, 31)                  \
  X(AccountIDNotFound, 32)                      \
  X(SuccessfullyCreatedLawnDecoration, 33)      \
  X(SuccessfullyCreatedPathway, 34)             \
  X(SuccessfullyCreatedWallpaper, 35)           \
  X(SuccessfullyCreatedFlooring, 36)            \
  X(SuccessfullyCreatedTrim, 37)                \
  X(SuccessfullyCreatedWallDecoration, 38)      \
  X(SuccessfullyCreatedFloorDecoration, 39)     \
  X(SuccessfullyCreatedCornerDecoration, 40)    \
  X(SuccessfullyCreatedHouse, 41)               \
  X(ReferralsAlreadyLinked, 42)                 \
  X(DatabaseError, 43)                          \
  X(SuccessfullyCreatedDeathAnimation, 44)      \
  X(SuccessfullyGrantedReferAFriend, 45)        \
  X(ReferralAlreadyGrantedToAnother, 46)        \
  X(SuccessfullyAddedBucketPackage, 47)         \
  X(SuccessfullyRemovedBucketPackage, 48)       \
  X(SuccessfullyResetCauldron, 49)              \
  X(SuccessfullyCreatedMap, 50)                 \
  X(SuccessfullySetRankedPracticeGames, 51)     \
  X(UserHasNotPlayedRanked, 52)                 \
  X(SuccessfulForceNameChange, 53)              \
  X(SuccessfullyRotatedGameMode, 54)            \
  X(SuccessfullyUnlinkedAccount, 55)            \
  X(SuccessfullyForcedPromotion, 56)            \
  X(SuccessfullySetTomeOfFate, 57)
ZIRE_ENUM(ModStatus, int32_t, ZIRE_HOME_MOD_STATUS)

// ---- shop ----

#define ZIRE_HOME_ITEM_TYPE_CATEGORY(X) \
  X(Undefined, 0)                       \
  X(ZeraPoints, 1)                      \
  X(AccountItem, 2)                     \
  X(Character, 3)                       \
  X(CharacterSkin, 4)                   \
  X(Pet, 5)                             \
  X(Pack, 6)                            \
  X(LawnDecoration, 7)                  \
  X(Pathway, 8)                         \
  X(Wallpaper, 9)                       \
  X(Flooring, 10)                       \
  X(Trim, 11)                           \
  X(WallDecoration, 12)                 \
  X(FloorDecoration, 13)                \
  X(CornerDecoration, 14)               \
  X(House, 15)                          \
  X(Scroll, 16)                         \
  X(DeathAnimation, 17)                 \
  X(Potion, 18)                         \
  X(Map, 19)                            \
  X(TrinketBoostOrSkip, 20)             \
  X(AccountFeature, 99)                 \
  X(CursedScroll, 200)
ZIRE_ENUM(ItemTypeCategory, int32_t, ZIRE_HOME_ITEM_TYPE_CATEGORY)

}  // namespace Home::Shared::Enums

namespace Home::Messages::Incoming {

// The values are spaced in hundreds, with 400 absent, and the ranked group runs without a gap from
// 600 to 605, so the digit at the end of a ranked name is its number minus 600: 603 gives 3. A
// value such as 605 does not fit in one byte, unlike the message type, which is read from a single
// byte of the frame. When editing a list, keep the backslash on each row but the last, and put no
// // comment between rows: lines are joined before comments are removed, so it would swallow the
// rows that follow.
#define ZIRE_HOME_LOGIN_POPUP_TYPE(X) \
  X(None, 0)                          \
  X(RAF, 100)                         \
  X(NUE, 200)                         \
  X(ADMIN, 300)                       \
  X(REPORT_PROCESSED, 500)            \
  X(RANKED_REWARDS_0, 600)            \
  X(RANKED_REWARDS_1, 601)            \
  X(RANKED_REWARDS_2, 602)            \
  X(RANKED_REWARDS_3, 603)            \
  X(RANKED_REWARDS_4, 604)            \
  X(RANKED_REWARDS_5, 605)
// A switch over this type needs a default branch. With int32_t as the underlying type, C++ keeps a
// number such as 400 unchanged in a cast, though no enumerator has it. Integer division by 100
// tells the groups apart: 600 and 605 both give 6, REPORT_PROCESSED gives 5 and ADMIN gives 3. A
// value-initialised LoginPopupType is None, so a field that was never filled in does not pass for
// one of the other entries.
ZIRE_ENUM(LoginPopupType, int32_t, ZIRE_HOME_LOGIN_POPUP_TYPE)

}  // namespace Home::Messages::Incoming

namespace Home::Shop {

// Numbering starts at 1 in the three lists of this namespace, so 0 names no enumerator, and a
// zero-initialised value is none of the listed sources or results. The lists overlap in number
// while differing in meaning: 2 is RedeemCode as a PackageSource, Promo as a ResultSource and
// UnknownProduct as a ResultCode. The separate types keep the compiler from accepting one where
// another is expected, a protection that is lost once the value is handled as a bare int32_t.
#define ZIRE_HOME_PACKAGE_SOURCE(X) \
  X(Admin, 1)                       \
  X(RedeemCode, 2)                  \
  X(ReferAFriend, 3)                \
  X(NewUserExperience, 4)
// The list is passed by its macro name, without arguments, so that ZIRE_ENUM can expand it with a
// row macro of its own; the list has to be defined before this line. Macros ignore namespaces, so
// a list name must be unique among all headers included together. In ResultCode below, the numbers
// carry no ranking: Eligible is 5, between InsufficientFunds at 4 and MaxQuantity at 6, so results
// are told apart by equality and not by range. Its row 3 keeps a name for that number; without the
// row, 3 would still be a possible value but would print as a number.
ZIRE_ENUM(PackageSource, int32_t, ZIRE_HOME_PACKAGE_SOURCE)

#define ZIRE_HOME_RESULT_SOURCE(X) \
  X(Shop, 1)                       \
  X(Promo, 2)                      \
  X(Gift, 3)
ZIRE_ENUM(ResultSource, int32_t, ZIRE_HOME_RESULT_SOURCE)

#define ZIRE_HOME_RESULT_CODE(X) \
  X(AlreadyOwned, 1)             \
  X(UnknownProduct, 2)           \
  X(_UNUSED_InvalidPrice, 3)     \
  X(InsufficientFunds, 4)        \
  X(Eligible, 5)                 \
  X(MaxQuantity, 6)              \
  X(NotAvailable, 7)             \
  X(InvalidUserPermission, 8)    \
  X(MissingCharacterForSkin, 9)  \
  X(PromotionExpired, 10)
ZIRE_ENUM(ResultCode, int32_t, ZIRE_HOME_RESULT_CODE)

}  // namespace Home::Shop

namespace Server::Shared::State {

// This list and Home::Shop::PackageSource have similar names under different numbers: Admin is 1
// there and ADMIN is 3 here, RedeemCode 2 against REDEEM_CODE 5, ReferAFriend 3 against
// FRIEND_REFERAL 11, and NewUserExperience 4 against NEW_USER_EXPERIENCE 12. Going from one to the
// other needs a mapping by name, since casting ReferAFriend, 3, would give ADMIN. The spelling
// FRIEND_REFERAL is also the text in the name table, so renaming the enumerator changes what the
// logs print.
#define ZIRE_HOME_CURRENCY_SOURCE(X) \
  X(NONE, 0)                         \
  X(SHOP, 1)                         \
  X(ACHIEVEMENT, 2)                  \
  X(ADMIN, 3)                        \
  X(DAILY_WIN, 4)                    \
  X(REDEEM_CODE, 5)                  \
  X(CAULDRON_DAILY, 6)               \
  X(CAULDRON_WEEKLY, 7)              \
  X(WIN_GAME, 8)                     \
  X(LOSE_GAME, 9)                    \
  X(DRAW_GAME, 10)                   \
  X(FRIEND_REFERAL, 11)              \
  X(NEW_USER_EXPERIENCE, 12)         \
  X(DEATH, 13)                       \
  X(BET, 14)                         \
  X(ZERA_ELDER, 15)
// The list runs from 0 to 15 without a gap, so the next free number is 16. C++ allows two
// enumerators of one enumeration to share a number, so the declaration itself does not guard
// against reusing one, and the two sources could then no longer be told apart. CurrencyType below
// agrees with ItemTypeCategory on ZeraPoints, which is 1 in both, but the match ends there: 2 is
// USD in the one and AccountItem in the other, so the two are not interchangeable.
ZIRE_ENUM(CurrencySource, int32_t, ZIRE_HOME_CURRENCY_SOURCE)

#define ZIRE_HOME_CURRENCY_TYPE(X) \
  X(None, 0)                       \
  X(ZeraPoints, 1)                 \
  X(USD, 2)                        \
  X(GhostPoints, 3)
ZIRE_ENUM(CurrencyType, int32_t, ZIRE_HOME_CURRENCY_TYPE)

}  // namespace Server::Shared::State

namespace Friends {

// ---- friends ----

#define ZIRE_FRIEND_MESSAGE_TYPE(X) \
  X(Not_Set, -1)                    \
  X(Add, 0)                         \
  X(Confirm, 1)                     \
  X(Decline, 2)                     \
  X(Remove, 3)                      \
  X(Message, 4)                     \
  X(Update, 5)                      \
  X(Add_Failed, 6)                  \
  X(Add_Success, 7)                 \
  X(Notification, 8)                \
  X(Remove_Failed, 9)               \
  X(Game_Invite, 10)
// Not_Set is -1, so the underlying type has to be signed; an unsigned one could not represent it.
// The unset state is therefore not the zero value: a value-initialised FriendMessageType equals
// Add, and a holder that means no type yet has to be given Not_Set explicitly. FriendStatus below
// differs, as its lowest value is OFFLINE at 1 and zero names nothing. Its order is no scale of
// activity either: AWAY_FROM_KEYBOARD is 4, between ACTIVE at 3 and ACTIVE_GAME at 5, so a test
// for ACTIVE or higher would count a friend who is away.
ZIRE_ENUM(FriendMessageType, int32_t, ZIRE_FRIEND_MESSAGE_TYPE)

#define ZIRE_FRIEND_STATUS(X) \
  X(OFFLINE, 1)               \
  X(ONLINE, 2)                \
  X(ACTIVE, 3)                \
  X(AWAY_FROM_KEYBOARD, 4)    \
  X(ACTIVE_GAME, 5)           \
  X(IN_LOBBY, 6)
ZIRE_ENUM(FriendStatus, int32_t, ZIRE_FRIEND_STATUS)

}  // namespace Friends
