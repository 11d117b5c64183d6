// The application controller's loading panel and dialogs as drawn: the request-to-dialog rules,
// the panel following the controller's state, and dialogs answered by their button.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "client/ui/ApplicationPanels.h"
#include "tests/client/ui/UiTestSupport.h"

namespace {

using uitest::UiFixture;

// Builds a request whose message carries its id, so Request(4) reads "text 4" and a drawn dialog
// can be traced back to it. Tests that go through OpenDialog pass id 0 and use the id it returns
// instead; the text is made before that call and therefore stays "text 0".
DialogRequest Request(uint64_t id, std::string button = "Retry", DialogIcon icon = DialogIcon::ERROR, int buttonId = 0) {
  DialogRequest r;
  r.id = id;
  r.title = "Dudirore";
  r.message = "text " + std::to_string(id);
  r.icon = icon;
  r.button = std::move(button);
  r.buttonId = buttonId;
  return r;
}

TEST(ApplicationPanelsRulesTest, ARequestBecomesAOneButtonDialogWithoutCloseOrCountdown) {
  struct Case {
    DialogIcon icon;
    std::string button;
    int buttonId;
    DialogDetails::IconType iconType;
  };
  const Case cases[] = {
      {DialogIcon::ERROR, "Retry", 0, DialogDetails::IconType::ERROR},
      {DialogIcon::WARNING, "Continue", 0, DialogDetails::IconType::WARNING},
      {DialogIcon::INFORMATION, "OK", 1, DialogDetails::IconType::INFORMATION},
  };
  for (const Case& k : cases) {
    const DialogDetails d = ApplicationPanelsRules::DetailsFor(Request(4, k.button, k.icon, k.buttonId));
    EXPECT_EQ(d.title, std::optional<std::string>("Dudirore")) << k.button;
    EXPECT_EQ(d.message, "text 4");
    EXPECT_EQ(d.iconType, k.iconType) << k.button;
    ASSERT_TRUE(d.button1Details) << k.button;
    // The three parts are id, label and an empty third string, so the caption comes from the
    // request's own wording and not from a localization key.
    EXPECT_EQ(*d.button1Details, (DialogDetails::ButtonDetails{k.buttonId, k.button, ""}));
    EXPECT_FALSE(d.button2Details);
    EXPECT_FALSE(d.button3Details);
    EXPECT_FALSE(d.AllowCloseButton);
    EXPECT_FALSE(d.AllowInputConfirm);
    // Zero and negative both mean no countdown, so the check accepts either.
    EXPECT_LE(d.secondsRemaining, 0);
  }
}

TEST(ApplicationPanelsRulesTest, ReconcileOpensTheNewRequestsInOrderAndClosesTheAnsweredOnes) {
  struct Case {
    const char* name;
    // The ids the controller holds against the ids already drawn.
    std::vector<uint64_t> requests, shown;
    // The first list holds the ids to open, the second the ids to close. With requests {5, 8} and
    // dialogs {3, 5} shown, 8 is new and 3 has lost its request, while 5 is on both sides and
    // stays untouched: {{8}, {3}}.
    ApplicationPanelsRules::DialogChanges changes;
  };
  // The third case lists the shown ids in reverse: only membership counts, so a different order
  // must not reopen or close a dialog.
  const Case cases[] = {
      {"nothing", {}, {}, {}},
      {"two new ones, oldest first", {3, 5}, {}, {{3, 5}, {}}},
      {"all shown", {3, 5}, {5, 3}, {}},
      {"one closed by its owner, one new", {5, 8}, {3, 5}, {{8}, {3}}},
      {"every request gone", {}, {3, 5}, {{}, {3, 5}}},
  };
  for (const Case& k : cases) {
    std::vector<DialogRequest> requests;
    for (uint64_t id : k.requests) requests.push_back(Request(id));
    EXPECT_EQ(ApplicationPanelsRules::Reconcile(requests, k.shown), k.changes) << k.name;
  }
  std::vector<DialogRequest> requests{Request(3), Request(9)};
  // The result is a position in the list, not an id: 9 is the second request, so index 1. An
  // unknown id gives an empty optional, which a caller has to check before indexing.
  EXPECT_EQ(ApplicationPanelsRules::IndexOf(requests, 9), std::optional<size_t>(1));
  EXPECT_EQ(ApplicationPanelsRules::IndexOf(requests, 4), std::nullopt);
}

// A controller that is never woken (no start-up runs) holds the state; the panels mirror it.
struct ApplicationPanelsTest : UiFixture {
  ApplicationPanelsTest() {
    platform::GameObject& holder = platform::GameObject::Create("Application");
    // Has to come before AddComponent: on an active object the controller would wake as soon as it
    // is added and run its start-up.
    holder.SetActive(false);
    app = holder.AddComponent<ApplicationController>();
    // With no start-up to raise the loading panel, its state is set by hand.
    app->LoadingPanel.active = true;
    platform::GameObject& view = platform::GameObject::Create("Panels");
    panels = view.AddComponent<ApplicationPanelsController>();
    // Linked before the first Frame(), from which point the tests expect the panels to mirror the
    // controller.
    panels->controller = app;
  }
  ApplicationController* app = nullptr;
  ApplicationPanelsController* panels = nullptr;
};

TEST_F(ApplicationPanelsTest, TheLoadingPanelFollowsTheControllersStateUntilItIsDestroyed) {
  Frame();
  ASSERT_TRUE(Shown(panels->loadingPanel.Get()));
  EXPECT_FLOAT_EQ(panels->progressBarFill->fillAmount(), 0);
  EXPECT_EQ(panels->downloadingCanvasGroup->alpha(), 0);

  // One finished step out of 13 fills 1/13 of the bar, about 0.077, which the label rounds to 8%.
  app->HandlePreloadProgress("Initializing Network Service", 1);
  app->HandleDownloadingStarted();
  // The prefix already ends in a space and the label adds another before the bracket, hence the
  // two spaces expected below. Sizes use decimal megabytes: 2'000'000 bytes read 2.00MB.
  app->HandleDownloadingProgress("Initial download: ", 0.4f, 2'000'000, 5'000'000);
  Frame();
  EXPECT_FLOAT_EQ(panels->progressBarFill->fillAmount(), 1.0f / 13.0f);
  EXPECT_EQ(panels->loadingLabel->text(), "Initializing Network Service (8%)");
  EXPECT_EQ(panels->downloadingCanvasGroup->alpha(), 1);
  EXPECT_TRUE(panels->downloadingCanvasGroup->interactable());
  EXPECT_FLOAT_EQ(panels->downloadingProgressBarFill->fillAmount(), 0.4f);
  EXPECT_EQ(panels->downloadingLabel->text(), "Initial download:  (40%, 2.00MB /5.00MB)");

  app->HandleDownloadingCompleted();
  Frame();
  // The group is hidden by its alpha, which alone would leave it catching the pointer, so
  // blocksRaycasts has to go off with it.
  EXPECT_EQ(panels->downloadingCanvasGroup->alpha(), 0);
  EXPECT_FALSE(panels->downloadingCanvasGroup->blocksRaycasts());

  app->DestroyLoadingPanel();
  // Two frames leave room for the panels to notice the change and then for the destroyed object to
  // be gone before the reference and the scene roots are checked.
  Frame();
  Frame();
  EXPECT_FALSE(panels->loadingPanel);
  EXPECT_EQ(RootsNamed("LoadingPanel"), 0u);
}

TEST_F(ApplicationPanelsTest, EachRequestIsADialogAndItsButtonAnswersItOnce) {
  int retries = 0, continues = 0;
  // Both requests start with id 0; from here on they are told apart only by the ids OpenDialog
  // returns.
  DialogRequest retry = Request(0, "Retry");
  retry.onButton = [&] { ++retries; };
  DialogRequest permission = Request(0, "Continue", DialogIcon::WARNING);
  permission.onButton = [&] { ++continues; };
  const uint64_t retryId = app->OpenDialog(retry);
  const uint64_t permissionId = app->OpenDialog(permission);
  Frame();
  ASSERT_EQ(panels->shownDialogCount(), 2u);
  EXPECT_TRUE(Shown(panels->dialogDim.Get()));
  DialogController* dialog = panels->DialogFor(retryId);
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->title->text(), "Dudirore");
  EXPECT_EQ(dialog->message->text(), "text 0");
  EXPECT_EQ(dialog->button1Text->text(), "Retry");
  EXPECT_FALSE(Shown(dialog->button2));
  EXPECT_FALSE(Shown(dialog->closeButtonClusterGO.Get()));

