/*
 * Keeps the cauldron's widgets in step with the home services. Change notices and view changes
 * lead to Validate or Refresh, which read the services again instead of using the value they were
 * handed. The dialogue takes its texts from CauldronSceneRules and its button actions from Bind,
 * the banner follows currency updates, and the countdown restarts from the server's remaining time
 * whenever that changes.
 */
#include "client/shop/cauldron/CauldronWidgets.h"

#include <climits>
#include <cmath>

#include "client/shell/HomeServices.h"
#include "client/shell/Service.h"
#include "client/shell/account/HomeUserService.h"
#include "client/shop/store/HxmShopBannerPanel.h"
#include "client/ui/UiPalette.h"
#include "foundation/text/Replace.h"
#include "foundation/text/TimeUtils.h"

namespace {

void Info(const std::string& text) { platform::PlatformLog(platform::LogLevel::Info, text); }

}  // namespace

// ---- pips

void CauldronDailyPipsController::Awake() {
  // Emptied first so that the template lands at index 0, which SetDays relies on when it matches
  // pips to days.
  cauldronDailyPips.clear();
  CauldronDailyPip* first = cauldronDailyPipTemplate.Get();
  if (!first) return;
  cauldronDailyPips.push_back(first);
  platform::Transform* parent = first->transform()->parent();
  // Starts at 1 because the template already fills the first place. Without a parent no copies are
  // made and the row stays one pip long.
  for (int i = 1; i < kNumDays && parent; ++i)
    if (CauldronDailyPip* copy = UIController::CreateFromTemplate(*first, *parent)) cauldronDailyPips.push_back(copy);
}

// Lights the pips whose index is below `days`: 3 lights 0 to 2 and darkens 3 to 6. Zero or less
// darkens them all, and more than seven lights them all.
void CauldronDailyPipsController::SetDays(int32_t days) {
  for (int i = 0; i < kNumDays; ++i) {
    if (i >= static_cast<int>(cauldronDailyPips.size())) break;
    if (CauldronDailyPip* pip = cauldronDailyPips[i].Get()) UIController::SetActive(pip->pipOn, i < days);
  }
}

// ---- dialogue

void CauldronDialogueController::Bind(Actions actions) {
  clicks_.clear();
  auto bind = [&](const platform::Ref<platform::Button>& button, std::function<void()>& action) {
    // An empty action is left unsubscribed, since calling an empty std::function throws.
    if (platform::Button* b = button.Get(); b && action) clicks_.push_back(b->onClick.Subscribe(std::move(action)));
  };
  bind(_freePotionButton, actions.freePotion);
  bind(_claimRewardButton, actions.claimReward);
  bind(_goToDefaultViewButton, actions.defaultView);
}

bool CauldronDialogueController::IsOpen() const {
  const platform::CanvasGroup* group = _canvasGroup.Get();
  // Any alpha above zero counts as open, even a partial one; without a group the dialogue counts
  // as closed.
  return group && group->alpha() > 0;
}

void CauldronDialogueController::Validate() {
  const CauldronSceneRules::Status& status = Service::Home().UserService().CauldronStatus.Get();
  const CauldronCameraType view = Service::Home().Cauldron().cameraType.Get();
  if (CauldronDailyPipsController* pips = _cauldronDailyPipsController.Get()) pips->SetDays(status.Progress);
  SetActive(_goToDefaultViewButton, view == CauldronCameraType::Potions);

  const CauldronSceneRules::DialogueTexts texts =
      CauldronSceneRules::ComposeDialogue(status, _potionRenderData, [this](std::string_view key) { return l10n(key); });
  state_ = texts.state;
  if (platform::TextLabel* name = _potionNameText.Get()) name->SetText(texts.potionName);
  if (platform::Image* image = _potionSprite.Get()) {
    // When the texts name no potion picture the timer sprite stands in, and that may itself be
    // null.
    std::shared_ptr<platform::Sprite> picture = texts.potionSprite.empty() ? _timerSprite : platform::Sprite::Create(texts.potionSprite, {96, 96});
    // A picture shows in its own colours; without one the image keeps the panel's ground.
    image->SetColor(picture ? platform::Color::White() : UiPalette::Row);
    // The move comes last because the colour choice above still tests the pointer.
    image->SetSprite(std::move(picture));
  }
  if (platform::TextLabel* header = _headerText.Get()) header->SetText(texts.header);
  if (platform::TextLabel* body = _bodyText.Get()) body->SetText(texts.body);
  SetActive(_freePotionButton, texts.freePotionShown);
  if (platform::Button* free = _freePotionButton.Get()) free->SetInteractable(texts.freePotionShown);
  SetActive(_claimRewardButton, texts.claimShown);
}

// ---- banner

void CauldronBannerController::Init() {
  currency_ = Service::Home().UserService().OnCurrencyUpdated.Subscribe(
      [this](int32_t amount, Server::Shared::State::CurrencySource source, Server::Shared::State::CurrencyType type) {
        OnCurrencyUpdated(amount, source, type);
      });
  if (platform::Button* close = _closeButton.Get()) close_ = close->onClick.Subscribe([this] { HandleClickClose(); });
  Refresh();
}

