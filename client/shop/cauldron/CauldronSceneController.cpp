/*
 * Runs the cauldron scene: it picks the phone or desktop layout, wires the potions, dialogue and
 * cameras, and plays the reveals. Start launches StartUp, which finds the layout's controllers
 * before it subscribes to status, view and purchase events, and only then asks for the status. A
 * brew goes from ClickFreePotion through the shop, and pendingBrew_ marks it until a status grants
 * the points or the purchase is refused. Weekly items arrive with a status too: CheckPreviewResult
 * queues them, and each confirm click shows the next until the queue is empty. Reveals are timed
 * routines that look controllers up again after each wait.
 */
#include "client/shop/cauldron/CauldronSceneController.h"

#include <algorithm>

#include "client/game/GameServices.h"
#include "client/shell/ApplicationController.h"
#include "client/shell/HomeServices.h"
#include "client/shell/Service.h"
#include "client/shell/account/HomeUserService.h"
#include "client/shell/catalogs/CatalogSeams.h"
#include "client/shell/catalogs/HomeShopService.h"
#include "client/shell/interface/HomeInterfaceService.h"
#include "client/shell/navigation/TransitionOverlay.h"
#include "client/shop/store/PurchaseRules.h"
#include "platform/core/Engine.h"
#include "platform/core/EnumNames.h"

using CT = CauldronCameraType;
using IC = ItemTypeCategory;

namespace {

void Info(const std::string& text) { platform::PlatformLog(platform::LogLevel::Info, text); }
void Warn(const std::string& text) { platform::PlatformLog(platform::LogLevel::Warning, text); }
void Error(const std::string& text) { platform::PlatformLog(platform::LogLevel::Error, text); }

HomeCauldronService& Cauldron() { return Service::Home().Cauldron(); }
HomeUserService& User() { return Service::Home().UserService(); }

const char* ViewName(CT view) {
  switch (view) {
    case CT::Default: return "Default";
    case CT::Potions: return "Potions";
    case CT::WideAngle: return "WideAngle";
    case CT::Swoop: return "Swoop";
    case CT::PotionPour: return "PotionPour";
  }
  // Reached only by a value outside the names above.
  return "Unknown";
}

// The search includes inactive objects, because ChooseLayout looks inside groups that may be
// hidden at that moment. A missing group gives null.
template <typename T>
T* FindUnder(const platform::Ref<platform::CanvasGroup>& group) {
  platform::CanvasGroup* g = group.Get();
  return g ? g->gameObject()->GetComponentInChildren<T>(true) : nullptr;
}

void SetRootActive(const platform::Ref<platform::GameObject>& root, bool active) {
  // Calls SetActive only when the state really changes.
  if (platform::GameObject* o = root.Get(); o && o->activeSelf() != active) o->SetActive(active);
}

}  // namespace

// ---- the debug panel

void DebugCauldronMenuController::Awake() {
  platform::Dropdown* types = ShopTesterType.Get();
  if (!types) return;
  // Clears the options already in the list first, so it holds just the item types.
  types->ClearOptions();
  types->AddOptions(CauldronSceneRules::ItemTypeOptions());
}

// ---- start-up

template <typename... Args>
auto CauldronSceneController::OnScene(void (CauldronSceneController::*operation)(Args...)) {
  // The callback holds a reference to the scene, not a bare pointer, and looks it up on each call.
  // A button or potion that fires after the scene is gone then does nothing.
  return [scene = platform::Ref<CauldronSceneController>(this), operation](Args... args) {
    if (CauldronSceneController* s = scene.Get()) (s->*operation)(args...);
  };
}

void CauldronSceneController::Start() { StartRoutine(StartUp()); }

void CauldronSceneController::ChooseLayout() {
  const ScreenMode mode = HomeInterfaceService::GetScreenMode();
  const bool phone = mode == ScreenMode::Mobile || mode == ScreenMode::IOSOverride;
  // The debug and reward groups start hidden in both layouts; the scene and top-level groups show
  // in only one of them.
  ShowGroup(DebugElementsUI, false);
  ShowGroup(RewardElementsUI, false);
  ShowGroup(SceneElementsUI, !phone);
  ShowGroup(TopLevelElementsUI, !phone);
  ShowGroup(MobileDebugElementsUI, false);
  ShowGroup(MobileRewardElementsUI, false);
  ShowGroup(MobileSceneElementsUI, phone);
  ShowGroup(MobileTopLevelElementsUI, phone);
  const auto& scene = phone ? MobileSceneElementsUI : SceneElementsUI;
  const auto& top = phone ? MobileTopLevelElementsUI : TopLevelElementsUI;
  // From here on the rest of the class uses these members and need not ask which layout is active.
  _debugMenu = (phone ? MobileDebugElementsUI : DebugElementsUI).Get();
  _cauldronRewardUI = (phone ? MobileRewardElementsUI : RewardElementsUI).Get();
  _safeArea = top.Get() ? top.Get()->gameObject()->GetComponent<platform::RectTransform>() : nullptr;
  _bannerController = FindUnder<CauldronBannerController>(scene);
  _dialogueController = FindUnder<CauldronDialogueController>(scene);
  _currencyRewardController = FindUnder<CauldronCurrencyRewardController>(scene);
  // Searches under _debugMenu, so that must be assigned first.
  _debugController = FindUnder<DebugCauldronMenuController>(_debugMenu);
  SetRootActive(HDCanvases, !phone);
  SetRootActive(MobileCanvases, phone);
}

