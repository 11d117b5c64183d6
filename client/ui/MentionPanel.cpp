/*
 * Runs the mention menu from the text box's edits to the inserted mention. Field and provider
 * events mostly just mark the panel dirty; the next Update hands text and caret to the provider,
 * whose candidate event rebuilds the rows and shows the menu. On frames with nothing dirty, Update
 * reads the arrow and pick keys instead. A pick goes back to the provider, and its expand event
 * writes the finished text into the field. Openness is kept twice, in isOpen_ and in a hub flag
 * chosen by the kind of box, and both have to be changed together.
 */
#include "client/ui/MentionPanel.h"

#include <cmath>

#include "client/game/GameInterfaceService.h"
#include "client/game/GameObservations.h"
#include "client/game/GameServices.h"
#include "client/game/Gamewise.h"
#include "client/shell/input/InputService.h"
#include "client/ui/FWK_InputField.h"
#include "client/ui/InputMasks.h"
#include "foundation/extensions/EngineExtensions.h"
#include "platform/core/GameObject.h"
#include "platform/core/PlatformLog.h"
#include "platform/core/Templates.h"
#include "platform/core/Engine.h"
#include "platform/input/InputSource.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Layout.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Scrollbar.h"
#include "platform/ui/UiElements.h"

namespace {

void Log(const std::string& line) { platform::PlatformLog(platform::LogLevel::Info, line); }

}  // namespace

// ---- MentionMenuItem

void MentionMenuItem::Initialize(const MentionInfoPtr& info) {
  // A null info gives an empty row whose click still raises the event; MentionPanel::HandleClick
  // ignores the null.
  mentionInfo = info;
  if (textField) textField->SetText(info ? info->richText : std::string{});
}

void MentionMenuItem::HandleClick() {
  Log("User clicked item: " + (mentionInfo ? mentionInfo->encodedText : std::string{}));
  OnSelected.Raise(mentionInfo);
}

void MentionMenuItem::SetSelected(bool selected) {
  isSelected = selected;
  if (highlightImage) highlightImage->SetActive(selected);
}

// ---- MentionPanel

MentionPanel::~MentionPanel() = default;

IMentionsProviderSeam& MentionPanel::FieldSeam::mentionsProvider() {
  if (MentionsProvider* provider = panel_.mentionsProvider.Get()) return *provider;
  return panel_.standIn_;
}

// The flag lives in the game interface service and is shared by panels of the same kind. A type
// outside the four cases gives null: setting the flag then does nothing, and Update reads no menu
// keys.
StateProperty<bool>* MentionPanel::OpenFlag() const {
  GameInterfaceService& hub = GameServices::Instance().Interface();
  switch (_mentionPanelType) {
    case MentionPanelType::CHAT:
      return &hub.IsChatMentionsListOpen;
    case MentionPanelType::LAST_WILL:
      return &hub.IsLastWillMentionsListOpen;
    case MentionPanelType::DEATH_NOTE:
      return &hub.IsDeathNoteMentionsListOpen;
    case MentionPanelType::NOTEPAD:
      return &hub.IsNotepadMentionsListOpen;
  }
  return nullptr;
}

void MentionPanel::SetOpenFlag(bool open) {
  if (StateProperty<bool>* flag = OpenFlag()) flag->Set(open);
}

bool MentionPanel::IsNoteBox() const {
  return _mentionPanelType == MentionPanelType::LAST_WILL || _mentionPanelType == MentionPanelType::DEATH_NOTE ||
         _mentionPanelType == MentionPanelType::NOTEPAD;
}

// The type selects the hub flag, so set it before the menu first opens.
void MentionPanel::SetMentionPanelType(MentionPanelType type) {
  _mentionPanelType = type;
  if (IsNoteBox())
    if (FWK_InputField* field = inputField.Get()) field->RejectEnterKeyForMentions = false;
  SetOpenFlag(false);
}

// Hides through the canvas group and leaves the object active, because Update has to keep running
// to notice the next edit. The hub flag and the field's key settings are left to the caller.
void MentionPanel::Close() {
  if (platform::CanvasGroup* group = menuCanvasGroup.Get()) CanvasGroupExtensions::DisableRenderingAndInteraction(*group);
  isOpen_ = false;
  if (TabBehavior* tabs = optionalTabBehavior.Get()) tabs->isMentionPanelOpen = false;
}

void MentionPanel::Start() {
  // No listeners exist yet, so this first call wires the panel whatever the phase is.
  HandleGameInfoChanged();
  if (GameObservations* store = GameServices::Instance().Sim().info())
    gameInfoChanged_ = store->gameInfo.OnChanged.Subscribe([this](IObservation&) { HandleGameInfoChanged(); });
  // The template is a sibling of its copies and would otherwise appear as an extra candidate;
  // BuildItems activates the copies.
  if (MentionMenuItem* row = templateItem.Get()) row->gameObject()->SetActive(false);
  Close();
}

