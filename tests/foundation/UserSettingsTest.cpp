/*
 * Checks how a settings object, its events and the key-value store behind it work together.
 * Setters change the object in memory and raise events, Initialize fills it from the store and
 * applies what it read, and SaveSettings writes it back; moving a dock item is the exception and
 * saves at once. Tests that touch stored values open a temporary store before they create the
 * settings object, and put values into it first when loading is what they check. The last two
 * tests belong together: one saves and starts the test program again, and the other runs in that
 * new process and reports what it read.
 */
#include "foundation/settings/UserSettings.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "foundation/settings/Storage.h"
#include "tests/foundation/StoreTestSupport.h"

using Utils::Storage;
using Type = UserSettings::Type;
using D = DockFunctionType;

namespace {

// Counts every event of a settings object, in the order raised.
struct EventLog {
  // The handler takes any arguments and ignores them, so one lambda fits events of different
  // signatures. It holds a pointer to this log, so the log must not be copied or moved once built.
  // Create it after the settings object, so that it is destroyed first.
  explicit EventLog(UserSettings& s) {
    auto note = [this](const char* name) { return [this, name](auto&&...) { raised.push_back(name); }; };
    subs += s.OnMusicVolumeSettingChanged.Subscribe(note("MusicVolume"));
    subs += s.OnEffectsVolumeSettingChanged.Subscribe(note("EffectsVolume"));
    subs += s.OnMusicMutedSettingChanged.Subscribe(note("MusicMuted"));
    subs += s.OnVSyncEnabledSettingChanged.Subscribe(note("VSync"));
    subs += s.OnSpeakerEffectsSettingChanged.Subscribe(note("SpeakerEffects"));
    subs += s.OnAbstainTriggerWordsSettingChanged.Subscribe(note("Abstain"));
    subs += s.OnTwitchSendChatSettingChanged.Subscribe(note("TwitchSendChat"));
    subs += s.OnQualitySettingsChanged.Subscribe(note("Quality"));
    subs += s.OnDockOrderChanged.Subscribe(note("DockOrder"));
    subs += s.OnUserSettingsChanged.Subscribe(note("Any"));
  }
  std::vector<std::string> raised;
  // Declared after the list of names and so destroyed before it, while the vector that the
  // handlers write to still exists.
  platform::SubscriptionSet subs;
};

// The order used when nothing usable is stored. In the store it reads
// "1.2.3.4.13.5.6.7.10.11.12.15.14", so the numbers follow the enum values and not the positions:
// LOBBY_FRIENDS is fifth but is written as 13.
const std::vector<D> kDefaultDock = {D::LOBBY_PREVIOUS_GAME_RESULTS, D::LOBBY_CUSTOMIZATION, D::LOBBY_PLAYERS, D::LOBBY_ROLE_DECK,
                                     D::LOBBY_FRIENDS, D::LOBBY_SETTINGS, D::GHOST_PLAY, D::CHAT, D::LAST_WILL,
                                     D::DEATH_NOTE, D::NOTEPAD, D::FRIENDS, D::SETTINGS};

// The level and the whole text must match, so a change to the wording of a message breaks the
// tests that look for it.
bool HasLine(const testsupport::PlatformLogCapture& log, platform::LogLevel level, std::string_view text) {
  for (const auto& line : log.lines) {
    if (line.level == level && line.text == text) return true;
  }
  return false;
}

// Compares the text alone and ignores the level, unlike HasLine.
size_t CountLines(const testsupport::PlatformLogCapture& log, std::string_view text) {
  size_t n = 0;
  for (const auto& line : log.lines) n += line.text == text;
  return n;
}

// Every stored setting as text, to compare two objects.
std::string Dump(const UserSettings& s) {
  // The result must stay on a single line, because the parent process reads it back with getline.
  // A new setting has to be added here, or the round trip between processes won't compare it.
  // UILanguage is not part of it, which is why the child writes the language on a line of its own.
  // The brackets keep neighbouring trigger words apart when one of them is empty.
  std::ostringstream out;
  out << s.SoundEffectsMuted << s.MusicMuted << ' ' << s.SoundEffectsVolume << ' ' << s.MusicVolume << ' ' << s.VSyncEnabled
      << s.PlayerLogEnabled << ' ' << s.Quality << ' ' << s.HideLobbyCodes << s.ChatFilterEnabled << ' ' << s.SpeakerEffects
      << ' ' << s.TextSize << ' ' << s.ChatFont << ' ' << s.MentionsPlayerEffects << ' ' << s.MentionsRoleEffects << ' '
      << s.MentionsUseColorsEnabled << s.KeepUIOpen << s.ShowCinematics << " [" << s.TwitchAbstainTriggerWordsSetting << "]["
      << s.TwitchGuiltyTriggerWordsSetting << "][" << s.TwitchInnocentTriggerWordsSetting << "] dock";
  for (D d : s.DockOrder) out << ' ' << static_cast<int>(d);
  return out.str();
}

// Names of the environment variables that carry the store path and the output path from the parent
// test to the child.
constexpr const char* kChildStoreEnv = "ZIRE_SETTINGS_CHILD_STORE";
constexpr const char* kChildOutEnv = "ZIRE_SETTINGS_CHILD_OUT";

}  // namespace

