#pragma once
// The local configuration of one installation: a small text file of "key=value" lines (blank
// lines and lines starting with '#' are skipped; spaces around key and value are trimmed).
// It holds values that must never be built into the client, such as a developer account for
// test servers. Its path is $ZIRE_CLIENT_CONFIG when set, else "client.cfg" in the working
// directory; a missing file is an empty configuration.
//
// Values may be secrets: nothing here logs a value, only keys and line numbers.

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

class LocalConfig {
 public:
  // Reads the file; a missing file gives an empty configuration, a bad line is skipped with a
  // warning naming its line number.
  static LocalConfig Load(const std::filesystem::path& file);
  static LocalConfig LoadDefault();
  static std::filesystem::path DefaultPath();
  static LocalConfig FromText(std::string_view text);

  std::string Get(std::string_view key, std::string_view defaultValue = {}) const;
  bool Has(std::string_view key) const { return values_.find(std::string(key)) != values_.end(); }

 private:
  std::map<std::string, std::string> values_;
};
