/*
 * Tests the key-value store against real SQLite files in temporary folders. Most tests write
 * through one store, let it close at the end of a block, and open a second one on the same path,
 * so that what they read has come from the disk. Others put foreign rows or garbage into the file,
 * give a path that can't exist, or kill a writing process, and then check what a newly opened
 * store reports. The last test covers how the data folder is chosen from environment variables.
 */
#include "platform/storage/KeyValueStore.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>

#include "tests/support/TestEnv.h"

using platform::storage::KeyValueStore;
namespace fs = std::filesystem;

namespace {

fs::path StoreIn(const testsupport::TempDir& dir) { return dir.Path() / "prefs.sqlite3"; }

// Runs SQL on the file behind the store's back, as a damaged or foreign writer would.
void RawExec(const fs::path& file, const std::string& sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
  char* error = nullptr;
  const int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error);
  // The text is copied because sqlite3_free releases it on the next line. The pointer is null when
  // the SQL succeeded.
  const std::string message = error ? error : "";
  sqlite3_free(error);
  // Closed before the check, since a failing ASSERT returns from the function at once and would
  // leave the connection open.
  sqlite3_close(db);
  ASSERT_EQ(rc, SQLITE_OK) << message;
}

// Sets an environment variable for one scope, or removes it when the value is null, and puts the
// earlier state back at the end. The environment belongs to the whole process, so a change left
// behind would reach later tests.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    if (value) {
      setenv(name, value, 1);
    } else {
      unsetenv(name);
    }
  }
  ~ScopedEnv() {
    if (old_) {
      setenv(name_, old_->c_str(), 1);
    } else {
      unsetenv(name_);
    }
  }

 private:
  // Only the pointer is kept, so the name must outlive this object; a string literal does.
  const char* name_;
  // Empty means the variable was not set before, which is not the same as set to an empty string:
  // the first is restored by unsetenv, the second by setenv.
  std::optional<std::string> old_;
};

}  // namespace

TEST(KeyValueStore, TypedValuesSurviveReopenAndReadOnlyAsTheirOwnType) {
  testsupport::TempDir dir;
  {
    KeyValueStore store(StoreIn(dir));
    ASSERT_TRUE(store.IsPersistent());
    store.SetInt("int", -42);
    store.SetFloat("float", 0.1f);
    // The length of 7 is needed: without it the string would end at the zero byte after 5 bytes,
    // and the test would no longer show that text with a zero inside survives.
    store.SetString("text", std::string("caf\xC3\xA9\0x", 7));
    store.SetString("", "empty key");
    // Keys and values are data, never SQL.
    store.SetString("x'); DROP TABLE prefs;--", "'; DELETE FROM prefs;--");
    EXPECT_EQ(store.GetInt("int"), -42);  // visible before the save
    ASSERT_TRUE(store.Save());
  }
  KeyValueStore store(StoreIn(dir));
  EXPECT_EQ(store.GetInt("int"), -42);
  // Compared exactly. Widening a float to a double and narrowing it again loses nothing, so even a
  // store that goes through a double must give back the same value.
  EXPECT_EQ(store.GetFloat("float"), 0.1f);
  EXPECT_EQ(store.GetString("text"), std::string("caf\xC3\xA9\0x", 7));
  EXPECT_EQ(store.GetString(""), "empty key");
  EXPECT_EQ(store.GetString("x'); DROP TABLE prefs;--"), "'; DELETE FROM prefs;--");

  // Another type than the stored one reads as nothing; the key still counts as present.
  EXPECT_EQ(store.GetFloat("int"), std::nullopt);
  EXPECT_EQ(store.GetString("int"), std::nullopt);
  EXPECT_EQ(store.GetInt("float"), std::nullopt);
  EXPECT_EQ(store.GetInt("text"), std::nullopt);
  EXPECT_TRUE(store.Has("int"));
  EXPECT_FALSE(store.Has("absent"));
  EXPECT_EQ(store.GetInt("absent"), std::nullopt);
}

