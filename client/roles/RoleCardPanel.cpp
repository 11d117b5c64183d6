/*
 * Turns the local identity and the role card observation into what the card shows. RoleCardPanel
 * subscribes to both in Start. An identity picks the role entry in myData, from which the title,
 * buttons, text and icon are drawn, and a card update then adds gauges, pips and power-ups on top
 * of that entry, so myData has to be settled before the drawing steps run. RoleCardPanelBackground
 * follows the same two sources on its own. RoleCardElementsPanel opens and closes the card and
 * shares its open state through the interface service, while GoodEvilImageSwapper picks one of two
 * sprites by faction.
 */
#include "client/roles/RoleCardPanel.h"

#include <algorithm>

#include "client/game/GameObservations.h"
#include "client/game/GameSimulation.h"
#include "client/roles/RolesGame.h"
#include "client/shell/ClientRoleExtensions.h"
#include "foundation/extensions/ClientExtensions.h"
#include "foundation/extensions/HomeServicesSeams.h"
#include "foundation/settings/UserSettings.h"
#include "platform/core/EnumNames.h"
#include "platform/core/Templates.h"
#include "rules/roles/RoleExtensions.h"

namespace {

platform::Color ToColor(const UIRoleColor& c) { return {c.r, c.g, c.b, c.a}; }

void SetFill(platform::Image* image, float fill) {
  if (image) image->SetFillAmount(fill);
}

// An empty key gives a null sprite, so an entry without an icon clears the image instead of
// keeping the previous one.
std::shared_ptr<platform::Sprite> SpriteOf(const std::string& key) {
  return key.empty() ? nullptr : platform::Sprite::Create(key, {96, 96});
}

}  // namespace

// Planned buttons whose template index is out of range, whose template is null or whose copy fails
// are skipped, so `buttons` can end up shorter than `plan`. The answer is null when no Ability
// button was made or when that button has no pip row.
PipController* LayInfoButtons(const std::vector<platform::Ref<RoleCardInfoButton>>& templates,
                              const std::vector<RoleCardRules::InfoButton>& plan,
                              std::vector<platform::Ref<RoleCardInfoButton>>& buttons,
                              const std::function<void(RoleCardRules::InfoButtonKind)>& onEnter) {
  for (const auto& button : buttons)
    if (button) platform::Object::Destroy(button->gameObject());
  buttons.clear();
  PipController* pips = nullptr;
  for (const RoleCardRules::InfoButton& info : plan) {
    RoleCardInfoButton* source = info.templateIndex < templates.size() ? templates[info.templateIndex].Get() : nullptr;
    if (source == nullptr) continue;
    platform::GameObject* copy = platform::Templates::InstantiateCopy(*source->gameObject(), source->transform()->parent());
    auto* button = copy ? copy->GetComponent<RoleCardInfoButton>() : nullptr;
    if (button == nullptr) continue;
    // RoleCardPanel::Start switches the templates off, so a copy is switched on explicitly.
    copy->SetActive(true);
    button->kind = info.kind;
    if (button->icon) button->icon->SetSprite(SpriteOf(info.icon));
    if (info.kind == RoleCardRules::InfoButtonKind::Ability) pips = button->pips.Get();
    // Both values are captured by copy, because the callback runs on a later hover, when the
    // `onEnter` reference and the loop variable are gone.
    button->onPointerEnter = [onEnter, kind = info.kind] { onEnter(kind); };
    buttons.push_back(button);
  }
  return pips;
}

// With no frame for the count, the slot keeps the sprite it had: with four frames, entries 0 to 3,
// a call for 4 buttons changes nothing.
void ShowFrame(const std::vector<std::shared_ptr<platform::Sprite>>& frames, platform::Image* slot, size_t buttons) {
  if (slot && buttons < frames.size() && frames[buttons]) slot->SetSprite(frames[buttons]);
}

// ---- RoleCardFace -----------------------------------------------------------------------

void RoleCardFace::OnDestroy() {
  // The buttons are copies placed under the templates' parent and not under this object, so the
  // card destroys them itself.
  for (const auto& button : roleInfoButtons)
    if (button) platform::Object::Destroy(button->gameObject());
  roleInfoButtons.clear();
}

bool RoleCardFace::Mobile() const {
  return isMobilePlatform ? isMobilePlatform() : HomeServicesSeams::Application().IsMobilePlatform();
}

