#pragma once
// A list row that stands for one seat: the player's headshot, name and number, and the choice
// button with its caption and icon. The row keeps its seat and whether it is marked, and raises
// OnSelected with the seat when a tap marks it. SeatRowFace builds the placeholder face such
// rows share.

#include <cstdint>

#include "client/ui/TemplateParts.h"
#include "client/ui/UIController.h"
#include "platform/core/Event.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/TextLabel.h"

template <class TButton>
class SeatRow : public UIController {
 public:
  platform::Ref<platform::Image> playerHeadshot;
  platform::Ref<TButton> choiceButton;
  platform::Ref<platform::TextLabel> choiceText;
  platform::Ref<platform::Image> choiceSprite;
  platform::Ref<platform::TextLabel> playerName;
  platform::Ref<platform::TextLabel> playerNumber;
  platform::Event<int32_t> OnSelected;
  int32_t characterPosition = -1;
  bool selected = false;
};

// Where the parts of a seat row's face sit: each at its x on the row's middle line, at its size.
struct SeatRowLayout {
  struct Spot {
    float x = 0;
    platform::Vector2 size;
  };
  platform::Vector2 size;
  platform::Color color;
  Spot number;
  Spot headshot;
  Spot name;
};

// The row's rectangle and background on `root`, then its number, headshot and name, kept in
// `row` (any row with those three fields).
template <class Row>
void SeatRowFace(platform::GameObject& root, Row& row, const SeatRowLayout& layout) {
  root.AddComponent<platform::RectTransform>()->SetSizeDelta(layout.size);
  root.AddComponent<platform::Image>()->SetColor(layout.color);
  row.playerNumber = TemplateParts::Label(root, "Number", {layout.number.x, 0}, layout.number.size);
  row.playerHeadshot =
      TemplateParts::Child(root, "Headshot", {layout.headshot.x, 0}, layout.headshot.size).AddComponent<platform::Image>();
  row.playerName = TemplateParts::Label(root, "Name", {layout.name.x, 0}, layout.name.size);
}
