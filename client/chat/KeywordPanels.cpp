/*
 * Runs two popups for a clicked keyword: a menu on a plain right click and a tooltip on a plain
 * left click. Each has a panel that follows the interface's clicks, copies a hidden template and
 * remembers the click, so that a second one on the same keyword only closes the popup. Clicks that
 * do not suit a panel, and those on roles or players, close what it has open. The menu's entries
 * broadcast the keyword again as a left click, which is how the menu leads to the tooltip. A
 * closing popup destroys its own object.
 */
#include "client/chat/KeywordPanels.h"

#include <algorithm>

#include "client/chat/ChatGame.h"
#include "client/game/GameInterfaceService.h"
#include "client/game/GameObservations.h"
#include "client/game/GameSimulation.h"
#include "client/ui/InputMasks.h"
#include "client/ui/KeywordPopupPlacement.h"
#include "platform/core/GameObject.h"
#include "platform/core/PlatformLog.h"
#include "platform/input/InputSource.h"
#include "platform/text/Utf.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/LayoutGroups.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextLabel.h"

namespace {

bool ShiftHeld() {
  const auto& input = platform::input::CurrentInput();
  return input.GetKey(platform::input::KeyCode::LeftShift) || input.GetKey(platform::input::KeyCode::RightShift);
}

bool ControlHeld() {
  const auto& input = platform::input::CurrentInput();
  return input.GetKey(platform::input::KeyCode::LeftControl) || input.GetKey(platform::input::KeyCode::RightControl);
}

// Destroys the whole game object, not just the component on it.
void DestroyObjectOf(platform::Component& component) {
  if (platform::GameObject* object = component.gameObject()) platform::Object::Destroy(*object);
}

// The popup is placed while still hidden and activated last, so it does not appear at its old
// position first. Being the last sibling puts it over the others. The popup must have a transform
// and a game object, as neither is checked.
void PlaceAndShow(platform::Component& popup, platform::RectTransform* rect, platform::Camera* camera,
                  bool usesScreenSpaceCamera, float nudge) {
  const platform::input::IInputSource& input = platform::input::CurrentInput();
  KeywordPopupPlacement::Place(rect, camera, usesScreenSpaceCamera, nudge, KeywordPopupPlacement::PointerPosition(),
                               input.ScreenWidth(), input.ScreenHeight());
  popup.transform()->SetAsLastSibling();
  popup.gameObject()->SetActive(true);
}

template <typename Popup>
void HideTemplate(Popup* templ) {
  if (templ && templ->gameObject()) templ->gameObject()->SetActive(false);
}

// The opening click of a panel: closes the open popup, and stops there when it was made for
// the same keyword; else makes a new popup from the template and remembers the click. Null
// when nothing is to be shown (also without a template, or when the copy fails, in which case
// the remembered click stays the previous one).
template <typename Popup, typename Close>
Popup* OpenOrToggle(Popup* templ, platform::RectTransform* parent, bool isOpen, KeywordClickData& remembered,
                    const KeywordClickData& click, Close close) {
  if (!templ || !parent) return nullptr;
  if (isOpen) {
    // Compared before close() runs, so the answer does not depend on what closing does to the
    // remembered click. With a popup open for keyword 7, a click on 7 only closes it, while a
    // click on 9 closes it and goes on to make a new one.
    const bool sameKeyword = remembered.id == click.id;
    close();
    if (sameKeyword) return nullptr;
  }
  Popup* popup = UIController::CreateFromTemplate(*templ, *parent);
  if (popup) remembered = click;
  return popup;
}

}  // namespace