void MentionPanel::OnDestroy() {
  gameInfoChanged_.Reset();
  listeners_.Clear();
  DestroyItems();
}

void MentionPanel::HandleGameInfoChanged() {
  const GamePhase phase = Gamewise::GetCurrentGamePhase();
  // Game info can change without a new phase, and rewiring is then skipped. A panel that has no
  // listeners tries again on each change, which covers a field or provider assigned late.
  if (phase == _chatPhaseInstance && listeners_.Size() > 0) return;
  _chatPhaseInstance = phase;
  Rewire();
}

void MentionPanel::Rewire() {
  // Dropping the old subscriptions first keeps one handler per event, however many phases pass.
  listeners_.Clear();
  if (MentionsProvider* provider = mentionsProvider.Get()) {
    listeners_ += provider->OnCandidatesUpdated.Subscribe(
        [this](const std::vector<MentionInfoPtr>& candidates) { HandleCandidatesUpdated(candidates); });
    listeners_ += provider->OnExpandText.Subscribe(
        [this](const std::string& text, int32_t position) { HandleExpandText(text, position); });
    listeners_ += provider->OnRebuild.Subscribe([this] { isDirty = true; });
  }
  FWK_InputField* field = inputField.Get();
  if (!field) return;
  listeners_ += field->onValueChanged.Subscribe([this](const std::string&) { isDirty = true; });
  listeners_ += field->onSelect.Subscribe([this](const std::string&) { isDirty = true; });
  // Drops a pending refresh, so losing focus by itself neither closes nor refills an open menu.
  listeners_ += field->onDeselect.Subscribe([this](const std::string&) { isDirty = false; });
  // While text is selected, Update skips the provider and closes the menu; the end of the
  // selection marks the panel dirty so that candidates are looked up again.
  listeners_ += field->onTextSelection.Subscribe([this](const std::string&, int32_t, int32_t) {
    _isInSelectionMode = true;
    isDirty = true;
  });
  listeners_ += field->onEndTextSelection.Subscribe([this](const std::string&, int32_t, int32_t) {
    _isInSelectionMode = false;
    isDirty = true;
  });
  // Arrows and submit belong to the field until candidates arrive.
  field->allowUpAndDownNavigation = true;
  field->allowSubmit = true;
}

void MentionPanel::Update() {
  FWK_InputField* field = inputField.Get();
  // Moving the caret without typing also changes which mention is being written, so it counts as
  // an edit. The stored position is reused when a candidate is picked.
  if (field && field->stringPosition() != _stringPosition) {
    _stringPosition = field->stringPosition();
    isDirty = true;
  }
  if (!isDirty) {
    StateProperty<bool>* flag = OpenFlag();
    if (flag && flag->Get()) {
      // Navigation runs before picking, so an arrow and Enter in the same frame pick the newly
      // highlighted row.
      HandleMenuNavigation();
      HandlePickKeys();
    }
    return;
  }
  // Cleared before the provider is called, so that a handler marking the panel dirty during the
  // call gets its refresh on the next frame.
  isDirty = false;
  MentionsProvider* provider = mentionsProvider.Get();
  if (provider && field && !_isInSelectionMode) {
    provider->HandleTextUpdated(field->text(), _stringPosition);
    return;
  }
  Close();
  if (IsNoteBox() && field) field->RejectEnterKeyForMentions = false;
  SetOpenFlag(false);
}

void MentionPanel::HandleCandidatesUpdated(const std::vector<MentionInfoPtr>& candidates) {
  _currentMentionCandidates = candidates;
  FWK_InputField* field = inputField.Get();
  // No candidates: undoes everything an open menu changed, giving arrows, submit and Enter back to
  // the field.
  if (candidates.empty()) {
    if (field) {
      field->allowUpAndDownNavigation = true;
      field->allowSubmit = true;
    }
    Close();
    SetOpenFlag(false);
    if (IsNoteBox() && field) field->RejectEnterKeyForMentions = false;
    DestroyItems();
    _highlightedMentionIdx = 0;
    return;
  }
  // From here on the arrow keys and Enter are the menu's, even while it stays hidden.
  if (field) {
    field->allowUpAndDownNavigation = false;
    field->allowSubmit = false;
  }
  if (!keepSelectionListHidden) Show();
  BuildItems();
  StartRoutine(ScrollToTop());
}

