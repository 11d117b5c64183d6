/*
 * Fits a text to a byte budget, copying it only when it must be cut.
 */
#include "protocol/game/MessageFields.h"

#include "platform/text/Utf.h"

namespace wire {

FittedText::FittedText(std::string_view text, int32_t budget) : text_(text) {
  const int32_t full = WriteBuffer::GetStringHeaderLength(text);
  if (full <= budget) {
    byteCount_ = full;
    return;
  }
  cut_ = true;
  // Two bytes hold the count, so budget 10 leaves 8 for text.
  const size_t room = budget > 2 ? static_cast<size_t>(budget - 2) : 0;
  owned_ = platform::text::SanitizeUtf8(text);
  owned_.resize(platform::text::CutUtf8Bytes(owned_, room).size());
  byteCount_ = 2 + static_cast<int32_t>(owned_.size());
}

}  // namespace wire