// Opens the box even for an empty text, which is what ShowInfoOf passes while no role entry is
// chosen.
void RoleCardFace::ShowDesc(const std::string& text) {
  if (roleDescText) roleDescText->SetText(text);
  SetActive(roleDescGO.Get(), true);
}

void RoleCardFace::ShowGauges(int32_t attack, int32_t defense) {
  const float attackFill = RoleCardRules::GaugeFill(attack);
  const float defenseFill = RoleCardRules::GaugeFill(defense);
  SetFill(attackIcon.Get(), attackFill);
  SetFill(attackGlow.Get(), attackFill);
  SetFill(defenseIcon.Get(), defenseFill);
  SetFill(defenseGlow.Get(), defenseFill);
}

// Each layout destroys the former buttons and replaces `pips`, so a pip count set earlier is lost
// and callers have to set it again. Hover callbacks hold `this` and read myData when they run, so
// they show the text of the entry chosen at that moment.
void RoleCardFace::LayOut(const std::vector<RoleCardRules::InfoButton>& plan) {
  pips = LayInfoButtons(roleInfoButtonTemplates, plan, roleInfoButtons, [this](RoleCardRules::InfoButtonKind kind) {
    switch (kind) {
      case RoleCardRules::InfoButtonKind::Ability: return OnClickRoleAbility();
      case RoleCardRules::InfoButtonKind::Ability2: return OnClickRoleAbility2();
      case RoleCardRules::InfoButtonKind::Attribute: return OnClickRoleAttributes();
      case RoleCardRules::InfoButtonKind::Necronomicon: return OnClickNecronomicon();
    }
  });
  // Counts the buttons really made, not those planned. If a plan of 3 meets one missing template,
  // this is 2 and the frame for 2 is shown.
  infoButtonsShowing = static_cast<int32_t>(roleInfoButtons.size());
  ShowFrame(infoSlots, infoSlot.Get(), roleInfoButtons.size());
}

void RoleCardFace::ShowIcon() {
  if (roleIcon && myData) roleIcon->SetSprite(SpriteOf(myData->roleIcon));
}

// ---- RoleCardPanelBackground ------------------------------------------------------------

void StandInRolecardBackground::SetRole(Role role) {
  if (image) image->SetSprite(platform::Sprite::Create("Silhouette/" + std::string(RoleName(role)), {256, 256}));
}

// The instance is made here so that it exists when Start applies the first role and faction.
// Without a usable template it stays null, and SetFaction and SetRole then only record their
// values.
void RoleCardPanelBackground::Awake() {
  const std::string key =
      platform::Templates::IsRegistered(kRolecardBackgroundTemplate) ? std::string(kRolecardBackgroundTemplate) : rolecardBackgroundTemplate;
  if (key.empty()) return;
  rolecardBackgroundObject = platform::Templates::Instantiate(key, transform());
  if (platform::GameObject* made = rolecardBackgroundObject.Get())
    rolecardBackgroundInstance = made->GetComponent<IRolecardBackgroundSeam>();
}

// Subscriptions go first so that no update reaches a half-destroyed background, and the raw
// pointer is dropped before the object that owns its target.
void RoleCardPanelBackground::OnDestroy() {
  subs_.Clear();
  rolecardBackgroundInstance = nullptr;
  if (platform::GameObject* made = rolecardBackgroundObject.Get()) platform::Object::Destroy(made);
}

void RoleCardPanelBackground::Start() {
  SetActive(deadStamp.Get(), false);
  SetActive(leftDeadStamp.Get(), false);
  GameSimulation* sim = RolesGame().Game().GetCurrentGameSim();
  GameObservations* store = RolesGame().Store();
  // Outside a running game there is nothing to follow, so a fixed role and faction are shown and
  // no subscription is made.
  if (sim == nullptr || store == nullptr) {
    SetRoleAndFaction(Role::TAVERNKEEPER, FactionType::ZERA);
    return;
  }
  subs_ += sim->myIdentity.OnChanged.Subscribe([this](const std::shared_ptr<PlayerIdentityData>& identity) {
    if (identity) HandleMyIdentityChanged(*identity);
  });
  subs_ += store->roleCardObservation.OnDataChanged.Subscribe([this](const std::shared_ptr<RoleCardData>& data) {
    if (data) HandleRoleCardChanged(*data);
  });
  // Applies an identity that was already there before this component started, without waiting for
  // its next change.
  if (const auto& identity = sim->myIdentity.Data()) SetRoleAndFaction(identity->role, identity->faction);
}

