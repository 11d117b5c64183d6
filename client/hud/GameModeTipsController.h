#pragma once
// The current game mode's tips, one line each; pointing at a line opens its expanded
// description (a title and a longer text). The lines are rebuilt whenever the interface
// service's tip list is replaced. One tip is pointed at at a time: entering a line takes over
// from the one before, and a late exit of an earlier line changes nothing.

#include <vector>

#include "client/game/GameModeTipData.h"
#include "client/ui/UIController.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/UiElements.h"

class GameModeTip final : public UIController, public platform::IPointerEnterHandler, public platform::IPointerExitHandler {
 public:
  platform::Ref<platform::TextLabel> DescriptionText;
  GameModeTipData Data;
  platform::Event<GameModeTip*> OnMouseEnter;
  platform::Event<GameModeTip*> OnMouseExit;

  void SetData(const GameModeTipData& data);
  void OnPointerEnter(platform::PointerEventData&) override { OnMouseEnter.Raise(this); }
  void OnPointerExit(platform::PointerEventData&) override { OnMouseExit.Raise(this); }
};

class GameModeTipExpandedDescription final : public UIController {
 public:
  platform::Ref<platform::TextLabel> Title;
  platform::Ref<platform::TextLabel> Description;
};

class GameModeTipsController final : public UIController {
 public:
  platform::Ref<GameModeTip> TipTemplate;
  platform::Ref<GameModeTipExpandedDescription> ExpandedDescription;
  std::vector<platform::Ref<GameModeTip>> TipInstances;
  platform::Ref<GameModeTip> OverTip;

  void Start() override;
  void HandleTipsChanged(const std::vector<GameModeTipData>& tips);
  GameModeTip* CreateTip(const GameModeTipData& tipData);
  void DestroyTip(GameModeTip& tip);
  void HandleOnEnter(GameModeTip* tip);
  void HandleOnExit(GameModeTip* tip);
  void ValidateMouseover();

 private:
  struct TipSubscriptions {
    platform::Ref<GameModeTip> tip;
    platform::Subscription enter;
    platform::Subscription exit;
  };
  std::vector<TipSubscriptions> tipSubscriptions_;
};
