/*
 * Runs the settings popup and carries its controls' changes into UserSettings. The opener
 * instantiates a popup and calls ShowPopup; Start then runs Setup, or leaves it to Update until
 * the services are up. Setup fills the controls, subscribes to the change events and sets setUp_.
 * After that the handlers pass new values to UserSettings, and its change event leads back through
 * RefreshSettings to the controls. Saving waits for OnDisable, which also gives back the input
 * mask, and OnDestroy drops the subscriptions.
 */
#include "client/home/settings/SettingsController.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "client/game/GameServices.h"
#include "client/game/Gamewise.h"
#include "client/home/settings/GameGuide.h"
#include "client/home/settings/HotKeyPanel.h"
#include "client/shell/ApplicationController.h"
#include "client/shell/FTUEService.h"
#include "client/shell/HomeApplicationService.h"
#include "client/shell/HomeServices.h"
#include "client/shell/Homewise.h"
#include "client/shell/PlayerLog.h"
#include "client/shell/Service.h"
#include "client/shell/TwitchService.h"
#include "client/shell/account/HomeUserService.h"
#include "client/shell/friends/FriendsService.h"
#include "client/shell/input/InputService.h"
#include "client/shell/interface/HomeInterfaceService.h"
#include "client/ui/CanvasGroupFader.h"
#include "client/ui/DialogController.h"
#include "client/ui/FWK_Clipboard.h"
#include "client/ui/FWK_InputField.h"
#include "client/ui/FontControllers.h"
#include "client/ui/SmallDialogs.h"
#include "foundation/settings/Storage.h"
#include "foundation/settings/UserSettings.h"
#include "foundation/text/Replace.h"
#include "platform/core/PlatformLog.h"
#include "platform/device/Browser.h"
#include "platform/input/InputSource.h"
#include "protocol/game/LobbyMessages.h"
#include "protocol/home/HomeNetworkService.h"
#include "protocol/home/OutgoingAccountMessages.h"
#include "rules/roles/RoleExtensions.h"

namespace {

using platform::LogLevel;
using platform::PlatformLog;
using List = SettingsRules::DropdownLists::List;

// The button id a dialog reports for the confirming answer. Any other id counts as a no.
constexpr int32_t kYes = 3;
constexpr float kLinkCodeFadeSeconds = 5;

HomeServices& Services() { return Service::Home(); }
// Can be null, so callers test the pointer before they read or write a setting.
UserSettings* Settings() { return Services().UserService().Settings(); }

template <typename W>
void SetToggle(const platform::Ref<W>& toggle, bool on) {
  if (toggle) toggle->SetIsOn(on);
}

// The label keys of the chat lists as they open, and after a choice (the mention lists take
// longer keys then).
constexpr const char* kOpeningLabelKeys[] = {"", "GUI_SETTINGS_UI_TEXT_SIZE_LABEL_{0}", "GUI_SETTINGS_SPEAKER_EFFECTS_LABEL_{0}",
                                             "GUI_SETTINGS_PLAYER_EFFECTS_LABEL_{0}", "GUI_SETTINGS_ROLE_EFFECTS_LABEL_{0}"};
// Both tables are indexed by the List value, so their order has to follow that enum. The empty
// slot is the font list's, whose label is the font's own name instead of a localized text.
constexpr const char* kChosenLabelKeys[] = {"", "GUI_SETTINGS_UI_TEXT_SIZE_LABEL_{0}", "GUI_SETTINGS_SPEAKER_EFFECTS_LABEL_{0}",
                                            "GUI_SETTINGS_MENTION_PLAYER_EFFECTS_LABEL_{0}",
                                            "GUI_SETTINGS_MENTION_ROLE_EFFECTS_LABEL_{0}"};

// Maps a chat list to the setting behind it. Opening, clicking and cancelling a list all read the
// stored choice through here, so a new list needs a case here as well as an entry in both label
// tables.
int32_t StoredChoice(const UserSettings& s, List list) {
  switch (list) {
    case List::Font: return s.ChatFont;
    case List::TextSize: return s.TextSize;
    case List::Speaker: return s.SpeakerEffects;
    case List::PlayerMentions: return s.MentionsPlayerEffects;
    case List::RoleMentions: return s.MentionsRoleEffects;
    default: return 0;
  }
}

const std::vector<FWK_FontData>& Fonts() {
  // The static empty list gives the returned reference something lasting to refer to when there is
  // no font source.
  static const std::vector<FWK_FontData> none;
  const FWK_FontControllerSource* source = FWK_FontControllerSource::Current();
  return source ? source->fonts : none;
}

}  // namespace

// ---- opening, set-up and closing

void SettingsController::Show(const platform::Ref<platform::GameObject>& object, bool shown) { SetActive(object, shown); }

void SettingsController::ShowPopup(platform::RectTransform*, bool shouldShowVideo) {
  GameServices::Instance().Interface().IsSettingsPopupOpen.Set(true);
  // Remembers that this popup raised the shared open flag, so that OnDestroy lowers it only in
  // that case.
  openFlagSet_ = true;
  const SettingsView view = shouldShowVideo ? SettingsView::GAME_GUIDE : SettingsView::SETTINGS;
  SelectTab(view);
  // The view is stored before the object is activated, because Setup reads _currentView to choose
  // the panel it shows and the title it writes.
  _currentView = view;
  gameObject()->SetActive(true);
  ShowRows();
  Show(LinkCodeCopiedText, false);
  ShowWebLinks();
  // The mask is added once, however often ShowPopup is called, and OnDisable takes it away again.
  // The two must stay paired.
  if (!maskAdded_) {
    Services().InputService().AddMask(this);
    maskAdded_ = true;
  }
}

void SettingsController::ShowRows() {
  const SettingsRules::Rows rows = SettingsRules::RowsFor(Homewise::IsHomeScene(), Homewise::IsGameScene());
  Show(deleteAccountGO, rows.deleteAccount);
  Show(returnHomePanelGO, rows.returnHome);
  Show(quitGO, rows.quit);
  Show(LinkCodePanel, rows.linkCode);
}

void SettingsController::ShowWebLinks() {
  // Counts the places used so far, so that the shown links close up without gaps. With three links
  // of which the second has no address, the first takes place 0 and the third place 1.
  size_t place = 0;
  for (const WebLinkButton& entry : webLinkButtons) {
    platform::GameObject* button = entry.button.Get();
    if (!button || !entry.link) continue;
    const bool shown = !WebLinks::Address(*entry.link).empty();
    button->SetActive(shown);
    // When the places run out, a link is still shown but keeps the position it already had.
    if (!shown || place >= webLinkPlaces.size()) continue;
    if (auto* rect = button->GetComponent<platform::RectTransform>()) rect->SetAnchoredPosition(webLinkPlaces[place]);
    ++place;
  }
  // The help button stands apart from the list and takes up none of the places.
  if (platform::GameObject* help = helpButtonGO.Get()) help->SetActive(!WebLinks::Address(WebLinks::Help).empty());
}

