/*
 * Turns saved decks into JSON text in the local store and back, and does the same for a single
 * deck on the clipboard. A full read takes the slot numbers from the index and then loads those
 * slots; a full write stores the slots, then the index, then asks the store to save. Parse
 * exceptions end here as warnings, so callers get an empty list or no entry instead.
 */
#include "client/roles/RoleDeckSaveUtils.h"

#include <algorithm>
#include <exception>

#include "client/ui/FWK_Clipboard.h"
#include "foundation/settings/Storage.h"
#include "platform/core/PlatformLog.h"

namespace {

void Warn(const std::string& line) { platform::PlatformLog(platform::LogLevel::Warning, line); }

}  // namespace

// Slot 3 gives "QvrRoledeck.Save.Slot.3". Changing the prefix would leave decks already saved
// under the old keys unread.
std::string RoleDeckSaveUtils::SlotKey(int32_t saveSlot) {
  return std::string(RoleDeckSaveSlotPrefix) + std::to_string(saveSlot);
}

std::vector<int32_t> RoleDeckSaveUtils::GetSaveIndicesFromStorage() {
  const std::string text = Utils::Storage::GetString(SaveIndicesKey);
  try {
    const std::optional<SaveIndices> indices = JsonSerialization::Deserialize<SaveIndices>(text);
    return indices ? indices->l : std::vector<int32_t>{};
  } catch (const std::exception& error) {
    // A damaged index reads as no saved decks; the slots stay as they are.
    Warn("Saved role deck index is unreadable and is ignored: " + std::string(error.what()));
    return {};
  }
}

// A parser result without a value is passed on silently; a thrown parse error is what gets logged.
std::optional<RoleDeckSaveEntry> RoleDeckSaveUtils::GetRoleDeckSaveEntryFromStorage(int32_t saveSlot) {
  const std::string text = Utils::Storage::GetString(SlotKey(saveSlot));
  try {
    return JsonSerialization::Deserialize<RoleDeckSaveEntry>(text);
  } catch (const std::exception& error) {
    Warn("Saved role deck in slot " + std::to_string(saveSlot) + " is unreadable and is skipped: " + error.what());
    return std::nullopt;
  }
}

// Keeps the index order but drops unreadable slots, so a position is not a slot number: with slots
// 0, 1, 2 and slot 1 damaged, slot 2's deck comes back at position 1.
std::vector<RoleDeckSaveEntry> RoleDeckSaveUtils::GetRoleDeckSaveEntriesFromStorage() {
  std::vector<RoleDeckSaveEntry> entries;
  for (int32_t slot : GetSaveIndicesFromStorage())
    if (std::optional<RoleDeckSaveEntry> entry = GetRoleDeckSaveEntryFromStorage(slot)) entries.push_back(std::move(*entry));
  return entries;
}

// Sets the slot's text and nothing more: the deck is not found by a full read until the index
// lists the slot.
void RoleDeckSaveUtils::WriteRoleDeckSaveEntryToStorage(const RoleDeckSaveEntry& entry, int32_t saveSlot) {
  Utils::Storage::SetString(SlotKey(saveSlot), JsonSerialization::Serialize(entry));
}

void RoleDeckSaveUtils::WriteSaveInidicesToStorage(const std::vector<int32_t>& validSaves) {
  SaveIndices indices;
  indices.l = validSaves;
  Utils::Storage::SetString(SaveIndicesKey, JsonSerialization::Serialize(indices));
}

void RoleDeckSaveUtils::WriteRoleDeckSaveEntriesToStorage(const std::vector<RoleDeckSaveEntry>& saves) {
  std::vector<int32_t> indices;
  // Entries past the limit are dropped: seven saves write slots 0 to 4. With fewer saves than
  // before, the higher slots keep their old text, but the new index no longer lists them.
  const int32_t count = std::min(static_cast<int32_t>(saves.size()), MaxSaveEntries);
  for (int32_t i = 0; i < count; ++i) {
    WriteRoleDeckSaveEntryToStorage(saves[static_cast<size_t>(i)], i);
    indices.push_back(i);
  }
  WriteSaveInidicesToStorage(indices);
  if (!Utils::Storage::Save()) Warn("Saved role decks could not be written to the store now; they are kept for the next save");
}

void RoleDeckSaveUtils::CopyRoleDeckSaveEntryToClipboardJson(const RoleDeckSaveEntry& entry) {
  FWK_Clipboard::SetClipboard(JsonSerialization::Serialize(entry));
  platform::PlatformLog(platform::LogLevel::Info, "Copied RoleDeckSaveEntry to clipboard.");
}

std::optional<RoleDeckSaveEntry> RoleDeckSaveUtils::GetRoleDeckSaveEntryFromClipboardJson() {
  try {
    return JsonSerialization::Deserialize<RoleDeckSaveEntry>(FWK_Clipboard::Clipboard());
  } catch (const std::exception& error) {
    Warn("Error getting RoleDeckSaveEntry from system copy buffer: " + std::string(error.what()));
    return std::nullopt;
  }
}
