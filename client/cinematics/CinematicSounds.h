#pragma once
// The music and sounds the cinematic scenes play, through the home audio service. Tests put a
// recorder in its place.

#include <functional>
#include <string_view>

namespace CinematicSounds {

enum class Channel { Effects, Music };

// Plays `sound` once; music may first stop the music that plays.
using Player = std::function<void(std::string_view sound, Channel channel, bool stopAllMusic)>;
Player& Play();
// Stops the music that plays.
std::function<void()>& StopAllMusic();

inline void Music(std::string_view sound, bool stopAllMusic) {
  if (Play()) Play()(sound, Channel::Music, stopAllMusic);
}
inline void Effect(std::string_view sound) {
  if (Play()) Play()(sound, Channel::Effects, false);
}

}  // namespace CinematicSounds
