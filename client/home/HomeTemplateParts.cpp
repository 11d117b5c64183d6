/*
 * Assembles UI objects in code by creating or extending a game object and configuring the
 * components it attaches. The three functions are independent of one another and keep no state
 * between calls. The list and canvas helpers hand back what they made so the caller can fill it,
 * while the dialog helper changes the object it is given.
 */
#include "client/home/HomeTemplateParts.h"

#include <string>

#include "client/ui/DialogController.h"
#include "client/ui/TemplateParts.h"
#include "platform/core/GameObject.h"
#include "platform/core/PlatformLog.h"
#include "platform/core/Templates.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/LayoutGroups.h"

void AddDialogProvider(platform::GameObject& object) {
  auto* provider = object.GetOrAddComponent<DialogProvider>();
  // With no template registered, the provider still ends up on the object, its Template is left
  // untouched and the warning names the object.
  if (platform::Templates::IsRegistered(DialogController::TemplateKey))
    provider->Template = platform::Templates::Get(DialogController::TemplateKey);
  else
    platform::PlatformLog(platform::LogLevel::Warning, "Home screens: no dialog template for " + object.name());
}

platform::RectTransform* HomeListColumn(platform::GameObject& parent, const char* name, platform::Vector2 position,
                                        platform::Vector2 size, float spacing) {
  platform::GameObject& area = TemplateParts::Child(parent, name, position, size);
  auto* layout = area.AddComponent<platform::VerticalLayoutGroup>();
  layout->SetSpacing(spacing);
  // With forced expansion and height control both off, three rows of height 50 and a spacing of 10
  // take 170 from the top, and the rest of the area stays empty.
  layout->SetChildForceExpandHeight(false);
  layout->SetChildControlHeight(false);
  layout->SetChildAlignment(platform::TextAnchor::UpperCenter);
  return area.GetComponent<platform::RectTransform>();
}

platform::GameObject& HomeOverlayCanvas(const char* name, int sortingOrder) {
  platform::GameObject& root = platform::GameObject::Create(name);
  root.AddComponent<platform::RectTransform>()->SetSizeDelta({1600, 1200});
  root.AddComponent<platform::Canvas>()->SetSortingOrder(sortingOrder);
  auto* scaler = root.AddComponent<platform::CanvasScaler>();
  scaler->SetUiScaleMode(platform::CanvasScaler::ScaleMode::ScaleWithScreenSize);
  scaler->SetScreenMatchMode(platform::CanvasScaler::ScreenMatchMode::Expand);
  // Repeats the size given to the root above, so a change of the reference size has to be made in
  // both places.
  scaler->SetReferenceResolution({1600, 1200});
  return root;
}
