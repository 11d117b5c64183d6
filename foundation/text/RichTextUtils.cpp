/*
 * Turns link markup in label texts into rich-text link elements and opens the address when such a
 * label is clicked. LinkifyRtxTextField passes the label's text through LinkifyText, stores the
 * result and attaches a click handler; the click leads to OnLinkClick, which reads the address
 * back out of the label with GetLinkTarget. The label's text is thus the one place the address is
 * kept. The event system pointer is separate state, shared with the focus helpers of the header.
 */
#include "foundation/text/RichTextUtils.h"

#include <string>

#include "foundation/text/Replace.h"
#include "platform/core/PlatformLog.h"
#include "platform/device/Browser.h"

namespace {

// Not owned: nothing here deletes it, and it stays null until SetEventSystem is called.
IUiEventSystem* g_eventSystem = nullptr;

constexpr std::string_view kStartLink = "%startlink%";
constexpr std::string_view kEndLink = "%endlink%";
constexpr std::string_view kLinkText = "%linktext%";
constexpr std::string_view kEndLinkText = "%endlinktext%";
// Has no closing "%" because the colour value comes between the "=" and that sign.
constexpr std::string_view kStartColor = "%startcolor=";
constexpr std::string_view kEndColor = "%endcolor%";
constexpr std::string_view kUnderline = "%u%";
constexpr std::string_view kUnderlineEnd = "%uend%";
// The markup colour is a fixed seven characters, a hex colour with its "#".
constexpr size_t kMarkupColorLength = 7;

// Maps one byte to one byte and leaves non-ASCII bytes alone, so positions found in the folded
// view are valid in the original UTF-8 text.
char AsciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Position of `needle` (lower-case ASCII) in the text, letter case ignored.
size_t FindNoCase(std::string_view text, std::string_view needle, size_t from = 0) {
  if (needle.size() > text.size()) return std::string_view::npos;
  // The bound is written as a sum because `text.size() - needle.size()` is unsigned and would wrap
  // for a needle longer than the text. A `from` past the last possible start simply finds nothing.
  for (size_t i = from; i + needle.size() <= text.size(); ++i) {
    size_t k = 0;
    while (k < needle.size() && AsciiLower(text[i + k]) == needle[k]) ++k;
    if (k == needle.size()) return i;
  }
  return std::string_view::npos;
}

bool HoldsNoCase(std::string_view text, std::string_view needle) {
  return FindNoCase(text, needle) != std::string_view::npos;
}

}  // namespace

IUiEventSystem* RtxUtils::CurrentEventSystem() { return g_eventSystem; }
void RtxUtils::SetEventSystem(IUiEventSystem* eventSystem) { g_eventSystem = eventSystem; }

