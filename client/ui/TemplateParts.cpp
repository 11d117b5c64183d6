/*
 * Builds placeholder UI objects in code, with Child as the base that the labels, panels and
 * drop-down lists grow from. Label adds the shared text style and its variants adjust the result,
 * while Panel leaves the choice between sprite and flat colour to Frame. Nothing is kept between
 * calls: each function works only on the objects passed in and those it creates.
 */
#include "client/ui/TemplateParts.h"

#include "client/ui/ScreenLayout.h"
#include "client/ui/UiPalette.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/RectTransform.h"

namespace TemplateParts {

platform::CanvasScaler& ReferenceCanvas(platform::GameObject& root, int32_t sortingOrder) {
  // The rect takes the same constant as the scaler's reference resolution below, so positions and
  // sizes given to children are in reference units. Change both together.
  root.AddComponent<platform::RectTransform>()->SetSizeDelta(FWK_ReferenceResolutionScaler::kMobileResolution);
  root.AddComponent<platform::Canvas>()->SetSortingOrder(sortingOrder);
  auto* scaler = root.AddComponent<platform::CanvasScaler>();
  scaler->SetUiScaleMode(platform::CanvasScaler::ScaleMode::ScaleWithScreenSize);
  scaler->SetScreenMatchMode(platform::CanvasScaler::ScreenMatchMode::Expand);
  scaler->SetReferenceResolution(FWK_ReferenceResolutionScaler::kMobileResolution);
  return *scaler;
}

platform::GameObject& Child(platform::GameObject& parent, const char* name, platform::Vector2 position,
                            platform::Vector2 size) {
  platform::GameObject& child = platform::GameObject::Create(name, *parent.transform());
  // The rectangle is added here for every child; DropdownList later fetches it with GetComponent
  // and uses it unchecked.
  auto* rect = child.AddComponent<platform::RectTransform>();
  rect->SetAnchoredPosition(position);
  rect->SetSizeDelta(size);
  return child;
}

platform::TextLabel* Label(platform::GameObject& parent, const char* name, platform::Vector2 position,
                           platform::Vector2 size) {
  auto* label = Child(parent, name, position, size).AddComponent<platform::TextLabel>();
  label->SetColor(kText);
  label->SetFontSize(UiStyle::Type::Body);
  return label;
}

platform::TextLabel* Label(platform::GameObject& parent, const char* name, platform::Vector2 position,
                           platform::Vector2 size, platform::TextAnchor alignment) {
  // Goes through the plain overload, so a change of the default colour or font size reaches
  // aligned labels as well.
  platform::TextLabel* label = Label(parent, name, position, size);
  label->SetAlignment(alignment);
  return label;
}

platform::TextLabel* NameLabel(platform::GameObject& parent, const char* name, platform::Vector2 position,
                               platform::Vector2 size) {
  platform::TextLabel* label = Label(parent, name, position, size);
  label->SetEnableWordWrapping(false);
  label->SetOverflowMode(platform::TextOverflowMode::Ellipsis);
  return label;
}

platform::VerticalLayoutGroup& RowColumn(platform::GameObject& object, float spacing) {
  auto* column = object.AddComponent<platform::VerticalLayoutGroup>();
  column->SetSpacing(spacing);
  // Both height switches are off, so rows are only placed, not resized: three rows 40 tall with a
  // spacing of 8 take 3 * 40 + 2 * 8 = 136, whatever the height of the rect.
  column->SetChildForceExpandHeight(false);
  column->SetChildControlHeight(false);
  return *column;
}

platform::GameObject& Panel(platform::GameObject& parent, const char* name, platform::Vector2 position,
                            platform::Vector2 size, platform::Color color) {
  platform::GameObject& panel = Child(parent, name, position, size);
  Frame(*panel.AddComponent<platform::Image>(), color);
  return panel;
}

void Frame(platform::Image& image, platform::Color color) {
  // The frame sprites carry the ground's colour in their pixels, so the image draws them
  // untinted; without art (headless, or a test without an atlas) the plain colour stays.
  const char* key = color == UiPalette::Panel ? "UI/PanelFrame" : color == UiPalette::ChatPanel ? "UI/ChatPanelFrame"
                    : color == UiPalette::Button  ? "UI/Button"
                    : color == UiPalette::Close   ? "UI/CloseButton"
                                                  : nullptr;
  // Set ahead of both early returns, so the image has its plain colour when the colour has no
  // sprite key or the sprite comes without a texture. White replaces it only once the sprite is in
  // place.
  image.SetColor(color);
  if (!key) return;
  auto sprite = platform::Sprite::Create(key, {48, 48});
  if (!sprite->texture()) return;
  image.SetSprite(std::move(sprite));
  image.SetType(platform::Image::Type::Sliced);
  image.SetColor(platform::Color::White());
}

void DropdownList(platform::GameObject& body, platform::Dropdown& dropdown, platform::Vector2 size, float listHeight) {
  // With centred anchors and pivots this puts the list's top edge on the body's bottom edge. For a
  // body 40 tall and a list of 200, the centre lies at -(40 + 200) * 0.5 = -120, so the list spans
  // -20 to -220.
  platform::GameObject& list = Child(body, "Template", {0, -(size.y + listHeight) * 0.5f}, {size.x, listHeight});
  list.AddComponent<platform::Image>()->SetColor(UiPalette::Row);
  auto* scroll = list.AddComponent<platform::ScrollRect>();
  platform::GameObject& viewport = Child(list, "Viewport", platform::Vector2::Zero(), {size.x, listHeight});
  platform::GameObject& content = Child(viewport, "Content", {0, listHeight * 0.5f}, {size.x, listHeight});
  auto* contentRect = content.GetComponent<platform::RectTransform>();
  // The pivot at the top edge goes with the position of half the list height above the viewport's
  // centre: for a height of 200 the content's top sits at +100, level with the viewport's top, and
  // taller content extends downwards.
  contentRect->SetPivot({0.5f, 1});
  scroll->SetViewport(viewport.GetComponent<platform::RectTransform>());
  scroll->SetContent(contentRect);
  scroll->SetHorizontal(false);
  list.SetActive(false);
  dropdown.SetTemplate(list.GetComponent<platform::RectTransform>());
}

}  // namespace TemplateParts
