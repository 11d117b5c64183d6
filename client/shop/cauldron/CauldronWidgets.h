#pragma once
// The cauldron's status widgets: the witch's dialogue (one of six texts by the status, today's
// potion, the seven progress pips, the brew and claim buttons), the banner with the Zire Points
// balance and the way home, and the countdown to the next free potion that any home-side
// screen can carry. None keeps cauldron state: each reads the account and cauldron services.

#include <functional>
#include <memory>
#include <vector>

#include "client/shell/catalogs/HomeCauldronService.h"
#include "client/shop/cauldron/CauldronSceneRules.h"
#include "client/ui/Tooltips.h"
#include "client/ui/TimedBehavior.h"
#include "client/ui/UIController.h"
#include "platform/core/Routine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/TextLabel.h"
#include "protocol/home/HomeMessageEnums.h"

class CauldronDailyPip final : public platform::Component {
 public:
  platform::Ref<platform::GameObject> pipOn;
};

class CauldronDailyPipsController final : public platform::Component {
 public:
  static constexpr int kNumDays = 7;
  platform::Ref<CauldronDailyPip> cauldronDailyPipTemplate;
  std::vector<platform::Ref<CauldronDailyPip>> cauldronDailyPips;

  // The template is the first pip; the other six are copies beside it.
  void Awake() override;
  void SetDays(int32_t days);
};

class CauldronDialogueController final : public UIController {
 public:
  platform::Ref<platform::Image> _potionSprite;
  std::shared_ptr<platform::Sprite> _timerSprite;
  platform::Ref<platform::TextLabel> _potionNameText, _headerText, _bodyText;
  platform::Ref<platform::CanvasGroup> _canvasGroup;
  platform::Ref<platform::Button> _freePotionButton, _claimRewardButton, _goToDefaultViewButton;
  platform::Ref<CauldronDailyPipsController> _cauldronDailyPipsController;
  std::vector<PotionRenderData> _potionRenderData;

  // What the dialogue's buttons do; the scene that holds the dialogue says.
  struct Actions {
    std::function<void()> freePotion, claimReward, defaultView;
  };
  void Bind(Actions actions);
  void Init() { Validate(); }
  void Open() { ShowGroup(_canvasGroup, true); }
  void Close() { ShowGroup(_canvasGroup, false); }
  bool IsOpen() const;
  void SetData(std::vector<PotionRenderData> potions) { _potionRenderData = std::move(potions); }
  void OnCauldronStatus(const CauldronSceneRules::Status&) { Validate(); }
  void OnSetView(CauldronCameraType) { Validate(); }
  void Validate();
  CauldronSceneRules::DialogueState state() const { return state_; }

 private:
  CauldronSceneRules::DialogueState state_ = CauldronSceneRules::DialogueState::WELCOMEBACK;
  std::vector<platform::Subscription> clicks_;
};

class CauldronBannerController final : public UIController {
 public:
  static constexpr float kDailyBrewDelayTime = 8.0f;
  platform::Ref<platform::TextLabel> _balanceText;
  platform::Ref<platform::Button> _closeButton;

  void Init();
  void Refresh();
  void OnCurrencyUpdated(int32_t amount, Server::Shared::State::CurrencySource source, Server::Shared::State::CurrencyType type);
  void HandleClickClose();

 private:
  platform::Routine RefreshLater();
  platform::Subscription currency_, close_;
};

class CauldronTimeRemainingPanel final : public TextTimer {
 public:
  bool started = false;
  platform::Ref<TooltipUpdateTrigger> _cauldronTimeRemainingTooltip;
  platform::Ref<platform::GameObject> _filledCauldronStatusSprite, _defaultCauldronStatusSprite;
  // The time left under the panel's caption, in the timers' usual format; at zero the ready text.
  platform::Ref<platform::TextLabel> _timeText;

  void Start() override;
  void Reset();
  bool ShouldShow() const { return true; }
  void Validate();
  // What the tooltip shows for a remainder.
  std::string ReadyText(float timeRemaining) const;

 protected:
  void OnTimerFinished() override;
  void OnTimerUpdated(float timeRemaining) override;
  void Create() override;

 private:
  void SetTooltip(const std::string& text);
  void SetTime(std::string text);
  platform::Subscription cooldown_;
};
