/*
 * Keeps one HUD tag in step with a seat. Store events and a per-frame cinematic check set a dirty
 * flag, and Update turns that flag into one Redraw, so several changes in a frame cost a single
 * redraw; ForceUpdate and OnUpdatePosition redraw without waiting. Redraw reads the name afresh,
 * settles visibility, then writes the text. The free functions hold the rules over plain values,
 * and the component gathers their input from the town and the simulation.
 */
#include "client/world/presentation/HxmCharacterNametag.h"

#include "client/game/GameInterfaceService.h"
#include "client/game/GameObservations.h"
#include "client/game/GameServices.h"
#include "client/game/GameSimulation.h"
#include "client/world/TownServices.h"
#include "client/world/cast/CharacterZoning.h"
#include "client/world/cast/FigureSize.h"
#include "client/world/cast/HxmCharacter.h"
#include "platform/core/GameObject.h"
#include "platform/core/PlatformLog.h"
#include "platform/core/Transform.h"
#include "rules/observations/PlayerObservations.h"
#include "rules/records/TrialRecords.h"

namespace CharacterNametagRules {

std::optional<std::string> ReadName(const DiscussionPlayerState* player) {
  if (!player) return std::nullopt;
  // An empty game name falls back to the account name; both may be empty, and the result is then
  // an empty string, not nullopt.
  return player->gameName.empty() ? player->accountName : player->gameName;
}

std::string ElderStarName(const std::string& name) {
  return "<color=white><sprite=\"LobbyIcons\" name=\"Elder_Star\"></color>" + name;
}

std::string WrapCharacterName(const std::string& name, bool lobby, int32_t lobbyIcon) {
  return lobby && lobbyIcon == 1 ? ElderStarName(name) : name;
}

bool ShouldShowTag(GamePhase gamePhase, PlayPhase playPhase, const TrialData* trial, bool cinematicPlaying) {
  if (cinematicPlaying) return false;
  if (gamePhase == GamePhase::LOBBY) return true;
  if (gamePhase != GamePhase::PLAY) return false;
  if (playPhase != PlayPhase::TRIAL) return true;
  // During a trial, missing trial data hides the tag, so a caller without a simulation may pass
  // null.
  if (!trial || trial->IsProsecution() || trial->IsHangman()) return false;
  return trial->trialPhase == TrialPhase::NONE || trial->trialPhase == TrialPhase::STARTING ||
         trial->trialPhase == TrialPhase::PRE_DEFENSE;
}

}  // namespace CharacterNametagRules

HxmCharacterNametag* HxmCharacterNametag::Init(HxmCharacter* owner) {
  hxmCharacter_ = owner;
  // A null owner leaves the position as it was, so a preview keeps a seat set by hand.
  if (owner) position = owner->position();
  return this;
}

bool HxmCharacterNametag::isMainCharacter() const {
  const HxmCharacter* owner = hxmCharacter_.Get();
  return owner && owner->isMainCharacter;
}

void HxmCharacterNametag::SetIsShown(bool shown) {
  // The flag must agree with the tag's real active state, or this early return would swallow a
  // needed SetActive.
  if (_isShown == shown) return;
  _isShown = shown;
  if (platform::Component* tag = hudNametag.Get()) tag->gameObject()->SetActive(shown);
}

void HxmCharacterNametag::Start() {
  if (GameSimulation* sim = Town().Simulation()) {
    if (sim->observations) {
      subs_ += sim->observations->OnDiscussionPlayerUpdated.Subscribe([this](int32_t seat, const DiscussionPlayerState&) {
        // Goes through ReadName, so an update that leaves the seat's name unchanged causes no
        // redraw.
        if (seat == position) ReadName();
      });
      subs_ += sim->observations->gameInfo.OnDataChanged.Subscribe([this](const auto&) { nameDirty = true; });
    }
    subs_ += sim->trialData.OnChanged.Subscribe([this](const auto&) { nameDirty = true; });
  }
  // The cinematic service announces starts only, so the tag watches the current cinematic
  // itself and redraws when one begins or ends.
  cinematicSeen_ = Town().CinematicInWorld();
  ReadName();
  // The first redraw decides whether the tag shows, whatever was read above.
  nameDirty = true;
}

void HxmCharacterNametag::ReadName() {
  if (position < 0) return;
  // A seat without a player gives no name, and the last known one stays on the tag.
  std::optional<std::string> name = CharacterNametagRules::ReadName(town::GetDiscussionPlayer(position));
  if (!name) return;
  if (*name != characterName) {
    characterName = *name;
    nameDirty = true;
  }
}

