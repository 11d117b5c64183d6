/*
 * Turns key=value text into a map in one pass and answers lookups from that map. LoadDefault picks
 * the path, Load reads the whole file, and FromText does the parsing.
 */
#include "client/shell/LocalConfig.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "platform/core/PlatformLog.h"

namespace {
// The result points into the caller's text. Removing '\r' at the end lets files with Windows line
// endings parse alike.
std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
  return s;
}
}  // namespace

LocalConfig LocalConfig::FromText(std::string_view text) {
  LocalConfig config;
  int lineNumber = 0;
  while (!text.empty()) {
    const size_t end = text.find('\n');
    std::string_view line = Trim(text.substr(0, end));
    // Without a last newline the rest must become empty: npos + 1 wraps to 0 and would parse the
    // same text forever.
    text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    ++lineNumber;
    if (line.empty() || line.front() == '#') continue;
    const size_t eq = line.find('=');
    if (eq == std::string_view::npos || Trim(line.substr(0, eq)).empty()) {
      platform::PlatformLog(platform::LogLevel::Warning, "Local configuration: line " + std::to_string(lineNumber) + " is not key=value; skipped.");
      continue;
    }
    // Splits at the first '=', so "a=b=c" stores "b=c" under "a"; a repeated key keeps its last
    // value.
    config.values_[std::string(Trim(line.substr(0, eq)))] = std::string(Trim(line.substr(eq + 1)));
  }
  return config;
}

LocalConfig LocalConfig::Load(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return {};
  std::ostringstream text;
  text << in.rdbuf();
  return FromText(text.str());
}

std::filesystem::path LocalConfig::DefaultPath() {
  if (const char* path = std::getenv("ZIRE_CLIENT_CONFIG"); path && *path) return path;
  return "client.cfg";
}

LocalConfig LocalConfig::LoadDefault() { return Load(DefaultPath()); }

std::string LocalConfig::Get(std::string_view key, std::string_view defaultValue) const {
  auto found = values_.find(std::string(key));
  return found == values_.end() ? std::string(defaultValue) : found->second;
}
