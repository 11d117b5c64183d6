// The settings popup on the manual clock: opening on a view, settings written at once and
// stored once on close, Escape closing it with its dialog, the delete question's typed word,
// the link code reaching the clipboard, the player log copy, the chat preview and the
// trigger-word resets, and the hotkeys view's rows and rebinding.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "client/game/GameServices.h"
#include "client/home/settings/GameGuide.h"
#include "client/home/settings/HotKeyPanel.h"
#include "client/home/settings/SettingsController.h"
#include "client/shell/HomeApplicationService.h"
#include "client/shell/HomeServices.h"
#include "client/shell/PlayerLog.h"
#include "client/shell/Service.h"
#include "client/shell/account/HomeUserService.h"
#include "client/shell/input/InputService.h"
#include "platform/input/InputSource.h"
#include "client/ui/DialogController.h"
#include "foundation/settings/Storage.h"
#include "foundation/settings/UserSettings.h"
#include "platform/core/GameObject.h"
#include "platform/ui/EventSystem.h"
#include "tests/support/ScreenFixture.h"
#include "tests/support/TestEnv.h"

namespace {

using platform::input::KeyCode;
using View = SettingsRules::SettingsView;
using List = SettingsRules::DropdownLists::List;

struct SettingsPopupTest : testsupport::ScreenFixture {
  SettingsPopupTest() {
    // The popup stores what it changes: into this test's own store, never the machine's.
    Utils::Storage::OpenAt(dir.Path() / "store.db");
    RegisterDialogTemplates();
    RegisterSettingsTemplates();
    // The popup holds back its set-up until this flag is true. It is raised here for the tests
    // that need a ready popup, and the test about waiting lowers it again before opening.
    Service::Home().ApplicationService().SetIsServiceInitializationComplete(true);
    Service::Home().UserService().Init(0, Service::Home().NetworkService(), &homeLog, Home::Shared::Enums::Platform::ANDROID);
    platform::GameObject& root = platform::GameObject::Create("PopupParent");
    root.AddComponent<platform::RectTransform>()->SetSizeDelta({1600, 1200});
    root.AddComponent<platform::Canvas>();
    opener = root.AddComponent<SettingsPopupOpener>();
    opener->popupParent = root.GetComponent<platform::RectTransform>();
  }

  // This toggles and does not simply open: called while a popup is up, it would close that one. A
  // test that opens twice therefore closes the first popup and runs a frame before it calls this
  // again.
  SettingsController* Open(bool video = false) {
    opener->Toggle(video);
    Frame();  // the popup starts and sets itself up
    return opener->popup();
  }
  static UserSettings& settings() { return *Service::Home().UserService().Settings(); }
  static size_t Popups() { return platform::Object::FindObjectsOfType<SettingsController>().size(); }
  // Gives the first dialog found and null if there is none, so it is clear which dialog is meant
  // only while a single one is up.
  static DialogController* OpenDialog() {
    auto dialogs = platform::Object::FindObjectsOfType<DialogController>();
    return dialogs.empty() ? nullptr : dialogs.front();
  }

  ~SettingsPopupTest() override {
    // A popup still open stores on its way out: let it, while this test's store is the one open.
    for (SettingsController* popup : platform::Object::FindObjectsOfType<SettingsController>()) popup->Close();
    // A closed popup gets one frame to go away, and that frame has to run before the store is
    // closed on the next line.
    Frame();
    Utils::Storage::Close();
  }

