/*
 * Shows the players of a running game as a list of rows and turns clicks on them into menu choice
 * messages, player clicks and role clicks. The panel refills its rows from the simulation's
 * observations when the phase or a night choice changes, then shows or hides each row by the
 * selected filter. Rows also listen for themselves to votes, phase changes, icon overrides and
 * forced deselection. PlayerListRules decides what a tap means, who can be targeted and which
 * filter suits a phase; the code here gathers its inputs and applies its answers. Both classes
 * clear their subscriptions in OnDestroy, because the callbacks capture `this`.
 */
#include "client/roles/HxmAbilityPanel.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "client/game/GameInterfaceService.h"
#include "client/game/GameObservations.h"
#include "client/game/GameSimulation.h"
#include "client/game/PlayerEffectsService.h"
#include "client/roles/PlayerEffectPopup.h"
#include "client/roles/RolesGame.h"
#include "client/shell/ClientRoleExtensions.h"
#include "client/shell/FTUEService.h"
#include "client/shell/TextKeys.h"
#include "client/shell/TwitchService.h"
#include "client/ui/Tooltips.h"
#include "foundation/extensions/ClientExtensions.h"
#include "foundation/extensions/EngineExtensions.h"
#include "platform/core/PlatformLog.h"
#include "platform/core/Templates.h"
#include "platform/input/InputSource.h"
#include "platform/ui/RectTransform.h"
#include "rules/roles/RoleExtensions.h"

namespace {

// Lines go to the game's log while a game runs.
void Log(platform::LogLevel level, const std::string& text) {
  GameSimulation* sim = RolesGame().Game().GetCurrentGameSim();
  // Without a simulation there is no game logger, so the line goes to the platform log instead of
  // being dropped.
  if (!sim) return platform::PlatformLog(level, text);
  if (level == platform::LogLevel::Error)
    sim->logger().LogError(text);
  else if (level == platform::LogLevel::Warning)
    sim->logger().LogWarning(text);
  else
    sim->logger().Log(text);
}

// Called inside the click callbacks, so it reports the keys held at the moment of the click and
// not those held when the row was wired.
PlayerRowClick::ModifierKeys HeldKeys() {
  using platform::input::KeyCode;
  const platform::input::IInputSource& input = platform::input::CurrentInput();
  return {input.GetKey(KeyCode::LeftShift), input.GetKey(KeyCode::RightShift), input.GetKey(KeyCode::LeftControl),
          input.GetKey(KeyCode::RightControl)};
}

}  // namespace

// ---- the row ----------------------------------------------------------------------------------

void HxmAbilityPanelListItem::Awake() {
  // One lambda wires every clickable area of the row: the role icon leads to OnClickRoleButton,
  // the name and the headshot to OnClickPlayer. An area the template leaves out is skipped.
  auto wire = [this](RightClickable* area, bool role) {
    if (!area) return;
    subscriptions_ += area->onLeftClick().Subscribe([this, role] {
      role ? OnClickRoleButton(PointerButton::Left, HeldKeys()) : OnClickPlayer(PointerButton::Left, HeldKeys());
    });
    subscriptions_ += area->onRightClick().Subscribe([this, role] {
      role ? OnClickRoleButton(PointerButton::Right, HeldKeys()) : OnClickPlayer(PointerButton::Right, HeldKeys());
    });
  };
  wire(playerNameButton.Get(), false);
  wire(playerHeadshotButton.Get(), false);
  wire(roleIconButton.Get(), true);
  for (FWK_Button* button : {choice1Button.Get(), choice2Button.Get()}) {
    if (!button) continue;
    // Worked out while wiring and copied into the callback, so each button keeps its own answer
    // after the loop has moved on.
    const bool first = button == choice1Button.Get();
    subscriptions_ += button->onClick().Subscribe([this, first] { first ? OnClickChoice1() : OnClickChoice2(); });
    if (FWK_ButtonGroup* group = button->buttonGroup.Get()) group->RegisterButtonWithGroup(*button);
  }
  // Must be read before SetData first recolours the label. SetData puts this colour back when the
  // row shows a living player, so it has to be the template's own colour and not the one for the
  // dead.
  if (playerName) aliveNameColor_ = playerName->color();
  SetActive(voteTally, false);
  ClearEffectImage(effectImage1.Get());
  ClearEffectImage(effectImage2.Get());
  ShowGroup(choice1ButtonCanvasGroup.Get(), true);
  ShowGroup(choice2ButtonCanvasGroup.Get(), true);
  SetActive(choice1Button, false);
  SetActive(choice2Button, false);
  // These subscriptions are made once, here. A row that wakes without a simulation therefore
  // follows no votes, phases or overrides later on.
  if (GameSimulation* sim = RolesGame().Game().GetCurrentGameSim()) {
    subscriptions_ += sim->onSomeoneVoted.Subscribe([this] { UpdateMyVotingTally(); });
    subscriptions_ += sim->observations->gameInfo.OnDataChanged.Subscribe(
        [this](const std::shared_ptr<GameInfo>& info) { OnGameInfoChanged(*info); });
    subscriptions_ += sim->playPhaseState.OnChanged.Subscribe([this](const PlayPhaseState&) { HandlePlayPhaseChanged(); });
    subscriptions_ += sim->abilityIconAndVerbOverride.OnChanged.Subscribe(
        [this](OverrideAbilityType value) { HandleIconAndVerbOverride(value); });
    subscriptions_ += sim->deselectNightTarget.OnChanged.Subscribe([this](bool value) { HandleForceDeselect(value); });
  }
  UpdateMyVotingTally();
  // The row's own width is the full length of the vote bar, and every later share is taken from
  // it.
  if (const auto* rect = gameObject()->GetComponent<platform::RectTransform>())
    _twitchVoteBarStartWidth = _twitchVoteBarTargetWidth = rect->sizeDelta().x;
}