namespace KeywordPanelsDetail {

// Role and player clicks share one callback without their data, since they only tell a panel that
// something else was clicked. The callbacks capture the panel, so Stop has to run before the panel
// goes away; both panels call it from OnDestroy.
void HudClicks::Follow(std::function<void(const KeywordClickData&)> onKeyword, std::function<void()> onOther) {
  GameInterfaceService& hub = ChatGame().Interface();
  keyword_ = hub.OnKeywordClicked.OnChanged.Subscribe(std::move(onKeyword));
  role_ = hub.OnRoleClicked.OnChanged.Subscribe([onOther](const RoleClickData&) { onOther(); });
  player_ = hub.OnPlayerClicked.OnChanged.Subscribe([onOther](const PlayerClickData&) { onOther(); });
}

void HudClicks::Stop() {
  keyword_ = {};
  role_ = {};
  player_ = {};
}

}  // namespace KeywordPanelsDetail

// ---- the menu ------------------------------------------------------------------------------

void KeywordMenuPopupController::Awake() {
  m_rectTransform = dynamic_cast<platform::RectTransform*>(transform());
}

void KeywordMenuPopupController::Start() {
  // The menu makes no sense once the night's deaths are being shown.
  GameSimulation* sim = ChatGame().Game().GetCurrentGameSim();
  if (GameObservations* store = sim ? sim->observations.get() : nullptr) {
    gameInfoChanged_ = store->gameInfo.OnDataChanged.Subscribe([this](const std::shared_ptr<GameInfo>& info) {
      // Other phases leave the menu open, and without a current simulation nothing is subscribed
      // at all.
      if (info->gamePhase == GamePhase::PLAY && info->playPhase == PlayPhase::WHO_DIED_AND_HOW) Close();
    });
  }
}

void KeywordMenuPopupController::OnDestroy() { gameInfoChanged_ = {}; }

void KeywordMenuPopupController::Show(int32_t id, const std::string& keywordKey, const std::string& keywordTooltipKey,
                                      platform::RectTransform* /*parentRect*/, bool overrideToUseScreenSpaceCamera) {
  m_id = id;
  m_keywordKey = keywordKey;
  m_keywordTooltipKey = keywordTooltipKey;
  // The override can only switch this on; false leaves the setting the copy already has. A camera
  // that is already set is likewise kept.
  if (overrideToUseScreenSpaceCamera) UsesScreenSpaceCamera = true;
  if (!uiCamera) uiCamera = KeywordPopupPlacement::CanvasCamera(*this);
  if (!m_rectTransform) m_rectTransform = dynamic_cast<platform::RectTransform*>(transform());
  PlaceAndShow(*this, m_rectTransform, uiCamera, UsesScreenSpaceCamera, nudgePos);
  SetKeywordName();
}

void KeywordMenuPopupController::SetKeywordName() {
  if (KeywordLabel) KeywordLabel->SetText(m_keywordKey.empty() ? std::string() : l10n(m_keywordKey));
}

// Both menu entries end here and differ only in isMention. The tooltip panel opens on the click
// without it and closes on the click with it.
void KeywordMenuPopupController::Rebroadcast(bool isMention) {
  // A negative id means there is no keyword to send; the menu stays open.
  if (m_id < 0) {
    PlaySound(kErrorSound);
    return;
  }
  PlaySound(kClickSound);
  KeywordClickData click;
  click.id = m_id;
  click.prevId = -1;
  click.keywordKey = m_keywordKey;
  click.keywordTooltipKey = m_keywordTooltipKey;
  click.button = PointerButton::Left;
  // The modifiers are read when the entry is pressed, not when the menu was opened. Holding shift
  // or control here makes a click that the tooltip panel does not open on.
  click.isShift = ShiftHeld();
  click.isControl = ControlHeld();
  click.isMention = isMention;
  ChatGame().Interface().BroadcastKeywordClicked(click);
  // The menu's panel also closes its menu on a left click, so the menu may already be closed at
  // this point; closed_ turns the second call into nothing.
  Close();
}

void KeywordMenuPopupController::OnClickClose() {
  PlaySound(kClickSound);
  Close();
}

void KeywordMenuPopupController::OnClickShowKeywordTooltip() { Rebroadcast(false); }
void KeywordMenuPopupController::OnClickInsertKeywordMention() { Rebroadcast(true); }