  // Members are destroyed after the destructor body has run, so the folder outlives the last
  // writes to store.db inside it.
  testsupport::TempDir dir;
  SettingsPopupOpener* opener = nullptr;
};

TEST_F(SettingsPopupTest, OpensOnTheGeneralViewOrTheGuideAndMarksItselfOpen) {
  // Only this key is given a text. The others are expected to show as the key itself, which is why
  // the titles below are compared with key names.
  localization->Set("GUI_NEW_PLAYER_VIDEO_URL", "https://example.org/first-game");
  SettingsController* popup = Open();
  ASSERT_NE(popup, nullptr);
  EXPECT_TRUE(popup->isSetUp());
  EXPECT_EQ(popup->currentView(), View::SETTINGS);
  EXPECT_TRUE(popup->settingsViewPanel->activeSelf());
  EXPECT_FALSE(popup->gameGuideViewPanel->activeSelf());
  EXPECT_TRUE(GameServices::Instance().Interface().IsSettingsPopupOpen.Data());
  EXPECT_EQ(popup->settingsTitle->text(), "GUI_SETTINGS_HEADER");

  // The tab of the view already shown does nothing, not even a click.
  sounds.Clear();
  popup->ShowView(View::SETTINGS);
  EXPECT_TRUE(sounds.Played().empty());
  popup->ShowView(View::CHAT);
  EXPECT_EQ(sounds.Played(), std::vector<std::string>{"Audio/UI/ClickSound.wav"});
  EXPECT_TRUE(popup->chatViewPanel->activeSelf());
  EXPECT_FALSE(popup->settingsViewPanel->activeSelf());
  EXPECT_EQ(popup->settingsTitle->text(), "GUI_SETTINGS_CHAT_SETTINGS_TITLE");

  // The same call that opened the popup closes it, and the shared interface flag has to fall with
  // it, or the rest of the client would take the popup for open.
  opener->Toggle();
  Frame();
  EXPECT_EQ(Popups(), 0u);
  EXPECT_FALSE(GameServices::Instance().Interface().IsSettingsPopupOpen.Data());

  // The how-to-play request opens the guide on its first entry, with the video link live.
  popup = Open(true);
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->currentView(), View::GAME_GUIDE);
  EXPECT_TRUE(popup->gameGuideViewPanel->activeSelf());
  EXPECT_EQ(popup->currentGameGuideCategory(), GameGuideCategory::INTRO);
  EXPECT_EQ(popup->clickTitleText->text(), "GUI_SETTINGS_GAME_GUIDE_INTRO_HOW_TO");
  ASSERT_GE(popup->_gameGuideListItems.size(), 3u);
  EXPECT_TRUE(popup->_gameGuideListItems[1]->linkActive());
  popup->clickHandler->Click();
  EXPECT_EQ(browser.opened, std::vector<std::string>{"https://example.org/first-game"});
  // A topic after it drops the link.
  popup->_gameGuideListItems[2]->OnClick();
  EXPECT_FALSE(popup->_gameGuideListItems[2]->linkActive());
  EXPECT_EQ(popup->clickText->text(), "GUI_TUTORIAL_TIP_0");
}

TEST_F(SettingsPopupTest, SetUpWaitsForTheServicesAndShowsTheTemplateUntilThen) {
  // Lowered before Open, because Open already runs a frame and the popup would otherwise finish
  // its set-up inside that call.
  Service::Home().ApplicationService().SetIsServiceInitializationComplete(false);
  SettingsController* popup = Open();
  ASSERT_NE(popup, nullptr);
  Frames(3);
  EXPECT_FALSE(popup->isSetUp());
  EXPECT_EQ(popup->settingsTitle->text(), "");
  Service::Home().ApplicationService().SetIsServiceInitializationComplete(true);
  Frame();
  EXPECT_TRUE(popup->isSetUp());
  EXPECT_EQ(popup->settingsTitle->text(), "GUI_SETTINGS_HEADER");
}

TEST_F(SettingsPopupTest, ChangesTakeEffectAtOnceAndReachTheStoreOnlyOnClose) {
  const std::string musicKey = "UserSettingV2.MusicVolume";
  const std::string qualityKey = "UserSettingV2.Qualityv1";
  SettingsController* popup = Open();
  ASSERT_NE(popup, nullptr);
  // Read after opening, so that anything written by opening is already part of the value compared
  // while the popup is up. The -1 marks a missing key, as no volume is negative.
  const float storedBefore = Utils::Storage::GetFloat(musicKey, -1);

  // The volume is the square of the slider position, and a result below the silence threshold
  // becomes 0. So 0.7 gives 0.49, and the other way round a stored 0.25 puts the slider at 0.5
  // further down.
  popup->musicVolumeSlider->SetValue(0.03f);
  EXPECT_FLOAT_EQ(settings().MusicVolume, 0.0f) << "0.0009 is below the silence threshold";
  popup->musicVolumeSlider->SetValue(0.7f);
  EXPECT_NEAR(settings().MusicVolume, 0.49f, 1e-5);
  // Quality is a whole number: 2.5 on the slider ends up as 2 and not 3, in the setting as well as
  // in the label.
  popup->qualitySlider->SetValue(2.5f);
  EXPECT_EQ(settings().Quality, 2);
  EXPECT_EQ(popup->qualityText->text(), "2");
  // Flipped from the current value and not set to a fixed one, so that the toggle really changes
  // whatever the default is.
  popup->hideLobbyCodesToggle->SetIsOn(!settings().HideLobbyCodes);
  const bool hidden = settings().HideLobbyCodes;
  Frames(3);
  EXPECT_FLOAT_EQ(Utils::Storage::GetFloat(musicKey, -1), storedBefore) << "nothing is stored while the popup is open";

  popup->Close();
  Frame();
  EXPECT_EQ(Popups(), 0u);
  EXPECT_NEAR(Utils::Storage::GetFloat(musicKey, -1), 0.49f, 1e-5);
  EXPECT_EQ(Utils::Storage::GetInt(qualityKey, -1), 2);
  // The fallback is the opposite of the expected value, so a missing key fails the check instead
  // of passing by accident.
  EXPECT_EQ(Utils::Storage::GetBool("UserSettingV2.HideLobbyCodes", !hidden), hidden);

  // A stored volume puts the slider back where it was left.
  settings().SetMusicVolume(0.25f);
  popup = Open();
  ASSERT_NE(popup, nullptr);
  EXPECT_FLOAT_EQ(popup->musicVolumeSlider->value(), 0.5f);
  EXPECT_EQ(popup->qualityText->text(), "2");
}

