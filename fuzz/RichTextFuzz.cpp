// Feeds arbitrary text to the helpers that read text written by other players, the server or
// content: the link markup, the link-target reader, the web-address check, the colour and
// number parsers, tag stripping and title casing. None may crash or read out of bounds; the
// link markup may only ever hand http or https addresses to the browser.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "foundation/extensions/ClientExtensions.h"
#include "foundation/text/HtmlColor.h"
#include "foundation/text/RichTextUtils.h"
#include "platform/core/PlatformLog.h"
#include "platform/device/Browser.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static platform::device::RecordingBrowser browser;
  static const bool quiet = [] {
    platform::SetPlatformLogSink([](platform::LogLevel, std::string_view) {});
    platform::device::SetCurrentBrowser(&browser);
    return true;
  }();
  (void)quiet;
  const std::string_view input(reinterpret_cast<const char*>(data), size);

  if (auto linked = RtxUtils::LinkifyText(input, "#FFFFFF")) {
    if (auto target = RtxUtils::GetLinkTarget(*linked)) {
      browser.opened.clear();
      platform::device::OpenURL(*target);
      for (const std::string& url : browser.opened)
        if (!platform::device::IsWebUrl(url)) std::abort();
    }
  }
  (void)RtxUtils::GetLinkTarget(input);
  platform::Color color;
  (void)TryParseHtmlColor(input, color);
  (void)ExtensionMethods::ParseColor(input, platform::Color::White());
  (void)ExtensionMethods::ParseFloat(input, 0.0f);
  if (ExtensionMethods::StripHtmlTags(input).size() > input.size()) std::abort();
  (void)ExtensionMethods::ToTitleCase(input);
  (void)ExtensionMethods::ReplaceFirstOccurrence(input, "<", ">");
  return 0;
}
