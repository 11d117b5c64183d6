#pragma once
// The device's secret store: a few named texts that only this user may read, kept apart from
// the preferences store so that an export or a copy of the preferences never carries what
// opens the values encrypted there. A phone keeps them in its keychain; desktop builds and
// tests use the stand-in below, one small JSON file created readable and writable by its owner
// alone (mode 0600).
//
// Nothing here logs a value. Main thread only.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform::device {

class ISecretStore {
 public:
  virtual ~ISecretStore() = default;
  virtual std::optional<std::string> Get(std::string_view name) = 0;
  // False, with a log line, when the value could not be kept.
  virtual bool Set(std::string_view name, std::string_view value) = 0;
  virtual void Erase(std::string_view name) = 0;
};

// A file that others may read is not trusted: it reads as empty (with a log line) and the next
// write replaces it with an owner-only one. A file that is not a JSON object of texts reads as
// empty too. Writes go to a fresh owner-only file renamed over the old one.
class OwnerOnlyFileSecretStore final : public ISecretStore {
 public:
  explicit OwnerOnlyFileSecretStore(std::filesystem::path file) : file_(std::move(file)) {}
  std::optional<std::string> Get(std::string_view name) override;
  bool Set(std::string_view name, std::string_view value) override;
  void Erase(std::string_view name) override;
  const std::filesystem::path& file() const { return file_; }

 private:
  std::filesystem::path file_;
};

}  // namespace platform::device