TEST_F(SettingsPopupTest, ClearingTheStoreRemovesEverythingAndClosingWritesTheSettingsAgain) {
  // Both keys are written by the test and not by the popup. Their absence later shows that
  // clearing reaches beyond the settings which the popup stores again on close.
  Utils::Storage::SetInt("Login.Autologin", 1);
  Utils::Storage::SetInt("SelectedLanguageID", 3);
  SettingsController* popup = Open();
  ASSERT_NE(popup, nullptr);
  popup->OnClearPlayerStorageButtonClick();
  ASSERT_NE(OpenDialog(), nullptr);
  OpenDialog()->button2->Click();  // NO changes nothing
  // The answered dialog gets a frame to go away. OpenDialog returns the first dialog it finds,
  // which could otherwise still be this one when the question is asked again.
  Frame();
  EXPECT_TRUE(Utils::Storage::HasKey("Login.Autologin"));
  popup->OnClearPlayerStorageButtonClick();
  ASSERT_NE(OpenDialog(), nullptr);
  // The keys are checked right after this click with no frame in between, so the clearing has to
  // happen within the click itself.
  OpenDialog()->button1->Click();
  EXPECT_FALSE(Utils::Storage::HasKey("Login.Autologin"));
  EXPECT_FALSE(Utils::Storage::HasKey("SelectedLanguageID"));
  popup->Close();
  Frame();
  EXPECT_TRUE(Utils::Storage::HasKey("UserSettingV2.MusicVolume")) << "the settings in memory are stored again";
  EXPECT_FALSE(Utils::Storage::HasKey("Login.Autologin"));
}

TEST_F(SettingsPopupTest, EscapeClosesThePopupAndItsDialog) {
  SettingsController* popup = Open();
  ASSERT_NE(popup, nullptr);
  // The question is raised first so that Escape meets a dialog on top of the popup. The one press
  // has to take down both and not stop at the dialog.
  popup->OnExitAppClicked();
  ASSERT_NE(OpenDialog(), nullptr);
  EXPECT_EQ(OpenDialog()->message->text(), "GUI_SETTINGS_EXIT_BLURB") << "outside a game the plain text";
  Tap(KeyCode::Escape);
  Frames(2);
  EXPECT_EQ(Popups(), 0u);
  EXPECT_EQ(OpenDialog(), nullptr);
}

// The opener is a scene's Escape too: one press opens the popup, the next closes it (the open
// popup closes itself).
TEST_F(SettingsPopupTest, OneEscapeOpensTheSceneSettingsAndTheNextClosesThem) {
  Frame();
  Tap(KeyCode::Escape);
  // Several frames pass without a new press, which gives the fresh popup time to react to the
  // Escape that opened it, if that press still counted for it.
  Frames(3);
  EXPECT_EQ(Popups(), 1u) << "the press that opened the popup does not also close it";
  Tap(KeyCode::Escape);
  Frames(3);
  EXPECT_EQ(Popups(), 0u);
  EXPECT_FALSE(opener->IsOpen());
}