void RoleCardPanelBackground::SetFaction(FactionType faction) {
  currentFaction = faction;
  if (rolecardBackgroundInstance)
    rolecardBackgroundInstance->SetColor(
        ExtensionMethods::ParseColor(std::string(ClientRoleExtensions::GetFactionColor(faction))));
}

// The power-up is read from the store, not passed in, so the result depends on the card data held
// at the time of the call. currentRole keeps the mapped background role, which may differ from the
// `role` argument.
void RoleCardPanelBackground::SetRole(Role role) {
  const GameObservations* store = RolesGame().Store();
  const bool horseman = store && store->roleCardObservation.Data &&
                        store->roleCardObservation.Data->powerUp == POWER_UP_TYPE::HORSEMAN;
  currentRole = RoleCardRules::BackgroundRole(role, horseman ? POWER_UP_TYPE::HORSEMAN : POWER_UP_TYPE::NONE);
  if (rolecardBackgroundInstance) rolecardBackgroundInstance->SetRole(currentRole);
}

void RoleCardPanelBackground::HandleMyIdentityChanged(const PlayerIdentityData& identity) {
  if (identity.faction != currentFaction) SetFaction(identity.faction);
  if (identity.role != currentRole) SetRole(identity.role);
}

// The stamp is a single value, so at most one of the two marks is on, and a status with neither
// clears both. SetRole runs even when the role is unchanged, because the power-up in the same data
// can change the background.
void RoleCardPanelBackground::HandleRoleCardChanged(const RoleCardData& data) {
  const RoleCardRules::Stamp stamp = RoleCardRules::StampOf(data.deadStatus);
  SetActive(deadStamp.Get(), stamp == RoleCardRules::Stamp::Dead);
  SetActive(leftDeadStamp.Get(), stamp == RoleCardRules::Stamp::LeftTown);
  SetRole(static_cast<Role>(data.roleId));
}

// ---- RoleCardPanel ----------------------------------------------------------------------

platform::Event<const std::string&>& RoleCardPanel::OnCardShown() {
  // One event shared by all role cards and built on first use, so a listener can subscribe before
  // a card exists.
  static platform::Event<const std::string&> event;
  return event;
}

// Zero or less is the level at which the description stays open. Without settings the fallback of
// 3 keeps the card out of that mode.
int32_t RoleCardPanel::Quality() const {
  if (qualityLevel) return qualityLevel();
  const UserSettings* settings = RolesGame().Settings();
  return settings ? settings->Quality : 3;
}

void RoleCardPanel::Start() {
  SetActive(roleCardTutorialTip.Get(), false);
  GameSimulation* sim = RolesGame().Game().GetCurrentGameSim();
  GameObservations* store = RolesGame().Store();
  if (sim != nullptr && store != nullptr) {
    subs_ += sim->myIdentity.OnChanged.Subscribe([this](const std::shared_ptr<PlayerIdentityData>& identity) {
      if (identity) HandleOnMyIdentityChanged(*identity);
    });
    subs_ += store->roleCardObservation.OnDataChanged.Subscribe([this](const std::shared_ptr<RoleCardData>& data) {
      if (data) HandleOnRoleCardDataChanged(*data);
    });
    if (UserSettings* settings = RolesGame().Settings())
      subs_ += settings->OnQualitySettingsChanged.Subscribe([this](int32_t level) { OnQualitySettingsChanged(level); });
    if (FTUEService* ftue = RolesGame().FTUE())
      subs_ += ftue->OnTutorialTrigger.Subscribe([this](TutorialTip tip) { ShowTutorialTip(tip); });
    // The identity is applied before the card data, because the card handler draws on the myData
    // that SetRole chooses.
    if (const auto& identity = sim->myIdentity.Data()) HandleOnMyIdentityChanged(*identity);
    if (HasCardData()) HandleOnRoleCardDataChanged(*store->roleCardObservation.Data);
    ValidateQuality();
  }
  // Only the templates are hidden. The copies made by the handlers above are separate objects and
  // stay visible.
  for (const auto& button : roleInfoButtonTemplates) SetActive(button ? button->gameObject() : nullptr, false);
  SetActive(maximizeCardButtonGO.Get(), false);
  // OnRollOut does nothing on a mobile platform, so the description is opened separately there.
  // Elsewhere it starts closed unless the quality is zero or less.
  OnRollOut();
  if (Mobile()) OnClickRoleDesc();
}

