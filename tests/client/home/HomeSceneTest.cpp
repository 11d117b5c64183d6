// The home scene loaded as navigation loads it, the scene and then its map beside it, on the
// manual clock: the map holds the player's own set (character, pet and house from the account's
// selections, following every change) and no set beside the game; the scene's start waits for
// the services, resets the mode buttons' animation and takes up exactly one of a demanded name
// change, a cached game code and a pending ConnectToCell.

#include <gtest/gtest.h>

#include "client/world/art/FigureArt.h"

#include <string>
#include <vector>

#include "client/cinematics/LookStageSet.h"
#include "client/game/GameServices.h"
#include "client/home/HomeInstall.h"
#include "client/home/home/HomeSceneController.h"
#include "client/shell/ApplicationController.h"
#include "client/shell/FTUEService.h"
#include "client/shell/friends/FriendsService.h"
#include "client/shell/interface/HomeInterfaceService.h"
#include "foundation/settings/Storage.h"
#include "client/shell/HomeServices.h"
#include "client/shell/NavigationController.h"
#include "client/shell/Service.h"
#include "client/shell/account/HomeUserService.h"
#include "client/shell/navigation/SceneManifest.h"
#include "client/shell/navigation/SceneTemplates.h"
#include "client/ui/AnimatorStateController.h"
#include "client/ui/DialogController.h"
#include "client/world/WorldInstall.h"
#include "client/world/cast/CharacterModel.h"
#include "client/world/houses/Houses.h"
#include "foundation/extensions/WaitConditionSeams.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/render/WorldRenderers.h"
#include "platform/ui/Camera.h"
#include "tests/support/FinishedStartup.h"
#include "tests/support/PlaceholderCast.h"
#include "tests/support/ScreenFixture.h"
#include "tests/support/TestEnv.h"

namespace {

using Home::OutgoingMessageType;

struct HomeSceneTest : testsupport::ScreenFixture {
  HomeSceneTest() {
    RegisterDialogTemplates();
    RegisterWorldTemplates();
    RegisterShellScenes();
    RegisterHomeSceneContent();
    InstallLookStage();
    savedHouseTemplate = HouseSpotSlot::HouseTemplate();
    HouseSpotSlot::HouseTemplate() = [](int32_t) { return std::string(kHousePlaceholder); };
    testsupport::UsePlaceholderCast({0, 1, 2}, {1, 2});

    auto& home = Service::Home();
    home.UserService().Init(0, home.NetworkService(), &homeLog, Home::Shared::Enums::Platform::ANDROID);
    Select(2, 1, 3);
    platform::GameObject& appObject = platform::GameObject::Create("ApplicationController");
    appObject.SetActive(false);
    platform::Object::DontDestroyOnLoad(appObject);
    context = appObject.AddComponent<ApplicationController>();
    context->navigationController = appObject.AddComponent<NavigationController>();
    ApplicationController::ApplicationContext = context;
  }
  ~HomeSceneTest() override {
    WaitConditionSeams::SetServiceStartup(nullptr);
    ILookStageSeam::Install(nullptr);
    ApplicationController::ApplicationContext = nullptr;
    HouseSpotSlot::HouseTemplate() = savedHouseTemplate;
    ClearSceneContentForTests();
  }

  void Select(int32_t skin, int32_t pet, int32_t house) {
    PlayerCustomizationSelections s = Service::Home().UserService().PlayerCustomizations.Get();
    s.skinId = skin, s.petId = pet, s.houseId = house;
    Service::Home().UserService().PlayerCustomizations.Set(s);
  }
  // The base scene alone, then the map beside it, as navigation loads the pair.
  void LoadPair(std::string_view base) {
    platform::SceneManager& scenes = platform::Engine::Current().scenes();
    ASSERT_TRUE(scenes.LoadScene(base, platform::LoadSceneMode::Single));
    ASSERT_TRUE(scenes.LoadScene("Map1Assets", platform::LoadSceneMode::Additive));
    Frame();
  }
  static HomeScenePersonalizations* Set() { return platform::Object::FindObjectOfType<HomeScenePersonalizations>(false); }
  static int32_t ShownSkin(HomeScenePersonalizations& set) {
    platform::GameObject* model = set.stage->Model(LookStagePart::Character);
    const CharacterModel* character = model ? model->GetComponent<CharacterModel>() : nullptr;
    return character ? character->skinId : -1;
  }
  static bool ShowsPet(HomeScenePersonalizations& set) {
    platform::GameObject* model = set.stage->Model(LookStagePart::Pet);
    return model && model->activeInHierarchy();
  }
  static ::House* House(HomeScenePersonalizations& set) {
    platform::GameObject* model = set.stage->Model(LookStagePart::House);
    return model ? model->GetComponent<::House>() : nullptr;
  }
  size_t Count(OutgoingMessageType type) {
    size_t n = 0;
    for (OutgoingMessageType t : homeMessages->Types()) n += t == type;
    return n;
  }

