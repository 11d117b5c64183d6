// The login scene as navigation loads it, on the manual clock: the patch notes of a build not
// seen yet come up by themselves (and hold back the automatic sign-in), the language chooser
// lists the languages the content holds, and the registration's notices link to their pages
// where this installation has an address for them.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "client/home/HomeInstall.h"
#include "client/home/LoginSceneController.h"
#include "client/home/login/RegistrationController.h"
#include "client/home/settings/SettingsController.h"
#include "client/shell/ApplicationController.h"
#include "client/shell/HomeApplicationService.h"
#include "client/shell/HomeLocalizationService.h"
#include "client/shell/HomeServices.h"
#include "client/shell/NavigationController.h"
#include "client/shell/Service.h"
#include "client/shell/account/HomeUserService.h"
#include "client/shell/navigation/SceneManifest.h"
#include "client/shell/navigation/SceneTemplates.h"
#include "client/ui/DialogController.h"
#include "client/ui/RichTextLinks.h"
#include "client/ui/SmallDialogs.h"
#include "foundation/extensions/WaitConditionSeams.h"
#include "foundation/settings/Storage.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/ui/Dropdown.h"
#include "tests/support/FinishedStartup.h"
#include "tests/support/ScreenFixture.h"
#include "tests/support/TestEnv.h"

namespace {

using Utils::Storage;

// Builds one language row. The id is text here, while the service reports it as a number, so "5"
// comes back as 5.
XMLGameLanguage::GameLanguage Language(const char* id, const char* name, bool active) {
  XMLGameLanguage::GameLanguage l;
  l.id = id, l.Name = name, l.uiText = name, l.code = "en", l.active = active;
  return l;
}

// Sets up what the login scene needs before it is loaded: an open store, the templates and scene
// content, a user service, an application context and services that count as started. The
// destructor takes the shared pointers back first, since they point at members and objects of this
// one test.
struct LoginScreenTest : testsupport::ScreenFixture {
  LoginScreenTest() {
    Storage::OpenAt(dir.Path() / "store.db");
    RegisterDialogTemplates();
    RegisterSettingsTemplates();
    RegisterShellScenes();
    RegisterLoginSceneContent();
    auto& home = Service::Home();
    home.UserService().Init(0, home.NetworkService(), &homeLog, Home::Shared::Enums::Platform::ANDROID);
    // The build the patch notes are compared with: a stored "4321" counts as seen, "4000" does
    // not.
    home.ApplicationService().VersionInfo.build = 4321;
    platform::GameObject& appObject = platform::GameObject::Create("ApplicationController");
    appObject.SetActive(false);
    // Load replaces the open scene, and the tests go on using context afterwards, so its object
    // has to outlive the change of scene.
    platform::Object::DontDestroyOnLoad(appObject);
    context = appObject.AddComponent<ApplicationController>();
    context->navigationController = appObject.AddComponent<NavigationController>();
    ApplicationController::ApplicationContext = context;
    WaitConditionSeams::SetServiceStartup(&startup);
  }
  ~LoginScreenTest() override {
    WaitConditionSeams::SetServiceStartup(nullptr);
    ApplicationController::ApplicationContext = nullptr;
    ClearSceneContentForTests();
    // Runs before the members are destroyed, so the store is closed while its directory still
    // exists.
    Storage::Close();
  }

  // Gives null when the scene does not load or holds no controller, so callers assert on the
  // result. It can be called again within a test, as the patch notes cases do; each call starts
  // the scene afresh.
  LoginSceneController* Load() {
    platform::SceneManager& scenes = platform::Engine::Current().scenes();
    if (!scenes.LoadScene(SceneNames::LoginScene, platform::LoadSceneMode::Single)) return nullptr;
    Frames(3);
    return platform::Object::FindObjectOfType<LoginSceneController>(false);
  }
  // Counts log lines over the whole test, so a caller takes the count before loading and looks at
  // the difference.
  size_t SignIns() const { return EngineLogCount("LoginSceneController, starting Login"); }