namespace {
// Equal within a relative 1e-6 of the larger magnitude, and never finer than eight times the
// smallest positive float.
bool Approximately(float a, float b) {
  // With 200 and 200.0001 the difference of about 0.0001 is below the tolerance of 0.0002, so they
  // count as equal. The floor matters at zero: the comparison is strict, so without it 0 and 0
  // would not be equal.
  return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), std::numeric_limits<float>::min() * 8);
}
}  // namespace

// Sets only the goal; StepTwitchVoteBar moves the width towards it. With a row 300 wide, a share
// of 0.25 gives a target of 75. A share of zero hides the bar at once, without waiting for it to
// shrink.
void HxmAbilityPanelListItem::SetTwitchVoteBar(float pct) {
  twitchVoteShare_ = pct;
  SetActive(twitchVoteBar, !Approximately(pct, 0));
  _twitchVoteBarTargetWidth = _twitchVoteBarStartWidth * pct;
}

// Moves the bar one step of `deltaSeconds` towards its target width. It has to be called
// repeatedly for the bar to arrive, and does nothing for a row without a bar.
void HxmAbilityPanelListItem::StepTwitchVoteBar(float deltaSeconds) {
  platform::RectTransform* rect = _twitchVoteBarRect.Get();
  if (!rect) return;
  platform::Vector2 size = rect->sizeDelta();
  // Close enough counts as arrived: the exact target is written, so the width does not keep
  // creeping by tiny amounts.
  if (Approximately(size.x, _twitchVoteBarTargetWidth)) {
    size.x = _twitchVoteBarTargetWidth;
  } else {
    platform::Vector3 width;
    // SmoothDamp works on vectors, so the width travels in x with the other axes at zero. The
    // velocity goes in and comes back changed; it is kept for the next step, because restarting
    // from zero each time would make the motion stutter.
    platform::Vector3 velocity{_twitchVoteCurrentVelocity, 0, 0};
    ExtensionMethods::SmoothDamp(width, {size.x, 0, 0}, {_twitchVoteBarTargetWidth, 0, 0}, velocity, _twitchVoteInterpTime,
                                 _twitchVoteInterpMaxSpeed, deltaSeconds);
    _twitchVoteCurrentVelocity = velocity.x;
    size.x = width.x;
  }
  rect->SetSizeDelta(size);
}

void HxmAbilityPanelListItem::OnDestroy() {
  subscriptions_.Clear();
  popupEffects.clear();
  ClearEffectImage(effectImage1.Get());
  ClearEffectImage(effectImage2.Get());
}

// Refills the row for a seat. It runs again and again on the same row, so it first hides the halo,
// the role text and the tally that the previous fill may have left showing. When there is no
// simulation, or the local player's role has no entry in the role data, it returns after the name,
// picture and halo are set and leaves the choice buttons as they were.
void HxmAbilityPanelListItem::SetData(int32_t position, const std::string& name, const std::string& headshot,
                                      bool hasChoice1, bool hasChoice2, bool isAlive) {
  const GameView game = RolesGame().Game();
  // `name` comes escaped for rich text from the simulation.
  if (playerName) {
    playerName->SetText(name);
    playerName->SetColor(isAlive ? aliveNameColor_ : deadPlayerNameColor);
  }
  if (playerHeadshot) playerHeadshot->SetSprite(headshot.empty() ? nullptr : platform::Sprite::Create(headshot, {96, 96}));
  characterPosition = position;
  // Seats count from 0 and labels from 1, so position 0 shows "1.".
  if (playerNumber) playerNumber->SetText(std::to_string(position + 1) + ".");
  SetActive(halo.Get(), false);
  SetActive(playerRoleText, false);
  SetActive(voteTally, false);
  if (!isAlive) SetActive(halo.Get(), true);

  GameSimulation* sim = game.GetCurrentGameSim();
  const PlayerIdentityData identity = game.GetMyCurrentIdentity();
  const UIRoleDataInstance* entry = uiRoleData ? UIRoleData::Find(uiRoleData->roleDataList, identity.role) : nullptr;
  if (!entry || !sim) return;
  const PlayPhase phase = game.GetCurrentPlayPhase();
  // The rules can answer with two values: one to show on the buttons now, and optionally one to
  // keep in the simulation for later fills. The kept one is written only when it is present.
  const PlayerListRules::RowOverride worked =
      PlayerListRules::WorkOutOverride(phase, identity.role, sim->observations->roleCardObservation.Data->powerUp,
                                       game.IsFullMoonNight(), sim->abilityIconAndVerbOverride.Data());
  if (worked.store) sim->StoreAbilityIconOverride(*worked.store);
  OverrideIconAndText(worked.value);

  // During voting phases these two roles use the ordinary layout like everyone else.
  const bool special = (identity.role == Role::NECROMANCER || identity.role == Role::RETRIBUTIONIST) &&
                       !PlayerListRules::IsVotingPhase(phase);
  if (!special) {
    // The canvas groups are made visible again before the objects are switched, because the other
    // branch may have hidden a button through its group. Without this, such a button would be
    // active and still not seen.
    ShowGroup(choice1ButtonCanvasGroup.Get(), true);
    ShowGroup(choice2ButtonCanvasGroup.Get(), true);
    SetActive(choice1Button, hasChoice1);
    SetActive(choice2Button, hasChoice2);
  } else {
    // These two keep both buttons in place and only hide the unusable one.
    SetActive(choice1Button, true);
    SetActive(choice2Button, true);
    ShowGroup(choice1ButtonCanvasGroup.Get(), hasChoice1);
    ShowGroup(choice2ButtonCanvasGroup.Get(), hasChoice2);
  }
}

