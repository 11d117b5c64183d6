// The report tab of the admin scene against the home test server, in this process: a staff
// account lists the players with open reports, opens one of them, reads its game log, narrows
// it to the reported player and suspends them; the report then reads as closed by that staff
// member. A player account's report request is refused by the server. The message inspector
// opened from the testers' tab lists that traffic both ways.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "apps/client/ClientApp.h"
#include "client/tools/admin/AdminTestersController.h"
#include "client/tools/admin/AdminTrialController.h"
#include "client/tools/admin/AdminTrialLogRules.h"
#include "tests/e2e/AdminSceneFixture.h"

namespace {

using Home::IncomingMessageType;
using Home::OutgoingMessageType;
using K = Home::Shared::Enums::TrialCommands;

class ReportReviewServerTest : public e2e::AdminSceneFixture {
 protected:
  // Signs in as an account of `level` and opens the report tab.
  AdminTrialController* StartAndOpenReportTab(int32_t level, MessageInspectorController** inspector = nullptr) {
    home.userLevel = level;
    StartServersAndClient(QuickGameOptions());
    if (::testing::Test::HasFatalFailure() || !WaitForLine("login: completed")) return nullptr;
    AdminSceneUIController* admin = OpenAdminScene();
    if (!admin) return nullptr;
    // A player's client keeps the tab shut; opened anyway, its requests still meet the server.
    admin->Tabs->ToggleButtons[5]->gameObject()->SetActive(true);
    if (inspector) {
      admin->Tabs->ToggleButtons[1]->SetIsOn(true);
      Pump([] { return platform::Object::FindObjectOfType<AdminTestersController>(false) != nullptr; });
      auto* testers = platform::Object::FindObjectOfType<AdminTestersController>(false);
      if (!testers) return nullptr;
      testers->HandleClickMessageInspector();
      Pump([&] { return testers->inspector() && testers->inspector()->isSetUp(); });
      *inspector = testers->inspector();
    }
    return OpenTab<AdminTrialController>(*admin, 5);
  }
  static void Choose(AdminTrialController& trial, K command) {
    for (size_t i = 0; i < trial._trialCommandEnums.size(); ++i)
      if (trial._trialCommandEnums[i] == static_cast<int32_t>(command)) trial.HandleTrialDropdownSelected(static_cast<int32_t>(i));
  }
};

TEST_F(ReportReviewServerTest, AStaffAccountListsViewsFiltersAndSuspends) {
  MessageInspectorController* inspector = nullptr;
  AdminTrialController* trial = StartAndOpenReportTab(7, &inspector);
  ASSERT_NE(trial, nullptr) << Dump();
  ASSERT_NE(inspector, nullptr) << Dump();

  Choose(*trial, K::MostOpenReports);
  trial->OnSubmitClicked();
  ASSERT_TRUE(Pump([&] { return trial->CellTexts().size() >= 9; })) << Dump();
  std::vector<std::string> cells = trial->CellTexts();
  EXPECT_EQ(cells[3], "Mallory");
  EXPECT_EQ(cells[4], "2");
  EXPECT_EQ(cells[6], "Quill");

  // Mallory's open reports, then the first of them.
  trial->_trialDataList[5]->HandleClicked();
  ASSERT_TRUE(Pump([&] { return trial->CellTexts().size() == 9 && trial->CellTexts()[4] == "Abusive Chat"; })) << Dump();
  trial->_trialDataList[5]->HandleClicked();
  ASSERT_TRUE(Pump([&] { return trial->ReportPanel->activeSelf() && !trial->ReportTextList.empty(); })) << Dump();
  EXPECT_EQ(trial->ReportIDText->text(), "101");
  EXPECT_EQ(trial->ReportedUserText->text(), "Mallory");
  EXPECT_EQ(trial->ReportStatusText->text(), "Open");

  // Every kind of line came through; the reported player's markup is shown, not obeyed.
  std::vector<TrialInfoTypes> kinds;
  for (const auto& row : trial->ReportTextList) kinds.push_back(row->trialInfoType);
  for (TrialInfoTypes kind : {TrialInfoTypes::NAMES_AND_POSITIONS, TrialInfoTypes::PLAYER_TYPES, TrialInfoTypes::GAME_MODE,
                              TrialInfoTypes::ALIVE_CHAT, TrialInfoTypes::WHISPER, TrialInfoTypes::ELDER_TELL,
                              TrialInfoTypes::DAY_NIGHT_NUMBER, TrialInfoTypes::DEATH_NOTE, TrialInfoTypes::LAST_WILL,
                              TrialInfoTypes::FORGED_LAST_WILL, TrialInfoTypes::DEAD_CHAT, TrialInfoTypes::ROLE})
    EXPECT_NE(std::find(kinds.begin(), kinds.end(), kind), kinds.end()) << TrialInfoTypesName(kind);
  EXPECT_NE(trial->ReportTextList.back()->processedMessage.find("&lt;b&gt;nobody can stop me"), std::string::npos);
  EXPECT_NE(trial->ReportTextList[5]->processedMessage.find("<b>Brindle (Doctor)</b>"), std::string::npos)
      << trial->ReportTextList[5]->processedMessage;

  // Only Mallory's chat: the alive chat lines and the whisper.
  for (int i = 0; i < 3; ++i) app->RunFrame();
  AdminTrialFilterController& filter = *trial->adminTrialFilterController.Get();
  filter.filterDropdown->SetValue(1);
  filter.filterToggle->SetIsOn(true);
  size_t shown = 0;
  for (const auto& row : trial->ReportTextList) {
    if (!row->gameObject()->activeSelf()) continue;
    ++shown;
    EXPECT_EQ(row->playerName, "Mallory (Jester)");
    EXPECT_TRUE(AdminTrialLog::IsChatLike(row->trialInfoType));
  }
  EXPECT_EQ(shown, 3u);

  trial->OnSuspendClicked();
  ASSERT_TRUE(Pump([&] { return trial->ReportStatusText->text() == "Closed - Suspended"; })) << Dump();
  EXPECT_EQ(trial->TrialFeedbackText->text(), "Report Successfully Processed - SUSPENDED");
  EXPECT_FALSE(trial->SuspendButton->gameObject()->activeSelf());

  // Asked again, the report reads as closed by this account.
  Choose(*trial, K::GetReportByID);
  trial->InputField->SetText("101");
  trial->OnSubmitClicked();
  ASSERT_TRUE(Pump([&] { return trial->ProcessedByEntryText->gameObject()->activeSelf(); })) << Dump();
  EXPECT_EQ(trial->ProcessedByEntryText->text(), "LocalPlayer");
  EXPECT_EQ(trial->ReportStatusText->text(), "Closed - Suspended");
  homeServer->Stop();
  EXPECT_TRUE(ServerLogged("sends report request 7"));

  // Each request went out and each answer came back past the inspector.
  size_t out = 0, in = 0;
  for (const auto& row : inspector->renderers()) {
    if (row->MessageNameElement->text() != "TrialInfo") continue;
    (row->messageCategory() == MessageCategoryType::HomeOutgoing ? out : in) += 1;
  }
  EXPECT_EQ(out, 5u);
  EXPECT_EQ(in, 5u);
}

TEST_F(ReportReviewServerTest, APlayerAccountsReportRequestIsRefused) {
  AdminTrialController* trial = StartAndOpenReportTab(1);
  ASSERT_NE(trial, nullptr) << Dump();
  Choose(*trial, K::MostOpenReports);
  trial->OnSubmitClicked();
  ASSERT_TRUE(Pump([&] { return homeServer->WaitForSent(IncomingMessageType::SystemMessage, 1, 0); })) << Dump();
  EXPECT_FALSE(homeServer->WaitForSent(IncomingMessageType::TrialInfo, 1, 0));
  EXPECT_TRUE(trial->CellTexts().empty());
  homeServer->Stop();
  EXPECT_TRUE(ServerLogged("refused a report request of LocalPlayer (user level 1"));
}

}  // namespace
