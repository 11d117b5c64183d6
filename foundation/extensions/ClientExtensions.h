#pragma once
// ExtensionMethods: the small operations the client's screens and scene code share: remaining
// time texts of the shop and timer panels, rich-text and colour helpers (with a process-wide
// cache of parsed colours), UI layout presets, render-layer recursion, object-path texts for
// debug logs, conversions between engine vectors and the game's positions, interpolation and
// damped smoothing, faction colours and get-or-add of components.
//
// The game's own types (Location, Location2d, FactionType) live in the rules layer above this
// one, so the operations on them are templates over the type: `AsLocation<Location>(v)`,
// `FromFaction(color, FactionType::COVEN)`. Main thread only.

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <unordered_set>

#include <pugixml.hpp>

#include "foundation/json/XmlDataTables.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/ui/UiElements.h"

// The XML object serializer behind ExtensionMethods::Deserialize: specialise it for a record
// with `static std::optional<T> Read(const pugi::xml_document&)`, which maps the record's
// element and attribute names and gives nothing for a document of another shape.
template <typename T>
struct XmlObjectSerializer;

template <>
struct XmlObjectSerializer<XMLStringTable::StringTable> {
  static std::optional<XMLStringTable::StringTable> Read(const pugi::xml_document& document) {
    return XMLStringTable::Load(document);
  }
};

// A box collision volume as IsPointInsideMe sees it: the closest point of the volume to a
// point (the point itself when it lies inside).
template <typename T>
concept ClosestPointVolume = requires(const T& volume, platform::Vector3 p) {
  { volume.ClosestPoint(p) } -> std::convertible_to<platform::Vector3>;
};

template <typename T>
concept ThreeFloatPosition = requires(const T& p) {
  { p.x } -> std::convertible_to<float>;
  { p.y } -> std::convertible_to<float>;
  { p.z } -> std::convertible_to<float>;
};

class ExtensionMethods {
 public:
  ExtensionMethods() = delete;

  // The presets of the layout toolkit, under the names callers of these helpers use.
  using AnchorPresets = platform::AnchorPresets;
  using PivotPresets = platform::PivotPresets;

  // ---- Times and numbers. An end time is seconds since 1970-01-01 00:00 UTC; "now" is the
  // process clock.

  // "0" for an end time in the past; otherwise the largest of days, hours, minutes whose total
  // is at least 1, else seconds, truncated: "1 minute", "2 days", "0 second" (English only).
  static std::string ConvertEndTimeIntoRemaingTime(int32_t endTime);
  // "0" in the past; otherwise "HH:MM" of total hours (may pass 99) and minutes, or "MM:SS"
  // under an hour.
  static std::string ConvertEndTimeIntoRemaingTimeShort(int32_t endTime);
  static bool IsTimeInThePast(int32_t endTime);
  // 1299 -> 1200, -150 -> -100.
  static int32_t ReplaceLastTwoDigitsWithZero(int32_t value);
  static bool IsEven(int32_t value);
  // Invariant float text: surrounding white space, a sign, a decimal point and an exponent
  // ("1.5e2"); no group separators. The default when the text does not parse.
  static float ParseFloat(std::string_view text, float defaultValue);

  // ---- Rich text, colour and XML