// Runs for every non-empty candidate list, not just the first, so OnMentionPanelShown also lets
// the positioner follow the caret while the user types.
void MentionPanel::Show() {
  if (platform::CanvasGroup* group = menuCanvasGroup.Get()) CanvasGroupExtensions::EnableRenderingAndInteraction(*group);
  isOpen_ = true;
  if (TabBehavior* tabs = optionalTabBehavior.Get()) tabs->isMentionPanelOpen = true;
  OnMentionPanelShown.Raise();
  if (platform::Canvas* own = canvas.Get()) own->SetSortingOrder(canvasSortOrder);
  SetOpenFlag(true);
  if (IsNoteBox())
    if (FWK_InputField* field = inputField.Get()) field->RejectEnterKeyForMentions = true;
}

void MentionPanel::DestroyItems() {
  // Unsubscribing comes first, so a row on its way out can no longer report a click.
  itemSubscriptions_.clear();
  for (platform::Ref<MentionMenuItem>& item : _currentMentionItems)
    if (MentionMenuItem* row = item.Get()) platform::Object::Destroy(row->gameObject());
  _currentMentionItems.clear();
}

void MentionPanel::BuildItems() {
  DestroyItems();
  // Each rebuild returns the highlight to the first row, since the old index may lie past the end
  // of a shorter list.
  _highlightedMentionIdx = 0;
  MentionMenuItem* row = templateItem.Get();
  if (!row) return;
  platform::Transform* parent = row->gameObject()->transform()->parent();
  for (size_t i = 0; i < _currentMentionCandidates.size(); ++i) {
    platform::GameObject* copy = platform::Templates::InstantiateCopy(*row->gameObject(), parent);
    MentionMenuItem* item = copy ? copy->GetComponent<MentionMenuItem>() : nullptr;
    if (!item) return;
    item->Initialize(_currentMentionCandidates[i]);
    itemSubscriptions_.push_back(item->OnSelected.Subscribe([this](const MentionInfoPtr& info) { HandleClick(info); }));
    item->SetSelected(static_cast<int32_t>(i) == _highlightedMentionIdx);
    copy->SetName("MentionItem_" + std::to_string(i));
    copy->SetActive(true);
    _currentMentionItems.emplace_back(item);
  }
}

platform::Routine MentionPanel::ScrollToTop() {
  // Waits until the frame's end, when the rows just built have had their layout, before moving to
  // the top. The normalized position does this even without a scrollbar.
  co_await platform::EndOfFrame{};
  platform::ScrollRect* scroll = scrollRect.Get();
  if (!scroll) co_return;
  if (platform::Scrollbar* bar = scroll->verticalScrollbar()) bar->SetValue(1);
  scroll->SetNormalizedPosition({0, 1});
}

float MentionPanel::VerticalAxis() const {
  if (InputService* service = IInputMaskExtentions::GetInputService())
    return service->GetAxis(InputService::HotKey::Axis::VERTICAL, this, InputService::HotKey::AxisRestriction::NO_ALPHA);
  // Without the input service (a bare scene) the arrow keys alone steer.
  const platform::input::IInputSource& input = platform::input::CurrentInput();
  using platform::input::KeyCode;
  // Up is tested first and wins when both arrows are held.
  if (input.GetKey(KeyCode::UpArrow)) return 1;
  if (input.GetKey(KeyCode::DownArrow)) return -1;
  return 0;
}

void MentionPanel::HandleMenuNavigation() {
  const int32_t count = static_cast<int32_t>(_currentMentionItems.size());
  if (count < 2) return;
  // Up on the axis is 1 but means an earlier row, hence the minus. Truncation ignores partial
  // deflection: 0.6 becomes 0 and also resets the repeat timer.
  const int32_t direction = -static_cast<int32_t>(std::trunc(VerticalAxis()));
  if (direction == 0) {
    _arrowDirection = 0;
    _timeTillRepeat = 0;
    return;
  }
  if (direction != _arrowDirection) {
    _arrowDirection = direction;
    // A new direction starts with no delay, so the first press moves at once; holding it then
    // moves one step per kRepeatSeconds.
    _timeTillRepeat = 0;
  }
  _timeTillRepeat -= static_cast<float>(platform::Time::deltaTime());
  if (_timeTillRepeat > 0) return;
  // Wraps at both ends. With 3 rows, up from 0 gives (-1 + 3 + 0) % 3 = 2 and down from 2 gives (1
  // + 3 + 2) % 3 = 0. Adding count a second time keeps the index non-negative when the step is
  // larger than the list, because % keeps the sign in C++.
  _highlightedMentionIdx = ((direction + count + _highlightedMentionIdx) % count + count) % count;
  Log("HandleMenuNavigation highlightedMentionIdx: " + std::to_string(_highlightedMentionIdx) + " of " +
      std::to_string(count));
  if (MentionMenuItem* item = _currentMentionItems[static_cast<size_t>(_highlightedMentionIdx)].Get()) SnapTo(*item);
  for (int32_t i = 0; i < count; ++i)
    if (MentionMenuItem* item = _currentMentionItems[static_cast<size_t>(i)].Get()) item->SetSelected(i == _highlightedMentionIdx);
  _timeTillRepeat = kRepeatSeconds;
}