  // The click takes effect in the controller at once: the callback has run and the request is
  // closed before another frame. The drawn dialog follows in the next Frame(), when the panels
  // compare the lists again.
  ASSERT_TRUE(dialog->button1->Click());
  EXPECT_EQ(retries, 1);
  EXPECT_EQ(Clicks(), 1u);
  EXPECT_FALSE(app->IsDialogOpen(retryId));
  EXPECT_TRUE(app->IsDialogOpen(permissionId));
  Frame();
  EXPECT_EQ(panels->DialogFor(retryId), nullptr);
  EXPECT_EQ(panels->shownDialogCount(), 1u);
  EXPECT_EQ(RootsNamed(DialogController::TemplateKey), 0u);  // drawn under the panels' canvas, never loose

  // The owner closes the other one itself (the game scene's dialog going with its scene).
  DialogController* other = panels->DialogFor(permissionId);
  ASSERT_NE(other, nullptr);
  app->CloseDialog(permissionId);
  Frame();
  Frame();
  EXPECT_EQ(panels->shownDialogCount(), 0u);
  // The dim belongs to the dialogs as a group and goes when the last one does.
  EXPECT_FALSE(Shown(panels->dialogDim.Get()));
  // Closing by the owner is not an answer, so the request's callback must not run.
  EXPECT_EQ(continues, 0);
  EXPECT_EQ(retries, 1);
}

TEST_F(ApplicationPanelsTest, AnActionThatOpensTheNextDialogShowsIt) {
  // A retry that fails again asks again.
  int attempts = 0;
  // Declared before it is assigned so that the lambda can capture it by reference and hand itself
  // to the next request. It has to outlive the clicks below, since the stored callbacks refer back
  // to it.
  std::function<void()> failAgain;
  failAgain = [&] {
    ++attempts;
    DialogRequest again = Request(0);
    again.onButton = failAgain;
    app->OpenDialog(again);
  };
  DialogRequest first = Request(0);
  first.onButton = failAgain;
  app->OpenDialog(first);
  for (int i = 0; i < 3; ++i) {
    Frame();
    ASSERT_EQ(panels->shownDialogCount(), 1u) << i;
    ASSERT_EQ(app->dialogs.size(), 1u);
    // Looked up anew in each round, because the click before it closed the previous request and
    // opened another from inside its callback.
    DialogController* dialog = panels->DialogFor(app->dialogs.front().id);
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(dialog->button1->Click());
  }
  EXPECT_EQ(attempts, 3);
  Frame();
  // Three answers opened three more dialogs after the first: four opened, three answered, one left
  // on screen.
  EXPECT_EQ(panels->shownDialogCount(), 1u);
}

}  // namespace