TEST(UserSettings, StorageKeysFollowTheSettingNames) {
  // A key is the common prefix followed by the name of the setting, and three of the names end in
  // "v1". If a key changes, values saved under the old one are no longer found.
  EXPECT_EQ(UserSettings::StorageKey(Type::MusicVolume), "UserSettingV2.MusicVolume");
  EXPECT_EQ(UserSettings::StorageKey(Type::TextSize), "UserSettingV2.TextSizev1");
  EXPECT_EQ(UserSettings::StorageKey(Type::Quality), "UserSettingV2.Qualityv1");
  EXPECT_EQ(UserSettings::StorageKey(Type::ChatFont), "UserSettingV2.ChatFontv1");
  EXPECT_EQ(UserSettings::StorageKey(Type::MentionsUseColors), "UserSettingV2.MentionsUseColors");
  EXPECT_EQ(UserSettings::StorageKey(Type::Hotkeys), "UserSettingV2.Hotkeys");
  EXPECT_EQ(UserSettings::StorageKey(Type::DockIconOrder), "UserSettingV2.DockIconOrder");
  // An unknown setting type has an empty name, while an unknown dock function below is written as
  // its number.
  EXPECT_EQ(UserSettings::TypeName(static_cast<Type>(14)), "");
  EXPECT_EQ(DockFunctionTypeToString(D::ROLE_LIST_AND_GRAVEYARD), "ROLE_LIST_AND_GRAVEYARD");
  EXPECT_EQ(DockFunctionTypeToString(static_cast<D>(18)), "18");
}

