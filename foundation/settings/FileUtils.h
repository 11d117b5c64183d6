#pragma once
// File and path helpers, and the reader and writer of the client's data files ("Data/" + name,
// relative to the working directory). Nothing here throws; failures are logged.

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include "foundation/logging/Logging.h"

class FileUtils {
 public:
  FileUtils() = delete;

  // Nothing to flush on this platform.
  static void SyncToIndexedDB() {}
  // The absolute "file" URI of a path ("file:///home/ann/My%20File.txt").
  static std::string GetFileURL(std::string_view path);
  // Deletes the file when the name is not empty and the file exists.
  static void DeleteFile(std::string_view file);
  // The parts joined in turn by the platform's path join (a rooted part starts over); the
  // empty text for no parts.
  static std::string CombinePaths(std::span<const std::string> parts);
  static std::string CombinePaths(std::initializer_list<std::string> parts);
};

class SharedFileUtilities {
 public:
  SharedFileUtilities() = delete;

  // "Data/" + fileName.
  static std::string GetDataFilePath(std::string_view fileName);
  // Reads the whole data file. Logs "Loading Data File... [[[path]]]" and, on failure, the
  // error (when a logger is given). True exactly when the contents are not empty.
  static bool LoadDataFileString(ILogger* logger, std::string_view fileName, std::string& fileContents);
  // Creates or replaces the data file with the text. The new contents go to a temporary file
  // that then takes the old one's place, so a crash leaves either the old or the new file.
  static void WriteFileDataString(ILogger* logger, std::string_view fileName, std::string_view data);
};
