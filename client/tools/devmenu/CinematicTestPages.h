#pragma once
// The developer menu's pages that assemble cinematic data by hand and play it on this client:
// the sequence builder with its transformation, visit and attack pages, the attacked scene, the
// faction victory and the role reveal. Each page starts from the choices stored at its last
// Finish (1 when nothing is stored) and shows Finish only once its choices make a scene.

#include <memory>
#include <vector>

#include "client/tools/devmenu/DevMenuPickers.h"
#include "client/tools/devmenu/FlexMenu.h"
#include "rules/cinematics/CinematicData.h"

class ICinematicPlayerSeam;

namespace FlexMenu {

// Hands the data to the game's cinematic service, which plays what it has a scene for; the
// player it started, or null when it has no scene for the data.
ICinematicPlayerSeam* PlayCinematic(std::shared_ptr<const ICinematicData> data);
// The same, then the player drives its scene on its own (nothing when no player started).
void PlayAndEmulate(std::shared_ptr<const ICinematicData> data);

// The role and skin pickers' rows on the pages below.
std::string RoleChoiceLabel(Role role);
std::string SkinChoiceLabel(int32_t skinId);

// What the transformation, visit, attack and attacked pages share: a role, and on some of
// them a skin and a position, each with its picker, and Finish shown by the page's rule.
class CinematicChoicePage : public FlexMenuContext {
 public:
  void OnPickRole(Role picked);
  void OnPickSkin(int32_t picked);
  void OnPickPosition(int32_t picked);
  void SetFinishIsHidden();

  PickRoleContext* pickRoleContext = nullptr;
  PickSkinContext* pickSkinContext = nullptr;
  PickPositionContext* pickPositionContext = nullptr;
  FlexMenuEntry* finishEntry = nullptr;
  FlexMenuEntry* cancelEntry = nullptr;
  Role role = Role::NONE;
  int32_t skinId = -1;
  int32_t visitPosition = -1;

 protected:
  virtual bool FinishHidden() const = 0;
  void AddCancel();
  void AddRolePicker();
  void AddSkinPicker();
  void AddPositionPicker();
};

class TransformCinematicContext : public CinematicChoicePage {
 public:
  static constexpr const char* RoleKey = "TransformCinematicContext.RoleKey";
  static constexpr const char* CharacterKey = "TransformCinematicContext.Character";

  explicit TransformCinematicContext(std::shared_ptr<SequenceCinematicData> sequence);
  void Initialize(FlexEvents& events) override;

  std::shared_ptr<SequenceCinematicData> cinematicSequence;

 protected:
  bool FinishHidden() const override { return skinId < 0 || role == Role::NONE; }
};

class VisitCinematicContext : public CinematicChoicePage {
 public:
  static constexpr const char* RoleKey = "VisitCinematicContext.RoleKey";
  static constexpr const char* CharacterKey = "VisitCinematicContext.Character";

  explicit VisitCinematicContext(std::shared_ptr<SequenceCinematicData> sequence);
  void Initialize(FlexEvents& events) override;
  void OnPickVisitEffct(CinematicVisitEffect effect);

  std::shared_ptr<SequenceCinematicData> cinematicSequence;
  PickVisitEffectContext* pickVisitEffectContext = nullptr;
  std::vector<CinematicVisitEffect> visitEffects;

 protected:
  bool FinishHidden() const override { return skinId < 0 || role == Role::NONE || visitPosition < 0; }
};

// Its `visitPosition` is the attacked position.
class AttackCinematicContext : public CinematicChoicePage {
 public:
  static constexpr const char* RoleKey = "AttackCinematicContext.RoleKey";

  explicit AttackCinematicContext(std::shared_ptr<SequenceCinematicData> sequence);
  void Initialize(FlexEvents& events) override;
  void OnPickAttackEffect(CinematicAttackEffect effect);

  std::shared_ptr<SequenceCinematicData> cinematicSequence;
  PickAttackEffectContext* pickAttackEffectContext = nullptr;
  std::vector<CinematicAttackEffect> attackEffects;

 protected:
  bool FinishHidden() const override { return role == Role::NONE || visitPosition < 0; }
};

// "Build Cinematic": every entry finished on its three pages since the menu was built, played
// as one sequence.
class CinematicContext : public FlexMenuContext {
 public:
  void Initialize(FlexEvents& events) override;

  TransformCinematicContext* transformContext = nullptr;
  VisitCinematicContext* visitCinematic = nullptr;
  AttackCinematicContext* attackCinematic = nullptr;
  std::shared_ptr<SequenceCinematicData> cinematicSequence;
  FlexMenuEntry* finishEntry = nullptr;
  FlexMenuEntry* cancelEntry = nullptr;
};

class AttackedCinematicContext : public CinematicChoicePage {
 public:
  static constexpr const char* RoleKey = "AttackedRole.Role";

  AttackedCinematicContext() { Label = "Attacked Cinematic Context"; }
  void Initialize(FlexEvents& events) override;

 protected:
  bool FinishHidden() const override { return role == Role::NONE; }
};

class WinningFactionCinematicContext : public FlexMenuContext {
 public:
  static constexpr const char* FactionKey = "WinningFactionCC.Faction";
  static constexpr const char* LivingAmtKey = "WinningFactionCC.LivingAmt";
  static constexpr const char* DeadMatKey = "WinningFactionCC.DeadAmt";

  WinningFactionCinematicContext() { Label = "Faction Wins"; }
  void Initialize(FlexEvents& events) override;
  void OnPickFaction(FactionType faction);
  void OnPickAmountLiving(int32_t amount);
  void OnPickAmountDead(int32_t amount);
  void SetFinishIsHidden();

  PickFactionContext* pickFactionContext = nullptr;
  PickAmountContext* pickAmountLivingContext = nullptr;
  PickAmountContext* pickAmountDeadContext = nullptr;
  FlexMenuEntry* finishEntry = nullptr;
  FlexMenuEntry* cancelEntry = nullptr;
  FactionType factionType = FactionType::NONE;
  int32_t amtLiving = 1;
  int32_t amtDead = 1;
};

// The role picker itself: a picked role closes the menu and plays the local player's role
// reveal with it; "Cancel" goes back to the root page.
class RoleRevealCinematicEntry : public PickRoleContext {
 public:
  void Initialize(FlexEvents& events) override;
  void HandleClickRole(Role role) override;
};

}  // namespace FlexMenu
