#pragma once
// What the will and death-note views need of the mention engine beyond a text box's view of
// it: the style tag put around mentions (coloured or plain, by the user's setting) and a
// rebuild of the tables of some mention kinds, so a shown text re-renders from its codes after
// a mention setting changes. MentionsProvider implements it; the stand-in passes text
// through unchanged and only keeps the tag it was given.

#include <cstdint>
#include <string>
#include <utility>

#include "client/ui/IMentionProvider.h"

// Which editor a mention list serves; it decides which open flag of the game interface the
// list drives.
enum class MentionPanelType : int32_t { CHAT = 0, LAST_WILL = 1, DEATH_NOTE = 2, NOTEPAD = 3 };

class IMentionCodecSeam : public IMentionsProviderSeam {
 public:
  // Mention kinds to rebuild, or-ed together.
  static constexpr int32_t kRebuildNone = 0;
  static constexpr int32_t kRebuildRoles = 1;
  static constexpr int32_t kRebuildKeywords = 2;
  static constexpr int32_t kRebuildPlayers = 4;
  static constexpr int32_t kRebuildAll = 7;

  virtual void SetStyleTagOpen(std::string tag) = 0;
  virtual void RebuildTables(int32_t rebuildMentionTypesFlag) = 0;
};

class StandInMentionCodec : public IMentionCodecSeam {
 public:
  std::string styleTagOpen() const override { return styleTagOpen_; }
  std::string styleTagClose() const override { return "</font></style>"; }
  std::string EncodeText(const std::string& text) override { return text; }
  std::string DecodeText(const std::string& text) override { return text; }
  void SetStyleTagOpen(std::string tag) override { styleTagOpen_ = std::move(tag); }
  void RebuildTables(int32_t /*rebuildMentionTypesFlag*/) override {}

 private:
  std::string styleTagOpen_ = "<style=Mention>";
};
