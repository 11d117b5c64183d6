/*
 * Builds dotted version texts, both from the numbers set on a VersionInfo and from the constants
 * in SharedConstants, through one shared helper so the two stay in the same format.
 */
#include "foundation/settings/VersionInfo.h"

#include "foundation/settings/SharedConstants.h"

namespace {

std::string Dotted(int32_t a, int32_t b, int32_t c) {
  return std::to_string(a) + "." + std::to_string(b) + "." + std::to_string(c);
}

}  // namespace

void VersionInfo::SetVersion(int32_t major_, int32_t minor_, int32_t build_, std::string tag_) {
  major = major_;
  minor = minor_;
  build = build_;
  tag = std::move(tag_);
}

std::string VersionInfo::ToShortString() const { return Dotted(major, minor, build); }

std::string VersionInfo::ToString() const { return ToShortString() + " (" + tag + ")"; }

// Built on the first call and kept for the rest of the run, so the returned reference stays valid.
const std::string& SharedConstants::BUILD_VERSION() {
  static const std::string text = std::string(RELEASE_TYPE) + "." + Dotted(MAJOR_VERSION, MINOR_VERSION, BUILD_ID);
  return text;
}

const std::string& SharedConstants::MOBILE_BUILD_VERSION() {
  static const std::string text = Dotted(MAJOR_VERSION, MINOR_VERSION, BUILD_ID);
  return text;
}