platform::Routine CauldronSceneController::StartUp() {
  // Must come first: the banner, dialogue and currency controllers used below are found in here.
  ChooseLayout();
  ShowGroup(_debugMenu, false);
  // OnSetView does nothing while this list is empty, so it is filled before the view subscription
  // is made. Only sprite and mesh renderers are kept, the two kinds OnSetView knows how to fade.
  _witchRenderers.clear();
  if (platform::GameObject* witch = _witchParent.Get()) {
    std::vector<platform::render::Renderer*> renderers;
    witch->GetComponentsInChildren(renderers, true);
    for (auto* r : renderers)
      if (dynamic_cast<platform::render::SpriteRenderer*>(r) || dynamic_cast<platform::render::MeshRenderer*>(r)) _witchRenderers.push_back(r);
  }
  if (ApplicationController* app = ApplicationController::ApplicationContext.Get()) app->EnableTransitionOverlay(false, false, "");

  // Subscribed before RequestCauldronStatusInfo is called below, so the answer cannot arrive
  // unheard.
  status_ = User().CauldronStatus.OnChanged.Subscribe([this](const CauldronSceneRules::Status& s) { OnCauldronStatus(s); });
  view_ = Cauldron().cameraType.OnChanged.Subscribe([this](const CT& v) { HandleOnViewChanged(v); });
  purchase_ = User().OnInventoryUpdatedWithPurchaseResult.Subscribe([this](const Home::Shop::ProductPurchaseResult& r) { OnPurchaseResult(r); });
  PlayMusic(Sounds::CAULDRON_MUSIC, true, AudioChannel::Music, true);
  User().RequestCauldronStatusInfo();

  InitPotions();
  SetPotionData();
  if (CauldronDialogueController* dialogue = _dialogueController.Get()) {
    // The callbacks are bound before Init and before the dialogue first opens, so its buttons have
    // something to call by then.
    dialogue->Bind({.freePotion = OnScene(&CauldronSceneController::ClickFreePotion),
                    .claimReward = OnScene(&CauldronSceneController::ClickClaimReward),
                    .defaultView = OnScene(&CauldronSceneController::ShowDefaultView)});
    const auto& catalog = Cauldron().PotionCatalog();
    dialogue->SetData(catalog ? catalog->Potions : std::vector<PotionRenderData>{});
  }
  if (CauldronBannerController* banner = _bannerController.Get()) banner->Init();
  // Kept closed for now; it opens at the end of this routine, three seconds after the camera is
  // set.
  if (CauldronDialogueController* dialogue = _dialogueController.Get()) dialogue->Init(), dialogue->Close();
  if (platform::render::SpriteRenderer* glow = _rewardGlow.Get()) {
    // Changes only the alpha, so the glow keeps its hue for when it is faded in.
    platform::Color c = glow->color();
    c.a = 0;
    glow->SetColor(c);
  }
  if (platform::Animator* reward = _rewardAnim.Get()) reward->SetInteger("State", 0);

  // Lets the first frame finish before the default view is forced.
  co_await platform::EndOfFrame{};
  SetCameraView(CT::Default);
  co_await platform::WaitSeconds{3};
  if (CauldronDialogueController* dialogue = _dialogueController.Get()) dialogue->Open();
}

void CauldronSceneController::InitPotions() {
  // Drops the earlier subscriptions, so running this again would not make one tap count twice.
  potionUses_.Clear();
  for (const auto& potion : _potionControllers)
    if (CauldronPotionController* p = potion.Get()) {
      p->Init();
      potionUses_ += p->OnInteract.Subscribe(OnScene(&CauldronSceneController::OnPotionInteract));
    }
}

