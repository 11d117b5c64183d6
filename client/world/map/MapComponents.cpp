/*
 * Ties scenery to game state, mostly by the same pattern: Start subscribes to an observation,
 * trigger set or setting, and a handler turns the new value into an animator state, a sound or a
 * material. Where a current value can be read, it is also applied at start, since the subscription
 * is relied on only for later changes. The sky adds an override that a SkyboxChanger sets and
 * withdraws, and the spatial sounds wait until the home services are up. A missing simulation or
 * service makes the components return early.
 */
#include "client/world/map/MapComponents.h"

#include <algorithm>

#include "client/game/GameServices.h"
#include "client/game/GameSimulation.h"
#include "client/game/MapService.h"
#include "client/shell/HomeServices.h"
#include "client/shell/Homewise.h"
#include "client/shell/Service.h"
#include "client/shell/account/HomeUserService.h"
#include "client/shell/catalogs/HomeCustomizationService.h"
#include "client/ui/AnimatorStateController.h"
#include "client/world/TownServices.h"
#include "client/world/cast/CastWorld.h"
#include "client/world/props/PropSupport.h"
#include "foundation/settings/UserSettings.h"
#include "platform/audio/Audio.h"
#include "platform/core/GameObject.h"
#include "platform/core/Routine.h"
#include "platform/render/Material.h"
#include "platform/render/WorldRenderers.h"
#include "protocol/game/EventMessages.h"

// ---- sound ---------------------------------------------------------------------------------

void MapAudioSource::Play() {
  // Counted and flagged before the check for silence, so a muted or clipless source still raises
  // its play count, and a looping one still reports that it is playing.
  ++plays_;
  playing_ = loop;
  if (!clip || mute || volume <= 0) return;
  platform::audio::AudioSource& out = output ? *output : platform::audio::CurrentAudio().EffectsSource();
  out.PlayOneShot(clip);
}

// ---- sky -----------------------------------------------------------------------------------

void SkyboxController::Update() {
  if (Skybox0_D) Skybox0_D->SetFloat("_Alpha", Fade);
  if (Skybox0_N) Skybox0_N->SetFloat("_Alpha", NightFade);
}

namespace {
// Null when the map has no sky registered or when it is not a GameSkybox; callers test for both at
// once.
GameSkybox* MapSkybox() { return dynamic_cast<GameSkybox*>(GameServices::Instance().Map().skybox.Get()); }
}  // namespace

void SkyboxChanger::Start() {
  if (GameSkybox* sky = MapSkybox()) sky->SetSkyboxChanger(this);
}

void SkyboxChanger::OnDestroy() {
  if (GameSkybox* sky = MapSkybox()) sky->ClearSkyboxChanger(this);
}

void GameSkybox::Start() {
  // The sky follows the daytime by itself: nothing else tells it when night falls.
  GameSimulation* sim = Town().Simulation();
  if (!sim || !sim->observations) return;
  Listen(sim->observations->daytime.OnDataChanged, [this](const std::shared_ptr<DaytimeState>& d) {
    if (d) HandleOnDaytimeChanged(*d);
  });
  // Shows the present daytime without waiting for the next change.
  ValidateSkybox();
}

void GameSkybox::ValidateSkybox() {
  SkyboxController* controller = skyboxController.Get();
  AnimatorStateController* states = controller ? controller->GetComponent<AnimatorStateController>() : nullptr;
  if (!states) return;
  const GameSimulation* sim = Town().Simulation();
  DaytimeType daytime = sim && sim->observations ? sim->observations->daytime.Data->daytimeType : DaytimeType::NONE;
  // A registered changer outranks the observed daytime. Anything other than DAY, including NONE
  // when there is no game, shows the night state.
  if (SkyboxChanger* changer = skyboxChanger.Get()) daytime = changer->daytimeType;
  states->SetState(daytime == DaytimeType::DAY ? 0 : 1);
}

void GameSkybox::SetSkyboxChanger(SkyboxChanger* changer) {
  skyboxChanger = changer;
  ValidateSkybox();
}

void GameSkybox::ClearSkyboxChanger(SkyboxChanger* changer) {
  // Only the changer in charge may withdraw. If B has replaced A, destroying A later leaves B's
  // sky in force.
  if (skyboxChanger.Get() == changer) skyboxChanger = nullptr;
  ValidateSkybox();
}

// ---- map triggers --------------------------------------------------------------------------

void MapTriggeredAnimation::Start() {
  // A missing animator is only reported here; the handler looks it up again and skips the state
  // change when there is none.
  if (!GetComponent<AnimatorStateController>()) props::Error("Animator missing on " + gameObject()->name());
  GameSimulation* sim = Town().Simulation();
  if (!sim) return;
  Listen(sim->mapTriggers.OnChanged, [this](const std::set<MapTriggerType>& t) { HandleMapTriggersChanged(t); });
  HandleMapTriggersChanged(sim->mapTriggers.Get());
}

void MapTriggeredAnimation::HandleMapTriggersChanged(const std::set<MapTriggerType>& triggers) {
  if (auto* states = GetComponent<AnimatorStateController>()) states->SetState(triggers.contains(triggerType) ? 1 : 0);
}

