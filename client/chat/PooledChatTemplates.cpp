/*
 * Builds the chat windows in code, from the row templates up to the complete panel.
 * RegisterPooledChatTemplates registers a builder for each listed line kind under a key from
 * RowKey, and BuildWindow instantiates its rows by the same keys, so registration has to come
 * before a window is built. BuildPooledChatWindow makes a lone chat, while BuildPooledChatPanel
 * puts a chat and a log under one switcher and hands it the rects and controllers it works on.
 * Each window gets its own factory, pool, list and template rows, but the rows share one arrival
 * animator controller.
 */
#include "client/chat/PooledChatTemplates.h"

#include <memory>
#include <string>
#include <type_traits>

#include "client/chat/ChatItemFactory.h"
#include "client/chat/ChatRowKinds.h"
#include "client/chat/ChatPanelParts.h"
#include "client/chat/PooledChatController.h"
#include "client/chat/PooledChatLogFilterController.h"
#include "client/chat/PooledChatViewSwitcher.h"
#include "client/ui/InputMasks.h"
#include "client/ui/MentionsProvider.h"
#include "client/ui/RichTextLinks.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/LayoutGroups.h"
#include "platform/core/GameObject.h"
#include "platform/core/Templates.h"
#include "platform/core/Transform.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Scrollbar.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UiElements.h"