void SettingsController::OnWebLinkButtonClick(const WebLinks::Link& link) {
  PlayClickSound();
  WebLinks::Open(link);
}

void SettingsController::OnToggleClick() { PlaySound(kClickSound); }

void SettingsController::Start() {
  if (Homewise::AreServicesInitialized()) {
    Setup();
    return;
  }
  // Until the services are up the popup shows its template state.
  waitingForServices_ = true;
}

void SettingsController::Setup() {
  // Cleared first, so Update does not call Setup again in the next frame.
  waitingForServices_ = false;
  UserSettings* settings = Settings();
  // Without settings the set-up ends here and setUp_ stays false, so OnDisable will not try to
  // save.
  if (!settings) {
    PlatformLog(LogLevel::Warning, "SettingsController: no user settings to show");
    return;
  }
  Show(BlockerGO, false);
  if (auto* canvas = GetComponent<platform::Canvas>()) {
    canvas->SetOverrideSorting(true);
    canvas->SetSortingLayerName("UI-Popup");
  }
  // The preview is drawn from this text, so it has to be loaded before InitializeChatLists makes
  // the first drawing.
  _templateText = l10n("GUI_SETTINGS_CHAT_PREVIEW_TEMPLATE");
  RefreshSettings();
  InitializeGameGuide();
  WriteTitle();
  for (auto* panel : {&settingsViewPanel, &chatViewPanel, &hotkeysViewPanel, &gameGuideViewPanel, &twitchViewPanel})
    Show(*panel, false);
  // The order has to follow the values of SettingsView, because the view is used as the index.
  // ShowView and SelectTab have arrays with the same rule; a new view must be added at the same
  // position in all of them.
  const platform::Ref<platform::GameObject>* panels[] = {&settingsViewPanel, &chatViewPanel, &hotkeysViewPanel,
                                                         &gameGuideViewPanel, &twitchViewPanel};
  Show(*panels[static_cast<int32_t>(_currentView)], true);
  if (_currentView == SettingsView::GAME_GUIDE) SelectCategory(GameGuideCategory::INTRO);

  if (versionText) versionText->SetText("Hexmoor 2 v" + Services().ApplicationService().VersionInfo.ToString());

  // These lambdas hold a plain this, so they are kept in subscriptions_, which OnDestroy clears
  // before the controller goes away. The muted events just lock or unlock a slider.
  subscriptions_ += settings->OnEffectsMutedSettingChanged.Subscribe([this](bool muted) {
    if (soundEffectsVolumeSlider) soundEffectsVolumeSlider->SetInteractable(!muted);
  });
  subscriptions_ += settings->OnMusicMutedSettingChanged.Subscribe([this](bool muted) {
    if (musicVolumeSlider) musicVolumeSlider->SetInteractable(!muted);
  });
  // A change made elsewhere reaches the controls this way, and so does one made by the popup's own
  // handlers. Those that compare with the stored value first end the round trip there.
  subscriptions_ += settings->OnUserSettingsChanged.Subscribe([this] { RefreshSettings(); });
  // Toggles that this popup's template does not have are null and are skipped.
  for (const platform::Ref<platform::Toggle>* toggle :
       {&musicEnabledToggle, &soundEffectsEnabledToggle, &ChatFilterEnabledToggle, &hideLobbyCodesToggle, &vSyncEnabledToggle,
        &playerLogEnabledToggle, &pinUIToggle, &showCinematicsToggle, &MentionsUseColorToggle, &tutorialTipsEnabledToggle})
    if (platform::Toggle* t = toggle->Get()) subscriptions_ += t->onClick.Subscribe([this] { OnToggleClick(); });
  // The answer to a link code request comes back through this property and not through the request
  // itself.
  subscriptions_ += Services().UserService().LinkCode.OnChanged.Subscribe([this](const std::string& code) { HandleLinkCode(code); });

  InitializeDisplayMode();
  InitializeChatLists();
  InitializeLanguageList();

  TwitchService& twitch = Services().Twitch();
  // The present connection is shown first; the two events below then take over when it changes.
  ShowTwitchState(twitch.IsConnected(), twitch.GetUserName(), false);
  subscriptions_ += twitch.OnTwitchConnected.Subscribe(
      [this](const std::string& user, const std::string&) { ShowTwitchState(true, user, false); });
  subscriptions_ += twitch.OnTwitchConnectionFailure.Subscribe([this] { ShowTwitchState(false, "", false); });

  if (LinkCodeText) LinkCodeText->SetText("");
  // Set last, so that OnDisable saves only after the whole set-up has run.
  setUp_ = true;
}

void SettingsController::Update() {
  // Finishes what Start had to put off, in the first frame in which the services are ready.
  if (waitingForServices_ && Homewise::AreServicesInitialized()) Setup();
  // Escape closes the popup whatever else is open, its own dialog included.
  if (platform::input::CurrentInput().GetKeyDown(platform::input::KeyCode::Escape)) {
    PlayClickSound();
    Close();
  }
}

void SettingsController::Close() {
  // The dialog goes first, since its answer is handled by this controller and would have no
  // receiver once the popup is destroyed. Clearing the reference keeps a later call from closing
  // it twice.
  if (DialogController* open = _dialogController.Get()) open->Close();
  _dialogController = nullptr;
  platform::Object::Destroy(gameObject());
}

// Undoes what a shown popup holds: the blocker and the input mask.
void SettingsController::OnDisable() {
  Show(BlockerGO, false);
  if (maskAdded_) {
    Services().InputService().RemoveMask(this);
    maskAdded_ = false;
  }
  // The one write of the popup's changes to the store.
  if (setUp_)
    if (UserSettings* settings = Settings()) settings->SaveSettings();
}

void SettingsController::OnDestroy() {
  subscriptions_.Clear();
  // Dropping the dialog's subscription as well keeps a late answer from calling into a destroyed
  // controller.
  dialogSubscription_ = {};
  if (openFlagSet_) GameServices::Instance().Interface().IsSettingsPopupOpen.Set(false);
}

// Colours the five tab buttons. A button's position in the array is the number of its view, and a
// tab that the template lacks is skipped without shifting the others.
void SettingsController::SelectTab(SettingsView view) {
  // The tab of the shown view reads as pressed.
  platform::Button* tabs[] = {settingsButton.Get(), chatButton.Get(), hotkeysButton.Get(), gameGuideButton.Get(), twitchButton.Get()};
  for (int32_t i = 0; i < 5; ++i) {
    if (!tabs[i]) continue;
    if (auto* image = tabs[i]->GetComponent<platform::Image>())
      image->SetColor(i == static_cast<int32_t>(view) ? platform::Color{0.98f, 0.80f, 0.30f, 1} : platform::Color{0.28f, 0.42f, 0.70f, 1});
  }
}