// Puts the verbs and icons for the local player's role on both choice buttons. When the rules give
// no face for a button, that button keeps the text and icon it already has.
void HxmAbilityPanelListItem::OverrideIconAndText(OverrideAbilityType overrideType) {
  const PlayerIdentityData identity = RolesGame().Game().GetMyCurrentIdentity();
  const UIRoleDataInstance* entry = uiRoleData ? UIRoleData::Find(uiRoleData->roleDataList, identity.role) : nullptr;
  if (!entry) return;
  if (!choice1Sprite) Log(platform::LogLevel::Error, "choice1Sprite was null");
  const PlayerListRules::ButtonFaces faces =
      PlayerListRules::FacesFor(overrideType, *entry, *uiRoleData, identity.role, identity.role);
  if (faces.first) ApplyFace(*faces.first, choice1Text.Get(), choice1Sprite.Get(), choice1Face);
  if (faces.second) ApplyFace(*faces.second, choice2Text.Get(), choice2Sprite.Get(), choice2Face);
}

void HxmAbilityPanelListItem::ApplyFace(const PlayerListRules::ButtonFace& face, platform::TextLabel* text,
                                        platform::Image* sprite, PlayerListRules::ButtonFace& shown) {
  // The face is recorded even when the label or the image is missing, so the stored face matches
  // what the rules last asked for. An empty icon path clears the picture instead of asking for a
  // sprite with no name.
  shown = face;
  if (text) text->SetText(l10n(face.verbKey));
  if (sprite) sprite->SetSprite(face.icon.empty() ? nullptr : platform::Sprite::Create(face.icon, {64, 64}));
}

// Carries out a tap that PlayerListRules has already judged. The local effects, which are the
// altering target and dropping the special ability, happen even when nothing is to be sent or
// there is no network. Only the message needs both.
void HxmAbilityPanelListItem::Send(const PlayerListRules::ChoiceTap& tap) {
  GameSimulation* sim = RolesGame().Game().GetCurrentGameSim();
  if (!sim) return;
  if (tap.setAltering) sim->SelectPlayerForAltering(tap.target);
  if (tap.deselectSpecialAbility) DeselectSpecialAbility();
  if (!tap.send || !sim->context().network) return;
  MenuChoiceMessage message;
  message.choiceType = tap.type;
  message.choiceMode = tap.mode;
  message.targetIndex = tap.target;
  sim->context().network->Send(message);
}

// The first choice depends on the phase and on the local player's seat and role as well as on the
// button's selected state, whereas the second needs only the seat and the state. A missing button
// counts as not selected.
void HxmAbilityPanelListItem::OnClickChoice1() {
  const GameView game = RolesGame().Game();
  const bool selected = choice1Button && choice1Button->selected();
  Log(platform::LogLevel::Info, "OnClickChoice1 for characterPosition " + std::to_string(characterPosition) + " state " +
                (selected ? "True" : "False"));
  PlaySound(kClickSound);
  Send(PlayerListRules::FirstChoiceTap(characterPosition, selected, game.GetCurrentPlayPhase(), game.GetMyPosition(),
                                       game.GetMyRole()));
}

void HxmAbilityPanelListItem::OnClickChoice2() {
  Log(platform::LogLevel::Info, "OnClickChoice2 for characterPosition " + std::to_string(characterPosition));
  PlaySound(kClickSound);
  Send(PlayerListRules::SecondChoiceTap(characterPosition, choice2Button && choice2Button->selected()));
}

void HxmAbilityPanelListItem::DeselectSpecialAbility() {
  if (GameSimulation* sim = RolesGame().Game().GetCurrentGameSim()) sim->DeselectSpecialAbility();
}

