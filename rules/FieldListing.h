#pragma once
// Field listings for the developer tools: a record's fields by name, kind and value, nested
// records one level deeper, lists item by item. The message inspector shows every record a
// server sends this way, so a record lists each field once, in the order its reader reads it.
//
// A record takes part by declaring its fields beside its reader:
//
//   ZIRE_LISTED_FIELDS_OF(OwnInfo, myPosition, isChangingPosition)
//
// or, where a field is only reachable through accessors, by writing ListFieldsOf(record,
// lister) by hand. A record with a JSON form (ZIRE_JSON_FIELDS) lists the fields of that form;
// it needs no second listing. Numbers show in decimal, an enumeration also by its name.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "foundation/json/JsonSerialization.h"
#include "platform/core/Clock.h"
#include "platform/core/EnumNames.h"
#include "rules/observations/ObservationCollections.h"

// One field as the developer tools show it. `items` holds a list's elements; `depth` counts
// the records the field is nested in.
struct FieldLine {
  std::string name;
  std::string type;
  std::string value;
  bool isList = false;
  std::vector<std::string> items;
  int32_t depth = 0;
};

class FieldLister;

namespace field_listing {

template <class T>
concept HandListed = requires(const T& record, FieldLister& lister) { ListFieldsOf(record, lister); };
template <class T>
concept Listed = HandListed<T> || zire_json::Record<T>;

template <class T>
struct ListKind : std::false_type {};
template <class T, class A>
struct ListKind<std::vector<T, A>> : std::true_type {};
template <class T>
struct ListKind<InsertionOrderedSet<T>> : std::true_type {};

template <class T>
struct MapKind : std::false_type {};
template <class K, class V, class C, class A>
struct MapKind<std::map<K, V, C, A>> : std::true_type {};
template <class K, class V>
struct MapKind<InsertionOrderedMap<K, V>> : std::true_type {};

template <class T>
struct OptionalKind : std::false_type {};
template <class T>
struct OptionalKind<std::optional<T>> : std::true_type {};
template <class T>
struct OptionalKind<std::shared_ptr<T>> : std::true_type {};
template <class T>
struct OptionalKind<std::unique_ptr<T>> : std::true_type {};

template <class T>
constexpr const char* ScalarType() {
  if constexpr (std::is_same_v<T, bool>) return "Boolean";
  else if constexpr (std::is_enum_v<T>) return "Enum";
  else if constexpr (std::is_floating_point_v<T>) return sizeof(T) == 4 ? "Single" : "Double";
  else if constexpr (std::is_integral_v<T>) {
    constexpr bool s = std::is_signed_v<T>;
    if constexpr (sizeof(T) == 1) return s ? "SByte" : "Byte";
    else if constexpr (sizeof(T) == 2) return s ? "Int16" : "UInt16";
    else if constexpr (sizeof(T) == 4) return s ? "Int32" : "UInt32";
    else return s ? "Int64" : "UInt64";
  } else if constexpr (std::is_same_v<T, std::string>) return "String";
  else if constexpr (std::is_same_v<T, platform::DateTime>) return "DateTime";
  else return nullptr;
}

}  // namespace field_listing

class FieldLister {
 public:
  std::vector<FieldLine> lines;

  template <class T>
  void operator()(const char* name, const T& value) {
    using namespace field_listing;
    if constexpr (ScalarType<T>() != nullptr) {
      Add(name, ScalarType<T>(), Text(value));
    } else if constexpr (OptionalKind<T>::value) {
      if (value) (*this)(name, *value);
      else Add(name, "Null", "");
    } else if constexpr (ListKind<T>::value || MapKind<T>::value) {
      Add(name, "List", "");
      const size_t at = lines.size() - 1;
      std::vector<std::string> items;
      for (const auto& item : value) items.push_back(ItemText(item));
      lines[at].isList = true;
      lines[at].items = std::move(items);
    } else if constexpr (Listed<T>) {
      Add(name, "Object", "");
      ++depth_;
      Walk(value);
      --depth_;
    } else {
      Add(name, "Value", "(" + std::to_string(sizeof(T)) + "-byte value)");
    }
  }

  template <class T>
  void Walk(const T& record) {
    if constexpr (field_listing::HandListed<T>) ListFieldsOf(record, *this);
    else if constexpr (zire_json::Record<T>) zire_json::VisitFields(record, *this);
    else Add("(record)", "Value", "(" + std::to_string(sizeof(T)) + "-byte record without a listing)");
  }

 private:
  template <class T>
  static std::string Text(const T& value) {
    if constexpr (std::is_same_v<T, bool>) return value ? "True" : "False";
    else if constexpr (std::is_same_v<T, std::string>) return value;
    else if constexpr (std::is_same_v<T, platform::DateTime>) return std::to_string(value.Ticks);
    else if constexpr (std::is_enum_v<T>) {
      const std::string number = std::to_string(static_cast<int64_t>(value));
      if constexpr (platform::NamedEnum<T>) {
        const std::string_view named = platform::EnumName(value);
        if (!named.empty()) return std::string(named) + " (" + number + ")";
      }
      return number;
    } else if constexpr (std::is_integral_v<T>) return std::to_string(value);
    else return std::to_string(value);
  }

  // One element of a list: a scalar as its text, a record as {name=value, ...}, a map entry as
  // key: value.
  template <class T>
  static std::string ItemText(const T& item) {
    using namespace field_listing;
    if constexpr (ScalarType<T>() != nullptr) {
      return Text(item);
    } else if constexpr (requires { item.first; item.second; }) {
      return ItemText(item.first) + ": " + ItemText(item.second);
    } else if constexpr (OptionalKind<T>::value) {
      return item ? ItemText(*item) : std::string("null");
    } else if constexpr (Listed<T>) {
      FieldLister inner;
      inner.Walk(item);
      std::string text = "{";
      for (const FieldLine& line : inner.lines) {
        if (text.size() > 1) text += ", ";
        text += line.name + "=" + (line.isList ? "[" + Join(line.items) + "]" : line.value);
      }
      return text + "}";
    } else if constexpr (ListKind<T>::value || MapKind<T>::value) {
      std::vector<std::string> items;
      for (const auto& inner : item) items.push_back(ItemText(inner));
      return "[" + Join(items) + "]";
    } else {
      return "(" + std::to_string(sizeof(T)) + "-byte value)";
    }
  }

  static std::string Join(const std::vector<std::string>& items) {
    std::string text;
    for (const std::string& item : items) text += (text.empty() ? "" : ", ") + item;
    return text;
  }

  void Add(const char* name, const char* type, std::string value) {
    lines.push_back({name ? name : "", type, std::move(value), false, {}, depth_});
  }

  int32_t depth_ = 0;
};

// The fields of one record, top level at depth 0.
template <class T>
std::vector<FieldLine> ListRecordFields(const T& record) {
  FieldLister lister;
  lister.Walk(record);
  return std::move(lister.lines);
}

// Beside a record's reader, in the record's namespace: its fields in reading order.
#define ZIRE_LISTED_FIELDS_OF(Type, ...)                                             \
  inline void ListFieldsOf(const Type& zireSelf, FieldLister& zireVisit) {           \
    (void)zireSelf;                                                                  \
    (void)zireVisit;                                                                 \
    ZIRE_JSON_FOR_EACH(ZIRE_JSON_VISIT_FIELD, __VA_ARGS__)                           \
  }