void SettingsController::WriteTitle() {
  if (!settingsTitle) return;
  const std::string_view key = SettingsRules::TitleKey(static_cast<int32_t>(_currentView));
  // A view without a title key gets an empty text; the localization is not asked for an empty key.
  settingsTitle->SetText(SettingsRules::Title(key.empty() ? "" : l10n(key), Services().UserService().UserInfo().AccountName));
}

void SettingsController::ShowView(SettingsView view) {
  // A click on the tab that is already open does nothing and makes no sound.
  if (view == _currentView) return;
  PlayClickSound();
  // Stored before WriteTitle, which takes the view from _currentView and not from an argument.
  _currentView = view;
  SelectTab(view);
  WriteTitle();
  const platform::Ref<platform::GameObject>* panels[] = {&settingsViewPanel, &chatViewPanel, &hotkeysViewPanel,
                                                         &gameGuideViewPanel, &twitchViewPanel};
  for (int32_t i = 0; i < 5; ++i) Show(*panels[i], i == static_cast<int32_t>(view));
  // The preview depends on the chat choices and toggles, so it is drawn afresh whenever the chat
  // view opens.
  if (view == SettingsView::CHAT) RedrawPreview();
  // A category chosen earlier is kept when the player comes back to the guide; the introduction is
  // selected only if there is none yet.
  if (view == SettingsView::GAME_GUIDE && _currentGameGuideCategory == GameGuideCategory::NONE)
    SelectCategory(GameGuideCategory::INTRO);
}

// Copies the stored settings into the controls. It runs in Setup and again on each
// OnUserSettingsChanged, so it may come in the middle of the player's own editing. Controls that a
// template leaves out are skipped.
void SettingsController::RefreshSettings() {
  UserSettings* s = Settings();
  if (!s) return;
  if (musicVolumeSlider) {
    musicVolumeSlider->SetValue(SettingsRules::SliderFromVolume(s->MusicVolume));
    musicVolumeSlider->SetInteractable(!s->MusicMuted);
  }
  if (soundEffectsVolumeSlider) {
    soundEffectsVolumeSlider->SetValue(SettingsRules::SliderFromVolume(s->SoundEffectsVolume));
    soundEffectsVolumeSlider->SetInteractable(!s->SoundEffectsMuted);
  }
  // The setting stores "muted" while the toggle shows "enabled", hence the negation, here and in
  // the handlers.
  SetToggle(musicEnabledToggle, !s->MusicMuted);
  SetToggle(soundEffectsEnabledToggle, !s->SoundEffectsMuted);
  SetToggle(ChatFilterEnabledToggle, s->ChatFilterEnabled);
  SetToggle(hideLobbyCodesToggle, s->HideLobbyCodes);
  SetToggle(pinUIToggle, s->KeepUIOpen);
  SetToggle(showCinematicsToggle, s->ShowCinematics);
  SetToggle(MentionsUseColorToggle, s->MentionsUseColorsEnabled);
  const std::pair<platform::Ref<FWK_InputField>*, const std::string*> inputs[] = {
      {&_twitchGuiltyTriggerInput, &s->TwitchGuiltyTriggerWordsSetting},
      {&_twitchInnocentTriggerInput, &s->TwitchInnocentTriggerWordsSetting},
      {&_twitchAbstainTriggerInput, &s->TwitchAbstainTriggerWordsSetting}};
  // The text is written only when it differs. When the player's typing comes back as a settings
  // change, the field already holds that text and is left alone.
  for (const auto& [input, value] : inputs)
    if (*input && (*input)->text() != *value) (*input)->SetText(*value);
  // The placeholders show the default words, whatever the player has stored.
  if (_twitchGuiltyTriggerPlaceholderInput) _twitchGuiltyTriggerPlaceholderInput->SetText(s->TwitchGuiltyTriggerWordsDefault);
  if (_twitchInnocentTriggerPlaceholderInput) _twitchInnocentTriggerPlaceholderInput->SetText(s->TwitchInnocentTriggerWordsDefault);
  if (_twitchAbstainTriggerPlaceholderInput) _twitchAbstainTriggerPlaceholderInput->SetText(s->TwitchAbstainTriggerWordsDefault);
  if (qualitySlider) {
    // The maximum goes in before the value, so that the stored level lies within the slider's
    // range when it is set.
    qualitySlider->SetMaxValue(static_cast<float>(s->GetMaxQualityLevel()));
    qualitySlider->SetValue(static_cast<float>(s->Quality));
  }
  if (qualityText) qualityText->SetText(std::to_string(s->Quality));
  SetToggle(vSyncEnabledToggle, s->VSyncEnabled);
  SetToggle(playerLogEnabledToggle, s->PlayerLogEnabled);
  // This one comes from the FTUE service and not from UserSettings, so its handler writes there
  // too.
  SetToggle(tutorialTipsEnabledToggle, Services().FTUE().ShowTutorialTips);
}

// ---- general settings

void SettingsController::OnMusicEnabledChanged(bool on) {
  UserSettings* s = Settings();
  // Compares the muted flag with the negated toggle. Turned on while muted gives true != false, so
  // the flag is cleared; turned on while not muted gives false != false, and nothing is written.
  if (s && s->MusicMuted != !on) s->SetMusicMuted(!on);
}

void SettingsController::OnMusicVolumeChanged(float position) {
  UserSettings* s = Settings();
  // The slider's position is turned into a volume first, and the volumes are compared. A refresh
  // that puts the stored volume back on the slider is then meant to end here.
  const float volume = SettingsRules::VolumeFromSlider(position);
  if (s && volume != s->MusicVolume) s->SetMusicVolume(volume);
}

void SettingsController::OnSoundEffectsEnabledChanged(bool on) {
  UserSettings* s = Settings();
  if (s && s->SoundEffectsMuted != !on) s->SetSoundEffectsMuted(!on);
}

void SettingsController::OnSoundEffectsVolumeSliderValueChanged(float position) {
  UserSettings* s = Settings();
  const float volume = SettingsRules::VolumeFromSlider(position);
  // The early return also keeps the log line below to real changes of the volume.
  if (!s || volume == s->SoundEffectsVolume) return;
  s->SetSoundEffectsVolume(volume);
  PlatformLog(LogLevel::Info, "Sound Effects Volume: " + std::to_string(volume));
}

