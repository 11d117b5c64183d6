#pragma once
// Client text helpers: the user-name format rule of registration and name change, link
// detection for chat and friend messages, the expansion of role tags inside localised texts,
// UTF-8 decoding of message payloads, and the stored-value scrambler of the local store.

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace Home::Utils {

// Trimmed length of a user name, in UTF-16 code units, inclusive.
struct UsernameLengthLimits {
  int minimum;
  int maximum;
  friend bool operator==(const UsernameLengthLimits&, const UsernameLengthLimits&) = default;
};

class StringUtils {
 public:
  StringUtils() = delete;

  // What ContainsLink looks for, in order, ignoring case.
  static constexpr std::array<std::string_view, 19> LinkPatterns = {
      "http:/",  "https:/", "pop3:/", "smtp:/", "imap:/",      "mailto:/",    "ftp:/",
      "sftp:/",  "ssh:/",   "ws:/",   "wss:/",  "file:/",      "www.",        ".com",
      "twitch.tv/", "discord.gg/", "youtu.be/", "bit.ly/", "prnt.sc/"};

  // A role tag is "%name_role" + a decimal role number + "%". Expansion fetches the localised
  // role name, which may hold tags of its own; nesting deeper than this is left unexpanded.
  static constexpr int MaxRoleTagDepth = 4;
  // Role names fetched by one expansion, nested ones included, before the rest are left as tags.
  static constexpr int MaxRoleTagLookups = 256;

  // The UTF-8 text of the bytes from `offset` to the end (invalid sequences become U+FFFD).
  // An offset outside the bytes gives the empty text.
  static std::string BytesToString(std::span<const uint8_t> bytes, int32_t offset);

  // True when the text holds any of LinkPatterns, ignoring case.
  static bool ContainsLink(std::string_view text);

  // Replaces every role tag by the localised text of "GUI_ROLENAME_" + the number. The empty
  // text logs "ReplaceRoleTagWithRoleText String is null!" and gives the empty text. A tag that
  // is malformed, nested too deep or over the lookup budget stays as it is, with one warning
  // for the whole expansion.
  static std::string ReplaceRoleTagWithRoleText(std::string_view text);

  // Whether a user name has an acceptable form for the current interface language: its trimmed
  // length within the language's limits, then, in English for the account's own name, only
  // ASCII letters and digits with at least one letter; otherwise the localisation service's
  // per-language character check decides.
  static bool IsUsernameValidFormat(std::string_view name, bool allowDigits, bool allowSpaces, bool otherAccountName);

  static UsernameLengthLimits GetUsernameLengthLimits(int language);

  // Exclusive-or of every UTF-16 code unit with the low 16 bits of the key; applying it twice
  // gives the input back. The UTF-8 form is exact as long as no unit lands in the surrogate
  // range (a lone surrogate cannot be kept in UTF-8 and becomes U+FFFD); the UTF-16 form is
  // always exact.
  static std::string SimpleEncryptDecrypt(std::string_view szText, int32_t szEncryptionKey);
  static std::u16string SimpleEncryptDecrypt(std::u16string_view szText, int32_t szEncryptionKey);
};

}  // namespace Home::Utils
