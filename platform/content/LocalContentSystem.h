#pragma once
// The content installed with the client: the files under one folder (normally `content/`).
// Every file is a key by its relative path; a ".json" file is also a key without the extension
// (the catalog "ShopData" is "ShopData.json"). Nothing needs downloading here.

#include <cstdint>
#include <filesystem>

#include "platform/content/ContentSystem.h"

namespace platform::content {

class LocalContentSystem : public ContentSystem {
 public:
  // Assets larger than this are refused rather than read into memory.
  static constexpr uintmax_t kMaxAssetBytes = 64u * 1024u * 1024u;

  explicit LocalContentSystem(std::filesystem::path root) : root_(std::move(root)) {}
  const std::filesystem::path& root() const { return root_; }

 protected:
  bool Scan(std::vector<ResourceLocator>& locators, std::string& error) override;
  std::optional<std::string> Read(const std::string& key, std::string& error) override;

 private:
  std::filesystem::path root_;
};

}  // namespace platform::content