// Setting testMe draws that role once, on the next update. It is reset last because UpdateTitle,
// called through SetRole, reads it when there is no game or card.
void RoleCardPanel::Update() {
  if (testMe == Role::NONE) return;
  SetRole(testMe);
  SetActive(roleDescText ? roleDescText->gameObject() : nullptr, true);
  testMe = Role::NONE;
}

void RoleCardPanel::OnDestroy() {
  subs_.Clear();
  RoleCardFace::OnDestroy();
}

// The pointer belongs to the observation's shared data, so use it at once and do not keep it
// across updates. It ignores the observation's status; use HasCardData where stopped data must not
// count.
const RoleCardData* RoleCardPanel::CurrentCard() const {
  const GameObservations* store = RolesGame().Store();
  return store && store->roleCardObservation.Data ? store->roleCardObservation.Data.get() : nullptr;
}

// Data alone is not enough: an observation that is stopped or has status NONE counts as no card,
// even if its last data is still held.
bool RoleCardPanel::HasCardData() const {
  const GameObservations* store = RolesGame().Store();
  if (store == nullptr || !store->roleCardObservation.Data) return false;
  const ObservationStatus status = store->roleCardObservation.observationStatus;
  return status != ObservationStatus::NONE && status != ObservationStatus::STOPPED;
}

// Hidden, stoned and modifier roles return before anything is touched, so the card keeps showing
// its former role. For a role without an entry the description closes and a warning is logged, but
// title, icon and buttons stay as they were.
void RoleCardPanel::SetRole(Role role) {
  if (role == Role::HIDDEN || role == Role::STONED || RoleExtensions::IsModifierCard(role)) return;
  SetActive(roleDescGO.Get(), false);
  myData = roleData ? UIRoleData::Find(roleData->roleDataList, role) : nullptr;
  // This call can itself replace myData with the entry for the card's roleId, so the null check
  // has to come after it.
  ValidateSpecialAbilityPanel();
  if (myData == nullptr) {
    platform::PlatformLog(platform::LogLevel::Warning, "Failed to find role data for " + std::string(RoleName(role)));
    return;
  }
  DetermineFrameAndSlots();
  UpdateTitle();
  if (roleDescText) roleDescText->SetText(l10n(myData->roleDesc));
  ShowIcon();
}

// SetRole comes first because the face colour depends on myData. It also closes the description,
// which is why the lowest quality opens it again afterwards.
void RoleCardPanel::HandleOnMyIdentityChanged(const PlayerIdentityData& identity) {
  SetRole(RolesGame().Game().GetCurrentGameSim() ? identity.role : Role::NONE);
  ValidateSpecialAbilityPanel();
  ValidateBackgroundColor();
  if (Quality() <= 0) OnClickRoleDesc();
  AnnounceIfChanged();
}

void RoleCardPanel::HandleOnRoleCardDataChanged(const RoleCardData& data) {
  ShowGauges(data.attack, data.defense);
  ValidateSpecialAbilityPanel();
  UpdateTitle();
  // The buttons may have been laid out while no use count was known, leaving no pip row. In that
  // case they are laid out again with the new total before the remaining uses are written, for
  // example 2 left of 3.
  if (data.normalAbilityTotal > 0) {
    if (!pips) DetermineFrameAndSlots();
    if (pips) pips->SetCurrentPips(data.normalAbilityRemaining);
  }
  // Looks for a horseman entry under the role shown now. If there is one, it becomes myData and
  // the buttons, text and icon are drawn again from it; a role without one keeps its normal look.
  if (data.powerUp == POWER_UP_TYPE::HORSEMAN && myData && roleData) {
    if (const UIRoleDataInstance* horseman = UIRoleData::Find(roleData->horsemenRoleDataList, myData->role)) {
      myData = horseman;
      DetermineFrameAndSlots();
      ValidateSpecialAbilityPanel();
      if (roleDescText) roleDescText->SetText(l10n(myData->roleDesc));
      ShowIcon();
    }
  }
  // The new layout replaces the pip row filled above, so the remaining uses are written again. A
  // total of 0 is accepted here too, while a negative one is left out.
  if (data.powerUp == POWER_UP_TYPE::NECRONOMICON) {
    DetermineFrameAndSlots();
    if (data.normalAbilityTotal >= 0 && pips) pips->SetCurrentPips(data.normalAbilityRemaining);
  }
  // Runs after the possible change of entry, since the counter to show is matched by myData's
  // role.
  ValidatePowerLevelPanel();
  if (Quality() <= 0) OnClickRoleDesc();
  AnnounceIfChanged();
}

