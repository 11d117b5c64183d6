#pragma once
// Messages whose body is a plain sequence of fields list that sequence once, in a static
// Fields(message, visitor) function. The byte count, the writer and the reader all walk the
// same list, so the count always equals what is written and the read order cannot drift from
// the write order:
//
//   class RepickMessage : public FieldMessage<RepickMessage, MessageType::REPICK> {
//    public:
//     int32_t repickCount = 0;
//     int32_t repicksRequired = 0;
//     template <typename Self, typename V>
//     static void Fields(Self& m, V& v) { v.Int(m.repickCount); v.Int(m.repicksRequired); }
//   };
//
// Self is the message or the const message, so one list serves the const count and writer and
// the reader. A record of the rules model that writes and reads its own body (GetByteCount,
// WriteBody, ReadBody) is one field of the list. A field narrower on the wire than in memory
// (a seat held as an int, sent as a byte) travels as its low bits and reads back zero- or
// sign-extended by the kind named. Lists are a count byte and their items; reading one
// replaces the list and checks the count against the bytes left before sizing anything.
//
// A free text (a chat line, a will, a description typed by a player) is always the last
// field. Its UTF-8 form can outgrow the message limit (2048 UTF-16 units of a multi-byte
// script, or a long will), and the receiving side refuses any message over
// GameMessage::MaxHeaderLength; so the writer cuts such a text, on a character boundary, to
// what still fits beside the fields before it.

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "foundation/codec/ByteCodec.h"
#include "protocol/game/GameMessage.h"
#include "platform/core/EnumNames.h"
#include "rules/RecordCodec.h"

namespace wire {

// The most body bytes a message may have and still pass the receiver's length check.
inline constexpr int32_t kMaxBodyByteCount =
    GameMessage::MaxHeaderLength - GameMessage::HeaderByteCount - GameMessage::FooterByteCount;

// A list's count byte holds at most 255: a longer list is written cut to its first 255
// items, so the count always matches the items that follow it.
using rules_codec::WireCount;

// A text as it goes on the wire when its string form (count included) may take at most
// `budget` bytes: the text itself when it fits, otherwise its longest prefix that fits, cut
// on a character boundary (invalid bytes count as the U+FFFD the codec writes for them).
class FittedText {
 public:
  FittedText(std::string_view text, int32_t budget);
  FittedText(const FittedText&) = delete;
  FittedText& operator=(const FittedText&) = delete;

  std::string_view Text() const { return cut_ ? std::string_view(owned_) : text_; }
  // Bytes of the string form, count included.
  int32_t ByteCount() const { return byteCount_; }
  bool WasCut() const { return cut_; }

 private:
  std::string_view text_;
  std::string owned_;
  int32_t byteCount_ = 0;
  bool cut_ = false;
};

template <typename T>
constexpr auto WireValue(const T& v) {
  if constexpr (std::is_enum_v<T>) {
    return static_cast<std::underlying_type_t<T>>(v);
  } else {
    return v;
  }
}

inline std::string_view TextOf(const std::string& s) { return s; }
inline std::string_view TextOf(const MessageString& s) { return s.Get(); }

// Counts the body bytes.
class Counter {
 public:
  int32_t count = 0;

  template <typename T> void Byte(const T&) { count += 1; }
  template <typename T> void SByte(const T&) { count += 1; }
  void Bool(const bool&) { count += 1; }
  template <typename T> void Short(const T&) { count += 2; }
  template <typename T> void UShort(const T&) { count += 2; }
  template <typename T> void Int(const T&) { count += 4; }
  template <typename T> void Uint(const T&) { count += 4; }
  void Float(const float&) { count += 4; }
  void String(const std::string& s) { count += GameMessage::GetStringByteCount(s); }
  void Text(const MessageString& s) { count += GameMessage::GetStringByteCount(s.Get()); }
  template <typename S> void FreeText(const S& s) { count += FittedText(TextOf(s), kMaxBodyByteCount - count).ByteCount(); }
  template <typename T> void ByteList(const std::vector<T>& list) { count += 1 + static_cast<int32_t>(WireCount(list.size())); }
  template <typename T> void IntList(const std::vector<T>& list) { count += 1 + 4 * static_cast<int32_t>(WireCount(list.size())); }
  template <typename R> void Record(const R& r) { count += r.GetByteCount(); }
};

// Writes the body.
class Writer {
 public:
  explicit Writer(WriteBuffer& w) : w_(w), start_(w.Size()) {}