TEST(UserSettings, SettersRaiseOnlyOnRealChangesWithTheirOwnRules) {
  storetest::TempStore store;
  UserSettings s;
  EventLog log(s);
  struct Case {
    const char* what;
    std::function<void()> act;
    std::vector<std::string> raised;
  };
  // The rows share one object and run in order, so each starts from what the earlier ones left:
  // "same trigger words" needs the "pass" set just before it. The volume starts at 0.5, and 0.504
  // is too close to that to count as a change, while 0.51 is far enough. VSync and trigger words
  // raise even when the value stays the same.
  const std::vector<Case> cases = {
      {"volume below one step", [&] { s.SetMusicVolume(0.504f); }, {}},
      {"volume one step up", [&] { s.SetMusicVolume(0.51f); }, {"MusicVolume", "Any"}},
      {"effects volume", [&] { s.SetSoundEffectsVolume(0.0f); }, {"EffectsVolume", "Any"}},
      {"same muted", [&] { s.SetMusicMuted(false); }, {}},
      {"muted", [&] { s.SetMusicMuted(true); }, {"MusicMuted", "Any"}},
      {"vsync unchanged still raises", [&] { s.SetVSyncEnabled(true); }, {"VSync", "Any"}},
      {"same speaker effects", [&] { s.SetSpeakerEffectsSetting(2); }, {}},
      {"speaker effects", [&] { s.SetSpeakerEffectsSetting(0); }, {"SpeakerEffects", "Any"}},
      {"trigger words raise their own event only", [&] { s.SetAbstainTriggerWordsSetting("pass"); }, {"Abstain"}},
      {"same trigger words still raise", [&] { s.SetAbstainTriggerWordsSetting("pass"); }, {"Abstain"}},
      {"send chat", [&] { s.SetTwitchSendChat(false); }, {"TwitchSendChat", "Any"}},
      {"invalid quality", [&] { s.SetQualityLevel(-1); }, {}},
      {"quality", [&] { s.SetQualityLevel(1); }, {"Quality", "Any"}},
  };
  testsupport::PlatformLogCapture platformLog;
  for (const Case& c : cases) {
    // Emptied before each action, so that the comparison sees only the events of that row, in the
    // order they were raised.
    log.raised.clear();
    c.act();
    EXPECT_EQ(log.raised, c.raised) << c.what;
  }
  EXPECT_FLOAT_EQ(s.MusicVolume, 0.51f);
  EXPECT_EQ(s.Quality, 1);
  EXPECT_TRUE(HasLine(platformLog, platform::LogLevel::Warning, "Invalid Quality Level -1"));
  EXPECT_TRUE(HasLine(platformLog, platform::LogLevel::Info, "Setting Quality level to Low"));
  EXPECT_FALSE(Storage::HasKey(UserSettings::StorageKey(Type::MusicVolume)));  // setters never write
}

TEST(UserSettings, FreshPhoneInstallGetsTheDefaults) {
  storetest::TempStore store;
  storetest::FakeApplication phone(true);
  // Six levels make 0 to 5 valid, so the default of 3 can be applied.
  storetest::FakeGraphicsQuality quality(6);
  storetest::FakeHotkeys hotkeys;
  UserSettings s;
  EventLog log(s);
  s.Initialize();
  // The phone starts with text size 2. The test of bad stored values runs without the phone fake
  // and ends up with 1.
  EXPECT_EQ(s.TextSize, 2);
  EXPECT_EQ(s.Quality, 3);
  EXPECT_EQ(quality.applied, (std::vector<int>{3}));
  EXPECT_EQ(s.SpeakerEffects, 2);
  EXPECT_EQ(s.ChatFont, 1);
  EXPECT_EQ(s.UILanguage, 0);
  EXPECT_EQ(s.TwitchAbstainTriggerWordsSetting, "abstain");
  EXPECT_EQ(s.TwitchGuiltyTriggerWordsSetting, "guilty");
  EXPECT_EQ(s.TwitchInnocentTriggerWordsSetting, "innocent,inno");
  EXPECT_EQ(s.DockOrder, kDefaultDock);
  EXPECT_EQ(hotkeys.loads, 1);
  // Initialize ends with the general event and both volume events.
  ASSERT_GE(log.raised.size(), 3u);
  EXPECT_EQ(std::vector<std::string>(log.raised.end() - 3, log.raised.end()),
            (std::vector<std::string>{"Any", "EffectsVolume", "MusicVolume"}));

  // Saving also stores the hotkeys, once per call, and writes the dock as the enum numbers joined
  // by dots.
  s.SaveSettings();
  EXPECT_EQ(hotkeys.saves, 1);
  EXPECT_EQ(Storage::GetString(UserSettings::StorageKey(Type::DockIconOrder)), "1.2.3.4.13.5.6.7.10.11.12.15.14");
}

