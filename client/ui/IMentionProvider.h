#pragma once
// What a text box needs of the mention engine: the provider that turns mentions into their
// codes and back, and the candidate list attached to one text box. MentionsProvider and
// MentionPanel implement them; a plain text box has no list at all. The stand-ins change
// nothing, so a field can be exercised with a list attached before any engine exists.

#include <string>

class IMentionsProviderSeam {
 public:
  virtual ~IMentionsProviderSeam() = default;
  // The style tags put around every mention's rich-text form.
  virtual std::string styleTagOpen() const = 0;
  virtual std::string styleTagClose() const = 0;
  // Rich-text mentions to their codes ("[[@1]]" and the like), mark-up left over stripped.
  virtual std::string EncodeText(const std::string& text) = 0;
  // Codes back to their rich-text form.
  virtual std::string DecodeText(const std::string& text) = 0;
};

class IMentionPanelSeam {
 public:
  virtual ~IMentionPanelSeam() = default;
  virtual IMentionsProviderSeam& mentionsProvider() = 0;
  // True while the candidate menu is shown.
  virtual bool isOpen() const = 0;
  virtual void Close() = 0;
};

class StandInMentionsProvider : public IMentionsProviderSeam {
 public:
  std::string styleTagOpen() const override { return "<style=Mention>"; }
  std::string styleTagClose() const override { return "</font></style>"; }
  std::string EncodeText(const std::string& text) override { return text; }
  std::string DecodeText(const std::string& text) override { return text; }
};

class StandInMentionPanel : public IMentionPanelSeam {
 public:
  IMentionsProviderSeam& mentionsProvider() override { return provider_; }
  bool isOpen() const override { return false; }
  void Close() override {}

 private:
  StandInMentionsProvider provider_;
};
