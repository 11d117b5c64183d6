#include "foundation/settings/PlatformConfig.h"

#include <filesystem>

const char* PlatformName(Platform platform) {
  switch (platform) {
    case Platform::STEAM: return "STEAM";
    case Platform::ANDROID: return "ANDROID";
    case Platform::IOS: return "IOS";
    case Platform::EPIC: return "EPIC";
  }
  return "?";
}

PlatformConfig PlatformConfig::ForAndroid(const std::string& streamingAssetsFolder) {
  PlatformConfig config;
  // A trailing separator keeps the folder a folder when callers append file names to it.
  config.LocalAssetDirectory = (std::filesystem::path(streamingAssetsFolder) / "res/").generic_string();
  config.NativeTextureExtension = ".ktx";
  config.AudioType = platform::audio::AudioType::MPEG;
  config.Platform = ::Platform::ANDROID;
  config.IsLocalTesting = false;
  return config;
}
