/*
 * Plays out the who-died messages of the game simulation. Two classes subscribe to the same
 * message: WhoDiedAndHowPanel turns a subphase into an animator state, queued tombstone lines and
 * read-only notes, while WhoDiedAndHowController handles the music and the pirate's props. The
 * panel's handlers queue lines and set a timeout; its Update later hands the lines to the
 * tombstone and hides a timed note. The current player number ties a subphase to its kill record,
 * so it is stored before a handler runs.
 */
#include "client/cinematics/overlays/WhoDiedAndHowPanel.h"

#include <algorithm>
#include <cctype>
#include <optional>

#include "client/cinematics/CinematicsTextKeys.h"
#include "client/game/GameServices.h"
#include "client/game/Gamewise.h"
#include "client/game/NoteRules.h"
#include "client/game/ProfanityFilterService.h"
#include "client/game/RichText.h"
#include "client/shell/ClientRoleExtensions.h"
#include "client/shell/HomeLocalizationService.h"
#include "client/shell/HomeServices.h"
#include "client/shell/Service.h"
#include "client/shell/TextKeys.h"
#include "client/shell/account/HomeUserService.h"
#include "client/shell/audio/HomeAudioService.h"
#include "client/shell/catalogs/CatalogSupport.h"
#include "client/world/cast/CastWorld.h"
#include "client/world/cast/HxmCharacter.h"
#include "foundation/extensions/EngineExtensions.h"
#include "foundation/settings/UserSettings.h"
#include "foundation/text/Replace.h"
#include "platform/core/AnimationCurve.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/PlatformLog.h"
#include "platform/core/Transform.h"
#include "platform/ui/RectTransform.h"
#include "protocol/game/EventMessages.h"
#include "rules/records/KillReasons.h"
#include "rules/records/Tuning.h"
#include "rules/KnownValues.h"

