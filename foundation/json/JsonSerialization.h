#pragma once
// The one JSON facade of the client. Every JSON text the client writes or reads goes through
// the process-wide serializer behind JsonSerialization, so swapping that serializer changes
// every caller at once.
//
// A record takes part by declaring its fields, in order, inside its class:
//
//   struct LoginPayload {
//     std::string SteamID;
//     int32_t BuildID = 0;
//     ZIRE_JSON_FIELDS(SteamID, BuildID)
//   };
//
// or, for a record owned elsewhere, beside it in the record's namespace:
// ZIRE_JSON_FIELDS_OF(Location, x, y, z). The JSON form of a record is one object with one member
// per declared field, named exactly as the field, in declaration order (ordered_json keeps the
// order; the home server reads bodies in that order). Fields may be bool, integers, enumerations
// (as their numbers), floating point, std::string, std::vector, std::map<std::string, T>,
// std::optional (null when empty) and other records.
//
// Reading takes members by name in any order: a missing member, or one that is null, leaves the
// field at its initial value; a member the record does not declare is ignored. A member of the
// wrong JSON kind, or a number outside the field's range (a 32-bit field refuses 2^31), throws
// JsonError. Error texts name the member path and the expected kind, never a value, so they are
// safe to log for messages that carry credentials.
//
// A record whose own shape differs from its JSON shape travels as a pod: a plain record whose
// fields are the JSON members, converted with IPoddable::Pod and IUnpoddable::Unpod.

#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

using JsonValue = nlohmann::ordered_json;

// Malformed text, a member of the wrong kind, or no pod to convert.
class JsonError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// ---- field declarations ------------------------------------------------------------------

#define ZIRE_JSON_PARENS ()
#define ZIRE_JSON_EXPAND(...) ZIRE_JSON_EXPAND4(ZIRE_JSON_EXPAND4(ZIRE_JSON_EXPAND4(ZIRE_JSON_EXPAND4(__VA_ARGS__))))
#define ZIRE_JSON_EXPAND4(...) ZIRE_JSON_EXPAND3(ZIRE_JSON_EXPAND3(ZIRE_JSON_EXPAND3(ZIRE_JSON_EXPAND3(__VA_ARGS__))))
#define ZIRE_JSON_EXPAND3(...) ZIRE_JSON_EXPAND2(ZIRE_JSON_EXPAND2(ZIRE_JSON_EXPAND2(ZIRE_JSON_EXPAND2(__VA_ARGS__))))
#define ZIRE_JSON_EXPAND2(...) ZIRE_JSON_EXPAND1(ZIRE_JSON_EXPAND1(ZIRE_JSON_EXPAND1(ZIRE_JSON_EXPAND1(__VA_ARGS__))))
#define ZIRE_JSON_EXPAND1(...) __VA_ARGS__
#define ZIRE_JSON_FOR_EACH(macro, ...) __VA_OPT__(ZIRE_JSON_EXPAND(ZIRE_JSON_FOR_EACH_HELPER(macro, __VA_ARGS__)))
#define ZIRE_JSON_FOR_EACH_HELPER(macro, a1, ...) macro(a1) __VA_OPT__(ZIRE_JSON_FOR_EACH_AGAIN ZIRE_JSON_PARENS(macro, __VA_ARGS__))
#define ZIRE_JSON_FOR_EACH_AGAIN() ZIRE_JSON_FOR_EACH_HELPER
#define ZIRE_JSON_VISIT_FIELD(field) zireVisit(#field, zireSelf.field);

// Inside a record's class: the fields of its JSON form, in order (none for an empty object).
#define ZIRE_JSON_FIELDS(...)                                                    \
  template <class ZireSelf, class ZireVisitor>                                   \
  static void VisitJsonFields(ZireSelf& zireSelf, ZireVisitor&& zireVisit) {     \
    (void)zireSelf;                                                              \
    (void)zireVisit;                                                             \
    ZIRE_JSON_FOR_EACH(ZIRE_JSON_VISIT_FIELD, __VA_ARGS__)                       \
  }

// Beside a record owned elsewhere, in the record's namespace.
#define ZIRE_JSON_FIELDS_OF(Type, ...)                                                  \
  template <class ZireSelf, class ZireVisitor>                                          \
    requires std::is_same_v<std::remove_const_t<ZireSelf>, Type>                        \
  void ZireVisitJsonFields(ZireSelf& zireSelf, ZireVisitor&& zireVisit) {               \
    (void)zireSelf;                                                                     \
    (void)zireVisit;                                                                    \
    ZIRE_JSON_FOR_EACH(ZIRE_JSON_VISIT_FIELD, __VA_ARGS__)                              \
  }

