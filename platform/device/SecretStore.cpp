/*
 * Keeps named texts in one JSON file that is read afresh on every call, with no copy held in
 * memory in between. Set and Erase load all entries, change one and write the whole file back. An
 * unusable file loads as an empty set, so a Set that follows leaves just the new entry in it.
 */
#include "platform/device/SecretStore.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <map>
#include <sstream>

#include <nlohmann/json.hpp>

#include "platform/core/PlatformLog.h"

namespace platform::device {

namespace {

using Entries = std::map<std::string, std::string, std::less<>>;

void Warn(const std::string& text) { PlatformLog(LogLevel::Warning, "Secret store: " + text); }

Entries Load(const std::filesystem::path& file) {
  struct stat info {};
  // A file that cannot be examined, such as one not created yet, reads as empty without a log
  // line.
  if (::stat(file.c_str(), &info) != 0) return {};
  // One group or other permission bit is enough to refuse the file: mode 0640 fails, 0600 passes.
  if ((info.st_mode & (S_IRWXG | S_IRWXO)) != 0) {
    Warn(file.string() + " may be read by others; its contents are ignored.");
    return {};
  }
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  // The false argument turns exceptions off; malformed text gives a discarded value, which the
  // object check rejects.
  const nlohmann::json json = nlohmann::json::parse(text.str(), nullptr, false);
  if (!json.is_object()) {
    Warn(file.string() + " is not a JSON object; its contents are ignored.");
    return {};
  }
  Entries entries;
  for (const auto& [name, value] : json.items())
    if (value.is_string()) entries[name] = value.get<std::string>();
  return entries;
}

bool Write(const std::filesystem::path& file, const Entries& entries) {
  nlohmann::json json = nlohmann::json::object();
  for (const auto& [name, value] : entries) json[name] = value;
  const std::string text = json.dump();
  std::error_code ignored;
  std::filesystem::create_directories(file.parent_path(), ignored);
  const std::filesystem::path temporary = file.string() + ".new";
  ::unlink(temporary.c_str());
  // O_EXCL refuses a name that already exists, links included, which is why a leftover is unlinked
  // first.
  const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR);
  if (fd < 0) {
    Warn("cannot create " + temporary.string() + ": " + std::strerror(errno));
    return false;
  }
  // The mode given to open is masked by the umask; set it outright.
  bool ok = ::fchmod(fd, S_IRUSR | S_IWUSR) == 0;
  size_t written = 0;
  // A write may take only part of the text, so the loop resumes after the bytes already taken and
  // retries when a signal interrupts it.
  while (ok && written < text.size()) {
    const ssize_t n = ::write(fd, text.data() + written, text.size() - written);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) ok = false;
    else written += static_cast<size_t>(n);
  }
  // The data is flushed before the rename, so that a crash does not leave the real name on an
  // incomplete file.
  ok = ok && ::fsync(fd) == 0;
  ::close(fd);
  ok = ok && ::rename(temporary.c_str(), file.c_str()) == 0;
  if (!ok) {
    Warn("cannot write " + file.string() + ": " + std::strerror(errno));
    ::unlink(temporary.c_str());
  }
  return ok;
}

}  // namespace

std::optional<std::string> OwnerOnlyFileSecretStore::Get(std::string_view name) {
  const Entries entries = Load(file_);
  const auto it = entries.find(name);
  if (it == entries.end()) return std::nullopt;
  return it->second;
}

bool OwnerOnlyFileSecretStore::Set(std::string_view name, std::string_view value) {
  Entries entries = Load(file_);
  entries[std::string(name)] = std::string(value);
  return Write(file_, entries);
}

void OwnerOnlyFileSecretStore::Erase(std::string_view name) {
  Entries entries = Load(file_);
  const auto it = entries.find(name);
  if (it == entries.end()) {
    // Nothing to take out; still replace a file others may read, since it may hold it.
    struct stat info {};
    // Load refuses such a file, so entries is empty here and the replacement holds an empty
    // object.
    if (::stat(file_.c_str(), &info) == 0 && (info.st_mode & (S_IRWXG | S_IRWXO)) != 0) Write(file_, entries);
    return;
  }
  entries.erase(it);
  Write(file_, entries);
}

}  // namespace platform::device