void CauldronSceneController::SetPotionData() {
  const auto& catalog = Cauldron().PotionCatalog();
  for (const auto& potion : _potionControllers) {
    CauldronPotionController* p = potion.Get();
    if (!p) continue;
    // A missing catalogue and a missing record end the same way, with a warning and a potion that
    // gets no data.
    const PotionRenderData* record = catalog ? catalog->FindByType(p->PotionType) : nullptr;
    if (record)
      p->SetData(*record);
    else
      Warn("Daily potion render data not found for controller " + p->gameObject()->name());
  }
}

// ---- statuses

void CauldronSceneController::OnCauldronStatus(const CauldronSceneRules::Status& status) {
  // Runs before the potions and the dialogue are updated, so a brew this status grants is already
  // settled by then.
  CheckPreviewResult(status.PackageItems);
  for (const auto& potion : _potionControllers)
    if (CauldronPotionController* p = potion.Get()) p->SetPotionState(CauldronSceneRules::PotionStateFor(status, p->PotionBucketID, p->FreePotionProgress));
  if (CauldronDialogueController* dialogue = _dialogueController.Get()) dialogue->OnCauldronStatus(status);
  // A reveal started above waits at least a second before it sets the witch's reveal state, so the
  // ordinary state set here does not overwrite it.
  SetWitchState(CauldronSceneRules::WitchState(status));
}

void CauldronSceneController::SetWitchState(int32_t state) {
  if (platform::Animator* witch = _witchAnim.Get()) witch->SetInteger("State", state);
}

void CauldronSceneController::CheckPreviewResult(std::vector<CauldronSceneRules::Item> items) {
  // Most of this routine's work depends on granted items; a status without any only refreshes the
  // potions, dialogue and witch.
  if (items.empty()) return;
  const CauldronSceneRules::Status& current = User().CauldronStatus.Get();
  if (CauldronSceneRules::IsDailyZeraPoints(items, current, pendingBrew_.Get() != nullptr)) {
    Info("We got a tp reward of " + std::to_string(items.front().ItemQuantity) + " TPs");
    // The brew's reveal starts on the status that grants it, so a refused brew shows nothing.
    if (CauldronPotionController* potion = pendingBrew_.Get()) {
      // Cleared before the reveal starts, so a second status with the same points cannot play it
      // again, and a new brew is no longer held back.
      pendingBrew_ = nullptr;
      dailyReveal_ = StartRoutine(PlayDailyRewardRevealAnim(potion, items.front().ItemQuantity));
    }
    // Daily points never enter the weekly queue, even when no brew is waiting.
    return;
  }
  // The queue is a copy without the base skins of granted characters; the status and the
  // inventory keep every item the server granted.
  std::vector<CauldronSceneRules::Item> queue =
      CauldronSceneRules::RevealQueue(items, [](int32_t character) { return CatalogSeams::CastSkins().GetBaseCharacterSkinId(character); });
  CauldronRewardController* rewards = _rewardController.Get();
  if (!rewards) return;
  // Replaces whatever was queued before. Of three items, the first is popped and revealed here,
  // and the other two wait for ClickConfirmWeeklyRewardReveal.
  rewards->SetMultipleReward(queue);
  const CauldronSceneRules::Item first = rewards->PopNextMultipleReward();
  // An empty queue pops as Undefined, and no reveal starts.
  if (first.ItemType != IC::Undefined) StartRoutine(PlayWeeklyRewardRevealAnim(first));
}

// ---- brewing and claiming

void CauldronSceneController::OnPotionInteract(CauldronPotionController& potion) {
  // Only tells that a free potion was tapped; which one is brewed is worked out from the status in
  // ClickFreePotion.
  if (potion.IsFree) ClickFreePotion();
}

void CauldronSceneController::ClickFreePotion() {
  const CauldronSceneRules::Status& status = User().CauldronStatus.Get();
  // Today's potion follows from the progress in the current status, so the dialogue's button and a
  // tap on the potion lead to the same brew.
  const PotionType today = PotionRenderData::FreeProgressToPotionType(status.Progress);
  CauldronPotionController* found = nullptr;
  for (const auto& potion : _potionControllers)
    if (CauldronPotionController* p = potion.Get(); p && p->PotionType == today) {
      found = p;
      break;
    }
  if (!found) {
    Error("Tried to click a free potion, and it didnt work!");
    return;
  }
  // One brew at a time: a second tap before the answer would buy twice.
  if (pendingBrew_.Get()) return;
  // Set before the purchase is sent, because OnPurchaseResult ignores any answer that comes while
  // no brew is pending.
  pendingBrew_ = found;
  if (CauldronDialogueController* dialogue = _dialogueController.Get())
    if (platform::Button* free = dialogue->_freePotionButton.Get()) free->SetInteractable(false);
  Service::Home().Shop().PurchaseStoreProduct(PotionRenderData::FREE_POTION_ID, 1);
}