TEST(UserSettings, TooFewQualityLevelsLeaveTheDefaultUnapplied) {
  storetest::TempStore store;
  // With three levels the highest valid one is 2, so the default of 3 is refused. The setting
  // itself keeps 3, and nothing reaches the graphics fake. The "from storage" line appears
  // although the store holds no quality value.
  storetest::FakeGraphicsQuality quality(3);
  testsupport::PlatformLogCapture log;
  UserSettings s;
  s.Initialize();
  EXPECT_TRUE(HasLine(log, platform::LogLevel::Info, "Found quality slider setting from storage: 3"));
  EXPECT_TRUE(HasLine(log, platform::LogLevel::Warning, "Invalid Quality Level 3"));
  EXPECT_TRUE(quality.applied.empty());
  EXPECT_EQ(s.Quality, 3);
}

TEST(UserSettings, NegativeStoredLanguageIsRewrittenAsTheDefault) {
  storetest::TempStore store;
  Storage::SetInt(Storage::Key::SelectedLanguageID, -1);
  UserSettings s;
  s.Initialize();
  // The fallback of 99 tells the two cases apart: 0 means the key was rewritten, and 99 would mean
  // it was missing.
  EXPECT_EQ(Storage::GetInt(Storage::Key::SelectedLanguageID, 99), 0);
  EXPECT_EQ(s.UILanguage, 0);
}

TEST(UserSettings, StoredValuesOutOfRangeOrOfAnotherTypeReadAsTheDefaults) {
  storetest::TempStore store;
  storetest::FakeGraphicsQuality quality(6);
  Storage::SetFloat(UserSettings::StorageKey(Type::MusicVolume), 3.5f);
  // NaN is neither below the minimum nor above the maximum, so a check that only rejects on those
  // two comparisons would let it through.
  Storage::SetFloat(UserSettings::StorageKey(Type::SoundEffectsVolume), std::numeric_limits<float>::quiet_NaN());
  Storage::SetString(UserSettings::StorageKey(Type::MusicMuted), "yes");
  Storage::SetInt(UserSettings::StorageKey(Type::SpeakerEffects), 7);
  Storage::SetInt(UserSettings::StorageKey(Type::TextSize), -1);
  Storage::SetInt(UserSettings::StorageKey(Type::ChatFont), 1000000);
  // The number would be in range if it were converted, but the stored type is float and the
  // setting is an int, so the default of 0 is used.
  Storage::SetFloat(UserSettings::StorageKey(Type::MentionsRoleEffects), 1.0f);
  Storage::SetInt(UserSettings::StorageKey(Type::Quality), 99);
  Storage::SetInt(UserSettings::StorageKey(Type::AbstainTriggerWords), 5);
  Storage::SetString(UserSettings::StorageKey(Type::GuiltyTriggerWords), "");
  Storage::SetInt(UserSettings::StorageKey(Type::HideLobbyCodes), 2);  // non-zero: true
  testsupport::PlatformLogCapture log;
  UserSettings s;
  s.Initialize();
  // An exact comparison works here because 0.5 has an exact binary form and no arithmetic is done
  // on it.
  EXPECT_EQ(s.MusicVolume, 0.5f);
  EXPECT_EQ(s.SoundEffectsVolume, 0.5f);
  EXPECT_FALSE(s.MusicMuted);
  EXPECT_EQ(s.SpeakerEffects, 2);
  EXPECT_EQ(s.TextSize, 1);
  EXPECT_EQ(s.ChatFont, 1);
  EXPECT_EQ(s.MentionsRoleEffects, 0);
  EXPECT_EQ(s.Quality, 3);
  // One single entry shows that the stored 99 was replaced before anything was applied.
  EXPECT_EQ(quality.applied, (std::vector<int>{3}));
  EXPECT_EQ(s.TwitchAbstainTriggerWordsSetting, "abstain");
  // Empty and a missing key differ: the default "guilty" is not put in when an empty text is
  // stored.
  EXPECT_EQ(s.TwitchGuiltyTriggerWordsSetting, "");  // a stored empty text leaves it as it was
  EXPECT_TRUE(s.HideLobbyCodes);
  EXPECT_TRUE(HasLine(log, platform::LogLevel::Warning,
                      "Stored setting UserSettingV2.MusicVolume is out of range (3.5); keeping 0.5."));
  EXPECT_TRUE(HasLine(log, platform::LogLevel::Warning,
                      "Stored setting UserSettingV2.Qualityv1 is out of range (99); keeping 3."));
  EXPECT_TRUE(HasLine(log, platform::LogLevel::Info, "guilty from local settings: "));
}

