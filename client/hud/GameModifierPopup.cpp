/*
 * Opens, fills, places and closes the description popup for modifier cards. The panel listens to
 * the interface service's click events, copies its inactive template for an accepted click,
 * records the copy as the open popup and calls Show on it. Show places the copy at the pointer,
 * looks the role up in the shared role table and writes title, description and icon. Closing
 * destroys the copy, so the next popup starts from the template again.
 */
#include "client/hud/GameModifierPopup.h"

#include <algorithm>
#include <string>

#include "client/game/GameInterfaceService.h"
#include "client/game/GameSimulation.h"
#include "client/hud/HudGame.h"
#include "client/ui/PopupPlacement.h"
#include "client/shell/ClientRoleExtensions.h"
#include "platform/core/EnumNames.h"
#include "platform/core/GameObject.h"
#include "platform/core/PlatformLog.h"
#include "platform/ui/Canvas.h"

namespace {

// Counts UTF-8 characters by skipping continuation bytes, those of the form 10xxxxxx. An accented
// letter stored as 0xC3 0xA9 counts as one, so the wrap limit does not depend on how many bytes a
// language needs.
size_t CodePoints(std::string_view text) {
  return static_cast<size_t>(
      std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

// Mentions, other buttons and clicks with control or shift fail here, and HandleOnRoleClicked then
// closes the open popup instead.
bool OpensPopup(const RoleClickData& data) {
  return !data.isMention && data.button == PointerButton::Left && !data.isControl && !data.isShift &&
         SharedRoleData::IsModifierCard(data.role);
}

}  // namespace

// ---- GameModifierPopupController

void GameModifierPopupController::Show(const RoleClickData& data, bool overrideToUseScreenSpaceCamera) {
  if (!SharedRoleData::IsModifierCard(data.role)) return;
  if (RaiseEventIfClickedOutside* outside = raiseEventIfClickedOutside.Get())
    outside->SetOnClickedOutside([this] { HandleOnClickedOutside(); });
  if (const platform::Canvas* canvas = transform()->parent() ? transform()->parent()->GetComponentInParent<platform::Canvas>() : nullptr)
    uiCamera = canvas->worldCamera();
  m_rectTransform = gameObject()->GetComponent<platform::RectTransform>();
  // The flag is sticky: one Show with the override keeps later calls on this instance in camera
  // placement, even when they pass false.
  if (overrideToUseScreenSpaceCamera || UsesScreenSpaceCamera) {
    UsesScreenSpaceCamera = true;
    ClampToScreenSpaceCameraWindow();
  } else {
    ClampToScreenSpaceOverlayWindow();
  }
  // Being the last sibling draws the popup over the other children of its parent.
  transform()->SetAsLastSibling();
  gameObject()->SetActive(true);
  roleCardData = SharedRoleData::GetRoleCardData(data.role);
  const UIRoleDataInstance* entry = nullptr;
  if (roleData) {
    // The role deck list wins; the host options list is searched only for roles missing from it.
    entry = UIRoleData::Find(roleData->roleDataList, data.role);
    if (!entry) entry = UIRoleData::Find(roleData->hostOptionsDataList, data.role);
  }
  if (!entry) {
    platform::PlatformLog(platform::LogLevel::Warning, "Failed to find role data for " + std::string(platform::EnumName(data.role)));
    return;
  }
  myData = *entry;
  CurrentRole = data.role;
  SetTitle(ClientRoleExtensions::ToColorizedDisplayString(data.role));
  SetText(l10n(entry->roleDesc));
  if (platform::Image* icon = roleIcon.Get(); icon && !entry->roleIcon.empty())
    icon->SetSprite(platform::Sprite::Create(entry->roleIcon, {96, 96}));
}

void GameModifierPopupController::SetText(const std::string& text) {
  if (descText) descText->SetText(text);
  // The layout element is on only for text past the limit: at 75, a text of 76 characters enables
  // it and one of 75 does not. Clamping a negative limit to 0 keeps the cast from turning it into
  // a huge number.
  if (platform::LayoutElement* layout = layoutElement.Get())
    layout->SetEnabled(CodePoints(text) > static_cast<size_t>(std::max(characterWrapLimit, 0)));
}

void GameModifierPopupController::SetTitle(const std::string& text) {
  if (titleText) titleText->SetText(text);
}

void GameModifierPopupController::Close() { platform::Object::Destroy(gameObject()); }

void GameModifierPopupController::HandleOnCloseClick() {
  PlayClickSound();
  Close();
}

void GameModifierPopupController::OnDestroy() {
  // The callback set in Show holds a raw this, so it is dropped before the popup goes away.
  if (RaiseEventIfClickedOutside* outside = raiseEventIfClickedOutside.Get()) outside->SetOnClickedOutside(nullptr);
}

void GameModifierPopupController::ClampToScreenSpaceCameraWindow() {
  if (!m_rectTransform) {
    platform::PlatformLog(platform::LogLevel::Warning, "GameModifierPopup ParentRectTransform is null.");
    return;
  }
  PopupPlacement::AtPointer(*transform(), m_rectTransform.Get(), uiCamera.Get(), true, nudgePos);
}

void GameModifierPopupController::ClampToScreenSpaceOverlayWindow() {
  PopupPlacement::AtPointer(*transform(), m_rectTransform.Get(), uiCamera.Get(), false, nudgePos);
}

// ---- GameModifierPopupElementsPanel

void GameModifierPopupElementsPanel::Awake() {
  if (gameModifierPopupTemplate) gameModifierPopupTemplate->gameObject()->SetActive(false);
}

void GameModifierPopupElementsPanel::Start() {
  GameInterfaceService& hub = HudGame().Interface();
  Listen(hub.OnRoleClicked.OnChanged, [this](const RoleClickData& data) { HandleOnRoleClicked(data); });
  Listen(hub.OnPlayerClicked.OnChanged, [this](const auto&) { HandleOnOtherClicked(); });
  Listen(hub.OnKeywordClicked.OnChanged, [this](const auto&) { HandleOnOtherClicked(); });
  if (GameSimulation* sim = HudGame().Game().GetCurrentGameSim())
    Listen(sim->observations->gameInfo.OnDataChanged, [this](const auto&...) { HandleOnGameInfoChanged(); });
}

void GameModifierPopupElementsPanel::HandleOnRoleClicked(const RoleClickData& data) {
  if (!OpensPopup(data)) {
    ClosePopupIfOpen();
    return;
  }
  if (!gameModifierPopupTemplate) return;
  if (GameModifierPopupController* open = OpenPopup()) {
    // Closing destroys the popup, so its role is read first.
    const Role shown = open->CurrentRole;
    ClosePopupIfOpen();
    if (shown == data.role) return;  // the same card again closes its popup
  }
  platform::Transform* parent = gameModifierPopupTemplate->gameObject()->transform()->parent();
  if (!parent) return;
  GameModifierPopupController* popup = CreateFromTemplate(*gameModifierPopupTemplate, *parent);
  if (!popup) return;
  // A copy is a fresh build: it takes the template's role table as it stands.
  popup->roleData = gameModifierPopupTemplate->roleData;
  // Recording the copy lets the next click find it through OpenPopup and close it, which keeps the
  // count at one.
  SetOpenPopup(popup);
  popup->Show(data, false);
}

void GameModifierPopupElementsPanel::HandleOnGameInfoChanged() {
  if (HudGame().Game().GetCurrentGamePhase() == GamePhase::PICK_NAMES) ClosePopupIfOpen();
}

void GameModifierPopupElementsPanel::ClosePopupIfOpen() {
  CloseThenForget([](GameModifierPopupController& open) { open.Close(); });
}
