#pragma once
// The interface and audio services preload their own content; tests that follow start-up's own
// path install these, which count as preloaded at once.

#include "client/shell/audio/HomeAudioService.h"
#include "client/shell/interface/HomeInterfaceService.h"

namespace shelltest {

struct InstantInterface : HomeInterfaceService {
  using HomeInterfaceService::HomeInterfaceService;
  int64_t Preload() override {
    isPreloaded_ = true;
    return 0;
  }
};
struct InstantAudio : HomeAudioService {
  using HomeAudioService::HomeAudioService;
  int64_t Preload() override {
    isPreloaded_ = true;
    return 0;
  }
};

}  // namespace shelltest
