// Linked into every test program as an object of its own, so that it runs before main: a test
// that reaches the per-user store without opening a store of its own finds a fresh folder for
// this process, not the machine's ~/.local/share/zire, which other test programs running beside
// it (and the player) read and write. A folder already named by ZIRE_DATA_DIR is kept.

#include <stdlib.h>

#include <filesystem>
#include <string>
#include <system_error>

namespace {

class IsolatedDataDir {
 public:
  IsolatedDataDir() {
    if (const char* named = std::getenv("ZIRE_DATA_DIR"); named != nullptr && *named != '\0') return;
    std::error_code error;
    std::string pattern = (std::filesystem::temp_directory_path(error) / "zire-test-data-XXXXXX").string();
    if (error || mkdtemp(pattern.data()) == nullptr) return;
    dir_ = pattern;
    setenv("ZIRE_DATA_DIR", dir_.c_str(), 1);
  }
  ~IsolatedDataDir() {
    if (dir_.empty()) return;
    std::error_code error;
    std::filesystem::remove_all(dir_, error);
  }
  IsolatedDataDir(const IsolatedDataDir&) = delete;
  IsolatedDataDir& operator=(const IsolatedDataDir&) = delete;

 private:
  std::filesystem::path dir_;
};

const IsolatedDataDir isolatedDataDir;

}  // namespace
