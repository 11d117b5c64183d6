#include "client/ui/seams/ChatPasteSeam.h"

#include "foundation/extensions/SeamSlots.h"
#include "platform/core/PlatformLog.h"

namespace {
IChatPasteSeam* installed = nullptr;
const SeamSlots::Slot slot{"IChatPasteSeam", "StandInChatPaste", [] { return !installed; }};
}

IChatPasteSeam& IChatPasteSeam::Current() {
  static StandInChatPaste standIn;
  return installed ? *installed : standIn;
}

void IChatPasteSeam::Install(IChatPasteSeam* seam) { installed = seam; }

// Logs the byte count and not the text itself; the mentions provider goes unused here.
void StandInChatPaste::FormatAndPasteToChat(const std::string& input, IMentionsProviderSeam&) {
  platform::PlatformLog(platform::LogLevel::Warning,
                        "No chat to paste into: " + std::to_string(input.size()) + " bytes dropped");
}