  // Drops everything from each "<" to the next ">", and every stray ">".
  static std::string StripHtmlTags(std::string_view text);
  // The text with its first occurrence of oldValue replaced; unchanged when there is none.
  static std::string ReplaceFirstOccurrence(std::string_view text, std::string_view oldValue,
                                            std::string_view newValue);
  static std::string ToColorizedNameString(std::string_view name, std::string_view color);
  static std::string ToWhiteNameString(std::string_view name);
  // Lower case, then the first letter of each word upper case.
  static std::string ToTitleCase(std::string_view text);
  // Parsed once per text and cached for the run. A text that does not parse logs "Failed to
  // Parse color " + text as a warning each time and gives opaque white.
  static platform::Color ParseColor(const std::string& colorString);
  // The default when the text does not parse; no cache, no log.
  static platform::Color ParseColor(std::string_view colorString, platform::Color defaultColor);
  static const std::unordered_map<std::string, platform::Color>& colorCache();
  // "#06E00C" for ZERA (1), "#B545FF" for COVEN (2), "#FFFFFF" for every other faction.
  template <typename TFaction>
    requires std::is_enum_v<TFaction>
  static void FromFaction(platform::Color& color, TFaction faction) {
    FromFactionNumber(color, static_cast<int32_t>(faction));
  }
  static bool HasAttribute(const pugi::xml_node& node, std::string_view attributeName);
  // The document read as a T through its XmlObjectSerializer; nothing when it is not one.
  template <typename T>
  static std::optional<T> Deserialize(const pugi::xml_document& document) {
    return XmlObjectSerializer<T>::Read(document);
  }

  // ---- Layout and scene objects

  // Sets the anchored position, then the anchors of the preset (None, BottomStretch and
  // unknown values keep the anchors).
  static void SetAnchor(platform::RectTransform& source, AnchorPresets allign, float offsetX = 0, float offsetY = 0);
  static void SetPivot(platform::RectTransform& source, PivotPresets preset);
  // The object and all its descendants, depth first, to the layer, except objects whose
  // current layer is in skipLayers (their children are still visited).
  static void SetLayerRecursive(platform::GameObject& node, int layer,
                                const std::unordered_set<int>* skipLayers = nullptr);
  // "Root.Parent.Node", each name followed by "*" when that object's own flag is off.
  static std::string GetObjectHeirarchy(const platform::GameObject& node);
  // Writes GetObjectHeirarchy to the debug log.
  static void DumpObjectHeirarchy(const platform::GameObject& node);
  template <typename T>
  static T* GetOrAddComponent(platform::GameObject& object) {
    return object.GetOrAddComponent<T>();
  }
  template <typename T>
  static T* GetOrAddComponent(platform::Component& component) {
    return component.gameObject() ? component.gameObject()->GetOrAddComponent<T>() : nullptr;
  }
  // Whether the point is strictly closer than the radius to the volume (a point inside the
  // volume with radius 0 is not).
  template <ClosestPointVolume TVolume>
  static bool IsPointInsideMe(const TVolume& volume, platform::Vector3 point, float radius) {
    const platform::Vector3 closest = volume.ClosestPoint(point);
    const platform::Vector3 d = closest - point;
    const float radiusSq = radius * radius;
    return platform::Vector3::Dot(d, d) < (radiusSq > 0.0f ? radiusSq : 0.0f);
  }

  // ---- Positions (the two-dimensional record holds the ground plane x, z)

  template <ThreeFloatPosition TLocation>
  static platform::Vector3 AsVector3(const TLocation& location) {
    return {location.x, location.y, location.z};
  }
  template <ThreeFloatPosition TLocation>
  static platform::Vector3 AsMotorixLocation(const TLocation& location) {
    return AsVector3(location);
  }
  template <typename TLocation>
  static TLocation AsLocation(const platform::Vector3& v) {
    return TLocation(v.x, v.y, v.z);
  }
  template <typename TLocation2d>
  static TLocation2d AsLocation2d(const platform::Vector3& v) {
    return TLocation2d(v.x, v.z);
  }
  // result = a + (b - a) * t, t clamped to 0..1.
  static void Lerp(platform::Vector3& result, const platform::Vector3& a, const platform::Vector3& b, float t);
  // Critically damped approach of current towards target, never overshooting it; updates
  // the velocity.
  static void SmoothDamp(platform::Vector3& result, const platform::Vector3& current, const platform::Vector3& target,
                         platform::Vector3& velocity, float smoothTime, float maxSpeed, float deltaTime);

 private:
  static void FromFactionNumber(platform::Color& color, int32_t faction);
};