// ---- pods ---------------------------------------------------------------------------------

// Fills this pod from `complex` and returns it.
template <class TComplex, class TPod>
class IPoddable {
 public:
  virtual ~IPoddable() = default;
  virtual TPod& Pod(const TComplex& complex) = 0;
};

// Builds a new TComplex from this pod's fields.
template <class TComplex, class TPod>
class IUnpoddable {
 public:
  virtual ~IUnpoddable() = default;
  virtual TComplex Unpod() const = 0;
};

// A pod of a record the program both writes and reads.
template <class TComplex, class TPod>
class IJsonPod : public IPoddable<TComplex, TPod>, public IUnpoddable<TComplex, TPod> {};

// ---- value conversion -----------------------------------------------------------------------

namespace zire_json {

struct FieldProbe {
  template <class F>
  void operator()(const char*, F&) const {}
};

template <class T>
concept IntrusiveRecord = requires(T& t) { T::VisitJsonFields(t, FieldProbe{}); };
template <class T>
concept ExternalRecord = requires(T& t) { ZireVisitJsonFields(t, FieldProbe{}); };
template <class T>
concept Record = IntrusiveRecord<T> || ExternalRecord<T>;

template <class T, class V>
void VisitFields(T& record, V&& visit) {
  if constexpr (IntrusiveRecord<std::remove_const_t<T>>)
    std::remove_const_t<T>::VisitJsonFields(record, visit);
  else
    ZireVisitJsonFields(record, visit);
}

template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};
template <class T>
struct IsStringMap : std::false_type {};
template <class T, class C, class A>
struct IsStringMap<std::map<std::string, T, C, A>> : std::true_type {};
template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};

// Where a read failed, kept as a chain of frames on the stack and only formatted on error.
struct Path {
  const Path* parent = nullptr;
  const char* member = nullptr;  // a member name, or nullptr for an array index
  size_t index = 0;
};

[[noreturn]] void Fail(const Path* path, const char* expected);
std::string PathText(const Path* path);

// A JSON number as an integer of type I; anything else, or a value out of I's range, fails.
template <class I>
I ReadInteger(const JsonValue& in, const Path* path) {
  static_assert(std::is_integral_v<I> && sizeof(I) <= 8);
  constexpr const char* kExpected = std::is_signed_v<I> ? "a signed integer in range" : "an unsigned integer in range";
  if (in.is_number_unsigned()) {
    const uint64_t u = in.get<uint64_t>();
    if (u > static_cast<uint64_t>(std::numeric_limits<I>::max())) Fail(path, kExpected);
    return static_cast<I>(u);
  }
  if (in.is_number_integer()) {
    const int64_t s = in.get<int64_t>();
    if constexpr (std::is_signed_v<I>) {
      if (s < static_cast<int64_t>(std::numeric_limits<I>::min()) || s > static_cast<int64_t>(std::numeric_limits<I>::max()))
        Fail(path, kExpected);
    } else {
      if (s < 0 || static_cast<uint64_t>(s) > static_cast<uint64_t>(std::numeric_limits<I>::max())) Fail(path, kExpected);
    }
    return static_cast<I>(s);
  }
  if (in.is_number_float()) {
    // Some writers put whole numbers as 3.0; accept those, refuse fractions and overflow.
    const double d = in.get<double>();
    if (!std::isfinite(d) || std::trunc(d) != d || d < static_cast<double>(std::numeric_limits<I>::min()) ||
        d >= std::ldexp(1.0, std::numeric_limits<I>::digits))
      Fail(path, kExpected);
    return static_cast<I>(d);
  }
  Fail(path, kExpected);
}

template <class T>
void Write(JsonValue& out, const T& v);
template <class T>
void Read(const JsonValue& in, T& v, const Path* path);

