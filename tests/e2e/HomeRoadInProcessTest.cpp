// The sign-in code of a new player, in this process where the home traffic log is captured
// whole: the code reaches the home server in the Login and RegisterAccount messages, and
// neither the traffic log, the client's log lines nor its printed lines hold it.

#include <gtest/gtest.h>

#include "client/home/home/HomeSceneController.h"
#include "client/shell/HomeServices.h"
#include "client/shell/Service.h"
#include "tests/e2e/InProcessFixture.h"

namespace {

class HomeRoadInProcessTest : public e2e::InProcessFixture {
 protected:
  // The services hold on to the logger they were given until the fixture has torn them down,
  // after this class's members are gone: the capture outlives the test.
  static testsupport::CapturingLogger& HomeLog() {
    static testsupport::CapturingLogger log;
    return log;
  }
};

TEST_F(HomeRoadInProcessTest, TheSignInCodeGoesToTheAccountServiceAndIntoNoLog) {
  home.unregisteredPlayerIds = {"e2e-player"};
  ASSERT_NO_FATAL_FAILURE(StartServersAndClient(QuickGameOptions(), [](e2e::ClientConfig& c) { c.newAccountName = "Codekeeper"; }));
  // Before start-up hands the home logger to the network: the traffic log, one line per home
  // message, goes to the capture.
  testsupport::CapturingLogger& homeLog = HomeLog();
  homeLog.lines.clear();
  Service::Home().LoggingService().logger = &homeLog;
  ASSERT_TRUE(WaitForLine("home: reached as Codekeeper")) << Dump();

  const auto login = homeServer->WaitForReceived(Home::OutgoingMessageType::Login);
  const auto registration = homeServer->WaitForReceived(Home::OutgoingMessageType::RegisterAccount);
  ASSERT_TRUE(login && registration);
  EXPECT_NE(login->body.find(e2e::kAuthCode), std::string::npos) << "the home server gets the code";
  EXPECT_NE(registration->body.find(e2e::kAuthCode), std::string::npos);

  bool sawLogin = false, sawRegistration = false;
  for (const auto& line : homeLog.lines) {
    sawLogin = sawLogin || line.text.find("[Sending] <b>Login</b>") != std::string::npos;
    sawRegistration = sawRegistration || line.text.find("[Sending] <b>RegisterAccount</b>") != std::string::npos;
    EXPECT_EQ(line.text.find(e2e::kAuthCode), std::string::npos) << line.text;
  }
  EXPECT_TRUE(sawLogin && sawRegistration) << "the traffic log was not captured";
  for (const std::string& printed : lines) EXPECT_EQ(printed.find(e2e::kAuthCode), std::string::npos) << printed;
  const std::string playerLog = e2e::ReadFile(dir.Path() / "logs" / "Player.log");
  EXPECT_EQ(playerLog.find(e2e::kAuthCode), std::string::npos);
}

}  // namespace