TEST(KeyValueStore, DeletesApplyInOrderWithLaterWritesAndOnlyOnSave) {
  testsupport::TempDir dir;
  {
    KeyValueStore store(StoreIn(dir));
    store.SetInt("a", 1);
    store.SetInt("b", 2);
    store.SetInt("c", 3);
    ASSERT_TRUE(store.Save());

    store.Delete("a");
    EXPECT_FALSE(store.Has("a"));
    // This clear comes after a=1, b=2 and c=3 were saved. Of the writes that follow, c=30 stays
    // and d=4 is deleted again, so the reopened store holds c alone. Applying the clear last would
    // lose c as well.
    store.DeleteAll();
    EXPECT_FALSE(store.Has("b"));
    store.SetInt("c", 30);  // written after the clear: kept
    store.SetInt("d", 4);
    store.Delete("d");
    ASSERT_TRUE(store.Save());
    EXPECT_FALSE(store.HasPendingChanges());
  }
  KeyValueStore store(StoreIn(dir));
  EXPECT_FALSE(store.Has("a"));
  EXPECT_FALSE(store.Has("b"));
  EXPECT_EQ(store.GetInt("c"), 30);
  EXPECT_FALSE(store.Has("d"));
}

TEST(KeyValueStore, ClosingSavesWhatIsPending) {
  testsupport::TempDir dir;
  { KeyValueStore(StoreIn(dir)).SetString("k", "v"); }
  // Each store here is a temporary that is destroyed at the end of its statement. The write above
  // is therefore closed, and saved without a call to Save, before this one opens the file.
  EXPECT_EQ(KeyValueStore(StoreIn(dir)).GetString("k"), "v");
}

TEST(KeyValueStore, RowsOfAForeignShapeReadAsNothing) {
  testsupport::TempDir dir;
  { KeyValueStore(StoreIn(dir)).SetInt("seed", 1); }
  // The seed write above has created the table these rows go into. 4294967296 is 2 to the 32nd, so
  // cutting it to 32 bits would give a believable 0, and 1e300 is far past the largest float,
  // about 3.4e38. Such values must read as nothing, not as a changed number.
  RawExec(StoreIn(dir),
          "INSERT INTO prefs VALUES ('int-as-text', 1, 'seven');"
          "INSERT INTO prefs VALUES ('too-wide', 1, 4294967296);"
          "INSERT INTO prefs VALUES ('float-too-big', 2, 1e300);"
          "INSERT INTO prefs VALUES ('unknown-kind', 99, 5);"
          "INSERT INTO prefs VALUES ('text-as-blob', 3, x'6869');");
  KeyValueStore store(StoreIn(dir));
  for (const char* key : {"int-as-text", "too-wide", "float-too-big", "unknown-kind", "text-as-blob"}) {
    EXPECT_TRUE(store.Has(key)) << key;
    EXPECT_EQ(store.GetInt(key), std::nullopt) << key;
    EXPECT_EQ(store.GetFloat(key), std::nullopt) << key;
    EXPECT_EQ(store.GetString(key), std::nullopt) << key;
  }
  EXPECT_EQ(store.GetInt("seed"), 1);
}

TEST(KeyValueStore, DamagedFileIsKeptAsideAndANewStoreStarts) {
  testsupport::TempDir dir;
  const std::string garbage(4096, '\x5A');
  { std::ofstream(StoreIn(dir), std::ios::binary) << garbage; }
  // Set up before the store, because the damage is reported while the store opens.
  testsupport::PlatformLogCapture log;
  {
    KeyValueStore store(StoreIn(dir));
    EXPECT_TRUE(store.IsPersistent());
    EXPECT_FALSE(store.Has("anything"));
    store.SetInt("fresh", 1);
    EXPECT_TRUE(store.Save());
  }
  EXPECT_EQ(testsupport::ReadFile(dir.Path() / "prefs.sqlite3.bad"), garbage);
  ASSERT_EQ(log.lines.size(), 1u);
  EXPECT_EQ(log.lines[0].level, platform::LogLevel::Error);
  EXPECT_NE(log.lines[0].text.find("damaged"), std::string::npos) << log.lines[0].text;
  EXPECT_EQ(KeyValueStore(StoreIn(dir)).GetInt("fresh"), 1);
}

TEST(KeyValueStore, UnusablePlaceKeepsValuesForTheRunAndSaysSo) {
  // A regular file stands where the path needs a folder, so the store can't be created there
  // whatever rights the test runs with.
  testsupport::TempDir dir;
  { std::ofstream(dir.Path() / "not-a-folder") << "x"; }
  testsupport::PlatformLogCapture log;
  KeyValueStore store(dir.Path() / "not-a-folder" / "prefs.sqlite3");
  EXPECT_FALSE(store.IsPersistent());
  store.SetInt("k", 5);
  EXPECT_EQ(store.GetInt("k"), 5);
  EXPECT_FALSE(store.Save());
  // Still one line after both the failed open and the failed save.
  ASSERT_EQ(log.lines.size(), 1u);
  EXPECT_NE(log.lines[0].text.find("kept for this run only"), std::string::npos) << log.lines[0].text;
}

