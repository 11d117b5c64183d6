/*
 * Builds the player list's canvas objects in code and wires each part into the field of the
 * component that drives it. Registration stores two builders by key, one for a list row and one
 * for an effect badge, and the canvas build makes the frame, viewers' feed, filters and list
 * around them. The list panel gets only the row's key, while the badge template is instantiated
 * during the canvas build, so registration has to come first. Positions are offsets from the
 * parent's centre, which makes sizes and offsets depend on each other.
 */
#include "client/roles/AbilityMenuTemplates.h"

#include <algorithm>

#include "client/roles/AbilityMenuElementsPanel.h"
#include "client/roles/HxmAbilityPanel.h"
#include "client/roles/PlayerEffectPopup.h"
#include "client/ui/TemplateParts.h"
#include "client/ui/UiPalette.h"
#include "platform/core/Templates.h"
#include "platform/ui/Button.h"
#include "platform/ui/LayoutGroups.h"

namespace {

using platform::GameObject;
using platform::Vector2;
using TemplateParts::Child;
using TemplateParts::Label;
using TemplateParts::Panel;

// A row of the player list, left to right: number, headshot, name, role, votes, effects and the
// two target buttons. The row's texts are small: fifteen rows share the column.
constexpr float kRowWidth = 600, kRowHeight = 44;
// The list holds fifteen rows with room to spare under the filter buttons; the frame is no taller,
// so the left column (the list over the name and the role card) fits a canvas 1024 units high.
constexpr float kListHeight = 720, kFrameHeight = kListHeight + 100;
// Two of these close the row's right end: centred at 155 and 251 they span 108 to 202 and 204 to
// 298, inside the row's half width of 300.
constexpr Vector2 kTargetButton{94, 38};

// The label is 40 high in a row of 44, and wrapping is off so that a long text stays on one line
// instead of running into the rows above and below.
platform::TextLabel* RowLabel(GameObject& row, const char* name, float x, float width) {
  platform::TextLabel* label = Label(row, name, {x, 0}, {width, kRowHeight - 4}, platform::TextAnchor::MiddleLeft);
  label->SetFontSize(UiStyle::Type::Small);
  label->SetEnableWordWrapping(false);
  return label;
}

// Scales the colour channels and keeps the alpha. The cap matters only when brightening: 0.9 times
// 1.15 would be 1.035 and becomes 1.
platform::Color Shade(platform::Color c, float by) {
  auto channel = [by](float v) { return std::min(v * by, 1.0f); };
  return {channel(c.r), channel(c.g), channel(c.b), c.a};
}

// The highlighted, pressed and disabled looks are derived from the palette's button colour, so a
// palette change carries through to them.
platform::ColorBlock TargetButtonColors() {
  platform::ColorBlock colors;
  colors.normalColor = UiPalette::Button;
  colors.highlightedColor = Shade(UiPalette::Button, 1.15f);
  colors.pressedColor = Shade(UiPalette::Button, 0.8f);
  colors.selectedColor = UiPalette::Accent;
  colors.disabledColor = UiPalette::Button.WithAlpha(0.5f);
  return colors;
}

// Builds one target button and hands its parts back through the reference parameters, which are
// fields of the row. The canvas group sits on a holder above the button, so one group covers the
// background, the icon and the verb together.
FWK_Button* TargetButton(GameObject& row, const char* name, float x, platform::Ref<platform::CanvasGroup>& group,
                         platform::Ref<platform::TextLabel>& text, platform::Ref<platform::Image>& sprite) {
  GameObject& holder = Child(row, name, {x, 0}, kTargetButton);
  group = holder.AddComponent<platform::CanvasGroup>();
  GameObject& object = Child(holder, "Button", Vector2::Zero(), kTargetButton);
  auto* image = object.AddComponent<platform::Image>();
  auto* button = object.AddComponent<FWK_Button>();
  button->SetTargetGraphic(image);
  // The tint is the button's whole colour, so a picked seat's button stands out in the
  // accent until the pick is cancelled or the phase ends.
  button->SetColors(TargetButtonColors());
  // A second tap on the picked seat cancels the pick.
  button->allowDeselect = true;
  GameObject& icon = Child(object, "Icon", {-36, 0}, {20, 20});
  sprite = icon.AddComponent<platform::Image>();
  text = RowLabel(object, "Verb", 10, 74);
  // RowLabel aligns to the left, so the centring has to come after it.
  text->SetAlignment(platform::TextAnchor::MiddleCenter);
  return button;
}

// The template builder for one row. The item component is added before the parts so that each part
// can be stored in it as soon as it is made.
void BuildRow(GameObject& root) {
  root.AddComponent<platform::RectTransform>()->SetSizeDelta({kRowWidth, kRowHeight});
  root.AddComponent<platform::Image>()->SetColor(UiPalette::Row);
  auto* row = root.AddComponent<HxmAbilityPanelListItem>();
  // The x values are column centres. The name, 120 wide at -152, ends at -92, and the role, 110
  // wide at -33, starts at -88, so widening one column means moving its neighbours.
  row->playerNumber = RowLabel(root, "Number", -278, 40);
  GameObject& headshot = Child(root, "Headshot", {-236, 0}, {40, 40});
  row->playerHeadshot = headshot.AddComponent<platform::Image>();
  row->playerHeadshotButton = headshot.AddComponent<RightClickable>();
  row->playerName = RowLabel(root, "Name", -152, 120);
  row->playerName->SetOverflowMode(platform::TextOverflowMode::Ellipsis);
  // The label's own object takes the clicks, so the clickable area is the label's rectangle; the
  // role text below works the same way.
  row->playerNameButton = row->playerName->gameObject()->AddComponent<RightClickable>();
  row->playerRoleText = RowLabel(root, "Role", -33, 110);
  row->roleIconButton = row->playerRoleText->gameObject()->AddComponent<RightClickable>();
  row->voteTally = RowLabel(root, "VoteTally", 37, 26);
  // The viewers' hang-vote bar along the row's bottom edge, grown from the left.
  GameObject& bar = Child(root, "TwitchVoteBar", {-kRowWidth / 2, -19}, {0, 6});
  auto* barRect = bar.GetComponent<platform::RectTransform>();
  // With the pivot on the left edge, a new width extends the bar to the right only. It is 6 high
  // and centred at -19, so it ends at -22, exactly the row's lower edge.
  barRect->SetPivot({0, 0.5f});
  bar.AddComponent<platform::Image>()->SetColor(UiPalette::Night);
  row->twitchVoteBar = &bar;
  row->_twitchVoteBarRect = barRect;
  // The bar starts inactive and with no width, so it needs both activation and a size before it
  // can be seen.
  bar.SetActive(false);
  GameObject& halo = Child(root, "Halo", {-236, 22}, {30, 8});
  halo.AddComponent<platform::Image>()->SetColor(UiPalette::Accent);
  row->halo = &halo;
  // Each pair holds the address of the field to fill and the column's centre, so one body builds
  // both images. At 24 wide they span 54 to 78 and 80 to 104, ending just before the first target
  // button at 108.
  for (auto [slot, x] : {std::pair{&row->effectImage1, 66.0f}, {&row->effectImage2, 92.0f}}) {
    GameObject& effect = Child(root, slot == &row->effectImage1 ? "Effect1" : "Effect2", {x, 0}, {24, 24});
    *slot = effect.AddComponent<platform::Image>();
  }
  row->choice1Button = TargetButton(root, "Choice1", 155, row->choice1ButtonCanvasGroup, row->choice1Text, row->choice1Sprite);
  row->choice2Button = TargetButton(root, "Choice2", 251, row->choice2ButtonCanvasGroup, row->choice2Text, row->choice2Sprite);
}

// The name is also the caption, so renaming the object changes what the player reads. With a frame
// of 820 the button is centred at 380 and spans 358 to 402, above the list's top at 340.
FWK_Button* FilterButton(GameObject& parent, const char* name, float x, FWK_ButtonGroup& group) {
  GameObject& object = Panel(parent, name, {x, kFrameHeight / 2 - 30}, {96, 44}, UiPalette::Button);
  Label(object, "Text", Vector2::Zero(), {90, 40})->SetText(name);
  auto* button = object.AddComponent<FWK_Button>();
  button->SetTargetGraphic(object.GetComponent<platform::Image>());
  // The link is made in both directions: the button knows its group, and the group is told of the
  // button.
  button->buttonGroup = &group;
  group.RegisterButtonWithGroup(*button);
  return button;
}

constexpr const char* kBadgeKey = "Hud/PlayerEffectBadge";

// The icon spans -110 to -80 and the label -70 to 110, both inside the badge's half width of 115.
void BuildBadge(GameObject& badge) {
  badge.AddComponent<platform::RectTransform>()->SetSizeDelta({230, 36});
  GameObject& icon = Child(badge, "Icon", {-95, 0}, {30, 30});
  icon.AddComponent<platform::Image>();
  icon.AddComponent<platform::Button>();
  Label(badge, "Label", {20, 0}, {180, 32});
}

void BuildEffectPopup(GameObject& parent, HxmAbilityPanel& panel) {
  GameObject& object = Panel(parent, "PlayerEffectPopup", {-10, -60}, {240, 200}, UiPalette::Panel);
  auto* popup = object.AddComponent<PlayerEffectPopup>();
  // Badges are fresh builds of the template the hidden one came from. Without the template (it
  // logged why) the popup shows no badges rather than the canvas failing to build.
  panel.playerEffectPopup = popup;
  // The badge is parented to the popup, so it is placed and removed with it.
  GameObject* badge = platform::Templates::Instantiate(kBadgeKey, object.transform());
  if (!badge) return;
  badge->SetName("EffectTemplate");
  popup->effectTemplate = badge;
}

}  // namespace

