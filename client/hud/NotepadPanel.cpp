/*
 * Runs the player's notes during a game: a general note in the panel and a row with its own note
 * for each listed seat. Visibility follows the shared notes-open flag: closing only sets the flag,
 * and the change handler does the hiding. Panel and rows share the template helpers that add and
 * remove an input mask around typing. Start wires the events, applies the current visibility and
 * builds the rows; a row wires itself on its first SetData and then follows the settings and the
 * kill records.
 */
#include "client/hud/NotepadPanel.h"

#include <algorithm>

#include "client/game/GameInterfaceService.h"
#include "client/game/GameObservations.h"
#include "client/game/GameSimulation.h"
#include "client/game/RichText.h"
#include "client/hud/HudGame.h"
#include "client/hud/PlayerListRows.h"
#include "client/hud/PlayerPopupRules.h"
#include "client/shell/account/HomeUserService.h"
#include "client/ui/seams/ChatPasteSeam.h"
#include "client/ui/MentionSettings.h"
#include "foundation/extensions/EngineExtensions.h"
#include "foundation/settings/UserSettings.h"
#include "platform/core/GameObject.h"
#include "platform/input/InputSource.h"

namespace {

// The speaker-effects option that pictures players by their number.
constexpr int32_t kSpeakerEffectsPlayerNumber = 2;

StateProperty<bool>& NotesOpen() { return HudGame().Interface().IsNotesOpen; }

// The settings whose change re-renders a note's mentions, with the mention kinds they touch.
template <typename Owner>
void ListenToMentionSettings(Owner& owner, bool speakerEffects) {
  UserSettings* settings = HudGame().Settings();
  if (!settings) return;
  // Calls the overload that takes the settings, not this template again. It gets one callback to
  // subscribe with, so the listeners belong to the owner, and one that re-renders the given
  // mention kinds.
  ListenToMentionSettings(
      *settings, [&owner](auto& event, auto handler) { owner.Listen(event, std::move(handler)); },
      [&owner](int32_t kinds) { owner.RebuildText(kinds); }, speakerEffects);
}

// The input mask while a field takes typing, the same for the panel and its rows.
template <typename Owner>
void AddMaskOf(Owner& owner) {
  IInputMaskExtentions::AddInputMask(owner);
  owner._isMasked = true;
}

// Can be called when no mask is held: the mask is removed only if _isMasked says it was added, but
// a focused field loses its focus either way.
template <typename Owner>
void RemoveMaskOf(Owner& owner) {
  if (owner._isMasked) {
    IInputMaskExtentions::RemoveInputMask(owner);
    owner._isMasked = false;
  }
  // The flag is already false here, so a deselect event raised by the deactivation cannot remove
  // the mask a second time.
  FWK_InputField* field = owner.inputField.Get();
  if (field && field->isFocused()) field->DeactivateInputField();
}

// Brings the mask in line with the field's focus; when the two already agree it does nothing, so
// repeated calls do not stack masks.
template <typename Owner>
void ValidateMaskingOf(Owner& owner) {
  const FWK_InputField* field = owner.inputField.Get();
  const bool typing = field && field->isFocused();
  if (typing && !owner._isMasked) owner.AddMask();
  if (!typing && owner._isMasked) owner.RemoveMask();
}

}  // namespace

// ---- rules

bool NotepadRules::RefusesTyped(char32_t c) { return c == 0 || c == 9 || c == 10 || c == 13 || c == 25 || c == 27; }

// Characters are dropped, not replaced by spaces: "a", tab, "b", newline becomes "ab". The codes
// are all below 128, so the bytes of a multi-byte UTF-8 character are never touched.
std::string NotepadRules::OneLine(const std::string& text) {
  std::string line = text;
  std::erase_if(line, [](char c) { return c == 9 || c == 10 || c == 13 || c == 25 || c == 27; });
  return line;
}

// The order matters: the text is encoded while the old tables still stand, then the tables are
// rebuilt, then the codes are decoded with the new ones. With no text to convert, only the tables
// are rebuilt.
void NotepadMentions::RebuildText(FWK_InputField* field, int32_t flags) const {
  IMentionCodecSeam& mentions = codec();
  if (!field || field->text().empty()) {
    mentions.RebuildTables(flags);
    return;
  }
  // A copy, because the field is blanked on the next line.
  const std::string remembered = field->text();
  field->SetText({});
  const std::string encoded = mentions.EncodeText(remembered);
  const UserSettings* settings = HudGame().Settings();
  // Without settings, mentions are styled as coloured.
  const bool colours = !settings || settings->MentionsUseColorsEnabled;
  mentions.SetStyleTagOpen(colours ? "<style=Mention>" : "<style=MentionMono>");
  mentions.RebuildTables(flags);
  if (!encoded.empty()) field->SetText(mentions.DecodeText(encoded));
}

