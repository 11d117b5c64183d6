/*
 * Turns a type-erased source into JSON text, and JSON text back into a target, through one shared
 * serializer. Both directions pass through a JsonValue tree, so malformed text is refused before
 * the target is touched. While a tree is read, Path frames link each value to its parent, and Fail
 * walks that chain to word the JsonError.
 */
#include "foundation/json/JsonSerialization.h"

namespace zire_json {

// Recursion puts parents first: member Items, then index 2, then member id gives Items[2].id. A
// frame without a parent drops the phrase that the null call returned.
std::string PathText(const Path* path) {
  if (!path) return "the top-level value";
  std::string text = PathText(path->parent);
  if (!path->parent) text.clear();
  if (path->member) {
    if (!text.empty()) text += '.';
    text += path->member;
  } else {
    text += '[' + std::to_string(path->index) + ']';
  }
  return text;
}

void Fail(const Path* path, const char* expected) {
  std::string text = path ? "member '" + PathText(path) + "'" : PathText(path);
  text += ": expected ";
  text += expected;
  throw JsonError(text);
}

}  // namespace zire_json

std::string MotorixJsonSerializer::Serialize(const JsonSource& o, bool pretty) {
  JsonValue tree;
  o.WriteTo(tree);
  // Text that is not valid UTF-8 is written with U+FFFD rather than refused.
  return tree.dump(pretty ? 4 : -1, ' ', false, JsonValue::error_handler_t::replace);
}

bool MotorixJsonSerializer::Deserialize(std::string_view s, const JsonTarget& target) {
  if (s.empty()) return false;
  JsonValue tree;
  try {
    tree = JsonValue::parse(s.begin(), s.end());
  } catch (const JsonValue::parse_error& e) {
    // The library's own text quotes the offending token; the position alone is enough and
    // keeps credentials out of logs.
    throw JsonError("the text is not valid JSON (at byte " + std::to_string(e.byte) + ")");
  }
  if (tree.is_null()) return false;
  target.ReadFrom(tree);
  return true;
}

std::unique_ptr<JsonSerializer>& JsonSerialization::Instance() {
  static std::unique_ptr<JsonSerializer> instance = std::make_unique<MotorixJsonSerializer>();
  return instance;
}

JsonSerializer& JsonSerialization::Serializer() { return *Instance(); }

std::unique_ptr<JsonSerializer> JsonSerialization::ReplaceSerializer(std::unique_ptr<JsonSerializer> serializer) {
  std::unique_ptr<JsonSerializer> previous = std::move(Instance());
  // Null installs a fresh default, so Serializer() still has an object to dereference.
  Instance() = serializer ? std::move(serializer) : std::make_unique<MotorixJsonSerializer>();
  return previous;
}
