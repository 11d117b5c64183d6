#pragma once
// The town with our shipped decoration catalog loaded through the decoration service, and the
// home audio playing into a recorder, for the spots, the execution apparatus and the interiors.

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "client/shell/HomeServices.h"
#include "client/shell/Service.h"
#include "client/shell/audio/HomeAudioService.h"
#include "client/shell/catalogs/DecorationService.h"
#include "foundation/settings/UserSettings.h"
#include "platform/content/FakeContentSystem.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "tests/client/world/WorldFixture.h"
#include "tests/support/ScreenFixture.h"
#include "foundation/codec/Random.h"
#include "tests/support/ShippedContent.h"

namespace worldtest {

class DecorationFixture : public WorldFixture {
 protected:
  DecorationFixture() {
    Service::ResetForTests();
    // The shipped catalog has several houses, so a slot can change its house.
    testsupport::AddShippedCatalogs(content);
    HomeServices& home = Service::Home();
    auto audio = std::make_unique<HomeAudioService>(homeLog, sounds);
    HomeAudioService& audioService = *audio;
    home.Install(std::move(audio));
    platform::GameObject& application = platform::GameObject::Create("Application");
    audioService.SetAudioController(application.AddComponent<AudioController>(homeLog, sounds, random));
    audioService.SetUserSettings(&settings_);
    audioService.Init();
    DecorationService& decorations = home.Decorations();
    decorations.Preload();
    env.engine.StepFrames(6);
    decorations.Init();
    env.engine.StepFrames(4);
    sounds.Clear();
  }
  ~DecorationFixture() override { Service::ResetForTests(); }

  // A plain object to hang a spot on, on the outside layer.
  template <typename Spot>
  Spot& MakeSpot(const std::string& name) {
    platform::GameObject& object = platform::GameObject::Create(name);
    object.SetLayer(Layers::OutsideLayer);
    return *object.AddComponent<Spot>();
  }
  static int Children(const platform::Component& c) { return c.transform()->childCount(); }
  static std::string ChildName(const platform::Component& c, int i = 0) {
    return c.transform()->GetChild(i)->gameObject()->name();
  }

  platform::content::FakeContentSystem content;
  platform::content::CurrentContentScope useContent{content};
  testsupport::CapturingLogger homeLog;
  testsupport::SoundRecorder sounds;
  SeededRandom random{1};
  UserSettings settings_;
};

}  // namespace worldtest