// Reads the card from the store at each call and takes a total of 0 when there is none. Choose
// myData first, as the plan is built from it.
void RoleCardPanel::DetermineFrameAndSlots() {
  const RoleCardData* card = CurrentCard();
  const bool necronomicon = card && card->powerUp == POWER_UP_TYPE::NECRONOMICON;
  const std::string necronomiconIcon = roleData ? roleData->generalData.abilityIcon2 : std::string();
  const auto plan = RoleCardRules::PlanInfoButtons(myData, card ? card->normalAbilityTotal : 0, necronomicon,
                                                   necronomiconIcon, roleInfoButtonTemplates.size());
  LayOut(plan);
}

// Redraws only when the ability part of the card differs from the cached copy, so frequent card
// updates do not reset the button.
void RoleCardPanel::ValidateSpecialAbilityPanel() {
  if (!HasCardData()) {
    SetActive(specialAbilityPanelGO.Get(), false);
    return;
  }
  const RoleCardData& data = *CurrentCard();
  if (!RoleCardRules::SpecialAbilityChanged(cachedRoleData, data)) return;
  // Stored before the availability check, so that an unavailable ability is also remembered as
  // handled.
  cachedRoleData = data;
  if (!data.specialAbilityAvailable) {
    SetActive(specialAbilityPanelGO.Get(), false);
    return;
  }
  const Role role = static_cast<Role>(data.roleId);
  // Changes myData for the whole card, not just for this panel. A failed lookup leaves it null,
  // and the panel is then given a null entry along with the card data.
  myData = roleData ? UIRoleData::Find(roleData->roleDataList, role) : nullptr;
  if (myData == nullptr)
    platform::PlatformLog(platform::LogLevel::Error,
                          "RoleCardPanel:: Failed to find role data for role " + std::to_string(data.roleId));
  if (specialAbilityPanel) specialAbilityPanel->SetData(myData, data);
  SetActive(specialAbilityPanelGO.Get(), true);
}

// Without live card data the counters are all hidden, but a maximum of zero or less leaves them as
// they are. Otherwise only elements mapped to the current role show: with level 2 of 5 they get 2
// and 5, and the rest hide.
void RoleCardPanel::ValidatePowerLevelPanel() {
  if (!HasCardData()) {
    for (const auto& mapped : powerLevelMap)
      if (mapped.uiElement) mapped.uiElement->Hide();
    return;
  }
  const RoleCardData& data = *CurrentCard();
  if (data.powerLevelMax <= 0) return;
  for (const auto& mapped : powerLevelMap) {
    if (!mapped.uiElement) continue;
    if (myData && mapped.role == myData->role) {
      mapped.uiElement->Show();
      mapped.uiElement->SetData(data.powerLevelCurrent, data.powerLevelMax);
    } else {
      mapped.uiElement->Hide();
    }
  }
}

void RoleCardPanel::UpdateTitle() {
  if (!roleNameText) return;
  auto localize = [this](std::string_view key) { return l10n(key); };
  const RoleCardData* card = CurrentCard();
  // Without a game or card the title comes from testMe, which is NONE except while Update is
  // drawing a test role.
  if (RolesGame().Game().GetCurrentGameSim() == nullptr || card == nullptr) {
    roleNameText->SetText(RoleCardRules::PlainTitle(testMe, localize));
    return;
  }
  roleNameText->SetText(RoleCardRules::Title(*card, localize));
}

void RoleCardPanel::ValidateQuality() {
  ValidateBackgroundColor();
}

void RoleCardPanel::ValidateBackgroundColor() {
  platform::Image* face = rolecardBG ? rolecardBG->mainImage.Get() : nullptr;
  if (face) face->SetColor(ToColor(RoleCardRules::FaceColor(Quality(), myData)));
}