template <class T>
void Write(JsonValue& out, const T& v) {
  if constexpr (std::is_same_v<T, bool>) {
    out = v;
  } else if constexpr (std::is_enum_v<T>) {
    using U = std::underlying_type_t<T>;
    if constexpr (std::is_signed_v<U>)
      out = static_cast<int64_t>(static_cast<U>(v));
    else
      out = static_cast<uint64_t>(static_cast<U>(v));
  } else if constexpr (std::is_integral_v<T>) {
    if constexpr (std::is_signed_v<T>)
      out = static_cast<int64_t>(v);
    else
      out = static_cast<uint64_t>(v);
  } else if constexpr (std::is_floating_point_v<T>) {
    out = static_cast<double>(v);
  } else if constexpr (std::is_same_v<T, std::string>) {
    out = v;
  } else if constexpr (IsVector<T>::value) {
    out = JsonValue::array();
    for (const auto& item : v) {
      JsonValue element;
      Write(element, item);
      out.push_back(std::move(element));
    }
  } else if constexpr (IsStringMap<T>::value) {
    out = JsonValue::object();
    for (const auto& [key, item] : v) Write(out[key], item);
  } else if constexpr (IsOptional<T>::value) {
    if (v)
      Write(out, *v);
    else
      out = nullptr;
  } else if constexpr (Record<T>) {
    out = JsonValue::object();
    auto& members = out.template get_ref<JsonValue::object_t&>();
    VisitFields(v, [&members](const char* name, const auto& field) {
      JsonValue value;
      Write(value, field);
      members.emplace(name, std::move(value));
    });
  } else {
    static_assert(Record<T>, "this type has no JSON form: declare its fields with ZIRE_JSON_FIELDS");
  }
}

template <class T>
void Read(const JsonValue& in, T& v, const Path* path) {
  if constexpr (std::is_same_v<T, bool>) {
    if (!in.is_boolean()) Fail(path, "true or false");
    v = in.get<bool>();
  } else if constexpr (std::is_enum_v<T>) {
    // A number that names no enumerator is kept as that number.
    v = static_cast<T>(ReadInteger<std::underlying_type_t<T>>(in, path));
  } else if constexpr (std::is_integral_v<T>) {
    v = ReadInteger<T>(in, path);
  } else if constexpr (std::is_floating_point_v<T>) {
    if (!in.is_number()) Fail(path, "a number");
    const double d = in.get<double>();
    // A finite number past the field's range has no value of the field's type (converting it
    // would be undefined), so it is refused like any other number out of range.
    if (std::isfinite(d) && std::fabs(d) > static_cast<double>(std::numeric_limits<T>::max())) Fail(path, "a number in range");
    v = static_cast<T>(d);
  } else if constexpr (std::is_same_v<T, std::string>) {
    if (!in.is_string()) Fail(path, "a string");
    v = in.template get_ref<const std::string&>();
  } else if constexpr (IsVector<T>::value) {
    if (!in.is_array()) Fail(path, "an array");
    v.clear();
    v.resize(in.size());
    for (size_t i = 0; i < in.size(); ++i) {
      const Path element{path, nullptr, i};
      Read(in[i], v[i], &element);
    }
  } else if constexpr (IsStringMap<T>::value) {
    if (!in.is_object()) Fail(path, "an object");
    v.clear();
    for (auto it = in.begin(); it != in.end(); ++it) {
      const Path element{path, it.key().c_str(), 0};
      Read(it.value(), v[it.key()], &element);
    }
  } else if constexpr (IsOptional<T>::value) {
    if (in.is_null()) {
      v.reset();
    } else {
      v.emplace();
      Read(in, *v, path);
    }
  } else if constexpr (Record<T>) {
    if (!in.is_object()) Fail(path, "an object");
    const auto& members = in.template get_ref<const JsonValue::object_t&>();
    // Writers usually keep the record's order, so try the member after the last one first.
    auto cursor = members.begin();
    VisitFields(v, [&](const char* name, auto& field) {
      auto it = members.end();
      if (cursor != members.end() && cursor->first == name) {
        it = cursor;
      } else {
        for (auto m = members.begin(); m != members.end(); ++m) {
          if (m->first == name) {
            it = m;
            break;
          }
        }
      }
      if (it == members.end()) return;
      cursor = std::next(it);
      if (it->second.is_null()) return;
      const Path member{path, name, 0};
      Read(it->second, field, &member);
    });
  } else {
    static_assert(Record<T>, "this type has no JSON form: declare its fields with ZIRE_JSON_FIELDS");
  }
}

}  // namespace zire_json

// ---- the serializer ---------------------------------------------------------------------------

// A type-erased view of any value with a JSON form, for the serializer's overridable operations.
class JsonSource {
 public:
  template <class T>
  static JsonSource Of(const T& value) {
    return JsonSource(&value, [](const void* p, JsonValue& out) { zire_json::Write(out, *static_cast<const T*>(p)); });
  }
  void WriteTo(JsonValue& out) const { write_(object_, out); }

