#pragma once
// The decks saved on the phone and the clipboard form of one saved deck. Up to five decks live
// in the local key-value store: an index record lists the slots in use, and each slot key holds
// one deck's JSON. Writes renumber the slots from 0. A stored text that does not parse is
// logged and read as no data, so a damaged store never breaks the saved-deck panel.

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "client/roles/RoleDeckSaveEntry.h"
#include "foundation/json/JsonSerialization.h"

class RoleDeckSaveUtils {
 public:
  RoleDeckSaveUtils() = delete;

  struct SaveIndices {
    std::vector<int32_t> l;
    ZIRE_JSON_FIELDS(l)
  };

  static constexpr std::string_view SaveIndicesKey = "QvrRoleDeck.Save.Indices";
  static constexpr std::string_view RoleDeckSaveSlotPrefix = "QvrRoledeck.Save.Slot.";
  static constexpr int32_t MaxSaveEntries = 5;

  static std::vector<int32_t> GetSaveIndicesFromStorage();
  static std::optional<RoleDeckSaveEntry> GetRoleDeckSaveEntryFromStorage(int32_t saveSlot);
  static std::vector<RoleDeckSaveEntry> GetRoleDeckSaveEntriesFromStorage();
  static void WriteRoleDeckSaveEntryToStorage(const RoleDeckSaveEntry& entry, int32_t saveSlot);
  static void WriteSaveInidicesToStorage(const std::vector<int32_t>& validSaves);
  static void WriteRoleDeckSaveEntriesToStorage(const std::vector<RoleDeckSaveEntry>& saves);
  static void CopyRoleDeckSaveEntryToClipboardJson(const RoleDeckSaveEntry& entry);
  // The clipboard's entry; none (with a warning) when it holds no entry.
  static std::optional<RoleDeckSaveEntry> GetRoleDeckSaveEntryFromClipboardJson();

  static std::string SlotKey(int32_t saveSlot);
};
