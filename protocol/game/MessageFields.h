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
//     static void Fields(Self& m, V& v) { v.Int(m.repickCount, "repickCount"); v.Int(m.repicksRequired, "repicksRequired"); }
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

  template <typename T> void Byte(const T&, const char* = nullptr) { count += 1; }
  template <typename T> void SByte(const T&, const char* = nullptr) { count += 1; }
  void Bool(const bool&, const char* = nullptr) { count += 1; }
  template <typename T> void Short(const T&, const char* = nullptr) { count += 2; }
  template <typename T> void UShort(const T&, const char* = nullptr) { count += 2; }
  template <typename T> void Int(const T&, const char* = nullptr) { count += 4; }
  template <typename T> void Uint(const T&, const char* = nullptr) { count += 4; }
  void Float(const float&, const char* = nullptr) { count += 4; }
  void String(const std::string& s, const char* = nullptr) { count += GameMessage::GetStringByteCount(s); }
  void Text(const MessageString& s, const char* = nullptr) { count += GameMessage::GetStringByteCount(s.Get()); }
  template <typename S> void FreeText(const S& s, const char* = nullptr) { count += FittedText(TextOf(s), kMaxBodyByteCount - count).ByteCount(); }
  template <typename T> void ByteList(const std::vector<T>& list, const char* = nullptr) { count += 1 + static_cast<int32_t>(WireCount(list.size())); }
  template <typename T> void IntList(const std::vector<T>& list, const char* = nullptr) { count += 1 + 4 * static_cast<int32_t>(WireCount(list.size())); }
  template <typename R> void Record(const R& r, const char* = nullptr) { count += r.GetByteCount(); }
};

// Writes the body.
class Writer {
 public:
  explicit Writer(WriteBuffer& w) : w_(w), start_(w.Size()) {}

  template <typename T> void Byte(const T& v, const char* = nullptr) { w_.WriteByte(static_cast<uint8_t>(WireValue(v))); }
  template <typename T> void SByte(const T& v, const char* = nullptr) { w_.WriteSbyte(static_cast<int8_t>(WireValue(v))); }
  void Bool(const bool& v, const char* = nullptr) { w_.WriteBool(v); }
  template <typename T> void Short(const T& v, const char* = nullptr) { w_.WriteShort(static_cast<int16_t>(WireValue(v))); }
  template <typename T> void UShort(const T& v, const char* = nullptr) { w_.WriteUShort(static_cast<uint16_t>(WireValue(v))); }
  template <typename T> void Int(const T& v, const char* = nullptr) { w_.WriteInt(static_cast<int32_t>(WireValue(v))); }
  template <typename T> void Uint(const T& v, const char* = nullptr) { w_.WriteUint(static_cast<uint32_t>(WireValue(v))); }
  void Float(const float& v, const char* = nullptr) { w_.WriteFloat(v); }
  void String(const std::string& s, const char* = nullptr) { w_.Write(s); }
  void Text(const MessageString& s, const char* = nullptr) { s.WriteBody(w_); }
  template <typename S> void FreeText(const S& s, const char* = nullptr) {
    const FittedText fitted(TextOf(s), kMaxBodyByteCount - static_cast<int32_t>(w_.Size() - start_));
    w_.Write(fitted.Text());
  }
  template <typename T> void ByteList(const std::vector<T>& list, const char* = nullptr) {
    const size_t n = WireCount(list.size());
    w_.WriteByte(static_cast<uint8_t>(n));
    for (size_t i = 0; i < n; ++i) Byte(list[i]);
  }
  template <typename T> void IntList(const std::vector<T>& list, const char* = nullptr) {
    const size_t n = WireCount(list.size());
    w_.WriteByte(static_cast<uint8_t>(n));
    for (size_t i = 0; i < n; ++i) Int(list[i]);
  }
  template <typename R> void Record(const R& r, const char* = nullptr) { r.WriteBody(w_); }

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