void SettingsController::OnVSyncEnabledChanged(bool on) {
  if (UserSettings* s = Settings()) s->SetVSyncEnabled(on);
}

void SettingsController::OnHideLobbyCodesChanged(bool on) {
  UserSettings* s = Settings();
  if (s && s->HideLobbyCodes != on) s->SetHideLobbyCodes(on);
}

void SettingsController::OnPinUIChanged(bool on) {
  UserSettings* s = Settings();
  if (s && s->KeepUIOpen != on) s->SetKeepUIPinned(on);
}

void SettingsController::OnShowCinematicsChanged(bool on) {
  UserSettings* s = Settings();
  if (s && s->ShowCinematics != on) s->SetShowCinematics(on);
}

void SettingsController::OnShowTutorialTipsChanged(bool on) {
  FTUEService& ftue = Services().FTUE();
  // The same guard as for the user settings: the service is called only when the toggle and the
  // stored flag disagree.
  if (ftue.ShowTutorialTips != on) ftue.SetShowTutorialTips(on);
}

void SettingsController::OnPlayerLogEnabledChanged(bool on) {
  if (UserSettings* s = Settings()) s->SetPlayerLogEnabled(on);
}

void SettingsController::OnQualitySliderChanged(float value) {
  UserSettings* s = Settings();
  if (!s) return;
  const int32_t level = SettingsRules::QualityFromSlider(value);
  // Slider positions that come out as the stored level end here, so a drag within one level writes
  // nothing.
  if (level == s->Quality) return;
  s->SetQualityLevel(level);
  // The label reads the level back from the settings and so shows what they hold after the call.
  if (qualityText) qualityText->SetText(std::to_string(s->Quality));
}

void SettingsController::InitializeDisplayMode() {
  ApplicationController* app = ApplicationController::ApplicationContext.Get();
  // Choice 0 is full screen and 1 is windowed. With no application controller the popup shows
  // windowed.
  _displayModeSelectedValue = app && app->fullScreenEnabled ? 0 : 1;
  Show(displayMode.listGO, false);
  if (displayMode.label)
    displayMode.label->SetText(l10n(_displayModeSelectedValue == 0 ? "GUI_SETTINGS_DISPLAY_MODE_FULLSCREEN" : "GUI_SETTINGS_DISPLAY_MODE_WINDOWED"));
  if (static_cast<size_t>(_displayModeSelectedValue) < displayMode.toggles.size())
    if (auto& toggle = displayMode.toggles[_displayModeSelectedValue]) toggle->SetIsOnWithoutNotify(true);
}

void SettingsController::OnToggleDisplayModeDropdownClick() {
  PlayClickSound();
  lists_.DisplayModeHeadClick();
  // lists_ holds which list is open; the objects on screen are set from its answer after each
  // click.
  Show(displayMode.listGO, lists_.DisplayModeOpen());
  Show(BlockerGO, lists_.BlockerShown());
}

void SettingsController::OnDisplayModeChosen(int32_t value, bool isOn) {
  // The toggle that is switched off reports a change too. Only the one switched on carries the
  // choice.
  if (!isOn) return;
  Show(BlockerGO, false);
  PlatformLog(LogLevel::Info, "SettingsController: Update display mode to: " + std::to_string(value));
  _displayModeSelectedValue = value;
  ApplicationController* app = ApplicationController::ApplicationContext.Get();
  // The mode is changed only when it differs from the present one, so choosing the current entry
  // again just closes the list.
  if (app && (value == 0) != app->fullScreenEnabled) app->SetFullscreen(value == 0);
  // The label follows the application's flag after the call and not the value that was picked, so
  // without an application controller it reads windowed.
  const bool full = app && app->fullScreenEnabled;
  if (displayMode.label)
    displayMode.label->SetText(l10n(full ? "GUI_SETTINGS_DISPLAY_MODE_FULLSCREEN" : "GUI_SETTINGS_DISPLAY_MODE_WINDOWED"));
  lists_.DisplayModeChosen();
  Show(displayMode.listGO, false);
}

void SettingsController::InitializeLanguageList() {
  Show(uiLanguageGo, false);
  if (!uiLanguageDropdown) return;
  // The listener comes off before the options are rebuilt and goes back on at the end. Filling the
  // list therefore cannot reach OnUILanguageChanged and overwrite the stored language.
  uiLanguageDropdown->onValueChanged.RemoveAllListeners();
  uiLanguageDropdown->ClearOptions();
  _uiLanguageMapper.clear();
  std::vector<std::string> names;
  for (const GameLanguageData& language : Services().LocalizationService().GetAllGameLanguageData()) {
    if (!language.Active) continue;
    // The index counts active languages only and equals the row in the dropdown. If the second of
    // three languages is inactive, the third gets index 1.
    _uiLanguageMapper.push_back({static_cast<int32_t>(names.size()), language});
    names.push_back(language.Name);
  }
  uiLanguageDropdown->AddOptions(names);
  if (UserSettings* s = Settings()) {
    const LanguageDropdownMapper* chosen = nullptr;
    for (const LanguageDropdownMapper& mapper : _uiLanguageMapper)
      if (mapper.Language.id == s->UILanguage) chosen = &mapper;
    // A stored language that is not among the active ones leaves both the dropdown and the setting
    // as they are.
    if (chosen) {
      uiLanguageDropdown->SetValueWithoutNotify(chosen->Index);
      s->SetUILanguage(chosen->Language.id);
    }
  }
  uiLanguageDropdown->onValueChanged.AddListener([this](int position) { OnUILanguageChanged(position); });
}

void SettingsController::OnUILanguageChanged(int32_t position) {
  // The position indexes _uiLanguageMapper directly, which works because the rows were added in
  // the same order. Anything outside the list is logged and dropped.
  if (position < 0 || static_cast<size_t>(position) >= _uiLanguageMapper.size()) {
    PlatformLog(LogLevel::Warning, "SettingsController: Could not update UI Language to: " + std::to_string(position));
    return;
  }
  const int32_t id = _uiLanguageMapper[static_cast<size_t>(position)].Language.id;
  UserSettings* s = Settings();
  if (s && s->UILanguage != id) s->SetUILanguage(id);
  PlatformLog(LogLevel::Info, "SettingsController: Update UI Language to: " + std::to_string(id));
}

// ---- actions

DialogController* SettingsController::OpenDialog(DialogController* dialog, std::function<void()> onYes) {
  // A dialog that could not be made ends the action here, and onYes is never run.
  if (!dialog) return nullptr;
  _dialogController = dialog;
  if (Homewise::IsGameScene() == false && Homewise::IsHomeScene() == false) Show(LinkCodePanel, false);
  Show(LinkCodeCopiedText, false);
  // One dialog subscription is held at a time, and assigning a new one replaces the last. The
  // action is moved into the lambda because the answer comes long after this call has returned.
  dialogSubscription_ = dialog->AutoClose()->OnButtonActivated.Subscribe([onYes = std::move(onYes)](int32_t id) {
    if (id == kYes && onYes) onYes();
  });
  return dialog;
}