// Works by successive replacement on a copy. With address A, "%startlink%A%endlink%" becomes
// "%startlink%%endlink%", then "<link="A"></link>", and the last step puts the visible text
// between the two tags by replacing "></link>".
std::optional<std::string> RtxUtils::LinkifyText(std::string_view text, std::string_view colorString) {
  const size_t start = FindNoCase(text, kStartLink);
  if (text.empty() || start == std::string_view::npos) return std::nullopt;

  // The address runs to the end marker after the start marker. Without one, or with nothing
  // between the two, there is no address to link to: the text stays as it is.
  const size_t targetStart = start + kStartLink.size();
  const size_t end = FindNoCase(text, kEndLink, targetStart);
  if (end == std::string_view::npos || end == targetStart) {
    platform::PlatformLog(platform::LogLevel::Warning,
                          "Unable to linkify string: the link markup names no address.");
    return std::nullopt;
  }
  const std::string target(text.substr(targetStart, end - targetStart));

  // Taking the address out leaves the two markers side by side, which is what makes the "></link>"
  // searched for at the end appear. It goes from the whole text, not just from between the
  // markers.
  std::string working = ReplaceAll(text, target, "");
  working = ReplaceAll(working, kStartLink, "<link=\"" + target + "\">");
  working = ReplaceAll(working, kEndLink, "</link>");

  std::string replacement;
  if (!HoldsNoCase(working, kLinkText)) {
    // Starts with ">" and ends with "</link>" because it takes the place of "></link>", both of
    // which have to be put back.
    replacement = "><color=" + std::string(colorString) + "><u>" + target + "</u></color></link>";
  } else {
    const size_t colorAt = FindNoCase(working, kStartColor);
    // Requires all seven colour characters to be present, so the `substr` below yields a full
    // value; a shorter tail leaves the colour markup as it is.
    if (colorAt != std::string_view::npos && colorAt + kStartColor.size() + kMarkupColorLength <= working.size()) {
      const std::string color = working.substr(colorAt + kStartColor.size(), kMarkupColorLength);
      // The colour read above becomes part of the pattern: "%startcolor=#FF0000%" turns into
      // "<color=#FF0000>". A start marker with another colour does not match and stays.
      working = ReplaceAll(working, std::string(kStartColor) + color + "%", "<color=" + color + ">");
      working = ReplaceAll(working, kEndColor, "</color>");
    }
    if (HoldsNoCase(working, kUnderline)) {
      working = ReplaceAll(working, kUnderline, "<u>");
      working = ReplaceAll(working, kUnderlineEnd, "</u>");
    }
    // The style markup can eat into the start marker ("%linktext%u%..."), so it is looked up
    // again; a segment that cannot be found whole is logged and left in the text.
    const size_t linkTextAt = FindNoCase(working, kLinkText);
    // The end marker is searched only behind the start marker, so the length computed for
    // `visible` cannot go below zero.
    const size_t endLinkTextAt = linkTextAt == std::string_view::npos
                                     ? std::string_view::npos
                                     : FindNoCase(working, kEndLinkText, linkTextAt + kLinkText.size());
    std::string visible;
    if (endLinkTextAt == std::string_view::npos) {
      // Searched from the beginning this time, so that the log also shows an end marker standing
      // before the start marker. A marker that is not found is reported as -1.
      const size_t anyEnd = FindNoCase(working, kEndLinkText);
      const long long start = linkTextAt == std::string_view::npos ? -1 : static_cast<long long>(linkTextAt);
      const long long length =
          anyEnd == std::string_view::npos ? -1 : static_cast<long long>(anyEnd + kEndLinkText.size()) - start;
      platform::PlatformLog(platform::LogLevel::Error,
                            "Unable to linkify string. workingText = " + working +
                                " | startIdxLinkText = " + std::to_string(start) +
                                " | lengthLinkText: " + std::to_string(length) +
                                " | Exception: the link text markers are not in order");
    } else {
      const size_t visibleStart = linkTextAt + kLinkText.size();
      // Copied before the erase, which removes the segment with both markers. "<link="A"></link>
      // read the %linktext%rules%endlinktext%" leaves "rules" here and ends as
      // "<link="A">rules</link> read the ".
      visible = working.substr(visibleStart, endLinkTextAt - visibleStart);
      working.erase(linkTextAt, endLinkTextAt + kEndLinkText.size() - linkTextAt);
    }
    // After a failed lookup `visible` is empty and this equals the "></link>" it replaces, so the
    // final step changes nothing.
    replacement = ">" + visible + "</link>";
  }
  // The replacement itself ends in "></link>" in the address case; this works because ReplaceAll
  // does not search inserted text again.
  return ReplaceAll(working, "></link>", replacement);
}

std::optional<std::string> RtxUtils::GetLinkTarget(std::string_view text) {
  const size_t link = text.find("link=");
  if (link == std::string_view::npos || link + 6 > text.size()) return std::nullopt;
  // Six characters cover "link=" and the opening quote. In "<link="A">" the match is at 1, the
  // address starts at 7 and ends at 8, where the closing quote and ">" stand.
  const size_t start = link + 6;
  const size_t end = text.find("\">", start);
  if (end == std::string_view::npos) return std::nullopt;
  return std::string(text.substr(start, end - start));
}

void RtxUtils::LinkifyRtxTextField(platform::TextLabel* tf, std::string_view colorString) {
  if (!tf || tf->text().empty()) return;
  std::optional<std::string> linked = LinkifyText(tf->text(), colorString);
  if (!linked) return;
  tf->SetText(std::move(*linked));
  // Markers in another letter case are found but not replaced, so a result from LinkifyText may
  // still hold no link element; such a label gets no handler.
  if (tf->text().find("<link=") == std::string::npos || !tf->gameObject()) return;
  // One handler per label object, however often the label is linkified.
  tf->gameObject()->GetOrAddComponent<RtxLinkClickHandler>()->label = tf;
}

void RtxUtils::OnLinkClick(platform::TextLabel* tf) {
  if (!tf) return;
  // Read at click time, so a label whose text has changed since it was linkified opens the address
  // it holds now.
  std::optional<std::string> target = GetLinkTarget(tf->text());
  if (!target) {
    platform::PlatformLog(platform::LogLevel::Warning, "The clicked text holds no link.");
    return;
  }
  platform::device::OpenURL(*target);
}
