/*
 * Builds text keys by putting a decimal number after a stem, and lists the composed keys from
 * named enum values and numeric ranges. The ranges end at named enum values, so a status added
 * beyond them gets no key in the list until it is added here.
 */
#include "client/home/HomeTextKeys.h"

#include "platform/core/EnumNames.h"
#include "protocol/home/HomeEnums.h"
#include "protocol/home/HomeMessageEnums.h"

namespace HomeTextKeys {

// The number is written without padding: the stem "GUI_ERROR_REG_" with 7 gives "GUI_ERROR_REG_7".
std::string Numbered(std::string_view stem, int64_t number) { return std::string(stem) + std::to_string(number); }

std::vector<std::string> Composed() {
  using namespace Home::Shared::Enums;
  std::vector<std::string> keys;
  for (LoginStatus s : {LoginStatus::InvalidClientVersion, LoginStatus::InvalidPlatform, LoginStatus::InvalidUsername,
                        LoginStatus::InvalidSteamId, LoginStatus::SteamAuthTicketInvalid, LoginStatus::InvalidLoginType})
    keys.push_back(Numbered(kLoginStatus, static_cast<int64_t>(s)));
  // Counts through the numeric values with both ends included, so a gap in the enum would still
  // produce a key.
  for (int32_t s = 0; s <= static_cast<int32_t>(ConnectionStatus::AccountDeletionProcessed); ++s)
    keys.push_back(Numbered(kConnectionStatus, s));
  keys.push_back(Numbered(kConnectionStatus, static_cast<int64_t>(ConnectionStatus::DirectMessage)));
  // Starting at 1 leaves out value 0; the first key made here is "GUI_ERROR_REG_1".
  for (int32_t s = 1; s <= static_cast<int32_t>(RegistrationStatus::LinkTokenExpiredOrInvalid); ++s)
    keys.push_back(Numbered(kRegistrationError, s));
  return keys;
}

}  // namespace HomeTextKeys
