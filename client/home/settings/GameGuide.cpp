/*
 * Drives one button of the guide's list and, on a click, the detail pane that the entries share.
 * The builder of the list first gives an entry its data through the setters; OnClick then picks
 * the texts by category. Because the pane is shared, each click begins by clearing what the last
 * entry left in it.
 */
#include "client/home/settings/GameGuide.h"

#include "client/shell/ClientRoleExtensions.h"
#include "client/ui/PopupController.h"
#include "foundation/text/Replace.h"
#include "platform/device/Browser.h"

namespace {
constexpr platform::Color kSelected{0.98f, 0.80f, 0.30f, 1};
constexpr platform::Color kHeader{0.28f, 0.42f, 0.70f, 1};
constexpr platform::Color kEntry{0.2f, 0.2f, 0.24f, 1};
}  // namespace

void GameGuideItemTemplate::SetData(GameGuideCategory category, const std::string& text, bool category_, bool intro) {
  categoryItemBelongsTo = category;
  isCategory = category_;
  isIntro = intro;
  if (buttonText) buttonText->SetText(text);
  // A header gets no listener here, since its click has to switch the category, which
  // SettingsController wires up itself.
  if (button && !isCategory) button->onClick.AddPersistentListener([this] { OnClick(); });
}

void GameGuideItemTemplate::SetTitleAndContentText(const std::string& title, const std::string& content) {
  titleText = title;
  contentText = content;
  RemoveLink();
}

void GameGuideItemTemplate::SetSelected(bool selected) {
  if (buttonImage) buttonImage->SetColor(selected ? kSelected : isCategory ? kHeader : kEntry);
}

// The handler belongs to the shared pane, so this also drops a link that another entry put there.
void GameGuideItemTemplate::RemoveLink() {
  if (clickHandler) clickHandler->onClick.RemoveAllListeners();
}

void GameGuideItemTemplate::OnClick() {
  PlayClickSound();
  // Link and role card are cleared before the pane is filled. Without this, a keyword's text shown
  // after the how-to entry would still open the video, and a role's card would stay beside it.
  RemoveLink();
  SetActive(rolecardPopup, false);
  std::string title, text;
  switch (categoryItemBelongsTo) {
    case GameGuideCategory::INTRO:
      if (!isIntro) {
        title = l10n("GUI_SETTINGS_GAME_GUIDE_INTRO_HOW_TO");
        text = GameGuideRules::HowToText(l10n("GUI_SETTINGS_GAME_GUIDE_INTRO_HOW_TO_TEXT"),
                                         l10n("GUI_SETTINGS_GAME_GUIDE_INTRO_HOW_TO_LINK_TEXT"));
        if (clickHandler) clickHandler->onClick.AddListener([this] { NavigateToUrl(); });
      } else {
        title = titleText;
        text = contentText;
      }
      break;
    case GameGuideCategory::ROLES:
      title = l10n("GUI_ROLENAME_" + std::to_string(static_cast<int32_t>(role)));
      text = ReplaceFirst(l10n("GUI_SETTINGS_GAME_GUIDE_ROLES_TEXT"), "%role%", ClientRoleExtensions::ToDisplayString(role));
      if (platform::GameObject* card = rolecardPopup.Get()) {
        card->SetActive(true);
        // The search includes inactive children, so a panel that is switched off inside the card
        // is still found.
        if (auto* panel = card->GetComponentInChildren<IRoleCardPopupPanelSeam>(true)) panel->ShowRole(role, false);
      }
      break;
    default:
      title = l10n(keywordInfo.KeywordKey);
      text = ReplaceFirst(l10n("GUI_SETTINGS_GAME_GUIDE_KEYWORDS_TEXT"), "%keyword%", l10n(keywordInfo.KeywordKey)) +
             l10n(keywordInfo.KeywordTooltipKey);
      break;
  }
  if (clickTitleText) clickTitleText->SetText(title);
  if (clickText) clickText->SetText(text);
}

void GameGuideItemTemplate::NavigateToUrl() {
  if (categoryItemBelongsTo != GameGuideCategory::INTRO) return;
  PlayClickSound();
  platform::device::OpenURL(l10n("GUI_NEW_PLAYER_VIDEO_URL"));
}