void KeywordMenuPopupController::Close() {
  if (closed_) return;
  closed_ = true;
  // Dropped before the object is destroyed, so that no phase change reaches a menu that is already
  // closing.
  gameInfoChanged_ = {};
  DestroyObjectOf(*this);
}

// ---- the menu's panel

void KeywordMenuPopupElementsPanel::Awake() { m_rectTransform = dynamic_cast<platform::RectTransform*>(transform()); }

void KeywordMenuPopupElementsPanel::Start() {
  HideTemplate(KeywordMenuPopupTemplate);
  clicks_.Follow([this](const KeywordClickData& click) { HandleOnKeywordClicked(click); },
                 [this] { HandleOnOtherClicked(); });
}

void KeywordMenuPopupElementsPanel::OnDestroy() { clicks_.Stop(); }

void KeywordMenuPopupElementsPanel::CloseKeywordMenuIfOpen() {
  CloseThenForget([](KeywordMenuPopupController& menu) { menu.Close(); });
}

void KeywordMenuPopupElementsPanel::HandleOnOtherClicked() { CloseKeywordMenuIfOpen(); }

void KeywordMenuPopupElementsPanel::HandleOnKeywordClicked(const KeywordClickData& click) {
  // Only a right click without shift or control gets past this point.
  if (click.button == PointerButton::Left || click.button == PointerButton::Middle ||
      (click.button == PointerButton::Right && (click.isShift || click.isControl))) {
    CloseKeywordMenuIfOpen();
    return;
  }
  // A second right click on the keyword closes its menu.
  KeywordMenuPopupController* menu =
      OpenOrToggle(KeywordMenuPopupTemplate, m_rectTransform, openMenu() != nullptr, m_keywordClickData, click,
                   [this] { CloseKeywordMenuIfOpen(); });
  if (!menu) return;
  // Recorded as the open popup before it is shown, so that later clicks can find and close it.
  SetOpenPopup(menu);
  menu->Show(click.id, click.keywordKey, click.keywordTooltipKey, m_rectTransform, false);
}

// ---- the tooltip ---------------------------------------------------------------------------

void KeywordTooltipController::Awake() {
  m_rectTransform = dynamic_cast<platform::RectTransform*>(transform());
}

void KeywordTooltipController::OnDestroy() {
  // The callback set in Show captures this tooltip. It is cleared here as well as in HideInstantly
  // because the object can also be destroyed from elsewhere.
  if (raiseEventIfClickedOutside) raiseEventIfClickedOutside->SetOnClickedOutside(nullptr);
}

void KeywordTooltipController::Show(const KeywordClickData& click, bool overrideToUseScreenSpaceCamera) {
  if (raiseEventIfClickedOutside)
    raiseEventIfClickedOutside->SetOnClickedOutside([this] { HandleOnClickedOutside(); });
  if (overrideToUseScreenSpaceCamera) UsesScreenSpaceCamera = true;
  if (!uiCamera) uiCamera = KeywordPopupPlacement::CanvasCamera(*this);
  if (!m_rectTransform) m_rectTransform = dynamic_cast<platform::RectTransform*>(transform());
  PlaceAndShow(*this, m_rectTransform, uiCamera, UsesScreenSpaceCamera, nudgePos);
  SetTitle(l10n(click.keywordKey));
  SetText(l10n(click.keywordTooltipKey));
  // With a duration of 0 or less no timer starts, and the tooltip stays until something else
  // closes it.
  if (TipDuration > 0) timer_ = StartRoutine(TimedHide());
}

void KeywordTooltipController::SetTitle(const std::string& text) {
  if (tooltipTitle) tooltipTitle->SetText(text);
}

