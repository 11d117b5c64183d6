#pragma once
// The launch flags the client understands, read from the process's arguments
// (CommandLineArgs::Args) anew on every call. Presence flags count when an argument begins with
// "-" or "--" and the name (ignoring case, a prefix match); value flags take the rest after "=".
// Only "live", "ptr", "proxy", "asynclogin" and "unlit" change what the client does; the others
// are offered for tools and scripts.

#include <cstdint>
#include <string>
#include <string_view>

class LaunchFlags {
 public:
  LaunchFlags() = delete;

  static std::string GetArg(std::string_view name);
  static bool HasArg(std::string_view name);

  static std::string GetUsername() { return GetArg("username"); }
  static std::string GetPassword() { return GetArg("password"); }
  static std::string GetCell() { return GetArg("cell"); }
  static std::string LobbyCode() { return GetArg("code"); }
  // The "type" value as a decimal integer; 0 when absent or not a number.
  static int32_t GameType();
  static bool ConnectToLive() { return HasArg("live"); }
  static bool ConnectToPtr() { return HasArg("ptr"); }
  static bool AutoJoin() { return HasArg("autojoin"); }
  static bool IsProxy() { return HasArg("proxy"); }
  static bool AsyncLogin() { return HasArg("asynclogin"); }
  static bool OldChat() { return HasArg("oldchat"); }
  static bool Unlit() { return HasArg("unlit"); }
  static bool NoSteamRestart() { return HasArg("nosteamrestart"); }
  // "mute" present, or "disablesound" with a value that reads as true.
  static bool GetDisableSound();
};