void CauldronBannerController::Refresh() {
  if (platform::TextLabel* text = _balanceText.Get())
    text->SetText(ReplaceAll(l10n("GUI_TP_AMT"), "%x%", std::to_string(Service::Home().UserService().UserInfo().ZeraPoints)));
}

// The amount goes to the log only; both branches show the balance that UserInfo holds when Refresh
// runs.
void CauldronBannerController::OnCurrencyUpdated(int32_t amount, Server::Shared::State::CurrencySource source,
                                                 Server::Shared::State::CurrencyType type) {
  Info("CauldronBannerController OnCurrencyUpdated " + std::to_string(amount) + " " + Server::Shared::State::ToString(source) + " " +
       Server::Shared::State::ToString(type));
  // The daily brew's credit shows once the reveal has shown the reward.
  if (source == Server::Shared::State::CurrencySource::CAULDRON_DAILY)
    StartRoutine(RefreshLater());
  else
    Refresh();
}

// The balance is read after the wait, so changes that arrive during it are included.
platform::Routine CauldronBannerController::RefreshLater() {
  co_await platform::WaitSeconds{kDailyBrewDelayTime};
  Refresh();
}

void CauldronBannerController::HandleClickClose() {
  // Disabled before the routine starts, so a second click cannot start another close.
  if (platform::Button* close = _closeButton.Get()) close->SetInteractable(false);
  PlayClickSound();
  StartRoutine(HxmShopBannerPanel::CloseRoutine());
}

// ---- countdown

void CauldronTimeRemainingPanel::Create() { TextTimer::Create(); }

void CauldronTimeRemainingPanel::Start() {
  cooldown_ = Service::Home().Cauldron().cauldronTimeRemainingServer.OnChanged.Subscribe([this](const int32_t&) { Validate(); });
  Validate();
}

// Clearing `started` makes OnTimerUpdated ignore ticks until Validate has run again.
void CauldronTimeRemainingPanel::Reset() {
  gameObject()->SetActive(false);
  started = false;
}

// A cooldown of zero or less takes the finished path, which also calls onTimerFinished, so that
// callback must bear being called again on every Validate at zero.
void CauldronTimeRemainingPanel::Validate() {
  const int32_t cooldown = Service::Home().Cauldron().cauldronTimeRemainingServer.Get();
  if (cooldown <= 0) {
    OnTimerFinished();
    UIController::SetActive(_filledCauldronStatusSprite, true);
  } else {
    SetSeconds(static_cast<float>(cooldown));
    UIController::SetActive(_filledCauldronStatusSprite, false);
  }
  started = true;
}

std::string CauldronTimeRemainingPanel::ReadyText(float timeRemaining) const {
  // Rounds up, so 59.2 seconds reads as 60 and zero is not shown while time remains. A non-finite
  // value is caught first because converting it to an integer is undefined.
  const int32_t seconds = std::isfinite(timeRemaining) ? static_cast<int32_t>(std::ceil(timeRemaining)) : INT32_MIN;
  const std::string amount = LimitToTwoLargest ? TimeUtils::ConvertToDHMSwLargestTwoElements(seconds, ShowAbbreviations, SmallAbbreviations)
                                               : TimeUtils::ConvertToHMS(seconds, ShowAbbreviations, ShowLeadingZeroes);
  return ReplaceAll(l10n("GUI_CAULDRON_POTION_READY"), "%amount%", amount);
}

void CauldronTimeRemainingPanel::SetTooltip(const std::string& text) {
  TooltipUpdateTrigger* tooltip = _cauldronTimeRemainingTooltip.Get();
  if (!tooltip) return;
  tooltip->NonLocalizedString = text;
  tooltip->UpdateText();
}

void CauldronTimeRemainingPanel::SetTime(std::string text) {
  platform::TextLabel* label = _timeText.Get();
  // Ticks that format to the same text leave the label untouched.
  if (label && label->text() != text) label->SetText(std::move(text));
}

void CauldronTimeRemainingPanel::OnTimerUpdated(float timeRemaining) {
  if (!started || !gameObject()->activeInHierarchy()) return;
  // The tooltip says it in a sentence; the panel shows the time alone under its caption.
  SetTooltip(ReadyText(timeRemaining));
  // Negative and non-finite remainders are shown as zero.
  SetTime(std::isfinite(timeRemaining) && timeRemaining > 0 ? Format(timeRemaining) : Format(0));
}

void CauldronTimeRemainingPanel::OnTimerFinished() {
  SetTooltip(ReadyText(0));
  SetTime(Format(0));
  // The zero time set above stays as the fallback; the localized text replaces it only when a key
  // is set and its string exists.
  if (!KeyForL10nAtZero.empty() && l10nStringExists(KeyForL10nAtZero)) {
    SetTooltip(l10n(KeyForL10nAtZero));
    SetTime(l10n(KeyForL10nAtZero));
  }
  UIController::SetActive(_filledCauldronStatusSprite, true);
  // Called last, so the listener finds the panel already in its finished state.
  if (onTimerFinished) onTimerFinished();
}