void KeywordTooltipController::SetText(const std::string& text) {
  if (tooltipText) tooltipText->SetText(text);
  // A short explanation sizes to its content; a long one wraps at the limiter's width.
  if (layoutElement)
    layoutElement->SetEnabled(platform::text::Utf16Length(text) > static_cast<size_t>(std::max(characterWrapLimit, 0)));
}

platform::Routine KeywordTooltipController::TimedHide() {
  co_await platform::WaitSeconds{TipDuration};
  // Goes through Hide so that a tooltip that runs out of time fades like any other.
  Hide();
}

platform::Routine KeywordTooltipController::FadeAndDestroy() {
  platform::CanvasGroup* group = gameObject() ? gameObject()->GetComponent<platform::CanvasGroup>() : nullptr;
  const float start = group ? group->alpha() : 1;
  // Aims at 60 steps a second: a fade of 0.5 seconds gets 30 steps, and step 15 leaves half the
  // starting alpha. The minimum of 1 keeps very short fades from dividing by zero.
  const int steps = std::max(1, static_cast<int>(FadeDuration * 60));
  for (int i = 1; i <= steps; ++i) {
    co_await platform::WaitSeconds{FadeDuration / steps};
    // Scales the alpha the tooltip had at the start, so a half-clear one does not flash up first;
    // the last step gives exactly 0. Without a canvas group the tooltip stays as it is for the
    // whole duration, then goes.
    if (group) group->SetAlpha(start * (1 - static_cast<float>(i) / static_cast<float>(steps)));
  }
  HideInstantly();
}

void KeywordTooltipController::Hide() {
  // A second call during the fade must not start another one.
  if (hiding_ || closed_) return;
  hiding_ = true;
  if (FadeDuration <= 0) {
    HideInstantly();
    return;
  }
  timer_ = StartRoutine(FadeAndDestroy());
}

void KeywordTooltipController::HideInstantly() {
  // Tests closed_ but not hiding_, so a running fade can be cut short. Should that fade still
  // reach its end, this check stops it from destroying the object twice.
  if (closed_) return;
  closed_ = true;
  if (raiseEventIfClickedOutside) raiseEventIfClickedOutside->SetOnClickedOutside(nullptr);
  DestroyObjectOf(*this);
}

// ---- the tooltip's panel

void KeywordTooltipElementsPanel::Awake() { m_rectTransform = dynamic_cast<platform::RectTransform*>(transform()); }

void KeywordTooltipElementsPanel::Start() {
  HideTemplate(KeywordTooltipTemplate);
  clicks_.Follow([this](const KeywordClickData& click) { HandleOnKeywordClicked(click); },
                 [this] { HandleOnOtherClicked(); });
}

void KeywordTooltipElementsPanel::OnDestroy() { clicks_.Stop(); }

void KeywordTooltipElementsPanel::CloseKeywordTooltipIfOpen() {
  // Skips the fade, because a new tooltip may be made right after this and the old one would
  // linger beside it.
  CloseThenForget([](KeywordTooltipController& tooltip) { tooltip.HideInstantly(); });
}

void KeywordTooltipElementsPanel::HandleOnOtherClicked() { CloseKeywordTooltipIfOpen(); }

void KeywordTooltipElementsPanel::HandleOnKeywordClicked(const KeywordClickData& click) {
  // A mention click closes the tooltip even though it is a left click, as it asks for the keyword
  // to be inserted, not explained.
  if (click.isMention || click.button != PointerButton::Left || click.isShift || click.isControl) {
    CloseKeywordTooltipIfOpen();
    return;
  }
  // A second click on the keyword hides its tooltip.
  KeywordTooltipController* tooltip =
      OpenOrToggle(KeywordTooltipTemplate, m_rectTransform, openTooltip() != nullptr, m_keywordClickData, click,
                   [this] { CloseKeywordTooltipIfOpen(); });
  if (!tooltip) return;
  SetOpenPopup(tooltip);
  // Unlike the menu, the tooltip is always placed for a screen-space camera, whatever its template
  // says.
  tooltip->Show(click, true);
}
