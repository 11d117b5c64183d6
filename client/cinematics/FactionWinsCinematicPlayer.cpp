/*
 * Runs two victory scenes on the same course: Init casts the incoming data to a faction record,
 * takes the duration from its faction and sets music, text, banner and figures; Update adds up
 * frame time; Cleanup ends the scene once. The first player works on the live characters of the
 * CastWorld, so its Cleanup has to undo the tint and animation it gave them. The second one reads
 * only seats from those characters and fills its own wrappers. In both, the seats listed in the
 * record decide who is left out of the winners.
 */
#include "client/cinematics/FactionWinsCinematicPlayer.h"

#include <algorithm>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "client/game/Gamewise.h"
#include "client/shell/ClientRoleExtensions.h"
#include "client/shell/HomeServices.h"
#include "client/shell/audio/HomeAudioService.h"
#include "client/shell/Service.h"
#include "client/shell/TextKeys.h"
#include "client/cinematics/CinematicCast.h"
#include "client/cinematics/CinematicsTextKeys.h"
#include "client/world/cast/CastWorld.h"
#include "client/world/cast/CharacterModel.h"
#include "client/world/cast/HxmCharacter.h"
#include "client/world/movement/ICharacterMovement.h"
#include "client/world/presentation/CharacterAnimationController.h"
#include "foundation/extensions/ClientExtensions.h"
#include "platform/core/Engine.h"
#include "platform/core/EnumNames.h"
#include "platform/core/GameObject.h"
#include "platform/core/PlatformLog.h"
#include "platform/render/WorldRenderers.h"
#include "rules/KnownValues.h"

namespace {

void Debug(const std::string& line) { platform::PlatformLog(platform::LogLevel::Info, line); }

std::string PhaseLine(const char* what) {
  return std::string(what) + " in game phase " + platform::EnumToString(Gamewise::GetGamePhase());
}

// Stays silent when no Service exists, so a scene can be set up without the home services running.
void PlayMusic(std::string_view music) {
  if (Service::Exists()) Service::Home().AudioService().PlayMusic(music, false, AudioChannel::Music, true);
}

void Tint(HxmCharacter& character, platform::Color color) {
  if (character.characterModel)
    if (auto* sprite = character.characterModel->Character.Get()) sprite->SetColor(color);
}

void Animate(HxmCharacter& character, CharacterAnimation animation) {
  if (auto* animations = character.GetComponent<CharacterAnimationController>()) animations->SetAnimation(animation);
}

// Gives an empty list when there is no CastWorld, so callers can loop without a check of their
// own; they still skip null entries.
std::vector<HxmCharacter*> SpawnedCharacters() {
  CastWorld* cast = CastWorld::Current();
  return cast ? cast->GetSpawnedCharacters() : std::vector<HxmCharacter*>{};
}

// The faction passes through KnownOr, with NONE as the fallback, before its number is used to
// build the text key.
std::string WinnersText(FactionType faction) {
  const FactionType known = rules_values::KnownOr(faction, FactionType::NONE, "FactionWinsCinematicData.faction");
  return CinematicPlayer::Localized(TextKeys::Numbered(CinematicsTextKeys::kWinnersAre, static_cast<int32_t>(known)));
}

// A timer is dropped once its Tick returns true. The vector is being compacted during the call, so
// nothing run from a Tick may add to or remove from it.
void TickTimers(std::vector<CallbackTimer>& timers) {
  std::erase_if(timers, [](CallbackTimer& timer) { return timer.Tick(); });
}

void SetActive(const platform::Ref<platform::GameObject>& object, bool active) {
  if (object) object->SetActive(active);
}

float Delta() { return static_cast<float>(platform::Time::deltaTime()); }

// The winners' colour, or none for a faction whose colour does not read.
std::optional<platform::Color> ColorOf(FactionType faction) {
  // Parsing hands this value back on failure. Its negative channels lie outside the range of a
  // real colour, so the comparison below cannot mistake a proper faction colour for a failed one.
  const platform::Color unparsed{-1, -1, -1, -1};
  const platform::Color color = ExtensionMethods::ParseColor(ClientRoleExtensions::GetFactionColor(faction), unparsed);
  if (color == unparsed) return std::nullopt;
  return color;
}

// A banner's cloth: the colour's dark shade, so a line in the colour itself reads on it. The
// cloth is plain: a frame's picture carries a colour of its own that the dye would tint.
void Dye(const platform::Ref<platform::Image>& banner, platform::Color color, float shade) {
  // A shade of 0.3 turns a red channel of 1.0 into 0.3 and leaves a channel of 0 at 0. Alpha is
  // forced to 1, so the cloth is opaque whatever the faction colour's alpha is.
  if (!banner) return;
  banner->SetSprite(nullptr);
  banner->SetType(platform::Image::Type::Simple);
  banner->SetColor({color.r * shade, color.g * shade, color.b * shade, 1});
}

// Seats of the record's entries as a set: a repeated seat counts once, and a missing record gives
// no winners at all.
std::set<int32_t> WinnerSeats(const std::shared_ptr<const FactionWinsCinematicData>& data) {
  std::set<int32_t> winners;
  if (data)
    for (const FactionWinsCinematicData::Entry& entry : data->entries) winners.insert(entry.position);
  return winners;
}

}  // namespace

