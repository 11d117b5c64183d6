#pragma once
// The addresses of the product's own pages: the legal notices the registration links to, the
// channels and help and bug-report pages of the settings popup. None is built into the client:
// each comes from the local configuration (client.cfg, "Url." and the page's name); the help
// page, which the text tables already carry, falls back to its text key there. A page with no
// address does not exist for this installation: its button or link is hidden.
//
// Only an address that libcurl reads as http or https with a host and without user info is
// opened, and only through the platform's URL opener; nothing a player types ever becomes one.
//
// Main thread only.

#include <functional>
#include <string>
#include <string_view>

class LocalConfig;

namespace WebLinks {

struct Link {
  std::string_view configKey;  // in the local configuration
  std::string_view textKey;    // in the text tables; empty: configured only
};

inline constexpr Link TermsOfUse{"Url.TermsOfUse", ""};
inline constexpr Link Eula{"Url.Eula", ""};
inline constexpr Link PrivacyPolicy{"Url.PrivacyPolicy", ""};
inline constexpr Link Discord{"Url.Discord", ""};
inline constexpr Link Facebook{"Url.Facebook", ""};
inline constexpr Link Reddit{"Url.Reddit", ""};
inline constexpr Link TikTok{"Url.TikTok", ""};
inline constexpr Link YouTube{"Url.YouTube", ""};
inline constexpr Link Twitter{"Url.Twitter", ""};
inline constexpr Link Steam{"Url.Steam", ""};
inline constexpr Link Help{"Url.Help", "GUI_URL_VIEW_HELP"};
inline constexpr Link ReportBug{"Url.ReportBug", ""};

// The legal notice a link id of the agreement text names: "privacy_policy", "eula", and the
// terms of use for any other id.
const Link& Notice(std::string_view noticeId);

// `texts(key, text)` gives a text table's entry when it exists.
using TextLookup = std::function<bool(std::string_view key, std::string& text)>;

// The configured address, else the text table's (for a link with a text key), trimmed; empty
// when neither has one.
std::string Address(const Link& link, const LocalConfig& config, const TextLookup& texts);
// The same from the installation's configuration and the loaded text tables.
std::string Address(const Link& link);

// Whether an address may be opened: http or https as libcurl parses it, with a host, no user
// info.
bool IsOpenable(const std::string& address);

// Opens the page through the platform's URL opener. An empty address opens nothing; one that
// may not be opened is refused with a warning naming the link, never the address. Returns
// whether the opener was called.
bool Open(const Link& link);
bool OpenAddress(const Link& link, const std::string& address);

}  // namespace WebLinks