namespace {

// RegisterRow and BuildWindow both take their key from here; a key spelled out by hand in one of
// them could drift from the other and leave a kind without its row.
std::string RowKey(ChatItemType kind) { return "PooledChatRow." + ToString(kind); }

constexpr float kIconSize = 28;
// Text beside an icon starts at 28 + 8 = 36, which leaves a gap of 8 after the icon.
constexpr float kIconIndent = kIconSize + 8;

// Positions count from the parent's top left corner with y pointing up, so a place below the top
// edge has a negative y: {0, -2} is two units down.
platform::RectTransform& TopLeft(platform::GameObject& object, platform::Vector2 at, platform::Vector2 size) {
  return ChatPanelDetail::AtCorner(object, {0, 1}, at, size);
}

// The anchors sit on opposite corners and the size delta is zero, so the rect takes its parent's
// size and follows it when a row grows taller for wrapped text.
platform::RectTransform& Stretched(platform::GameObject& object) {
  auto* rect = object.AddComponent<platform::RectTransform>();
  rect->SetAnchorMin({0, 0});
  rect->SetAnchorMax({1, 1});
  rect->SetSizeDelta({0, 0});
  return *rect;
}

// A null or empty sprite name still yields an image, only with no sprite set, so callers can use
// the result without a check.
platform::Image* Icon(platform::GameObject& row, const char* name, platform::Vector2 at, const char* sprite) {
  platform::GameObject& icon = platform::GameObject::Create(name, *row.transform());
  TopLeft(icon, at, {kIconSize, kIconSize});
  auto* image = icon.AddComponent<platform::Image>();
  if (sprite && *sprite) image->SetSprite(platform::Sprite::Create(sprite, {kIconSize, kIconSize}));
  return image;
}

// The chat's arrival animation: a new line plays once, a line shown again does not.
std::shared_ptr<platform::AnimatorController> ArrivalController() {
  // Built on the first call and then handed to every row, so a change made to it later would reach
  // the rows of all windows.
  static const auto controller = [] {
    auto made = std::make_shared<platform::AnimatorController>();
    made->name = "ChatLineArrival";
    made->parameters = {{"ShouldPlay", platform::AnimatorControllerParameterType::Bool, 0}};
    made->states = {{"Shown"}, {"Arriving"}};
    // The numbers index the states above: 0 is Shown, 1 is Arriving. ShouldPlay being true leads
    // from Shown to Arriving and its being false leads back, so reordering the states means
    // renumbering both transitions.
    made->transitions = {{0, 1, {{platform::AnimatorConditionMode::If, "ShouldPlay", 0}}, false},
                         {1, 0, {{platform::AnimatorConditionMode::IfNot, "ShouldPlay", 0}}, false}};
    return made;
  }();
  return controller;
}

// What a kind's template carries besides the common parts.
enum class Extra { None, Icon, LookupIcon, DayNight };

// One kind's settings, given by position in RegisterRowTemplates. The keys are bare pointers that
// get copied along with the struct, so they must point to text that outlives the registration, as
// string literals do.
struct RowLook {
  const char* styleKey = "";
  const char* styleKey2 = "";  // night lines, vote lines
  Extra extra = Extra::None;
};

// Every row: its rect hanging from the content's top edge, the background, the highlight and
// outline images (both off), the rich-text label and the arrival animator.
template <typename Row>
Row* BuildRowBase(platform::GameObject& root, const RowLook& look) {
  // Anchored along the parent's whole top edge with the pivot at the top: the width follows the
  // content, and extra height extends downwards. The 32 is only a starting height.
  auto* rect = root.AddComponent<platform::RectTransform>();
  rect->SetAnchorMin({0, 1});
  rect->SetAnchorMax({1, 1});
  rect->SetPivot({0.5f, 1});
  rect->SetSizeDelta({0, 32});
  auto* row = root.AddComponent<Row>();
  platform::GameObject& background = platform::GameObject::Create("Background", *root.transform());
  Stretched(background);
  row->backgroundImage = background.AddComponent<platform::Image>();
  row->backgroundImage->SetColor({0, 0, 0, 0});
  // The background, highlight and outline cover the whole row, so none of them is a raycast
  // target; otherwise they could take the pointer from the links in the text.
  row->backgroundImage->SetRaycastTarget(false);
  platform::GameObject& highlight = platform::GameObject::Create("Highlight", *root.transform());
  Stretched(highlight);
  row->highlight = highlight.AddComponent<platform::Image>();
  row->highlight->SetSprite(platform::Sprite::Create("Chat/MentionHighlight", {64, 32}));
  row->highlight->SetColor({1, 0.85f, 0.3f, 0.18f});
  row->highlight->SetEnabled(false);
  row->highlight->SetRaycastTarget(false);
  platform::GameObject& outline = platform::GameObject::Create("Outline", *root.transform());
  Stretched(outline);
  row->outline = outline.AddComponent<platform::Image>();
  row->outline->SetSprite(platform::Sprite::Create("Chat/FilterOutline", {64, 32}));
  row->outline->SetColor({1, 1, 1, 0.5f});
  row->outline->SetEnabled(false);
  row->outline->SetRaycastTarget(false);
  // Extra decides only this indent. Which images a row really gets depends on its type in
  // BuildRow, so the two have to agree: an icon row registered with Extra::None would have its
  // text start at 0, on top of the icon.
  const float indent = look.extra == Extra::None ? 0 : kIconIndent;
  platform::GameObject& text = platform::GameObject::Create("Text", *root.transform());
  row->textRect = &TopLeft(text, {indent, 0}, {0, 0});
  row->textField = text.AddComponent<platform::TextLabel>();
  row->textField->SetRichText(true);
  row->textField->SetEnableWordWrapping(true);
  // Names, roles and keywords in the line open as links.
  auto* links = text.AddComponent<RtxProTextLinkHandler>();
  text.AddComponent<LinkOpener>()->linkHandler = links;
  // The label was moved right by the indent, so both width numbers give up the same amount, 36
  // with an icon and 0 without. Changing the indent in one place only would put the text width out
  // of step with the row.
  row->magicChatWidthNumber -= indent;
  row->magicChatLogWidthNumber -= indent;
  auto* animator = root.AddComponent<platform::Animator>();
  animator->SetRuntimeAnimatorController(ArrivalController());
  row->animator = animator;
  row->chatStyleKey = look.styleKey;
  return row;
}

// Adds the parts that only some row types have. The tests are if constexpr because the fields they
// fill do not exist on every Row, and an ordinary if would not compile for the others.
template <typename Row>
void BuildRow(platform::GameObject& root, const RowLook& look) {
  Row* row = BuildRowBase<Row>(root, look);
  if constexpr (std::is_base_of_v<BaseChatImagePoolItem, Row>) {
    row->ItemImage = Icon(root, "ItemImage", {0, -2}, "Chat/IconDefault");
  }
  if constexpr (std::is_same_v<Row, HudCustomLookupPoolItem>) {
    // This field is itemImage with a small i, a different name from the ItemImage filled above.
    row->itemImage = Icon(root, "ItemImage", {0, -2}, "Chat/IconInfo");
  }
  // The second style key reaches only target selection rows and day and night rows; giving one to
  // another row type has no effect.
  if constexpr (std::is_same_v<Row, HudTargetSelectionPoolItem>) row->chatStyleKey2 = look.styleKey2;
  if constexpr (std::is_same_v<Row, HudDayNightPoolItem>) {
    row->chatStyleKey2 = look.styleKey2;
    // Both icons stand on the same spot, so the night one starts inactive and a fresh row shows
    // only the day icon.
    row->DayIconGO = Icon(root, "DayIcon", {0, -2}, "Chat/DayIcon")->gameObject();
    row->NightIconGO = Icon(root, "NightIcon", {0, -2}, "Chat/NightIcon")->gameObject();
    row->NightIconGO->SetActive(false);
    // The ornaments frame the phase's title on both sides, so the title stands in the middle.
    row->textField->SetAlignment(platform::TextAnchor::UpperCenter);
    // The left ornament starts at 36, just past the icon, while the right one is placed from the
    // top right corner and ends 8 units inside it. Each keeps its distance from its own edge
    // whatever the row's width.
    platform::GameObject& left = platform::GameObject::Create("Filigree_L", *root.transform());
    TopLeft(left, {kIconIndent, -4}, {120, 24});
    row->Filigree_L = left.AddComponent<platform::Image>();
    platform::GameObject& right = platform::GameObject::Create("Filigree_R", *root.transform());
    ChatPanelDetail::AtCorner(right, {1, 1}, {-8, -4}, {120, 24});
    row->Filigree_R = right.AddComponent<platform::Image>();
    row->DayFiligree = "Chat/DayFiligree";
    row->NightFiligree = "Chat/NightFiligree";
  }
}

template <typename Row>
void RegisterRow(ChatItemType kind, RowLook look = {}) {
  // The look is captured by value because the builder may run long after this function has
  // returned, when a reference to the parameter would dangle.
  platform::Templates::Register(RowKey(kind), [look](platform::GameObject& root) { BuildRow<Row>(root, look); });
}

// BuildWindow asks for a row of every kind from 1 to ChatItemFactory::kKindCount, so a new kind
// needs its line here as well. One row type may serve several kinds with different looks, as
// HudChatPoolItem does for normal, dead and jailor chat.
void RegisterRowTemplates() {
  using K = ChatItemType;
  RegisterRow<HudChatPoolItem>(K::ChatItem, {"chat_normal"});
  RegisterRow<HudChatPoolItem>(K::DeadChatItem, {"chat_dead"});
  RegisterRow<HudChatPoolItem>(K::JailorChatItem, {"jailor"});
  RegisterRow<HudPlayerWhisperPoolItem>(K::WhisperItem, {"whisper"});
  RegisterRow<HudPlayerIsWhisperingPoolItem>(K::IsWhisperingItem, {"whisper"});
  RegisterRow<HudClientFeedbackPoolItem>(K::FeedbackItem, {"", "", Extra::Icon});
  RegisterRow<HudVoteToRepickPoolItem>(K::VoteToRepickItem, {"system"});
  RegisterRow<HudVoteToStartPoolItem>(K::VoteToStartItem, {"system"});
  // The three values are the style key, the second style key and the extra. A kind that needs an
  // icon but no styles still has to pass two empty strings to reach the third place.
  RegisterRow<HudTargetSelectionPoolItem>(K::TargetSelectionItem, {"ability", "vote", Extra::Icon});
  RegisterRow<HudTargetSelectionPoolItem>(K::TargetSelectionLogItem, {"ability", "vote", Extra::Icon});
  RegisterRow<HudFactionTargetSelectionPoolItem>(K::FactionTargetSelectionItem, {"ability", "", Extra::Icon});
  RegisterRow<HudDayNightPoolItem>(K::DayNightItem, {"day", "night", Extra::DayNight});
  RegisterRow<HudTargetSelectionPoolItem>(K::TrialVoteItem, {"ability", "vote", Extra::Icon});
  RegisterRow<HudTrialVotePoolItem>(K::FinalTrialVoteItem, {"vote"});
  RegisterRow<HudTrialVotePoolItem>(K::FinalTrialVoteLogItem, {"vote"});
  RegisterRow<HudJudgmentVotePoolItem>(K::JudgmentVoteItem, {"vote"});
  RegisterRow<HudTrialVerdictPoolItem>(K::TrialVerdictItem, {"system"});
  RegisterRow<HudTrialVerdictPoolItem>(K::TrialVerdictLogItem, {"system"});
  RegisterRow<HudTrialsRemainingPoolItem>(K::TrialsRemainingItem, {"system"});
  // Without a look the row keeps an empty style key and its text starts at the left edge.
  RegisterRow<HudWhoDiedPoolItem>(K::WhoDiedItem);
  RegisterRow<HudWhoKilledPoolItem>(K::WhoKilledItem);
  RegisterRow<HudDoomDiedPoolItem>(K::DoomDiedItem);
  RegisterRow<HudCustomLookupPoolItem>(K::CustomLookupItem, {"", "", Extra::LookupIcon});
  RegisterRow<HudCustomTextPoolItem>(K::CustomTextItem, {"", "", Extra::Icon});
  RegisterRow<HudGameMessagePoolItem>(K::GameMessageItem);
  RegisterRow<HudTransformGameMessagePoolItem>(K::TransformGameItem);
  RegisterRow<HudBetMessagePoolItem>(K::BetItem);
  RegisterRow<HudWhoDiedRolePoolItem>(K::WhoDiedRoleItem);
  RegisterRow<HudJudgmentVotePoolItem>(K::JudgmentVoteLogItem, {"vote"});
  RegisterRow<HudCustomTextPoolItem>(K::CustomTextLogItem, {"", "", Extra::Icon});
  RegisterRow<HudElderTellPoolItem>(K::ElderTellItem, {"whisper"});
}

// The styles the window's lines ask for by name, and the notice icons. Colours are
// red, green, blue, alpha: the text first, then the row's background.
PooledChatStyles DefaultChatStyles() {
  PooledChatStyles styles;
  // The names are matched as text, so renaming one here means renaming it in RegisterRowTemplates
  // too. No row template names green_text or good_alert, so a search through the templates alone
  // will not show who needs them.
  styles.ChatStyles = {
      {"chat_normal", {1, 1, 1, 1}, {0, 0, 0, 0}},
      {"chat_dead", {0.62f, 0.62f, 0.66f, 1}, {0.35f, 0.05f, 0.05f, 0.35f}},
      {"jailor", {0.85f, 0.85f, 0.85f, 1}, {0.25f, 0.25f, 0.25f, 0.45f}},
      {"whisper", {0.83f, 0.62f, 1, 1}, {0.2f, 0.05f, 0.3f, 0.35f}},
      {"green_text", {0.45f, 0.9f, 0.45f, 1}, {0, 0, 0, 0}},
      {"good_alert", {1, 0.84f, 0.3f, 1}, {0.25f, 0.2f, 0.02f, 0.35f}},
      {"system", {0.75f, 0.82f, 0.9f, 1}, {0, 0, 0, 0}},
      {"ability", {0.6f, 0.85f, 1, 1}, {0, 0, 0, 0}},
      {"vote", {1, 0.9f, 0.55f, 1}, {0, 0, 0, 0}},
      {"day", {1, 0.95f, 0.7f, 1}, {0.35f, 0.3f, 0.1f, 0.35f}},
      {"night", {0.7f, 0.75f, 1, 1}, {0.05f, 0.07f, 0.25f, 0.45f}},
  };
  styles.iconDefault = "Chat/IconDefault";
  styles.iconCritical = "Chat/IconCritical";
  styles.iconWarning = "Chat/IconWarning";
  styles.iconInfo = "Chat/IconInfo";
  styles.iconSuccess = "Chat/IconSuccess";
  styles.moonSprite = "Chat/FullMoon";
  return styles;
}

}  // namespace