namespace {
// Actions call this before they open their own dialog, so that at most one dialog of this popup
// waits for an answer.
void CloseIfOpen(platform::Ref<DialogController>& dialog) {
  if (DialogController* open = dialog.Get()) open->Close();
  dialog = nullptr;
}
}  // namespace

void SettingsController::OnReturnToHomeClicked() {
  PlayClickSound();
  CloseIfOpen(_dialogController);
  // The question depends on the phase, on whether the player is alive and on the type of game, all
  // read at the moment of the click.
  const std::string_view blurb =
      SettingsRules::ReturnHomeBlurbKey(Gamewise::GetCurrentGamePhase(), Gamewise::AmIAlive(), Gamewise::GetCurrentGameType());
  OpenDialog(ShowDialog(l10n("GUI_SETTINGS_RETURN_HOME_TITLE"), l10n(blurb), IconType::QUESTION, Preset::YES_NO), [] {
    if (ApplicationController* app = ApplicationController::ApplicationContext.Get())
      app->pendingTransitionType = CutoutTransitionType::NONE;
    RemovePlayerFromCellMessage leave(false, RemovedFromGameReason::EXIT_TO_MAIN_MENU);
    GameServices::Instance().Network().Send(leave);
  });
}

void SettingsController::OnExitAppClicked() {
  PlayClickSound();
  CloseIfOpen(_dialogController);
  const bool inGame = Homewise::IsGameScene();
  // Outside a game the game state is not queried at all; neutral values stand in for phase, life
  // and game type.
  const std::string_view blurb = SettingsRules::ExitBlurbKey(inGame, inGame ? Gamewise::GetCurrentGamePhase() : GamePhase::NONE,
                                                             inGame && Gamewise::AmIAlive(),
                                                             inGame ? Gamewise::GetCurrentGameType() : GameType::None);
  OpenDialog(ShowDialog(l10n("GUI_SETTINGS_EXIT_TITLE"), l10n(blurb), IconType::QUESTION, Preset::YES_NO), [inGame] {
    ApplicationController* app = ApplicationController::ApplicationContext.Get();
    // inGame was captured by value at the click, so the action matches the question the player
    // answered. In a game the player first leaves, and the quitting is left to the home scene;
    // elsewhere the application quits from here.
    if (inGame) {
      // The home scene quits when it starts with this flag set.
      if (app) app->IsExitingApplication = true;
      RemovePlayerFromCellMessage leave(false, RemovedFromGameReason::EXIT_TO_MAIN_MENU);
      GameServices::Instance().Network().Send(leave);
      return;
    }
    // The offline status is sent before QuitGame, and not at all from the login scene.
    if (!Homewise::IsLoginScene()) Services().Friends().SendMyStatusUpdate(FriendStatus::OFFLINE);
    if (app) app->QuitGame();
  });
}

void SettingsController::OnDeleteAccountClicked() {
  PlayClickSound();
  CloseIfOpen(_dialogController);
  DialogController* dialog = ShowDialogInputConfirm(l10n("GUI_SETTINGS_ACCOUNT_DELETE_TITLE"), l10n("GUI_SETTINGS_ACCOUNT_DELETE_TEXT"),
                                                    l10n("GUI_SETTINGS_ACCOUNT_DELETE_CONFIRM"));
  OpenDialog(dialog, [this] {
    // The popup closes before the request goes out. The lines after Close use just a local message
    // and the global services, and none of this controller's members.
    Close();
    Home::Messages::Outgoing::AccountDeleteMessage message;
    Services().NetworkService().SendMessage(message);
  });
}

void SettingsController::OnViewPlayerLogButtonClicked() {
  PlayClickSound();
  // The button stays disabled while the question is open, so a second click cannot start another
  // copy. The reenable lambda below switches it on again when the file is missing, when no dialog
  // could be made and when the question is answered.
  if (viewPlayerLogButton) viewPlayerLogButton->SetInteractable(false);
  const std::filesystem::path path = SettingsRules::PlayerLogPath(PlayerLog::Folder(), std::filesystem::current_path());
  CloseIfOpen(_dialogController);
  auto reenable = [this] {
    if (viewPlayerLogButton) viewPlayerLogButton->SetInteractable(true);
  };
  std::error_code error;
  // The overload with an error code does not throw, so a path that cannot be examined is treated
  // like a missing file.
  if (path.empty() || !std::filesystem::is_regular_file(path, error)) {
    if (DialogController* d = ShowDialog(l10n("GUI_TARNATION"), l10n("GUI_IO_FILE_NOT_FOUND"), IconType::INFORMATION, Preset::OK)) {
      _dialogController = d;
      d->AutoClose();
    }
    reenable();
    return;
  }
  DialogController* dialog =
      ShowDialog(l10n("GUI_SETTINGS_COPY_PLAYER_LOG"), l10n("GUI_SETTINGS_COPY_PLAYER_LOG_CONFIRM"), IconType::QUESTION, Preset::YES_NO);
  if (!dialog) {
    reenable();
    return;
  }
  _dialogController = dialog;
  // The path is captured by value because the local is gone by the time the player answers. The
  // button is enabled before the id is looked at, so a no releases it as well.
  dialogSubscription_ = dialog->AutoClose()->OnButtonActivated.Subscribe([this, path, reenable](int32_t id) {
    reenable();
    if (id != kYes) return;
    // Binary mode keeps the line endings as they are in the file.
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    if (file) text << file.rdbuf();
    // The test looks at the file and not at text. Inserting an empty file's buffer sets the fail
    // bit on text, so an empty log is copied as empty text and is not reported as an error.
    if (!file || file.bad()) {
      if (DialogController* d = ShowDialog(l10n("GUI_TARNATION"), "Could not read " + path.string(), IconType::ERROR, Preset::OK))
        d->AutoClose();
      return;
    }
    FWK_Clipboard::SetClipboard(text.str());
  });
}

void SettingsController::OnRequestLinkCodeButtonClick() {
  // Only sends the request. The code arrives later through the LinkCode property, and
  // HandleLinkCode shows it.
  Home::Messages::Outgoing::RequestLinkCodeMessage message;
  Services().NetworkService().SendMessage(message);
}