TEST(UserSettings, StoredDockOrderIsCheckedPieceByPiece) {
  const std::string key = UserSettings::StorageKey(Type::DockIconOrder);
  const std::string lengthWarning =
      "Dock Icon Order retrieved from saved settings does not match the count of expected dock order items. Reverting to "
      "default dock order.";
  const std::string pieceWarning = "Dock Function Type could not be parsed from saved settings.";
  struct Case {
    const char* stored;
    std::vector<D> expected;
    size_t lengthWarnings;
    size_t pieceWarnings;
    const char* storedAfter;  // nullptr: unchanged
  };
  // The number of pieces is checked first. With any count other than 13, the default order is used
  // and written back. With 13, each piece is judged alone: "abc", 99 and -7 give a warning each,
  // while a repeated button and 0 are dropped silently. Default buttons that are then missing are
  // added at the end in default order, so losing 7 and 14 adds CHAT and then SETTINGS. The last
  // row ends with 14 buttons, because 17 is kept and both 6 and 14 are added.
  const std::vector<Case> cases = {
      {"1.2.3.4.13.5.7.6.10.11.12.15.14",
       {D::LOBBY_PREVIOUS_GAME_RESULTS, D::LOBBY_CUSTOMIZATION, D::LOBBY_PLAYERS, D::LOBBY_ROLE_DECK, D::LOBBY_FRIENDS,
        D::LOBBY_SETTINGS, D::CHAT, D::GHOST_PLAY, D::LAST_WILL, D::DEATH_NOTE, D::NOTEPAD, D::FRIENDS, D::SETTINGS},
       0, 0, nullptr},
      {"1.2.3.4.13.5.6.7.10.11.12.15", kDefaultDock, 1, 0, "1.2.3.4.13.5.6.7.10.11.12.15.14"},
      {"", kDefaultDock, 1, 0, "1.2.3.4.13.5.6.7.10.11.12.15.14"},
      // A piece that is no number, or no dock button, is skipped; a lost button comes back at the end.
      {"1.2.3.4.13.5.abc.7.10.11.12.15.14",
       {D::LOBBY_PREVIOUS_GAME_RESULTS, D::LOBBY_CUSTOMIZATION, D::LOBBY_PLAYERS, D::LOBBY_ROLE_DECK, D::LOBBY_FRIENDS,
        D::LOBBY_SETTINGS, D::CHAT, D::LAST_WILL, D::DEATH_NOTE, D::NOTEPAD, D::FRIENDS, D::SETTINGS, D::GHOST_PLAY},
       0, 1, nullptr},
      {"1.2.3.4.13.5.6.99.10.11.12.15.-7",
       {D::LOBBY_PREVIOUS_GAME_RESULTS, D::LOBBY_CUSTOMIZATION, D::LOBBY_PLAYERS, D::LOBBY_ROLE_DECK, D::LOBBY_FRIENDS,
        D::LOBBY_SETTINGS, D::GHOST_PLAY, D::LAST_WILL, D::DEATH_NOTE, D::NOTEPAD, D::FRIENDS, D::CHAT, D::SETTINGS},
       0, 2, nullptr},
      {"1.2.3.4.13.5.7.7.10.11.12.15.14",
       {D::LOBBY_PREVIOUS_GAME_RESULTS, D::LOBBY_CUSTOMIZATION, D::LOBBY_PLAYERS, D::LOBBY_ROLE_DECK, D::LOBBY_FRIENDS,
        D::LOBBY_SETTINGS, D::CHAT, D::LAST_WILL, D::DEATH_NOTE, D::NOTEPAD, D::FRIENDS, D::SETTINGS, D::GHOST_PLAY},
       0, 0, nullptr},
      // Other buttons than the defaults are kept where they were put; NONE is dropped.
      {"1.2.3.4.13.5.17.0.7.10.11.12.15",
       {D::LOBBY_PREVIOUS_GAME_RESULTS, D::LOBBY_CUSTOMIZATION, D::LOBBY_PLAYERS, D::LOBBY_ROLE_DECK, D::LOBBY_FRIENDS,
        D::LOBBY_SETTINGS, D::SPECIAL_ABILITY, D::CHAT, D::LAST_WILL, D::DEATH_NOTE, D::NOTEPAD, D::FRIENDS, D::GHOST_PLAY,
        D::SETTINGS},
       0, 0, nullptr},
  };
  for (const Case& c : cases) {
    // A new store for each row, so that an order rewritten by one row can't be read by the next.
    storetest::TempStore store;
    Storage::SetString(key, c.stored);
    testsupport::PlatformLogCapture log;
    UserSettings s;
    s.LoadDockOrder();
    EXPECT_EQ(s.DockOrder, c.expected) << c.stored;
    EXPECT_EQ(CountLines(log, lengthWarning), c.lengthWarnings) << c.stored;
    EXPECT_EQ(CountLines(log, pieceWarning), c.pieceWarnings) << c.stored;
    // An order repaired piece by piece lives only in the object; the store keeps the damaged text
    // until something saves the dock.
    EXPECT_EQ(Storage::GetString(key), c.storedAfter ? c.storedAfter : c.stored) << c.stored;
  }
}

