/*
 * Keeps one small tip on screen for each entry in a list of game mode tips and shows a longer text
 * for the tip under the pointer. Each change of the list destroys the present tips and builds new
 * ones from a template. Enter and exit events set OverTip, and ValidateMouseover fills or hides
 * the expanded description from it.
 */
#include "client/hud/GameModeTipsController.h"
#include "client/game/GameInterfaceService.h"
#include "client/hud/HudGame.h"

#include <algorithm>

void GameModeTip::SetData(const GameModeTipData& data) {
  Data = data;
  if (DescriptionText) DescriptionText->SetText(data.TipLine);
}

void GameModeTipsController::Start() {
  if (TipTemplate) TipTemplate->gameObject()->SetActive(false);
  ValidateMouseover();
  StateProperty<std::vector<GameModeTipData>>& tips = HudGame().Interface().GameModeTips;
  // Listening covers later changes; the direct call after it builds the tips already there.
  Listen(tips.OnChanged, [this](const std::vector<GameModeTipData>& list) { HandleTipsChanged(list); });
  HandleTipsChanged(tips.Data());
}

void GameModeTipsController::HandleTipsChanged(const std::vector<GameModeTipData>& tips) {
  for (platform::Ref<GameModeTip>& tip : TipInstances)
    if (tip) DestroyTip(*tip);
  TipInstances.clear();
  for (const GameModeTipData& entry : tips)
    if (GameModeTip* tip = CreateTip(entry)) TipInstances.emplace_back(tip);
}

GameModeTip* GameModeTipsController::CreateTip(const GameModeTipData& tipData) {
  if (!TipTemplate) return nullptr;
  platform::Transform* parent = TipTemplate->gameObject()->transform()->parent();
  GameModeTip* tip = parent ? CreateFromTemplate(*TipTemplate, *parent) : CreateFromTemplateUnparented(*TipTemplate);
  if (!tip) return nullptr;
  // The template was switched off in Start, so its copy needs switching on.
  tip->gameObject()->SetActive(true);
  tip->SetData(tipData);
  TipSubscriptions subscriptions;
  subscriptions.tip = tip;
  subscriptions.enter = tip->OnMouseEnter.Subscribe([this](GameModeTip* t) { HandleOnEnter(t); });
  subscriptions.exit = tip->OnMouseExit.Subscribe([this](GameModeTip* t) { HandleOnExit(t); });
  tipSubscriptions_.push_back(std::move(subscriptions));
  return tip;
}

void GameModeTipsController::DestroyTip(GameModeTip& tip) {
  std::erase_if(tipSubscriptions_, [&tip](const TipSubscriptions& s) { return s.tip.Get() == &tip || !s.tip; });
  // Counts as the pointer leaving, so the expanded text closes before the tip it came from is
  // destroyed.
  HandleOnExit(&tip);
  platform::Object::Destroy(tip.gameObject());
}

void GameModeTipsController::HandleOnEnter(GameModeTip* tip) {
  OverTip = tip;
  ValidateMouseover();
}

void GameModeTipsController::HandleOnExit(GameModeTip* tip) {
  // An exit may arrive after the next tip's enter: with tip B already in OverTip, the exit from A
  // must not clear it.
  if (OverTip.Get() == tip) OverTip = nullptr;
  ValidateMouseover();
}

void GameModeTipsController::ValidateMouseover() {
  GameModeTipExpandedDescription* expanded = ExpandedDescription.Get();
  if (!expanded) return;
  const GameModeTip* tip = OverTip.Get();
  expanded->gameObject()->SetActive(tip != nullptr);
  if (expanded->Title) expanded->Title->SetText(tip ? tip->Data.TipTitle : std::string());
  if (expanded->Description) expanded->Description->SetText(tip ? tip->Data.TipDesription : std::string());
}
