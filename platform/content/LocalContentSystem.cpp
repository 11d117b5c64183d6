/*
 * Turns the files under one root folder into content keys and reads them back as bytes. Scan walks
 * the tree and hands over its locator only after the whole walk has succeeded, so a failed scan
 * leaves the caller's list as it was. Read goes to the disk on each call and does not consult that
 * locator.
 */
#include "platform/content/LocalContentSystem.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <system_error>

namespace platform::content {

bool LocalContentSystem::Scan(std::vector<ResourceLocator>& locators, std::string& error) {
  std::error_code ec;
  if (!std::filesystem::is_directory(root_, ec)) {
    error = "The content folder '" + root_.string() + "' does not exist.";
    return false;
  }
  ResourceLocator locator;
  locator.LocatorId = "LocalContent";
  locator.IsContentCatalog = true;
  auto add = [&](std::string key) {
    locator.Locations[key].push_back(ResourceLocation{key, ""});
    locator.Keys.push_back(std::move(key));
  };
  for (std::filesystem::recursive_directory_iterator it(root_, ec), end; !ec && it != end; it.increment(ec)) {
    const auto& entry = *it;
    const std::string leaf = entry.path().filename().string();
    if (!leaf.empty() && leaf.front() == '.') {  // hidden files and folders are not content
      // Skipping the entry alone is not enough: the walk would still descend into a hidden folder
      // and turn its ordinarily named files into keys.
      if (entry.is_directory(ec)) it.disable_recursion_pending();
      continue;
    }
    if (!entry.is_regular_file(ec)) continue;
    const std::string key = entry.path().lexically_relative(root_).generic_string();
    if (!IsValidContentKey(key)) continue;
    add(key);
    // "ShopData.json" has 13 characters, so its second key is the first 8, "ShopData".
    if (key.size() > 5 && key.ends_with(".json")) add(key.substr(0, key.size() - 5));
  }
  if (ec) {
    error = "The content folder '" + root_.string() + "' cannot be read: " + ec.message();
    return false;
  }
  std::sort(locator.Keys.begin(), locator.Keys.end());
  locators.push_back(std::move(locator));
  return true;
}

std::optional<std::string> LocalContentSystem::Read(const std::string& key, std::string& error) {
  if (!IsValidContentKey(key)) {
    error = "Content key '" + key + "' is not a valid key.";
    return std::nullopt;
  }
  std::error_code ec;
  std::filesystem::path path = root_ / key;
  // The exact name wins; ".json" is tried only when no regular file has that name, so a folder
  // "ShopData" does not hide "ShopData.json".
  if (!std::filesystem::is_regular_file(path, ec)) path = root_ / (key + ".json");
  if (!std::filesystem::is_regular_file(path, ec)) {
    error = "No content under key '" + key + "'.";
    return std::nullopt;
  }
  const uintmax_t size = std::filesystem::file_size(path, ec);
  // The size is tested before any bytes are read; a file of exactly 64 MiB still passes.
  if (ec || size > kMaxAssetBytes) {
    error = "Content under key '" + key + "' is too large or unreadable.";
    return std::nullopt;
  }
  std::ifstream in(path, std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (!in && !in.eof()) {
    error = "Content under key '" + key + "' cannot be read.";
    return std::nullopt;
  }
  return bytes;
}

}  // namespace platform::content
