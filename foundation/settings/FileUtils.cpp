/*
 * Turns paths into "file" URIs, joins and deletes files, and reads and writes whole data files
 * under "Data/". Both data-file methods build their path through GetDataFilePath, so reader and
 * writer agree on the place. The logger may be null in either. A write goes through a neighbouring
 * ".tmp" file that is renamed over the target.
 */
#include "foundation/settings/FileUtils.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

#include "platform/core/PlatformLog.h"

namespace fs = std::filesystem;

std::string FileUtils::GetFileURL(std::string_view path) {
  // The error_code overload reports failure without throwing; the path is then used as given.
  std::error_code ec;
  fs::path absolute = fs::absolute(fs::path(path), ec);
  if (ec) absolute = fs::path(path);
  const std::string text = absolute.lexically_normal().generic_string();
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string url = "file://";
  // Bytes must be unsigned: as a signed char, 0xC3 would be negative and index outside kHex.
  // Encoding goes byte by byte, so a space becomes "%20" and a two-byte UTF-8 letter such as C3 A9
  // becomes "%C3%A9".
  for (unsigned char c : text) {
    const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
                       c == '.' || c == '_' || c == '~' || c == '/' || c == ':' || c == '@' || c == '!' || c == '$' ||
                       c == '&' || c == '\'' || c == '(' || c == ')' || c == '*' || c == '+' || c == ',' || c == ';' ||
                       c == '=';
    if (plain) {
      url.push_back(static_cast<char>(c));
    } else {
      url.push_back('%');
      url.push_back(kHex[c >> 4]);
      url.push_back(kHex[c & 0xF]);
    }
  }
  return url;
}

void FileUtils::DeleteFile(std::string_view file) {
  if (file.empty()) return;
  std::error_code ec;
  const fs::path path(file);
  // Directories and other non-regular files are left alone, as is a missing file.
  if (!fs::is_regular_file(path, ec)) return;
  // remove also returns false, with no error set, when the file vanished after the check; that
  // case is not logged.
  if (!fs::remove(path, ec) && ec) {
    platform::PlatformLog(platform::LogLevel::Warning, "Could not delete " + path.string() + ": " + ec.message());
  }
}

std::string FileUtils::CombinePaths(std::span<const std::string> parts) {
  if (parts.empty()) return {};
  fs::path combined(parts.front());
  for (size_t i = 1; i < parts.size(); ++i) combined /= parts[i];
  return combined.string();
}

std::string FileUtils::CombinePaths(std::initializer_list<std::string> parts) {
  return CombinePaths(std::span<const std::string>(parts.begin(), parts.size()));
}

std::string SharedFileUtilities::GetDataFilePath(std::string_view fileName) { return "Data/" + std::string(fileName); }

bool SharedFileUtilities::LoadDataFileString(ILogger* logger, std::string_view fileName, std::string& fileContents) {
  const std::string path = GetDataFilePath(fileName);
  if (logger) logger->Log("Loading Data File... [[[" + path + "]]]");
  // Cleared before any check, so a failed read never leaves the caller with old contents.
  fileContents.clear();
  std::error_code ec;
  if (fs::is_directory(path, ec)) {
    if (logger) logger->LogError("Could not read file '" + path + "': it is a directory");
    return false;
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    const int error = errno;
    if (logger) logger->LogError("Could not read file '" + path + "': " + std::strerror(error));
    return false;
  }
  std::ostringstream text;
  text << in.rdbuf();
  if (in.bad()) {
    if (logger) logger->LogError("Could not read file '" + path + "': read error");
    return false;
  }
  fileContents = std::move(text).str();
  // An empty file gives false too, but without a logged error.
  return !fileContents.empty();
}

void SharedFileUtilities::WriteFileDataString(ILogger* logger, std::string_view fileName, std::string_view data) {
  const std::string path = GetDataFilePath(fileName);
  if (logger) logger->Log("SharedFileUtilities::WriteFileDataString - " + path);
  // Beside the target, so the rename stays within one folder.
  const std::string temporary = path + ".tmp";
  {
    // The enclosing block closes the stream before the rename below.
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    if (out) out.write(data.data(), static_cast<std::streamsize>(data.size()));
    if (out) out.flush();
    if (!out) {
      const int error = errno;
      if (logger) logger->LogError("Could not write file '" + path + "': " + std::strerror(error));
      std::error_code ignored;
      fs::remove(temporary, ignored);
      // The target has not been touched yet, so its old contents remain.
      return;
    }
  }
  std::error_code ec;
  fs::rename(temporary, path, ec);
  if (ec) {
    if (logger) logger->LogError("Could not write file '" + path + "': " + ec.message());
    std::error_code ignored;
    fs::remove(temporary, ignored);
  }
}
