// The friends panel in placeholder art: two tab buttons (friends, notifications), the title and
// online count, the list with its divider, the add-friend field, and beside the panel the
// message window (the partner column, the conversation, the input with its send and invite
// buttons, and the answers to the newest invite). The home scene gets the panel over its
// screen with a friends button and its badge; the game scene's friends-and-notifications panel
// builds its own from the same template.

#include <string>

#include "client/game/GameInterfaceService.h"
#include "client/home/HomeInstall.h"
#include "client/home/HomeTemplateParts.h"
#include "client/home/friends/FriendsController.h"
#include "client/home/friends/FriendsMessageController.h"
#include "client/shell/navigation/SceneManifest.h"
#include "client/shell/navigation/SceneTemplates.h"
#include "client/ui/FWK_InputField.h"
#include "client/ui/NoteViewTemplates.h"
#include "client/ui/TemplateParts.h"
#include "client/ui/UiPalette.h"
#include "platform/core/GameObject.h"
#include "platform/core/Templates.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/LayoutGroups.h"

namespace {

using NotesTemplatesDetail::ButtonObject;
using NotesTemplatesDetail::Field;
using NotesTemplatesDetail::Hint;
using platform::GameObject;
using platform::Vector2;
using TemplateParts::Child;
using TemplateParts::Label;

// Each of these keys is used twice: RegisterFriendsTemplates ties it to a builder, and a
// controller field or an Instantiate call names the template by it. Sharing the constant keeps the
// two sides equal, so a new row or line kind needs a key here, a registration, and a place that
// hands the key on.
constexpr const char* kFriendRowKey = "Home/Friends/FriendRow";
constexpr const char* kNotificationRowKey = "Home/Friends/NotificationRow";
constexpr const char* kPartnerRowKey = "Home/Friends/PartnerRow";
constexpr const char* kLineOtherKey = "Home/Friends/LineOther";
constexpr const char* kLineSelfKey = "Home/Friends/LineSelf";
constexpr const char* kLineInviteKey = "Home/Friends/LineInvite";
constexpr const char* kLineNoticeKey = "Home/Friends/LineNotice";
constexpr const char* kBadgeKey = "Home/Friends/Badge";
// Positions below count from the centre of the parent. The panel is 460 wide and runs from -230 to
// 230, so the close button at x 195, 50 wide, ends at 220, inside the edge. Check both numbers
// when moving a part.
constexpr Vector2 kPanelSize{460, 860};
constexpr Vector2 kRowSize{420, 70};

// ButtonObject supplies the object and its caption, and the Button component is added here. It is
// returned without a listener, so the caller has to wire the click or hand the button to a
// controller.
platform::Button* AddButton(GameObject& parent, const char* name, Vector2 position, Vector2 size, const char* caption) {
  return ButtonObject(parent, name, position, size, caption).AddComponent<platform::Button>();
}

// Fills in the bare object that comes from the template registry: size and background first, then
// the row component, then the parts its fields point at. The listeners capture the row by raw
// pointer, which holds because the buttons are children of the object that owns the row.
void BuildFriendRow(GameObject& root) {
  root.AddComponent<platform::RectTransform>()->SetSizeDelta(kRowSize);
  root.AddComponent<platform::Image>()->SetColor(UiPalette::Row);
  auto* row = root.AddComponent<FriendTemplate>();
  row->friendName = TemplateParts::NameLabel(root, "FriendName", {-80, 14}, {240, 32});
  row->location = Label(root, "Location", {-80, -16}, {240, 28});
  row->friendSplat = &TemplateParts::Panel(root, "FriendSplat", {-196, 24}, {14, 14}, UiPalette::Accent);
  row->messageButton = AddButton(root, "MessageButton", {80, 0}, {60, 50}, "Msg");
  row->inviteButton = AddButton(root, "InviteButton", {140, 0}, {50, 50}, "+");
  row->unfriendButton = AddButton(root, "UnfriendButton", {190, 0}, {40, 50}, "X");
  // The dot sits on the message button's upper right corner: the button at x 80, 60 wide and 50
  // high, has that corner at (110, 25).
  row->msgSplat = &TemplateParts::Panel(root, "MsgSplat", {104, 20}, {12, 12}, UiPalette::Accent);
  row->messageButton->onClick.AddPersistentListener([row] { row->OnMessageClick(); });
  row->inviteButton->onClick.AddPersistentListener([row] { row->InviteFriend(); });
  row->unfriendButton->onClick.AddPersistentListener([row] { row->RemoveFriend(); });
}

// One row layout serves both requests and messages. Open covers x 100 to 200 and so lies across
// Yes (85 to 155) and No (from 160). The pair and Open can't be visible together without
// overlapping.
void BuildNotificationRow(GameObject& root) {
  root.AddComponent<platform::RectTransform>()->SetSizeDelta(kRowSize);
  root.AddComponent<platform::Image>()->SetColor(UiPalette::Row);
  auto* row = root.AddComponent<NotificationTemplate>();
  row->notificationText = TemplateParts::NameLabel(root, "Sender", {-80, 14}, {240, 32});
  row->requestText = Label(root, "Request", {-80, -16}, {240, 28});
  row->confirm = AddButton(root, "ConfirmButton", {120, 0}, {70, 50}, "Yes");
  row->deny = AddButton(root, "DenyButton", {190, 0}, {60, 50}, "No");
  row->msg = AddButton(root, "MessageButton", {150, 0}, {100, 50}, "Open");
  row->msgSplat = &TemplateParts::Panel(root, "MsgSplat", {196, 20}, {12, 12}, UiPalette::Accent);
  row->confirm->onClick.AddPersistentListener([row] { row->OnConfirmClick(); });
  // Open runs the same handler as Yes, so a change to OnConfirmClick affects both buttons.
  row->msg->onClick.AddPersistentListener([row] { row->OnConfirmClick(); });
  row->deny->onClick.AddPersistentListener([row] { row->OnDenyClick(); });
}

void BuildPartnerRow(GameObject& root) {
  root.AddComponent<platform::RectTransform>()->SetSizeDelta({200, 50});
  root.AddComponent<platform::Image>()->SetColor(UiPalette::Row);
  auto* row = root.AddComponent<FriendToMessageTemplate>();
  // A strip 4 high along the bottom of the row: centred at -22 it covers -24 to -20, just inside
  // the lower edge at -25.
  row->highlight = &TemplateParts::Panel(root, "Highlight", {0, -22}, {200, 4}, UiPalette::Accent);
  row->friendName = TemplateParts::NameLabel(root, "FriendName", {0, 0}, {180, 36});
  row->splat = &TemplateParts::Panel(root, "Splat", {90, 16}, {12, 12}, UiPalette::Accent);
  // The Button goes on the root itself, so the whole row is the click target. Unlike the other
  // rows, no listener is attached here; the component gets the button through its field.
  row->button = root.AddComponent<platform::Button>();
}

// Builds the conversation lines of all four kinds. The kind is stored on the component and also
// picks the alignment and colour, so the registered key decides how a line looks.
void BuildLine(GameObject& root, FriendChatLine::Kind kind) {
  root.AddComponent<platform::RectTransform>()->SetSizeDelta({460, 40});
  auto* line = root.AddComponent<FriendChatLine>();
  line->kind = kind;
  using K = FriendChatLine::Kind;
  // Self lines alone are set to the right; Other, Invite and Notice share the left side.
  const auto anchor = kind == K::Self ? platform::TextAnchor::MiddleRight : platform::TextAnchor::MiddleLeft;
  line->text = Label(root, "Text", Vector2::Zero(), {440, 36}, anchor);
  // Other and Self lines keep the colour that Label gives them.
  if (kind == K::Notice) line->text->SetColor(UiPalette::Accent);
  if (kind == K::Invite) line->text->SetColor(UiPalette::Town);
}

// The window is a child of the panel's root and moves with it. Centred at -720 and 960 wide, its
// right edge lies at -240, which leaves a gap of 10 to the panel's left edge at -230.
void BuildMessageWindow(GameObject& parent, FriendsController& panel) {
  GameObject& window = TemplateParts::Panel(parent, "FriendsMessageWindow", {-720, 0}, {960, 900}, UiPalette::Panel);
  auto* messages = window.AddComponent<FriendsMessageController>();
  // Gives the panel a direct way to the message controller, whose object starts out inactive.
  panel.messageController = messages;
  messages->listItemTemplateOther = kLineOtherKey;
  messages->listItemTemplateSelf = kLineSelfKey;
  messages->inviteListItemTemplate = kLineInviteKey;
  messages->noticeListItemTemplate = kLineNoticeKey;
  messages->friendTemplate = kPartnerRowKey;
  messages->messageTargetNameLabel = Label(window, "TargetName", {100, 410}, {700, 44});
  messages->playerListContentGO = HomeListColumn(window, "Partners", {-360, 0}, {200, 780}, 4);
  messages->chatListContentGO = HomeListColumn(window, "Lines", {100, 40}, {700, 640}, 2);
  FWK_InputField* input = Field(window, "MessageInput", {20, -360}, {540, 60});
  input->characterLimit = 200;
  messages->messageInputText = input;
  messages->submitBtn = AddButton(window, "SubmitButton", {350, -360}, {110, 60}, "Send");
  messages->submitBtn->onClick.AddPersistentListener([messages] { messages->SendFriendMessage(); });
  // The object itself is needed as the parent of a separate label, so AddButton, which returns the
  // component, doesn't fit here. The built-in caption stays empty and inviteButtonText holds the
  // text, which lets the controller change it.
  GameObject& invite = ButtonObject(window, "GameInviteButton", {330, -420}, {200, 50}, "");
  messages->gameInviteButton = invite.AddComponent<platform::Button>();
  messages->inviteButtonText = Label(invite, "Caption", Vector2::Zero(), {190, 44});
  messages->gameInviteButton->onClick.AddPersistentListener([messages] { messages->OnGameInviteClick(); });
  // Join and Decline are wired by their listeners alone. The controller gets no pointer to either
  // button here.
  AddButton(window, "AcceptInviteButton", {-60, -420}, {120, 50}, "Join")->onClick.AddPersistentListener([messages] {
    messages->OnConfirmClick();
  });
  AddButton(window, "DeclineInviteButton", {80, -420}, {120, 50}, "Decline")->onClick.AddPersistentListener([messages] {
    messages->OnDenyClick();
  });
  AddButton(window, "CloseButton", {440, 410}, {50, 50}, "X")->onClick.AddPersistentListener([messages] {
    messages->HandleOnClickClose();
  });
  // Hidden last, once the fields and listeners are set, so the window is complete whenever it is
  // opened.
  window.SetActive(false);
}

// The controller, the dialog provider and the canvas group sit on the root, above both the body
// and the message window. The visible parts go into the body, apart from the window, which stands
// beside it.
void BuildPanel(GameObject& root) {
  root.AddComponent<platform::RectTransform>()->SetSizeDelta(kPanelSize);
  GameObject& body = TemplateParts::Panel(root, "Body", Vector2::Zero(), kPanelSize, UiPalette::Panel);
  auto* panel = root.AddComponent<FriendsController>();
  AddDialogProvider(root);
  panel->canvas = root.AddComponent<platform::CanvasGroup>();
  panel->friendTemplate = kFriendRowKey;
  panel->notificationTemplate = kNotificationRowKey;
  // The two tabs across the top and the close button beside them, inside the panel's edge.
  panel->friendButton = AddButton(body, "FriendsTab", {-125, 385}, {170, 56}, "Friends");
  panel->notificationButton = AddButton(body, "NotificationsTab", {65, 385}, {170, 56}, "Notifications");
  // On the tab's upper right corner, clear of its caption.
  GameObject& badge = TemplateParts::Panel(*panel->notificationButton->gameObject(), "Badge", {85, 28}, {18, 18}, UiPalette::Warning);
  auto* splat = badge.AddComponent<FriendNotificationSplatController>();
  splat->splatGO = &TemplateParts::Panel(badge, "Splat", Vector2::Zero(), {14, 14}, UiPalette::Warning);
  // The tab's badge leaves unread messages out. The badge made by BuildBadge uses the same
  // component but keeps this flag at its default.
  splat->showSplatOnUnreadFriendMessage = false;
  // The sound belongs to the click, so ShowFriendsList can also be called from code without making
  // a noise.
  panel->friendButton->onClick.AddPersistentListener([panel] {
    panel->PlayClickSound();
    panel->ShowFriendsList();
  });
  panel->notificationButton->onClick.AddPersistentListener([panel] {
    panel->PlayClickSound();
    panel->ShowNotificationsList();
  });
  panel->title = Label(body, "Title", {-40, 325}, {320, 44});
  panel->friendCount = Label(body, "FriendCount", {180, 325}, {60, 44});
  AddButton(body, "CloseButton", {195, 385}, {50, 50}, "X")->onClick.AddPersistentListener([panel] { panel->HandleOnClickClose(); });
  GameObject& list = Child(body, "List", {0, -25}, {440, 620});
  panel->listGO = &list;
  panel->listContent = HomeListColumn(list, "Content", Vector2::Zero(), {440, 620}, 4);
  // What an empty list means and what to do about it.
  panel->emptyHint = Label(list, "EmptyHint", {0, 200}, {400, 120}, platform::TextAnchor::MiddleCenter);
  panel->emptyHint->SetColor(UiPalette::TextDim);
  panel->emptyHint->SetText("Nothing here yet. Add a friend by their account name below.");
  panel->emptyHint->gameObject()->SetActive(false);
  // The divider is a child of the list's content, not of the list. Whatever destroys all children
  // of the content also destroys the object this pointer refers to.
  panel->divider = &TemplateParts::Panel(*panel->listContent->gameObject(), "Divider", Vector2::Zero(), {400, 6}, UiPalette::TextDim);
  GameObject& add = Child(body, "AddFriend", {0, -385}, {440, 70});
  panel->addFriendGO = &add;
  FWK_InputField* field = Field(add, "AddFriendInput", {-60, 0}, {300, 60});
  field->characterLimit = 20;
  Hint(*field, "Account name");
  panel->addFriendInputText = field;
  panel->addFriendButton = AddButton(add, "AddFriendButton", {160, 0}, {100, 60}, "Add");
  panel->addFriendButton->onClick.AddPersistentListener([panel] { panel->AddFriendButtonClicked(); });
  // Submitting the field takes the same path as the Add button. The submitted text is ignored here
  // because AddFriendButtonClicked takes no argument. Release gives up the subscription handle, as
  // nothing here keeps one.
  field->onSubmit.Subscribe([panel](const std::string&) { panel->AddFriendButtonClicked(); }).Release();
  BuildMessageWindow(root, *panel);
}

// The home scene's button that opens and closes the panel, with the unread badge on it.
void BuildHomeFriendsCanvas(platform::Scene&) {
  GameObject& root = HomeOverlayCanvas("FriendsCanvas", 11);
  platform::Button* open = AddButton(root, "FriendsButton", {680, 400}, {180, 56}, "Friends");
  // The button raises a trigger instead of calling the panel, so it doesn't need to know whether a
  // panel exists.
  open->onClick.AddPersistentListener([] { UIController::Hub().OnTrigger.Raise(InterfaceTrigger::TOGGLE_F_AND_N); });
  // Instantiate may yield null, in which case the button simply stays without a badge. The key
  // must have been registered before this canvas is built.
  if (GameObject* badge = platform::Templates::Instantiate(kBadgeKey, open->gameObject()->transform()))
    badge->GetComponent<platform::RectTransform>()->SetAnchoredPosition({80, 20});
  // The panel is 860 high, so centred at -90 its top edge lies at 340. The button at 400, 56 high,
  // ends at 372, which leaves 32 between them.
  if (GameObject* panel = platform::Templates::Instantiate(IFriendsPanelSeam::TemplateKey, root.transform()))
    // Below the button that opens it, so the open panel never covers that button.
    panel->GetComponent<platform::RectTransform>()->SetAnchoredPosition({540, -90});
}

void BuildBadge(GameObject& root) {
  root.AddComponent<platform::RectTransform>()->SetSizeDelta({20, 20});
  auto* splat = root.AddComponent<FriendNotificationSplatController>();
  splat->splatGO = &TemplateParts::Panel(root, "Splat", Vector2::Zero(), {18, 18}, UiPalette::Warning);
}

}  // namespace

