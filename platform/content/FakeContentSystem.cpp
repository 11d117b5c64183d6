/*
 * Serves content from maps in memory and tells, for each kind of work, how many frames it takes
 * and whether it fails. Scan lists the stored assets and the keys tied to packs, Read returns an
 * asset's text, and the step lookups fall back to one frame and no failure when nothing was set.
 */
#include "platform/content/FakeContentSystem.h"

namespace platform::content {

bool FakeContentSystem::Scan(std::vector<ResourceLocator>& locators, std::string&) {
  ResourceLocator locator;
  locator.LocatorId = "FakeContentCatalog";
  locator.IsContentCatalog = true;
  for (const auto& [key, text] : assets_) locator.Locations[key].push_back(ResourceLocation{key, ""});
  for (const auto& [key, packs] : PacksByKey()) {
    auto& list = locator.Locations[key];
    // Pack locations replace the installed one: a key with text that is also in two packs gets two
    // entries, not three.
    list.clear();
    for (const auto& pack : packs) list.push_back(ResourceLocation{key, pack});
  }
  for (const auto& [key, list] : locator.Locations) locator.Keys.push_back(key);
  locators.push_back(std::move(locator));
  return true;
}

std::optional<std::string> FakeContentSystem::Read(const std::string& key, std::string& error) {
  auto it = assets_.find(key);
  if (it == assets_.end()) it = assets_.find(key + ".json");
  if (it == assets_.end()) {
    error = "No content under key '" + key + "'.";
    return std::nullopt;
  }
  return it->second;
}

int FakeContentSystem::FramesFor(ContentStep step) const {
  auto it = frames_.find(step);
  return it == frames_.end() ? 1 : it->second;
}

std::optional<std::string> FakeContentSystem::FailureFor(ContentStep step) const {
  auto it = failures_.find(step);
  if (it == failures_.end()) return std::nullopt;
  return it->second;
}

}  // namespace platform::content