TEST_F(SettingsPopupTest, RowsOutsideTheHomeAndGameScenesLeaveOnlyExit) {
  SettingsController* popup = Open();
  ASSERT_NE(popup, nullptr);
  // The fixture's scene is neither the home scene nor a game, so going home, deleting the account
  // and linking have no place here and their rows stay hidden.
  EXPECT_TRUE(popup->quitGO->activeSelf());
  EXPECT_FALSE(popup->returnHomePanelGO->activeSelf());
  EXPECT_FALSE(popup->deleteAccountGO->activeSelf());
  EXPECT_FALSE(popup->LinkCodePanel->activeSelf());
}

TEST_F(SettingsPopupTest, DeletingTheAccountWaitsForTheExactWord) {
  localization->Set("GUI_SETTINGS_ACCOUNT_DELETE_CONFIRM", "DELETE");
  SettingsController* popup = Open();
  ASSERT_NE(popup, nullptr);
  // The handler is called directly, since the row with its button is hidden in this scene.
  popup->OnDeleteAccountClicked();
  DialogController* dialog = OpenDialog();
  ASSERT_NE(dialog, nullptr);
  // The comparison is exact. "delete" fails on case, "DELET" on the missing letter and "DELETE "
  // on the trailing blank, so the typed text is neither folded nor trimmed.
  for (const char* typed : {"", "delete", "DELET", "DELETE "}) {
    dialog->inputConfirm->SetText(typed);
    EXPECT_FALSE(dialog->button1->interactable()) << '"' << typed << '"';
  }
  dialog->inputConfirm->SetText("DELETE");
  ASSERT_TRUE(dialog->button1->Click());
  Frame();
  EXPECT_EQ(Popups(), 0u);
  const auto sent = homeMessages->Types();
  // Counted and not just searched for, so that a second delete message from the same press would
  // fail as well.
  EXPECT_EQ(std::count(sent.begin(), sent.end(), Home::OutgoingMessageType::AccountDelete), 1);
}

TEST_F(SettingsPopupTest, NoInTheDeleteQuestionSendsNothing) {
  SettingsController* popup = Open();
  ASSERT_NE(popup, nullptr);
  popup->OnDeleteAccountClicked();
  ASSERT_NE(OpenDialog(), nullptr);
  // The word is left untyped, because NO does not depend on it. The popup stays open afterwards,
  // whereas a confirmed deletion closes it.
  OpenDialog()->button2->Click();
  Frame();
  EXPECT_EQ(Popups(), 1u);
  const auto sent = homeMessages->Types();
  EXPECT_EQ(std::count(sent.begin(), sent.end(), Home::OutgoingMessageType::AccountDelete), 0);
}

TEST_F(SettingsPopupTest, ALinkCodeGoesToTheClipboardAndTheRow) {
  SettingsController* popup = Open();
  ASSERT_NE(popup, nullptr);
  popup->OnRequestLinkCodeButtonClick();
  const auto sent = homeMessages->Types();
  EXPECT_EQ(std::count(sent.begin(), sent.end(), Home::OutgoingMessageType::RequestLinkCode), 1);
  // The request above only sends a message. Setting the value plays the part of the answer, and
  // since no frame runs before the checks, the popup has to react within Set.
  Service::Home().UserService().LinkCode.Set("K7Q2-99XA");
  EXPECT_EQ(clipboard.contents, "K7Q2-99XA");
  EXPECT_EQ(popup->LinkCodeText->text(), "K7Q2-99XA");
  EXPECT_TRUE(popup->LinkCodeCopiedText->activeSelf());
  // The same code again raises nothing: nothing is copied twice.
  const int writes = clipboard.writes;
  Service::Home().UserService().LinkCode.Set("K7Q2-99XA");
  EXPECT_EQ(clipboard.writes, writes);
}

