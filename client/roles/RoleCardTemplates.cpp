// The role card's placeholder art on its canvas: the container, the card with its title, icon,
// gauges, description box, frame, info-button templates (one per use count), the special-
// ability button's place, the background with its stamps, and a maximise button.

#include <memory>
#include <optional>

#include "client/roles/RoleCardPanel.h"
#include "client/roles/RoleCardPopup.h"
#include "client/roles/RoleTable.h"
#include "client/roles/SpecialAbilityTemplates.h"
#include "client/ui/AnimatorControllerBuilder.h"
#include "client/ui/TemplateParts.h"
#include "client/ui/seams/TestBedPanelsSeam.h"
#include "client/ui/UiStyle.h"
#include "platform/core/GameObject.h"
#include "platform/core/Templates.h"
#include "platform/ui/Button.h"

namespace {

using platform::GameObject;
using platform::Vector2;
using TemplateParts::Child;
using TemplateParts::Label;
using TemplateParts::Panel;

constexpr size_t kInfoButtonTemplates = 5;

std::string InfoButtonKey(size_t uses) { return "Hud/RoleCardInfoButton" + std::to_string(uses); }

// A pip's animation: "State" 1 while the use is left, 0 once spent.
// Every pip shares it.
std::shared_ptr<const platform::AnimatorController> PipAnimation() {
  static const auto controller = AnimatorControllerBuilder("RoleCardPip").Int("State", 1).Build();
  return controller;
}

// An info button with `uses` pips (none for template 0 and for the unlimited one).
void RegisterInfoButton(size_t uses) {
  const std::string key = InfoButtonKey(uses);
  if (platform::Templates::IsRegistered(key)) return;
  platform::Templates::Register(key, [uses](GameObject& root) {
    root.AddComponent<platform::RectTransform>()->SetSizeDelta({56, 56});
    auto* button = root.AddComponent<RoleCardInfoButton>();
    button->icon = root.AddComponent<platform::Image>();
    if (uses == 0 || uses == 4) return;
    GameObject& row = Child(root, "Pips", {0, -34}, {56, 10});
    auto* pips = row.AddComponent<PipController>();
    for (size_t i = 0; i < uses; ++i) {
      GameObject& pip = Panel(row, "Pip", {static_cast<float>(i) * 12.0f - 18.0f, 0}, {10, 10}, {0.9f, 0.8f, 0.3f, 1});
      pips->pips.push_back(pip.GetComponent<platform::Image>());
      pip.AddComponent<platform::Animator>()->SetRuntimeAnimatorController(PipAnimation());
    }
    button->pips = pips;
  });
}

platform::Image* Gauge(GameObject& parent, const char* name, Vector2 at, platform::Color color) {
  auto* image = Panel(parent, name, at, {120, 14}, color).GetComponent<platform::Image>();
  image->SetType(platform::Image::Type::Filled);
  image->SetFillAmount(0);
  return image;
}

constexpr const char* kPopupKey = "Hud/RoleCardPopup";
constexpr const char* kBackgroundKey = "Hud/RolecardBackground";

void BuildBackground(GameObject& root) {
  root.AddComponent<platform::RectTransform>()->SetSizeDelta({120, 200});
  root.GetComponent<platform::RectTransform>()->SetAnchoredPosition({140, 20});
  auto* background = root.AddComponent<StandInRolecardBackground>();
  background->image = root.AddComponent<platform::Image>();
}

// The card's title row: the role's icon in the card's upper left corner and its name beside it,
// clear of the popup's close button in the upper right corner.
constexpr float kCardWidth = 420;
constexpr float kCloseSize = 36;
constexpr float kIconSize = 56;
constexpr float kTitleY = 130;
constexpr float kIconX = -kCardWidth / 2 + UiStyle::Space::Inset + kIconSize / 2;
constexpr float kNameLeft = kIconX + kIconSize / 2 + UiStyle::Space::Gap;
constexpr float kNameRight = kCardWidth / 2 - UiStyle::Space::Inset - kCloseSize;

// The parts both cards share: title, icon, gauges, description box, frame and info buttons.
template <typename TCard>
void BuildCardFace(GameObject& cardObject, TCard& card) {
  card.roleData = RoleTable();
  card.roleIcon = Child(cardObject, "RoleIcon", {kIconX, kTitleY}, {kIconSize, kIconSize}).AddComponent<platform::Image>();
  card.roleNameText = Label(cardObject, "RoleNameText", {(kNameLeft + kNameRight) / 2, kTitleY},
                            {kNameRight - kNameLeft, 48});
  card.attackIcon = Gauge(cardObject, "AttackIcon", {-120, 80}, {0.85f, 0.2f, 0.2f, 1});
  card.attackGlow = Gauge(cardObject, "AttackGlow", {-120, 64}, {1, 0.5f, 0.5f, 0.5f});
  card.defenseIcon = Gauge(cardObject, "DefenseIcon", {60, 80}, {0.2f, 0.4f, 0.85f, 1});
  card.defenseGlow = Gauge(cardObject, "DefenseGlow", {60, 64}, {0.5f, 0.6f, 1, 0.5f});
  // The description box runs from under the info slots to just over the special ability's
  // button; a role's summary and goal take up to four lines of small type in it.
  GameObject& desc = Panel(cardObject, "RoleDescGO", {0, -54}, {400, 100}, {0.16f, 0.16f, 0.2f, 1});
  card.roleDescGO = &desc;
  card.roleDescText = Label(desc, "RoleDescText", Vector2::Zero(), {390, 96});
  card.roleDescText->SetFontSize(UiStyle::Type::Small);
  GameObject& slots = Child(cardObject, "InfoSlots", {0, 30}, {300, 60});
  card.infoSlot = slots.AddComponent<platform::Image>();
  for (size_t n = 0; n < kInfoButtonTemplates; ++n)
    card.infoSlots.push_back(platform::Sprite::Create("RoleCard/InfoSlots" + std::to_string(n), {300, 60}));
  for (size_t uses = 0; uses < kInfoButtonTemplates; ++uses) {
    card.roleInfoButtonTemplates.push_back(
        platform::Templates::Instantiate<RoleCardInfoButton>(InfoButtonKey(uses), slots.transform()));
  }
  GameObject& special = Child(cardObject, "SpecialAbilityPanel", {150, -130}, {100, 48});
  card.specialAbilityPanel = special.AddComponent<StandInSpecialAbilityPanel>();
  card.specialAbilityPanelGO = &special;
  special.SetActive(false);
}

// The card's face: a framed card that the face colour tints (white shows it as drawn). Without
// art the panel keeps its plain colour.
void GiveCardFace(platform::Image& image) {
  auto face = platform::Sprite::Create("RoleCard/Face", {64, 64});
  if (!face->texture()) return;
  image.SetSprite(std::move(face));
  image.SetType(platform::Image::Type::Sliced);
}

void BuildPopup(GameObject& root) {
  root.AddComponent<platform::RectTransform>()->SetSizeDelta({kCardWidth, 320});
  auto* popup = root.AddComponent<RoleCardPopupController>();
  GameObject& cardObject = Panel(root, "RoleCardPopupPanel", Vector2::Zero(), {kCardWidth, 320}, {0.1f, 0.1f, 0.13f, 0.96f});
  auto* background = cardObject.AddComponent<RoleCardPopupPanelBackground>();
  background->stillBackgroundImage = cardObject.GetComponent<platform::Image>();
  GiveCardFace(*cardObject.GetComponent<platform::Image>());
  auto* card = cardObject.AddComponent<RoleCardPopupPanel>();
  card->rolecardBG = background;
  BuildCardFace(cardObject, *card);
  BuildSpecialAbilityOnRoleCardPopup(*card);
  popup->roleCardPopupPanel = card;
  GameObject& close = Panel(root, "CloseButton", {190, 140}, {kCloseSize, kCloseSize}, {0.4f, 0.2f, 0.2f, 1});
  close.AddComponent<platform::Button>()->onClick.AddPersistentListener([popup] { popup->OnClickClose(); });
}

void BuildPopupContainer(GameObject& root) {
  GameObject& object = Child(root, "RoleCardPopupElementsPanel", {200, 100}, {0, 0});
  auto* panel = object.AddComponent<RoleCardPopupElementsPanel>();
  panel->RoleCardPopupTemplate = platform::Templates::Instantiate<RoleCardPopupController>(kPopupKey, object.transform());
  if (panel->RoleCardPopupTemplate) panel->RoleCardPopupTemplate->gameObject()->SetActive(false);
}

// The card with its background and stamps: what the HUD's container holds, and what the
// developers' test bed shows on its own.
RoleCardPanel& BuildCardPanel(GameObject& parent) {
  GameObject& cardObject = Panel(parent, "RoleCardPanel", Vector2::Zero(), {kCardWidth, 320}, {0.1f, 0.1f, 0.13f, 0.96f});
  auto* background = cardObject.AddComponent<RoleCardPanelBackground>();
  background->mainImage = cardObject.GetComponent<platform::Image>();
  GiveCardFace(*cardObject.GetComponent<platform::Image>());
  background->rolecardBackgroundTemplate = kBackgroundKey;
  GameObject& dead = Panel(cardObject, "DeadStamp", {0, 0}, {300, 80}, {0.6f, 0.1f, 0.1f, 0.85f});
  Label(dead, "Text", Vector2::Zero(), {300, 80})->SetText("DEAD");
  background->deadStamp = &dead;
  GameObject& left = Panel(cardObject, "LeftDeadStamp", {0, 0}, {300, 80}, {0.35f, 0.35f, 0.35f, 0.85f});
  Label(left, "Text", Vector2::Zero(), {300, 80})->SetText("LEFT");
  background->leftDeadStamp = &left;

  auto* card = cardObject.AddComponent<RoleCardPanel>();
  card->rolecardBG = background;
  BuildCardFace(cardObject, *card);
  GameObject& tip = Child(cardObject, "RoleCardTutorialTip", {0, 190}, {300, 40});
  card->roleCardTutorialTip = &tip;
  return *card;
}

void BuildCard(GameObject& root) {
  GameObject& container = Child(root, "RoleCardElementsPanel", {-560, -380}, {kCardWidth, 320});
  auto* elements = container.AddComponent<RoleCardElementsPanel>();
  elements->panelCanvas = container.AddComponent<platform::CanvasGroup>();
  RoleCardPanel& card = BuildCardPanel(container);
  GameObject& maximize = Panel(root, "MaximizeCardButton", {-740, -520}, {48, 48}, {0.3f, 0.3f, 0.4f, 1});
  card.maximizeCardButtonGO = &maximize;
  elements->card = &card;
}

// The card on its own: it follows no game, so the bed sets its role.
class RoleCardTestBed final : public IRoleCardTestBedSeam {
 public:
  TestBedRoleCard BuildRoleCard(platform::Transform& parent, Role role) override {
    RoleCardPanel& card = BuildCardPanel(*parent.gameObject());
    card.testMe = role;
    const platform::Ref<RoleCardPanel> face(&card);
    const platform::Ref<RoleCardPanelBackground> background = card.rolecardBG;
    return {{[face](Role r) {
              if (RoleCardPanel* panel = face.Get()) panel->SetRole(r);
            }},
            {[background](Role r, FactionType f) {
              if (RoleCardPanelBackground* behind = background.Get()) behind->SetRoleAndFaction(r, f);
            }}};
  }
};

}  // namespace

void BuildRoleCardPopupPanels(HudCanvas canvas, GameObject& root) {
  if (canvas == HudCanvas::RoleCardPopupElementsCanvas) BuildPopupContainer(root);
}

void BuildRoleCardPanels(HudCanvas canvas, GameObject& root) {
  if (canvas == HudCanvas::RoleCardElementsCanvas) BuildCard(root);
}

IRoleCardTestBedSeam& RoleCardTestBedSeam() {
  static RoleCardTestBed seam;
  return seam;
}

void RegisterRoleCardTemplates() {
  platform::Templates::Register(kPopupKey, BuildPopup);
  platform::Templates::Register(kBackgroundKey, BuildBackground);
  for (size_t uses = 0; uses < kInfoButtonTemplates; ++uses) RegisterInfoButton(uses);
}