// Any canvas other than the ability menu's is left untouched. On that one the frame, the maximize
// button and the viewers' feed become siblings under the root.
void BuildAbilityMenuPanels(HudCanvas canvas, GameObject& root) {
  if (canvas != HudCanvas::AbilityMenuCanvas) return;
  GameObject& frameObject = Child(root, "AbilityMenuElementsPanel", {0, 0}, {kRowWidth + 20, kFrameHeight});
  auto* frame = frameObject.AddComponent<AbilityMenuElementsPanel>();
  frame->panelCanvas = frameObject.AddComponent<platform::CanvasGroup>();
  // The button hangs from the root and not from the frame, so the frame's canvas group does not
  // cover it.
  GameObject& maximize = Panel(root, "Maximize", {-230, 470}, {80, 40}, UiPalette::Button);
  Label(maximize, "Text", Vector2::Zero(), {76, 36})->SetText("Players");
  frame->maximizeGO = &maximize;
  GameObject& feed = Child(root, "TwitchFeed", {0, 500}, {200, 60});
  frame->_twitchFeed = &feed;
  frame->_hangVotePortrait = Child(feed, "Portrait", {-60, 0}, {50, 50}).AddComponent<platform::Image>();
  frame->_hangVotePlayerName = TemplateParts::NameLabel(feed, "Name", {30, 0}, {120, 40});
  // A burst over the feed for every seat's hang votes and one for each judgment.
  for (int seat = 0; seat < 15; ++seat) {
    // Names count from 1 while the pool counts from 0: seat 0 gets HangVoteParticles1 and seat 14
    // gets HangVoteParticles15. The order of insertion is what makes the index the seat.
    const std::string name = "HangVoteParticles" + std::to_string(seat + 1);
    frame->_particlesPool.emplace_back(Child(feed, name.c_str(), {-60, 0}, {50, 50}).AddComponent<VoteParticleBurst>());
  }
  // These bursts have the same place and size as the portrait, so they play over it.
  const auto judgment = [&feed](const char* name, platform::Color color) {
    auto* burst = Child(feed, name, {-60, 0}, {50, 50}).AddComponent<VoteParticleBurst>();
    burst->color = color;
    return burst;
  };
  frame->_guiltyHeadshotParticleSystem = judgment("GuiltyParticles", UiPalette::Warning);
  frame->_innocentHeadshotParticleSystem = judgment("InnocentParticles", UiPalette::Button);
  frame->_abstainHeadshotParticleSystem = judgment("AbstainParticles", UiPalette::Row);
  frame->_guiltyHeadshotSprite = platform::Sprite::Create("Images/UI/JudgementGuilty", {96, 96});
  frame->_innocentHeadshotSprite = platform::Sprite::Create("Images/UI/JudgementInnocent", {96, 96});
  frame->_abstainHeadshotSprite = platform::Sprite::Create("Images/UI/JudgementAbstain", {96, 96});
  GameObject& object = Panel(frameObject, "HxmAbilityPanel", {0, 0}, {kRowWidth + 20, kFrameHeight}, UiPalette::Panel);
  auto* panel = object.AddComponent<HxmAbilityPanel>();
  // The same constant registers the row's builder, so the key the panel looks up cannot drift from
  // the registered one.
  panel->itemTemplateKey = std::string(kPlayerListRowTemplateKey);
  auto* filters = object.AddComponent<FWK_ButtonGroup>();
  // The tabs are 96 wide with centres 108 apart, which leaves gaps of 12 and puts the outer edges
  // at 264 on either side.
  panel->allFilterBtn = FilterButton(object, "All", -216, *filters);
  panel->livingFilterBtn = FilterButton(object, "Living", -108, *filters);
  panel->factionFilterBtn = FilterButton(object, "Faction", 0, *filters);
  panel->targetFilterBtn = FilterButton(object, "Targets", 108, *filters);
  panel->graveyardFilterBtn = FilterButton(object, "Dead", 216, *filters);
  GameObject& groups = Child(object, "TargetGroups", Vector2::Zero(), {1, 1});
  // Each of the two target columns has its own group, so the first buttons and the second buttons
  // are not tied into one selection.
  panel->choice1Group = groups.AddComponent<FWK_ButtonGroup>();
  panel->choice2Group = Child(groups, "Second", Vector2::Zero(), {1, 1}).AddComponent<FWK_ButtonGroup>();
  // Spans -380 to 340 in the frame. Fifteen rows of 44 take 660 of its 720 units.
  GameObject& list = Child(object, "List", {0, -20}, {kRowWidth, kListHeight});
  TemplateParts::RowColumn(list, 0);
  panel->listParent = &list;
  // Both tips are centred at 430 and 40 high, so they start at the frame's upper edge of 410. They
  // share one spot and would overlap if both were active.
  GameObject& voting = *Label(object, "VotingTutorialTip", {0, kFrameHeight / 2 + 20}, {500, 40})->gameObject();
  panel->votingTutorialTip = &voting;
  GameObject& night = *Label(object, "NightTutorialTip", {0, kFrameHeight / 2 + 20}, {500, 40})->gameObject();
  panel->nightTutorialTip = &night;
  BuildEffectPopup(object, *panel);
}

// Has to run before the ability-menu canvas is built, as the effect popup instantiates its badge
// by key during that build.
void RegisterAbilityMenuTemplates() {
  platform::Templates::Register(kBadgeKey, BuildBadge);
  platform::Templates::Register(std::string(kPlayerListRowTemplateKey), BuildRow);
}
