#pragma once
// The single current cinematic of the game. The manifest ("CinematicManifestFlatpacked") names
// the template of each kind of scene, of the scene an attacked player sees by attacker role, and
// of each visit and attack effect; templates are looked up once and kept for the whole run.
// Starting a cinematic instantiates its template at the scene root, makes the copy the current
// player and announces it; the player times itself and ends itself through EndCinematic. A new
// start replaces the current player without stopping it: the replaced one runs on, and its own
// end then changes nothing. The players themselves live in the cinematics subsystem above.
// Main thread only.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "client/game/CatalogServiceStandIn.h"
#include "platform/core/Event.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/core/PlatformLog.h"
#include "platform/core/Templates.h"
#include "rules/cinematics/CinematicData.h"
#include "rules/roles/RoleEnums.h"

class ProposalMessage;

// What the game model needs of the cinematic being played. The cinematics' player components
// implement it; the defaults are those of a player that asks for nothing.
class ICinematicPlayerSeam {
 public:
  virtual ~ICinematicPlayerSeam() = default;
  // A proposal cinematic takes the proposal's later statuses.
  virtual bool IsProposalCinematic() const { return false; }
  virtual void HandleProposalMessage(const ProposalMessage& /*message*/) {}

  // The HUD canvases that follow cinematics hide while this player is current.
  virtual bool hidesGameUi() const { return true; }
  // The scene plays in the town itself (characters then take their held movement).
  virtual bool isInWorld() const { return false; }
  // The tint the town's global shader colours take while this player is current.
  virtual platform::Color GetGlobalTint() const { return platform::Color::White(); }
  // Called once, right after the copy is made and has become current.
  virtual void Init(const std::shared_ptr<const ICinematicData>& /*data*/) {}
  // Ends the player: it raises its end, tells the service and destroys itself.
  virtual void Cleanup() {}
  // A developer preview: the player drives its scene on its own, with no server behind it.
  virtual void StartEmulation() {}
};

// The manifest's rows: a kind and the content key of the template that serves it.
struct CinematicPlayerAsset {
  ::CinematicType CinematicType = ::CinematicType::None;
  std::string FetchableKey;
};
struct AttackedCinematicPlayerAsset {
  Role AttackerRole = Role::NONE;
  std::string FetchableKey;
};
struct CinematicVisitEffectPlayerAsset {
  CinematicVisitEffect VisitEffectType = CinematicVisitEffect::None;
  std::string FetchableKey;
};
struct CinematicAttackEffectPlayerAsset {
  CinematicAttackEffect AttackEffectType = CinematicAttackEffect::None;
  std::string FetchableKey;
};

struct CinematicManifestFlatpacked {
  std::vector<CinematicPlayerAsset> CinematicPlayers;
  std::vector<AttackedCinematicPlayerAsset> AttackedPlayers;
  std::vector<CinematicVisitEffectPlayerAsset> VisitEffectPlayers;
  std::vector<CinematicAttackEffectPlayerAsset> AttackEffectPlayers;
  // Kinds are written by their enumeration names; a row naming no kind is dropped with a warning.
  static std::optional<CinematicManifestFlatpacked> FromCatalog(const nlohmann::json& json);
};

class CinematicService : public detail::CatalogServiceStandIn {
 public:
  CinematicService() : CatalogServiceStandIn("CinematicService") {}

  // Loads "CinematicManifestFlatpacked"; a failed load leaves the manifest unset.
  int64_t Preload() override;
  // Downloads what every template of the manifest needs; ready once that succeeded.
  void Init() override;
  void Start() {}
  void Shutdown() {}

  // Raised with the new player when one starts and with none when the current one ends.
  platform::Event<ICinematicPlayerSeam*> OnCinematic;
  // Raised with the ending player just before it stops being current.
  platform::Event<ICinematicPlayerSeam*> OnCinematicWillEnd;

  // The current player and the data record it was started with; none while nothing plays.
  ICinematicPlayerSeam* currentCinematicPlayer = nullptr;
  std::shared_ptr<const ICinematicData> currentCinematicData;

  // The player made from the template of the record's kind, now current; none (with a warning)
  // when the record is absent or no template serves it.
  ICinematicPlayerSeam* StartCinematic(std::shared_ptr<const ICinematicData> data);
  // Ends `player` when it is the current one; any other player changes nothing.
  void EndCinematic(ICinematicPlayerSeam* player);
  void DebugSkipCurrentCinematic();
  // A player whose object goes without ending (its scene unloads) stops being current, without
  // the end's events: what would hear them goes with the scene.
  void ForgetPlayer(ICinematicPlayerSeam* player);
  // Lets a player reach the service that started it for as long as the service lives.
  std::weak_ptr<CinematicService*> Handle() const { return self_; }
  ICinematicPlayerSeam* GetCurrentCinematic() const { return IsCinematicPlaying() ? currentCinematicPlayer : nullptr; }
  // A current player whose object is already destroyed counts as none.
  bool IsCinematicPlaying() const;

  // Templates by kind, looked up in the manifest once and then kept; none with a warning.
  const platform::Template* GetCinematicPlayerTemplate(CinematicType type);
  const platform::Template* GetCinematicAttackedPlayerTemplate(Role attackerRole);
  const platform::Template* GetCinematicVisitEffectPlayerTemplate(CinematicVisitEffect effect);
  const platform::Template* GetCinematicAttackEffectPlayerTemplate(CinematicAttackEffect effect);

  const CinematicManifestFlatpacked* manifest() const {
    return cinematicManifestFlatpacked ? &*cinematicManifestFlatpacked : nullptr;
  }
  void SetManifest(std::optional<CinematicManifestFlatpacked> manifest) { cinematicManifestFlatpacked = std::move(manifest); }

 private:
  std::optional<CinematicManifestFlatpacked> cinematicManifestFlatpacked;
  std::map<CinematicType, platform::Template> playerLookup;
  std::map<CinematicVisitEffect, platform::Template> visitEffectLookup;
  std::map<CinematicAttackEffect, platform::Template> attackEffectLookup;
  std::map<Role, platform::Template> attackedByRolesLookup;
  // The current player's component, so that a destroyed one counts as gone.
  ICinematicPlayerSeam* startedPlayer_ = nullptr;
  std::shared_ptr<CinematicService*> self_ = std::make_shared<CinematicService*>(this);
  platform::Ref<platform::Object> currentPlayerObject_;
};
