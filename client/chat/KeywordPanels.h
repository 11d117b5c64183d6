#pragma once
// The two HUD popups that answer a click on a game keyword (a keyword link in a text, a
// keyword icon of the player list or of the effect popup):
//
// - the keyword tooltip: a plain left click opens a small panel at the pointer with the
//   keyword's name and explanation; it hides after its time, on a press outside it, on a
//   second click on the same keyword, and on any role or player click;
// - the keyword menu: a right click opens a context menu with the keyword's name and three
//   buttons, close, show tooltip and insert mention; the last two broadcast the keyword again
//   as a new click, so the tooltip panel opens the tooltip and the chat box inserts a mention.
//
// Each HUD panel owns at most one open popup, made from its inactive template as its child
// and destroyed when closed. Both panels listen to the three click broadcasts of the game
// interface from their start to their destruction.

#include <cstdint>
#include <functional>
#include <string>

#include "client/game/GameInterfaceService.h"
#include "client/ui/PopupHost.h"
#include "client/ui/UIController.h"
#include "platform/core/Math.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"

class RaiseEventIfClickedOutside;
namespace platform {
class Camera;
class CanvasGroup;
class LayoutElement;
class RectTransform;
class TextLabel;
}  // namespace platform

namespace KeywordPanelsDetail {
// A panel's hold on the three click broadcasts: keyword clicks to route, and role and player
// clicks that close its popup.
class HudClicks {
 public:
  void Follow(std::function<void(const KeywordClickData&)> onKeyword, std::function<void()> onOther);
  void Stop();

 private:
  platform::Subscription keyword_, role_, player_;
};
}  // namespace KeywordPanelsDetail

class KeywordMenuPopupController : public UIController {
 public:

  platform::TextLabel* KeywordLabel = nullptr;
  bool UsesScreenSpaceCamera = false;
  platform::Camera* uiCamera = nullptr;
  float nudgePos = 120;
  int32_t m_id = -1;
  std::string m_keywordKey;
  std::string m_keywordTooltipKey;
  platform::RectTransform* m_rectTransform = nullptr;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  void Show(int32_t id, const std::string& keywordKey, const std::string& keywordTooltipKey,
            platform::RectTransform* parentRect, bool overrideToUseScreenSpaceCamera);
  void Validate() { SetKeywordName(); }
  void InitializeKeywordPanel() { SetKeywordName(); }

  void OnClickClose();
  void OnClickShowKeywordTooltip();
  void OnClickInsertKeywordMention();
  void Close();
  // True once closed: the object goes at the end of the frame and counts as gone already.
  bool closed() const { return closed_; }

 private:
  void SetKeywordName();
  void Rebroadcast(bool isMention);
  platform::Subscription gameInfoChanged_;
  bool closed_ = false;
};

class KeywordMenuPopupElementsPanel
    : public UIController,
      public PopupHost<KeywordMenuPopupController, &KeywordMenuPopupController::closed> {
 public:
  KeywordMenuPopupController* KeywordMenuPopupTemplate = nullptr;
  platform::RectTransform* m_rectTransform = nullptr;
  KeywordClickData m_keywordClickData;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  void HandleOnKeywordClicked(const KeywordClickData& click);
  void HandleOnOtherClicked();
  void CloseKeywordMenuIfOpen();
  // The open menu, or null.
  KeywordMenuPopupController* openMenu() const { return OpenPopup(); }

 private:
  KeywordPanelsDetail::HudClicks clicks_;
};

class KeywordTooltipController : public UIController {
 public:
  platform::TextLabel* tooltipTitle = nullptr;
  platform::TextLabel* tooltipText = nullptr;
  platform::LayoutElement* layoutElement = nullptr;
  int32_t characterWrapLimit = 75;
  float TipDuration = 0;   // seconds of game time; 0 or less: no timed hide
  float FadeDuration = 0;  // seconds
  RaiseEventIfClickedOutside* raiseEventIfClickedOutside = nullptr;
  bool UsesScreenSpaceCamera = false;
  platform::Camera* uiCamera = nullptr;
  float nudgePos = 120;
  platform::RectTransform* m_rectTransform = nullptr;

  void Awake() override;
  void OnDestroy() override;

  void Show(const KeywordClickData& click, bool overrideToUseScreenSpaceCamera);
  void SetTitle(const std::string& text);
  void SetText(const std::string& text);
  void HideInstantly();
  void Hide();
  void HandleOnClickedOutside() { HideInstantly(); }
  bool isHiding() const { return hiding_; }
  bool closed() const { return closed_; }

 private:
  platform::Routine TimedHide();
  platform::Routine FadeAndDestroy();
  platform::RoutineHandle timer_;
  bool hiding_ = false;
  bool closed_ = false;
};

class KeywordTooltipElementsPanel : public platform::Component,
                                    public PopupHost<KeywordTooltipController, &KeywordTooltipController::closed> {
 public:
  KeywordTooltipController* KeywordTooltipTemplate = nullptr;
  platform::RectTransform* m_rectTransform = nullptr;
  KeywordClickData m_keywordClickData;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  void HandleOnKeywordClicked(const KeywordClickData& click);
  void HandleOnOtherClicked();
  void CloseKeywordTooltipIfOpen();
  // The open tooltip, or null.
  KeywordTooltipController* openTooltip() const { return OpenPopup(); }

 private:
  KeywordPanelsDetail::HudClicks clicks_;
};
