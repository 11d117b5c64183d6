/*
 * Turns a named link into an address and hands it to the platform opener. Open resolves the link
 * with the one-argument Address, which feeds the local configuration and the text tables into the
 * three-argument form. OpenAddress then puts the result through IsOpenable before calling OpenURL.
 * No state is kept here between calls.
 */
#include "client/shell/WebLinks.h"

#include <optional>

#include "client/shell/HomeLocalizationService.h"
#include "client/shell/HomeServices.h"
#include "client/shell/LocalConfig.h"
#include "client/shell/Service.h"
#include "platform/core/PlatformLog.h"
#include "platform/device/Browser.h"
#include "platform/net/HttpClient.h"

namespace WebLinks {

namespace {

// Inner spaces stay: for "\t ab c\n" first is 2 and last is 5, so four characters from index 2
// give "ab c".
std::string Trimmed(std::string_view text) {
  const size_t first = text.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos) return {};
  const size_t last = text.find_last_not_of(" \t\r\n");
  return std::string(text.substr(first, last - first + 1));
}

}  // namespace

const Link& Notice(std::string_view noticeId) {
  if (noticeId == "privacy_policy") return PrivacyPolicy;
  if (noticeId == "eula") return Eula;
  return TermsOfUse;
}

std::string Address(const Link& link, const LocalConfig& config, const TextLookup& texts) {
  // A configured key wins even when its value is blank: the result is then empty and the text
  // table is not asked.
  if (config.Has(link.configKey)) return Trimmed(config.Get(link.configKey));
  std::string text;
  // Calling an empty std::function throws, so `texts` is tested first.
  if (!link.textKey.empty() && texts && texts(link.textKey, text)) return Trimmed(text);
  return {};
}

std::string Address(const Link& link) {
  const TextLookup texts = [](std::string_view key, std::string& text) {
    return Service::Exists() && Service::Home().LocalizationService().TryGetString(key, text);
  };
  return Address(link, LocalConfig::LoadDefault(), texts);
}

bool IsOpenable(const std::string& address) {
  const std::optional<platform::net::ParsedAddress> parsed = platform::net::ParseAddress(address);
  if (!parsed || parsed->hasUserInfo || parsed->host.empty()) return false;
  return parsed->scheme == "https" || parsed->scheme == "http";
}

bool OpenAddress(const Link& link, const std::string& address) {
  // No warning here: an empty address just means the page is not configured.
  if (address.empty()) return false;
  if (!IsOpenable(address)) {
    platform::PlatformLog(platform::LogLevel::Warning,
                          "WebLinks: the address of " + std::string(link.configKey) + " is not an http or https page; not opened.");
    return false;
  }
  return platform::device::OpenURL(address);
}

bool Open(const Link& link) { return OpenAddress(link, Address(link)); }

}  // namespace WebLinks
