#pragma once
// The single current cinematic of the game. For now it loads no cinematic content (preloading
// marks it preloaded at once, Init marks it ready). Starting a cinematic makes its data the
// current one and announces it; the cinematics subsystem plays it and registers the player it
// made as the current one.

#include <memory>

#include "client/game/CatalogServiceStandIn.h"
#include "platform/core/Event.h"
#include "platform/core/PlatformLog.h"
#include "rules/cinematics/CinematicData.h"

class ProposalMessage;

// What the game model needs of the cinematic being played.
class ICinematicPlayerSeam {
 public:
  virtual ~ICinematicPlayerSeam() = default;
  // A proposal cinematic takes the proposal's later statuses.
  virtual bool IsProposalCinematic() const { return false; }
  virtual void HandleProposalMessage(const ProposalMessage& /*message*/) {}
};

class CinematicService : public detail::CatalogServiceStandIn {
 public:
  CinematicService() : CatalogServiceStandIn("CinematicService") {}

  platform::Event<const ICinematicData&> OnCinematic;
  std::shared_ptr<const ICinematicData> currentCinematicData;
  ICinematicPlayerSeam* currentCinematicPlayer = nullptr;

  void StartCinematic(std::shared_ptr<const ICinematicData> data) {
    if (!data) {
      platform::PlatformLog(platform::LogLevel::Warning, "StartCinematic called without cinematic data");
      return;
    }
    currentCinematicData = std::move(data);
    const std::shared_ptr<const ICinematicData> started = currentCinematicData;
    OnCinematic.Raise(*started);
  }
};
