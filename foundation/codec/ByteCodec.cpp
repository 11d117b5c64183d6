/*
 * Implements the out-of-line parts of the codec: error texts, byte arrays and strings. Both
 * directions pass strings through the same UTF-8 clean-up, and WireText settles the exact bytes
 * that are written and, for overlong texts, counted.
 */
#include "foundation/codec/ByteCodec.h"

#include <bit>
#include <string>

#include "platform/text/Utf.h"

namespace {
constexpr size_t kMaxStringBytes = 65535;

std::string WireText(std::string_view text) {
  std::string s = platform::text::SanitizeUtf8(text);
  // Cleaning comes first because it can lengthen the text: one invalid byte becomes the three
  // bytes of U+FFFD. Cutting before it could leave more than the count can hold.
  if (s.size() > kMaxStringBytes) s.resize(platform::text::CutUtf8Bytes(s, kMaxStringBytes).size());
  return s;
}
}  // namespace

DecodeError DecodeError::At(std::string_view place) const {
  // With nested readers, At("field 2") followed by At("REPICK") keeps only "field 2".
  if (placed_) return *this;
  DecodeError placed(std::string(place) + ": " + what());
  placed.placed_ = true;
  return placed;
}

[[gnu::cold, gnu::noinline]] void ReadBuffer::ThrowPastEnd(int64_t count) const {
  const std::string read = "read of " + std::to_string(count) + " bytes at offset " + std::to_string(byteOffset_);
  const std::string total = std::to_string(bytes_.size()) + " bytes";
  if (count < 0) throw DecodeError(read + " of " + total + ": a negative count");
  throw DecodeError(read + " past the end of " + total);
}

ByteArray ReadBuffer::ReadBytes(int32_t count) {
  Require(count);
  const auto* begin = bytes_.data() + byteOffset_;
  ByteArray out(begin, begin + count);
  byteOffset_ += count;
  return out;
}

std::string ReadBuffer::ReadString() {
  const uint16_t n = ReadUShort();
  if (n == 0) return {};
  Require(n);
  const auto* begin = reinterpret_cast<const char*>(bytes_.data() + byteOffset_);
  byteOffset_ += n;
  return platform::text::SanitizeUtf8(std::string_view(begin, n));
}

void WriteBuffer::WriteFloat(float v) { Fixed(std::bit_cast<uint32_t>(v)); }

void WriteBuffer::Write(std::string_view text) {
  if (text.empty()) {
    WriteUShort(0);
    return;
  }
  const std::string s = WireText(text);
  // The cast loses nothing, since WireText caps the size at 65,535.
  WriteUShort(static_cast<uint16_t>(s.size()));
  out_.insert(out_.end(), s.begin(), s.end());
}

int32_t WriteBuffer::GetEncodedStringByteCount(std::string_view text) {
  const size_t n = platform::text::SanitizedUtf8Length(text);
  // Texts that fit are measured without building a copy; only longer ones need the real cut to
  // learn their size.
  if (n <= kMaxStringBytes) return static_cast<int32_t>(n);
  return static_cast<int32_t>(WireText(text).size());
}
