#include "client/cinematics/CinematicTemplateParts.h"

#include <memory>
#include <string>
#include <utility>

#include "client/cinematics/AnimationWrapper.h"
#include "client/cinematics/CinematicTextPlayer.h"
#include "client/ui/AnimatorControllerBuilder.h"
#include "client/ui/LayoutAudit.h"
#include "client/ui/ScreenLayout.h"
#include "client/ui/TemplateParts.h"
#include "client/ui/UiPalette.h"
#include "platform/core/GameObject.h"
#include "platform/render/Timeline.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextLabel.h"

namespace CinematicTemplateParts {

// Adds the rect itself, so it is meant for an object that has none yet and is called once for it.
platform::RectTransform& Rect(platform::GameObject& object, platform::Vector2 position, platform::Vector2 size) {
  auto* rect = object.AddComponent<platform::RectTransform>();
  rect->SetSizeDelta(size);
  rect->SetAnchoredPosition(position);
  return *rect;
}

// Spread over the whole parent.
platform::GameObject& Stretched(const std::string& name, platform::Transform& parent) {
  platform::GameObject& object = platform::GameObject::Create(name, parent);
  auto* rect = object.AddComponent<platform::RectTransform>();
  rect->SetAnchorPreset(platform::AnchorPresets::StretchAll);
  // With stretched anchors the size delta is the difference from the parent's size, so zero leaves
  // no margin and the object follows the parent when it resizes.
  rect->SetSizeDelta({0, 0});
  return object;
}

platform::GameObject& Box(const std::string& name, platform::Transform& parent, platform::Vector2 position,
                          platform::Vector2 size, platform::Color color) {
  platform::GameObject& object = platform::GameObject::Create(name, parent);
  Rect(object, position, size);
  auto* image = object.AddComponent<platform::Image>();
  image->SetColor(color);
  // The shape is only decoration: it must not take pointer input from what lies under it.
  image->SetRaycastTarget(false);
  return object;
}

platform::TextLabel* Label(const std::string& name, platform::Transform& parent, platform::Vector2 position,
                           platform::Vector2 size, float fontSize) {
  platform::GameObject& object = platform::GameObject::Create(name, parent);
  Rect(object, position, size);
  auto* label = object.AddComponent<platform::TextLabel>();
  label->SetFontSize(fontSize);
  label->SetAlignment(platform::TextAnchor::MiddleCenter);
  label->SetRaycastTarget(false);
  // Light on the dark backdrops; a label on a light ground sets its own.
  label->SetColor(UiPalette::Text);
  return label;
}

CinematicTextPlayer* TextPlayer(const std::string& name, platform::Transform& parent, platform::Vector2 position,
                                platform::Vector2 size, float fontSize) {
  // The typewriter sits on the label's own object and writes into that same label, so moving or
  // hiding the object affects both.
  platform::TextLabel* label = Label(name, parent, position, size, fontSize);
  auto* player = label->gameObject()->AddComponent<CinematicTextPlayer>();
  player->textLabel = label;
  return player;
}

// The full-screen canvas of a cinematic, with its backdrop.
void Canvas(platform::GameObject& root, platform::Color backdrop, int32_t sortingOrder) {
  TemplateParts::ReferenceCanvas(root, sortingOrder);
  // Made before any other child, so everything the template adds later draws over it.
  platform::GameObject& back = Stretched("Backdrop", *root.transform());
  back.AddComponent<platform::Image>()->SetColor(backdrop);
  // A cinematic covers the whole screen on purpose; one under the interface only with its
  // backdrop, its own parts share the screen with the interface's panels.
  if (sortingOrder == kUnderInterfaceSortingOrder)
    back.AddComponent<LayoutOverlay>();
  else
    root.AddComponent<LayoutOverlay>();
}

// A timeline of `duration` seconds whose markers send the given labels.
void Timeline(platform::GameObject& root, const std::string& name, float duration,
              std::initializer_list<std::pair<float, const char*>> labels) {
  // The timeline is filled completely before it is handed to the director, which is given the
  // shared pointer by move; the local one is empty afterwards.
  auto timeline = std::make_shared<platform::Timeline>();
  timeline->name = name;
  timeline->duration = duration;
  for (const auto& [time, label] : labels) {
    platform::TimelineMarker marker;
    marker.time = time;
    marker.name = label;
    timeline->markers.push_back(std::move(marker));
  }
  root.AddComponent<platform::TimelineDirector>()->SetTimeline(std::move(timeline));
}

// A placeholder figure under a wrapper: the animated model the wrapper swaps.
AnimationWrapper& Wrapper(const std::string& name, platform::Transform& parent, platform::Vector2 position,
                          platform::Color color) {
  platform::GameObject& object = platform::GameObject::Create(name, parent);
  Rect(object, position, {220, 300});
  auto* wrapper = object.AddComponent<AnimationWrapper>();
  platform::GameObject& placeholder = Box("Placeholder", *object.transform(), {0, 0}, {220, 300}, color);
  // The animator belongs to the placeholder child, not to the wrapper's object. The wrapper keeps
  // the place and the 220 by 300 frame, while the child is the part that can be exchanged.
  wrapper->animator = AnimatorControllerBuilder("CinematicPlaceholder").Int("State").State("Idle").AddTo(placeholder);
  return *wrapper;
}

}  // namespace CinematicTemplateParts
