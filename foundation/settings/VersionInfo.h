#pragma once
// A version number with a tag, as the application service keeps the client's own.

#include <cstdint>
#include <string>

class VersionInfo {
 public:
  int32_t major = 0;
  int32_t minor = 0;
  int32_t build = 0;
  std::string tag;

  void SetVersion(int32_t major, int32_t minor, int32_t build, std::string tag);
  // "1.2.59"
  std::string ToShortString() const;
  // "1.2.59 (Pre-Alpha)"
  std::string ToString() const;
};
