#pragma once
// The system clipboard's text, read and written through the platform's current clipboard (a
// fake in tests, the window's in the client).

#include <string>

class FWK_Clipboard {
 public:
  FWK_Clipboard() = delete;
  static std::string Clipboard();
  static void SetClipboard(const std::string& text);
};