namespace {

constexpr float kScrollBarWidth = 12;
// About one line of text per wheel step.
constexpr float kWheelStep = 36;

// The history scrolls under the viewport: dragged, with the wheel, or by the bar on the right
// edge, whose value 0 is the newest end. The list container keeps a reader who scrolled up on
// the same lines while new ones arrive.
platform::Scrollbar* BuildScrolling(platform::GameObject& viewport, platform::RectTransform& content,
                                    platform::Vector2 size) {
  auto* scroll = viewport.AddComponent<platform::ScrollRect>();
  scroll->SetContent(&content);
  scroll->SetViewport(viewport.GetComponent<platform::RectTransform>());
  // Only vertical scrolling is on, and clamping stops the content at its ends instead of letting a
  // drag pull it past them.
  scroll->SetHorizontal(false);
  scroll->SetVertical(true);
  scroll->SetMovementType(platform::ScrollRect::MovementType::Clamped);
  scroll->SetScrollSensitivity(kWheelStep);

  // The track is made a sibling of the viewport, not a child, so the viewport's clip does not
  // apply to it and it does not move with the content.
  platform::GameObject& track = platform::GameObject::Create("ChatScrollbar", *viewport.transform()->parent());
  auto* trackRect = track.AddComponent<platform::RectTransform>();
  // The position is that of the bar's centre: for a width of 760 it is (760 - 12) / 2 = 374, which
  // brings the bar's right edge to 380, half the window's width.
  trackRect->SetAnchoredPosition({(size.x - kScrollBarWidth) / 2, 0});
  trackRect->SetSizeDelta({kScrollBarWidth, size.y});
  track.AddComponent<platform::Image>()->SetColor({1, 1, 1, 0.05f});
  platform::GameObject& area = platform::GameObject::Create("SlidingArea", *track.transform());
  auto* areaRect = area.AddComponent<platform::RectTransform>();
  areaRect->SetAnchorMin({0, 0});
  areaRect->SetAnchorMax({1, 1});
  areaRect->SetSizeDelta({0, 0});
  platform::GameObject& handle = platform::GameObject::Create("Handle", *area.transform());
  auto* handleRect = handle.AddComponent<platform::RectTransform>();
  handleRect->SetSizeDelta({0, 0});
  handle.AddComponent<platform::Image>()->SetColor({1, 1, 1, 0.45f});
  auto* bar = track.AddComponent<platform::Scrollbar>();
  // Running from bottom to top puts value 0 at the lower end, where the content keeps its newest
  // line.
  bar->SetDirection(platform::Scrollbar::Direction::BottomToTop);
  bar->SetHandleRect(handleRect);
  // The detector goes on the same object as the Scrollbar, so it gets the drag events of the bar
  // it watches.
  track.AddComponent<ScrollBarDragDetector>();
  scroll->SetVerticalScrollbar(bar);
  return bar;
}

// One window: a clipped viewport over the recycled list, its factory with a hidden template row
// of every kind, and the window's own mention engine.
PooledChatController* BuildWindow(platform::Transform& parent, const char* name, platform::Vector2 size) {
  platform::GameObject& window = platform::GameObject::Create(name, parent);
  window.AddComponent<platform::RectTransform>()->SetSizeDelta(size);
  platform::GameObject& viewport = platform::GameObject::Create("Viewport", *window.transform());
  auto* viewRect = viewport.AddComponent<platform::RectTransform>();
  viewRect->SetSizeDelta(size);
  viewport.AddComponent<platform::RectClip>();
  // A clear backdrop, so the wheel and a drag reach the scroll view between the lines too.
  viewport.AddComponent<platform::Image>()->SetColor({0, 0, 0, 0});
  // The content grows upwards from the viewport's bottom edge, the newest line lowest.
  platform::GameObject& content = platform::GameObject::Create("Content", *viewport.transform());
  auto* contentRect = content.AddComponent<platform::RectTransform>();
  contentRect->SetAnchorMin({0.5f, 0});
  contentRect->SetAnchorMax({0.5f, 0});
  contentRect->SetPivot({0.5f, 0});
  contentRect->SetSizeDelta({size.x, 0});
  auto* factory = content.AddComponent<ChatItemFactory>();
  auto* pool = content.AddComponent<FWK::Pooling::ItemPool>();
  // Rows come to the list along this chain: the list holds the pool, and the pool holds the
  // factory with the templates.
  pool->factory = factory;
  auto* list = content.AddComponent<FWK::Pooling::PoolItemsContainer>();
  list->layoutAlignment = FWK::Pooling::PoolItemsContainer::LayoutAlignment::CHAT;
  list->viewPort = viewRect;
  list->itemPool = pool;
  // Kinds count from 1 and the template slots from 0, so kind 1 fills slot 0 and the last kind
  // fills slot kKindCount - 1. The cast relies on the enum's values running through this range
  // without a gap.
  for (int32_t kind = 1; kind <= ChatItemFactory::kKindCount; ++kind) {
    factory->templates[static_cast<size_t>(kind - 1)] =
        platform::Templates::Instantiate<FWK::Pooling::PoolItem>(RowKey(static_cast<ChatItemType>(kind)),
                                                                 content.transform());
  }
  auto* mentions = window.AddComponent<ChatMentionsProvider>();
  auto* controller = window.AddComponent<PooledChatController>();
  controller->poolItems = list;
  controller->chatStyles = DefaultChatStyles();
  // The factory gets a pointer to the controller's own styles, not a copy. Later changes to them
  // are seen by the factory, and the controller must exist before this line and live as long as
  // the factory uses them.
  factory->chatStyles = &controller->chatStyles;
  controller->chatScrollBar = BuildScrolling(viewport, *contentRect, size);
  controller->UseOwnMentions(*mentions);
  return controller;
}

platform::Vector2 WindowSize(bool phoneLayout) { return phoneLayout ? platform::Vector2{720, 520} : platform::Vector2{760, 420}; }

}  // namespace