// Acts only on a true value. Deselecting also resets the animator's "Selected" trigger, since a
// trigger still waiting would play the selected state after the button was released. The signal is
// then taken from the simulation, even by a row that has no first button.
void HxmAbilityPanelListItem::HandleForceDeselect(bool deselect) {
  if (!deselect) return;
  if (choice1Button) {
    choice1Button->Deselect();
    if (platform::Animator* animator = choice1Button->animator()) animator->ResetTrigger("Selected");
  }
  if (GameSimulation* sim = RolesGame().Game().GetCurrentGameSim())
    sim->TakeAbilitySignal(GameSimulation::AbilitySignal::DeselectNightTarget);
}

void HxmAbilityPanelListItem::HandlePlayPhaseChanged() {
  // A selection belongs to the phase it was made in, so both buttons are released when the phase
  // changes. No message is sent from here.
  for (FWK_Button* button : {choice1Button.Get(), choice2Button.Get()})
    if (button && button->selected()) button->Deselect();
}

void HxmAbilityPanelListItem::OnGameInfoChanged(const GameInfo& info) {
  // Only the change to the results clears the tally; any other game phase leaves it to
  // UpdateMyVotingTally.
  if (info.gamePhase != GamePhase::RESULTS || !voteTally) return;
  voteTally->SetText("");
  SetActive(voteTally, false);
}

// Counts the votes afresh from the observations on every vote event instead of adding one, so a
// changed or withdrawn vote comes out right. A sum of 3 shows "3"; a sum of 0 hides the label, and
// its old text stays unseen beneath.
void HxmAbilityPanelListItem::UpdateMyVotingTally() {
  GameSimulation* sim = RolesGame().Game().GetCurrentGameSim();
  const int32_t sum = sim ? PlayerListRules::VoteTally(*sim->observations, characterPosition) : 0;
  if (!voteTally) return;
  if (sum > 0) voteTally->SetText(std::to_string(sum));
  SetActive(voteTally, sum > 0);
}

void HxmAbilityPanelListItem::SetKnownRole(Role role, FactionType faction) {
  // Stored before the early return, because the filters and OnClickRoleButton read it even when
  // the row has no label. NONE and UNKNOWN are stored too, but leave the label untouched.
  playerRole = role;
  if (role == Role::NONE || role == Role::UNKNOWN || !playerRoleText) return;
  // A hidden or stoned role shows in the colour of its own faction.
  if (role == Role::HIDDEN || role == Role::STONED) faction = RoleExtensions::GetFaction(role);
  playerRoleText->SetText("<color=" + std::string(ClientRoleExtensions::GetFactionColor(faction)) + ">(" +
                          ClientRoleExtensions::ToDisplayString(role) + ")</color>");
  SetActive(playerRoleText, true);
}

void HxmAbilityPanelListItem::ClearEffectImage(platform::Image* image) {
  if (!image) return;
  image->gameObject()->SetActive(false);
}

void HxmAbilityPanelListItem::Iconify(platform::Image* image, const PlayerEffectInfo& effect) {
  if (!image) return;
  image->SetSprite(effect.sprite.empty() ? nullptr : platform::Sprite::Create(effect.sprite, {48, 48}));
  image->gameObject()->SetActive(true);
  TooltipTrigger* tooltip = image->gameObject()->GetComponent<TooltipTrigger>();
  // The tooltip may be missing on an icon used before: SetEffects destroys the one on the first
  // icon when the effects fold, and a later, shorter list needs it again.
  if (!tooltip) tooltip = image->gameObject()->AddComponent<TooltipTrigger>();
  tooltip->LookupKey = TextKeys::Numbered(TextKeys::kEffectTooltip, static_cast<int32_t>(effect.effectType));
}

// Rebuilds both effect icons from the full list of a player's effects, so a call replaces what was
// shown and never adds to it. `popupEffects` is filled only in the folded case and is otherwise
// empty.
void HxmAbilityPanelListItem::SetEffects(const PlayerEffects& effects) {
  popupEffects.clear();
  std::vector<PlayerEffectInfo> entries;
  if (!effects.effects.empty()) {
    // An effect the service does not know is left out, so `entries` can be shorter than the list
    // received.
    const PlayerEffectsService& service = RolesGame().PlayerEffects();
    for (EffectType type : effects.effects)
      if (const PlayerEffectInfo* info = service.GetEffect(type)) entries.push_back(*info);
  }
  // Lower priority values come first. The sort is stable, so equal ones keep their received order:
  // priorities 5, 1, 5 become 1, then the two fives as they came.
  std::stable_sort(entries.begin(), entries.end(),
                   [](const PlayerEffectInfo& a, const PlayerEffectInfo& b) { return a.priority < b.priority; });
  // Three or more fold into one icon that lists them all, beside the second one.
  const bool folded = effects.effects.size() >= 3;
  platform::Image* first = effectImage1.Get();
  platform::Image* second = effectImage2.Get();
  // Cleared before the early return, so a row whose effects have ended shows no icons.
  ClearEffectImage(first);
  ClearEffectImage(second);
  if (entries.empty()) return;
  if (!folded) {
    Iconify(first, entries[0]);
    if (entries.size() > 1) Iconify(second, entries[1]);
    return;
  }
  popupEffects = entries;
  if (first) {
    // The conditional yields a temporary copy, since one of its branches is a fresh value; binding
    // it to a const reference keeps it alive to the end of the block. Without a catalog the sprite
    // is empty and the icon is shown with no picture.
    const PlayerEffectInfo& collapsed =
        RolesGame().PlayerEffects().catalog ? RolesGame().PlayerEffects().catalog->collapsedEffect : PlayerEffectInfo{};
    first->SetSprite(collapsed.sprite.empty() ? nullptr : platform::Sprite::Create(collapsed.sprite, {48, 48}));
    first->gameObject()->SetActive(true);
    // The folded icon stands for several effects, so a tooltip left over from a single one would
    // describe it wrongly.
    if (TooltipTrigger* tooltip = first->gameObject()->GetComponent<TooltipTrigger>()) platform::Object::Destroy(tooltip);
  }
  if (entries.size() > 1) Iconify(second, entries[1]);
}

