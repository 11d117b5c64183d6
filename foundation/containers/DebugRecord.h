#pragma once
// Debug records: DebugRecordEntry collects lines and hands them to a logger as one error or
// warning; DebugRecord is a registry keyed by DebugRecordType whose operations do nothing in
// the client: it keeps no records at all, so its calls in shared code cost nothing.

#include <cstdint>
#include <string>
#include <string_view>

#include "foundation/logging/Logging.h"

enum class DebugRecordType : int32_t { None = 0 };

class DebugRecord {
 public:
  DebugRecord() = default;

  static void AddLine(DebugRecordType, std::string_view) {}
  static void Clear(DebugRecordType) {}
  static void ErrorDumpRecord(DebugRecordType) {}
  static void WarnDumpRecord(DebugRecordType) {}
};

class DebugRecordEntry {
 public:
  // No logger: dumps just empty the text.
  DebugRecordEntry() = default;
  // `logger` must outlive the entry.
  DebugRecordEntry(ILogger& logger, std::string_view startingText);

  void AddLine(std::string_view line);
  void Clear() { stringBuilder.clear(); }
  const std::string& Text() const { return stringBuilder; }

  // Hand the whole text to the logger as one error (or warning), then empty it.
  void ErrorDumpRecord();
  void WarnDumpRecord();

 private:
  ILogger* logger = nullptr;
  std::string stringBuilder;
};
