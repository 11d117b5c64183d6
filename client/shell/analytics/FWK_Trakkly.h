#pragma once
// The scene component that starts the attribution SDK and hears its callbacks: on start it
// follows the SDK's request responses, initialises the SDK with the analytics service's
// developer key, an empty app id and itself as conversion-data listener, then runs the
// analytics service's Init. Conversion data that names a media source sets the service's
// campaign link; every other callback is only logged through the SDK's own log.
//
// It uses the home registry's analytics service and that service's SDK. The SDK holds the
// listener weakly, so callbacks after the component is gone are dropped.

#include <memory>
#include <string>

#include "platform/core/Component.h"
#include "platform/device/PhoneServices.h"

class FWK_Trakkly : public platform::Component {
 public:
  FWK_Trakkly();
  ~FWK_Trakkly() override;

  void Start() override;
  // Lets the listener go, so the SDK drops later callbacks.
  void OnDestroy() override;

  void TrakklyOnRequestResponse(const platform::device::AttributionRequestResponse& args);
  void OnConversionDataSuccess(const std::string& conversionData);
  void OnConversionDataFail(const std::string& error);
  void OnAppOpenAttribution(const std::string& attributionData);
  void OnAppOpenAttributionFailure(const std::string& error);

 private:
  class Listener;
  std::shared_ptr<Listener> listener_;
};
