#pragma once
// The game scene's services on the manual engine, with test players served by a manifest of the
// test's making. A test player counts down its length (set per kind below) and records its life
// in `events`.

#include <fstream>
#include <map>
#include <sstream>
#include <memory>
#include <string>
#include <vector>

#include "client/cinematics/CinematicPlayer.h"
#include "client/cinematics/CinematicsInstall.h"
#include "client/shell/HomeLocalizationService.h"
#include "platform/core/GameObject.h"
#include "platform/core/Templates.h"
#include "tests/client/game/SceneControllersFixture.h"
#include "tests/support/ShippedContent.h"

namespace cinematicstest {

inline std::vector<std::string> events;
inline std::map<CinematicType, float> lengths;

class CountdownTestPlayer final : public CinematicPlayer {
 public:
  void Init(const std::shared_ptr<const ICinematicData>& data) override {
    type = data ? data->cinematicType() : CinematicType::None;
    totalDuration = lengths[type];
    events.push_back("init " + platform::EnumToString(type));
    finishedSubscription = OnFinished.Subscribe([this] { events.push_back("finished " + platform::EnumToString(type)); });
  }
  void Update() override { CountDownWithPreviewGuard(); }
  CinematicType type = CinematicType::None;
  platform::Subscription finishedSubscription;
};

// The shipped English texts, so the lines compared are the ones a player reads.
inline void LoadShippedTexts() {
  std::ifstream file(testsupport::ShippedContentRoot() / "XML" / "StringTable.en.xml");
  std::stringstream text;
  text << file.rdbuf();
  ASSERT_TRUE(Service::Home().LocalizationService().LoadStringTableText(text.str()));
}

inline std::string Text(std::string_view key) { return Service::Home().LocalizationService().GetLocalizedString(key); }

class CinematicsFixture : public scenecontrollers::SceneControllersFixture {
 protected:
  CinematicsFixture() {
    events.clear();
    lengths.clear();
    RegisterCinematicTemplates();
    platform::Templates::Register("Tests/Countdown", [](platform::GameObject& root) { root.AddComponent<CountdownTestPlayer>(); });
    platform::Templates::Register("Tests/NoPlayer", [](platform::GameObject&) {});
    subscriptions += Cinematics().OnCinematic.Subscribe([](ICinematicPlayerSeam* p) { events.push_back(p ? "start" : "end"); });
    subscriptions += Cinematics().OnCinematicWillEnd.Subscribe([](ICinematicPlayerSeam*) { events.push_back("will end"); });
  }

  static CinematicService& Cinematics() { return GameServices::Instance().Cinematic(); }

  // Every kind listed is served by the countdown player (the sequence by its own template).
  void Serve(std::initializer_list<CinematicType> kinds) {
    CinematicManifestFlatpacked manifest;
    manifest.CinematicPlayers.push_back({CinematicType::Sequence, "Cinematics/SequenceCinematic"});
    for (CinematicType kind : kinds) manifest.CinematicPlayers.push_back({kind, "Tests/Countdown"});
    Cinematics().SetManifest(std::move(manifest));
  }

  std::vector<std::string> Take() { return std::exchange(events, {}); }
  size_t Warnings(std::string_view text) const {
    size_t n = 0;
    for (const auto& line : logs.lines)
      if (line.level == platform::LogLevel::Warning && line.text == text) ++n;
    return n;
  }

  platform::SubscriptionSet subscriptions;
};

}  // namespace cinematicstest