void MentionPanel::SnapTo(MentionMenuItem& item) {
  Log("Snap to " + item.gameObject()->name());
  platform::ScrollRect* scroll = scrollRect.Get();
  platform::RectTransform* content = contentPanel.Get();
  if (!scroll || !content) return;
  // Rows may have been added since the last layout pass, and their positions are measured next.
  platform::LayoutRebuilder::ForceRebuildLayoutImmediate(*content);
  platform::Transform& view = *scroll->gameObject()->transform();
  const platform::Vector3 contentAt = view.InverseTransformPoint(content->position());
  const platform::Vector3 itemAt = view.InverseTransformPoint(item.gameObject()->transform()->position());
  // The difference does not depend on the current scroll: content at 20 with the row at -52 gives
  // 72, and so does content at 0 with the row at -72. Moving the content to 72 brings that row to
  // where the content's origin was, shifted by scrollSnapOffset.
  content->SetAnchoredPosition({contentAt.x - itemAt.x, contentAt.y - itemAt.y + scrollSnapOffset});
}

void MentionPanel::HandlePickKeys() {
  // The hub flag tested in Update is shared by kind, so the panel also checks its own state before
  // taking Enter or Tab.
  if (!isOpen_) return;
  const platform::input::IInputSource& input = platform::input::CurrentInput();
  using platform::input::KeyCode;
  if (input.GetKeyDown(KeyCode::Return) || input.GetKeyDown(KeyCode::KeypadEnter) || input.GetKeyDown(KeyCode::Tab))
    ExpandHighlightedMention();
}

void MentionPanel::ExpandHighlightedMention() {
  // Also covers an empty list, where the index is 0 and so is the size.
  if (_highlightedMentionIdx < 0 || _highlightedMentionIdx >= static_cast<int32_t>(_currentMentionItems.size())) return;
  MentionMenuItem* item = _currentMentionItems[static_cast<size_t>(_highlightedMentionIdx)].Get();
  if (item && item->mentionInfo) HandleClick(item->mentionInfo);
}

// Shared by mouse and keyboard picks. It passes the caret last seen by Update, the one the
// candidates were looked up for, and the new text comes back through HandleExpandText.
void MentionPanel::HandleClick(const MentionInfoPtr& info) {
  if (!info) return;
  Log("Clicked " + info->encodedText);
  MentionsProvider* provider = mentionsProvider.Get();
  FWK_InputField* field = inputField.Get();
  if (provider && field) provider->ExpandMention(field->text(), _stringPosition, info);
}

void MentionPanel::HandleExpandText(const std::string& text, int32_t stringPosition) {
  FWK_InputField* field = inputField.Get();
  if (!field) return;
  field->SetText(text);
  // Set before Select so that focusing does not select the whole text, which the next key would
  // replace. The caret is placed last, after the new text and the focus have had their effect on
  // it.
  field->onFocusSelectAll = false;
  field->Select();
  field->SetStringPosition(stringPosition);
  if (_mentionPanelType == MentionPanelType::CHAT)
    GameServices::Instance().Interface().OnRequestChatInputCheckForWhisperToMention.Raise();
}

// ---- FWK_InputFieldMentionPositioner

void FWK_InputFieldMentionPositioner::Start() {
  if (MentionPanel* panel = mentionPanel.Get()) shown_ = panel->OnMentionPanelShown.Subscribe([this] { Place(); });
}

// Moves its own object to the caret each time the panel is shown. The camera is read again on each
// call because the canvas may have been given another one; without a camera, screen coordinates
// serve directly as world coordinates.
void FWK_InputFieldMentionPositioner::Place() {
  if (!m_rectTransform) m_rectTransform = gameObject()->GetComponent<platform::RectTransform>();
  if (platform::Canvas* own = gameObject()->GetComponentInParent<platform::Canvas>()) uiCamera = own->worldCamera();
  FWK_InputField* field = inputField.Get();
  if (!m_rectTransform || !field) return;
  const platform::Vector2 caret = field->GetCursorScreenPosition();
  const platform::Vector3 screen{caret.x, caret.y, 0};
  const platform::Vector3 world = uiCamera ? uiCamera->ScreenToWorldPoint(screen) : screen;
  gameObject()->transform()->SetPosition(world);
}
