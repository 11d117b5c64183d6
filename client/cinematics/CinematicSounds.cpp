/*
 * Each function hands out a reference to one static function object, made on the first call, so
 * assigning through it changes what later callers run. The defaults do nothing while no Service
 * exists.
 */
#include "client/cinematics/CinematicSounds.h"

#include "client/shell/HomeServices.h"
#include "client/shell/Service.h"
#include "client/shell/audio/HomeAudioService.h"

namespace CinematicSounds {

Player& Play() {
  static Player player = [](std::string_view sound, Channel channel, bool stopAllMusic) {
    if (!::Service::Exists()) return;
    HomeAudioService& audio = ::Service::Home().AudioService();
    if (channel == Channel::Effects) audio.PlaySound(sound);
    else audio.PlayMusic(sound, false, AudioChannel::Music, stopAllMusic);
  };
  return player;
}

std::function<void()>& StopAllMusic() {
  static std::function<void()> stop = [] {
    if (::Service::Exists()) ::Service::Home().AudioService().StopMusic();
  };
  return stop;
}

}  // namespace CinematicSounds
