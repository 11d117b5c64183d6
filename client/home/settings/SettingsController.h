#pragma once
// The settings popup every scene opens: five views behind tabs (general settings, chat look,
// hotkeys, the game guide, the streamer link) and the buttons that act (leave the game, quit,
// delete the account, copy the player log, ask for a link code, reset the hotkeys).
//
// Every control writes its UserSettings value the moment it changes, so the client follows at
// once; the local store is written once, when the popup goes away (OnDisable). The popup holds
// at most one dialog of its own and closes it with itself. Escape closes the popup in any
// frame, straight from the keyboard: the popup claims the input layers below it while open.
//
// The widgets are handed in by the template (SettingsTemplates.cpp); a part the phone layout
// leaves out is simply not driven.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "client/home/settings/GameGuideRules.h"
#include "client/home/settings/SettingsRules.h"
#include "client/shell/HomeLocalizationService.h"
#include "client/shell/WebLinks.h"
#include "client/shell/input/InputLayer.h"
#include "client/ui/PopupController.h"
#include "client/ui/UIController.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UiElements.h"

class DialogController;
class FWK_InputField;
class HotKeyPanel;
class GameGuideItemTemplate;
class CanvasGroupFader;
class UserSettings;

// One option of the language list: its position and its language.
struct LanguageDropdownMapper {
  int32_t Index = 0;
  GameLanguageData Language;
};

// One drop-down list made of a toggle group: its head, its label and the list under it.
struct SettingsDropdown {
  platform::Ref<platform::Button> head;
  platform::Ref<platform::TextLabel> label;
  platform::Ref<platform::GameObject> listGO;
  platform::Ref<platform::ToggleGroup> group;
  std::vector<platform::Ref<platform::Toggle>> toggles;
};

class SettingsController final : public UIController, public IInputMask, public ISettingsPopupSeam {
 public:
  using SettingsView = SettingsRules::SettingsView;
  using DropdownLists = SettingsRules::DropdownLists;

  // ---- shell
  platform::Ref<platform::Button> settingsButton, chatButton, hotkeysButton, gameGuideButton, twitchButton;
  platform::Ref<platform::GameObject> settingsViewPanel, chatViewPanel, hotkeysViewPanel, gameGuideViewPanel, twitchViewPanel;
  platform::Ref<platform::TextLabel> settingsTitle;
  platform::Ref<platform::TextLabel> versionText;
  platform::Ref<platform::GameObject> returnHomePanelGO, quitGO, deleteAccountGO;

  // ---- general settings
  platform::Ref<platform::Toggle> musicEnabledToggle, soundEffectsEnabledToggle;
  platform::Ref<platform::Slider> musicVolumeSlider, soundEffectsVolumeSlider;
  platform::Ref<platform::Toggle> vSyncEnabledToggle, hideLobbyCodesToggle, pinUIToggle, showCinematicsToggle;
  platform::Ref<platform::Slider> qualitySlider;
  platform::Ref<platform::TextLabel> qualityText;
  platform::Ref<platform::GameObject> uiLanguageGo;
  platform::Ref<platform::Dropdown> uiLanguageDropdown;
  platform::Ref<platform::Toggle> playerLogEnabledToggle;
  platform::Ref<platform::Button> viewPlayerLogButton;
  platform::Ref<platform::Toggle> tutorialTipsEnabledToggle;
  SettingsDropdown displayMode;
  platform::Ref<platform::GameObject> BlockerGO;

  // ---- actions
  platform::Ref<platform::GameObject> LinkCodePanel;
  platform::Ref<platform::GameObject> LinkCodeCopiedText;
  platform::Ref<CanvasGroupFader> LinkCodeCopiedFader;
  platform::Ref<platform::TextLabel> LinkCodeText;
  platform::Ref<HotKeyPanel> hotKeyPanel;

  // ---- web links: the channels and the bug report, each button with its page. A page without
  // an address hides its button, and the buttons shown close up into the first places.
  struct WebLinkButton {
    const WebLinks::Link* link = nullptr;
    platform::Ref<platform::GameObject> button;
  };
  std::vector<WebLinkButton> webLinkButtons;
  std::vector<platform::Vector2> webLinkPlaces;
  platform::Ref<platform::GameObject> helpButtonGO;