TEST(UserSettings, DockItemsMoveOverInactiveNeighboursAndAlwaysSave) {
  storetest::TempStore store;
  UserSettings s;
  EventLog log(s);
  // The store is empty, so this gives the default order that the indices below are counted from.
  s.LoadDockOrder();
  const std::string key = UserSettings::StorageKey(Type::DockIconOrder);

  // An item moves one place plus the number of inactive neighbours it has to jump: 3 - (1 + 2) =
  // 0. The items it passes each shift one place to the right.
  s.MoveDockItemToLeft(D::LOBBY_ROLE_DECK, 2);  // index 3, two inactive to its left
  EXPECT_EQ(s.DockOrder[0], D::LOBBY_ROLE_DECK);
  EXPECT_EQ(s.DockOrder[1], D::LOBBY_PREVIOUS_GAME_RESULTS);
  EXPECT_EQ(Storage::GetString(key), "4.1.2.3.13.5.6.7.10.11.12.15.14");
  s.MoveDockItemToLeft(D::LOBBY_ROLE_DECK, 5);  // already first: stays, still saved and raised
  EXPECT_EQ(s.DockOrder[0], D::LOBBY_ROLE_DECK);

  s.MoveDockItemToRight(D::SETTINGS, 0);  // last: unchanged
  EXPECT_EQ(s.DockOrder.back(), D::SETTINGS);
  // 7 + 1 + 1 = 9, and LAST_WILL slides from 8 to 7 to fill the gap.
  s.MoveDockItemToRight(D::CHAT, 1);  // index 7 to 9
  EXPECT_EQ(s.DockOrder[9], D::CHAT);
  EXPECT_EQ(s.DockOrder[7], D::LAST_WILL);
  // The target would be 6 + 1001, far past the end, and is held at the last index, 12.
  s.MoveDockItemToRight(D::GHOST_PLAY, 1000);  // stops at the end
  EXPECT_EQ(s.DockOrder.back(), D::GHOST_PLAY);
  // The moves must neither lose nor double a button.
  EXPECT_EQ(s.DockOrder.size(), 13u);

  s.MoveDockItemToLeft(D::ROLE_CARD, 0);  // not in the dock: nothing at all
  // Five moves of buttons in the dock give five events, including the two that changed nothing.
  // Loading the order and the move of ROLE_CARD add none, and the general "Any" event is not
  // raised for dock moves.
  EXPECT_EQ(log.raised, (std::vector<std::string>(5, "DockOrder")));
}

