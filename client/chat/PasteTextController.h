#pragma once
// The paste that sends a long text written elsewhere (a will, the notepad) to the chat in
// pieces of at most 130 characters, and the paste seam's implementation the note boxes reach.

#include <cstddef>
#include <string>
#include <vector>

#include "client/ui/IMentionProvider.h"
#include "client/ui/seams/ChatPasteSeam.h"

class PasteTextController {
 public:
  static constexpr size_t kChunkLength = 130;
  static constexpr size_t kTotalLength = 390;
  static constexpr size_t kMaxChunks = 1024;

  // Sends a text to the chat in pieces, its mentions encoded by the given provider; refusals
  // come back as local lines.
  static void FormatAndPasteToChat(const std::string& input, IMentionsProviderSeam& mentions);
  // Only during play, in the stages the server lists as usable.
  static bool CanChatNow();
  static void NotifyUser(const std::string& key);

  // The pieces a text of more than 130 characters is sent in: cut to 390 at a space, then
  // split at the last space of every 130 characters.
  static std::vector<std::string> SplitIntoChunks(const std::string& text);
};

// The paste the note boxes reach through IChatPasteSeam.
class ChatPaste final : public IChatPasteSeam {
 public:
  void FormatAndPasteToChat(const std::string& input, IMentionsProviderSeam& mentions) override {
    PasteTextController::FormatAndPasteToChat(input, mentions);
  }
};

// Installs the chat's paste for the whole process.
void InstallChatPaste();
