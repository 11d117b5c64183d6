#pragma once
// A table from a type number to what the type means: the make function of its class (a
// factory: message, observation, record and entry kinds) or the code that handles it (a
// handler table). Every such table in the client is one of these, so lookups, the listing of
// known types and the answer to an unknown type work the same way everywhere.
//
//   static const platform::TypeTable<ChatType, Creator> table = {
//       {ChatType::CHAT, &platform::MakeUnique<ChatLogEntryBase, ChatLogChatMessageEntry>},
//       ...
//   };
//   auto entry = table.Invoke(type, platform::IgnoreUnknown{});             // null when unknown
//   auto entry = table.Invoke(type, [](ChatType t) { throw DecodeError(...); });
//
// A factory of classes that each know their own type (a static Type, or what a default
// object's type() answers) lists the classes alone:
//
//   static const Table table = Table::OfClasses<ConnectMessage, LoginMessage, ...>();
//
// Rows are kept in type order whatever order they were written in. The index is built once,
// in the constructor: a flat array when the numbers form a small dense range (every table of
// a wire type byte does), otherwise a binary search over the rows. A number with more than
// one row keeps the first one and reports the others on the platform log.
//
// The unknown-type policy is passed to Invoke: it receives the type and either returns the
// result to give (converted to the row function's result), returns nothing (the row
// function's empty result is given: null, false, nothing) or throws. Policies log, refuse or
// ignore as each caller needs; IgnoreUnknown ignores.
//
// Immutable after construction: safe to read from any thread once built (tables are built as
// function-local statics, on first use).

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/core/PlatformLog.h"

namespace platform {

// The value of a row that only says the type is known (a table of the types that have a
// class, with nothing to make).
struct KnownType {};

template <typename Key, typename Value>
struct TypeRow {
  Key type;
  Value value{};
};

// The make function of a factory row: a new default Derived, owned through Base. Arguments,
// when the table passes any, go to Derived's constructor.
template <typename Base, typename Derived, typename... Args>
std::unique_ptr<Base> MakeUnique(Args... args) {
  return std::make_unique<Derived>(std::move(args)...);
}
template <typename Base, typename Derived, typename... Args>
std::shared_ptr<Base> MakeShared(Args... args) {
  return std::make_shared<Derived>(std::move(args)...);
}

// The unknown-type policy that does nothing: Invoke gives the empty result.
struct IgnoreUnknown {
  template <typename Key>
  void operator()(Key /*type*/) const {}
};

namespace detail {
// The type a class stands for: its static Type, or what a default object answers.
template <typename Kind>
auto TypeOfClass() {
  if constexpr (requires { Kind::Type; }) {
    return Kind::Type;
  } else {
    return Kind().type();
  }
}

// The row value that makes a Kind, for a table whose values are make functions.
template <typename Value>
struct MakeOf;
template <typename Base, typename... Args>
struct MakeOf<std::unique_ptr<Base> (*)(Args...)> {
  template <typename Kind>
  static constexpr std::unique_ptr<Base> (*For())(Args...) {
    return &MakeUnique<Base, Kind, Args...>;
  }
};
template <typename Base, typename... Args>
struct MakeOf<std::shared_ptr<Base> (*)(Args...)> {
  template <typename Kind>
  static constexpr std::shared_ptr<Base> (*For())(Args...) {
    return &MakeShared<Base, Kind, Args...>;
  }
};
template <>
struct MakeOf<KnownType> {
  template <typename Kind>
  static constexpr KnownType For() {
    return {};
  }
};

template <typename Key>
constexpr int64_t TypeNumber(Key type) {
  if constexpr (std::is_enum_v<Key>) {
    return static_cast<int64_t>(static_cast<std::underlying_type_t<Key>>(type));
  } else {
    return static_cast<int64_t>(type);
  }
}
}  // namespace detail

template <typename Key, typename Value = KnownType>
class TypeTable {
 public:
  using Row = TypeRow<Key, Value>;

  TypeTable(std::initializer_list<Row> rows) : TypeTable(std::vector<Row>(rows)) {}
  explicit TypeTable(std::vector<Row> rows) : rows_(std::move(rows)) {
    std::stable_sort(rows_.begin(), rows_.end(),
                     [](const Row& a, const Row& b) { return detail::TypeNumber(a.type) < detail::TypeNumber(b.type); });
    DropRepeatedNumbers();
    BuildIndex();
  }

