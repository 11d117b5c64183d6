/*
 * Builds a scene's interface root, adding the rect, the canvas and the scaler to one new object
 * that the caller fills with panels.
 */
#include "client/shop/ShopCanvas.h"

#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

platform::GameObject& ShopSceneCanvas(const char* name, platform::Vector2 reference) {
  platform::GameObject& root = platform::GameObject::Create(name);
  root.AddComponent<platform::RectTransform>()->SetSizeDelta(reference);
  root.AddComponent<platform::Canvas>();
  auto* scaler = root.AddComponent<platform::CanvasScaler>();
  scaler->SetUiScaleMode(platform::CanvasScaler::ScaleMode::ScaleWithScreenSize);
  // Expand enlarges the canvas on one axis and never crops it: a 1920x1080 reference on a
  // 2400x1080 screen gives a 2400x1080 canvas.
  scaler->SetScreenMatchMode(platform::CanvasScaler::ScreenMatchMode::Expand);
  scaler->SetReferenceResolution(reference);
  return root;
}
