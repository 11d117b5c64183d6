// The product's page addresses: the installation's configuration first, then the text tables,
// nothing built in; and only an http or https page, as libcurl reads it, reaches the opener.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "client/shell/LocalConfig.h"
#include "client/shell/WebLinks.h"
#include "platform/device/Browser.h"

namespace {

struct BrowserScope {
  BrowserScope() { platform::device::SetCurrentBrowser(&browser); }
  ~BrowserScope() { platform::device::SetCurrentBrowser(nullptr); }
  platform::device::RecordingBrowser browser;
};

WebLinks::TextLookup Texts(std::map<std::string, std::string> texts) {
  return [texts](std::string_view key, std::string& text) {
    const auto found = texts.find(std::string(key));
    if (found == texts.end()) return false;
    text = found->second;
    return true;
  };
}

TEST(WebLinksTest, TheConfigurationWinsOverTheTextTablesAndNothingMeansNoPage) {
  const auto texts = Texts({{"GUI_URL_VIEW_HELP", " https://text.example/help "}, {"Url.Reddit", "https://text.example/r"}});
  const LocalConfig config = LocalConfig::FromText("Url.Discord = https://config.example/d\nUrl.Help =\n");
  EXPECT_EQ(WebLinks::Address(WebLinks::Discord, config, texts), "https://config.example/d");
  EXPECT_EQ(WebLinks::Address(WebLinks::Help, config, texts), "") << "a configured empty address takes the page away";
  EXPECT_EQ(WebLinks::Address(WebLinks::Help, LocalConfig::FromText(""), texts), "https://text.example/help") << "trimmed";
  EXPECT_EQ(WebLinks::Address(WebLinks::Reddit, LocalConfig::FromText(""), texts), "")
      << "a page without a text key is configured or absent";
  EXPECT_EQ(WebLinks::Address(WebLinks::TikTok, config, texts), "") << "neither has one";
  EXPECT_EQ(&WebLinks::Notice("privacy_policy"), &WebLinks::PrivacyPolicy);
  EXPECT_EQ(&WebLinks::Notice("eula"), &WebLinks::Eula);
  EXPECT_EQ(&WebLinks::Notice("anything"), &WebLinks::TermsOfUse);
}

TEST(WebLinksTest, OnlyHttpAndHttpsPagesWithAHostAndNoUserInfoAreOpened) {
  struct Case {
    const char* address;
    bool opened;
  };
  const std::vector<Case> cases = {
      {"https://example.org/help", true},
      {"HTTPS://Example.org/help?x=1#top", true},
      {"http://example.org/", true},
      {"javascript:alert(1)", false},
      {"file:///etc/passwd", false},
      {"ftp://example.org/", false},
      {"https://user:secret@example.org/", false},
      {"https://", false},
      {"example.org/help", false},
      {"https://exa mple.org/", false},
      {"https://example.org/\n--flag", false},
      {"", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.address);
    BrowserScope scope;
    EXPECT_EQ(WebLinks::IsOpenable(c.address), c.opened);
    EXPECT_EQ(WebLinks::OpenAddress(WebLinks::Help, c.address), c.opened);
    EXPECT_EQ(scope.browser.opened, c.opened ? std::vector<std::string>{c.address} : std::vector<std::string>{});
  }
}

}  // namespace