 private:
  using WriteFn = void (*)(const void*, JsonValue&);
  JsonSource(const void* object, WriteFn write) : object_(object), write_(write) {}
  const void* object_;
  WriteFn write_;
};

// The run-time type descriptor and destination of a read: a value to fill from a JSON tree.
class JsonTarget {
 public:
  template <class T>
  static JsonTarget Of(T& value) {
    return JsonTarget(&value, [](void* p, const JsonValue& in) { zire_json::Read(in, *static_cast<T*>(p), nullptr); });
  }
  void ReadFrom(const JsonValue& in) const { read_(object_, in); }

 private:
  using ReadFn = void (*)(void*, const JsonValue&);
  JsonTarget(void* object, ReadFn read) : object_(object), read_(read) {}
  void* object_;
  ReadFn read_;
};

class JsonSerializer {
 public:
  virtual ~JsonSerializer() = default;

  // The JSON text of the value: compact on one line, or indented over several lines.
  virtual std::string Serialize(const JsonSource& o, bool pretty) = 0;
  // Fills `target` from the text. Returns false, leaving the target untouched, when the text is
  // empty or the JSON null (no record). Throws JsonError on malformed text or members.
  virtual bool Deserialize(std::string_view s, const JsonTarget& target) = 0;

  template <class T>
  std::string Serialize(const T& o, bool pretty) {
    return Serialize(JsonSource::Of(o), pretty);
  }

  template <class TComplex, class TPod>
    requires std::derived_from<TPod, IPoddable<TComplex, TPod>> && std::default_initializable<TPod>
  std::string Serialize(const TComplex& complex, bool pretty) {
    TPod pod;
    pod.Pod(complex);
    return Serialize(JsonSource::Of(pod), pretty);
  }

  // The record read from the text, or nothing for the empty text or null.
  template <class TPod>
  std::optional<TPod> Deserialize(std::string_view s) {
    std::optional<TPod> pod(std::in_place);
    if (!Deserialize(s, JsonTarget::Of(*pod))) pod.reset();
    return pod;
  }

  // Reads the pod and converts it. The empty text or null leaves no pod and throws JsonError.
  template <class TComplex, class TPod>
    requires std::derived_from<TPod, IUnpoddable<TComplex, TPod>> && std::default_initializable<TPod>
  TComplex Deserialize(std::string_view s) {
    std::optional<TPod> pod = Deserialize<TPod>(s);
    if (!pod) throw JsonError("no record to convert: the text is empty or null");
    return pod->Unpod();
  }

 protected:
  JsonSerializer() = default;
};

// The serializer over nlohmann-json.
class MotorixJsonSerializer : public JsonSerializer {
 public:
  MotorixJsonSerializer() = default;
  using JsonSerializer::Deserialize;
  using JsonSerializer::Serialize;

  std::string Serialize(const JsonSource& o, bool pretty) override;
  bool Deserialize(std::string_view s, const JsonTarget& target) override;
};

// The process-wide facade. Every operation forwards to the shared serializer.
class JsonSerialization {
 public:
  static JsonSerializer& Serializer();

  template <class T>
  static std::string Serialize(const T& o, bool pretty = false) {
    return Serializer().Serialize(JsonSource::Of(o), pretty);
  }
  // No object gives the empty text.
  template <class T>
    requires(!std::is_arithmetic_v<T>)
  static std::string Serialize(const T* o, bool pretty = false) {
    return o ? Serialize(*o, pretty) : std::string();
  }
  template <class TComplex, class TPod>
  static std::string Serialize(const TComplex& complex, bool pretty = false) {
    return Serializer().template Serialize<TComplex, TPod>(complex, pretty);
  }
  template <class TPod>
  static std::optional<TPod> Deserialize(std::string_view s) {
    return Serializer().template Deserialize<TPod>(s);
  }
  static bool Deserialize(std::string_view s, const JsonTarget& target) { return Serializer().Deserialize(s, target); }
  template <class TComplex, class TPod>
  static TComplex Deserialize(std::string_view s) {
    return Serializer().template Deserialize<TComplex, TPod>(s);
  }

  // Puts another serializer behind the facade and returns the previous one (tests only).
  static std::unique_ptr<JsonSerializer> ReplaceSerializer(std::unique_ptr<JsonSerializer> serializer);

 private:
  static std::unique_ptr<JsonSerializer>& Instance();
};