// The panel gives the same popup to all its rows, so the effects of the row shown before are
// cleared before this row's are added. The popup then moves down to the row at 35 units a seat:
// seat 0 puts it at -60 and seat 3 at -105 - 60 = -165.
void HxmAbilityPanelListItem::ShowEffectPopup() {
  PlayerEffectPopup* popup = playerEffectPopup.Get();
  if (!popup) return;
  popup->gameObject()->SetActive(true);
  popup->ClearEffects();
  for (const PlayerEffectInfo& effect : popupEffects) popup->AddEffect(effect);
  if (auto* rect = popup->gameObject()->GetComponent<platform::RectTransform>())
    rect->SetAnchoredPosition({-10, -35.0f * static_cast<float>(characterPosition) - 60});
}

void HxmAbilityPanelListItem::HideEffectPopup() { SetActive(playerEffectPopup, false); }

// A middle click is dropped before the sound. For the other buttons the sound plays even if the
// seat has no player or the rules turn the click into nothing, in which case no click is
// broadcast.
void HxmAbilityPanelListItem::OnClickPlayer(PointerButton button, PlayerRowClick::ModifierKeys keys) {
  if (button == PointerButton::Middle) return;
  PlaySound(kClickSound);
  const DiscussionPlayerState* player = RolesGame().Game().GetDiscussionPlayerByPosition(characterPosition);
  if (!player) return;
  if (auto click = PlayerRowClick::RowClick(*player, button, keys))
    RolesGame().Interface().BroadcastPlayerClicked(*click);
}

void HxmAbilityPanelListItem::OnClickRoleButton(PointerButton button, PlayerRowClick::ModifierKeys keys) {
  if (button == PointerButton::Middle) return;
  // A role that is not known has nothing to open, so the click is answered with the error sound
  // and goes no further.
  if (playerRole == Role::NONE || playerRole == Role::UNKNOWN) {
    PlaySound(kErrorSound);
    return;
  }
  PlaySound(kClickSound);
  RoleClickData click =
      RoleClickRouting::FromLink(playerRole, button, {keys.leftShift, keys.rightShift, keys.leftControl, keys.rightControl});
  click.isMention = false;  // the row's role opens the card, never a mention
  RolesGame().Interface().BroadcastRoleClicked(click);
}

// ---- the panel --------------------------------------------------------------------------------