namespace {

void Log(platform::LogLevel level, const std::string& text) { platform::PlatformLog(level, text); }

void Show(platform::CanvasGroup* group) {
  if (group) CanvasGroupExtensions::EnableRenderingAndInteraction(*group);
}
void ReadOnly(platform::CanvasGroup* group) {
  if (group) CanvasGroupExtensions::EnableRenderingButBlockInteraction(*group);
}
void Hide(platform::CanvasGroup* group) {
  if (group) CanvasGroupExtensions::DisableRenderingAndInteraction(*group);
}
platform::CanvasGroup* GroupOf(BaseLWDNCommonElementsPanel* panel) { return panel ? panel->canvasGroup.Get() : nullptr; }

bool IsBlank(const std::string& text) {
  // An empty string counts as blank, since all_of holds for no elements. The unsigned char
  // parameter keeps bytes above 127 from reaching isspace as negative values, which is undefined.
  return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

std::string Upper(std::string text) {
  // Works byte by byte, so in the default C locale only a to z change and multi-byte UTF-8 letters
  // stay as they are.
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

}  // namespace

// ---- WhoDiedAndHowTombstonePanel

platform::Event<const std::string&>& WhoDiedAndHowTombstonePanel::OnLineAdded() {
  static platform::Event<const std::string&> event;
  return event;
}

void WhoDiedAndHowTombstonePanel::AddLine(const std::string& line) {
  CinematicTextPlayer::AddLine(line);
  OnLineAdded().Raise(line);
}

void WhoDiedAndHowTombstonePanel::Update() {
  CinematicTextPlayer::Update();
  platform::RectTransform* rect = tombstoneImage ? tombstoneImage->rectTransform() : nullptr;
  if (!rect) return;
  const float textHeight = textLabel ? textLabel->renderedHeight() : 0;
  // The stone must hold the text plus its margins without dropping below the minimum: with the
  // defaults, a text height of 100 gives max(460, 340) = 460, and 300 gives max(460, 540) = 540.
  const float wanted = std::max(tombstoneHeightMinimum, textHeight + tombstoneHeightExtra);
  platform::Vector2 size = rect->sizeDelta();
  if (wanted > size.y) {
    // Growth is eased, with the velocity carried from frame to frame in currentVelocity. A shorter
    // or equal target is taken at once and the velocity zeroed, so the next growth starts from
    // rest.
    size.y = platform::SmoothDamp(size.y, wanted, currentVelocity, kInterpTime, kInterpMaxSpeed,
                                  static_cast<float>(platform::Time::deltaTime()));
  } else {
    size.y = wanted;
    currentVelocity = 0;
  }
  rect->SetSizeDelta(size);
}

// ---- WhoDiedAndHowPanel

// Subscribed as soon as the panel exists: its canvas is made when the who-died phase begins,
// and the phase's first step can come in the same frame, before the panel's first update.
void WhoDiedAndHowPanel::Awake() {
  Hide(mainCanvasGroup.Get());
  GameSimulation* sim = Gamewise::GetCurrentGameSim();
  if (!sim) {
    Log(platform::LogLevel::Warning, "WhoDiedAndHowPanel started without a game to follow");
    return;
  }
  if (GameObservations* store = GameServices::Instance().Sim().info())
    subscriptions_ += store->gameInfo.OnDataChanged.Subscribe([this](const std::shared_ptr<GameInfo>& info) {
      if (info) HandleOnGameInfoChanged(*info);
    });
  subscriptions_ += sim->whoDiedAndHow.Subscribe([this](const WhoDiedAndHowPhaseMessage& m) { HandleWhoDiedAndHow(m); });
  // The subscription reports later changes, so the present phase is applied by hand for a panel
  // made when the phase is already running.
  HandleOnGameInfoChanged(Gamewise::GetGameInfo());
}

void WhoDiedAndHowPanel::OnDestroy() { subscriptions_.Clear(); }

void WhoDiedAndHowPanel::HandleOnGameInfoChanged(const GameInfo& info) {
  if (info.gamePhase == GamePhase::PLAY && PlayPhaseExtensions::IsWhoDiedAndHowPhase(info.playPhase)) {
    Show(mainCanvasGroup.Get());
    Hide(GroupOf(lastWillPanel.Get()));
    Hide(GroupOf(deathNotePanel.Get()));
  } else {
    Hide(mainCanvasGroup.Get());
  }
}

void WhoDiedAndHowPanel::SetState(int state) {
  currentState_ = state;
  if (stateController) stateController->SetInteger("State", state);
}

void WhoDiedAndHowPanel::SetBool(const char* name, bool value) {
  if (stateController) stateController->SetBool(name, value);
}

void WhoDiedAndHowPanel::HandleWhoDiedAndHow(const WhoDiedAndHowPhaseMessage& message) {
  // Stored before the dispatch because FindKillRecord and the storage of the will read it.
  currentPlayerNumber = message.playerNumber;
  currentPhaseTime = message.phaseTime;
  SetState(static_cast<int>(message.subphase));
  switch (message.subphase) {
    case WhoDiedAndHowSubphase::None: HandleSubphaseNone(); break;
    case WhoDiedAndHowSubphase::WhoDied: HandleSubphaseWhoDied(message.phaseTime); break;
    case WhoDiedAndHowSubphase::LastWill: HandleSubphaseLastWill(message.phaseTime, message.extraData); break;
    case WhoDiedAndHowSubphase::DeathNote: HandleSubphaseDeathNote(message.phaseTime, message.extraData); break;
    case WhoDiedAndHowSubphase::Role: HandleSubphaseRole(message.phaseTime); break;
    default: break;
  }
}

void WhoDiedAndHowPanel::HandleSubphaseNone() {
  SetBool("HasDeathNote", false);
  SetBool("HasLastWill", false);
}

// Looks up by currentPlayerNumber, and the first match wins. The result is null without a
// simulation or a matching record, which callers must handle. The record stays owned by
// killRecords, so the pointer is for immediate use.
const KillRecord* WhoDiedAndHowPanel::FindKillRecord() const {
  GameSimulation* sim = Gamewise::GetCurrentGameSim();
  if (!sim) return nullptr;
  for (const auto& record : sim->killRecords.Data())
    if (record && record->playerId == currentPlayerNumber) return record.get();
  return nullptr;
}

void WhoDiedAndHowPanel::AddLine(const std::string& newLine, float delay) { lines.push_back({false, delay, newLine}); }

void WhoDiedAndHowPanel::HandleSubphaseWhoDied(float /*phaseTime*/) {
  if (tombstonePanel)
    tombstonePanel->Clear();
  else
    Log(platform::LogLevel::Warning, "WhoDiedAndHowPanel.HandleSubphaseWhoDiedAndHow: tombstonePanel was null.");
  // Drops lines still queued for the previous death, so they can't appear on the new player's
  // tombstone.
  lines.clear();
  // The name is the player's own text: shown as written, never as mark-up.
  const std::string name = RichText::EscapeMarkup(GameServices::Instance().Cast().GetPlayerName(currentPlayerNumber, false));
  const KillRecord* record = FindKillRecord();
  const bool dayKill = record && !record->killedByReasons.empty() &&
                       KilledByReasonExtensions::IsDaytimeKillReason(record->killedByReasons.front());
  const float delay = Tuning::REVEAL_TIME_PER_ADDL_KILLED_BY_REASON;
  AddLine(ReplaceAll(l10n(dayKill ? "GUI_GAME_WHO_DIED_AND_HOW_DAYKILL_START" : "GUI_GAME_WHO_DIED_AND_HOW_START"),
                               "%name%", name),
          delay);
  if (!record || record->killedByReasons.empty()) {
    AddLine(l10n("GUI_GAME_KILLED_BY_REASON_0"), delay);
    return;
  }
  // The first reason uses the killed-by text and the rest the also-killed-by text. A record with
  // two reasons therefore queues three lines including the opening, each holding the queue for the
  // same delay. NONE is the fallback given for a reason value this client doesn't know.
  for (size_t i = 0; i < record->killedByReasons.size(); ++i) {
    const std::string_view stem = i == 0 ? CinematicsTextKeys::kKilledByReason : CinematicsTextKeys::kAlsoKilledByReason;
    const KilledByReason reason = rules_values::KnownOr(record->killedByReasons[i], KilledByReason::NONE, "KillRecord.killedByReasons");
    AddLine(l10n(TextKeys::Numbered(stem, static_cast<int64_t>(reason))), delay);
  }
}

std::string WhoDiedAndHowPanel::ShownNote(const std::string& note) const {
  // Without the home service there are no settings, and language 0 is used. Missing settings leave
  // the chat filter on; it is off only when loaded settings say so.
  const UserSettings* settings = Service::Exists() ? Service::Home().UserService().Settings() : nullptr;
  const int language = Service::Exists() ? Service::Home().LocalizationService().GetUILanguageId() : 0;
  const std::optional<std::string> shown =
      NoteRules::ShownText(note, &GameServices::Instance().ProfanityFilter(), language,
                           !settings || settings->ChatFilterEnabled, Upper(l10n("GUI_REDACTED")));
  return shown ? *shown : std::string();
}

void WhoDiedAndHowPanel::ShowNoteReadOnly(BaseLWDNCommonElementsPanel* panel, const std::string& note) {
  if (!panel) return;
  const std::string shown = ShownNote(note);
  // Both arguments come from the filtered text, so decoding mentions can't bring back what the
  // filter took out.
  panel->SetReadOnlyText(shown, panel->mentionsProvider().DecodeText(shown));
  if (panel->CloseButtonGO) panel->CloseButtonGO->SetActive(false);
  ReadOnly(GroupOf(panel));
}

void WhoDiedAndHowPanel::HandleSubphaseLastWill(float phaseTime, const std::string& will) {
  LastWillCommonElementsPanel* panel = lastWillPanel.Get();
  // A will of nothing but whitespace counts as no will. The old text is cleared so an earlier
  // player's will can't linger in the panel.
  if (IsBlank(will)) {
    SetBool("HasLastWill", false);
    if (panel) panel->SetReadOnlyText({}, {});
    AddLine(l10n("GUI_THERE_WAS_NO_WILL"), 1);
    return;
  }
  AddLine(l10n("GUI_THERE_WAS_A_WILL"), 1);
  SetBool("HasLastWill", true);
  ShowNoteReadOnly(panel, will);
  // The will is kept as received, under the dead player's number; the filter applies to the
  // displayed copy.
  if (GameSimulation* sim = Gamewise::GetCurrentGameSim()) sim->playerLastWills[currentPlayerNumber] = will;
  // The panel closes a second before the subphase ends: a phaseTime of 6 gives a countdown of 5.
  // Update counts down while the animator state still equals stateToTimeout.
  stateTimeout = phaseTime - 1;
  stateToTimeout = WhoDiedAndHowSubphase::LastWill;
}

void WhoDiedAndHowPanel::HandleSubphaseDeathNote(float phaseTime, const std::string& dn) {
  BaseLWDNCommonElementsPanel* panel = deathNotePanel.Get();
  if (dn.empty()) {
    if (panel) panel->SetReadOnlyText({}, {});
    SetBool("HasDeathNote", false);
    return;
  }
  AddLine(l10n("GUI_THERE_WAS_A_DEATHNOTE"), 1);
  ShowNoteReadOnly(panel, dn);
  SetBool("HasDeathNote", true);
  stateTimeout = phaseTime - 2;
  stateToTimeout = WhoDiedAndHowSubphase::DeathNote;
}

void WhoDiedAndHowPanel::HandleSubphaseRole(float /*phaseTime*/) {
  Hide(GroupOf(deathNotePanel.Get()));
  const KillRecord* record = FindKillRecord();
  if (!record || record->killedByReasons.empty()) return;
  const Role role = record->playerRole;
  const std::string colored = ClientRoleExtensions::ToColorizedDisplayString(role, record->playerFaction);
  std::string line;
  // Unknown, none and stoned have fixed sentences without a role name. The hidden and known texts
  // take the coloured name, which carries its own mark-up and so isn't escaped as the player's
  // name is.
  if (role == Role::UNKNOWN || role == Role::NONE)
    line = l10n("GUI_GAME_WHO_DIED_VICTIM_ROLE_UNKNOWN");
  else if (role == Role::STONED)
    line = l10n("GUI_GAME_WHO_DIED_VICTIM_ROLE_STONED");
  else
    line = ReplaceAll(
        l10n(role == Role::HIDDEN ? "GUI_GAME_WHO_DIED_VICTIM_ROLE_HIDDEN" : "GUI_GAME_WHO_DIED_VICTIM_ROLE_KNOWN"), "%role%",
        colored);
  AddLine(line, 1);
}

void WhoDiedAndHowPanel::Update() {
  const float dt = static_cast<float>(platform::Time::deltaTime());
  if (!lines.empty()) {
    // Only the front line is active. It is handed over once, then stays in the queue until its
    // delay has run out, holding back the next. With two lines of delay 1, the second appears
    // about a second after the first. At most one line leaves per frame, even if a long frame
    // exceeds several delays.
    DelayLineInfo& first = lines.front();
    if (!first.shown) {
      first.shown = true;
      if (tombstonePanel) tombstonePanel->AddLine(first.text);
    }
    first.delay -= dt;
    if (first.delay <= 0) lines.erase(lines.begin());
  }
  // A new subphase changes currentState_, which stops this countdown, so an old timeout can't
  // close a panel during another subphase.
  if (stateToTimeout != WhoDiedAndHowSubphase::None && static_cast<int>(stateToTimeout) == currentState_) {
    stateTimeout -= dt;
    if (stateTimeout < 0) {
      Hide(GroupOf(stateToTimeout == WhoDiedAndHowSubphase::DeathNote ? deathNotePanel.Get() : lastWillPanel.Get()));
      stateToTimeout = WhoDiedAndHowSubphase::None;
      stateTimeout = 0;
      SetState(-1);
      Log(platform::LogLevel::Info, "WhoDiedAndHowSubphase Timeout is over.");
    }
  }
}

// A note takes input between its ready and closing animation calls; the closing call blocks
// interaction while leaving the note visible.
void WhoDiedAndHowPanel::OnLastWillReady() { Show(GroupOf(lastWillPanel.Get())); }
void WhoDiedAndHowPanel::OnDeathNoteReady() { Show(GroupOf(deathNotePanel.Get())); }
void WhoDiedAndHowPanel::OnLastWillClosing() { ReadOnly(GroupOf(lastWillPanel.Get())); }
void WhoDiedAndHowPanel::OnDeathNoteClosing() { ReadOnly(GroupOf(deathNotePanel.Get())); }

// ---- WhoDiedAndHowController

void WhoDiedAndHowController::Start() {
  if (GameSimulation* sim = Gamewise::GetCurrentGameSim())
    subscription_ = sim->whoDiedAndHow.Subscribe([this](const WhoDiedAndHowPhaseMessage& m) { HandleWhoDiedAndHow(m); });
}

void WhoDiedAndHowController::OnDestroy() {
  // Unsubscribes first, so no new pirate message can create props after the cleanup.
  subscription_.Reset();
  EndPirateSubphase();
}

void WhoDiedAndHowController::HandleWhoDiedAndHow(const WhoDiedAndHowPhaseMessage& message) {
  if (message.subphase != WhoDiedAndHowSubphase::Pirate) {
    // Compares with the previous subphase, so currentSubphase must be updated after this. Any move
    // away from Pirate removes the props, Exit included.
    if (currentSubphase == WhoDiedAndHowSubphase::Pirate) EndPirateSubphase();
    if (message.subphase != WhoDiedAndHowSubphase::Exit && Service::Exists())
      Service::Home().AudioService().PlayMusic(kMusic, true, AudioChannel::Music, true);
  }
  currentSubphase = message.subphase;
  if (message.subphase == WhoDiedAndHowSubphase::Pirate) StartPirateSubphase(message);
}

void WhoDiedAndHowController::StartPirateSubphase(const WhoDiedAndHowPhaseMessage& message) {
  const int32_t target = message.playerNumber;
  platform::Vector3 stage{};
  HxmCharacter* body = CastWorld::Current() ? CastWorld::Current()->GetDeadBody(target) : nullptr;
  if (body) {
    stage = body->transform()->position();
  } else {
    Log(platform::LogLevel::Warning, "Failed to find dead body " + std::to_string(target));
    stage = GameServices::Instance().Map().GetDiscussionPointLocation(target);
  }
  // A second pirate message in a row replaces the props of the first instead of leaving them
  // behind with no reference to destroy them by.
  EndPirateSubphase();
  if (pirateByDeadbodyElements.IsValid())
    if (platform::GameObject* made = pirateByDeadbodyElements.Instantiate()) {
      made->transform()->SetPosition(stage);
      pirateLeavesDeadbodyElementsInstance = made;
    }
  if (pirateWorldSpaceElements.IsValid())
    if (platform::GameObject* made = pirateWorldSpaceElements.Instantiate()) pirateWorldSpaceElementsInstance = made;
}

// Clearing both references lets this be called repeatedly, which matters because a subphase
// change, a new start and OnDestroy all come here.
void WhoDiedAndHowController::EndPirateSubphase() {
  if (pirateLeavesDeadbodyElementsInstance) platform::Object::Destroy(pirateLeavesDeadbodyElementsInstance.Get());
  if (pirateWorldSpaceElementsInstance) platform::Object::Destroy(pirateWorldSpaceElementsInstance.Get());
  pirateLeavesDeadbodyElementsInstance = nullptr;
  pirateWorldSpaceElementsInstance = nullptr;
}