  // One row per class, typed by the class itself (see the top of this file); the value makes
  // a default object of the class (or, in a table of known types, marks the type known).
  template <typename... Kinds>
  static TypeTable OfClasses() {
    return TypeTable(std::vector<Row>{Row{detail::TypeOfClass<Kinds>(), detail::MakeOf<Value>::template For<Kinds>()}...});
  }

  // The row's value, or null when the type has no row.
  const Value* Find(Key type) const {
    const Row* row = FindRow(detail::TypeNumber(type));
    return row ? &row->value : nullptr;
  }
  bool Contains(Key type) const { return Find(type) != nullptr; }

  // Calls the type's row function with args, or onUnknown(type) when the type has no row (see
  // the top of this file for what the policy may return).
  template <typename OnUnknown, typename... Args>
  auto Invoke(Key type, OnUnknown&& onUnknown, Args&&... args) const {
    using Result = std::invoke_result_t<const Value&, Args...>;
    const Value* value = Find(type);
    if (value) return static_cast<Result>(std::invoke(*value, std::forward<Args>(args)...));
    if constexpr (std::is_void_v<std::invoke_result_t<OnUnknown, Key>>) {
      std::invoke(std::forward<OnUnknown>(onUnknown), type);
      if constexpr (!std::is_void_v<Result>) return Result{};
    } else {
      return static_cast<Result>(std::invoke(std::forward<OnUnknown>(onUnknown), type));
    }
  }

  // The rows in type order.
  std::span<const Row> Rows() const { return rows_; }
  // The types that have a row, in type order.
  std::vector<Key> Types() const {
    std::vector<Key> types;
    types.reserve(rows_.size());
    for (const Row& row : rows_) types.push_back(row.type);
    return types;
  }

  // The container view, so a table reads like the map it replaces: for (auto& [type, value]
  // : table), size(), count(type).
  const Row* begin() const { return rows_.data(); }
  const Row* end() const { return rows_.data() + rows_.size(); }
  size_t size() const { return rows_.size(); }
  size_t count(Key type) const { return Contains(type) ? 1 : 0; }

 private:
  // The smallest flat index always allowed; a larger one must be at most four slots a row.
  static constexpr int64_t kSmallRange = 256;

  void DropRepeatedNumbers() {
    std::vector<Row> kept;
    kept.reserve(rows_.size());
    for (Row& row : rows_) {
      const int64_t number = detail::TypeNumber(row.type);
      if (!kept.empty() && detail::TypeNumber(kept.back().type) == number) {
        PlatformLog(LogLevel::Error, "TypeTable: type " + std::to_string(number) + " has more than one row; the first is kept");
        continue;
      }
      kept.push_back(std::move(row));
    }
    rows_ = std::move(kept);
  }

  void BuildIndex() {
    if (rows_.empty()) return;
    const int64_t low = detail::TypeNumber(rows_.front().type);
    const int64_t high = detail::TypeNumber(rows_.back().type);
    const int64_t limit = std::max<int64_t>(kSmallRange, 4 * static_cast<int64_t>(rows_.size()));
    if (low < 0 || high >= limit) return;
    index_.assign(static_cast<size_t>(high + 1), -1);
    for (size_t i = 0; i < rows_.size(); ++i) {
      index_[static_cast<size_t>(detail::TypeNumber(rows_[i].type))] = static_cast<int32_t>(i);
    }
  }

  // Inlined: a decoder looks a type up for every message it reads.
  [[gnu::always_inline]] const Row* FindRow(int64_t number) const {
    if (!index_.empty()) [[likely]] {
      if (number < 0 || number >= static_cast<int64_t>(index_.size())) return nullptr;
      const int32_t i = index_[static_cast<size_t>(number)];
      return i < 0 ? nullptr : &rows_[static_cast<size_t>(i)];
    }
    const auto it = std::lower_bound(rows_.begin(), rows_.end(), number,
                                     [](const Row& row, int64_t n) { return detail::TypeNumber(row.type) < n; });
    return it != rows_.end() && detail::TypeNumber(it->type) == number ? &*it : nullptr;
  }

  std::vector<Row> rows_;
  // Row position by type number, -1 for none; empty when the rows are searched instead.
  std::vector<int32_t> index_;
};

}  // namespace platform
