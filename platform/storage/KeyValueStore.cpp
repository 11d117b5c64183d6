/*
 * Keeps typed preferences in one SQLite table behind a layer of unsaved changes. Setters and
 * deletions touch only pending_ and deleteAll_; Lookup(), which serves the getters, reads that
 * layer before the file, so callers see their own changes at once. Save() writes the layer in one
 * transaction and empties it after the commit. When the file cannot be used db_ stays null, and
 * the same layer then holds the values for the run. A damaged file is moved aside by the
 * constructor.
 */
#include "platform/storage/KeyValueStore.h"

#include <sqlite3.h>

#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <system_error>

#include "platform/core/PlatformLog.h"

namespace platform::storage {
namespace {

// The stored kind of a value; the numbers are part of the file format.
constexpr int kKindInt = 1;
constexpr int kKindFloat = 2;
constexpr int kKindText = 3;

void LogError(std::string_view text) { PlatformLog(LogLevel::Error, text); }

std::string DbError(sqlite3* db) { return db ? sqlite3_errmsg(db) : "out of memory"; }

bool IsDamaged(int code) {
  // Extended codes keep the primary code in the low byte: SQLITE_CORRUPT_INDEX is 779, and 779 &
  // 0xFF is 11, SQLITE_CORRUPT.
  const int primary = code & 0xFF;
  return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

// Resets a cached statement whatever happens to the step that used it.
struct StatementUse {
  sqlite3_stmt* stmt;
  // Runs on early returns too. A SELECT left on a row would hold its read transaction open, and an
  // old binding would linger into the next use.
  ~StatementUse() {
    sqlite3_reset(stmt);
    sqlite3_clear_bindings(stmt);
  }
};

// The key is parameter 1 in each statement that takes one. SQLITE_TRANSIENT makes SQLite copy the
// bytes, so the view need not outlive the call.
int BindKey(sqlite3_stmt* stmt, std::string_view key) {
  return sqlite3_bind_text(stmt, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
}

}  // namespace

// Takes the first usable variable. A relative XDG_DATA_HOME is skipped, while ZIRE_DATA_DIR is
// taken as given; with only HOME=/home/u the result is /home/u/.local/share/zire. The last resort
// depends on the working directory.
std::filesystem::path DefaultDataDirectory() {
  if (const char* dir = std::getenv("ZIRE_DATA_DIR"); dir && *dir) return dir;
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg == '/') return std::filesystem::path(xdg) / "zire";
  if (const char* home = std::getenv("HOME"); home && *home) return std::filesystem::path(home) / ".local" / "share" / "zire";
  return std::filesystem::path(".zire");
}

KeyValueStore::KeyValueStore() = default;

KeyValueStore::KeyValueStore(std::filesystem::path file) : file_(std::move(file)) {
  if (OpenFile()) return;
  if (db_ == nullptr) return;  // unusable for a reason moving the file would not cure
  // The file is damaged: keep it for inspection and start a fresh one.
  CloseDb();
  std::filesystem::path aside = file_;
  aside += ".bad";
  std::error_code ec;
  std::filesystem::rename(file_, aside, ec);
  // The side files follow the database, since SQLite would otherwise pair the old log with the new
  // file of that name.
  for (const char* suffix : {"-wal", "-shm"}) {
    std::filesystem::path side = file_;
    side += suffix;
    std::filesystem::path sideAside = aside;
    sideAside += suffix;
    std::error_code ignored;
    if (std::filesystem::exists(side, ignored)) std::filesystem::rename(side, sideAside, ignored);
  }
  if (ec) {
    LogError("Preferences store: could not move the damaged file " + file_.string() + " aside (" + ec.message() +
             "); values are kept for this run only.");
    return;
  }
  LogError("Preferences store: " + file_.string() + " was damaged; kept it as " + aside.string() + " and started a new store.");
  if (!OpenFile()) {
    CloseDb();
    LogError("Preferences store: could not start a new store at " + file_.string() + "; values are kept for this run only.");
  }
}

KeyValueStore::~KeyValueStore() {
  if (db_ && HasPendingChanges()) Save();
  CloseDb();
}

// Opens and checks the file. On failure db_ is left open only when the file itself is damaged
// (the caller then moves it aside); otherwise it is closed and the store runs in memory.
bool KeyValueStore::OpenFile() {
  std::error_code ec;
  if (file_.has_parent_path()) std::filesystem::create_directories(file_.parent_path(), ec);
  // SQLITE_OPEN_NOMUTEX drops SQLite's own locking of the connection, so two threads must not use
  // the store at once.
  int rc = sqlite3_open_v2(file_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
  if (rc != SQLITE_OK) {
    LogError("Preferences store: could not open " + file_.string() + " (" + DbError(db_) + "); values are kept for this run only.");
    CloseDb();
    return false;
  }
  sqlite3_extended_result_codes(db_, 1);
  sqlite3_busy_timeout(db_, 2000);

  // A damaged file shows itself at the first read of its header or pages.
  int checkRc = SQLITE_OK;
  bool checkOk = false;
  {
    sqlite3_stmt* check = nullptr;
    checkRc = sqlite3_prepare_v2(db_, "PRAGMA quick_check", -1, &check, nullptr);
    if (checkRc == SQLITE_OK) {
      checkRc = sqlite3_step(check);
      if (checkRc == SQLITE_ROW) {
        const unsigned char* text = sqlite3_column_text(check, 0);
        // The first row of quick_check reads ok when no problem was found and describes one
        // otherwise. Setting checkRc to SQLITE_OK then marks that the check itself ran.
        checkOk = text && std::string_view(reinterpret_cast<const char*>(text)) == "ok";
        checkRc = SQLITE_OK;
      }
    }
    sqlite3_finalize(check);
  }
  if (checkRc != SQLITE_OK || !checkOk) {
    // A check that ran and found problems counts as damage, as do the corrupt codes. A failure
    // such as SQLITE_BUSY does not, so a merely locked file stays where it is.
    if (!checkOk && (checkRc == SQLITE_OK || IsDamaged(checkRc))) return false;  // damaged: caller moves it aside
    LogError("Preferences store: could not read " + file_.string() + " (" + DbError(db_) + "); values are kept for this run only.");
    CloseDb();
    return false;
  }

  // The table has to exist before Prepare() compiles statements against it. The value column has
  // no declared type, so SQLite stores each value as bound: a float 3 stays SQLITE_FLOAT, which
  // Lookup() relies on.
  if (!Exec("PRAGMA journal_mode=WAL") || !Exec("PRAGMA synchronous=FULL") ||
      !Exec("CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value)") || !Prepare()) {
    const int code = sqlite3_extended_errcode(db_);
    if (IsDamaged(code)) {
      Finalize();
      return false;
    }
    LogError("Preferences store: could not set up " + file_.string() + " (" + DbError(db_) + "); values are kept for this run only.");
    CloseDb();
    return false;
  }
  return true;
}

bool KeyValueStore::Exec(const char* sql) { return sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }

bool KeyValueStore::Prepare() {
  return sqlite3_prepare_v2(db_, "SELECT kind, value FROM prefs WHERE key = ?1", -1, &select_, nullptr) == SQLITE_OK &&
         sqlite3_prepare_v2(db_,
                            "INSERT INTO prefs (key, kind, value) VALUES (?1, ?2, ?3) "
                            "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value",
                            -1, &upsert_, nullptr) == SQLITE_OK &&
         sqlite3_prepare_v2(db_, "DELETE FROM prefs WHERE key = ?1", -1, &delete_, nullptr) == SQLITE_OK &&
         sqlite3_prepare_v2(db_, "DELETE FROM prefs", -1, &deleteAllStmt_, nullptr) == SQLITE_OK;
}

void KeyValueStore::Finalize() {
  for (sqlite3_stmt** stmt : {&select_, &upsert_, &delete_, &deleteAllStmt_}) {
    sqlite3_finalize(*stmt);
    *stmt = nullptr;
  }
}

void KeyValueStore::CloseDb() {
  // Statements go first, because sqlite3_close_v2 puts off the real close while any remain.
  Finalize();
  if (db_) sqlite3_close_v2(db_);
  db_ = nullptr;
}

KeyValueStore::Row KeyValueStore::Lookup(std::string_view key) const {
  Row row;
  // An entry without a value is a pending deletion and answers absent without asking the file.
  if (auto it = pending_.find(key); it != pending_.end()) {
    if (it->second) {
      row.present = true;
      row.typed = true;
      row.value = *it->second;
    }
    return row;
  }
  if (deleteAll_ || db_ == nullptr) return row;

  StatementUse use{select_};
  if (BindKey(select_, key) != SQLITE_OK) return row;
  const int rc = sqlite3_step(select_);
  if (rc != SQLITE_ROW) {
    if (rc != SQLITE_DONE) LogError("Preferences store: read failed (" + DbError(db_) + ").");
    return row;
  }
  // Set before the value is checked, so Has() is true even for a row whose value no getter will
  // return.
  row.present = true;
  const int kind = sqlite3_column_int(select_, 0);
  const int type = sqlite3_column_type(select_, 1);
  // The file is outside input: a row only counts as a value of its kind when its stored form
  // really is one.
  if (kind == kKindInt && type == SQLITE_INTEGER) {
    const sqlite3_int64 v = sqlite3_column_int64(select_, 1);
    if (v >= std::numeric_limits<int32_t>::min() && v <= std::numeric_limits<int32_t>::max()) {
      row.value = static_cast<int32_t>(v);
      row.typed = true;
    }
  } else if (kind == kKindFloat && type == SQLITE_FLOAT) {
    const double v = sqlite3_column_double(select_, 1);
    // Infinities pass; a finite 1e300 is refused, as converting it to float would be undefined.
    if (!std::isfinite(v) || std::fabs(v) <= FLT_MAX) {
      row.value = static_cast<float>(v);
      row.typed = true;
    }
  } else if (kind == kKindText && type == SQLITE_TEXT) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(select_, 1));
    // Asked after sqlite3_column_text, this is the UTF-8 length, so embedded zero bytes are kept.
    // The copy has to be made before StatementUse resets the row.
    const int bytes = sqlite3_column_bytes(select_, 1);
    row.value = std::string(text ? text : "", text ? static_cast<size_t>(bytes) : 0);
    row.typed = true;
  }
  return row;
}

bool KeyValueStore::Has(std::string_view key) const { return Lookup(key).present; }

// Kinds are not converted: after SetFloat("a", 3) this gives nullopt.
std::optional<int32_t> KeyValueStore::GetInt(std::string_view key) const {
  Row row = Lookup(key);
  if (row.typed && std::holds_alternative<int32_t>(row.value)) return std::get<int32_t>(row.value);
  return std::nullopt;
}

std::optional<float> KeyValueStore::GetFloat(std::string_view key) const {
  Row row = Lookup(key);
  if (row.typed && std::holds_alternative<float>(row.value)) return std::get<float>(row.value);
  return std::nullopt;
}

std::optional<std::string> KeyValueStore::GetString(std::string_view key) const {
  Row row = Lookup(key);
  if (row.typed && std::holds_alternative<std::string>(row.value)) return std::get<std::string>(std::move(row.value));
  return std::nullopt;
}

void KeyValueStore::Put(std::string_view key, Value value) {
  auto it = pending_.find(key);
  if (it == pending_.end()) {
    pending_.emplace(std::string(key), std::move(value));
  } else {
    it->second = std::move(value);
  }
}

void KeyValueStore::SetInt(std::string_view key, int32_t value) { Put(key, value); }
void KeyValueStore::SetFloat(std::string_view key, float value) { Put(key, value); }
void KeyValueStore::SetString(std::string_view key, std::string_view value) { Put(key, std::string(value)); }

// Leaves an empty entry instead of erasing: without it Lookup() would fall through to the old row
// in the file, and Save() would not delete that row.
void KeyValueStore::Delete(std::string_view key) {
  auto it = pending_.find(key);
  if (it == pending_.end()) {
    pending_.emplace(std::string(key), std::nullopt);
  } else {
    it->second.reset();
  }
}

void KeyValueStore::DeleteAll() {
  // Earlier changes are dropped because Save() would write them back after clearing the table.
  // Later ones survive: DeleteAll() then SetInt("a", 3) saves just that row.
  pending_.clear();
  deleteAll_ = true;
}

bool KeyValueStore::Save() {
  if (db_ == nullptr) return false;
  if (!HasPendingChanges()) return true;

  auto fail = [this](const char* what) {
    // Logged before the rollback, which would replace SQLite's error message.
    LogError(std::string("Preferences store: save failed while ") + what + " (" + DbError(db_) + "); changes are kept for the next save.");
    Exec("ROLLBACK");
    return false;
  };

  // IMMEDIATE takes the write lock now, so waiting for another writer, up to the 2000 ms timeout,
  // happens here and not midway.
  if (!Exec("BEGIN IMMEDIATE")) return fail("starting the transaction");
  if (deleteAll_) {
    StatementUse use{deleteAllStmt_};
    if (sqlite3_step(deleteAllStmt_) != SQLITE_DONE) return fail("clearing the store");
  }
  for (const auto& [key, value] : pending_) {
    if (!value) {
      StatementUse use{delete_};
      if (BindKey(delete_, key) != SQLITE_OK || sqlite3_step(delete_) != SQLITE_DONE) return fail("deleting a key");
      continue;
    }
    StatementUse use{upsert_};
    // rc carries the first failure, which skips the remaining binds and the step.
    int rc = BindKey(upsert_, key);
    if (const auto* i = std::get_if<int32_t>(&*value)) {
      if (rc == SQLITE_OK) rc = sqlite3_bind_int(upsert_, 2, kKindInt);
      if (rc == SQLITE_OK) rc = sqlite3_bind_int64(upsert_, 3, *i);
    } else if (const auto* f = std::get_if<float>(&*value)) {
      if (rc == SQLITE_OK) rc = sqlite3_bind_int(upsert_, 2, kKindFloat);
      // Every finite float is exact as a double, so it reads back unchanged.
      if (rc == SQLITE_OK) rc = sqlite3_bind_double(upsert_, 3, static_cast<double>(*f));
    } else {
      const std::string& s = std::get<std::string>(*value);
      if (rc == SQLITE_OK) rc = sqlite3_bind_int(upsert_, 2, kKindText);
      if (rc == SQLITE_OK) rc = sqlite3_bind_text(upsert_, 3, s.data(), static_cast<int>(s.size()), SQLITE_TRANSIENT);
    }
    if (rc != SQLITE_OK || sqlite3_step(upsert_) != SQLITE_DONE) return fail("writing a key");
  }
  if (!Exec("COMMIT")) return fail("committing");
  // Cleared only once the commit has succeeded, so a failed save can be retried in full.
  pending_.clear();
  deleteAll_ = false;
  return true;
}

}  // namespace platform::storage