void RoleCardPanel::OnClickRoleAttack() {
  const RoleCardData* card = CurrentCard();
  // Without a card the tooltip is the one for an attack of 0.
  ShowDesc(l10n(RoleCardRules::AttackTooltipKey(card ? card->attack : 0)));
}
void RoleCardPanel::OnClickRoleDefense() {
  const RoleCardData* card = CurrentCard();
  ShowDesc(l10n(RoleCardRules::DefenseTooltipKey(card ? card->defense : 0)));
}

// Does nothing on a mobile platform, so a description opened there stays open.
void RoleCardPanel::OnRollOut() {
  if (Mobile()) return;
  if (Quality() <= 0)
    OnClickRoleDesc();
  else
    SetActive(roleDescGO.Get(), false);
}

void RoleCardPanel::ShowRoleDescIf0Quality() {
  if (Quality() <= 0) OnClickRoleDesc();
}

// The new level is read through Quality() instead of the argument, so a qualityLevel override
// still wins. Going from 0 to 2 on a desktop closes the description in OnRollOut; on a mobile
// platform it stays open. Going down to 0 opens it on both.
void RoleCardPanel::OnQualitySettingsChanged(int32_t) {
  ValidateQuality();
  ShowRoleDescIf0Quality();
  OnRollOut();
}

// Does not open or close the card itself: RoleCardElementsPanel does that when it receives the
// trigger.
void RoleCardPanel::ToggleRoleCardClick() {
  PlaySound(kClickSound);
  if (maximizeCardButtonGO) maximizeCardButtonGO->SetActive(!maximizeCardButtonGO->activeSelf());
  RolesGame().Interface().OnTrigger.Raise(InterfaceTrigger::TOGGLE_ROLE_CARD);
}

void RoleCardPanel::ShowTutorialTip(TutorialTip tip) {
  if (tip == TutorialTip::RoleCard) SetActive(roleCardTutorialTip.Get(), true);
}

std::string RoleCardPanel::CardLine() const {
  const RoleCardData* card = CurrentCard();
  if (card == nullptr || !HasCardData()) return {};
  return RoleCardRules::CardLine(*card, roleNameText ? roleNameText->text() : std::string());
}

// Identity and card updates both end here, and often leave the line unchanged, so only a different
// one is raised. An empty line is skipped without clearing lastLine_, so the same card is not told
// again after a gap in the data.
void RoleCardPanel::AnnounceIfChanged() {
  std::string line = CardLine();
  if (line.empty() || line == lastLine_) return;
  // Stored before raising, so a listener that causes another update does not get the same line
  // twice.
  lastLine_ = std::move(line);
  OnCardShown().Raise(lastLine_);
}

// ---- RoleCardElementsPanel --------------------------------------------------------------

bool RoleCardElementsPanel::Mobile() const {
  return isMobilePlatform ? isMobilePlatform() : HomeServicesSeams::Application().IsMobilePlatform();
}

void RoleCardElementsPanel::Start() {
  subs_ += RolesGame().Interface().OnTrigger.Subscribe(
      [this](InterfaceTrigger trigger) { HandleInterfaceTrigger(trigger); });
  if (GameObservations* store = RolesGame().Store())
    subs_ += store->gameInfo.OnDataChanged.Subscribe([this](const std::shared_ptr<GameInfo>& info) {
      if (info) HandleOnGameInfoChanged(*info);
    });
  // The card starts closed on a mobile platform and open elsewhere, and either call also sets the
  // shared open flag.
  if (Mobile())
    Hide();
  else
    Show();
}

void RoleCardElementsPanel::SetShown(bool shown) {
  // The animator is used only if the card also has a special-ability object; otherwise the canvas
  // group is switched.
  if (card && card->specialAbilityPanelGO && m_animator) {
    m_animator->SetInteger("State", shown ? 1 : 0);
  } else {
    ShowGroup(panelCanvas.Get(), shown);
  }
  RolesGame().Interface().IsRoleCardOpen.Set(shown);
  m_isShowing = shown;
}

void RoleCardElementsPanel::Show() { SetShown(true); }
void RoleCardElementsPanel::Hide() { SetShown(false); }