// A kill at any moment of a burst of saves leaves a store that opens, passes its check and
// holds exactly the last saved state: every key of one save, never a mix of two.
TEST(KeyValueStore, KillDuringBurstOfSavesKeepsLastSavedState) {
  testsupport::TempDir dir;
  const fs::path file = StoreIn(dir);
  int lastSeen = 0;
  for (int round = 0; round < 4; ++round) {
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    // The child never leaves this branch: its loop ends by _exit or by the kill, so it can't
    // return into the test runner. It opens its own store after the fork, as an SQLite connection
    // must not be carried across one.
    if (child == 0) {
      close(fds[0]);
      KeyValueStore store(file);
      for (int i = store.GetInt("counter").value_or(0) + 1;; ++i) {
        store.SetInt("counter", i);
        store.SetString("text", "value " + std::to_string(i));
        store.SetFloat("half", static_cast<float>(i) / 2.0f);
        // Just one of the two keys exists after each save. For i = 7, "even" is deleted and "odd"
        // becomes 7; finding both, or neither, would mean that half a save got through.
        store.Delete(i % 2 ? "even" : "odd");
        store.SetInt(i % 2 ? "odd" : "even", i);
        if (!store.Save()) _exit(3);
        if (write(fds[1], &i, sizeof i) != static_cast<ssize_t>(sizeof i)) _exit(4);
      }
    }
    // With the parent's copy of the write end closed, read returns 0 once the child is dead. Left
    // open, the draining loop below would wait forever.
    close(fds[1]);
    // Let the child get through a number of saves that grows each round, then kill it.
    int reported = 0;
    const int wanted = 5 + round * 7;
    for (int got = 0; got < wanted;) {
      int value = 0;
      if (read(fds[0], &value, sizeof value) != static_cast<ssize_t>(sizeof value)) break;
      reported = value;
      ++got;
    }
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the child stopped by itself with " << status;
    // The child may have saved and reported more between the last read and the kill. Those reports
    // are still in the pipe, and without them the upper bound on the counter would fail.
    for (int value = 0; read(fds[0], &value, sizeof value) == static_cast<ssize_t>(sizeof value);) reported = value;
    close(fds[0]);
    ASSERT_GT(reported, lastSeen);

    KeyValueStore store(file);
    ASSERT_TRUE(store.IsPersistent());
    const int counter = store.GetInt("counter").value_or(-1);
    // Saved before it was reported; at most one more save finished after the last report.
    EXPECT_GE(counter, reported);
    // The kill can fall between a finished save and its report: with 12 reported, the file may
    // hold 12 or 13.
    EXPECT_LE(counter, reported + 1);
    EXPECT_EQ(store.GetString("text"), "value " + std::to_string(counter));
    EXPECT_EQ(store.GetFloat("half"), static_cast<float>(counter) / 2.0f);
    EXPECT_EQ(store.GetInt(counter % 2 ? "odd" : "even"), counter);
    EXPECT_FALSE(store.Has(counter % 2 ? "even" : "odd"));
    lastSeen = counter;
  }
  EXPECT_FALSE(fs::exists(dir.Path() / "prefs.sqlite3.bad"));
}

TEST(KeyValueStore, DataFolderComesFromTheSettingThenTheUserDataFolder) {
  {
    ScopedEnv data("ZIRE_DATA_DIR", "/tmp/zire-data");
    ScopedEnv xdg("XDG_DATA_HOME", "/tmp/xdg");
    EXPECT_EQ(platform::storage::DefaultDataDirectory(), fs::path("/tmp/zire-data"));
  }
  {
    // Removed so that a value set on the machine running the test can't decide the result.
    ScopedEnv data("ZIRE_DATA_DIR", nullptr);
    ScopedEnv xdg("XDG_DATA_HOME", "/tmp/xdg");
    EXPECT_EQ(platform::storage::DefaultDataDirectory(), fs::path("/tmp/xdg/zire"));
  }
  {
    ScopedEnv data("ZIRE_DATA_DIR", nullptr);
    // A relative path is skipped and the choice falls through to the folder under HOME.
    ScopedEnv xdg("XDG_DATA_HOME", "relative/ignored");
    ScopedEnv home("HOME", "/home/ann");
    EXPECT_EQ(platform::storage::DefaultDataDirectory(), fs::path("/home/ann/.local/share/zire"));
  }
}