void SettingsController::HandleLinkCode(const std::string& code) {
  // An empty value means there is no code to show, and it must not overwrite the player's
  // clipboard.
  if (code.empty()) return;
  FWK_Clipboard::SetClipboard(code);
  Show(LinkCodeCopiedText, true);
  if (CanvasGroupFader* fader = LinkCodeCopiedFader.Get()) {
    // Made fully visible first, so that a second code restarts the notice even if the last one has
    // already faded.
    fader->FadeInInstantly();
    fader->FadeOut(kLinkCodeFadeSeconds);
  }
  if (LinkCodeText) LinkCodeText->SetText(code);
}

void SettingsController::OnResetKeybindingsToDefaultButtonClick() {
  PlayClickSound();
  CloseIfOpen(_dialogController);
  OpenDialog(ShowDialog(l10n("GUI_SETTINGS_RESET_KEYBINDINGS_TITLE"), l10n("GUI_SETTINGS_RESET_KEYBINDINGS_BLURB"), IconType::QUESTION,
                        Preset::YES_NO),
             [this] {
               if (hotKeyPanel) hotKeyPanel->ClearFeedback();
               Services().InputService().ResetHotkeysToDefault();
               // The rows are rebuilt after the reset because they read their keys from
               // InputService while they are built. RebuildList then shows its own message, in
               // place of the feedback cleared above.
               if (hotKeyPanel) hotKeyPanel->RebuildList();
             });
}

void SettingsController::OnClearPlayerStorageButtonClick() {
  PlayClickSound();
  CloseIfOpen(_dialogController);
  // Everything stored goes, the sign-in keys and the remembered language too; the settings in
  // memory are written again when the popup closes.
  OpenDialog(ShowDialog(l10n("GUI_SETTINGS_CLEAR_PLAYER_PREFS_TITLE"), l10n("GUI_SETTINGS_CLEAR_PLAYER_PREFS_BLURB"), IconType::QUESTION,
                        Preset::YES_NO),
             [] { Utils::Storage::DeleteAll(); });
}

void SettingsController::OnToggleFPSClicked() {
  PlayClickSound();
  StateProperty<bool>& fps = Services().Interface().EnableDisplayFPS;
  // Flips a shared state property; UserSettings is not involved.
  fps.Set(!fps.Data());
}

void SettingsController::OnHelpButtonClick() { OnWebLinkButtonClick(WebLinks::Help); }

// ---- chat view

void SettingsController::InitializeChatLists() {
  // Brings labels, toggles and preview to the stored choices without writing any of them back.
  UserSettings* s = Settings();
  if (!s) return;
  // The font rows come from the client's font list.
  SettingsDropdown& font = chatLists[List::Font];
  // Without a parent or a toggle group the rows are not rebuilt, and the list keeps the toggles it
  // came with.
  if (fontRowsParent && font.group) {
    for (auto& row : font.toggles)
      if (row) platform::Object::Destroy(row->gameObject());
    // Emptied before refilling so that toggle i stands for font i. The stored font number is used
    // directly as an index into this list.
    font.toggles.clear();
    const std::vector<FWK_FontData>& fonts = Fonts();
    for (size_t i = 0; i < fonts.size(); ++i) {
      platform::GameObject& row = platform::GameObject::Create("Item: " + fonts[i].fontName, *fontRowsParent);
      auto* rect = row.AddComponent<platform::RectTransform>();
      rect->SetSizeDelta({300, 40});
      // Rows are 40 high with a gap of 4, so their centres lie at -20, -64, -108 and so on.
      rect->SetAnchoredPosition({0, -20.0f - 44.0f * static_cast<float>(i)});
      row.AddComponent<platform::Image>()->SetColor({0.2f, 0.2f, 0.24f, 1});
      platform::GameObject& text = platform::GameObject::Create("Label", *row.transform());
      text.AddComponent<platform::RectTransform>()->SetSizeDelta({290, 36});
      text.AddComponent<platform::TextLabel>()->SetText(fonts[i].fontName);
      auto* toggle = row.AddComponent<platform::Toggle>();
      // The shared group keeps one font selected at a time.
      toggle->SetGroup(font.group.Get());
      // Captured by value, so that each row reports its own font number.
      const int32_t index = static_cast<int32_t>(i);
      toggle->onValueChanged.AddPersistentListener([this, index](bool on) { OnDropdownValueChosen(List::Font, index, on); });
      font.toggles.emplace_back(toggle);
    }
  }
  const bool sortPopup = !Homewise::IsLoginScene();
  for (int32_t i = 0; i < DropdownLists::Count; ++i) {
    const List list = static_cast<List>(i);
    SettingsDropdown& dropdown = chatLists[i];
    // RedrawPreview takes the effect choices from selected_ and not from the settings, so the
    // stored values are copied over here.
    selected_[i] = StoredChoice(*s, list);
    if (list == List::Font) PlatformLog(LogLevel::Info, "Chat Font selection during initialization is: " + std::to_string(selected_[i]));
    Show(dropdown.listGO, false);
    if (dropdown.label) {
      if (list == List::Font) {
        const std::vector<FWK_FontData>& fonts = Fonts();
        // The cast turns a negative number into a very large one, so -1 fails the range test just
        // as a number past the end does, and the label stays empty.
        dropdown.label->SetText(static_cast<size_t>(selected_[i]) < fonts.size() ? fonts[selected_[i]].fontName : "");
      } else {
        dropdown.label->SetText(l10n(kOpeningLabelKeys[i], selected_[i]));
      }
    }
    if (selected_[i] >= 0 && static_cast<size_t>(selected_[i]) < dropdown.toggles.size())
      if (auto& toggle = dropdown.toggles[selected_[i]]) toggle->SetIsOnWithoutNotify(true);
    if (sortPopup && dropdown.listGO)
      if (auto* canvas = dropdown.listGO->GetComponent<platform::Canvas>()) canvas->SetSortingLayerName("UI-Popup");
    RedrawPreview();
  }
  // Matches the state in lists_ to the list objects hidden in the loop.
  lists_.CloseAll();
}

void SettingsController::OnToggleDropdownClick(List list) {
  PlayClickSound();
  SettingsDropdown& dropdown = chatLists[list];
  // The stored choice is marked before the list is shown, so it opens with the entry that is
  // really in use.
  if (UserSettings* s = Settings()) {
    const int32_t stored = StoredChoice(*s, list);
    if (stored >= 0 && static_cast<size_t>(stored) < dropdown.toggles.size())
      if (auto& toggle = dropdown.toggles[stored]) toggle->SetIsOnWithoutNotify(true);
  }
  lists_.HeadClick(list);
  // Goes through all chat lists and not just the clicked one, so that a list which this click
  // closed is hidden as well.
  for (int32_t i = 0; i < DropdownLists::Count; ++i) Show(chatLists[i].listGO, lists_.IsOpen(static_cast<List>(i)));
  Show(BlockerGO, lists_.BlockerShown());
}

