/*
 * Builds the chat UI in code: row templates that make one chat-line object each, and the panel
 * that holds the live chat and the log. One table ties each row template's name to the
 * ChatController field that holds it and the function that builds it. RegisterChatLogRowTemplates
 * walks that table to register the builders, and BuildWindow walks it again to fetch the templates
 * under the same keys into a window's fields. BuildChatPanel only looks templates up and registers
 * none, so registration has to come first.
 */
#include "client/chat/ChatPanelTemplates.h"

#include <string>
#include <vector>

#include "client/chat/ChatController.h"
#include "client/chat/ChatLogFilterController.h"
#include "client/chat/ChatLogRows.h"
#include "client/chat/ChatPanelParts.h"
#include "client/chat/ChatViewSwitcher.h"
#include "client/ui/InputMasks.h"
#include "client/ui/MentionsProvider.h"
#include "client/ui/Tooltips.h"
#include "platform/core/GameObject.h"
#include "platform/core/Templates.h"
#include "platform/core/Transform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/LayoutGroups.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Scrollbar.h"
#include "platform/ui/TextLabel.h"

namespace {

using Color4 = BaseHudChatLogListItem::Color4;

// The colours the rows take by name; the first is the default of rows that use the first.
const std::vector<HudChatStyle>& RowStyles() {
  // Rows find a style by its exact name, and a name that is missing here is logged and changes no
  // colour, so a rename must reach the callers too. Order matters for the first entry only. A
  // second colour of {0, 0, 0, 0} is fully transparent.
  static const std::vector<HudChatStyle> styles = {
      {"default", {0.92f, 0.92f, 0.92f, 1}, {0, 0, 0, 0}},
      {"green_text", {0.45f, 0.95f, 0.45f, 1}, {0, 0, 0, 0}},
      {"system", {0.8f, 0.8f, 0.85f, 1}, {0, 0, 0, 0}},
      {"good_alert", {0.4f, 0.9f, 1, 1}, {0.1f, 0.25f, 0.3f, 0.5f}},
      {"bad_alert", {1, 0.45f, 0.4f, 1}, {0.3f, 0.08f, 0.08f, 0.5f}},
      {"full_moon", {1, 0.93f, 0.6f, 1}, {0.2f, 0.18f, 0.1f, 0.5f}},
  };
  return styles;
}

// The image gets a child object of its own, so it can be switched without touching the row. With
// `enabled` false only the image component is off; the object still exists for the row to turn on
// later.
platform::Image* AddImage(platform::GameObject& root, const char* name, platform::Color color, bool enabled) {
  platform::GameObject& object = platform::GameObject::Create(name, *root.transform());
  object.AddComponent<platform::RectTransform>();
  auto* image = object.AddComponent<platform::Image>();
  image->SetColor(color);
  image->SetEnabled(enabled);
  return image;
}

// A row: its rect, background, highlight and outline (both off), and the rich-text label.
template <typename Row>
Row& BuildRow(platform::GameObject& root) {
  auto* rect = root.AddComponent<platform::RectTransform>();
  rect->SetSizeDelta({700, 32});
  auto* row = root.AddComponent<Row>();
  // The background sits on the row's root rather than on a child, and stays invisible (alpha 0)
  // until something colours it.
  row->backgroundImage = root.AddComponent<platform::Image>();
  row->backgroundImage->SetColor({0, 0, 0, 0});
  row->highlight = AddImage(root, "Highlight", {1, 0.85f, 0.3f, 0.18f}, false);
  row->outline = AddImage(root, "Outline", {1, 1, 1, 0.5f}, false);
  platform::GameObject& text = platform::GameObject::Create("Text", *root.transform());
  // The label is 10 units narrower than the 700-wide row; longer lines wrap within 690.
  text.AddComponent<platform::RectTransform>()->SetSizeDelta({690, 32});
  row->chatText = text.AddComponent<platform::TextLabel>();
  row->chatText->SetRichText(true);
  row->chatText->SetEnableWordWrapping(true);
  // A copy: each row owns its list, so changing one row's styles leaves the shared table and the
  // other rows alone.
  row->ChatStyles = RowStyles();
  return *row;
}

// Drops BuildRow's returned reference so that the function has the void(GameObject&) shape the
// template table stores. It serves row classes that need nothing beyond the common parts.
template <typename Row>
void Plain(platform::GameObject& root) {
  BuildRow<Row>(root);
}

// Serves the self, other and both dead speaker templates alike. Each row carries the normal and
// the dead name colour, so the choice between them is left to the row and not fixed by its
// template.
void Speaker(platform::GameObject& root) {
  auto& row = BuildRow<HudPlayerChatLogListItem>(root);
  row.ChatNameNormalColor = {0.98f, 0.82f, 0.35f, 1};
  row.ChatNameDeadColor = {0.6f, 0.6f, 0.6f, 1};
}

void Whisper(platform::GameObject& root) { BuildRow<HudPlayerWhisperChatLogListItem>(root).WhisperTextColor = {0.8f, 0.6f, 1, 1}; }

void IsWhispering(platform::GameObject& root) {
  BuildRow<HudPlayerIsWhisperingChatLogListItem>(root).IsWhisperingTextColor = {0.7f, 0.6f, 0.85f, 1};
}

// Sets the icon and its sprite names only; the four severity colours keep the defaults of the row
// class.
void Feedback(platform::GameObject& root) {
  auto& row = BuildRow<HudClientFeedbackChatListItem>(root);
  row.ItemImage = AddImage(root, "Icon", {1, 1, 1, 1}, true);
  row.iconDefault = "ChatIcons/Default";
  row.iconCritical = "ChatIcons/Critical";
  row.iconWarning = "ChatIcons/Warning";
  row.iconInfo = "ChatIcons/Info";
  row.iconSuccess = "ChatIcons/Success";
}

// Both icons start enabled; the row's Colour settles which one belongs to the entry. The two
// filigree images are shared by day and night, which is why the row also holds a sprite name for
// each.
void DayNight(platform::GameObject& root) {
  auto& row = BuildRow<HudDayNightChatLogListItem>(root);
  row.DayIconGO = AddImage(root, "DayIcon", {1, 0.9f, 0.5f, 1}, true)->gameObject();
  row.NightIconGO = AddImage(root, "NightIcon", {0.6f, 0.7f, 1, 1}, true)->gameObject();
  row.Filigree_L = AddImage(root, "Filigree_L", {1, 1, 1, 0.6f}, true);
  row.Filigree_R = AddImage(root, "Filigree_R", {1, 1, 1, 0.6f}, true);
  row.DayFiligree = "ChatIcons/DayFiligree";
  row.NightFiligree = "ChatIcons/NightFiligree";
  row.DayTextColor = {1, 0.92f, 0.6f, 1};
  row.NightTextColor = {0.65f, 0.75f, 1, 1};
}

// This style lives in the row's own field. "trials" is not in RowStyles, so looking it up by name
// would not find it.
void TrialsRemaining(platform::GameObject& root) {
  BuildRow<HudTrialsRemainingChatLogListItem>(root).chatStyle = {"trials", {1, 0.8f, 0.5f, 1}, {0, 0, 0, 0}};
}

// `itemImage` is this row's own field, since its base has no icon; it is not the ItemImage that
// the feedback and custom text rows inherit.
void CustomLookup(platform::GameObject& root) {
  auto& row = BuildRow<HudCustomLookupChatLogListItem>(root);
  row.itemImage = AddImage(root, "Icon", {1, 1, 1, 1}, true);
  row.moonSprite = "ChatIcons/FullMoon";
}

void CustomText(platform::GameObject& root) {
  BuildRow<HudCustomTextChatLogListItem>(root).ItemImage = AddImage(root, "Icon", {1, 1, 1, 1}, true);
}

// The friends panel's own, other and invite templates share this builder. They fill no
// ChatController field, so they stay out of the table below.
void FriendRow(platform::GameObject& root) { BuildRow<HudFriendChatListItem>(root); }

struct RowTemplate {
  const char* name;
  // A pointer to member, so one table can fill the same field in whichever window is being built.
  platform::Template ChatController::*slot;
  void (*build)(platform::GameObject&);
};

// Every row template of a window, by the window's field.
const std::vector<RowTemplate>& RowTemplates() {
  using C = ChatController;
  // One entry here is enough to both register a template and hand it to every window. The row
  // class must accept the entry type its field is used for: TrialVoteChatLogTemplate builds a
  // target-selection row, which takes TARGET_SELECTION entries, while TRIAL_VOTE entries belong to
  // the two final-vote templates.
  static const std::vector<RowTemplate> rows = {
      {"ChatLogItemSelfTemplate", &C::ChatLogItemSelfTemplate, Speaker},
      {"ChatLogItemOtherTemplate", &C::ChatLogItemOtherTemplate, Speaker},
      {"ChatLogItemSelfDeadTemplate", &C::ChatLogItemSelfDeadTemplate, Speaker},
      {"ChatLogItemOtherDeadTemplate", &C::ChatLogItemOtherDeadTemplate, Speaker},
      {"ChatLogIsWhisperingItemTemplate", &C::ChatLogIsWhisperingItemTemplate, IsWhispering},
      {"ChatLogWhisperItemTemplate", &C::ChatLogWhisperItemTemplate, Whisper},
      {"FeedbackChatItemTemplate", &C::FeedbackChatItemTemplate, Feedback},
      {"VoteToRepickChatItemTemplate", &C::VoteToRepickChatItemTemplate, Plain<HudVoteToRepickChatLogListItem>},
      {"VoteToStartChatItemTemplate", &C::VoteToStartChatItemTemplate, Plain<HudVoteToStartChatLogListItem>},
      {"TargetSelectionMessageTemplate", &C::TargetSelectionMessageTemplate, Plain<HudTargetSelectionChatLogListItem>},
      {"ChatLogTargetSelectionMessageTemplate", &C::ChatLogTargetSelectionMessageTemplate,
       Plain<HudTargetSelectionChatLogListItem>},
      {"FactionTargetSelectionMessageTemplate", &C::FactionTargetSelectionMessageTemplate,
       Plain<HudFactionTargetSelectionChatLogListItem>},
      {"DayNightChatLogTemplate", &C::DayNightChatLogTemplate, DayNight},
      {"TrialVoteChatLogTemplate", &C::TrialVoteChatLogTemplate, Plain<HudTargetSelectionChatLogListItem>},
      {"FinalTrialVoteChatLogTemplate", &C::FinalTrialVoteChatLogTemplate, Plain<HudTrialVoteChatLogListItem>},
      {"ChatLogFinalTrialVoteChatLogTemplate", &C::ChatLogFinalTrialVoteChatLogTemplate,
       Plain<HudTrialVoteChatLogListItem>},
      {"JudgmentVoteChatLogTemplate", &C::JudgmentVoteChatLogTemplate, Plain<HudJudgmentVoteChatLogListItem>},
      {"TrialVerdictChatLogTemplate", &C::TrialVerdictChatLogTemplate, Plain<HudTrialVerdictChatLogListItem>},
      {"ChatLogTrialVerdictChatLogTemplate", &C::ChatLogTrialVerdictChatLogTemplate,
       Plain<HudTrialVerdictChatLogListItem>},
      {"TrialsRemainingChatLogTemplate", &C::TrialsRemainingChatLogTemplate, TrialsRemaining},
      {"WhoDiedChatLogTemplate", &C::WhoDiedChatLogTemplate, Plain<HudWhoDiedChatLogListItem>},
      {"WhoDiedRoleChatLogTemplate", &C::WhoDiedRoleChatLogTemplate, Plain<HudWhoDiedRoleChatLogListItem>},
      {"WhoKilledChatLogTemplate", &C::WhoKilledChatLogTemplate, Plain<HudWhoKilledChatLogListItem>},
      {"DoomDiedChatLogTemplate", &C::DoomDiedChatLogTemplate, Plain<HudDoomDiedChatLogListItem>},
      {"CustomLookupChatLogTemplate", &C::CustomLookupChatLogTemplate, CustomLookup},
      {"CustomTextChatLogTemplate", &C::CustomTextChatLogTemplate, CustomText},
      {"GameMessageTemplate", &C::GameMessageTemplate, Plain<HudGameMessageChatLogListItem>},
      {"TransformGameMessageTemplate", &C::TransformGameMessageTemplate, Plain<HudTransformGameMessageChatLogListItem>},
      {"BetMessageChatLogListItemTemplate", &C::BetMessageChatLogListItemTemplate, Plain<HudBetMessageChatLogListItem>},
  };
  return rows;
}

// Registering and fetching must both go through this key or they would miss each other:
// "GameMessageTemplate" becomes "ChatLogRow.GameMessageTemplate".
std::string RowKey(const char* name) { return std::string("ChatLogRow.") + name; }

// One window: a scroll bar, a content parent for its rows, its row templates and its own
// mention engine.
ChatController* BuildWindow(platform::Transform& parent, const char* name, platform::Vector2 size) {
  platform::GameObject& window = platform::GameObject::Create(name, parent);
  window.AddComponent<platform::RectTransform>()->SetSizeDelta(size);
  platform::GameObject& content = platform::GameObject::Create("Content", *window.transform());
  content.AddComponent<platform::RectTransform>()->SetSizeDelta(size);
  content.AddComponent<platform::VerticalLayoutGroup>();
  platform::GameObject& bar = platform::GameObject::Create("Scrollbar", *window.transform());
  bar.AddComponent<platform::RectTransform>()->SetSizeDelta({12, size.y});
  auto* scrollbar = bar.AddComponent<platform::Scrollbar>();
  auto* mentions = window.AddComponent<ChatMentionsProvider>();
  auto* controller = window.AddComponent<ChatController>();
  controller->content = content.transform();
  controller->ChatScrollBar = scrollbar;
  // The provider is a component of this same window, so the chat and the log do not share mention
  // state through it.
  controller->UseOwnMentions(*mentions);
  for (const RowTemplate& row : RowTemplates()) controller->*row.slot = platform::Templates::Get(RowKey(row.name));
  return controller;
}

}  // namespace