  ApplicationController* context = nullptr;
  testsupport::FinishedStartup startup;
  std::function<std::string(int32_t)> savedHouseTemplate;
};

TEST_F(HomeSceneTest, TheMapBesideTheHomeSceneShowsTheAccountsCharacterPetAndHouseAndFollowsEveryChange) {
  LoadPair(SceneNames::HomeScene);
  HomeScenePersonalizations* set = Set();
  ASSERT_NE(set, nullptr) << "the map beside the home scene holds the player's set";
  EXPECT_EQ(ShownSkin(*set), 2);
  // The chosen skin wears its own look, as in the town.
  const auto* figure = set->stage->Model(LookStagePart::Character)->GetComponentInChildren<FigureRig>(true);
  ASSERT_NE(figure, nullptr);
  EXPECT_EQ(figure->look().coat, FigureLookOfSkin(2).coat);
  EXPECT_TRUE(ShowsPet(*set));
  ASSERT_NE(House(*set), nullptr);
  EXPECT_EQ(House(*set)->houseId, 3);
  const auto* camera = set->GetComponentInChildren<platform::Camera>(true);
  ASSERT_NE(camera, nullptr) << "the set has a camera of its own";

  // A pet-less choice leaves no pet; a pet chosen later stands where the first one stood.
  Select(1, 0, 3);
  Frame();
  EXPECT_EQ(ShownSkin(*set), 1);
  EXPECT_FALSE(ShowsPet(*set));
  // A pet the cast does not know is told and left out.
  Select(1, 99, 3);
  Frame();
  EXPECT_FALSE(ShowsPet(*set));
  EXPECT_EQ(EngineLogCount("Look stage: no pet 99"), 1u);
  Select(1, 2, 5);
  Frame();
  EXPECT_TRUE(ShowsPet(*set));
  EXPECT_EQ(set->stage->Model(LookStagePart::Pet)->transform()->parent()->gameObject()->name(), "PetWrapper");
  EXPECT_EQ(House(*set)->houseId, 5);
  EXPECT_EQ(platform::Object::FindObjectsOfType<CharacterModel>().size(), 1u) << "the old look went";

  // Beside the game's base scene the same map holds no set.
  LoadPair(SceneNames::GameSceneBase);
  EXPECT_EQ(Set(), nullptr);
}

TEST_F(HomeSceneTest, TheStartWaitsForTheServicesResetsTheModeButtonsAndTakesUpOneWaitingCase) {
  struct Case {
    const char* name;
    bool nameChange;
    bool cachedCode;
    bool pending;
    // What the start took up.
    const char* expected;
  };
  const Case cases[] = {
      {"nothing waits", false, false, false, "nothing"},
      {"only a pending answer", false, false, true, "pending"},
      {"a code before a pending answer", false, true, true, "code"},
      {"a name change before both", true, true, true, "name change"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WaitConditionSeams::SetServiceStartup(nullptr);
    Service::Home().UserService().SetIsNameChangeRequired(c.nameChange);
    context->CachedGameCode = c.cachedCode ? "ABC123" : "";
    context->pendingConnectToCellInfo.reset();
    if (c.pending) {
      Home::Messages::Incoming::ConnectToCellPayload refused;
      refused.Status = "Failure";
      refused.Reason = Home::Shared::Enums::ConnectMessageReason::GameIsFull;
      context->pendingConnectToCellInfo = refused;
    }
    LoadPair(SceneNames::HomeScene);
    auto* home = platform::Object::FindObjectOfType<HomeSceneController>(false);
    ASSERT_NE(home, nullptr);
    ASSERT_NE(home->GameModeButtonAnimator.Get(), nullptr);
    home->GameModeButtonAnimator->SetState(3);
    homeMessages->sent.clear();
    sounds.Clear();
    Frames(3);
    EXPECT_FALSE(home->started()) << "nothing happens before the services are up";
    EXPECT_EQ(home->GameModeButtonAnimator->GetState(), 3);

    WaitConditionSeams::SetServiceStartup(&startup);
    Frame();
    ASSERT_TRUE(home->started());
    EXPECT_EQ(home->GameModeButtonAnimator->GetState(), 0);
    RunFor(1.5);  // a code's join waits a second behind its cut-out picture
    const std::string expected = c.expected;
    EXPECT_EQ(Count(OutgoingMessageType::RequestGame), expected == "code" ? 1u : 0u);
    EXPECT_EQ(context->CachedGameCode.empty(), !c.cachedCode || expected == "code");
    EXPECT_EQ(context->pendingConnectToCellInfo.has_value(), c.pending && expected != "pending");
    const std::vector<std::string> played = sounds.Played();
    const bool warned = std::find(played.begin(), played.end(), "Audio/UI/Error.wav") != played.end();
    EXPECT_EQ(warned, expected == "name change") << "the name-change warning opens with the error sound";
  }
}

// The buttons beside the modes: the exit asks and then quits (the friends hear the player leave),
// the logo cackles, the how-to-play button shows while the player is new and opens nothing it
// should not, the left column gives way to the browser, and the welcome of a new player shows
// once, when tips are on, until "No thanks".
TEST_F(HomeSceneTest, TheExitLogoHowToPlayAndTheWelcomeOfANewPlayer) {
  testsupport::TempDir dir;
  Utils::Storage::OpenAt(dir.Path() / "store.db");
  WaitConditionSeams::SetServiceStartup(&startup);
  FTUEService& ftue = Service::Home().FTUE();
  ftue.SetShowTutorialTips(true);
  Home::Data::UserStats stats;
  stats.GamesWon = 9;
  Service::Home().UserService().UserStats.Set(stats);
  LoadPair(SceneNames::HomeScene);
  Frame();
  auto* home = platform::Object::FindObjectOfType<HomeSceneController>(false);
  ASSERT_NE(home, nullptr);
  ASSERT_TRUE(home->started());
  ASSERT_NE(home->newPlayerWelcome.Get(), nullptr);
  EXPECT_EQ(home->newPlayerWelcome->alpha(), 1) << "a new player is welcomed";
  EXPECT_TRUE(ftue.HasSeenTutorialTip(TutorialTip::WelcomeNewUser)) << "and only once";
  EXPECT_TRUE(home->tutorialVideoLeftButton->activeSelf()) << "nine games played: still new";
  EXPECT_TRUE(home->cauldronLeftButton->activeSelf());
  home->HandleNoThanks();
  EXPECT_EQ(home->newPlayerWelcome->alpha(), 0);

  // The browser takes the left side; back home, the column returns, without the welcome.
  Service::Home().Interface().View.Set(HomeView::BROWSER);
  EXPECT_FALSE(home->leftButtonColumn->activeSelf());
  stats.GamesWon = 10;
  Service::Home().UserService().UserStats.Set(stats);
  Service::Home().Interface().View.Set(HomeView::DEFAULT);
  EXPECT_TRUE(home->leftButtonColumn->activeSelf());
  EXPECT_FALSE(home->tutorialVideoLeftButton->activeSelf()) << "ten games: the guide stays in the settings";
  EXPECT_EQ(home->newPlayerWelcome->alpha(), 0);

  sounds.Clear();
  home->HandleClickLogo();
  EXPECT_EQ(sounds.Played(), std::vector<std::string>{"Audio/Sfx/Cackle.wav"});

  Service::Home().Friends().Init(Service::Home().NetworkService(), &homeLog);
  int quits = 0;
  context->QuitApplication = [&] { ++quits; };
  for (const int32_t answer : {DialogDetails::Button::NO, DialogDetails::Button::YES}) {
    homeMessages->sent.clear();
    home->HandleClickExit();
    auto dialogs = platform::Object::FindObjectsOfType<DialogController>();
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_EQ(dialogs.front()->details().title.value_or(""), "GUI_SETTINGS_EXIT_TITLE");
    dialogs.front()->OnButtonActivated.Raise(answer);
    Frame();
    const bool yes = answer == DialogDetails::Button::YES;
    EXPECT_EQ(quits, yes ? 1 : 0);
    EXPECT_EQ(Count(OutgoingMessageType::SendFriendMessage), yes ? 1u : 0u) << "the friends hear the player go offline";
  }
  Utils::Storage::Close();
}

}  // namespace
