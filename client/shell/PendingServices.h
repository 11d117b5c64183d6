#pragma once
// Placeholders for four home services that are being written elsewhere: just the members the
// registry and start-up touch. Replaced by the real services.

#include <cstdint>

#include "client/shell/ShellServices.h"
#include "foundation/logging/Logging.h"
#include "foundation/settings/UserSettings.h"
#include "platform/core/Event.h"
#include "protocol/home/IncomingAccountMessages.h"

class InputService {
 public:
  virtual ~InputService() = default;
  platform::Event<> OnTripleDoubleTap;
};

class HomeInterfaceService : public ImmediateCatalogService {};
class HomeAudioService : public ImmediateCatalogService {};

class HomeUserService {
 public:
  virtual ~HomeUserService() = default;
  virtual void Init(SharedInfoProfile&, Home::Services::HomeNetworkService&, ILogger*, PlatformConfig&) {
    settings_ = std::make_unique<UserSettings>();
  }
  UserSettings* Settings() const { return settings_.get(); }
  platform::Event<const Home::Messages::Incoming::AccountDeletionProcessedPayload&> OnAccountDeletionProcessedPopup;

 protected:
  std::unique_ptr<UserSettings> settings_;
};