FactionWinsCinematicPlayer::FactionWinsCinematicPlayer() { totalDuration = Tuning::VICTORY_CINEMATIC_TIME; }

// Without a record of the right type the faction is NONE and there are no winners, so all spawned
// characters are hidden. The duration is set before the cast is looked up, so a scene that returns
// early for lack of a CastWorld still times out in Update.
void FactionWinsCinematicPlayer::Init(const std::shared_ptr<const ICinematicData>& data) {
  elapsedDuration = 0;
  Debug(PhaseLine("FactionWinsCinematicPlayer::Init"));
  cinematicData = std::dynamic_pointer_cast<const FactionWinsCinematicData>(data);
  const FactionType faction = cinematicData ? cinematicData->winningFaction() : FactionType::NONE;
  totalDuration = CinematicFactionWinsTimes::GetWinTimeByFaction(faction);
  callbackTimers.clear();
  CastWorld* cast = CastWorld::Current();
  if (!cast) {
    platform::PlatformLog(platform::LogLevel::Error, "spawnedPlayers is null in GetCrowd()");
    return;
  }
  const std::set<int32_t> winners = WinnerSeats(cinematicData);
  winningCharacters.clear();
  for (HxmCharacter* character : cast->GetSpawnedCharacters()) {
    if (!character) continue;
    // Splits the cast in two: winners are collected for the line-up, the rest get a fully
    // transparent tint that lasts until Cleanup paints everybody white again.
    if (winners.count(character->position()))
      winningCharacters.push_back(character);
    else
      Tint(*character, {0, 0, 0, 0});
  }
  const std::optional<platform::Color> dye = ColorOf(faction);
  const bool parsed = dye.has_value();
  const platform::Color color = dye.value_or(platform::Color::White());
  // With no readable colour the images, banner and text keep the look they were authored with; the
  // white fallback above is never applied, as both uses of it ask for parsed.
  if (parsed) {
    for (const auto& image : {leftImage, rightImage, glow})
      if (image) image->SetColor(color);
    Dye(banner, color, 0.3f);
  }
  // Only ZERA takes the good side here. Every other faction, NONE included, gets the Coven music,
  // the evil prop and animator state 2.
  const bool town = faction == FactionType::ZERA;
  PlayMusic(town ? "Audio/Music/ZeraVictory.wav" : "Audio/Music/CovenVictory.wav");
  SetActive(evilProp, !town);
  SetActive(goodProp, town);
  if (m_Animator) m_Animator->SetInteger("State", town ? 1 : 2);
  if (text && parsed) text->SetColor(color);
  if (textPlayer) textPlayer->ShowText(WinnersText(faction));
  SetUpWinners(winningCharacters);
}

// Spreads the winners evenly along the path and leaves both its ends free. Three winners stand at
// 1/4, 2/4 and 3/4 of it, a single one at 1/2. With an empty list the loop does not run.
void FactionWinsCinematicPlayer::SetUpWinners(const std::vector<HxmCharacter*>& winners) {
  const auto n = static_cast<float>(winners.size());
  for (size_t i = 0; i < winners.size(); ++i) {
    HxmCharacter* character = winners[i];
    const platform::Vector3 point = winnerSplinePath.GetPointAtTime((static_cast<float>(i) + 1) / (n + 1));
    // A character without a movement component stays where it is but still cheers.
    if (character->movement) character->movement->Teleport(point);
    Animate(*character, CharacterAnimation::VICTORY);
    Debug("FactionWins: " + character->gameObject()->name() + " stands at " + std::to_string(point.x) + ", " +
          std::to_string(point.y) + ", " + std::to_string(point.z));
  }
}

// Timers tick before the end is tested, so one that falls due in the last frame still gets its
// turn.
void FactionWinsCinematicPlayer::Update() {
  elapsedDuration += Delta();
  TickTimers(callbackTimers);
  if (elapsedDuration >= totalDuration) Cleanup();
}