  // ---- chat view: font, text size, speaker, player mentions, role mentions
  platform::Ref<platform::TextLabel> PreviewText;
  platform::Ref<platform::Toggle> ChatFilterEnabledToggle, MentionsUseColorToggle;
  SettingsDropdown chatLists[DropdownLists::Count];
  // The font rows are made at run time from the font list; this is their parent.
  platform::Ref<platform::RectTransform> fontRowsParent;

  // ---- streamer view
  platform::Ref<platform::Button> _connectTwitchButton;
  platform::Ref<platform::Toggle> _connectTwitchToggle;
  platform::Ref<platform::TextLabel> _connectTwitchButtonText;
  platform::Ref<FWK_InputField> _twitchGuiltyTriggerInput, _twitchInnocentTriggerInput, _twitchAbstainTriggerInput;
  platform::Ref<platform::TextLabel> _twitchGuiltyTriggerPlaceholderInput, _twitchInnocentTriggerPlaceholderInput,
      _twitchAbstainTriggerPlaceholderInput;
  platform::Ref<platform::Toggle> _twitchSendChatToggle;

  // ---- game guide
  platform::Ref<platform::RectTransform> GameGuideList;
  std::string GameGuideCategoryTemplate;
  std::string GameGuideListItemTemplate;
  platform::Ref<platform::TextLabel> clickTitleText, clickText;
  platform::Ref<platform::Button> clickHandler;
  // Where the guide's role card goes, and the card made there from the roles' card template.
  platform::Ref<platform::RectTransform> rolecardSlot;
  std::string rolecardTemplate = "Hud/RoleCardPopup";
  platform::Ref<platform::GameObject> rolecardPopup;
  std::vector<platform::Ref<GameGuideItemTemplate>> _gameGuideListItems;

  // ---- the opening and the frame
  void ShowPopup(platform::RectTransform* safeArea, bool shouldShowVideo) override;
  void Close() override;
  void Start() override;
  void Update() override;
  void OnDisable() override;
  void OnDestroy() override;

  InputLayer GetBlockedLayersMask() const override { return InputLayer::GAME | InputLayer::UI; }
  InputLayer GetInputLayer() const override { return InputLayer::SETTINGS; }

  void ShowView(SettingsView view);
  void RefreshSettings();
  SettingsView currentView() const { return _currentView; }
  bool isSetUp() const { return setUp_; }
  const DropdownLists& lists() const { return lists_; }
  const std::vector<LanguageDropdownMapper>& languageMapper() const { return _uiLanguageMapper; }
  DialogController* dialog() const { return _dialogController.Get(); }

  // ---- general settings handlers
  void OnMusicEnabledChanged(bool on);
  void OnMusicVolumeChanged(float position);
  void OnSoundEffectsEnabledChanged(bool on);
  void OnSoundEffectsVolumeSliderValueChanged(float position);
  void OnVSyncEnabledChanged(bool on);
  void OnHideLobbyCodesChanged(bool on);
  void OnPinUIChanged(bool on);
  void OnShowCinematicsChanged(bool on);
  void OnShowTutorialTipsChanged(bool on);
  void OnPlayerLogEnabledChanged(bool on);
  void OnQualitySliderChanged(float value);
  void OnUILanguageChanged(int32_t position);
  void OnToggleDisplayModeDropdownClick();
  void OnDisplayModeChosen(int32_t value, bool isOn);