  testsupport::TempDir dir;
  ApplicationController* context = nullptr;
  testsupport::FinishedStartup startup;
};

TEST_F(LoginScreenTest, TheNotesOfABuildNotSeenYetComeUpOnceAndHoldBackTheAutomaticSignIn) {
  localization->Set({{"GUI_PATCH_NOTES_TITLE", "Patch Notes"}, {"GUI_PATCH_NOTES_CONTENT", "What is new."}});
  struct Case {
    const char* name;
    const char* lastSeen;  // nullptr: never stored
    const char* autodisplay;
    bool shown;
  };
  const Case cases[] = {
      {"a first start", nullptr, "1", true},
      {"a new build", "4000", "1", true},
      {"this build's notes were seen", "4321", "1", false},
      {"the notes say not to show themselves", nullptr, "0", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Closing the notes in an earlier case stored "4321". Left in place, it would hide the notes
    // in the last case for the wrong reason, since there the autodisplay text alone has to do it.
    Storage::DeleteAll();
    if (c.lastSeen) Storage::SetString(Storage::Key::LastPatchNotesVersionSeen, c.lastSeen);
    // Together with IsFirstLogin below this makes an automatic sign-in due, so only the notes can
    // hold it back: no sign-in in the first two cases, exactly one in the last two.
    Storage::SetBool(Storage::Key::Autologin, true);
    localization->Set("GUI_PATCH_NOTES_AUTODISPLAY", c.autodisplay);
    context->IsFirstLogin = true;
    const size_t signInsBefore = SignIns();
    LoginSceneController* login = Load();
    ASSERT_NE(login, nullptr);
    PatchNotesController* notes = login->patchNotes();
    EXPECT_EQ(notes != nullptr, c.shown);
    EXPECT_EQ(SignIns() - signInsBefore, c.shown ? 0u : 1u) << "notes shown: the player signs in by the button";
    EXPECT_TRUE(login->buttonsEnabled());
    // Only the first two cases go on from here; the others have no notes to read or close.
    if (!notes) continue;
    EXPECT_EQ(notes->title->text(), "Patch Notes - v" + Service::Home().ApplicationService().VersionInfo.ToString());
    EXPECT_EQ(notes->message->text(), "What is new.");
    // Until now the store held nothing or "4000"; closing the notes is what records the build.
    notes->HandleOnCloseButtonClick();
    Frame();
    EXPECT_EQ(Storage::GetString(Storage::Key::LastPatchNotesVersionSeen, ""), "4321") << "seen once closed";
    // The button shows them again whenever asked.
    login->HandleClickReadPatchNotes();
    ASSERT_NE(login->patchNotes(), nullptr);
    EXPECT_TRUE(login->patchNotes()->gameObject()->activeSelf());
    login->patchNotes()->Close();
    Frame();
  }
}

TEST_F(LoginScreenTest, EscapeClosesOpenPatchNotesFirstAndTheNextOneOpensTheSettings) {
  // The notes do not depend on the first login: they come up with the flag off as well.
  context->IsFirstLogin = false;
  LoginSceneController* login = Load();
  ASSERT_NE(login, nullptr);
  ASSERT_NE(login->patchNotes(), nullptr) << "a fresh store has seen no notes";
  // One press does one thing. If the same press also reached the scene behind the notes, a
  // settings window would already be open at the check below.
  Tap(platform::input::KeyCode::Escape);
  Frames(3);
  EXPECT_EQ(login->patchNotes(), nullptr);
  EXPECT_TRUE(platform::Object::FindObjectsOfType<SettingsController>().empty());
  Tap(platform::input::KeyCode::Escape);
  Frames(3);
  EXPECT_EQ(platform::Object::FindObjectsOfType<SettingsController>().size(), 1u);
}

TEST_F(LoginScreenTest, TheLanguageChooserListsTheActiveLanguagesAndAChoiceSwitchesTheTexts) {
  auto* languages = platform::GameObject::Create("Languages").AddComponent<GameLanguagesDataController>();
  // The inactive language stands in the middle on purpose, so that positions in the chooser and
  // positions in this list differ.
  languages->languages.GameLanguage = {Language("0", "English", true), Language("3", "Hidden", false),
                                       Language("5", "Second", true)};
  HomeLocalizationService& l10n = Service::Home().LocalizationService();
  l10n.Init(0, languages, &homeLog);
  Frames(2);
  context->IsFirstLogin = false;
  LoginSceneController* login = Load();
  ASSERT_NE(login, nullptr);
  platform::Dropdown* chooser = login->languageDropdown();
  ASSERT_NE(chooser, nullptr);
  EXPECT_TRUE(chooser->gameObject()->activeInHierarchy());
  std::vector<std::string> options;
  for (const auto& option : chooser->options()) options.push_back(option.text);
  EXPECT_EQ(options, (std::vector<std::string>{"English", "Second"})) << "the inactive language is not offered";
  EXPECT_EQ(chooser->value(), 0) << "the language in use is the one chosen";

  sounds.Clear();
  // Choosing the current entry again must be silent; the click sound belongs to a real change.
  chooser->SetValue(0);
  EXPECT_TRUE(sounds.Played().empty()) << "the language already chosen changes nothing";
  chooser->SetValue(1);
  EXPECT_EQ(sounds.Played(), std::vector<std::string>{"Audio/UI/ClickSound.wav"});
  // The chooser works with positions, not ids. Position 1 is the second active language, with id
  // 5; counted in the full list it would be the hidden one, with id 3.
  EXPECT_EQ(l10n.GetUILanguageId(), 5);
}

TEST_F(LoginScreenTest, TheAgreementLinksTheNoticesThatHaveAnAddressAndOpensThemThroughTheOpener) {
  localization->Set({{"GUI_REGISTER_AGREEMENT", "Accept the %terms_of_use%, the %eula% and the %privacy_policy%."},
                     {"GUI_TERMS_OF_USE_TITLE", "Terms"},
                     {"GUI_EULA_TITLE", "Licence"},
                     {"GUI_PRIVACY_POLICY_TITLE", "Privacy"}});
  // The configuration has an address for the privacy policy and the terms but none for the
  // licence, which gives the three outcomes below: a link that opens, a link that does not, and
  // plain text.
  const std::filesystem::path config = dir.Path() / "client.cfg";
  std::ofstream(config) << "Url.PrivacyPolicy=https://example.org/privacy\nUrl.TermsOfUse=file:///etc/passwd\n";
  // Set before the scene loads, and replacing a value the environment may already hold.
  setenv("ZIRE_CLIENT_CONFIG", config.string().c_str(), 1);
  context->IsFirstLogin = false;
  LoginSceneController* login = Load();
  ASSERT_NE(login, nullptr);
  RegistrationController* registration = login->registration();
  ASSERT_NE(registration, nullptr);
  // Switched on by hand, with no login answer asking for a registration. The label is read one
  // frame later.
  registration->gameObject()->SetActive(true);
  Frame();
  EXPECT_EQ(registration->AgreementLabel->text(),
            "Accept the <link=\"terms_of_use\"><color=#8CB4FF>Terms</color></link>, the Licence and the "
            "<link=\"privacy_policy\"><color=#8CB4FF>Privacy</color></link>.")
      << "the licence has no page here, so no link";
  ASSERT_NE(registration->AgreementLinks.Get(), nullptr);
  sounds.Clear();
  // Raises the click event directly, so even the licence, which has no link in the label, gets its
  // turn.
  for (const char* id : {"privacy_policy", "terms_of_use", "eula"})
    registration->AgreementLinks->onLinkClicked.Raise(id, "", 0);
  EXPECT_EQ(browser.opened, std::vector<std::string>{"https://example.org/privacy"}) << "a file address never opens";
  // Each of the three clicks is heard, though just one of them opens a page.
  EXPECT_EQ(sounds.Played().size(), 3u);
  // The environment belongs to the whole process, so later tests would otherwise be pointed at
  // this test's configuration.
  unsetenv("ZIRE_CLIENT_CONFIG");
}

}  // namespace