void BuildPooledChatWindow(platform::GameObject& canvasRoot, bool phoneLayout) {
  BuildWindow(*canvasRoot.transform(), "PooledChat", WindowSize(phoneLayout));
}

void BuildPooledChatPanel(platform::GameObject& canvasRoot, bool phoneLayout) {
  using namespace ChatPanelDetail;
  const platform::Vector2 size = WindowSize(phoneLayout);
  auto* switcher = &BuildPanelRoot<PooledChatViewSwitcher>(canvasRoot, "PooledChatPanel", size);
  platform::GameObject& panel = *switcher->gameObject();
  // The reference is the panel's own rect: the switcher gives it the phase's height and derives
  // the background's and the chat's heights from it.
  switcher->ReferenceRect = panel.GetComponent<platform::RectTransform>();

  platform::GameObject& background = platform::GameObject::Create("Background", *panel.transform());
  switcher->BackgroundRect = background.AddComponent<platform::RectTransform>();
  switcher->BackgroundRect->SetSizeDelta({size.x, size.y});
  // The switcher sizes this rect; the window's framed ground is the panel's own image.
  background.AddComponent<platform::Image>()->SetColor({0, 0, 0, 0});

  PooledChatController* chat = BuildWindow(*panel.transform(), "PooledChat", size);
  switcher->ChatRect = chat->gameObject()->GetComponent<platform::RectTransform>();
  switcher->chatController = chat;

  // BuildWindow makes the chat and the log alike; only the parent, the name and the window type
  // set below tell them apart.
  PooledChatController* log = BuildWindow(BuildLogGroup(*switcher, size), "PooledChatLog", size);
  log->chatWindowType = ChatWindowType::ChatLog;
  switcher->chatLogController = log;

  BuildSplitter(*switcher, size);
  // The filter bar is bound to the log, so it can be built only after the log exists; the chat
  // window gets none.
  BuildFilterBar<PooledChatLogFilterController>(*switcher, *log, size);

  // Popups that open while the log is shown sit beside the log, clear of the lines.
  BuildRoleListPopupAnchor(*switcher, size);
  platform::GameObject& roleCardAnchor = platform::GameObject::Create("ChatLogRoleCardPopupAnchor", *panel.transform());
  switcher->ChatLogRoleCardPopupAnchor = roleCardAnchor.AddComponent<platform::RectTransform>();
  // For a panel of 760 by 420 this is (388, 210), 8 units beyond half the width. The pivot lies on
  // the popup's left edge, so a popup of any width extends to the right from there.
  switcher->ChatLogRoleCardPopupAnchor->SetAnchoredPosition({size.x / 2 + 8, size.y / 2});
  switcher->ChatLogRoleCardPopupAnchor->SetPivot({0, 0.5f});

  BuildExpandButton(*switcher, *chat);
}

void RegisterPooledChatTemplates() { RegisterRowTemplates(); }
