#pragma once
// The per-platform configuration the application shell makes at start-up: where the installed
// assets live, the texture and audio encodings of the platform's content, which platform this
// is (its number goes into the login message) and the local-testing switch of the login scene.

#include <cstdint>
#include <string>

#include "platform/audio/Audio.h"

// The numbers are the home protocol's.
enum class Platform : int32_t { STEAM = 1, ANDROID = 2, IOS = 3, EPIC = 4 };
const char* PlatformName(Platform platform);

class PlatformConfig {
 public:
  std::string LocalAssetDirectory;
  std::string NativeTextureExtension;
  platform::audio::AudioType AudioType = platform::audio::AudioType::UNKNOWN;
  ::Platform Platform = ::Platform::ANDROID;
  // Never set on the phone build; the login scene then uses test credentials.
  bool IsLocalTesting = false;

  // The phone build's record: the installation's asset folder joined with "res/", ".ktx"
  // textures, MPEG audio.
  static PlatformConfig ForAndroid(const std::string& streamingAssetsFolder);
};