// The real proof that settings persist: a second process reads what the first one saved.
TEST(UserSettings, SavedSettingsComeBackEqualInANewProcess) {
  storetest::TempStore store;
  UserSettings s;
  s.Initialize();
  // A value set here should differ from its default; if it didn't, a setting that was never saved
  // would still compare equal in the child.
  s.SetMusicVolume(0.25f);
  s.SetSoundEffectsVolume(0.8f);
  s.SetMusicMuted(true);
  s.SetSoundEffectsMuted(true);
  s.SetChatFilterEnabled(false);
  s.SetSpeakerEffectsSetting(1);
  s.SetVSyncEnabled(false);
  s.SetFont(0);
  s.SetTextSize(3);
  s.SetPlayerLogEnabled(false);
  s.SetQualityLevel(5);
  s.SetKeepUIPinned(false);
  s.SetShowCinematics(false);
  s.SetHideLobbyCodes(true);
  s.SetMentionsUseColorsEnabled(false);
  s.SetMentionsPlayerEffectsSetting(0);
  s.SetMentionsRoleEffectsSetting(2);
  s.SetAbstainTriggerWordsSetting("skip,pass");
  s.SetGuiltyTriggerWordsSetting("hang");
  s.SetInnocentTriggerWordsSetting("free \xE2\x9C\x93");
  // NOTEPAD goes from index 10 to 8, so the dock order in the comparison is not the default one
  // either.
  s.MoveDockItemToLeft(D::NOTEPAD, 1);
  // Assigned directly, without a setter. SaveSettings has to store it under SelectedLanguageID,
  // which the child reads back.
  s.UILanguage = 7;
  s.SaveSettings();
  Storage::Close();  // nothing of this process's store is left for the child to share

  const std::filesystem::path out = store.File().parent_path() / "child.txt";
  // A forked child still shares copies of the parent's memory, so it runs the test program afresh
  // with execl; only then must each value come from the file. The variables are set after the
  // fork, which leaves the parent's environment unchanged.
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    setenv(kChildStoreEnv, store.File().c_str(), 1);
    setenv(kChildOutEnv, out.c_str(), 1);
    // The filter picks exactly the child test by name, so renaming that test means changing this
    // text too.
    execl("/proc/self/exe", "/proc/self/exe", "--gtest_filter=UserSettingsChildProcess.ReadsWhatTheParentSaved", nullptr);
    // Reached only if execl fails. _exit ends the copy without running exit handlers or flushing
    // buffers inherited from the parent, and 127 makes the status check in the parent fail.
    _exit(127);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  // The exit code has a meaning only after a normal end, so a child killed by a signal is caught
  // here first.
  ASSERT_TRUE(WIFEXITED(status)) << status;
  ASSERT_EQ(WEXITSTATUS(status), 0);
  std::istringstream lines(testsupport::ReadFile(out));
  std::string dump;
  std::string language;
  std::getline(lines, dump);
  std::getline(lines, language);
  // A skipped child test also exits with 0, so it is this comparison that proves the child loaded
  // the settings.
  EXPECT_EQ(dump, Dump(s));
  EXPECT_EQ(language, "7");
  // Undoes the Close above before the temporary store goes out of scope.
  Storage::OpenAt(store.File());
}

// The child half of the test above; it only runs when that test starts it.
TEST(UserSettingsChildProcess, ReadsWhatTheParentSaved) {
  const char* file = std::getenv(kChildStoreEnv);
  const char* out = std::getenv(kChildOutEnv);
  // In an ordinary run neither variable is set, so the test skips instead of opening some other
  // store.
  if (!file || !out) GTEST_SKIP() << "started by UserSettings.SavedSettingsComeBackEqualInANewProcess";
  Storage::OpenAt(file);
  UserSettings s;
  s.Initialize();
  // The temporary stream is destroyed at the end of the statement, so the file is complete before
  // the process ends, and the parent reads it only after that. A language of -1 would mean that
  // the key was never stored.
  std::ofstream(out) << Dump(s) << '\n' << Storage::GetInt(Storage::Key::SelectedLanguageID, -1) << '\n';
  Storage::Close();
}
