#pragma once
// A content system for tests: assets live in memory, packs report whatever sizes a test gives
// them, and each kind of work can take any number of frames or fail.
//
//   FakeContentSystem fake;
//   CurrentContentScope use(fake);
//   fake.AddPack("Scene_HomeScene", 5'242'880, {"Scenes/HomeScene"});
//   fake.SetFrames(ContentStep::Download, 4);
//   fake.Fail(ContentStep::Download, "connection lost");

#include <map>
#include <string>

#include "platform/content/ContentSystem.h"

namespace platform::content {

class FakeContentSystem final : public ContentSystem {
 public:
  void AddText(std::string key, std::string text) { assets_[std::move(key)] = std::move(text); }
  void AddCatalog(std::string key, const nlohmann::json& catalog) { AddText(std::move(key), catalog.dump()); }
  // Operations of the step started from now on take this many frames (at least 1).
  void SetFrames(ContentStep step, int frames) { frames_[step] = frames < 1 ? 1 : frames; }
  // Operations of the step started from now on fail with this text, until Heal.
  void Fail(ContentStep step, std::string error) { failures_[step] = std::move(error); }
  void Heal(ContentStep step) { failures_.erase(step); }

 protected:
  bool Scan(std::vector<ResourceLocator>& locators, std::string& error) override;
  std::optional<std::string> Read(const std::string& key, std::string& error) override;
  int FramesFor(ContentStep step) const override;
  std::optional<std::string> FailureFor(ContentStep step) const override;

 private:
  std::map<std::string, std::string> assets_;
  std::map<ContentStep, int> frames_;
  std::map<ContentStep, std::string> failures_;
};

}  // namespace platform::content