void CauldronSceneController::OnPurchaseResult(const Home::Shop::ProductPurchaseResult& result) {
  // The event reports every shop purchase, so results for other products, or with no brew waiting,
  // are passed over.
  if (result.ProductID != PotionRenderData::FREE_POTION_ID || !pendingBrew_.Get()) return;
  if (result.Code == Home::Shop::ResultCode::Eligible) return;  // the status that follows starts the reveal
  // Frees the way for another try; while this is set, ClickFreePotion returns early.
  pendingBrew_ = nullptr;
  StopRoutine(dailyReveal_);
  Warn("The free potion was refused: " + Home::Shop::ToString(result.Code));
  const PurchaseRules::ResultDialog failure =
      PurchaseRules::Failure(result.Code, "", "", [this](std::string_view key) { return l10n(key); });
  // Falls back to the general error sound when the failure names none of its own.
  PlaySound(failure.sound.empty() ? kErrorSound : failure.sound);
  if (DialogController* dialog = ShowDialog(failure.title, failure.message, IconType::ERROR, Preset::OK)) (void)dialog;
  // Nothing else would bring the dialogue back here, since no reveal runs after a refusal.
  if (CauldronDialogueController* dialogue = _dialogueController.Get()) dialogue->Validate(), dialogue->Open();
}

// Only sends the request. The reveal starts in CheckPreviewResult, once a status brings the
// package items.
void CauldronSceneController::ClickClaimReward() { User().RequestCauldronCompleteInfo(); }

// ---- reveals

platform::Routine CauldronSceneController::PlayDailyRewardRevealAnim(platform::Ref<CauldronPotionController> potion, int32_t points) {
  // Leaving frame time aside, the steps fall at 2 seconds (the potion pours), 6 (the points pop
  // up), 8 (the camera returns) and 10 (the dialogue opens). The potion is held by reference and
  // looked up after the wait, as it may be gone by then.
  SetCameraView(CT::PotionPour);
  if (CauldronDialogueController* dialogue = _dialogueController.Get()) dialogue->Close();
  co_await platform::WaitSeconds{2};
  SetWitchState(CauldronSceneRules::kWitchRevealState);
  if (CauldronPotionController* p = potion.Get()) p->DoInteract();
  co_await platform::WaitSeconds{4};
  if (CauldronCurrencyRewardController* currency = _currencyRewardController.Get()) currency->PlayReward(points);
  co_await platform::WaitSeconds{2};
  SetCameraView(CT::Default);
  co_await platform::WaitSeconds{2};
  // Reads the status as it is now, since a newer one may have arrived during the ten seconds.
  SetWitchState(CauldronSceneRules::WitchState(User().CauldronStatus.Get()));
  if (CauldronDialogueController* dialogue = _dialogueController.Get()) dialogue->Open();
  co_await platform::NextFrame{};
}

// The item is taken by value because the routine outlives its caller: a reference to the caller's
// local would dangle after the first wait. The routine ends with the item on the stage, and the
// player's confirm click moves things on.
platform::Routine CauldronSceneController::PlayWeeklyRewardRevealAnim(CauldronSceneRules::Item item) {
  Cauldron().cameraType.Set(CT::WideAngle);
  if (CauldronDialogueController* dialogue = _dialogueController.Get()) dialogue->Close();
  co_await platform::WaitSeconds{1};
  if (platform::Animator* reward = _rewardAnim.Get()) reward->SetInteger("State", 1);
  SetWitchState(CauldronSceneRules::kWitchRevealState);
  ShowGroup(_cauldronRewardUI, true);
  if (CauldronRewardController* rewards = _rewardController.Get()) rewards->GetReward(item.ItemType, item.ItemID, item.ItemQuantity);
}

void CauldronSceneController::ClickConfirmWeeklyRewardReveal() {
  // Puts the animator back to 0, so the next reveal's change to 1 is a real change again.
  if (platform::Animator* reward = _rewardAnim.Get()) reward->SetInteger("State", 0);
  CauldronRewardController* rewards = _rewardController.Get();
  // Takes the shown item away before the next is popped, so the stage is empty during the wait
  // before the next reveal.
  if (rewards) rewards->Reset();
  ShowGroup(_cauldronRewardUI, false);
  // Without a reward controller the default item stands for an empty queue, and the closing
  // routine runs.
  const CauldronSceneRules::Item next = rewards ? rewards->PopNextMultipleReward() : CauldronSceneRules::Item{};
  if (next.ItemType != IC::Undefined)
    StartRoutine(PlayWeeklyRewardRevealAnim(next));
  else
    StartRoutine(ConfirmWeeklyRewardReveal());
}