bool HxmCharacterNametag::CreateHudNametag() {
  platform::Component* made = GameServices::Instance().Interface().CreateNameTag();
  auto* tag = dynamic_cast<IHudNametagSeam*>(made);
  // Also taken when the HUD returned nothing, since a dynamic_cast of null is null; Update then
  // tries again next frame.
  if (!tag) return false;
  made->gameObject()->SetName(characterName + "Nametag");
  // A tag of a town figure hangs just over its head; one of no character over its object.
  if (hxmCharacter_.Get())
    tag->SetOwner(NameAnchor());
  else
    tag->SetOwner(this);
  tag->SetText(WrapCharacterName());
  hudNametag = made;
  // The flag starts as true, so it is set to false along with the inactive object. Otherwise the
  // first SetIsShown(true) would return early and the tag would stay hidden.
  _isShown = false;
  made->gameObject()->SetActive(false);
  return true;
}

platform::Transform* HxmCharacterNametag::NameAnchor() {
  // The point is made once and reused by later calls.
  if (platform::Transform* anchor = nameAnchor_.Get()) return anchor;
  platform::GameObject& point = platform::GameObject::Create("NameAnchor", *transform());
  point.SetLayer(gameObject()->layer());
  // The HUD adds kHudTagLift again, so it is taken off here. If height and gap came to 12, the
  // point would sit at 2 and the tag, lifted by 10, at 12.
  point.transform()->SetLocalPosition({0, FigureSize::kHeight + FigureSize::kNameAboveHead - kHudTagLift, 0});
  nameAnchor_ = point.transform();
  return point.transform();
}

void HxmCharacterNametag::Update() {
  if (!hudNametag && !CreateHudNametag()) return;
  const bool cinematic = Town().CinematicInWorld();
  if (cinematic != cinematicSeen_) {
    cinematicSeen_ = cinematic;
    nameDirty = true;
  }
  if (nameDirty) Redraw();
}

void HxmCharacterNametag::Redraw() {
  IHudNametagSeam* tag = nametag();
  // Returns with nameDirty still set, so a redraw asked for before the tag exists happens once
  // Update has made it.
  if (!tag) return;
  // The seat's record may have changed without an update of its own (a new game, a shuffle).
  ReadName();
  SetIsShown(ShouldShowTag());
  // Cleared after ReadName, which may set it again; clearing it earlier would cost a second redraw
  // next frame.
  nameDirty = false;
  tag->SetText(WrapCharacterName());
  tag->SetColor(NametagColor::WHITE);
  hudNametag->gameObject()->SetName(characterName + "Nametag");
}

void HxmCharacterNametag::OnUpdatePosition() {
  // The seat must be refreshed first, because ReadName looks the player up by it.
  if (const HxmCharacter* owner = hxmCharacter_.Get()) position = owner->position();
  ReadName();
  ForceUpdate();
}

void HxmCharacterNametag::ForceUpdate() {
  nameDirty = true;
  Redraw();
}

std::string HxmCharacterNametag::WrapCharacterName() const {
  if (!town::IsLobbyPhase() || position < 0) return characterName;
  const DiscussionPlayerState* player = town::GetDiscussionPlayer(position);
  // A seat with no player counts as icon 0 and gets no star.
  return CharacterNametagRules::WrapCharacterName(characterName, true, player ? player->lobbyIcon : 0);
}

bool HxmCharacterNametag::ShouldShowTag() const {
  // A figure of no character (a preview) has no zones to be outside of, and one of no seat
  // either shows the name it was given.
  const HxmCharacter* owner = hxmCharacter_.Get();
  if (!owner && position < 0) return true;
  if (owner) {
    const CharacterZoning* zoning = owner->zoning;
    if (!zoning) {
      platform::PlatformLog(platform::LogLevel::Warning, "HxmCharacter " + owner->gameObject()->name() + " has no zoning...");
      return false;
    }
    // A figure in another zone than the simulation's is hidden before any phase rule is asked,
    // even in the lobby.
    if (zoning->characterZoneId != zoning->simulationZoneId) return false;
  }
  const GameSimulation* sim = Town().Simulation();
  return CharacterNametagRules::ShouldShowTag(town::GetGamePhase(), town::GetPlayPhase(), sim ? sim->trialData.Data().get() : nullptr,
                                              Town().CinematicInWorld());
}

void HxmCharacterNametag::OnDestroy() {
  // The handlers capture this, so they must go before the component does.
  subs_.Clear();
  if (platform::Component* tag = hudNametag.Get()) platform::Object::Destroy(tag->gameObject());
}