// ---- NotepadPlayerListPlayerItem

void NotepadPlayerListPlayerItem::Init() {
  // SetData calls this each time; the guard keeps a second call from doubling every listener.
  if (initialized_) return;
  initialized_ = true;
  if (UserSettings* settings = HudGame().Settings()) Listen(settings->OnUserSettingsChanged, [this] { HandleOnUserSettingsChanged(); });
  if (GameSimulation* sim = HudGame().Game().GetCurrentGameSim())
    Listen(sim->killRecords.OnChanged, [this](const auto& records) { HandleOnKillRecordsChanged(records); });
  ListenToMentionSettings(*this, true);
  if (FWK_InputField* field = inputField.Get()) {
    field->mentionPanel = &mentionsPanel.panel();
    field->onValidateInput.push_back(
        [this](const std::string& text, int32_t pos, char32_t ch) { return HandleOnValidateInput(text, pos, ch); });
    // Catches text that arrives whole, such as a paste, and may still hold characters the single
    // line cannot take.
    Listen(field->onValueChanged, [this](const std::string& text) { HandleOnValueChanged(text); });
    Listen(field->onSelect, [this](const std::string&) { ValidateMasking(); });
    Listen(field->onDeselect, [this](const std::string&) {
      RemoveMask();
      ValidateMasking();
    });
  }
  if (RightClickable* clicks = playerButton.Get()) {
    // These listener ids are kept because OnDestroy must take the listeners off the button by
    // hand.
    leftClick_ = clicks->onLeftClick().AddListener([this] { OnClickPlayerButton(PointerButton::Left); });
    rightClick_ = clicks->onRightClick().AddListener([this] { OnClickPlayerButton(PointerButton::Right); });
  }
  if (haloGO) haloGO->SetActive(false);
}

void NotepadPlayerListPlayerItem::OnDestroy() {
  // Only the mask is given back; unlike RemoveMask, this leaves the input field alone during
  // destruction.
  if (_isMasked) IInputMaskExtentions::RemoveInputMask(*this);
  _isMasked = false;
  if (RightClickable* clicks = playerButton.Get()) {
    clicks->onLeftClick().RemoveListener(leftClick_);
    clicks->onRightClick().RemoveListener(rightClick_);
  }
}

void NotepadPlayerListPlayerItem::Update() {
  const FWK_InputField* field = inputField.Get();
  // Picks up a focus that came without a select event. It only ever adds the mask; deselecting or
  // disabling the row removes it.
  if (field && field->isFocused() && !_isMasked) AddMask();
}

void NotepadPlayerListPlayerItem::OnDisable() {
  // A row can be hidden in the middle of typing, for instance when its player dies while dead rows
  // are hidden; a mask left behind would go on blocking the game's input.
  if (_isMasked) RemoveMask();
}

void NotepadPlayerListPlayerItem::AddMask() { AddMaskOf(*this); }
void NotepadPlayerListPlayerItem::RemoveMask() { RemoveMaskOf(*this); }
void NotepadPlayerListPlayerItem::ValidateMasking() { ValidateMaskingOf(*this); }

void NotepadPlayerListPlayerItem::SetData(int32_t position) {
  Init();
  // Set before the picture is fetched, since GetProfilePicSprite reads it.
  _characterPosition = position;
  const GameSimulation* sim = HudGame().Game().GetCurrentGameSim();
  // The name is escaped so that markup characters in it show as text instead of styling the label.
  if (playerName) playerName->SetText(sim ? RichText::EscapeMarkup(sim->GetDisplayName(position)) : std::string());
  if (playerImage) playerImage->SetSprite(GetProfilePicSprite());
  const DiscussionPlayerState* state = sim ? sim->observations->GetDiscussionPlayer(position) : nullptr;
  // A seat without a record, or no running simulation, is treated as dead.
  if (state && state->alive)
    gameObject()->SetActive(true);
  else
    SetDead();
}

// One-way: nothing in the row clears _isDead or restores the name colour, so a living row comes
// from a fresh build of the list. With the hide flag already set, the row disappears at once.
void NotepadPlayerListPlayerItem::SetDead() {
  _isDead = true;
  if (playerName) playerName->SetColor(deadPlayerNameColor);
  if (haloGO) haloGO->SetActive(true);
  gameObject()->SetActive(!_hideDead);
}

void NotepadPlayerListPlayerItem::SetHideDeadFlag(bool value) {
  _hideDead = value;
  // Living rows are never hidden; a hidden row keeps its note.
  if (_isDead) gameObject()->SetActive(!value);
}

