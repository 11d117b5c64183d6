#pragma once
// Fixtures of the store and settings suites: the process-wide store opened in a temporary
// folder for one test, and fakes of the services the settings and text helpers consult.

#include <map>
#include <string>
#include <vector>

#include "foundation/extensions/HomeServicesSeams.h"
#include "foundation/settings/Storage.h"
#include "tests/support/TestEnv.h"

namespace storetest {

// The process-wide store in a fresh temporary file for the scope.
class TempStore {
 public:
  TempStore() { Utils::Storage::OpenAt(File()); }
  ~TempStore() { Utils::Storage::Close(); }
  TempStore(const TempStore&) = delete;
  TempStore& operator=(const TempStore&) = delete;
  std::filesystem::path File() const { return dir_.Path() / "prefs.sqlite3"; }
  // Saves, closes and opens the same file again, as a restart of the client would.
  void Reopen() {
    Utils::Storage::Close();
    Utils::Storage::OpenAt(File());
  }

 private:
  testsupport::TempDir dir_;
};

// A localisation service with a fixed string table; role tags in its texts are expanded as the
// real service does.
class FakeLocalization : public HomeServicesSeams::ILocalizationSeam {
 public:
  FakeLocalization() { HomeServicesSeams::SetLocalization(this); }
  ~FakeLocalization() override { HomeServicesSeams::SetLocalization(nullptr); }

  int SelectedUILanguageId() const override { return language; }
  std::string GetLocalizedString(std::string_view key) override;
  bool IsCharactersInNameValid(std::string_view name, bool allowDigits, bool allowSpaces, bool otherAccountName) override {
    nameChecks.push_back(std::string(name) + (allowDigits ? " digits" : "") + (allowSpaces ? " spaces" : "") +
                         (otherAccountName ? " other" : ""));
    return nameCheckResult;
  }

  int language = 0;
  std::map<std::string, std::string, std::less<>> strings;
  std::vector<std::string> lookups;
  std::vector<std::string> nameChecks;
  bool nameCheckResult = true;
};

class FakeApplication : public HomeServicesSeams::IApplicationSeam {
 public:
  explicit FakeApplication(bool mobile) : mobile_(mobile) { HomeServicesSeams::SetApplication(this); }
  ~FakeApplication() override { HomeServicesSeams::SetApplication(nullptr); }
  bool IsMobilePlatform() const override { return mobile_; }

 private:
  bool mobile_;
};

class FakeGraphicsQuality : public HomeServicesSeams::IGraphicsQualitySeam {
 public:
  explicit FakeGraphicsQuality(int levels) : levels_(levels) { HomeServicesSeams::SetGraphicsQuality(this); }
  ~FakeGraphicsQuality() override { HomeServicesSeams::SetGraphicsQuality(nullptr); }
  int LevelCount() const override { return levels_; }
  std::string LevelName(int level) const override { return "Level" + std::to_string(level); }
  void ApplyLevel(int level) override { applied.push_back(level); }
  std::vector<int> applied;

 private:
  int levels_;
};

class FakeHotkeys : public HomeServicesSeams::IHotkeysSeam {
 public:
  FakeHotkeys() { HomeServicesSeams::SetHotkeys(this); }
  ~FakeHotkeys() override { HomeServicesSeams::SetHotkeys(nullptr); }
  void LoadHotKeys() override { ++loads; }
  void SaveHotkeys() override { ++saves; }
  int loads = 0;
  int saves = 0;
};

}  // namespace storetest
