/*
 * Expands the list macros of the header a second time, here in one source file, so that the names
 * belonging to each enumeration are defined once for the program and not again in each file that
 * includes the header.
 */
#include "protocol/home/HomeMessageEnums.h"

namespace Home::Shared::Enums {

// These lines stand in the namespace that declares their enumerations, because the type names are
// written unqualified.
ZIRE_RULES_DEFINE_NAMES(RegistrationStatus, RegistrationStatus, ZIRE_HOME_REGISTRATION_STATUS)
ZIRE_RULES_DEFINE_NAMES(ReconnectStatus, ReconnectStatus, ZIRE_HOME_RECONNECT_STATUS)
ZIRE_RULES_DEFINE_NAMES(NameChangeResultCode, NameChangeResultCode, ZIRE_HOME_NAME_CHANGE_RESULT_CODE)
ZIRE_RULES_DEFINE_NAMES(RedeemResult, RedeemResult, ZIRE_HOME_REDEEM_RESULT)
ZIRE_RULES_DEFINE_NAMES(TrialCommands, TrialCommands, ZIRE_HOME_TRIAL_COMMANDS)
ZIRE_RULES_DEFINE_NAMES(TrialResponse, TrialResponse, ZIRE_HOME_TRIAL_RESPONSE)
ZIRE_RULES_DEFINE_NAMES(SystemCommand, SystemCommand, ZIRE_HOME_SYSTEM_COMMAND)
ZIRE_RULES_DEFINE_NAMES(ModStatus, ModStatus, ZIRE_HOME_MOD_STATUS)
ZIRE_RULES_DEFINE_NAMES(ItemTypeCategory, ItemTypeCategory, ZIRE_HOME_ITEM_TYPE_CATEGORY)

}  // namespace Home::Shared::Enums

namespace Home::Messages::Incoming {

ZIRE_RULES_DEFINE_NAMES(LoginPopupType, LoginPopupType, ZIRE_HOME_LOGIN_POPUP_TYPE)

}  // namespace Home::Messages::Incoming

namespace Home::Shop {

ZIRE_RULES_DEFINE_NAMES(PackageSource, PackageSource, ZIRE_HOME_PACKAGE_SOURCE)
ZIRE_RULES_DEFINE_NAMES(ResultSource, ResultSource, ZIRE_HOME_RESULT_SOURCE)
ZIRE_RULES_DEFINE_NAMES(ResultCode, ResultCode, ZIRE_HOME_RESULT_CODE)

}  // namespace Home::Shop

namespace Server::Shared::State {

ZIRE_RULES_DEFINE_NAMES(CurrencySource, CurrencySource, ZIRE_HOME_CURRENCY_SOURCE)
ZIRE_RULES_DEFINE_NAMES(CurrencyType, CurrencyType, ZIRE_HOME_CURRENCY_TYPE)

}  // namespace Server::Shared::State

namespace Friends {

// An enumeration added to the header needs a line here as well, given the same list macro, so that
// its names and numbers cannot drift apart.
ZIRE_RULES_DEFINE_NAMES(FriendMessageType, FriendMessageType, ZIRE_FRIEND_MESSAGE_TYPE)
ZIRE_RULES_DEFINE_NAMES(FriendStatus, FriendStatus, ZIRE_FRIEND_STATUS)

}  // namespace Friends