void SettingsController::OnDropdownValueChosen(List list, int32_t value, bool isOn) {
  // A choice in a group switches one toggle off and another on. Going from entry 1 to entry 3
  // reports 1 as off, which is ignored here, and 3 as on, which is stored.
  if (!isOn) return;
  UserSettings* s = Settings();
  if (!s) return;
  Show(BlockerGO, false);
  // Updated before the preview is redrawn below, because the preview reads selected_.
  selected_[list] = value;
  SettingsDropdown& dropdown = chatLists[list];
  switch (list) {
    case List::Font: {
      PlatformLog(LogLevel::Info, "SettingsController: Update Chat Font to: " + std::to_string(value));
      const std::vector<FWK_FontData>& fonts = Fonts();
      if (dropdown.label && static_cast<size_t>(value) < fonts.size()) dropdown.label->SetText(fonts[value].fontName);
      s->SetFont(value);
      // The preview shows a new font by switching its own font, so this list needs no redraw of
      // the text.
      if (PreviewText && static_cast<size_t>(value) < fonts.size()) PreviewText->SetFont(fonts[value].sdfName);
      break;
    }
    case List::TextSize:
      PlatformLog(LogLevel::Info, "SettingsController: Update Text Size to: " + std::to_string(value));
      s->SetTextSize(value);
      break;
    case List::Speaker: s->SetSpeakerEffectsSetting(value); break;
    case List::PlayerMentions: s->SetMentionsPlayerEffectsSetting(value); break;
    case List::RoleMentions: s->SetMentionsRoleEffectsSetting(value); break;
    default: break;
  }
  if (list != List::Font) {
    if (dropdown.label) dropdown.label->SetText(l10n(kChosenLabelKeys[list], value));
    RedrawPreview();
  }
  lists_.Chosen(list);
  Show(dropdown.listGO, false);
}

void SettingsController::OnBlockerClick() {
  // lists_ decides which chat list the click closes. When it names none, nothing on screen
  // changes.
  const std::optional<List> closed = lists_.BlockerClick();
  if (!closed) return;
  SettingsDropdown& dropdown = chatLists[*closed];
  // The player left without choosing, so the toggle of the stored choice is marked again.
  if (UserSettings* s = Settings()) {
    const int32_t stored = StoredChoice(*s, *closed);
    if (stored >= 0 && static_cast<size_t>(stored) < dropdown.toggles.size())
      if (auto& toggle = dropdown.toggles[stored]) toggle->SetIsOnWithoutNotify(true);
  }
  Show(dropdown.listGO, false);
  Show(BlockerGO, lists_.BlockerShown());
}

void SettingsController::OnChatFilterEnabledChanged(bool on) {
  UserSettings* s = Settings();
  if (s && s->ChatFilterEnabled != on) {
    s->SetChatFilterEnabled(on);
    // Redrawn only after a real change. The preview reads the toggle itself, which already has its
    // new state here.
    RedrawPreview();
  }
}

void SettingsController::OnMentionsUseColorsEnabledChanged(bool on) {
  UserSettings* s = Settings();
  if (s && s->MentionsUseColorsEnabled != on) {
    s->SetMentionsUseColorsEnabled(on);
    RedrawPreview();
  }
}

void SettingsController::RedrawPreview() {
  if (!PreviewText) return;
  // The choices come from selected_ and the two toggles and not from UserSettings, so callers
  // update those first. A toggle that the template lacks counts as off.
  SettingsRules::ChatPreviewChoices choices;
  choices.speakerEffects = selected_[List::Speaker];
  choices.playerEffects = selected_[List::PlayerMentions];
  choices.roleEffects = selected_[List::RoleMentions];
  choices.useColors = MentionsUseColorToggle && MentionsUseColorToggle->isOn();
  choices.filterOn = ChatFilterEnabledToggle && ChatFilterEnabledToggle->isOn();
  PreviewText->SetText(SettingsRules::ChatPreview(_templateText, choices));
}

// ---- streamer view

void SettingsController::ShowTwitchState(bool connected, const std::string& user, bool connecting) {
  // The button can be pressed only while there is neither a connection nor an attempt to make one.
  if (_connectTwitchButton) _connectTwitchButton->SetInteractable(!connected && !connecting);
  // Set without notifying, since this displays the state and must not look like a click by the
  // player.
  if (_connectTwitchToggle) _connectTwitchToggle->SetIsOnWithoutNotify(connected);
  if (!_connectTwitchButtonText) return;
  // Connecting is tested first and so wins over connected when both are set.
  if (connecting) {
    _connectTwitchButtonText->SetText(l10n("GUI_SETTINGS_TWITCH_BUTTON_CONNECTING"));
  } else if (connected) {
    _connectTwitchButtonText->SetText(ReplaceFirst(l10n("GUI_SETTINGS_TWITCH_BUTTON_CONNECTED"), "%username%", user));
  } else {
    _connectTwitchButtonText->SetText(l10n("GUI_SETTINGS_TWITCH_BUTTON"));
  }
}

void SettingsController::OnTwitchConnectButtonClick() {
  Services().Twitch().DoAuth();
  // The button reads as connecting until OnTwitchConnected or OnTwitchConnectionFailure puts
  // another state in its place.
  ShowTwitchState(false, "", true);
}

void SettingsController::OnTwitchTriggerWordsInputChanged(int32_t which, const std::string& text) {
  UserSettings* s = Settings();
  if (!s) return;
  // The numbers are 0 for guilty, 1 for innocent and 2 for abstain, the same order as the arrays
  // in the reset handler. Text equal to the stored words is not written again, and other numbers
  // are ignored.
  switch (which) {
    case 0:
      if (text != s->TwitchGuiltyTriggerWordsSetting) s->SetGuiltyTriggerWordsSetting(text);
      break;
    case 1:
      if (text != s->TwitchInnocentTriggerWordsSetting) s->SetInnocentTriggerWordsSetting(text);
      break;
    case 2:
      if (text != s->TwitchAbstainTriggerWordsSetting) s->SetAbstainTriggerWordsSetting(text);
      break;
    default: break;
  }
}

void SettingsController::OnTwitchTriggerWordsResetButtonClicked(int32_t which) {
  UserSettings* s = Settings();
  if (!s) return;
  const std::string* defaults[] = {&s->TwitchGuiltyTriggerWordsDefault, &s->TwitchInnocentTriggerWordsDefault,
                                   &s->TwitchAbstainTriggerWordsDefault};
  platform::Ref<FWK_InputField>* inputs[] = {&_twitchGuiltyTriggerInput, &_twitchInnocentTriggerInput, &_twitchAbstainTriggerInput};
  // Has to come before the arrays are indexed.
  if (which < 0 || which > 2) return;
  const std::string words = *defaults[which];
  // The field is filled without notifying and the setting is written directly below, so the reset
  // does not depend on the input's own change handler.
  if (*inputs[which]) (*inputs[which])->SetTextWithoutNotify(words);
  if (which == 0) s->SetGuiltyTriggerWordsSetting(words);
  if (which == 1) s->SetInnocentTriggerWordsSetting(words);
  if (which == 2) s->SetAbstainTriggerWordsSetting(words);
}

