#pragma once
// The game options the host of a custom lobby sets: one selection per option type, each the
// index of a choice in the static table of choices. The lobby screen steps through the
// choices with Next and Prev; the game reads an option's value with GetOptionValue.
//
// A selection always names a choice: a number out of range (from the wire, a saved deck or a
// caller) is replaced by the option's start index with a warning, so it never indexes past
// the table.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "foundation/codec/ByteCodec.h"
#include "foundation/logging/Logging.h"
#include "platform/core/EnumNames.h"

#define ZIRE_HOST_OPTION_TYPES(X) \
  X(SHOW_NAMES, 0)                \
  X(COUNT, 1)

class HostOptions {
 public:
  enum class Type : uint8_t { ZIRE_HOST_OPTION_TYPES(ZIRE_ENUM_MEMBER) };
  static constexpr int32_t TypeCount = static_cast<int32_t>(Type::COUNT);

  // One choice: its text key, and in OptionPair<T> its value.
  struct OptionPairBase {
    explicit OptionPairBase(std::string k) : key(std::move(k)) {}
    virtual ~OptionPairBase() = default;
    std::string key;
  };
  template <typename T>
  struct OptionPair : OptionPairBase {
    OptionPair(std::string k, T v) : OptionPairBase(std::move(k)), value(std::move(v)) {}
    T value;
  };
  using OptionList = std::vector<std::shared_ptr<const OptionPairBase>>;

  // One option type of the table.
  struct Data {
    Type type = Type::SHOW_NAMES;
    OptionList options;
    int32_t startIdx = 0;
  };

  // The table of option types, built on first use.
  static const std::vector<Data>& choices();

  // The index of the chosen choice of each option type.
  std::array<int32_t, TypeCount> selections{};

  // Every option at its start index. A logger, when given, receives the warnings of this record.
  explicit HostOptions(ILogger* logger = nullptr);

  void Reset();
  // The table entry of the type, or null.
  static const Data* GetChoice(Type type);
  // Stores the selection; a number that names no choice stores the start index instead.
  void SetOption(Type type, int32_t value);
  int32_t GetOptionSelection(Type type) const;
  // The choice after the selected one, the first after the last; stores nothing.
  uint8_t Next(Type type) const;
  // The choice before the selected one, the last before the first; stores nothing.
  uint8_t Prev(Type type) const;
  // The value of the selected choice; T{} when the option's values are not of type T.
  template <typename T>
  T GetOptionValue(Type type) const {
    const auto* pair = dynamic_cast<const OptionPair<T>*>(SelectedChoice(type));
    return pair != nullptr ? pair->value : T{};
  }
  // "GUI_GAME_OPTIONS_DESC_" and the type's number: the localisation key of its title.
  static std::string GetTitle(Type type);
  // The key of the selected choice ("Show", "Hide").
  std::string GetDescription(Type type) const;

  // Count byte, then each selection as one byte, in option-type order.
  int32_t GetByteCount() const { return 1 + TypeCount; }
  void WriteBody(WriteBuffer& writer) const;
  // Starts from the defaults and overwrites the selections in order; selections beyond the
  // known option types are read and dropped. Returns the count the body announced, so that a
  // carrier which must refuse extra selections can do so.
  uint8_t ReadBody(ReadBuffer& reader);

 private:
  // The selected choice, the start choice when the selection is out of range, or null for a
  // type without a table entry.
  const OptionPairBase* SelectedChoice(Type type) const;
  int32_t SelectedIndex(const Data& data) const;

  ILogger* logger_ = nullptr;
};
ZIRE_ENUM_NAMES(HostOptions::Type, HostOptionType, ZIRE_HOST_OPTION_TYPES)