platform::Routine CauldronSceneController::ConfirmWeeklyRewardReveal() {
  SetCameraView(CT::Default);
  co_await platform::WaitSeconds{1};
  // Ends the reveal state by going back to the one the current status calls for.
  SetWitchState(CauldronSceneRules::WitchState(User().CauldronStatus.Get()));
  if (CauldronDialogueController* dialogue = _dialogueController.Get()) dialogue->Open();
}

// ---- views

void CauldronSceneController::SetCameraView(CT view) { Cauldron().cameraType.ForceSet(view); }

void CauldronSceneController::OnSetView(CT view) {
  platform::GameObject* rack = _potionRackBigCollider.Get();
  CauldronDialogueController* dialogue = _dialogueController.Get();
  // All three must be present before any part of the view is applied, the camera change included.
  if (!rack || _witchRenderers.empty() || !dialogue) return;
  switch (view) {
    // The collider over the whole rack is on only in the default view. In the others it is off, so
    // it does not cover the single potions.
    case CT::Default: rack->SetActive(true); break;
    case CT::Potions:
    case CT::WideAngle:
    case CT::Swoop:
    case CT::PotionPour: rack->SetActive(false); break;
  }
  // Only the Potions view uses the special alpha; the other views share the default one.
  const float alpha = view == CT::Potions ? _witchPotionViewAlpha : _witchDefaultAlpha;
  for (const auto& ref : _witchRenderers) {
    platform::render::Renderer* r = ref.Get();
    // A renderer that has been destroyed gives null here, and both casts then give null, so it is
    // skipped. Sprites are set to plain white with the alpha.
    if (auto* sprite = dynamic_cast<platform::render::SpriteRenderer*>(r)) sprite->SetColor({1, 1, 1, alpha});
    // The witch is built of meshes: their own colour keeps its hue and takes the alpha, and a
    // faded one blends over what stands behind her (an opaque surface would draw whole).
    if (auto* mesh = dynamic_cast<platform::render::MeshRenderer*>(r))
      if (auto material = mesh->material()) {
        platform::Color c = material->GetColor("_Color");
        c.a = alpha;
        material->SetColor("_Color", c);
        material->SetBlendMode(alpha < 1 ? platform::render::BlendMode::Transparent : platform::render::BlendMode::Opaque);
      }
  }
  dialogue->OnSetView(view);
  Info(std::string("Setting active camera: ") + ViewName(view));
  // The view's number is the index into cameras, so that list must follow the order of the enum.
  // The chosen camera gets the active priority and the rest get 0.
  const int index = static_cast<int>(view);
  for (int i = 0; i < static_cast<int>(cameras.size()); ++i)
    if (platform::VirtualCamera* camera = cameras[i].Get()) camera->SetPriority(i == index ? kActiveCameraPriority : 0);
  // With four cameras, a view numbered 4 has no camera, and -1 records that.
  activeCamera_ = index >= 0 && index < static_cast<int>(cameras.size()) ? index : -1;
}

// ---- settings, leaving, every frame

void CauldronSceneController::ToggleSettingsPopup() {
  // The mode is read again on each call, so the popup follows the layout in use now, not the one
  // at start-up.
  const ScreenMode mode = HomeInterfaceService::GetScreenMode();
  const bool phone = mode == ScreenMode::Mobile || mode == ScreenMode::IOSOverride;
  if (SettingsPopupOpener* opener = (phone ? settingsPopupMobile : settingsPopup).Get()) opener->Toggle();
}

void CauldronSceneController::OnClose() {
  if (ApplicationController* app = ApplicationController::ApplicationContext.Get()) app->ReturnToHome("", CutoutTransitionType::HOME);
}

void CauldronSceneController::LateUpdate() {
  // The camera brain is stepped by hand here, after the frame's Update calls, so it works from
  // what they have already moved.
  if (platform::CameraBrain* brain = cameraBrain.Get()) brain->ManualUpdate(static_cast<float>(platform::Time::deltaTime()));
}

// Layering is given the camera's position every frame. LateUpdate runs after this, so the position
// is the one from before this frame's camera step.
void CauldronSceneController::Update() {
  // Escape is the settings opener's own (it opens the popup, and an open popup closes itself).
  if (platform::Camera* camera = mainCamera.Get()) GameServices::Instance().Layering().ManualUpdate(camera->transform()->position());
}
