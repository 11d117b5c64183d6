/*
 * Forwards both calls to the platform's current clipboard, looked up afresh each time.
 */
#include "client/ui/FWK_Clipboard.h"

#include "platform/ui/UiInput.h"

std::string FWK_Clipboard::Clipboard() { return platform::CurrentClipboard().GetText(); }

void FWK_Clipboard::SetClipboard(const std::string& text) { platform::CurrentClipboard().SetText(text); }
