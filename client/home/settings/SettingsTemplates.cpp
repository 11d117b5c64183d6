// The settings popup in placeholder art, in two layouts: a wide desktop window and a taller
// phone sheet. Both carry every control; the layout data below is all that differs. The rows
// of the hotkeys view and the guide's entries are templates of their own, copied at run time.

#include <string>
#include <vector>

#include "client/home/settings/GameGuide.h"
#include "client/home/settings/HotKeyPanel.h"
#include "client/home/settings/SettingsController.h"
#include "client/ui/CanvasGroupFader.h"
#include "client/ui/DialogController.h"
#include "client/ui/FWK_InputField.h"
#include "client/ui/PopupController.h"
#include "client/ui/TemplateParts.h"
#include "client/ui/UiPalette.h"
#include "platform/core/GameObject.h"
#include "platform/core/Templates.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/LayoutGroups.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"

namespace {

using platform::GameObject;
using platform::Vector2;
using TemplateParts::Child;
using TemplateParts::Label;
using List = SettingsRules::DropdownLists::List;

// These keys are used twice: to register the row templates at the end and as strings handed to the
// hotkey panel and the guide, which look the rows up by them. Both sides must go on using the same
// constant.
constexpr const char* kHotKeyRowKey = "Settings/HotKeyRow";
constexpr const char* kGuideCategoryKey = "Settings/GameGuideCategory";
constexpr const char* kGuideEntryKey = "Settings/GameGuideEntry";

// What differs between the two layouts.
struct Layout {
  Vector2 size;           // the whole popup
  float columnX;          // x of the second column of the general view, from the middle
  float rowStep;          // distance between rows
  Vector2 controlSize;    // one toggle or slider row
};
// Columns sit at minus and plus columnX. On the desktop a row 520 wide around 300 spans 40 to 560,
// inside the view panel's half width of 580; on the phone 460 around 250 spans 20 to 480, exactly
// the panel's edge. A wider control or a larger columnX on the phone would run out of the panel.
constexpr Layout kDesktop{{1200, 860}, 300, 56, {520, 48}};
constexpr Layout kPhone{{1000, 1150}, 250, 70, {460, 60}};

// Makes an image, a caption child and the button on one object. The child's name "Text" is relied
// on: the drop-down head, the streamer connect button and the hotkey row find their label by it,
// and they dereference the result without a test.
platform::Button* MakeButton(GameObject& parent, const char* name, const std::string& text, Vector2 at, Vector2 size,
                             platform::Color color = UiPalette::Button) {
  GameObject& object = Child(parent, name, at, size);
  auto* image = object.AddComponent<platform::Image>();
  image->SetColor(color);
  TemplateParts::Frame(*image, color);
  // The caption in the middle of its button; a long one wraps between its words.
  Label(object, "Text", Vector2::Zero(), {size.x - 10, size.y - 6}, platform::TextAnchor::MiddleCenter)->SetText(text);
  return object.AddComponent<platform::Button>();
}

// The toggle component sits on the row, not on the small box, so the returned pointer leads to the
// whole row object.
platform::Toggle* MakeToggle(GameObject& parent, const char* name, const std::string& text, Vector2 at, Vector2 size) {
  GameObject& row = Child(parent, name, at, size);
  row.AddComponent<platform::Image>()->SetColor(UiPalette::Row);
  Label(row, "Label", {-size.x * 0.1f, 0}, {size.x * 0.75f, size.y - 8}, platform::TextAnchor::MiddleLeft)->SetText(text);
  // The box is placed from the right edge by the row's height, so it keeps its margin at both row
  // sizes. For 520 by 48 its middle is 260 - 28.8 = 231.2 and its side 36, while the label ends at
  // 143.
  GameObject& box = Child(row, "Box", {size.x * 0.5f - size.y * 0.6f, 0}, {size.y - 12, size.y - 12});
  box.AddComponent<platform::Image>()->SetColor(UiPalette::Field);
  GameObject& check = Child(box, "Check", Vector2::Zero(), {size.y - 24, size.y - 24});
  auto* mark = check.AddComponent<platform::Image>();
  mark->SetColor(UiPalette::Accent);
  auto* toggle = row.AddComponent<platform::Toggle>();
  // The check mark is the graphic that follows the toggle's state; the box behind it stays visible
  // either way.
  toggle->SetGraphic(mark);
  return toggle;
}

// Where a slider row's track sits, as a share of the row's width from its middle.
constexpr float kSliderTrackX = 0.28f;

// The slider component sits on the track child, not on the row. A caller that adds something to
// the returned slider's object therefore places it from the middle of the track, as the quality
// level label does.
platform::Slider* MakeSlider(GameObject& parent, const char* name, const std::string& text, Vector2 at, Vector2 size) {
  GameObject& row = Child(parent, name, at, size);
  // The name on the left half, the track on the right: side by side, never over each other.
  Label(row, "Label", {-size.x * 0.25f, 0}, {size.x * 0.48f, size.y - 8}, platform::TextAnchor::MiddleLeft)->SetText(text);
  // The track covers 0.07 to 0.49 of the row's width from its middle, and the name ends at -0.01,
  // which leaves a gap between the two.
  GameObject& track = Child(row, "Track", {size.x * kSliderTrackX, 0}, {size.x * 0.42f, size.y * 0.4f});
  track.AddComponent<platform::Image>()->SetColor(UiPalette::Row);
  // The slider drives the fill's anchors from the track's left edge to the value; a size of
  // its own would add to that and run the fill past the track.
  GameObject& fill = Child(track, "Fill", Vector2::Zero(), Vector2::Zero());
  fill.AddComponent<platform::Image>()->SetColor(UiPalette::Button);
  auto* slider = track.AddComponent<platform::Slider>();
  slider->SetFillRect(fill.GetComponent<platform::RectTransform>());
  return slider;
}

// A drop-down made of a toggle group: the head, and a hidden list with one toggle per text.
SettingsDropdown MakeDropdown(GameObject& parent, const char* name, const std::string& text, Vector2 at, Vector2 size,
                              const std::vector<std::string>& options, std::function<void()> onHead,
                              std::function<void(int32_t, bool)> onChosen) {
  // The callbacks are wired here, but which list is open is not decided here: the head and the
  // options only report to the controller, which keeps that state in its DropdownLists.
  SettingsDropdown dropdown;
  GameObject& row = Child(parent, name, at, size);
  Label(row, "Name", {-size.x * 0.3f, 0}, {size.x * 0.38f, size.y - 8}, platform::TextAnchor::MiddleLeft)->SetText(text);
  // The head starts with an empty caption; its label is handed out in the result so that text can
  // be written there later.
  platform::Button* head = MakeButton(row, "Head", "", {size.x * 0.2f, 0}, {size.x * 0.58f, size.y - 6}, UiPalette::Row);
  head->onClick.AddPersistentListener(std::move(onHead));
  dropdown.head = head;
  dropdown.label = head->gameObject()->transform()->Find("Text")->gameObject()->GetComponent<platform::TextLabel>();
  const float rowHeight = 40;
  // The list is at least four rows high, even for fewer options: two display modes or an empty
  // font list both give 40 * 4 + 8 = 168. Five options would give 208.
  const float listHeight = rowHeight * static_cast<float>(std::max<size_t>(options.size(), 4)) + 8;
  // The list's middle lies half its own height under the row's lower edge, so its top touches the
  // row. For a row 48 high and a list of 168 that is -24 - 84 = -108.
  GameObject& list = TemplateParts::Panel(row, "List", {size.x * 0.2f, -size.y * 0.5f - listHeight * 0.5f},
                                          {size.x * 0.58f, listHeight}, UiPalette::Panel);
  // A canvas with its own sorting lets the open list be drawn over rows that are not its children.
  list.AddComponent<platform::Canvas>()->SetOverrideSorting(true);
  dropdown.listGO = &list;
  auto* group = list.AddComponent<platform::ToggleGroup>();
  dropdown.group = group;
  // Options run downwards from the top with a margin of 4. In a list 168 high the first sits at 84
  // - 20 - 4 = 60 and the fourth at -60.
  for (size_t i = 0; i < options.size(); ++i) {
    const std::string optionName = "Option" + std::to_string(i);
    platform::Toggle* toggle = MakeToggle(list, optionName.c_str(), options[i],
                                          {0, listHeight * 0.5f - rowHeight * (static_cast<float>(i) + 0.5f) - 4},
                                          {size.x * 0.56f, rowHeight - 4});
    // All options join one group, which is what makes them exclusive: choosing one switches the
    // previous one off.
    toggle->SetGroup(group);
    const int32_t value = static_cast<int32_t>(i);
    // The listener reports both directions, so a change of choice can call onChosen for the option
    // switched off as well as for the one switched on; the receiver has to look at the flag. The
    // callback and the value are copied into each listener because the function's own variables
    // end with it.
    toggle->onValueChanged.AddPersistentListener([onChosen, value](bool on) { onChosen(value, on); });
    dropdown.toggles.emplace_back(toggle);
  }
  // Hidden last, once the options are in place. This matches DropdownLists, whose open flags all
  // start false.
  list.SetActive(false);
  return dropdown;
}

// Gives back two things: the input as the result and its placeholder label through the last
// parameter, which is written without a test and so must not be null. Typed text and placeholder
// share one rectangle.
FWK_InputField* MakeInput(GameObject& parent, const char* name, Vector2 at, Vector2 size, platform::TextLabel** placeholder) {
  GameObject& field = Child(parent, name, at, size);
  field.AddComponent<platform::Image>()->SetColor(UiPalette::Field);
  auto* input = field.AddComponent<FWK_InputField>();
  input->textComponent = Label(field, "Text", Vector2::Zero(), {size.x - 16, size.y - 8}, platform::TextAnchor::MiddleLeft);
  input->textComponent->SetColor({0.1f, 0.1f, 0.1f, 1});
  *placeholder = Label(field, "Placeholder", Vector2::Zero(), {size.x - 16, size.y - 8}, platform::TextAnchor::MiddleLeft);
  (*placeholder)->SetColor({0.45f, 0.45f, 0.45f, 1});
  input->placeholder = *placeholder;
  return input;
}

// All five views get this same rectangle, so only one should be visible at a time. On the desktop
// it is 1160 by 660 and moved down by 40, from 290 to -370: the tabs end just above it at 294, and
// the version line starts below it at -388.
GameObject& ViewPanel(GameObject& body, const char* name, const Layout& layout) {
  return Child(body, name, {0, -40}, {layout.size.x - 40, layout.size.y - 200});
}

// Places each control by row number and ties it to its handler. The listeners hold the controller
// by reference; it sits on the popup's root, above the widgets that call it.
void BuildGeneralView(SettingsController& c, GameObject& panel, const Layout& l) {
  const float left = -l.columnX, right = l.columnX;
  // The middle of the first row, half a step under the panel's upper edge. On the desktop that is
  // 330 - 28 = 302, so row 6 lies at 302 - 336 = -34.
  const float top = panel.GetComponent<platform::RectTransform>()->sizeDelta().y * 0.5f - l.rowStep * 0.5f;
  auto y = [&](int row) { return top - l.rowStep * static_cast<float>(row); };
  c.musicEnabledToggle = MakeToggle(panel, "Music", "Music", {left, y(0)}, l.controlSize);
  c.musicEnabledToggle->onValueChanged.AddPersistentListener([&c](bool on) { c.OnMusicEnabledChanged(on); });
  c.musicVolumeSlider = MakeSlider(panel, "MusicVolume", "Music volume", {left, y(1)}, l.controlSize);
  c.musicVolumeSlider->onValueChanged.AddPersistentListener([&c](float v) { c.OnMusicVolumeChanged(v); });
  c.soundEffectsEnabledToggle = MakeToggle(panel, "SoundEffects", "Sound effects", {left, y(2)}, l.controlSize);
  c.soundEffectsEnabledToggle->onValueChanged.AddPersistentListener([&c](bool on) { c.OnSoundEffectsEnabledChanged(on); });
  c.soundEffectsVolumeSlider = MakeSlider(panel, "SoundEffectsVolume", "Effects volume", {left, y(3)}, l.controlSize);
  c.soundEffectsVolumeSlider->onValueChanged.AddPersistentListener([&c](float v) { c.OnSoundEffectsVolumeSliderValueChanged(v); });
  c.qualitySlider = MakeSlider(panel, "Quality", "Graphics quality", {left, y(4)}, l.controlSize);
  c.qualitySlider->onValueChanged.AddPersistentListener([&c](float v) { c.OnQualitySliderChanged(v); });
  // Parented to the track, so the track's own offset is taken off again to count from the row's
  // middle. On the desktop 520 * 0.25 = 130 from the track is 275.6 from the row's middle, just
  // past the row's edge at 260.
  c.qualityText = Label(*c.qualitySlider->gameObject(), "Level", {l.controlSize.x * (0.53f - kSliderTrackX), 0}, {60, 40});
  c.vSyncEnabledToggle = MakeToggle(panel, "VSync", "Vertical sync", {left, y(5)}, l.controlSize);
  c.vSyncEnabledToggle->onValueChanged.AddPersistentListener([&c](bool on) { c.OnVSyncEnabledChanged(on); });
  // The channels and the bug report, three to a row under the left column (made before the
  // display list, which opens over them). The popup shows those with an address, closed up.
  struct WebLinkSpec {
    const char* name;
    const char* caption;
    const WebLinks::Link& link;
  };
  const WebLinkSpec webLinks[] = {
      {"Discord", "Discord", WebLinks::Discord},       {"Facebook", "Facebook", WebLinks::Facebook},
      {"Reddit", "Reddit", WebLinks::Reddit},          {"TikTok", "TikTok", WebLinks::TikTok},
      {"YouTube", "YouTube", WebLinks::YouTube},       {"Twitter", "Twitter", WebLinks::Twitter},
      {"Steam", "Steam", WebLinks::Steam},             {"ReportBug", "Report a bug", WebLinks::ReportBug},
  };
  constexpr int kPerRow = 3;
  // A third of the control row, less 8 for the gap between neighbours.
  const Vector2 linkButton{l.controlSize.x / kPerRow - 8, l.controlSize.y};
  for (int i = 0; i < static_cast<int>(std::size(webLinks)); ++i) {
    // The remainder picks the column and the quotient the row. Entry 4 falls in column 1 of row 8,
    // which is the middle of the left column; the eight entries fill rows 7 and 8 and two places
    // of row 9.
    const float x = left - l.controlSize.x / 2 + (static_cast<float>(i % kPerRow) + 0.5f) * (l.controlSize.x / kPerRow);
    // Places are stored apart from the buttons, so a button can move to an earlier place when one
    // before it is hidden.
    c.webLinkPlaces.push_back({x, y(7 + i / kPerRow)});
  }
  for (size_t i = 0; i < std::size(webLinks); ++i) {
    const WebLinkSpec& spec = webLinks[i];
    platform::Button* button = MakeButton(panel, spec.name, spec.caption, c.webLinkPlaces[i], linkButton);
    // The address of a reference member is the address of the object it is bound to, here the link
    // in WebLinks. The listener and the controller can therefore keep the pointer after this local
    // table is gone.
    const WebLinks::Link* link = &spec.link;
    button->onClick.AddPersistentListener([&c, link] { c.OnWebLinkButtonClick(*link); });
    // Pushed in the same order as the places, so button and place share an index at the start.
    c.webLinkButtons.push_back({link, button->gameObject()});
  }
  // The position of a text in this list is the value the handler receives: 0 for full screen, 1
  // for windowed. Reordering the texts changes what a choice means.
  c.displayMode = MakeDropdown(panel, "DisplayMode", "Display", {left, y(6)}, l.controlSize, {"Full screen", "Windowed"},
                               [&c] { c.OnToggleDisplayModeDropdownClick(); },
                               [&c](int32_t value, bool on) { c.OnDisplayModeChosen(value, on); });

  c.hideLobbyCodesToggle = MakeToggle(panel, "HideLobbyCodes", "Hide lobby codes", {right, y(0)}, l.controlSize);
  c.hideLobbyCodesToggle->onValueChanged.AddPersistentListener([&c](bool on) { c.OnHideLobbyCodesChanged(on); });
  c.pinUIToggle = MakeToggle(panel, "PinUI", "Keep the game panels open", {right, y(1)}, l.controlSize);
  c.pinUIToggle->onValueChanged.AddPersistentListener([&c](bool on) { c.OnPinUIChanged(on); });
  c.showCinematicsToggle = MakeToggle(panel, "ShowCinematics", "Show cinematics", {right, y(2)}, l.controlSize);
  c.showCinematicsToggle->onValueChanged.AddPersistentListener([&c](bool on) { c.OnShowCinematicsChanged(on); });
  c.tutorialTipsEnabledToggle = MakeToggle(panel, "TutorialTips", "Tutorial tips", {right, y(3)}, l.controlSize);
  c.tutorialTipsEnabledToggle->onValueChanged.AddPersistentListener([&c](bool on) { c.OnShowTutorialTipsChanged(on); });
  c.playerLogEnabledToggle = MakeToggle(panel, "PlayerLog", "Write the player log", {right, y(4)}, l.controlSize);
  c.playerLogEnabledToggle->onValueChanged.AddPersistentListener([&c](bool on) { c.OnPlayerLogEnabledChanged(on); });
  // The row object is kept beside its drop-down so that the whole row can be shown or hidden. No
  // options or listener are attached at this point.
  GameObject& language = Child(panel, "UILanguage", {right, y(5)}, l.controlSize);
  c.uiLanguageGo = &language;
  c.uiLanguageDropdown = language.AddComponent<platform::Dropdown>();

  // The action rows along the bottom.
  const float bottom = -top;
  // Two such buttons share one control row: each is 0.46 of its width, centred a quarter to the
  // left and right of the middle. On the desktop that is 239.2 wide at -130 and 130, with about 21
  // between them.
  const Vector2 button{l.controlSize.x * 0.46f, l.controlSize.y};
  const float half = l.controlSize.x * 0.25f;
  c.viewPlayerLogButton = MakeButton(panel, "ViewPlayerLog", "Copy the player log", {right - half, y(6)}, button);
  c.viewPlayerLogButton->onClick.AddPersistentListener([&c] { c.OnViewPlayerLogButtonClicked(); });
  platform::Button* help = MakeButton(panel, "Help", "Help", {right + half, y(6)}, button);
  help->onClick.AddPersistentListener([&c] { c.OnHelpButtonClick(); });
  c.helpButtonGO = help->gameObject();
  MakeButton(panel, "ClearStorage", "Clear stored data", {right - half, y(7)}, button, UiPalette::Warning)
      ->onClick.AddPersistentListener([&c] { c.OnClearPlayerStorageButtonClick(); });
  MakeButton(panel, "ToggleFPS", "Frame rate", {right + half, y(7)}, button)->onClick.AddPersistentListener([&c] {
    c.OnToggleFPSClicked();
  });

  // One step above the lowest row, which is the mirror image of the first. The button, the code
  // and the copied note hang under this one object, so hiding it removes all three.
  GameObject& linkRow = Child(panel, "LinkCode", {right, bottom + l.rowStep}, l.controlSize);
  c.LinkCodePanel = &linkRow;
  MakeButton(linkRow, "RequestLinkCode", "Link code", {-half, 0}, button)->onClick.AddPersistentListener([&c] {
    c.OnRequestLinkCodeButtonClick();
  });
  c.LinkCodeText = Label(linkRow, "Code", {half, 0}, button);
  // The note floats 0.8 of a row step above the code, 44.8 on the desktop, and so lies over the
  // row above instead of covering the code it speaks of.
  GameObject& copied = TemplateParts::Panel(linkRow, "Copied", {half, l.rowStep * 0.8f}, {200, 40}, UiPalette::Panel);
  Label(copied, "Text", Vector2::Zero(), {190, 36})->SetText("Copied");
  // The group is added before the fader, so it is already on the object when the fader is created.
  copied.AddComponent<platform::CanvasGroup>();
  c.LinkCodeCopiedText = &copied;
  c.LinkCodeCopiedFader = copied.AddComponent<CanvasGroupFader>();

  // Return home, quit and delete account each get an object of their own around the button, handed
  // to the controller. They correspond to the flags in SettingsRules::Rows, with the link code row
  // as the fourth. The wrapper carries the place, so the button inside sits at zero.
  GameObject& home = Child(panel, "ReturnHome", {left - half, bottom}, button);
  c.returnHomePanelGO = &home;
  MakeButton(home, "Button", "Return home", Vector2::Zero(), button)->onClick.AddPersistentListener([&c] { c.OnReturnToHomeClicked(); });
  GameObject& quit = Child(panel, "Quit", {left + half, bottom}, button);
  c.quitGO = &quit;
  MakeButton(quit, "Button", "Exit", Vector2::Zero(), button, UiPalette::Close)->onClick.AddPersistentListener([&c] {
    c.OnExitAppClicked();
  });
  GameObject& remove = Child(panel, "DeleteAccount", {right, bottom}, l.controlSize);
  c.deleteAccountGO = &remove;
  MakeButton(remove, "Button", "Delete account", Vector2::Zero(), button, UiPalette::Warning)->onClick.AddPersistentListener([&c] {
    c.OnDeleteAccountClicked();
  });
}

// Builds the preview line, the five drop-down lists and the two chat toggles. The lists are stored
// by their List value, so the order in which they are made does not matter to the controller.
void BuildChatView(SettingsController& c, GameObject& panel, const Layout& l) {
  const float top = panel.GetComponent<platform::RectTransform>()->sizeDelta().y * 0.5f - l.rowStep * 0.5f;
  auto y = [&](int row) { return top - l.rowStep * static_cast<float>(row); };
  const float left = -l.columnX, right = l.columnX;
  // The preview is 1.2 row steps high and reaches into row 1, so that row is left free and the
  // first lists start at row 2.
  GameObject& preview = TemplateParts::Panel(panel, "Preview", {0, y(0)}, {l.size.x - 120, l.rowStep * 1.2f}, UiPalette::ChatPanel);
  c.PreviewText = Label(preview, "Text", Vector2::Zero(), {l.size.x - 140, l.rowStep * 1.1f}, platform::TextAnchor::MiddleLeft);
  struct ListSpec {
    // Each entry names its list itself, because the loop below runs backwards and its counter is
    // not meant to be read as a list.
    List list;
    const char* name;
    const char* text;
    std::vector<std::string> options;
    Vector2 at;
  };
  // The font rows come from the font list at run time.
  const ListSpec specs[] = {
      {List::Font, "Font", "Chat font", {}, {left, y(2)}},
      {List::TextSize, "TextSize", "Text size", {"Small", "Normal", "Large", "Extra large"}, {left, y(4)}},
      {List::Speaker, "SpeakerEffects", "Speaker", {"None", "Portrait", "Player number"}, {right, y(2)}},
      {List::PlayerMentions, "PlayerEffects", "Player mentions", {"None", "Portrait", "Player number"}, {right, y(4)}},
      {List::RoleMentions, "RoleEffects", "Role mentions", {"None", "Icon"}, {right, y(6)}},
  };
  // Built bottom-up so a list drawn over the rows below its head is drawn after them.
  for (int i = 4; i >= 0; --i) {
    // The loop starts at 4, the last index of the five entries. Another entry needs a higher
    // start, or it is never built.
    const ListSpec& spec = specs[i];
    // Copied to a local so that the listeners capture the value; a reference to the entry would
    // dangle once this function returns.
    const List list = spec.list;
    c.chatLists[list] = MakeDropdown(panel, spec.name, spec.text, spec.at, l.controlSize, spec.options,
                                     [&c, list] { c.OnToggleDropdownClick(list); },
                                     [&c, list](int32_t value, bool on) { c.OnDropdownValueChosen(list, value, on); });
  }
  // Only possible after the loop, when the font list's object exists. That list was built without
  // options, so it has no toggles yet.
  c.fontRowsParent = c.chatLists[List::Font].listGO->GetComponent<platform::RectTransform>();
  c.ChatFilterEnabledToggle = MakeToggle(panel, "ChatFilter", "Chat word filter", {left, y(6)}, l.controlSize);
  c.ChatFilterEnabledToggle->onValueChanged.AddPersistentListener([&c](bool on) { c.OnChatFilterEnabledChanged(on); });
  c.MentionsUseColorToggle = MakeToggle(panel, "MentionColors", "Mentions in colour", {left, y(7)}, l.controlSize);
  c.MentionsUseColorToggle->onValueChanged.AddPersistentListener([&c](bool on) { c.OnMentionsUseColorsEnabledChanged(on); });
}

// Builds the link button with its state mark, three rows of trigger words and the echo toggle.
void BuildStreamerView(SettingsController& c, GameObject& panel, const Layout& l) {
  const float top = panel.GetComponent<platform::RectTransform>()->sizeDelta().y * 0.5f - l.rowStep * 0.5f;
  auto y = [&](int row) { return top - l.rowStep * static_cast<float>(row); };
  GameObject& link = Child(panel, "Connect", {0, y(0)}, l.controlSize);
  c._connectTwitchButton = MakeButton(link, "Button", "", {-l.controlSize.x * 0.1f, 0}, {l.controlSize.x * 0.75f, l.controlSize.y});
  c._connectTwitchButton->onClick.AddPersistentListener([&c] { c.OnTwitchConnectButtonClick(); });
  // The caption is empty when made and is kept so the controller can write the state of the link
  // into it.
  c._connectTwitchButtonText =
      c._connectTwitchButton->gameObject()->transform()->Find("Text")->gameObject()->GetComponent<platform::TextLabel>();
  GameObject& state = Child(link, "State", {l.controlSize.x * 0.42f, 0}, {l.controlSize.y - 10, l.controlSize.y - 10});
  state.AddComponent<platform::Image>()->SetColor(UiPalette::Field);
  GameObject& mark = Child(state, "Check", Vector2::Zero(), {l.controlSize.y - 22, l.controlSize.y - 22});
  auto* markImage = mark.AddComponent<platform::Image>();
  markImage->SetColor(UiPalette::Accent);
  c._connectTwitchToggle = state.AddComponent<platform::Toggle>();
  c._connectTwitchToggle->SetGraphic(markImage);
  // This toggle is only a lamp for the link's state: the player cannot press it, and code sets it.
  c._connectTwitchToggle->SetInteractable(false);

  // Four parallel arrays, all in the order guilty, innocent, abstain. The index also goes to the
  // handlers as their first argument, so 0 means guilty in both the input and the reset handler. A
  // change of order must be made in all four and in what the handlers expect.
  const char* names[] = {"Guilty", "Innocent", "Abstain"};
  const char* texts[] = {"Guilty words", "Innocent words", "Abstain words"};
  platform::Ref<FWK_InputField>* inputs[] = {&c._twitchGuiltyTriggerInput, &c._twitchInnocentTriggerInput, &c._twitchAbstainTriggerInput};
  platform::Ref<platform::TextLabel>* placeholders[] = {&c._twitchGuiltyTriggerPlaceholderInput, &c._twitchInnocentTriggerPlaceholderInput,
                                                        &c._twitchAbstainTriggerPlaceholderInput};
  for (int32_t i = 0; i < 3; ++i) {
    GameObject& row = Child(panel, names[i], {0, y(2 + i)}, {l.size.x - 200, l.controlSize.y});
    Label(row, "Name", {-(l.size.x - 200) * 0.36f, 0}, {260, l.controlSize.y}, platform::TextAnchor::MiddleLeft)->SetText(texts[i]);
    platform::TextLabel* placeholder = nullptr;
    FWK_InputField* input = MakeInput(row, "Input", {0, 0}, {400, l.controlSize.y - 8}, &placeholder);
    *inputs[i] = input;
    *placeholders[i] = placeholder;
    // This event hands back a handle where the buttons and toggles take a persistent listener. The
    // handle is released, not stored, so the controller has no subscription member for these
    // inputs. The index is captured by value, since each row needs its own.
    input->onValueChanged.Subscribe([&c, i](const std::string& text) { c.OnTwitchTriggerWordsInputChanged(i, text); }).Release();
    MakeButton(row, "Reset", "Reset", {(l.size.x - 200) * 0.5f - 70, 0}, {120, l.controlSize.y - 8})
        ->onClick.AddPersistentListener([&c, i] { c.OnTwitchTriggerWordsResetButtonClicked(i); });
  }
  c._twitchSendChatToggle = MakeToggle(panel, "SendChat", "Echo votes to the channel", {0, y(6)}, l.controlSize);
  c._twitchSendChatToggle->onValueChanged.AddPersistentListener([&c](bool on) { c.OnTwitchSendChatToggle(on); });
}

// Puts the panel component on the view itself and hands it the parts it fills at run time. Only
// the reset button reports to the settings controller.
void BuildHotKeysView(SettingsController& c, GameObject& panel, const Layout& l) {
  const Vector2 size = panel.GetComponent<platform::RectTransform>()->sizeDelta();
  auto* hotKeys = panel.AddComponent<HotKeyPanel>();
  // Less height and a shift upwards keep a strip free at the bottom for the feedback and the reset
  // button. With a view 660 high the rows end at -230 and the feedback starts at -278.
  GameObject& rows = Child(panel, "Rows", {0, 40}, {size.x, size.y - 120});
  hotKeys->layoutGroup = rows.GetComponent<platform::RectTransform>();
  hotKeys->listTemplate = kHotKeyRowKey;
  GameObject& feedback = TemplateParts::Panel(panel, "Feedback", {-150, -size.y * 0.5f + 30}, {size.x - 360, 44}, UiPalette::Row);
  hotKeys->FeedbackPanel = &feedback;
  // The fail and success marks occupy the same spot at the left end of the feedback bar, so only
  // one of them may be shown at a time.
  hotKeys->ImageFail = &TemplateParts::Panel(feedback, "Fail", {-(size.x - 360) * 0.5f + 24, 0}, {32, 32}, UiPalette::Warning);
  hotKeys->ImageSuccess = &TemplateParts::Panel(feedback, "Success", {-(size.x - 360) * 0.5f + 24, 0}, {32, 32}, UiPalette::Accent);
  hotKeys->FeedbackText = Label(feedback, "Text", {20, 0}, {size.x - 420, 40});
  MakeButton(panel, "Reset", "Reset all", {size.x * 0.5f - 120, -size.y * 0.5f + 30}, {200, 44}, UiPalette::Warning)
      ->onClick.AddPersistentListener([&c] { c.OnResetKeybindingsToDefaultButtonClick(); });
  c.hotKeyPanel = hotKeys;
  (void)l;
}

// Splits the view into a list on the left, from -0.48 to -0.12 of the width, and a detail pane on
// the right, from -0.09 to 0.49. The list stays empty here; its categories and entries are copied
// in from the two template keys.
void BuildGuideView(SettingsController& c, GameObject& panel, const Layout& l) {
  const Vector2 size = panel.GetComponent<platform::RectTransform>()->sizeDelta();
  GameObject& list = Child(panel, "List", {-size.x * 0.3f, 0}, {size.x * 0.36f, size.y});
  auto* layout = list.AddComponent<platform::VerticalLayoutGroup>();
  layout->SetSpacing(4);
  // The layout group stacks the entries but leaves their height alone, so each keeps the 40 its
  // template sets. With the spacing of 4 a new entry begins every 44.
  layout->SetChildControlHeight(false);
  layout->SetChildForceExpandHeight(false);
  c.GameGuideList = list.GetComponent<platform::RectTransform>();
  c.GameGuideCategoryTemplate = kGuideCategoryKey;
  c.GameGuideListItemTemplate = kGuideEntryKey;
  GameObject& detail = TemplateParts::Panel(panel, "Detail", {size.x * 0.2f, 0}, {size.x * 0.58f, size.y}, UiPalette::Row);
  c.clickTitleText = Label(detail, "Title", {0, size.y * 0.5f - 40}, {size.x * 0.55f, 60});
  GameObject& text = Child(detail, "Text", {0, -30}, {size.x * 0.55f, size.y - 120});
  c.clickText = text.AddComponent<platform::TextLabel>();
  c.clickText->SetAlignment(platform::TextAnchor::UpperLeft);
  // The button shares the object of the text, so a click on the description itself reaches it.
  c.clickHandler = text.AddComponent<platform::Button>();
  // The role card sits under the text; the card is the roles' own, made when the guide is built.
  c.rolecardSlot = Child(detail, "RoleCard", {0, -size.y * 0.5f + 180}, {420, 320}).GetComponent<platform::RectTransform>();
  (void)l;
}

// Builds one whole popup for the given layout. The order counts twice: the controller must exist
// before the view builders fill it, and later children are drawn over earlier ones, so the dim
// comes first, then the body with its views, and the blocker last.
void BuildSettingsPopup(GameObject& root, const Layout& l) {
  root.AddComponent<platform::RectTransform>()->SetSizeDelta(l.size);
  root.AddComponent<platform::Canvas>();
  auto& c = *root.AddComponent<SettingsController>();
  // The popup's questions open from the client's dialog template.
  root.AddComponent<DialogProvider>()->Template = platform::Templates::Get(DialogController::TemplateKey);
  // A dim over the whole screen behind the popup: what is under it (a dialog, the screen's own
  // buttons) neither shows through as if it could be pressed nor takes a click.
  Child(root, "Dim", Vector2::Zero(), {8000, 8000}).AddComponent<platform::Image>()->SetColor(UiPalette::Dim);
  GameObject& body = TemplateParts::Panel(root, "Body", Vector2::Zero(), l.size, UiPalette::Panel);
  c.settingsTitle = Label(body, "Title", {0, l.size.y * 0.5f - 40}, {l.size.x - 200, 60});
  c.versionText = Label(body, "Version", {0, -l.size.y * 0.5f + 24}, {l.size.x - 200, 36});
  MakeButton(body, "Close", "X", {l.size.x * 0.5f - 40, l.size.y * 0.5f - 40}, {56, 56}, UiPalette::Close)
      ->onClick.AddPersistentListener([&c] {
        // The sound is requested while the popup is still open; after Close the controller may be
        // on its way out.
        c.PlayClickSound();
        c.Close();
      });

  // Names, captions and members run in the order of SettingsView, because the index is cast to
  // that type below. A tab moved in one array alone would open another view than its caption says.
  const char* tabNames[] = {"SettingsTab", "ChatTab", "HotkeysTab", "GuideTab", "StreamerTab"};
  const char* tabTexts[] = {"General", "Chat", "Hotkeys", "Guide", "Streamer"};
  platform::Ref<platform::Button>* tabs[] = {&c.settingsButton, &c.chatButton, &c.hotkeysButton, &c.gameGuideButton, &c.twitchButton};
  // The tabs share the width left by a margin of 40 on each side. On the desktop each gets 1120 /
  // 5 = 224, with the first centred at -600 + 40 + 112 = -448 and the last at 448.
  const float tabWidth = (l.size.x - 80) / 5;
  for (int32_t i = 0; i < 5; ++i) {
    const float x = -l.size.x * 0.5f + 40 + tabWidth * (static_cast<float>(i) + 0.5f);
    *tabs[i] = MakeButton(body, tabNames[i], tabTexts[i], {x, l.size.y * 0.5f - 110}, {tabWidth - 8, 52});
    const auto view = static_cast<SettingsRules::SettingsView>(i);
    (*tabs[i])->onClick.AddPersistentListener([&c, view] { c.ShowView(view); });
  }

  // None of the five panels is hidden here, though they overlap; choosing the visible one is left
  // to the controller's ShowView.
  c.settingsViewPanel = &ViewPanel(body, "GeneralView", l);
  c.chatViewPanel = &ViewPanel(body, "ChatView", l);
  c.hotkeysViewPanel = &ViewPanel(body, "HotkeysView", l);
  c.gameGuideViewPanel = &ViewPanel(body, "GuideView", l);
  c.twitchViewPanel = &ViewPanel(body, "StreamerView", l);
  BuildGeneralView(c, *c.settingsViewPanel, l);
  BuildChatView(c, *c.chatViewPanel, l);
  BuildHotKeysView(c, *c.hotkeysViewPanel, l);
  BuildGuideView(c, *c.gameGuideViewPanel, l);
  BuildStreamerView(c, *c.twitchViewPanel, l);

  // The blocker sits over the views and under the open list's own canvas.
  GameObject& blocker = Child(body, "Blocker", Vector2::Zero(), l.size);
  // Almost clear, so the views look unchanged, yet there is an image under the pointer for the
  // button to be clicked on.
  blocker.AddComponent<platform::Image>()->SetColor({0, 0, 0, 0.01f});
  blocker.AddComponent<platform::Button>()->onClick.AddPersistentListener([&c] { c.OnBlockerClick(); });
  blocker.AddComponent<platform::Canvas>()->SetOverrideSorting(true);
  c.BlockerGO = &blocker;
  // Starts hidden like the lists, in step with the blocker flag in DropdownLists, which starts
  // false.
  blocker.SetActive(false);
}

// Builds one line of the hotkeys view: the action's name, its key and a lock mark.
void BuildHotKeyRow(GameObject& root) {
  root.AddComponent<platform::RectTransform>()->SetSizeDelta({760, 44});
  root.AddComponent<platform::Image>()->SetColor(UiPalette::Row);
  auto* row = root.AddComponent<HotKeyListItem>();
  row->hotKeyLabel = Label(root, "Name", {-200, 0}, {340, 40}, platform::TextAnchor::MiddleLeft);
  // This label and the bind button below take the same rectangle, so a row should show one or the
  // other: plain text or a button.
  row->nonConfigHotKeyLabel = Label(root, "Key", {200, 0}, {220, 40});
  row->ImageLock = &TemplateParts::Panel(root, "Lock", {340, 0}, {32, 32}, UiPalette::Close);
  row->hotKeyButton = MakeButton(root, "Bind", "", {200, 0}, {220, 40});
  row->hotKeyButtonImage = row->hotKeyButton->GetComponent<platform::Image>();
  // Found by the child name MakeButton gives its caption, since MakeButton returns only the
  // button.
  row->hotKeyButtonText = row->hotKeyButton->gameObject()->transform()->Find("Text")->gameObject()->GetComponent<platform::TextLabel>();
  // The row is left inactive, so whoever makes one has to switch it on. The guide entries below
  // are left active.
  root.SetActive(false);
}

// Serves both kinds of guide row. The type only has to be a component with the members
// buttonImage, buttonText and button; the colour is what tells a category from an entry on screen.
template <typename T>
void BuildGuideEntry(GameObject& root, platform::Color color) {
  root.AddComponent<platform::RectTransform>()->SetSizeDelta({380, 40});
  auto* image = root.AddComponent<platform::Image>();
  image->SetColor(color);
  auto* item = root.AddComponent<T>();
  // Image, item and button all sit on the root, so the whole row can be clicked and its background
  // can be recoloured through the item.
  item->buttonImage = image;
  item->buttonText = Label(root, "Text", Vector2::Zero(), {370, 36});
  item->button = root.AddComponent<platform::Button>();
}

}  // namespace

// Ties each key to the function that builds its object. This has to run before a popup is made by
// key. The two popup keys come from PopupController, so the side that chooses a layout and this
// one agree on the names, and both lead to the same builder with a different Layout.
void RegisterSettingsTemplates() {
  platform::Templates::Register(PopupController::kDesktopSettingsTemplate, [](GameObject& root) { BuildSettingsPopup(root, kDesktop); });
  platform::Templates::Register(PopupController::kPhoneSettingsTemplate, [](GameObject& root) { BuildSettingsPopup(root, kPhone); });
  platform::Templates::Register(kHotKeyRowKey, BuildHotKeyRow);
  platform::Templates::Register(kGuideCategoryKey,
                                [](GameObject& root) { BuildGuideEntry<GameGuideItemTemplate>(root, UiPalette::Button); });
  platform::Templates::Register(kGuideEntryKey, [](GameObject& root) { BuildGuideEntry<GameGuideListItemTemplate>(root, UiPalette::Row); });
}
