#pragma once
// The name over a character of the town. The component keeps the name of its seat's player
// and asks the HUD for the screen-space tag that shows it; it redraws the tag only when
// something it reads changed (the seat's player, the trial, the game info, a cinematic) and
// then decides whether the tag shows: never outside the viewer's zone or while a cinematic
// plays, always in the lobby, in play except in the later steps of a trial.

#include <cstdint>
#include <optional>
#include <string>

#include "client/ui/seams/HudNametagSeam.h"
#include "client/world/ExecutionOrder.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "rules/records/GamePhases.h"

class DiscussionPlayerState;
class HxmCharacter;
class TrialData;

// The rules of what a seat's tag shows, over plain values.
namespace CharacterNametagRules {
// The name a seat's tag shows; none when the seat has no discussion player.
std::optional<std::string> ReadName(const DiscussionPlayerState* player);
// The elder's star before the name.
std::string ElderStarName(const std::string& name);
// The name as drawn: in the lobby an elder (lobby icon 1) wears the star before it.
std::string WrapCharacterName(const std::string& name, bool lobby, int32_t lobbyIcon);
// ShouldShowTag once the zone check has passed: hidden while a cinematic plays; shown in the
// lobby; outside play hidden; in play shown except in a trial, where a prosecution or the
// hangman's hides it and otherwise only its opening phases (none, starting, pre-defence) show it.
bool ShouldShowTag(GamePhase gamePhase, PlayPhase playPhase, const TrialData* trial, bool cinematicPlaying);
}  // namespace CharacterNametagRules

class HxmCharacterNametag : public platform::Component {
 public:
  static constexpr int32_t kExecutionOrder = ExecutionOrder::Nametags;
  // The HUD hangs a tag this far above the object it follows (its tags' own height offset).
  static constexpr float kHudTagLift = 10;

  std::string characterName;
  // The HUD's tag (a HudNametag); none until the HUD's panel makes one.
  platform::Ref<platform::Component> hudNametag;
  bool nameDirty = false;
  // The seat whose player the tag names: the owner's position once Init gives an owner. A tag
  // with no owner (a preview figure) names this seat, or shows the name it is given at -1.
  int32_t position = -1;

  HxmCharacterNametag* Init(HxmCharacter* owner);
  HxmCharacter* hxmCharacter() const { return hxmCharacter_.Get(); }
  bool isMainCharacter() const;
  bool isShown() const { return _isShown; }
  void SetIsShown(bool shown);

  void Start() override;
  void Update() override;
  void OnDestroy() override;

  // After a shuffle: the seat's name again, redrawn now.
  void OnUpdatePosition();
  // Redrawn now (the zoning calls it when the character's layer changes).
  void ForceUpdate();
  std::string WrapCharacterName() const;
  bool ShouldShowTag() const;

  // The HUD's tag as the seam the town talks to.
  IHudNametagSeam* nametag() const { return dynamic_cast<IHudNametagSeam*>(hudNametag.Get()); }
  // What the HUD's tag follows: a point of the figure placed so that, lifted by the HUD's
  // height offset, the name sits just over the head whatever the figure's height.
  platform::Transform* NameAnchor();

 private:
  void ReadName();
  bool CreateHudNametag();
  void Redraw();

  bool _isShown = true;
  platform::Ref<HxmCharacter> hxmCharacter_;
  platform::Ref<platform::Transform> nameAnchor_;
  bool cinematicSeen_ = false;
  platform::SubscriptionSet subs_;
};
