#pragma once
// Copies the catalogs shipped in content/ into a fake content system, so that tests of
// start-up and of the catalog services run on the real data while keeping the fake's control
// over frames and failures. Header-only: only tests that link the content library include it.

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/content/FakeContentSystem.h"

namespace testsupport {

// $ZIRE_CONTENT_DIR (set by ctest), else the content/ folder of the source tree that holds
// the test's own folder.
inline std::filesystem::path ShippedContentRoot() {
  if (const char* dir = std::getenv("ZIRE_CONTENT_DIR")) return dir;
#ifdef ZIRE_TEST_DATA_DIR
  for (std::filesystem::path p = ZIRE_TEST_DATA_DIR; p.has_relative_path(); p = p.parent_path())
    if (std::filesystem::is_directory(p / "content") && std::filesystem::exists(p / "CMakeLists.txt")) return p / "content";
#endif
  return "content";
}

// Every ".json" file under the root, by its relative path without ".json" (as the local
// content system names catalogs). Returns how many were added.
inline int AddShippedCatalogs(platform::content::FakeContentSystem& fake) {
  int added = 0;
  const auto root = ShippedContentRoot();
  if (!std::filesystem::exists(root)) return 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
    if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
    std::ifstream in(entry.path(), std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    std::string key = std::filesystem::relative(entry.path(), root).generic_string();
    key.resize(key.size() - 5);
    fake.AddText(key, text.str());
    ++added;
  }
  return added;
}

}  // namespace testsupport
