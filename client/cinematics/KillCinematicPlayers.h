#pragma once
// Special roles acting in the open: the conjurer's kill (or the victim defended), the deputy's
// shot and the doomsayer leaving town after guessing up to three players' roles. Each shows the
// players as their own characters, the actor's silhouette where the scene has one, a big line
// and its own music, and ends after its length (a developer preview keeps it until the
// preview's own length has passed).

#include <array>
#include <memory>

#include "client/cinematics/AnimationWrapper.h"
#include "client/cinematics/CinematicPlayer.h"
#include "client/cinematics/CinematicTextPlayer.h"
#include "client/game/UIRoleData.h"
#include "platform/core/Object.h"
#include "platform/ui/Graphic.h"

// Counts down with the preview guard; OnFinished, EndCinematic and the object destroyed.
class CountdownSceneCinematicPlayer : public CinematicPlayer {
 public:
  bool isInWorld() const override { return false; }
  void Update() override;
};

class ConjurerKillCinematicPlayer final : public CountdownSceneCinematicPlayer {
 public:
  // The shield a defended victim holds up at the alert.
  static constexpr const char* kShieldEffectTemplate = "Cinematics/ShieldEffect";

  ConjurerKillCinematicPlayer();
  platform::Ref<AnimationWrapper> otherCharacterWrapper;
  platform::Ref<AnimationWrapper> conjurerSilhouetteWrapper;
  platform::Ref<CinematicTextPlayer> bigText;
  std::shared_ptr<const ConjurerKillCinematicData> conjurerKillCinematicData;

  void Init(const std::shared_ptr<const ICinematicData>& data) override;
  // The template's alert event: the victim stops, then is hexed or shielded.
  void CharacterAlert();
  // The timeline's "Alert" label is the alert event.
  void RecieveLabelSignal(const std::string& label) override;
};

class DeputyKillCinematicPlayer final : public CountdownSceneCinematicPlayer {
 public:
  DeputyKillCinematicPlayer();
  platform::Ref<AnimationWrapper> deputySilhouetteWrapper;
  platform::Ref<AnimationWrapper> deputyPlayerCharacterWrapper;
  platform::Ref<AnimationWrapper> otherCharacterWrapper;
  platform::Ref<CinematicTextPlayer> bigText;
  std::shared_ptr<const DeputyKillCinematicData> deputyKillCinematicData;

  void Init(const std::shared_ptr<const ICinematicData>& data) override;
};

class DoomsayerLeavesCinematicPlayer final : public CountdownSceneCinematicPlayer {
 public:
  static constexpr size_t kSlots = 3;

  DoomsayerLeavesCinematicPlayer();
  // The role pictures; read from the content when the template gives none.
  std::shared_ptr<const UIRoleData> roleData;
  platform::Ref<AnimationWrapper> doomsayerSilhouetteWrapper;
  platform::Ref<AnimationWrapper> doomsayerPlayerWrapper;
  std::array<platform::Ref<AnimationWrapper>, kSlots> otherCharacterWrappers;
  std::array<platform::Ref<platform::Image>, kSlots> otherCharacterRoles;
  std::shared_ptr<const DoomsayerLeavesCinematicData> doomsayerLeavesCinematicData;

  void Init(const std::shared_ptr<const ICinematicData>& data) override;
};