void HxmAbilityPanel::Start() {
  SetActive(votingTutorialTip.Get(), false);
  SetActive(nightTutorialTip.Get(), false);
  // Role data set before Start is kept; otherwise it is loaded here. This has to come before the
  // first AddRow, which hands the rows a pointer to it.
  if (!uiRoleData) uiRoleData = UIRoleData::Load();
  GameSimulation* sim = RolesGame().Game().GetCurrentGameSim();
  hasGame_ = sim != nullptr;
  if (sim) {
    GameObservations& store = *sim->observations;
    subscriptions_ += sim->playPhaseState.OnChanged.Subscribe([this](const PlayPhaseState&) { HandlePlayPhaseChanged(); });
    for (PlayerEffectsObservation& effects : store.playerEffects)
      subscriptions_ += effects.OnDataChanged.Subscribe(
          [this](const std::shared_ptr<PlayerEffects>& data) { HandlePlayerEffectsChanged(*data); });
    subscriptions_ += sim->knownRolesAndFactions.OnChanged.Subscribe([this](const auto&) { HandleKnownRolesChanged(); });
    // Only the two night ability choices are followed. A type with no observation in the map at
    // this point gets no subscription.
    for (MenuChoiceType type : {MenuChoiceType::NightAbility, MenuChoiceType::NightAbility2})
      if (auto it = store.menuChoiceObservations.find(type); it != store.menuChoiceObservations.end() && it->second)
        subscriptions_ += it->second->OnDataChanged.Subscribe([this](const auto&) { HandleMenuChoiceChanged(); });
    // Old rows go first, then one blank row is added for each valid seat. CreateListItems below
    // gives the rows their seats and contents and applies the filter.
    Reset();
    for (const DiscussionPlayerObservation& player : store.discussionPlayers)
      if (player.Data->valid) AddRow();
    CreateListItems();
    SetActive(playerEffectPopup, false);
    SelectFilterButton(livingFilterBtn.Get());
  }
  // The tips for voting and night open only through this callback. CheckForTutorialTimings sends
  // the triggers and closes the tips, but does not open them itself.
  if (FTUEService* ftue = RolesGame().RunningFTUE())
    subscriptions_ += ftue->OnTutorialTrigger.Subscribe([this](TutorialTip tip) {
      if (tip == TutorialTip::Voting) SetActive(votingTutorialTip.Get(), true);
      if (tip == TutorialTip::NightAbility) SetActive(nightTutorialTip.Get(), true);
    });
  // A running streamer link hands over its viewers' hang votes; the bars follow every count.
  if (TwitchService* link = RolesGame().Twitch()) {
    TwitchService& twitch = *link;
    // A vote source or connection test that was set before Start is kept, and the service fills in
    // only what is missing.
    if (!hangVoteStats) hangVoteStats = &twitch.HangVoteStats.Get();
    if (!streamerLinkConnected) streamerLinkConnected = [&twitch] { return twitch.IsConnected(); };
    subscriptions_ += twitch.HangVoteStats.OnChanged.Subscribe([this](const TwitchHangVoteStats&) { FilterList(); });
  }
  for (auto [button, filter] : {std::pair{allFilterBtn.Get(), FilterType::SHOW_ALL},
                                {livingFilterBtn.Get(), FilterType::SHOW_LIVING},
                                {factionFilterBtn.Get(), FilterType::SHOW_FACTION},
                                {targetFilterBtn.Get(), FilterType::SHOW_TARGETABLE},
                                {graveyardFilterBtn.Get(), FilterType::SHOW_DEAD}}) {
    if (!button) continue;
    // The filter is copied under a new name because C++17 does not let a lambda capture a
    // structured binding directly.
    subscriptions_ += button->onClick().Subscribe([this, f = filter] {
      switch (f) {
        case FilterType::SHOW_ALL: OnClickFilterAll(); break;
        case FilterType::SHOW_LIVING: OnClickFilterLiving(); break;
        case FilterType::SHOW_FACTION: OnClickFilterFaction(); break;
        case FilterType::SHOW_DEAD: OnClickFilterGraveyard(); break;
        // SHOW_TARGETABLE, the one filter of the table above without a case of its own, lands
        // here.
        default: OnClickFilterTargets(); break;
      }
    });
  }
}

void HxmAbilityPanel::OnDestroy() { subscriptions_.Clear(); }

void HxmAbilityPanel::SelectFilterButton(FWK_Button* button) {
  // Select flips the selection, so a held one is not selected again.
  if (button && !button->selected()) button->Select();
}

void HxmAbilityPanel::OnClickFilter(const char* logLine, FilterType filter) {
  Log(platform::LogLevel::Info, logLine);
  // Stored first, because FilterList takes the filter from this member and not from an argument.
  selectedFilter = filter;
  FilterList();
}

// Destroys the row objects as well as emptying the list. Rows added afterwards start again at
// index 0, which CreateListItems needs to match rows to seats.
void HxmAbilityPanel::Reset() {
  for (const auto& row : playerListPlayers)
    if (row) platform::Object::Destroy(row->gameObject());
  playerListPlayers.clear();
}

// Adds one blank row; it has no seat until SetData runs. If the template cannot be created or has
// no row component, nothing is added and the list keeps its size.
void HxmAbilityPanel::AddRow() {
  platform::GameObject* parent = listParent ? listParent.Get() : gameObject();
  platform::GameObject* object = platform::Templates::Instantiate(itemTemplateKey, parent->transform());
  auto* row = object ? object->GetComponent<HxmAbilityPanelListItem>() : nullptr;
  if (!row) return;
  // The row gets a pointer to the panel's own role data and not a copy, so that data must stay in
  // place as long as the rows use it.
  row->uiRoleData = uiRoleData ? &*uiRoleData : nullptr;
  row->playerEffectPopup = playerEffectPopup.Get();
  for (auto [button, group] : {std::pair{row->choice1Button.Get(), choice1Group.Get()}, {row->choice2Button.Get(), choice2Group.Get()}})
    if (button && group && !button->buttonGroup) {
      // Only a button without a group gets the panel's. The first buttons of such rows thus share
      // one group and the second buttons another, which ties the same choice together across the
      // list.
      button->buttonGroup = group;
      group->RegisterButtonWithGroup(*button);
    }
  object->SetActive(true);
  playerListPlayers.emplace_back(row);
}

