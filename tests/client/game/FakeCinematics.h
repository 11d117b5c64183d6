#pragma once
// A cinematic service that serves the listed kinds with a template whose player does nothing but
// keep its record: enough for the model's and the scene's tests, which only watch starts.
// Needs a running engine (templates belong to it).

#include <initializer_list>
#include <memory>

#include "client/game/CinematicService.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Templates.h"

namespace testsupport {

struct FakeCinematicPlayer final : platform::Component, ICinematicPlayerSeam {
  std::shared_ptr<const ICinematicData> data;
  bool emulating = false;
  void Init(const std::shared_ptr<const ICinematicData>& record) override { data = record; }
  void StartEmulation() override { emulating = true; }
};

inline void ServeWithFakePlayers(CinematicService& service, std::initializer_list<CinematicType> kinds) {
  platform::Templates::Register("Tests/FakeCinematic", [](platform::GameObject& root) { root.AddComponent<FakeCinematicPlayer>(); });
  CinematicManifestFlatpacked manifest;
  for (CinematicType kind : kinds) manifest.CinematicPlayers.push_back({kind, "Tests/FakeCinematic"});
  service.SetManifest(std::move(manifest));
}

}  // namespace testsupport
