#pragma once
// Enumerator names keep the mixed spellings the home server uses: they are fixed by the wire format.
// The home protocol's type numbers and the enumerations of the sign-in records, each written
// once with its name table so logs print names. A number read from the wire that names no
// enumerator stays that number and prints as a number.

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/core/EnumNames.h"

#define ZIRE_HOME_OUTGOING_TYPES(X) \
  X(None, 0)                        \
  X(Login, 1)                       \
  X(RegisterAccount, 2)             \
  X(SystemCommand, 3)               \
  X(DeveloperLogin, 4)              \
  X(Reconnect, 5)                   \
  X(RequestNameChange, 6)           \
  X(RedeemCode, 7)                  \
  X(PurchaseProduct, 8)             \
  X(RequestGame, 9)                 \
  X(CreateGame, 10)                 \
  X(RequestGameBrowserInfo, 11)     \
  X(RequestGameFromBrowser, 12)     \
  X(TrialInfo, 14)                  \
  X(SendFriendMessage, 15)          \
  X(CustomizationSettingsMessage, 16) \
  X(ContentCreatorCode, 17)         \
  X(RequestCauldronStatus, 18)      \
  X(RequestCauldronComplete, 19)    \
  X(RankedQueueResponse, 21)        \
  X(SetZeraElder, 22)               \
  X(RequestLinkCode, 23)            \
  X(ModderApiQuery, 24)             \
  X(AccountDelete, 26)              \
  X(Ping, 127)

#define ZIRE_HOME_INCOMING_TYPES(X)   \
  X(None, 0)                          \
  X(ConnectionStatus, 1)              \
  X(RegistrationResult, 2)            \
  X(LoginResult, 3)                   \
  X(ServerDisconnect, 4)              \
  X(LoadHomePage, 5)                  \
  X(GeneralNotification, 6)           \
  X(SystemMessage, 7)                 \
  X(ModeratorMessage, 8)              \
  X(UserInformation, 9)               \
  X(ReconnectResult, 10)              \
  X(NameChangeResult, 11)             \
  X(ForceNameChange, 12)              \
  X(PurchasedAccountItems, 13)        \
  X(AccountItemConsumed, 14)          \
  X(ProductPurchaseResult, 15)        \
  X(PurchasedCharacterSkins, 16)      \
  X(UpdateZeraPoints, 17)             \
  X(PurchasedCharacters, 18)          \
  X(PurchasedPets, 19)                \
  X(AlreadyEarnedAchievements, 20)    \
  X(EarnedAchievement, 21)            \
  X(RedeemMessage, 22)                \
  X(PackageGrant, 23)                 \
  X(ConnectToCell, 24)                \
  X(GameBrowserInfo, 25)              \
  X(LoginPopup, 26)                   \
  X(TrialInfo, 27)                    \
  X(FriendListMessage, 28)            \
  X(FriendMessage, 29)                \
  X(LoginNotifications, 30)           \
  X(AccountFeatures, 31)              \
  X(LawnDecorationsOwned, 32)         \
  X(PathwaysOwned, 33)                \
  X(WallpaperOwned, 34)               \
  X(FlooringOwned, 35)                \
  X(TrimOwned, 36)                    \
  X(WallDecorationOwned, 37)          \
  X(FloorDecorationOwned, 38)         \
  X(CornerDecorationOwned, 39)        \
  X(HousesOwned, 40)                  \
  X(ScrollsOwned, 41)                 \
  X(DeathAnimationsOwned, 42)         \
  X(CauldronStatus, 43)               \
  X(GameTimeout, 44)                  \
  X(LeaveRankedQueue, 46)             \
  X(AcceptRankedPopup, 47)            \
  X(StartRankedQueue, 48)             \
  X(MapsOwned, 49)                    \
  X(RankedResultsInfo, 50)            \
  X(UserStats, 51)                    \
  X(GlobalReportStats, 52)            \
  X(ActiveDailyGameMode, 53)          \
  X(CurrencyMultiplier, 54)           \
  X(ZeraElder, 55)                    \
  X(Subscriptions, 56)                \
  X(LinkCode, 57)                     \
  X(ModderApiQueryResults, 58)        \
  X(PurchasedTrinket, 59)             \
  X(TrinketResultInfo, 60)            \
  X(UserPromotionalOffer, 61)         \
  X(AccountDeletionProcessed, 62)

namespace Home {

// Client to server; the frame carries it as one byte.
enum class OutgoingMessageType : uint8_t { ZIRE_HOME_OUTGOING_TYPES(ZIRE_ENUM_MEMBER) };
// Server to client; the frame's first byte.
enum class IncomingMessageType : uint8_t { ZIRE_HOME_INCOMING_TYPES(ZIRE_ENUM_MEMBER) };

ZIRE_ENUM_TABLE(OutgoingMessageType, ZIRE_HOME_OUTGOING_TYPES)
ZIRE_ENUM_TABLE(IncomingMessageType, ZIRE_HOME_INCOMING_TYPES)

// The enumerator's name, or the number for a value without one.
ZIRE_ENUM_TO_STRING_FN(OutgoingMessageType, ToString)
ZIRE_ENUM_TO_STRING_FN(IncomingMessageType, ToString)
constexpr bool IsNamed(OutgoingMessageType type) { return platform::IsKnownEnum(type); }
constexpr bool IsNamed(IncomingMessageType type) { return platform::IsKnownEnum(type); }

// Frames that carry a sign-in code, ticket, password, session id or link code: the traffic
// log and parse failures show only their type and length.
bool CarriesCredentials(OutgoingMessageType type);
bool CarriesCredentials(IncomingMessageType type);

}  // namespace Home