void MapTriggeredSound::Start() {
  if (!audioSource) props::Error("AudioSource missing on " + gameObject()->name());
  GameSimulation* sim = Town().Simulation();
  if (!sim) return;
  Listen(sim->mapTriggers.OnChanged, [this](const std::set<MapTriggerType>& t) { HandleMapTriggersChanged(t); });
  // A trigger already held at this point sounds at once.
  HandleMapTriggersChanged(sim->mapTriggers.Get());
}

void MapTriggeredSound::HandleMapTriggersChanged(const std::set<MapTriggerType>& triggers) {
  const bool present = triggers.contains(triggerType);
  // The remembered flag is what lets the dropping change through. For trigger T, the sets {}, {T},
  // {T,U}, {U}, {} give silence, play, play, play, silence.
  if (!present && !m_isTriggered) return;
  m_isTriggered = present;
  if (MapAudioSource* source = audioSource.Get()) source->Play();
}

// ---- places and people -----------------------------------------------------------------------

void ObservatorySoundCollision::OnTriggerEnter(platform::Collider& other) {
  // Other figures walking in or out leave the ambience alone.
  if (!other.gameObject()->CompareTag(CastWorld::kLocalPlayerTag)) return;
  if (MapAudioSource* source = audioSource.Get()) source->Play();
}

void ObservatorySoundCollision::OnTriggerExit(platform::Collider& other) {
  if (!other.gameObject()->CompareTag(CastWorld::kLocalPlayerTag)) return;
  if (MapAudioSource* source = audioSource.Get()) source->Stop();
}

void WhoDiedCameraStateController::Start() {
  GameSimulation* sim = Town().Simulation();
  if (!sim) return;
  Listen(sim->whoDiedAndHow, [this](const WhoDiedAndHowPhaseMessage& m) { HandleWhoDiedAndHow(m); });
}

void WhoDiedCameraStateController::HandleWhoDiedAndHow(const WhoDiedAndHowPhaseMessage& message) {
  if (message.subphase != WhoDiedAndHowSubphase::WhoDied) return;
  // The player number is used directly as the state index, so the animator's states must be laid
  // out by player number.
  if (auto* states = GetComponent<AnimatorStateController>()) states->SetState(message.playerNumber);
}

namespace {
// Looked up afresh on each use and null until a user service exists, so callers have to check it.
UserSettings* Settings() {
  if (!Service::Exists() || !Service::Home().HasUserService()) return nullptr;
  return Service::Home().UserService().Settings();
}
}  // namespace

void SpatialSfxController::Start() {
  std::vector<MapAudioSource*> found;
  gameObject()->GetComponentsInChildren(found, true);
  // The list is gathered once; sources added below this object later do not receive the settings
  // unless put into it by hand.
  for (MapAudioSource* source : found) audioSources.emplace_back(source);
  // The object is passed as a parameter, not captured: the coroutine keeps its parameters in its
  // own frame, while captures would die with the temporary lambda before the wait ends.
  StartRoutine([](SpatialSfxController* self) -> platform::Routine {
    co_await platform::WaitUntil{[] { return Homewise::AreServicesInitialized(); }};
    self->SetUp();
  }(this));
}

void SpatialSfxController::SetUp() {
  props::Info("Service initialization completed so Spatial SFX is setting up.");
  ApplyVolumeSetting();
  ApplyMuteSetting();
  if (UserSettings* settings = Settings()) {
    // The callbacks use this object, so the subscriptions are held in settings_, which OnDestroy
    // clears.
    settings_ += settings->OnEffectsVolumeSettingChanged.Subscribe([this](float) { ApplyVolumeSetting(); });
    settings_ += settings->OnEffectsMutedSettingChanged.Subscribe([this](bool) { ApplyMuteSetting(); });
  }
}

void SpatialSfxController::ApplyVolumeSetting() {
  const UserSettings* settings = Settings();
  if (!settings) return;
  for (auto& ref : audioSources)
    if (MapAudioSource* source = ref.Get()) source->volume = settings->SoundEffectsVolume;
}

void SpatialSfxController::ApplyMuteSetting() {
  const UserSettings* settings = Settings();
  if (!settings) return;
  // Play reads this flag when it begins, so a change counts from the next Play and does not cut a
  // sound already under way.
  for (auto& ref : audioSources)
    if (MapAudioSource* source = ref.Get()) source->mute = settings->SoundEffectsMuted;
}

void MapBasedMaterial::Start() {
  if (!Service::Exists() || !Service::Home().HasCustomizations()) return;
  auto& selections = Service::Home().Customizations().myCustomizationSelections;
  Listen(selections.OnChanged, [this](const PlayerCustomizationSelections& s) { Validate(s.mapId); });
  Validate();
}

void MapBasedMaterial::Validate() {
  if (Service::Exists() && Service::Home().HasCustomizations())
    Validate(Service::Home().Customizations().myCustomizationSelections.Get().mapId);
}

void MapBasedMaterial::Validate(int32_t mapId) {
  const auto entry = std::find_if(entries.begin(), entries.end(), [&](const Entry& e) { return e.id == mapId; });
  // A map without an entry keeps the material the renderer already has; with duplicate ids the
  // first entry wins.
  if (entry == entries.end()) return;
  if (auto* renderer = GetComponent<platform::render::Renderer>()) renderer->SetSharedMaterial(entry->materialOverride);
}