TEST_F(SettingsPopupTest, ThePlayerLogIsCopiedOnYesAndAMissingOneSaysSo) {
  // The process id in the name keeps test processes that run side by side out of each other's
  // folder.
  const std::filesystem::path folder = std::filesystem::temp_directory_path() / ("zire-settings-log-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  // The log folder is shared by the whole process, so the old one is kept here and put back at the
  // end for the tests that follow.
  const std::filesystem::path previous = PlayerLog::Folder();
  PlayerLog::SetFolder(folder);
  // A file left by an earlier run with the same process id would spoil the missing-file case.
  std::filesystem::remove(folder / "Player.log");

  SettingsController* popup = Open();
  ASSERT_NE(popup, nullptr);
  popup->OnViewPlayerLogButtonClicked();
  ASSERT_NE(OpenDialog(), nullptr);
  EXPECT_EQ(OpenDialog()->message->text(), "GUI_IO_FILE_NOT_FOUND");
  EXPECT_TRUE(popup->viewPlayerLogButton->interactable());
  OpenDialog()->button1->Click();
  Frame();

  // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
  // file before the popup reads it.
  std::ofstream(folder / "Player.log") << "line one\nline two\n";
  popup->OnViewPlayerLogButtonClicked();
  // With a log to copy, the button is locked while the question is open and comes back with the
  // answer. In the missing-file case above it stayed usable beside the dialog.
  EXPECT_FALSE(popup->viewPlayerLogButton->interactable());
  ASSERT_NE(OpenDialog(), nullptr);
  EXPECT_EQ(OpenDialog()->message->text(), "GUI_SETTINGS_COPY_PLAYER_LOG_CONFIRM");
  OpenDialog()->button1->Click();
  EXPECT_EQ(clipboard.contents, "line one\nline two\n");
  EXPECT_TRUE(popup->viewPlayerLogButton->interactable());

  PlayerLog::SetFolder(previous);
  std::filesystem::remove_all(folder);
}

TEST_F(SettingsPopupTest, ThePreviewFollowsTheTogglesAsShownAndTheListsAsChosen) {
  localization->Set("GUI_SETTINGS_CHAT_PREVIEW_TEMPLATE", "%speaker_image%Me: %player_name% %profanity%");
  // Both settings are made before the popup opens, so the first preview has to be built from them:
  // the filter gives the mild wording, and speaker choice 2 puts PlayerNumbers_6 into the text.
  settings().SetChatFilterEnabled(true);
  settings().SetSpeakerEffectsSetting(2);
  SettingsController* popup = Open();
  ASSERT_NE(popup, nullptr);
  popup->ShowView(View::CHAT);
  const std::string start = popup->PreviewText->text();
  EXPECT_NE(start.find("PlayerNumbers_6"), std::string::npos) << start;
  EXPECT_NE(start.find("gee golly"), std::string::npos);

  popup->ChatFilterEnabledToggle->SetIsOn(false);
  EXPECT_FALSE(settings().ChatFilterEnabled);
  EXPECT_NE(popup->PreviewText->text().find("damn"), std::string::npos);

  popup->OnToggleDropdownClick(List::Speaker);
  EXPECT_TRUE(popup->chatLists[List::Speaker].listGO->activeSelf());
  EXPECT_TRUE(popup->BlockerGO->activeSelf());
  // Picking an entry does three things in one step: it writes the index to the settings, closes
  // the list and takes the blocker away.
  popup->chatLists[List::Speaker].toggles[0]->SetIsOn(true);
  EXPECT_EQ(settings().SpeakerEffects, 0);
  EXPECT_FALSE(popup->chatLists[List::Speaker].listGO->activeSelf());
  EXPECT_FALSE(popup->BlockerGO->activeSelf());
  // Searching backwards from position 0 can match only at the very start, so this says that the
  // text begins with "Me: " and the image placeholder has become nothing.
  EXPECT_EQ(popup->PreviewText->text().rfind("Me: ", 0), 0u) << "no speaker image";

  // The blocker closes the open chat list and leaves the stored choice selected.
  popup->OnToggleDropdownClick(List::TextSize);
  // Opening a second list closes the first, but the blocker has to stay up because it now serves
  // the new one.
  popup->OnToggleDropdownClick(List::Font);
  EXPECT_FALSE(popup->chatLists[List::TextSize].listGO->activeSelf());
  EXPECT_TRUE(popup->BlockerGO->activeSelf());
  popup->OnBlockerClick();
  EXPECT_FALSE(popup->chatLists[List::Font].listGO->activeSelf());
  EXPECT_FALSE(popup->BlockerGO->activeSelf());
}

TEST_F(SettingsPopupTest, TriggerWordsResetToTheirDefaultsAndEqualTextWritesNothing) {
  SettingsController* popup = Open();
  ASSERT_NE(popup, nullptr);
  int innocentChanges = 0;
  // Counts raised events and not calls, which is what lets the equal text below show up as no
  // change.
  auto counting = settings().OnInnocentTriggerWordsSettingChanged.Subscribe([&](const std::string&) { ++innocentChanges; });
  popup->_twitchInnocentTriggerInput->SetText("not guilty");
  EXPECT_EQ(settings().TwitchInnocentTriggerWordsSetting, "not guilty");
  EXPECT_EQ(innocentChanges, 1);
  // The index 1 selects the innocent words. Calling the handler again with the text already stored
  // leaves the count at 1, so a refresh of the field does not announce a change.
  popup->OnTwitchTriggerWordsInputChanged(1, "not guilty");
  EXPECT_EQ(innocentChanges, 1);
  // The reset has to reach three places: the setting, the input and the placeholder. If one were
  // left out, the popup would show words that differ from those in use.
  popup->OnTwitchTriggerWordsResetButtonClicked(1);
  EXPECT_EQ(settings().TwitchInnocentTriggerWordsSetting, "innocent,inno");
  EXPECT_EQ(popup->_twitchInnocentTriggerInput->text(), "innocent,inno");
  EXPECT_EQ(popup->_twitchInnocentTriggerPlaceholderInput->text(), "innocent,inno");
}

TEST_F(SettingsPopupTest, TheStreamerViewOffersTheLinkAndShowsWhoIsLinked) {
  localization->Set("GUI_SETTINGS_TWITCH_BUTTON_CONNECTED", "Linked as %username%");
  SettingsController* popup = Open();
  ASSERT_NE(popup, nullptr);
  EXPECT_TRUE(popup->_connectTwitchButton->interactable());
  EXPECT_FALSE(popup->_connectTwitchToggle->isOn());
  EXPECT_EQ(popup->_connectTwitchButtonText->text(), "GUI_SETTINGS_TWITCH_BUTTON");
  // The events are raised by hand, so no real connection is needed, and the popup reacts within
  // Raise. While an account is linked the button is locked, and %username% in the template becomes
  // the name.
  Service::Home().Twitch().OnTwitchConnected.Raise("wrenplays", "wrenplays");
  EXPECT_FALSE(popup->_connectTwitchButton->interactable());
  EXPECT_TRUE(popup->_connectTwitchToggle->isOn());
  EXPECT_EQ(popup->_connectTwitchButtonText->text(), "Linked as wrenplays");
  // A failure after a link takes the button back to its first state, so the player can try again.
  Service::Home().Twitch().OnTwitchConnectionFailure.Raise();
  EXPECT_TRUE(popup->_connectTwitchButton->interactable());
  EXPECT_EQ(popup->_connectTwitchButtonText->text(), "GUI_SETTINGS_TWITCH_BUTTON");
}

// ---- hotkeys

struct HotKeyViewTest : SettingsPopupTest {
  // Searches the current rows on each call and skips empty entries. The reset test asks for its
  // row only after the reset, so that it does not hold one from before.
  HotKeyListItem* Row(InputService::HotKeyType type) const {
    for (const auto& row : popup->hotKeyPanel->rows())
      if (row && row->type == type) return row.Get();
    return nullptr;
  }
  // Opened here and not in a constructor, because ASSERT_NE leaves by a return statement, which
  // gtest does not support in constructors. A fatal failure here also keeps the test body from
  // running with a null popup.
  void SetUp() override {
    popup = Open();
    ASSERT_NE(popup, nullptr);
    popup->ShowView(View::HOTKEYS);
    Frame();  // the panel starts and builds its rows
  }
  SettingsController* popup = nullptr;
};

TEST_F(HotKeyViewTest, RowsListConfigurableBindingsFirstAndNeverTheStaffOrSlashKeys) {
  const auto& rows = popup->hotKeyPanel->rows();
  ASSERT_FALSE(rows.empty());
  // Goes true at the first fixed row and stays so. Any configurable row after that breaks the
  // order: configurable, fixed, fixed passes, while fixed, configurable fails.
  bool seenFixed = false;
  for (const auto& row : rows) {
    ASSERT_TRUE(row);
    EXPECT_NE(row->type, InputService::HotKeyType::ADMIN);
    EXPECT_NE(row->type, InputService::HotKeyType::SLASH);
    const bool configurable = row->hotKeyButton->gameObject()->activeSelf();
    if (!configurable) seenFixed = true;
    EXPECT_FALSE(seenFixed && configurable) << "a configurable row after a fixed one";
    EXPECT_EQ(row->ImageLock->activeSelf(), !configurable);
  }
  // Without at least one fixed row the order check in the loop could not have failed, so the test
  // insists on having met one.
  EXPECT_TRUE(seenFixed);
  HotKeyListItem* lastWill = Row(InputService::HotKeyType::LAST_WILL);
  ASSERT_NE(lastWill, nullptr);
  EXPECT_EQ(lastWill->hotKeyLabel->text(), "Last Will");
}

TEST_F(HotKeyViewTest, AnArmedRowTakesAFreeKeyRefusesATakenOneAndKeepsItsBinding) {
  InputService& input = Service::Home().InputService();
  HotKeyListItem* notes = Row(InputService::HotKeyType::NOTES);
  ASSERT_NE(notes, nullptr);
  const InputService::HotKey* chat = input.FindHotKey(InputService::HotKeyType::CHAT);
  ASSERT_NE(chat, nullptr);
  // The number is copied out, so it keeps the old binding for comparison after the service has
  // changed its own entry.
  const int32_t notesKey = input.FindHotKey(InputService::HotKeyType::NOTES)->keyCode;

  struct Step {
    KeyCode key;
    bool fail;
    const char* feedback;
  };
  // Three presses that leave the binding alone for different reasons: the key of the chat, a mouse
  // button, and the key that notes already has. The last is no failure, so it has its own feedback
  // and no fail image.
  const std::vector<Step> steps = {
      {static_cast<KeyCode>(chat->keyCode), true, "GUI_SETTINGS_KEYBINDING_FEEDBACK_1"},
      {KeyCode::Mouse0, true, "GUI_SETTINGS_KEYBINDING_FEEDBACK_0"},
      {static_cast<KeyCode>(notesKey), false, "GUI_SETTINGS_KEYBINDING_FEEDBACK_3"},
  };
  for (const Step& step : steps) {
    // A click arms the row for one key only. Each press disarms it whatever the outcome, so the
    // loop has to click again for every step.
    notes->hotKeyButton->Click();
    EXPECT_TRUE(notes->awaitingInput);
    EXPECT_EQ(notes->hotKeyButtonText->text(), "GUI_SETTINGS_KEYBINDING_SELECT_BINDING");
    Tap(step.key);
    Frame();
    EXPECT_FALSE(notes->awaitingInput) << platform::input::KeyName(step.key);
    EXPECT_EQ(popup->hotKeyPanel->FeedbackText->text(), step.feedback);
    EXPECT_EQ(popup->hotKeyPanel->ImageFail->activeSelf(), step.fail);
    EXPECT_EQ(input.FindHotKey(InputService::HotKeyType::NOTES)->keyCode, notesKey) << "the binding stays";
    Frames(2);
  }

  // F7 is free, so this press goes through: the service, the button text and the cleared fail
  // image all have to agree.
  notes->hotKeyButton->Click();
  Tap(KeyCode::F7);
  Frame();
  EXPECT_EQ(input.FindHotKey(InputService::HotKeyType::NOTES)->keyCode, static_cast<int32_t>(KeyCode::F7));
  EXPECT_EQ(notes->hotKeyButtonText->text(), "F7");
  EXPECT_FALSE(popup->hotKeyPanel->ImageFail->activeSelf());
}

TEST_F(HotKeyViewTest, ResettingRebuildsTheRowsWithTheDefaultsAndSaysSo) {
  InputService& input = Service::Home().InputService();
  const int32_t notesKey = input.FindHotKey(InputService::HotKeyType::NOTES)->keyCode;
  // Moved away from its default first, so that finding notesKey again can only be the work of the
  // reset.
  input.UpdateHotKey(InputService::HotKeyType::NOTES, static_cast<int32_t>(KeyCode::F8), true);
  popup->OnResetKeybindingsToDefaultButtonClick();
  ASSERT_NE(OpenDialog(), nullptr);
  OpenDialog()->button1->Click();
  Frame();
  EXPECT_EQ(input.FindHotKey(InputService::HotKeyType::NOTES)->keyCode, notesKey);
  EXPECT_TRUE(popup->hotKeyPanel->FeedbackPanel->activeSelf());
  EXPECT_EQ(popup->hotKeyPanel->FeedbackText->text(), "GUI_SETTINGS_KEYBINDING_FEEDBACK_4");
  HotKeyListItem* notes = Row(InputService::HotKeyType::NOTES);
  ASSERT_NE(notes, nullptr);
  // The expected label comes from the service and not from a literal, so the check holds whatever
  // the default key is called.
  EXPECT_EQ(notes->hotKeyButtonText->text(), input.GetKeyLabel(InputService::HotKeyType::NOTES, false));
}

TEST_F(SettingsPopupTest, EveryTogglePressClicksAndSettingAToggleFromCodeDoesNot) {
  SettingsController* popup = Open();
  ASSERT_NE(popup, nullptr);
  const std::vector<platform::Toggle*> toggles = {
      popup->musicEnabledToggle.Get(),  popup->soundEffectsEnabledToggle.Get(), popup->ChatFilterEnabledToggle.Get(),
      popup->hideLobbyCodesToggle.Get(), popup->vSyncEnabledToggle.Get(),        popup->playerLogEnabledToggle.Get(),
      popup->pinUIToggle.Get(),          popup->showCinematicsToggle.Get(),      popup->MentionsUseColorToggle.Get(),
      popup->tutorialTipsEnabledToggle.Get()};
  for (platform::Toggle* toggle : toggles) {
    ASSERT_NE(toggle, nullptr);
    SCOPED_TRACE(toggle->gameObject()->name());
    // A toggle of a view not shown is still a toggle the player presses once it shows.
    for (platform::GameObject* object = toggle->gameObject(); object; object = object->transform()->parent() ? object->transform()->parent()->gameObject() : nullptr)
      object->SetActive(true);
    // Emptied for each toggle after it has been made active, so the checks below hear only what
    // SetIsOn and the press cause.
    sounds.Clear();
    toggle->SetIsOn(!toggle->isOn());
    EXPECT_TRUE(sounds.Played().empty()) << "a refresh or a setter is no press";
    platform::BaseEventData submit(nullptr);
    // OnSubmit is the way a player's press arrives, while SetIsOn is what code uses. The click
    // sound hangs on the first alone, or every refresh of the popup would be heard.
    toggle->OnSubmit(submit);
    EXPECT_EQ(sounds.Played(), std::vector<std::string>{"Audio/UI/ClickSound.wav"});
  }
}

TEST_F(SettingsPopupTest, TheChannelButtonsShowOnlyWithAnAddressAndCloseUpAndOpenTheirPage) {
  const std::filesystem::path config = dir.Path() / "client.cfg";
  // One entry for each case: two https addresses, one with a scheme that must not be opened, and
  // one left empty. Discord is not named at all.
  std::ofstream(config) << "Url.Reddit=https://example.org/reddit\nUrl.ReportBug=https://example.org/bugs\n"
                        << "Url.YouTube=javascript:alert(1)\nUrl.Help=\n";
  // Set before Open, because the popup settles which buttons to show while it sets itself up. The
  // variable belongs to the whole process and is taken away again at the end of the test.
  setenv("ZIRE_CLIENT_CONFIG", config.string().c_str(), 1);
  SettingsController* popup = Open();
  ASSERT_NE(popup, nullptr);
  std::vector<std::string> shown;
  for (const auto& entry : popup->webLinkButtons)
    if (entry.button->activeSelf()) shown.push_back(std::string(entry.link->configKey));
  // The order is that of the popup's own list and not of the file, where the bug report comes
  // before YouTube.
  EXPECT_EQ(shown, (std::vector<std::string>{"Url.Reddit", "Url.YouTube", "Url.ReportBug"}))
      << "an address that is there shows its button, opened or not";
  EXPECT_FALSE(popup->helpButtonGO->activeSelf()) << "an empty help address hides the help";
  // The buttons shown take the first places, in order.
  ASSERT_GE(popup->webLinkPlaces.size(), 3u);
  // Counts shown buttons only, so hidden ones leave no gap: Reddit has place 0, YouTube place 1
  // and the bug report place 2.
  size_t place = 0;
  for (const auto& entry : popup->webLinkButtons) {
    if (!entry.button->activeSelf()) continue;
    const platform::Vector2 at = entry.button->GetComponent<platform::RectTransform>()->anchoredPosition();
    EXPECT_FLOAT_EQ(at.x, popup->webLinkPlaces[place].x);
    EXPECT_FLOAT_EQ(at.y, popup->webLinkPlaces[place].y);
    ++place;
  }

  sounds.Clear();
  // Four presses, two pages: YouTube has a button but its address is not a web page, and Discord
  // has no address. The click sound comes with every press, opened or not.
  popup->OnReportBugButtonClick();
  popup->OnSocialMediaRedditButtonClick();
  popup->OnSocialMediaYouTubeButtonClick();
  popup->OnSocialMediaDiscordButtonClick();
  EXPECT_EQ(browser.opened, (std::vector<std::string>{"https://example.org/bugs", "https://example.org/reddit"}))
      << "no page that is not http or https, and no page without an address";
  EXPECT_EQ(sounds.Played().size(), 4u) << "each press clicks";
  unsetenv("ZIRE_CLIENT_CONFIG");
}

}  // namespace
