#pragma once
// The two layer tables of the world. Render layers: 32 numbered slots, some named in content
// ("Data/RenderLayers.json"); an object's layer picks which cameras draw it (their culling
// masks) and the same numbers are the physics layers. Sorting layers: the one ordered list,
// back to front, that canvases and sprites sort by (Canvas::SetSortingLayers holds it); a
// sorting layer's id is its place in that list.
//
// The tables load from the current content on first use; a missing or broken file logs once
// and leaves "Default" alone in both.

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace platform::content {
class ContentSystem;
}

namespace platform::render {

inline constexpr int kLayerCount = 32;

struct LayerMask {
  uint32_t value = 0;

  // The layer's index, -1 for a name no slot has.
  static int NameToLayer(std::string_view name);
  // The slot's name; empty for an unnamed slot or one out of range.
  static std::string LayerToName(int layer);
  // The mask of the named layers; a missing name adds nothing.
  static uint32_t GetMask(std::initializer_list<std::string_view> names);
  static constexpr uint32_t Bit(int layer) { return layer >= 0 && layer < kLayerCount ? 1u << layer : 0u; }
  static constexpr bool Contains(uint32_t mask, int layer) { return (mask & Bit(layer)) != 0; }
};

struct SortingLayer {
  int32_t id = 0;
  std::string name;

  // Every sorting layer in draw order, back to front.
  static std::vector<SortingLayer> layers();
  // The id of the named layer; -1 when there is none.
  static int32_t NameToID(std::string_view name);
  static std::string IDToName(int32_t id);
  // The draw position of a layer: the id here, as the list is the order.
  static int32_t GetLayerValueFromID(int32_t id) { return id; }
};

// Reads both tables from a JSON text: {"layers": [{"index", "name"}...], "sortingLayers": [...]}.
// False, with a log line, when the text is not such a document; entries out of range or with
// a repeated name are logged and skipped.
bool LoadRenderLayers(std::string_view json);
// The same from "Data/RenderLayers.json" of `content`.
bool LoadRenderLayers(content::ContentSystem& content);
// Forgets the tables, so the next use loads them again (tests).
void ResetRenderLayers();

}  // namespace platform::render