// Refills the rows in place and creates some only when the list is empty, in which case it goes by
// connected seats. Row i is filled from seat i, so the rows must stand in seat order from 0.
void HxmAbilityPanel::CreateListItems() {
  GameSimulation* sim = RolesGame().Game().GetCurrentGameSim();
  if (!sim) return;
  GameObservations& store = *sim->observations;
  if (playerListPlayers.empty())
    for (const DiscussionPlayerObservation& player : store.discussionPlayers)
      if (player.Data->connected) AddRow();
  if (playerListPlayers.empty()) {
    Log(platform::LogLevel::Error, "HxmAbilityPanel line 344 - no discussion players available to CreateListItems from");
    return;
  }
  // Built once for the whole pass, so every row is judged against the same choices.
  const PlayerListRules::ChoiceLists lists = PlayerListRules::ChoiceLists::From(store);
  const PlayPhase phase = RolesGame().Game().GetCurrentPlayPhase();
  for (size_t i = 0; i < store.discussionPlayers.size(); ++i) {
    const DiscussionPlayerState& player = *store.discussionPlayers[i].Data;
    if (!player.valid) continue;
    if (i >= playerListPlayers.size()) {
      Log(platform::LogLevel::Warning, "Index out of bounds. i: " + std::to_string(i) +
                           " playerListPlayers.Count: " + std::to_string(playerListPlayers.size()));
      return;
    }
    HxmAbilityPanelListItem* row = playerListPlayers[i].Get();
    if (!row) continue;
    const auto seat = static_cast<int32_t>(i);
    row->SetData(seat, sim->GetDisplayName(seat), sim->GetPlayerHeadshot(seat),
                 PlayerListRules::HasFirstButton(seat, phase, lists), PlayerListRules::HasSecondButton(seat, lists),
                 player.alive);
    // Has to follow SetData, which hides the role text; a role already known is shown again here
    // on every refill.
    const auto& known = sim->knownRolesAndFactions.Data();
    if (auto it = known.find(player.position); it != known.end()) row->SetKnownRole(it->second.first, it->second.second);
    row->SetEffects(*store.playerEffects[i].Data);
  }
  // Comes last, because the filter reads the seats and roles that the loop has just written to the
  // rows.
  FilterList();
}

// Searches by the seat SetData gave the row and not by its place in the list. The result is null
// when no row holds that seat, and callers have to check for it.
HxmAbilityPanelListItem* HxmAbilityPanel::RowAt(int32_t seat) const {
  for (const auto& row : playerListPlayers)
    if (row && row->characterPosition == seat) return row.Get();
  return nullptr;
}

// Nobody is targetable without a simulation, and a seat with no player is passed on as not alive.
// The choice lists are built anew on each call, so the answer follows the latest observations.
bool HxmAbilityPanel::IsPlayerTargetable(int32_t position) const {
  const GameView game = RolesGame().Game();
  GameSimulation* sim = game.GetCurrentGameSim();
  if (!sim) return false;
  const DiscussionPlayerState* player = sim->observations->GetDiscussionPlayer(position);
  return PlayerListRules::IsTargetable(position, game.GetCurrentPlayPhase(), game.GetMyPosition(),
                                       player && player->alive, PlayerListRules::ChoiceLists::From(*sim->observations));
}

// Updates the vote bars and then decides for every row whether it shows. It changes neither the
// selected filter nor the filter buttons, so it can be run again after any change of data.
void HxmAbilityPanel::FilterList() {
  const GameView game = RolesGame().Game();
  // All bars go to zero first, so a seat that is absent from the new shares loses its old bar.
  for (const auto& row : playerListPlayers)
    if (row) row->SetTwitchVoteBar(0);
  // Stale counts of a link that dropped show no bars.
  const bool linkConnected = streamerLinkConnected && streamerLinkConnected();
  if (hangVoteStats)
    for (auto [seat, share] :
         PlayerListRules::HangVoteShares(*hangVoteStats, linkConnected, game.GetCurrentPlayPhase()))
      if (HxmAbilityPanelListItem* row = RowAt(seat)) row->SetTwitchVoteBar(share);
  const FactionType myFaction = game.GetMyFaction();
  for (const auto& row : playerListPlayers) {
    if (!row) continue;
    const DiscussionPlayerState* player = game.GetDiscussionPlayerByPosition(row->characterPosition);
    PlayerListRules::RowFacts facts;
    facts.alive = player && player->alive;
    facts.knownRole = row->playerRole;
    // Worked out only for the filter that uses it, because each check builds the choice lists
    // again. Under the other filters this fact is false whatever the seat's real state.
    facts.targetable = selectedFilter == FilterType::SHOW_TARGETABLE && IsPlayerTargetable(row->characterPosition);
    row->gameObject()->SetActive(PlayerListRules::Admits(selectedFilter, facts, myFaction));
  }
}

std::vector<int32_t> HxmAbilityPanel::ShownSeats() const {
  std::vector<int32_t> seats;
  // Goes by each row's own active flag, the one FilterList sets, and returns the seats in list
  // order.
  for (const auto& row : playerListPlayers)
    if (row && row->gameObject()->activeSelf()) seats.push_back(row->characterPosition);
  return seats;
}

