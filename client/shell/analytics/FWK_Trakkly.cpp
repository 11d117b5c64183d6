/*
 * Bridges the SDK's callbacks to a scene component. Start wires everything up in a fixed order,
 * and a small listener object forwards each conversion callback to the component method of the
 * same name. The component keeps no campaign data itself: a media source goes straight into the
 * analytics service. The service is looked up again for each callback.
 */
#include "client/shell/analytics/FWK_Trakkly.h"

#include "client/shell/HomeServices.h"
#include "client/shell/Service.h"
#include "client/shell/analytics/AnalyticsService.h"

// The SDK's listener, owned by the component and gone with it.
class FWK_Trakkly::Listener final : public platform::device::IConversionDataListener {
 public:
  explicit Listener(FWK_Trakkly& owner) : owner_(owner) {}
  void OnConversionDataSuccess(const std::string& data) override { owner_.OnConversionDataSuccess(data); }
  void OnConversionDataFail(const std::string& error) override { owner_.OnConversionDataFail(error); }
  void OnAppOpenAttribution(const std::string& data) override { owner_.OnAppOpenAttribution(data); }
  void OnAppOpenAttributionFailure(const std::string& error) override { owner_.OnAppOpenAttributionFailure(error); }

 private:
  // A plain reference that does not keep the component alive, so the listener must be let go
  // before the component is destroyed.
  FWK_Trakkly& owner_;
};

// Constructed here because Listener is complete only in this source file; the header just declares
// it.
FWK_Trakkly::FWK_Trakkly() : listener_(std::make_shared<Listener>(*this)) {}
FWK_Trakkly::~FWK_Trakkly() = default;

void FWK_Trakkly::Start() {
  AnalyticsService& analytics = Service::Home().AnalyticsService();
  platform::device::IAttributionSdk& sdk = analytics.Sdk();
  // Subscribed before the SDK is initialised and started, so that responses to those steps are
  // heard too.
  Listen(sdk.OnRequestResponse, [this](const platform::device::AttributionRequestResponse& args) { TrakklyOnRequestResponse(args); });
  sdk.InitSdk(analytics.DEV_KEY, "", listener_);
  // Must follow InitSdk, because Init also starts the SDK, which needs its key and listener by
  // then.
  analytics.Init();
}

void FWK_Trakkly::OnDestroy() { listener_.reset(); }

void FWK_Trakkly::TrakklyOnRequestResponse(const platform::device::AttributionRequestResponse& args) {
  Service::Home().AnalyticsService().Sdk().Log("TrakklyOnRequestResponse", " status code " + std::to_string(args.statusCode));
}

// The raw text is logged before it is parsed, so the log shows it whatever the parse yields.
void FWK_Trakkly::OnConversionDataSuccess(const std::string& conversionData) {
  AnalyticsService& analytics = Service::Home().AnalyticsService();
  analytics.Sdk().Log("onConversionDataSuccess", conversionData);
  const auto data = analytics.Sdk().ConversionDataToDictionary(conversionData);
  // Without a "media_source" entry the link keeps its earlier value; with one, even a link set
  // before is replaced.
  if (const auto found = data.find("media_source"); found != data.end()) analytics.mediaLink = found->second;
}

void FWK_Trakkly::OnConversionDataFail(const std::string& error) {
  Service::Home().AnalyticsService().Sdk().Log("onConversionDataFail", error);
}

void FWK_Trakkly::OnAppOpenAttribution(const std::string& attributionData) {
  Service::Home().AnalyticsService().Sdk().Log("onAppOpenAttribution", attributionData);
}

void FWK_Trakkly::OnAppOpenAttributionFailure(const std::string& error) {
  Service::Home().AnalyticsService().Sdk().Log("onAppOpenAttributionFailure", error);
}