void RegisterChatLogRowTemplates() {
  // The invite template is registered last, so finding it means the whole set is already in, and a
  // repeated call does nothing. Keep it last if more templates are added.
  if (platform::Templates::IsRegistered(kFriendChatInviteTemplate)) return;
  for (const RowTemplate& row : RowTemplates()) platform::Templates::Register(RowKey(row.name), row.build);
  platform::Templates::Register(kFriendChatOwnTemplate, FriendRow);
  platform::Templates::Register(kFriendChatOtherTemplate, FriendRow);
  platform::Templates::Register(kFriendChatInviteTemplate, FriendRow);
}

void BuildChatPanel(platform::GameObject& canvasRoot, bool phoneLayout) {
  using namespace ChatPanelDetail;
  // The size of one window; BuildPanelRoot doubles the height to fit two, so the panel is 760 by
  // 840, or 720 by 1040 on a phone.
  const platform::Vector2 size = phoneLayout ? platform::Vector2{720, 520} : platform::Vector2{760, 420};
  auto* switcher = &BuildPanelRoot<ChatViewSwitcher>(canvasRoot, "ChatPanel", size);
  platform::GameObject& panel = *switcher->gameObject();
  switcher->OuterRect = panel.GetComponent<platform::RectTransform>();

  ChatController* chat = BuildWindow(*panel.transform(), "Chat", size);
  switcher->ChatRect = chat->gameObject()->GetComponent<platform::RectTransform>();
  switcher->chatController = chat;
  // The live chat keeps the controller's default window type; only the log below sets one.
  chat->gameObject()->AddComponent<ChatPanelWindowTypeController>()->chatController = chat;

  // The log's parent is the group, not the panel, so the switcher can hide the log through the
  // group's canvas group while the chat stays visible.
  ChatController* log = BuildWindow(BuildLogGroup(*switcher, size), "ChatLog", size);
  auto* logType = log->gameObject()->AddComponent<ChatPanelWindowTypeController>();
  logType->chatWindowType = ChatWindowType::ChatLog;
  logType->chatController = log;
  switcher->chatLogController = log;

  // The anchor lands 8 units past the right edge: 760 / 2 + 8 = 388, or 368 on a phone.
  BuildRoleListPopupAnchor(*switcher, size);
  BuildSplitter(*switcher, size);
  // The filter is bound to the log alone, so the log must be built before it and the live chat is
  // never filtered by this bar.
  BuildFilterBar<ChatLogFilterController>(*switcher, *log, size);
  // The button is a child of the chat window, so it remains available to reopen the log once that
  // is hidden. The tooltip goes on the same object.
  switcher->tooltipTrigger = BuildExpandButton(*switcher, *chat).AddComponent<TooltipTrigger>();
}
