#pragma once
// Constants shared by the client and the game-rules code, and the build-version texts.

#include <cstdint>
#include <string>
#include <string_view>

class SharedConstants {
 public:
  SharedConstants() = delete;

  static constexpr std::string_view RELEASE_TYPE = "R";
  static constexpr int32_t MAJOR_VERSION = 1;
  static constexpr int32_t MINOR_VERSION = 2;
  static constexpr int32_t BUILD_ID = 59;
  static constexpr int32_t MAX_PLAYERS = 15;
  static constexpr int32_t MAX_BANS = 3;
  static constexpr int32_t MAX_HOST_OPTIONS = 3;
  static constexpr int32_t MAX_NAME_LENGTH = 20;
  static constexpr int32_t MAX_WAGER_HUMAN = 9999;
  static constexpr int32_t MAX_WAGER_AI = 10;
  static constexpr float WALK_SPEED = 30.0f;
  static constexpr float GHOST_SPEED = 50.0f;
  static constexpr int32_t TESTER_USER_LEVEL = 2;
  static constexpr int32_t DEV_USER_LEVEL = 3;
  static constexpr int32_t AWAITING_SUSPENSION = 6;
  static constexpr int32_t SECONDS_UNTIL_AFK_DISPLAY_FOR_DEVS = 43200;
  static constexpr int32_t SECONDS_UNTIL_AFK_DISPLAY = 600;
  static constexpr int32_t SECONDS_UNTIL_TIMEOUT = 30;

  // "R.1.2.59", built on first use and kept.
  static const std::string& BUILD_VERSION();
  // "1.2.59", built on first use and kept.
  static const std::string& MOBILE_BUILD_VERSION();
};