std::shared_ptr<platform::Sprite> NotepadPlayerListPlayerItem::GetProfilePicSprite() const {
  const UserSettings* settings = HudGame().Settings();
  if (settings && settings->SpeakerEffects == kSpeakerEffectsPlayerNumber) {
    const PlayerNumberIconData* icons = PlayerNumberIconData::Find();
    // Positions count from 0 and the icons from 1, so position 0 shows number 1.
    return icons ? icons->GetPlayerNumberIcon(_characterPosition + 1) : nullptr;
  }
  const GameSimulation* sim = HudGame().Game().GetCurrentGameSim();
  const std::string headshot = sim ? sim->GetPlayerHeadshot(_characterPosition) : std::string();
  // An empty headshot path gives no sprite, which clears the picture.
  return headshot.empty() ? nullptr : platform::Sprite::Create(headshot, {96, 96});
}

void NotepadPlayerListPlayerItem::HandleOnUserSettingsChanged() {
  if (playerImage) playerImage->SetSprite(GetProfilePicSprite());
}

void NotepadPlayerListPlayerItem::HandleOnKillRecordsChanged(const std::vector<std::shared_ptr<KillRecord>>& killRecords) {
  // The whole list arrives on each change, so rows already dead are skipped; otherwise every later
  // death would run SetDead on them again.
  for (const auto& record : killRecords)
    if (record && record->playerId == _characterPosition && !_isDead) SetDead();
}

char32_t NotepadPlayerListPlayerItem::HandleOnValidateInput(const std::string&, int32_t, char32_t ch) const {
  return NotepadRules::RefusesTyped(ch) ? char32_t{0} : ch;
}

void NotepadPlayerListPlayerItem::HandleOnValueChanged(const std::string& text) {
  FWK_InputField* field = inputField.Get();
  // Skips an event whose text the field no longer holds, so that an outdated value cannot
  // overwrite newer typing.
  if (!field || text.empty() || text != field->text()) return;
  const std::string line = NotepadRules::OneLine(text);
  // If this raises another change event, that one finds the text already clean and stops, so the
  // handler cannot loop.
  if (line != text) field->SetText(line);
}

void NotepadPlayerListPlayerItem::OnClickPlayerButton(PointerButton button) {
  if (button == PointerButton::Middle) return;
  PlaySound(kClickSound);
  const GameSimulation* sim = HudGame().Game().GetCurrentGameSim();
  const DiscussionPlayerState* state = sim ? sim->observations->GetDiscussionPlayer(_characterPosition) : nullptr;
  if (!state) return;
  using platform::input::KeyCode;
  const platform::input::IInputSource& input = platform::input::CurrentInput();
  const PlayerPopupRules::ModifierKeys keys{input.GetKey(KeyCode::LeftShift), input.GetKey(KeyCode::RightShift),
                                            input.GetKey(KeyCode::LeftControl), input.GetKey(KeyCode::RightControl)};
  // RowClick may yield nothing for this player, button and modifier keys; then the click has
  // sounded but nothing is broadcast.
  if (auto click = PlayerPopupRules::RowClick(*state, button, keys)) HudGame().Interface().BroadcastPlayerClicked(*click);
}

// ---- NotepadPanel

void NotepadPanel::Start() {
  if (FWK_InputField* field = inputField.Get()) {
    field->mentionPanel = &mentionsPanel.panel();
    field->SetInteractable(true);
    field->SetText({});
    Listen(field->OnPlayErrorSound, [this] { HandleOnPlayErrorSound(); });
    Listen(field->onSelect, [this](const std::string& t) { HandleOnSelectInput(t); });
    Listen(field->onDeselect, [this](const std::string& t) { HandleOnDeselectInput(t); });
  }
  Listen(NotesOpen().OnChanged, [this](bool open) { HandleOnIsNotesOpenChanged(open); });
  if (closeButton) KeepSubscription(closeButton->onClick.Subscribe([this] { OnClickClose(); }));
  ListenToMentionSettings(*this, false);
  if (SendToChatButton) SendToChatButton->gameObject()->SetActive(true);
  if (PlayerItemTemplate) PlayerItemTemplate->gameObject()->SetActive(false);
  if (ToggleCustomClick* toggle = HideDeadPlayersToggle.Get()) {
    // Two separate events: the click only plays the sound, while the value change below hides or
    // shows the rows.
    Listen(toggle->OnToggleClicked, [this](ToggleCustomClick&) { OnToggleClick(); });
    KeepSubscription(toggle->onValueChanged.Subscribe([this](bool value) { OnHideDeadPlayersEnabledChanged(value); }));
  }
  // Applies the flag as it stands now, so a panel created while the notes are closed starts
  // hidden.
  ValidateVisible();
  BuildPlayerList();
}

void NotepadPanel::OnDestroy() {
  if (_isMasked) IInputMaskExtentions::RemoveInputMask(*this);
  _isMasked = false;
}

void NotepadPanel::Update() {
  const FWK_InputField* field = inputField.Get();
  if (field && field->isFocused() && !_isMasked) AddMask();
}