  // ---- actions
  void OnReturnToHomeClicked();
  void OnExitAppClicked();
  void OnDeleteAccountClicked();
  void OnViewPlayerLogButtonClicked();
  void OnRequestLinkCodeButtonClick();
  void OnResetKeybindingsToDefaultButtonClick();
  void OnClearPlayerStorageButtonClick();
  void OnToggleFPSClicked();
  void OnHelpButtonClick();
  // Click sound, then the page in the system browser.
  void OnWebLinkButtonClick(const WebLinks::Link& link);
  void OnSocialMediaDiscordButtonClick() { OnWebLinkButtonClick(WebLinks::Discord); }
  void OnSocialMediaFacebookButtonClick() { OnWebLinkButtonClick(WebLinks::Facebook); }
  void OnSocialMediaRedditButtonClick() { OnWebLinkButtonClick(WebLinks::Reddit); }
  void OnSocialMediaTikTokButtonClick() { OnWebLinkButtonClick(WebLinks::TikTok); }
  void OnSocialMediaYouTubeButtonClick() { OnWebLinkButtonClick(WebLinks::YouTube); }
  void OnSocialMediaTwitterButtonClick() { OnWebLinkButtonClick(WebLinks::Twitter); }
  void OnSocialMediaSteamButtonClick() { OnWebLinkButtonClick(WebLinks::Steam); }
  void OnReportBugButtonClick() { OnWebLinkButtonClick(WebLinks::ReportBug); }
  // The settings toggles' presses: the click sound.
  void OnToggleClick();

  // ---- chat view handlers
  void OnToggleDropdownClick(DropdownLists::List list);
  void OnDropdownValueChosen(DropdownLists::List list, int32_t value, bool isOn);
  void OnBlockerClick();
  void OnChatFilterEnabledChanged(bool on);
  void OnMentionsUseColorsEnabledChanged(bool on);
  void RedrawPreview();

  // ---- streamer view handlers
  void OnTwitchConnectButtonClick();
  void OnTwitchTriggerWordsInputChanged(int32_t which, const std::string& text);
  void OnTwitchTriggerWordsResetButtonClicked(int32_t which);
  void OnTwitchSendChatToggle(bool on);

  // ---- game guide
  void InitializeGameGuide();
  void SelectCategory(GameGuideCategory category);
  GameGuideCategory currentGameGuideCategory() const { return _currentGameGuideCategory; }

 private:
  void Setup();
  void WriteTitle();
  void ShowRows();
  void ShowWebLinks();
  void SelectTab(SettingsView view);
  void InitializeDisplayMode();
  void InitializeChatLists();
  void InitializeLanguageList();
  void ShowTwitchState(bool connected, const std::string& user, bool connecting);
  void HandleLinkCode(const std::string& code);
  DialogController* OpenDialog(DialogController* dialog, std::function<void()> onYes);
  void SetPreviewChoice(DropdownLists::List list, int32_t value);
  static void Show(const platform::Ref<platform::GameObject>& object, bool shown);

  SettingsView _currentView = SettingsView::SETTINGS;
  bool setUp_ = false;
  bool waitingForServices_ = false;
  bool gameGuideInitialized = false;
  bool maskAdded_ = false;
  bool openFlagSet_ = false;
  GameGuideCategory _currentGameGuideCategory = GameGuideCategory::NONE;
  std::vector<GameGuideRules::Entry> guideEntries_;
  std::string _templateText;
  int32_t _displayModeSelectedValue = 0;
  int32_t selected_[DropdownLists::Count] = {1, 1, 2, 2, 0};
  DropdownLists lists_;
  std::vector<LanguageDropdownMapper> _uiLanguageMapper;
  platform::Ref<DialogController> _dialogController;
  platform::Subscription dialogSubscription_;
  platform::SubscriptionSet subscriptions_;
};

// Opens and closes the one settings popup of a scene that is not the game scene (the game
// scene's popup controller does the same through the same templates). Put it on the scene's
// popup parent; the scene's settings button and Escape call Toggle.
class SettingsPopupOpener final : public UIController {
 public:
  platform::Ref<platform::RectTransform> popupParent;

  // Makes the popup from the layout the screen mode asks for and shows it; a second call
  // closes it.
  void Toggle(bool shouldShowVideo = false);
  bool IsOpen() const { return popup_.Get() != nullptr; }
  SettingsController* popup() const { return popup_.Get(); }
  // Escape opens the popup; an open one closes itself on Escape.
  void Update() override;

 private:
  platform::Ref<SettingsController> popup_;
};

// Puts a scene's settings popup behind `button` and Escape; the popup opens over `root`, which
// must have a rect.
SettingsPopupOpener* AttachSettingsPopup(platform::GameObject& root, platform::Button& button);

// The templates "SettingsPopup" (desktop) and "MobileSettingsPopup" (phone), and the rows of
// the hotkeys view and the guide.
void RegisterSettingsTemplates();
