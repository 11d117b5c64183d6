#include "foundation/text/StringUtils.h"

#include <algorithm>
#include <map>

#include "foundation/extensions/HomeServicesSeams.h"
#include "foundation/text/NumberText.h"
#include "foundation/text/TextCompare.h"
#include "platform/core/PlatformLog.h"
#include "platform/text/Utf.h"

namespace Home::Utils {
namespace {

constexpr std::string_view kRoleTag = "%name_role";

// One expansion and the ones it causes through the localisation service share this state, so
// the depth, the lookup budget and the single warning cover the whole nest.
struct RoleTagExpansion {
  int depth = 0;
  int lookups = 0;
  bool warned = false;
};
thread_local RoleTagExpansion t_expansion;

void WarnRoleTagOnce(std::string_view why, std::string_view tag) {
  if (t_expansion.warned) return;
  t_expansion.warned = true;
  std::string line = "ReplaceRoleTagWithRoleText left a role tag as it is (";
  line.append(why).append("): ");
  line.append(platform::text::CutUtf8Bytes(tag, 64));
  platform::PlatformLog(platform::LogLevel::Warning, line);
}

}  // namespace

std::string StringUtils::BytesToString(std::span<const uint8_t> bytes, int32_t offset) {
  if (offset < 0 || static_cast<size_t>(offset) > bytes.size()) return {};
  const auto rest = bytes.subspan(static_cast<size_t>(offset));
  return platform::text::SanitizeUtf8(std::string_view(reinterpret_cast<const char*>(rest.data()), rest.size()));
}

bool StringUtils::ContainsLink(std::string_view text) {
  // Every chat line is checked: the text is folded once into a buffer of the thread's own, and
  // the patterns, lower-case ASCII that folding leaves as it is, are compared as they stand.
  thread_local std::u32string folded;
  TextCompare::FoldCaseInto(text, folded);
  for (std::string_view pattern : LinkPatterns) {
    const auto at = std::search(folded.begin(), folded.end(), pattern.begin(), pattern.end(),
                                [](char32_t c, char p) { return c == static_cast<unsigned char>(p); });
    if (at != folded.end()) return true;
  }
  return false;
}

std::string StringUtils::ReplaceRoleTagWithRoleText(std::string_view text) {
  if (text.empty()) {
    platform::PlatformLog(platform::LogLevel::Warning, "ReplaceRoleTagWithRoleText String is null!");
    return {};
  }
  const bool outermost = t_expansion.depth == 0;
  if (outermost) t_expansion = RoleTagExpansion{};
  if (text.find(kRoleTag) == std::string_view::npos) return std::string(text);
  if (t_expansion.depth >= MaxRoleTagDepth) {
    WarnRoleTagOnce("nested too deep", text.substr(text.find(kRoleTag)));
    return std::string(text);
  }
  struct DepthScope {
    DepthScope() { ++t_expansion.depth; }
    ~DepthScope() { --t_expansion.depth; }
  } scope;

  // One pass from left to right. Role names come back already expanded, so what was put in is
  // never searched again; that is what keeps a name holding its own tag from looping.
  std::map<std::string, std::string, std::less<>> names;
  std::string out;
  size_t pos = 0;
  while (true) {
    const size_t start = text.find(kRoleTag, pos);
    if (start == std::string_view::npos) break;
    const size_t close = text.find('%', start + kRoleTag.size());
    if (close == std::string_view::npos) {
      WarnRoleTagOnce("no closing %", text.substr(start));
      break;
    }
    const std::string_view tag = text.substr(start, close - start + 1);
    const auto number = NumberText::ParseInt32(text.substr(start + kRoleTag.size(), close - start - kRoleTag.size()));
    if (!number) {
      // Keep the opening "%" and look again just after it: the closing "%" may open a good tag.
      WarnRoleTagOnce("no role number", tag);
      out.append(text.substr(pos, start + 1 - pos));
      pos = start + 1;
      continue;
    }
    auto it = names.find(tag);
    if (it == names.end()) {
      if (t_expansion.lookups >= MaxRoleTagLookups) {
        WarnRoleTagOnce("too many role names", tag);
        out.append(text.substr(pos, close + 1 - pos));
        pos = close + 1;
        continue;
      }
      ++t_expansion.lookups;
      std::string name = HomeServicesSeams::Localization().GetLocalizedString("GUI_ROLENAME_" + std::to_string(*number));
      it = names.emplace(std::string(tag), std::move(name)).first;
    }
    out.append(text.substr(pos, start - pos));
    out.append(it->second);
    pos = close + 1;
  }
  out.append(text.substr(pos));
  return out;
}

UsernameLengthLimits StringUtils::GetUsernameLengthLimits(int language) {
  switch (language) {
    case 1:   // SIMPLIFIED_CHINESE
    case 5:   // JAPANESE
    case 10:  // KOREAN
      return {1, 8};
    case 2:  // RUSSIAN
      return {3, 10};
    default:  // ENGLISH, the other Latin-script languages and any unknown number
      return {3, 20};
  }
}

bool StringUtils::IsUsernameValidFormat(std::string_view name, bool allowDigits, bool allowSpaces, bool otherAccountName) {
  auto& localization = HomeServicesSeams::Localization();
  const int language = localization.SelectedUILanguageId();
  const UsernameLengthLimits limits = GetUsernameLengthLimits(language);
  const std::string_view trimmed = TextCompare::TrimWhiteSpace(name);
  if (trimmed.empty()) return false;
  const size_t length = platform::text::Utf16Length(trimmed);
  if (length < static_cast<size_t>(limits.minimum) || length > static_cast<size_t>(limits.maximum)) return false;

  if (language == HomeServicesSeams::DEFAULT_LANGUAGE_ENGLISH && !otherAccountName) {
    // ASCII letters and digits only, at least one letter; the untrimmed name, so a leading
    // space fails here although the length test passed.
    bool letter = false;
    for (char c : name) {
      const bool isLetter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
      if (!isLetter && !(c >= '0' && c <= '9')) return false;
      letter = letter || isLetter;
    }
    return letter;
  }
  return localization.IsCharactersInNameValid(name, allowDigits, allowSpaces, otherAccountName);
}

std::u16string StringUtils::SimpleEncryptDecrypt(std::u16string_view szText, int32_t szEncryptionKey) {
  const auto key = static_cast<char16_t>(static_cast<uint32_t>(szEncryptionKey) & 0xFFFFu);
  std::u16string out;
  out.reserve(szText.size());
  for (char16_t unit : szText) out.push_back(static_cast<char16_t>(unit ^ key));
  return out;
}

std::string StringUtils::SimpleEncryptDecrypt(std::string_view szText, int32_t szEncryptionKey) {
  return platform::text::Utf16ToUtf8(SimpleEncryptDecrypt(platform::text::Utf8ToUtf16(szText), szEncryptionKey));
}

}  // namespace Home::Utils
