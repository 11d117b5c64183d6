#pragma once
// The persistent key-value preferences store of one installation: 32-bit integers, 32-bit
// floats and texts under text keys, in one SQLite table (WAL journal, synchronous=FULL).
//
// Writes are held in memory until Save, which applies them all in one transaction and returns
// only once that transaction is on disk. A crash or a kill therefore loses at most what was
// written since the last Save and never leaves a half-applied Save behind. Closing the store
// (the destructor) saves what is pending, as a normal exit of the client should.
//
// The store never throws. A file that cannot be opened or fails its integrity check is moved
// aside (the same name with ".bad" appended) and a new one is started, so the client always
// gets a working store; if even that fails, the store keeps its values in memory for the run
// and every Save reports false. Each such event is one line in the platform log.
//
// Main thread only; no locks.

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

struct sqlite3;
struct sqlite3_stmt;

namespace platform::storage {

// The per-user data folder: $ZIRE_DATA_DIR when set, else $XDG_DATA_HOME/zire, else
// ~/.local/share/zire. Not created here.
std::filesystem::path DefaultDataDirectory();
// The store file inside a data folder.
inline constexpr std::string_view StoreFileName = "prefs.sqlite3";

class KeyValueStore {
 public:
  // Opens the store file, creating it and its folder when needed.
  explicit KeyValueStore(std::filesystem::path file);
  // A store that keeps its values for the run only.
  KeyValueStore();
  ~KeyValueStore();
  KeyValueStore(const KeyValueStore&) = delete;
  KeyValueStore& operator=(const KeyValueStore&) = delete;

  // False when the values live in memory only (no file, or the file could not be used).
  bool IsPersistent() const { return db_ != nullptr; }
  const std::filesystem::path& File() const { return file_; }

  // True when the store holds the key, whatever the type of its value.
  bool Has(std::string_view key) const;
  // The value when the key holds one of that type; nothing when it is absent or of another type.
  std::optional<int32_t> GetInt(std::string_view key) const;
  std::optional<float> GetFloat(std::string_view key) const;
  std::optional<std::string> GetString(std::string_view key) const;

  void SetInt(std::string_view key, int32_t value);
  void SetFloat(std::string_view key, float value);
  void SetString(std::string_view key, std::string_view value);
  void Delete(std::string_view key);
  void DeleteAll();

  // Writes every change since the last Save in one durable transaction. On failure the changes
  // stay pending (a later Save tries again) and the result is false.
  bool Save();
  bool HasPendingChanges() const { return deleteAll_ || !pending_.empty(); }

 private:
  using Value = std::variant<int32_t, float, std::string>;
  struct Row {
    bool present = false;
    Value value;
    bool typed = false;  // false: a row whose stored form matches none of the three types
  };

  bool OpenFile();
  bool Prepare();
  void CloseDb();
  Row Lookup(std::string_view key) const;
  void Put(std::string_view key, Value value);
  bool Exec(const char* sql);
  void Finalize();

  std::filesystem::path file_;
  sqlite3* db_ = nullptr;
  sqlite3_stmt* select_ = nullptr;
  sqlite3_stmt* upsert_ = nullptr;
  sqlite3_stmt* delete_ = nullptr;
  sqlite3_stmt* deleteAllStmt_ = nullptr;

  // Changes not yet saved: a value, or nothing for a deleted key. deleteAll_ means every
  // stored row is gone unless pending_ holds a newer value for it.
  std::map<std::string, std::optional<Value>, std::less<>> pending_;
  bool deleteAll_ = false;
};

}  // namespace platform::storage