  template <typename T> void Byte(const T& v) { w_.WriteByte(static_cast<uint8_t>(WireValue(v))); }
  template <typename T> void SByte(const T& v) { w_.WriteSbyte(static_cast<int8_t>(WireValue(v))); }
  void Bool(const bool& v) { w_.WriteBool(v); }
  template <typename T> void Short(const T& v) { w_.WriteShort(static_cast<int16_t>(WireValue(v))); }
  template <typename T> void UShort(const T& v) { w_.WriteUShort(static_cast<uint16_t>(WireValue(v))); }
  template <typename T> void Int(const T& v) { w_.WriteInt(static_cast<int32_t>(WireValue(v))); }
  template <typename T> void Uint(const T& v) { w_.WriteUint(static_cast<uint32_t>(WireValue(v))); }
  void Float(const float& v) { w_.WriteFloat(v); }
  void String(const std::string& s) { w_.Write(s); }
  void Text(const MessageString& s) { s.WriteBody(w_); }
  template <typename S> void FreeText(const S& s) {
    const FittedText fitted(TextOf(s), kMaxBodyByteCount - static_cast<int32_t>(w_.Size() - start_));
    w_.Write(fitted.Text());
  }
  template <typename T> void ByteList(const std::vector<T>& list) {
    const size_t n = WireCount(list.size());
    w_.WriteByte(static_cast<uint8_t>(n));
    for (size_t i = 0; i < n; ++i) Byte(list[i]);
  }
  template <typename T> void IntList(const std::vector<T>& list) {
    const size_t n = WireCount(list.size());
    w_.WriteByte(static_cast<uint8_t>(n));
    for (size_t i = 0; i < n; ++i) Int(list[i]);
  }
  template <typename R> void Record(const R& r) { r.WriteBody(w_); }

 private:
  WriteBuffer& w_;
  size_t start_;
};

// Reads the body at the message's read position; Finish hands the position back. It knows
// which field of the list it is at (1-based; a record or a list is one field), so a read that
// fails can say where (Read).
class Reader {
 public:
  explicit Reader(GameMessage& m) : m_(m), r_(m.CreateReadBuffer()) {}
  void Finish() { m_.AdvanceTo(r_); }
  ReadBuffer& Buffer() { return r_; }
  // The field being read, or the last one read; 0 before the first.
  int32_t Field() const { return field_; }

  // Walks the list with this reader; a DecodeError comes out placed in its field:
  // "<TYPE> field <n>: <what failed>".
  template <typename Walk>
  void Read(MessageType type, Walk&& walk) {
    try {
      walk(*this);
    } catch (const DecodeError& error) {
      throw error.At(MessageTypeToString(type) + " field " + std::to_string(field_));
    }
    Finish();
  }

  // An enumerated field refuses a number that names none of its values (see ReadKnown).
  template <typename T> void Byte(T& v) { Next(); v = Value<T>(r_.ReadByte()); }
  template <typename T> void SByte(T& v) { Next(); v = Value<T>(r_.ReadSbyte()); }
  void Bool(bool& v) { Next(); v = r_.ReadBool(); }
  template <typename T> void Short(T& v) { Next(); v = Value<T>(r_.ReadShort()); }
  template <typename T> void UShort(T& v) { Next(); v = Value<T>(r_.ReadUShort()); }
  template <typename T> void Int(T& v) { Next(); v = Value<T>(r_.ReadInt()); }
  template <typename T> void Uint(T& v) { Next(); v = Value<T>(r_.ReadUint()); }
  void Float(float& v) { Next(); v = r_.ReadFloat(); }
  void String(std::string& s) { Next(); s = r_.ReadString(); }
  // The received text is kept as the field's own limit allows.
  void Text(MessageString& s) { Next(); s.Set(r_.ReadString()); }
  void FreeText(std::string& s) { String(s); }
  void FreeText(MessageString& s) { Text(s); }
  template <typename T> void ByteList(std::vector<T>& list) {
    List(list, 1, [this](T& v) { v = Value<T>(r_.ReadByte()); });
  }
  template <typename T> void IntList(std::vector<T>& list) {
    List(list, 4, [this](T& v) { v = Value<T>(r_.ReadInt()); });
  }
  // A record of the rules model that reads its own body.
  template <typename R> void Record(R& r) { Next(); r.ReadBody(r_); }

 private:
  void Next() { ++field_; }
  template <typename T, typename N>
  static T Value(N number) {
    if constexpr (std::is_enum_v<T>) {
      return rules_codec::ReadKnown<T>(number, {});  // Read names the field
    } else {
      return static_cast<T>(number);
    }
  }

  template <typename T, typename F>
  void List(std::vector<T>& list, int64_t itemSize, F&& readItem) {
    Next();
    list.clear();
    const uint8_t n = r_.ReadByte();
    rules_codec::RequireItems(r_, n, itemSize, "list");
    list.resize(n);
    for (T& item : list) readItem(item);
  }

  GameMessage& m_;
  ReadBuffer r_;
  int32_t field_ = 0;
};

}  // namespace wire

// Base of a message whose body is its Fields list (see the top of this file).
template <typename Derived, MessageType kType>
class FieldMessage : public GameMessage {
 public:
  static constexpr MessageType Type = kType;

  FieldMessage() : GameMessage(kType) {}

  int32_t GetMessageBodyByteCount() const override {
    wire::Counter c;
    Derived::Fields(static_cast<const Derived&>(*this), c);
    return c.count;
  }
  void WriteBody(WriteBuffer& writer) const override {
    wire::Writer w(writer);
    Derived::Fields(static_cast<const Derived&>(*this), w);
  }
  bool ReadFromInternal() override {
    wire::Reader r(*this);
    r.Read(kType, [this](wire::Reader& fields) { Derived::Fields(static_cast<Derived&>(*this), fields); });
    return true;
  }
};