  // An enumerated field keeps whatever number came (see ReadAsSent).
  template <typename T> void Byte(T& v, const char* = nullptr) { Next(); v = Value<T>(r_.ReadByte()); }
  template <typename T> void SByte(T& v, const char* = nullptr) { Next(); v = Value<T>(r_.ReadSbyte()); }
  void Bool(bool& v, const char* = nullptr) { Next(); v = r_.ReadBool(); }
  template <typename T> void Short(T& v, const char* = nullptr) { Next(); v = Value<T>(r_.ReadShort()); }
  template <typename T> void UShort(T& v, const char* = nullptr) { Next(); v = Value<T>(r_.ReadUShort()); }
  template <typename T> void Int(T& v, const char* = nullptr) { Next(); v = Value<T>(r_.ReadInt()); }
  template <typename T> void Uint(T& v, const char* = nullptr) { Next(); v = Value<T>(r_.ReadUint()); }
  void Float(float& v, const char* = nullptr) { Next(); v = r_.ReadFloat(); }
  void String(std::string& s, const char* = nullptr) { Next(); s = r_.ReadString(); }
  // The received text is kept as the field's own limit allows.
  void Text(MessageString& s, const char* = nullptr) { Next(); s.Set(r_.ReadString()); }
  void FreeText(std::string& s, const char* = nullptr) { String(s); }
  void FreeText(MessageString& s, const char* = nullptr) { Text(s); }
  template <typename T> void ByteList(std::vector<T>& list, const char* = nullptr) {
    List(list, 1, [this](T& v) { v = Value<T>(r_.ReadByte()); });
  }
  template <typename T> void IntList(std::vector<T>& list, const char* = nullptr) {
    List(list, 4, [this](T& v) { v = Value<T>(r_.ReadInt()); });
  }
  // A record of the rules model that reads its own body.
  template <typename R> void Record(R& r, const char* = nullptr) { Next(); r.ReadBody(r_); }

 private:
  void Next() { ++field_; }
  template <typename T, typename N>
  static T Value(N number) {
    if constexpr (std::is_enum_v<T>) {
      return rules_codec::ReadAsSent<T>(number, {});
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

// Lists the fields by name for the developer tools: numbers in decimal (an enumeration also
// by its name), texts as they are, lists item by item. A record of the rules model shows as
// one line; its own fields are its reader's to list.
class Lister {
 public:
  std::vector<MessageFieldLine> lines;

  template <typename T> void Byte(const T& v, const char* name = nullptr) { Number(v, "Byte", name); }
  template <typename T> void SByte(const T& v, const char* name = nullptr) { Number(v, "SByte", name); }
  void Bool(const bool& v, const char* name = nullptr) { Add(name, "Boolean", v ? "True" : "False"); }
  template <typename T> void Short(const T& v, const char* name = nullptr) { Number(v, "Int16", name); }
  template <typename T> void UShort(const T& v, const char* name = nullptr) { Number(v, "UInt16", name); }
  template <typename T> void Int(const T& v, const char* name = nullptr) { Number(v, "Int32", name); }
  template <typename T> void Uint(const T& v, const char* name = nullptr) { Number(v, "UInt32", name); }
  void Float(const float& v, const char* name = nullptr) { Add(name, "Single", std::to_string(v)); }
  void String(const std::string& s, const char* name = nullptr) { Add(name, "String", s); }
  void Text(const MessageString& s, const char* name = nullptr) { Add(name, "String", s.Get()); }
  template <typename S> void FreeText(const S& s, const char* name = nullptr) { Add(name, "String", std::string(TextOf(s))); }
  template <typename T> void ByteList(const std::vector<T>& list, const char* name = nullptr) { List(list, name); }
  template <typename T> void IntList(const std::vector<T>& list, const char* name = nullptr) { List(list, name); }
  template <typename R> void Record(const R&, const char* name = nullptr) { Add(name, "Record", "(" + std::to_string(sizeof(R)) + "-byte record)"); }

 private:
  template <typename T>
  static std::string ValueText(const T& v) {
    const std::string number = std::to_string(WireValue(v));
    if constexpr (platform::NamedEnum<T>) {
      const std::string_view named = platform::EnumName(v);
      if (!named.empty()) return std::string(named) + " (" + number + ")";
    }
    return number;
  }
  template <typename T>
  void Number(const T& v, const char* type, const char* name) { Add(name, type, ValueText(v)); }
  void Add(const char* name, const char* type, std::string value) {
    lines.push_back({name ? name : "field " + std::to_string(lines.size() + 1), type, std::move(value), false, {}});
  }
  template <typename T>
  void List(const std::vector<T>& list, const char* name) {
    Add(name, "List", "");
    lines.back().isList = true;
    for (const T& item : list) lines.back().items.push_back(ValueText(item));
  }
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
  std::vector<MessageFieldLine> ListFields() const override {
    wire::Lister l;
    Derived::Fields(static_cast<const Derived&>(*this), l);
    return std::move(l.lines);
  }
  bool ReadFromInternal() override {
    wire::Reader r(*this);
    r.Read(kType, [this](wire::Reader& fields) { Derived::Fields(static_cast<Derived&>(*this), fields); });
    return true;
  }
};
