#pragma once
// What the note boxes (the last will, the notepad) need of the chat, which sits beside them: a
// text written there sent to the chat in pieces, its mentions encoded by the box's own
// provider. The chat installs its own; until then the stand-in logs the text's length and
// drops it, as there is no chat to show it.

#include <string>

class IMentionsProviderSeam;

class IChatPasteSeam {
 public:
  virtual ~IChatPasteSeam() = default;

  virtual void FormatAndPasteToChat(const std::string& input, IMentionsProviderSeam& mentions) = 0;

  // The installed seam, else the process-wide stand-in. An installed seam must outlive its use;
  // null puts the stand-in back.
  static IChatPasteSeam& Current();
  static void Install(IChatPasteSeam* seam);
};

class StandInChatPaste final : public IChatPasteSeam {
 public:
  void FormatAndPasteToChat(const std::string& input, IMentionsProviderSeam& mentions) override;
};