void FactionWinsCinematicPlayer::Cleanup() {
  // Guards against a second call, which would otherwise reset the characters and finish the scene
  // again.
  if (finished()) return;
  Debug(PhaseLine("FactionWinsCinematicPlayer::Cleanup"));
  // Goes over the whole spawned cast and not just winningCharacters, because the losers were made
  // transparent and need their white tint back. IDLE ends the winners' cheer.
  for (HxmCharacter* character : SpawnedCharacters()) {
    if (!character) continue;
    Tint(*character, platform::Color::White());
    Animate(*character, CharacterAnimation::IDLE);
  }
  FinishAndDestroy();
}

FactionWinsStandardCinematicPlayer::FactionWinsStandardCinematicPlayer() { totalDuration = Tuning::VICTORY_CINEMATIC_TIME; }

// Needs no CastWorld to start: without one SetUpOthers finds nobody and hides its slots. The
// record must be stored before the two SetUp calls, as both read it from the member.
void FactionWinsStandardCinematicPlayer::Init(const std::shared_ptr<const ICinematicData>& data) {
  Debug(PhaseLine("FactionWinsStandardCinematicPlayer::Init"));
  elapsedDuration = 0;
  cinematicData = std::dynamic_pointer_cast<const FactionWinsCinematicData>(data);
  const FactionType faction = cinematicData ? cinematicData->winningFaction() : FactionType::NONE;
  totalDuration = CinematicFactionWinsTimes::GetWinTimeByFaction(faction);
  // Only these factions get their music here. For any other, Init starts none, and music comes in
  // through HandleAudioAnimationEvent.
  if (faction == FactionType::NONE || faction == FactionType::COVEN)
    PlayMusic("Audio/Music/CovenVictory.wav");
  else if (faction == FactionType::ZERA)
    PlayMusic("Audio/Music/ZeraVictory.wav");
  if (textPlayer && textPlayer->gameObject()->activeInHierarchy()) textPlayer->ShowText(WinnersText(faction));
  // A lighter shade than in the other player: a channel of 1.0 becomes 0.55 here. An unreadable
  // colour leaves the banner alone.
  if (const std::optional<platform::Color> color = ColorOf(faction)) Dye(banner, *color, 0.55f);
  SetUpWinners();
  SetUpOthers();
}

// Entry i of the record fills silhouette i and character i. The lists may differ in length: with 5
// silhouettes and 4 characters the loop runs 5 times and the last pass has no character. Winners
// beyond the longer list are not shown.
void FactionWinsStandardCinematicPlayer::SetUpWinners() {
  const size_t count = std::max(silhouetteWrappers.size(), characterWrappers.size());
  // A static empty list gives the reference below something that outlives the statement when there
  // is no record; every slot is then hidden.
  static const std::vector<FactionWinsCinematicData::Entry> kNone;
  const auto& entries = cinematicData ? cinematicData->entries : kNone;
  for (size_t i = 0; i < count; ++i) {
    AnimationWrapper* silhouette = i < silhouetteWrappers.size() ? silhouetteWrappers[i].Get() : nullptr;
    AnimationWrapper* character = i < characterWrappers.size() ? characterWrappers[i].Get() : nullptr;
    if (i < entries.size()) {
      if (silhouette) silhouette->SwapWithSilhouette(static_cast<int32_t>(entries[i].role), true);
      if (character) character->SwapWithCharacter(entries[i].skin, true);
      // The winners cheer from the start of the scene.
      if (silhouette) silhouette->Trigger("Victory");
      if (character) character->Trigger("Victory");
      continue;
    }
    // Slots past the last winner are switched off, so no placeholder figure stays in the scene.
    if (silhouette) silhouette->gameObject()->SetActive(false);
    if (character) character->gameObject()->SetActive(false);
  }
}

// Fills the loser slots with the seats that are not in the record, lowest first. If seats 7, 2 and
// 5 lost, slots 0 to 2 show 2, 5 and 7 and later slots are hidden; losers beyond the last slot are
// left out.
void FactionWinsStandardCinematicPlayer::SetUpOthers() {
  const std::set<int32_t> winners = WinnerSeats(cinematicData);
  std::vector<int32_t> others;
  for (HxmCharacter* character : SpawnedCharacters())
    if (character && !winners.count(character->position())) others.push_back(character->position());
  std::sort(others.begin(), others.end());
  for (size_t i = 0; i < loserWrappers.size(); ++i) {
    AnimationWrapper* wrapper = loserWrappers[i].Get();
    if (!wrapper) continue;
    if (i >= others.size()) {
      wrapper->gameObject()->SetActive(false);
      continue;
    }
    wrapper->SwapWithCharacter(CinematicCast::SkinOf(others[i]), true);
    // A figure on the canvas is its picture: dimming the picture dims the figure.
    std::vector<platform::Graphic*> graphics;
    // Dimming follows the swap, so that it reaches the pictures of the figure just put in and not
    // those of the placeholder.
    if (platform::GameObject* model = wrapper->model()) model->GetComponentsInChildren(graphics, true);
    for (platform::Graphic* graphic : graphics) graphic->SetColor(kDimmed);
  }
}