void NotepadPanel::OnDisable() {
  if (_isMasked) RemoveMask();
}

void NotepadPanel::AddMask() { AddMaskOf(*this); }
void NotepadPanel::RemoveMask() { RemoveMaskOf(*this); }
void NotepadPanel::ValidateMasking() { ValidateMaskingOf(*this); }

void NotepadPanel::HandleOnDeselectInput(const std::string&) {
  RemoveMask();
  ValidateMasking();
}

void NotepadPanel::OnClickClose() { NotesOpen().Set(false); }

void NotepadPanel::HandleOnIsNotesOpenChanged(bool isOpen) {
  // The panel is made interactive before the field is asked to take focus.
  ValidateVisible();
  if (isOpen) SetFocusToInput();
}

void NotepadPanel::ValidateVisible() {
  if (!NotesOpen().Data()) {
    ClosePlayerListMentions();
    if (canvasGroup) CanvasGroupExtensions::DisableRenderingAndInteraction(*canvasGroup);
    // Hiding goes through the canvas group and does not deactivate the object here, so the mask is
    // released explicitly instead of being left to OnDisable.
    RemoveMask();
    return;
  }
  if (canvasGroup) CanvasGroupExtensions::EnableRenderingAndInteraction(*canvasGroup);
  AddMask();
}

void NotepadPanel::SetFocusToInput() {
  if (FWK_InputField* field = inputField.Get()) {
    field->ActivateInputField();
    // Puts the caret after the existing text, so typing continues the note.
    field->MoveTextEnd(false);
  }
  ValidateMasking();
}

void NotepadPanel::HandleClickSendToChat() {
  // The note's own codec goes along with its text; a missing field hands over an empty string. The
  // note is not cleared here.
  IChatPasteSeam::Current().FormatAndPasteToChat(inputField ? inputField->text() : std::string(), mentionsPanel.codec());
}

void NotepadPanel::HandleClickTogglePlayerNotes() {
  PlaySound(kClickSound);
  if (!playerListAnimator) return;
  const int state = playerListAnimator->GetInteger("State");
  // States 0 and 2 lead to 1, anything else to 2, so repeated clicks from 0 give 1, 2, 1, 2.
  // Arriving at 2 closes the rows' mention menus and returns the focus to the general note.
  const int next = state == 0 || state == 2 ? 1 : 2;
  playerListAnimator->SetInteger("State", next);
  if (next == 2) {
    ClosePlayerListMentions();
    SetFocusToInput();
  }
}

void NotepadPanel::OnHideDeadPlayersEnabledChanged(bool value) {
  // Living rows get the flag too: SetDead reads it, so a player who dies later is hidden without
  // another toggle.
  for (const auto& row : _playersListItems)
    if (row) row->SetHideDeadFlag(value);
}

void NotepadPanel::OnToggleClick() { PlaySound(kClickSound); }

void NotepadPanel::HandleOnPlayErrorSound() { PlaySound(kErrorSound); }

void NotepadPanel::ResetPlayersList() {
  // Emptied together with the rows, since its entries refer to their input fields.
  if (tabBehavior) tabBehavior->TabbableObjects.clear();
  for (const auto& row : _playersListItems) {
    if (!row) continue;
    // Deactivated first, so the old row is out of sight whenever the destruction takes effect.
    row->gameObject()->SetActive(false);
    platform::Object::Destroy(row->gameObject());
  }
  _playersListItems.clear();
}

// Rebuilding discards the player notes, because their text lives only in the fields of the
// destroyed rows. Without a simulation or a template the list stays empty.
void NotepadPanel::BuildPlayerList() {
  ResetPlayersList();
  const GameSimulation* sim = HudGame().Game().GetCurrentGameSim();
  if (!sim || !PlayerItemTemplate) return;
  // New rows become siblings of the template, under the same parent.
  platform::Transform* parent = PlayerItemTemplate->gameObject()->transform()->parent();
  if (!parent) return;
  std::vector<DiscussionPlayerState> seats;
  for (const auto& observation : sim->observations->discussionPlayers)
    if (observation.Data) seats.push_back(*observation.Data);
  // A seat's own record decides its row; the notes then follow the players' positions.
  for (const int32_t position : PlayerListRows::CurrentSeats(seats)) {
    NotepadPlayerListPlayerItem* row = CreateFromTemplate(*PlayerItemTemplate, *parent);
    if (!row) continue;
    // Also wires the row through Init, and decides whether it is shown.
    row->SetData(position);
    _playersListItems.emplace_back(row);
    // Tab order follows the order in which the rows are made.
    if (tabBehavior && row->inputField) tabBehavior->TabbableObjects.emplace_back(row->inputField.Get());
  }
}

void NotepadPanel::ClosePlayerListMentions() {
  for (const auto& row : _playersListItems)
    if (row) row->CloseMentionPanel();
}
