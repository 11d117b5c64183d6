#pragma once
// The game guide view's entries: one button per category header and per entry, built once per
// popup from GameGuideRules' list. A click fills the detail pane the entries share: an
// introduction topic's own texts, the how-to entry with its video link, a role's name and
// blurb, or a keyword and its explanation.

#include <string>

#include "client/home/settings/GameGuideRules.h"
#include "client/ui/UIController.h"
#include "platform/core/Object.h"
#include "platform/ui/UiElements.h"

class GameGuideItemTemplate : public UIController {
 public:
  platform::Ref<platform::Button> button;
  platform::Ref<platform::TextLabel> buttonText;
  platform::Ref<platform::Image> buttonImage;
  GameGuideCategory categoryItemBelongsTo = GameGuideCategory::NONE;
  bool isCategory = false;
  // The detail pane, shared by every entry.
  platform::Ref<platform::TextLabel> clickTitleText, clickText;
  platform::Ref<platform::Button> clickHandler;
  // The role card of the detail pane (the roles' own card popup, when its template is there).
  platform::Ref<platform::GameObject> rolecardPopup;
  Role role = Role::NONE;
  KeywordInfo keywordInfo;
  std::string contentText, titleText;
  bool isIntro = false;

  void SetData(GameGuideCategory category, const std::string& text, bool category_, bool intro);
  void SetRole(Role value) { role = value; }
  void SetKeyword(const KeywordInfo& keyword) { keywordInfo = keyword; }
  void SetTitleAndContentText(const std::string& title, const std::string& content);
  void SetSelected(bool selected);
  void OnClick();
  void NavigateToUrl();
  // Whether the detail text's click opens the video (the how-to entry was the last shown).
  bool linkActive() const { return clickHandler && clickHandler->onClick.GetRuntimeListenerCount() > 0; }

 private:
  void RemoveLink();
};

// The list entry; a header is a GameGuideItemTemplate built from the category template.
class GameGuideListItemTemplate final : public GameGuideItemTemplate {};