// Ends the scene early, before its time is up, once the results phase has moved on to WRAP_UP.
// Without game info only the clock counts.
void FactionWinsStandardCinematicPlayer::Update() {
  if (Gamewise::IsGameInfoAvailable()) {
    const GameInfo& info = Gamewise::GetGameInfo();
    if (info.gamePhase == GamePhase::RESULTS && info.resultsPhase == ResultsPhase::WRAP_UP) {
      Cleanup();
      return;
    }
  }
  elapsedDuration += Delta();
  if (totalDuration <= elapsedDuration) Cleanup();
}

void FactionWinsStandardCinematicPlayer::Cleanup() {
  // Both exits of Update lead here, and the guard lets only the first call through. The live
  // characters were never changed by this player, so there is nothing to restore.
  if (finished()) return;
  Debug(PhaseLine("FactionWinsStandardCinematicPlayer::Cleanup"));
  FinishAndDestroy();
}

void FactionWinsStandardCinematicPlayer::HandleAudioAnimationEvent(FactionWinsAudioEvents eventType) {
  struct Clip {
    FactionWinsAudioEvents event;
    const char* music;
    const char* sound;
  };
  // One row per event, where a null path means that kind of audio is not played. WEREWOLF_MUSIC
  // starts its music and the wind loop together, WHOOSH only a sound.
  static constexpr Clip kClips[] = {
      {FactionWinsAudioEvents::ARSONIST_MUSIC, "Audio/Sfx/CinematicSFX/ArsonistCinematic.wav", nullptr},
      {FactionWinsAudioEvents::WHOOSH, nullptr, "Audio/Sfx/CinematicSFX/DeepWoosh.wav"},
      {FactionWinsAudioEvents::POOF, nullptr, "Audio/Sfx/Poof.wav"},
      {FactionWinsAudioEvents::FIRE_START, nullptr, "Audio/Sfx/CinematicSFX/FireStart.wav"},
      {FactionWinsAudioEvents::FIRE_LOOP, nullptr, "Audio/Sfx/CinematicSFX/FireLoop.wav"},
      {FactionWinsAudioEvents::WEREWOLF_MUSIC, "Audio/Sfx/CinematicSFX/WerewolfCinematic.wav", "Audio/Sfx/WindHowlingLoop.wav"},
      {FactionWinsAudioEvents::HOWL, nullptr, "Audio/Sfx/CinematicSFX/WerewolfHowl.wav"},
      {FactionWinsAudioEvents::BEAM, nullptr, "Audio/Sfx/CinematicSFX/Beam.wav"},
      {FactionWinsAudioEvents::SHROUD_MUSIC, "Audio/Sfx/CinematicSFX/ShroudCinematic.wav", "Audio/Sfx/WindHowlingLoop.wav"},
      {FactionWinsAudioEvents::POWER_UP, nullptr, "Audio/Sfx/QuestPowerUp.wav"},
      {FactionWinsAudioEvents::THUD, nullptr, "Audio/Sfx/CinematicSFX/WoodThud.wav"},
      {FactionWinsAudioEvents::CREAK2, nullptr, "Audio/Sfx/CinematicSFX/WoodCreak2.wav"},
      {FactionWinsAudioEvents::SHORT_WHOOSH, nullptr, "Audio/Sfx/Whoosh.wav"},
      {FactionWinsAudioEvents::BUBBLES, nullptr, "Audio/Sfx/CinematicSFX/Bubbles.wav"},
      {FactionWinsAudioEvents::CACKLE, nullptr, "Audio/Sfx/Cackle.wav"},
      {FactionWinsAudioEvents::APOC_MUSIC, "Audio/Sfx/CinematicSFX/ApocolypseCinematic.wav", nullptr},
      {FactionWinsAudioEvents::SK_MUSIC, "Audio/Sfx/CinematicSFX/SerialKillerCinematic.wav", nullptr},
      {FactionWinsAudioEvents::VAMP_MUSIC, "Audio/Sfx/CinematicSFX/VampireCinematic.wav", nullptr},
  };
  // The first matching row wins and ends the search, so a second row for the same event would
  // never play. An event without a row does nothing.
  for (const Clip& clip : kClips) {
    if (clip.event != eventType) continue;
    if (clip.music) PlayMusic(clip.music);
    if (clip.sound) PlaySound(clip.sound);
    return;
  }
}