// Registering stores the builders; objects come into being when a key is instantiated. BuildLine
// takes a kind as well, hence the lambdas around it. The panel's key comes from IFriendsPanelSeam,
// so other scenes can ask for the panel without the constants above.
void RegisterFriendsTemplates() {
  platform::Templates::Register(kFriendRowKey, BuildFriendRow);
  platform::Templates::Register(kNotificationRowKey, BuildNotificationRow);
  platform::Templates::Register(kPartnerRowKey, BuildPartnerRow);
  platform::Templates::Register(kLineOtherKey, [](GameObject& root) { BuildLine(root, FriendChatLine::Kind::Other); });
  platform::Templates::Register(kLineSelfKey, [](GameObject& root) { BuildLine(root, FriendChatLine::Kind::Self); });
  platform::Templates::Register(kLineInviteKey, [](GameObject& root) { BuildLine(root, FriendChatLine::Kind::Invite); });
  platform::Templates::Register(kLineNoticeKey, [](GameObject& root) { BuildLine(root, FriendChatLine::Kind::Notice); });
  platform::Templates::Register(kBadgeKey, BuildBadge);
  platform::Templates::Register(IFriendsPanelSeam::TemplateKey, BuildPanel);
}

// Registers the templates along with the home canvas, since BuildHomeFriendsCanvas looks up two of
// them by key.
void RegisterFriendsContent() {
  RegisterFriendsTemplates();
  AddSceneContent(SceneNames::HomeScene, SceneContentOrder::Screens, "HomeFriendsCanvas", BuildHomeFriendsCanvas);
}
