#pragma once
// Placeholders for three home services that are being written elsewhere: just the members the
// registry and start-up touch. Replaced by the real services.

#include <cstdint>

#include "client/shell/ShellServices.h"
#include "foundation/logging/Logging.h"
#include "foundation/settings/UserSettings.h"
#include "platform/core/Event.h"
#include "client/shell/account/HomeUserService.h"

class InputService {
 public:
  virtual ~InputService() = default;
  platform::Event<> OnTripleDoubleTap;
};

class HomeInterfaceService : public ImmediateCatalogService {};
class HomeAudioService : public ImmediateCatalogService {};
