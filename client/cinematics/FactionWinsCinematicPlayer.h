#pragma once
// The victory scenes of a decided game. FactionWinsCinematicPlayer lines the winners' own
// characters up in the town along a path, cheering, makes everyone else vanish and announces
// the winners in their faction's colour, on a banner of that colour. FactionWinsStandardCinematicPlayer
// plays an authored scene whose placeholder figures become the winners' silhouettes and
// characters, cheering ("Victory") under the banner of their colour while the other players
// stand apart, dim; its music and sounds are driven by the scene's numbered audio events. Both
// last their faction's time.

#include <memory>
#include <vector>

#include "client/cinematics/AnimationWrapper.h"
#include "client/cinematics/CinematicPlayer.h"
#include "client/cinematics/CinematicTextPlayer.h"
#include "platform/core/Object.h"
#include "platform/render/SplinePath.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Graphic.h"
#include "rules/records/Timers.h"

class HxmCharacter;

class FactionWinsCinematicPlayer final : public CinematicPlayer {
 public:
  FactionWinsCinematicPlayer();

  platform::Ref<CinematicTextPlayer> textPlayer;
  platform::Ref<platform::TextLabel> text;
  // In the town's world units.
  platform::SplinePath winnerSplinePath;
  float elapsedDuration = 0;
  std::shared_ptr<const FactionWinsCinematicData> cinematicData;
  std::vector<CallbackTimer> callbackTimers;
  std::vector<HxmCharacter*> winningCharacters;
  platform::Ref<platform::Image> leftImage, rightImage, glow;
  platform::Ref<platform::GameObject> evilProp, goodProp;
  platform::Ref<platform::Animator> m_Animator;
  // The banner's cloth, dyed a dark shade of the winners' colour under their coloured line.
  platform::Ref<platform::Image> banner;

  bool isInWorld() const override { return true; }
  bool hidesGameUi() const override { return true; }
  void Init(const std::shared_ptr<const ICinematicData>& data) override;
  void Cleanup() override;
  void Update() override;

  void SetUpWinners(const std::vector<HxmCharacter*>& winners);
};

class FactionWinsStandardCinematicPlayer final : public CinematicPlayer {
 public:
  enum class FactionWinsAudioEvents : int32_t {
    ARSONIST_MUSIC = 0,
    WHOOSH = 1,
    POOF = 2,
    FIRE_START = 3,
    FIRE_LOOP = 4,
    WEREWOLF_MUSIC = 5,
    HOWL = 6,
    BEAM = 7,
    SHROUD_MUSIC = 8,
    POWER_UP = 9,
    THUD = 10,
    CREAK2 = 11,
    SHORT_WHOOSH = 12,
    BUBBLES = 13,
    CACKLE = 14,
    APOC_MUSIC = 15,
    SK_MUSIC = 16,
    VAMP_MUSIC = 17,
  };

  // How many of the other players the scene shows.
  static constexpr int kLoserSlots = 6;
  // The others' figures are drawn this much darker.
  static constexpr platform::Color kDimmed{0.42f, 0.42f, 0.48f, 1};

  FactionWinsStandardCinematicPlayer();

  platform::Ref<CinematicTextPlayer> textPlayer;
  platform::Ref<platform::TextLabel> text;
  platform::SplinePath winnerSplinePath;
  float elapsedDuration = 0;
  std::shared_ptr<const FactionWinsCinematicData> cinematicData;
  std::vector<platform::Ref<AnimationWrapper>> silhouetteWrappers;
  std::vector<platform::Ref<AnimationWrapper>> characterWrappers;
  // The players who did not win, in seat order; slots past them are hidden.
  std::vector<platform::Ref<AnimationWrapper>> loserWrappers;
  platform::Ref<platform::Image> banner;

  bool isInWorld() const override { return true; }
  bool hidesGameUi() const override { return true; }
  void Init(const std::shared_ptr<const ICinematicData>& data) override;
  void Cleanup() override;
  void Update() override;

  void SetUpWinners();
  void SetUpOthers();
  void HandleAudioAnimationEvent(FactionWinsAudioEvents eventType);
};
