#pragma once
// The keys of the home screens' texts that are composed from a stem and a number. Each stem is
// written once here, and `Composed` walks every value a stem is completed with, so the
// string-table check and the screens agree on what a key looks like.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace HomeTextKeys {

inline constexpr std::string_view kLoginStatus = "GUI_LOGIN_STATUS_";
inline constexpr std::string_view kConnectionStatus = "GUI_CONNECTION_STATUS_";
inline constexpr std::string_view kRegistrationError = "GUI_ERROR_REG_";

std::string Numbered(std::string_view stem, int64_t number);

// The login statuses with a text of their own, every connection status's plain text (a reason's
// text is the server's to have), every registration status but success.
std::vector<std::string> Composed();

}  // namespace HomeTextKeys
