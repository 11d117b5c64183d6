/*
 * Subscribes to engine, start-up, account and connection events and turns them into lines that all
 * leave through the one writer given at construction. Each Follow method stands alone and adds to
 * a shared set of subscriptions, so a caller can follow just the sources it has. The handlers
 * capture this, so the printer must stay in place while they are subscribed.
 */
#include "apps/client/HeadlessPrinter.h"

#include <ostream>

#include "client/shell/ApplicationController.h"
#include "client/shell/account/HomeUserService.h"
#include "platform/core/EnumNames.h"
#include "platform/core/Scene.h"
#include "protocol/home/HomeNetworkService.h"

namespace clientapp {

// The returned function keeps a reference to the stream, not a copy, so the stream must outlive
// every copy of the writer.
LineWriter WriteLinesTo(std::ostream& out) {
  return [&out](const std::string& line) { out << line << std::endl; };
}

void HeadlessPrinter::FollowScenes(platform::SceneManager& scenes) {
  subscriptions_ += scenes.OnSceneLoaded.Subscribe([this](platform::Scene& scene, platform::LoadSceneMode) {
    Line("scene: " + scene.name());
  });
}

void HeadlessPrinter::FollowStartup(ApplicationController& controller) {
  // The handler holds a Ref and tests it before use, so a step reported without a live controller
  // prints a total of 0, as in "(3/0)". The total is read at each step, not fixed at subscription.
  platform::Ref<ApplicationController> app(controller);
  subscriptions_ += controller.OnPreloadProgress.Subscribe([this, app](const std::string& text, int step) {
    const int total = app ? app->m_totalTasks : 0;
    Line("startup: " + text + " (" + std::to_string(step) + "/" + std::to_string(total) + ")");
  });
  subscriptions_ += controller.OnPreloadCompleted.Subscribe([this](bool) { Line("startup: complete"); });
  subscriptions_ += controller.OnPreloadFailed.Subscribe(
      [this](std::exception_ptr error) { Line("startup: failed: " + ExceptionMessage(error)); });
}

void HeadlessPrinter::FollowAccount(HomeUserService& user) {
  subscriptions_ += user.OnLoginStatusReceived.Subscribe(
      [this](Home::Shared::Enums::LoginStatus status) { Line("login: " + platform::EnumToString(status)); });
  subscriptions_ += user.OnRegistrationStatus.Subscribe(
      [this](Home::Shared::Enums::RegistrationStatus status) { Line("registration: " + platform::EnumToString(status)); });
  subscriptions_ += user.OnLoginCompleted.Subscribe([this] { Line("login: completed"); });
  subscriptions_ += user.OnUserInformationChanged.Subscribe([this](const HomeUserService::UserInformation& info) {
    Line("account: " + info.AccountName + ", " + std::to_string(info.ZeraPoints) + " Zire Points");
  });
  subscriptions_ += user.OnCurrencyUpdated.Subscribe(
      [this](int32_t amount, Server::Shared::State::CurrencySource, Server::Shared::State::CurrencyType type) {
        // Updates of other currencies arrive through the same event and print nothing.
        if (type == Server::Shared::State::CurrencyType::ZeraPoints) Line("points: " + std::to_string(amount) + " Zire Points");
      });
}

void HeadlessPrinter::FollowHomeConnection(HomeUserService& user, const Home::Services::HomeNetworkService& network) {
  // The network service is captured by reference and must outlive the subscription; its endpoint
  // is asked for only when a send fails.
  subscriptions_ += user.OnSendMessageToServerFailed.Subscribe([this, &network](const std::string& reason) {
    Line("home-connection: cannot reach " + network.Endpoint() + ": " + reason);
  });
}

}  // namespace clientapp