// Closes the faction, target and graveyard buttons, then opens each one again as soon as a single
// seat fits it. The buttons for all and for the living are not touched. Without a simulation the
// three stay closed.
void HxmAbilityPanel::SetFilterAvailability() {
  const GameView game = RolesGame().Game();
  for (FWK_Button* button : {factionFilterBtn.Get(), targetFilterBtn.Get(), graveyardFilterBtn.Get()})
    if (button) button->SetInteractable(false);
  GameSimulation* sim = game.GetCurrentGameSim();
  if (!sim) return;
  const FactionType myFaction = game.GetMyFaction();
  for (const DiscussionPlayerObservation& observation : sim->observations->discussionPlayers) {
    const DiscussionPlayerState& player = *observation.Data;
    if (!player.valid) continue;
    HxmAbilityPanelListItem* row = RowAt(player.position);
    if (!row) {
      Log(platform::LogLevel::Warning, "Unable to retrieve playerListPlayer matching position " + std::to_string(player.position));
      continue;
    }
    // A seat counts for the faction filter only once its role is known, so the button does not
    // hint at a hidden member of the player's own faction.
    if (factionFilterBtn && PlayerListRules::IsRoleKnown(row->playerRole) &&
        RoleExtensions::GetFaction(row->playerRole) == myFaction)
      factionFilterBtn->SetInteractable(true);
    if (targetFilterBtn && IsPlayerTargetable(player.position)) targetFilterBtn->SetInteractable(true);
    if (graveyardFilterBtn && !player.alive) graveyardFilterBtn->SetInteractable(true);
  }
  // A filter that lost every row it could show falls back to the living.
  for (FWK_Button* button : {factionFilterBtn.Get(), targetFilterBtn.Get(), graveyardFilterBtn.Get()})
    if (button && button->selected() && !button->interactable() && livingFilterBtn) {
      // Reached only when the selected filter's button has just been left disabled, for example
      // the target filter when nobody can be targeted any more. One fallback is enough, so the
      // loop ends here.
      livingFilterBtn->ForceButtonClick();
      break;
    }
}

// Reads whether the target button is enabled, so SetFilterAvailability must have run for the new
// phase first. When the rules offer no filter the current one stays, and the rows are still
// filtered again.
void HxmAbilityPanel::SetAutoFilterByPhase() {
  const GameView game = RolesGame().Game();
  const PlayPhase statePhase = game.GetCurrentPlayPhaseState().playPhase;
  const PlayPhase infoPhase = game.GetCurrentPlayPhase();
  const bool targets = targetFilterBtn && targetFilterBtn->interactable();
  if (auto filter = PlayerListRules::AutoFilter(game.GetMyRole(), targets, statePhase, infoPhase, selectedFilter)) {
    selectedFilter = *filter;
    // Any automatic filter other than SHOW_TARGETABLE selects the button for the living.
    SelectFilterButton(*filter == FilterType::SHOW_TARGETABLE ? targetFilterBtn.Get() : livingFilterBtn.Get());
  }
  FilterList();
}

// Sends the tutorial trigger that fits the phase and closes the tip of an earlier one: the night
// tip when discussion begins, the voting tip when night falls. Nothing happens when no tutorial
// service is running.
void HxmAbilityPanel::CheckForTutorialTimings() {
  const GameView game = RolesGame().Game();
  FTUEService* running = RolesGame().RunningFTUE();
  if (!running) return;
  FTUEService& ftue = *running;
  switch (game.GetCurrentPlayPhase()) {
    case PlayPhase::DISCUSSION:
      SetActive(nightTutorialTip.Get(), false);
      ftue.SendTutorialTrigger(TutorialTip::LastWillAndMore);
      break;
    case PlayPhase::VOTING:
      ftue.SendTutorialTrigger(TutorialTip::Voting);
      break;
    case PlayPhase::NIGHT:
      // The night tip is triggered only if the player has someone to choose; an empty night list
      // sends nothing.
      if (GameSimulation* sim = game.GetCurrentGameSim();
          sim && !PlayerListRules::ChoiceLists::From(*sim->observations).night.empty())
        ftue.SendTutorialTrigger(TutorialTip::NightAbility);
      SetActive(votingTutorialTip.Get(), false);
      break;
    case PlayPhase::FIRST_DISCUSSION:
      ftue.SendTutorialTrigger(TutorialTip::RoleCard);
      break;
    default:
      break;
  }
}

// The order matters: availability reads the roles and seats of the refilled rows, and the
// automatic filter reads which buttons availability left enabled.
void HxmAbilityPanel::HandlePlayPhaseChanged() {
  CreateListItems();
  SetFilterAvailability();
  SetAutoFilterByPhase();
  CheckForTutorialTimings();
}

// Leaves out the automatic filter, so a change of choices within a phase keeps the filter the
// player picked, unless its button has just become unavailable.
void HxmAbilityPanel::HandleMenuChoiceChanged() {
  CreateListItems();
  SetFilterAvailability();
}

// Touches only rows whose seat is in the map; the others keep the role they have. The rows are not
// refilled, so names, buttons and effects stay as they are.
void HxmAbilityPanel::HandleKnownRolesChanged() {
  GameSimulation* sim = RolesGame().Game().GetCurrentGameSim();
  if (!sim) return;
  const auto& known = sim->knownRolesAndFactions.Data();
  for (const auto& row : playerListPlayers)
    if (row)
      if (auto it = known.find(row->characterPosition); it != known.end())
        row->SetKnownRole(it->second.first, it->second.second);
}

void HxmAbilityPanel::HandlePlayerEffectsChanged(const PlayerEffects& effects) {
  // The effects carry their own seat, so the row is found by that and not by which observation
  // fired. An update for a seat without a row is logged and dropped.
  if (HxmAbilityPanelListItem* row = RowAt(effects.playerPosition))
    row->SetEffects(effects);
  else
    Log(platform::LogLevel::Warning, "Got effect for invalid player");
}
