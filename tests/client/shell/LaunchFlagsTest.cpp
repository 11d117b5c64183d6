/*
 * Checks how command-line arguments become launch choices. Each test sets the process-wide
 * argument list through a scope object and then asks the static flag readers, which take no
 * arguments of their own. The scope has to live as long as the reads do.
 */
#include <gtest/gtest.h>

#include "client/shell/LaunchFlags.h"
#include "foundation/settings/CommandLineArgs.h"

namespace {

// The destructor sets an empty list instead of the earlier one, so scopes should follow one
// another and not be nested.
struct ArgsScope {
  explicit ArgsScope(std::vector<std::string> args) { CommandLineArgs::Set(std::move(args)); }
  ~ArgsScope() { CommandLineArgs::Set(std::vector<std::string>{}); }
};

TEST(LaunchFlags, LiveInCapitalsWithPtrStillCountsAsLive) {
  ArgsScope args({"--LIVE", "-ptr"});
  EXPECT_TRUE(LaunchFlags::ConnectToLive());
  EXPECT_TRUE(LaunchFlags::ConnectToPtr());
}

TEST(LaunchFlags, ValuesLoseTheirQuotesAndPresenceIsAPrefixMatch) {
  // Both one and two dashes are accepted. The longer -unlitfloors turns Unlit on, and -proxy
  // counts whatever its value; an absent username reads as empty text.
  ArgsScope args({"-code=\"AB12\"", "--type=7", "-proxy=yes", "-unlitfloors", "--cell=127.0.0.1"});
  EXPECT_EQ(LaunchFlags::LobbyCode(), "AB12");
  EXPECT_EQ(LaunchFlags::GameType(), 7);
  EXPECT_EQ(LaunchFlags::GetCell(), "127.0.0.1");
  EXPECT_TRUE(LaunchFlags::IsProxy());
  EXPECT_TRUE(LaunchFlags::Unlit());
  EXPECT_FALSE(LaunchFlags::AsyncLogin());
  EXPECT_EQ(LaunchFlags::GetUsername(), "");
}

TEST(LaunchFlags, SoundIsDisabledByMuteOrByDisableSoundTrue) {
  // The bare -disablesound leaves sound on, because its value has to read as true in either case.
  struct Case {
    std::vector<std::string> args;
    bool disabled;
  };
  const Case cases[] = {{{"-disablesound"}, false},  {{"-disablesound=true"}, true}, {{"-disablesound=True"}, true},
                        {{"-disablesound=nope"}, false}, {{"--mute"}, true},           {{}, false}};
  for (const auto& c : cases) {
    ArgsScope args(c.args);
    EXPECT_EQ(LaunchFlags::GetDisableSound(), c.disabled) << (c.args.empty() ? "" : c.args[0]);
  }
}

TEST(LaunchFlags, AnUnreadableTypeIsZero) {
  ArgsScope args({"-type=seven"});
  EXPECT_EQ(LaunchFlags::GameType(), 0);
}

}  // namespace