namespace Home::Shared::Enums {

#define ZIRE_HOME_DISCONNECT_REASON(X) X(NetworkError, 0) X(UnexpectedError, 1) X(None, 2)
enum class DisconnectErrorReason : int32_t { ZIRE_HOME_DISCONNECT_REASON(ZIRE_ENUM_MEMBER) };

#define ZIRE_HOME_CONNECTION_STATUS(X) \
  X(VerifyingResolving, 0)             \
  X(VerifyingConnecting, 1)            \
  X(VerifyingHandshaking, 2)           \
  X(VerifyingStep1, 3)                 \
  X(VerifyingStep2, 4)                 \
  X(GenericFailure, 5)                 \
  X(Banned, 6)                         \
  X(Suspended, 7)                      \
  X(UnderMaintenance, 8)               \
  X(Frozen, 9)                         \
  X(IncorrectUserLevel, 10)            \
  X(DevOnlyLogin, 11)                  \
  X(AccountDeletionProcessed, 12)      \
  X(DirectMessage, 99)
enum class ConnectionStatus : int32_t { ZIRE_HOME_CONNECTION_STATUS(ZIRE_ENUM_MEMBER) };

#define ZIRE_HOME_LOGIN_STATUS(X) \
  X(Success, 0)                   \
  X(Authenticating, 1)            \
  X(SteamAccountNotCreated, 2)    \
  X(GenericFailure, 3)            \
  X(InvalidClientVersion, 4)      \
  X(InvalidPlatform, 5)           \
  X(InvalidUsername, 6)           \
  X(InvalidSteamId, 7)            \
  X(SteamAuthTicketInvalid, 8)    \
  X(InvalidLoginType, 9)
enum class LoginStatus : int32_t { ZIRE_HOME_LOGIN_STATUS(ZIRE_ENUM_MEMBER) };

#define ZIRE_HOME_CONNECT_MESSAGE_REASON(X) \
  X(InvalidGameType, 1)                     \
  X(MustUseCode, 2)                         \
  X(InvalidCode, 3)                         \
  X(NoAvailableServers, 4)                  \
  X(NoServerByName, 5)                      \
  X(InvalidUserPermissions, 6)              \
  X(CanOnlyCreatePartiesOrCustom, 7)        \
  X(CouldNotCreateGame, 8)                  \
  X(GameIsFull, 9)                          \
  X(GameIsUnavailable, 10)                  \
  X(KickedFromLobby, 11)                    \
  X(GameNoLongerExists, 12)                 \
  X(RejectedByGameServer, 13)               \
  X(NotEnoughRoomForParty, 14)
enum class ConnectMessageReason : int32_t { ZIRE_HOME_CONNECT_MESSAGE_REASON(ZIRE_ENUM_MEMBER) };

#define ZIRE_HOME_LOGIN_TYPE(X) \
  X(Steam, 1)                   \
  X(SteamDeveloper, 2)          \
  X(Android, 3)                 \
  X(IOS, 4)                     \
  X(Epic, 5)
enum class LoginType : int32_t { ZIRE_HOME_LOGIN_TYPE(ZIRE_ENUM_MEMBER) };

#define ZIRE_HOME_PLATFORM(X) \
  X(STEAM, 1)                 \
  X(ANDROID, 2)               \
  X(IOS, 3)                   \
  X(EPIC, 4)
enum class Platform : int32_t { ZIRE_HOME_PLATFORM(ZIRE_ENUM_MEMBER) };

// The enumerator's name, or the number for a value without one.
#define ZIRE_HOME_ENUM_TO_STRING(Type, LIST) \
  ZIRE_ENUM_TABLE(Type, LIST)                \
  ZIRE_ENUM_TO_STRING_FN(Type, ToString)
ZIRE_HOME_ENUM_TO_STRING(DisconnectErrorReason, ZIRE_HOME_DISCONNECT_REASON)
ZIRE_HOME_ENUM_TO_STRING(ConnectionStatus, ZIRE_HOME_CONNECTION_STATUS)
ZIRE_HOME_ENUM_TO_STRING(LoginStatus, ZIRE_HOME_LOGIN_STATUS)
ZIRE_HOME_ENUM_TO_STRING(ConnectMessageReason, ZIRE_HOME_CONNECT_MESSAGE_REASON)
ZIRE_HOME_ENUM_TO_STRING(LoginType, ZIRE_HOME_LOGIN_TYPE)
ZIRE_HOME_ENUM_TO_STRING(Platform, ZIRE_HOME_PLATFORM)
#undef ZIRE_HOME_ENUM_TO_STRING

}  // namespace Home::Shared::Enums