// On a desktop only the card's own trigger counts, and it flips the shared flag, not m_isShowing.
// On a mobile platform the panels in rightSideUIs share the space: the card's own trigger flips
// it, another listed trigger closes it if open, and an unlisted one is ignored.
void RoleCardElementsPanel::HandleInterfaceTrigger(InterfaceTrigger trigger) {
  GameInterfaceService& hub = RolesGame().Interface();
  if (!Mobile()) {
    if (trigger == InterfaceTrigger::TOGGLE_ROLE_CARD) SetShown(!hub.IsRoleCardOpen.Data());
    return;
  }
  const auto& right = hub.rightSideUIs;
  if (std::find(right.begin(), right.end(), trigger) == right.end()) return;
  if (trigger == InterfaceTrigger::TOGGLE_ROLE_CARD)
    SetShown(!m_isShowing);
  else if (m_isShowing)
    Hide();
}

// Where the two states differ, this panel's own state wins and is written to the shared flag.
void RoleCardElementsPanel::ValidateVisibility() {
  GameInterfaceService& hub = RolesGame().Interface();
  if (hub.IsRoleCardOpen.Data() != m_isShowing) hub.IsRoleCardOpen.Set(m_isShowing);
}

void RoleCardElementsPanel::HandleOnGameInfoChanged(const GameInfo& info) {
  if (Mobile() || info.gamePhase != GamePhase::PLAY) return;
  const UserSettings* settings = RolesGame().Settings();
  const bool keep = keepUIOpen ? keepUIOpen() : (settings && settings->KeepUIOpen);
  const PlayPhase phase = info.playPhase;
  // An empty answer means the phase asks for no change, which differs from an answer of false,
  // which closes the card. The helper is a member because it is consulted again at later phases.
  const std::optional<bool> shown = announcements_.OnPlayPhase(phase, m_isShowing, keep);
  if (shown) SetShown(*shown);
  if (phase == PlayPhase::WHO_DIED_AND_HOW || phase == PlayPhase::DISCUSSION || phase == PlayPhase::NIGHT_START ||
      phase == PlayPhase::PRE_DISCUSSION)
    ValidateVisibility();
}

// ---- GoodEvilImageSwapper ---------------------------------------------------------------

void GoodEvilImageSwapper::Start() {
  if (!baseOnMyIdentity) return;
  if (GameSimulation* sim = RolesGame().Game().GetCurrentGameSim())
    subs_ += sim->myIdentity.OnChanged.Subscribe([this](const std::shared_ptr<PlayerIdentityData>& identity) {
      if (identity) UpdateImage(*identity);
    });
}

// Draws the current identity on enabling, without waiting for a change. With no role yet the image
// keeps its sprite.
void GoodEvilImageSwapper::OnEnable() {
  GameSimulation* sim = RolesGame().Game().GetCurrentGameSim();
  if (sim && sim->myIdentity.Data() && sim->myIdentity.Data()->role != Role::NONE) UpdateImage(*sim->myIdentity.Data());
}

void GoodEvilImageSwapper::Show(bool good) {
  if (targetImage) targetImage->SetSprite(good ? goodSprite : evilSprite);
}

void GoodEvilImageSwapper::UpdateImage(const PlayerIdentityData& identity) {
  if (baseOnMyIdentity) Show(identity.faction == FactionType::ZERA);
}

// Not tied to baseOnMyIdentity, so an explicit role is drawn in either mode.
void GoodEvilImageSwapper::UpdateImage(Role role) { Show(RoleExtensions::GetFaction(role) == FactionType::ZERA); }

// Ignored by a swapper that follows the local identity. A record without a role shows the good
// picture.
void GoodEvilImageSwapper::UpdateImage(const KillRecord& record) {
  if (baseOnMyIdentity) return;
  Show(record.playerRole == Role::NONE || RoleExtensions::GetFaction(record.playerRole) == FactionType::ZERA);
}

// A kill record takes precedence over the known roles, and the first one matching the player ends
// the search. A player found in neither, or a missing game, gets the good picture.
void GoodEvilImageSwapper::UpdateImage(int32_t playerId) {
  GameSimulation* sim = RolesGame().Game().GetCurrentGameSim();
  if (sim == nullptr) return Show(true);
  for (const auto& record : sim->killRecords.Data())
    if (record && record->playerId == playerId) return UpdateImage(*record);
  const auto& known = sim->knownRolesAndFactions.Data();
  if (auto found = known.find(playerId); found != known.end()) return UpdateImage(found->second.first);
  Show(true);
}