void SettingsController::OnTwitchSendChatToggle(bool on) {
  UserSettings* s = Settings();
  if (s && s->TwitchSendChat != on) s->SetTwitchSendChat(on);
}

// ---- game guide

void SettingsController::InitializeGameGuide() {
  // Built once per popup. A second run would add every row again.
  if (gameGuideInitialized) return;
  gameGuideInitialized = true;
  _currentGameGuideCategory = GameGuideCategory::INTRO;
  std::vector<KeywordInfo> keywords = GameServices::Instance().Keyword().keywordInfo;
  // The entries are built even when there is no list object to fill, so guideEntries_ is there in
  // either case.
  guideEntries_ = GameGuideRules::BuildEntries([](Role role) { return RoleExtensions::GetFaction(role); }, std::move(keywords));
  if (!GameGuideList) return;
  // The role card is optional. When its template is not registered, rolecardPopup stays empty and
  // roles show their text alone.
  if (rolecardSlot && platform::Templates::IsRegistered(rolecardTemplate)) {
    if (platform::GameObject* card = platform::Templates::Instantiate(rolecardTemplate, rolecardSlot.Get())) {
      rolecardPopup = card;
      card->SetActive(false);
    }
  }
  for (const GameGuideRules::Entry& entry : guideEntries_) {
    const std::string& key = entry.isCategory ? GameGuideCategoryTemplate : GameGuideListItemTemplate;
    auto* item = platform::Templates::Instantiate<GameGuideItemTemplate>(key, GameGuideList.Get());
    if (!item) continue;
    // Every item gets the same pane objects, so a click on any of them replaces what another one
    // showed.
    item->clickTitleText = clickTitleText;
    item->clickText = clickText;
    item->clickHandler = clickHandler;
    item->rolecardPopup = rolecardPopup;
    item->SetData(entry.category, l10n(entry.labelKey), entry.isCategory, entry.isIntro);
    if (entry.category == GameGuideCategory::ROLES) item->SetRole(entry.role);
    if (entry.category == GameGuideCategory::KEYWORDS) item->SetKeyword(entry.keyword);
    if (entry.isIntro) item->SetTitleAndContentText(l10n(entry.titleKey), l10n(entry.contentKey));
    if (entry.isCategory) {
      // Copied so that the listener holds its own category and not a reference into the loop. The
      // header's SetData adds no listener, so this is its click action.
      const GameGuideCategory category = entry.category;
      if (item->button) item->button->onClick.AddPersistentListener([this, category] { SelectCategory(category); });
    }
    _gameGuideListItems.emplace_back(item);
  }
  SelectCategory(GameGuideCategory::INTRO);
}

// Shows one category: its entries appear beneath the headers, its header is marked, and its first
// entry is opened as if clicked.
void SettingsController::SelectCategory(GameGuideCategory category) {
  _currentGameGuideCategory = category;
  // A category without entries leaves the pane empty rather than showing the last role's card.
  SetActive(rolecardPopup, false);
  const std::vector<bool> visible = GameGuideRules::Visible(guideEntries_, category);
  const GameGuideRules::Selection selection = GameGuideRules::Select(guideEntries_, category);
  // Items are matched with guideEntries_ by index, so the two have to stay in the same order.
  for (size_t i = 0; i < _gameGuideListItems.size() && i < visible.size(); ++i) {
    GameGuideItemTemplate* item = _gameGuideListItems[i].Get();
    if (!item) continue;
    item->gameObject()->SetActive(visible[i]);
    if (item->isCategory) item->SetSelected(static_cast<int32_t>(i) == selection.header);
  }
  // Entries are selected one at a time across the list.
  for (auto& item : _gameGuideListItems)
    if (item && !item->isCategory) item->SetSelected(false);
  if (selection.first >= 0 && static_cast<size_t>(selection.first) < _gameGuideListItems.size())
    if (GameGuideItemTemplate* first = _gameGuideListItems[selection.first].Get()) {
      // This is the same path as a click by the player, click sound included. For the introduction
      // the first entry is the how-to one, so its video link becomes active straight away.
      first->OnClick();
      first->SetSelected(true);
    }
}

// ---- the opener of the login and home scenes

SettingsPopupOpener* AttachSettingsPopup(platform::GameObject& root, platform::Button& button) {
  // The button's listener keeps a plain pointer to the opener, so the opener on root has to live
  // for as long as the button can be pressed.
  auto* opener = root.AddComponent<SettingsPopupOpener>();
  opener->popupParent = root.GetComponent<platform::RectTransform>();
  button.onClick.AddPersistentListener([opener] { opener->Toggle(); });
  return opener;
}

void SettingsPopupOpener::Update() {
  // While the popup is open, Escape is left to SettingsController::Update, which closes it. Acting
  // here too would handle the same key press twice.
  if (IsOpen() || !platform::input::CurrentInput().GetKeyDown(platform::input::KeyCode::Escape)) return;
  // Open patch notes take the Escape first: it closes them, and the next one opens the settings.
  if (auto* notes = platform::Object::FindObjectOfType<PatchNotesController>(false)) {
    notes->Close();
    return;
  }
  Toggle();
}

void SettingsPopupOpener::Toggle(bool shouldShowVideo) {
  // With a popup open the call just closes it, and shouldShowVideo has no effect.
  if (SettingsController* open = popup_.Get()) {
    popup_ = nullptr;
    open->Close();
    return;
  }
  const ScreenMode mode = HomeInterfaceService::GetScreenMode();
  const bool phone = mode == ScreenMode::Mobile || mode == ScreenMode::IOSOverride;
  platform::RectTransform* parent = popupParent.Get();
  // Without a parent rectangle the popup goes under the opener's own transform.
  platform::Transform* under = parent ? static_cast<platform::Transform*>(parent) : transform();
  auto* popup = platform::Templates::Instantiate<SettingsController>(
      phone ? PopupController::kPhoneSettingsTemplate : PopupController::kDesktopSettingsTemplate, under);
  if (!popup) {
    PlatformLog(LogLevel::Error, "SettingsPopupOpener: Failed to make the settings popup!");
    return;
  }
  // Remembered so that the next Toggle closes this popup instead of making a second one.
  popup_ = popup;
  popup->ShowPopup(parent, shouldShowVideo);
}
