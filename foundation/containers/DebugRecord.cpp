/*
 * Gathers newline-ended lines in one string until a dump logs and empties it.
 */
#include "foundation/containers/DebugRecord.h"

DebugRecordEntry::DebugRecordEntry(ILogger& logger, std::string_view startingText) : logger(&logger) {
  AddLine(startingText);
}

void DebugRecordEntry::AddLine(std::string_view line) {
  stringBuilder += line;
  stringBuilder += '\n';
}

void DebugRecordEntry::ErrorDumpRecord() {
  // With a logger set, an empty record still logs an empty message.
  if (logger != nullptr) logger->LogError(stringBuilder);
  stringBuilder.clear();
}

void DebugRecordEntry::WarnDumpRecord() {
  if (logger != nullptr) logger->LogWarning(stringBuilder);
  stringBuilder.clear();
}
