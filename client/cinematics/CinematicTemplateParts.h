#pragma once
// The placeholder pieces every cinematic template is built from (flat shapes, labels, animated
// text, figure placeholders under wrappers, a full-screen canvas and a timeline of label
// signals), for the templates kept in files of their own.

#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>

#include "platform/core/Math.h"

class AnimationWrapper;
class CinematicTextPlayer;

namespace platform {
class GameObject;
class RectTransform;
class TextLabel;
class Transform;
}  // namespace platform

namespace CinematicTemplateParts {

// A scene that hides the game interface draws above every game canvas (below the scene
// transition's fade); the role reveal, which leaves the interface up, draws under it, where the
// town would be.
inline constexpr int32_t kCinematicSortingOrder = 50;
inline constexpr int32_t kUnderInterfaceSortingOrder = -500;

// A full-screen canvas with its backdrop, above the game interface (or under it).
void Canvas(platform::GameObject& root, platform::Color backdrop, int32_t sortingOrder = kCinematicSortingOrder);
// A rect of that size at that position, on the object.
platform::RectTransform& Rect(platform::GameObject& object, platform::Vector2 position, platform::Vector2 size);
// An object spread over the whole parent.
platform::GameObject& Stretched(const std::string& name, platform::Transform& parent);
platform::GameObject& Box(const std::string& name, platform::Transform& parent, platform::Vector2 position,
                          platform::Vector2 size, platform::Color color);
platform::TextLabel* Label(const std::string& name, platform::Transform& parent, platform::Vector2 position,
                           platform::Vector2 size, float fontSize);
CinematicTextPlayer* TextPlayer(const std::string& name, platform::Transform& parent, platform::Vector2 position,
                                platform::Vector2 size, float fontSize);
AnimationWrapper& Wrapper(const std::string& name, platform::Transform& parent, platform::Vector2 position,
                          platform::Color color);
void Timeline(platform::GameObject& root, const std::string& name, float duration,
              std::initializer_list<std::pair<float, const char*>> labels);

}  // namespace CinematicTemplateParts

// The templates of the night, trial and departure scenes and of their effects.
void RegisterSceneCinematicTemplates();
