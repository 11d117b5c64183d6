#pragma once
// The player's client-side preferences: sound, music, interface language, vertical sync,
// graphics quality, chat appearance, the word filter switch, lobby-code hiding, the pinned
// interface, cinematics, the player log, the dock order and the streaming-chat vote words.
//
// One object for the whole run (the home user service creates it and calls Initialize). Other
// code reads the public fields and changes them only through the setters, which raise the
// setting's own event and then OnUserSettingsChanged when the value really changes. Nothing is
// written to the store until SaveSettings. Subscribe to an event to add a handler; resetting
// the returned Subscription removes it.
//
// Every stored value is read defensively: a value of another type, a volume outside 0 to 1,
// or an index outside its list of options reads as the setting's current value (with a
// warning for the out-of-range ones). Log lines go to the platform log.
//
// Main thread only.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/settings/DockFunctionType.h"
#include "platform/core/EnumNames.h"
#include "platform/core/Event.h"

#define ZIRE_USER_SETTING_TYPES(X) \
  X(ChatFilterEnabled, 0)          \
  X(SoundEffectsMuted, 1)          \
  X(MusicMuted, 2)                 \
  X(SoundEffectsVolume, 3)         \
  X(MusicVolume, 4)                \
  X(UILanguage, 5)                 \
  X(VSyncEnabled, 6)               \
  X(TextSize, 7)                   \
  X(PlayerLogEnabled, 8)           \
  X(QueueLanguage, 9)              \
  X(Quality, 10)                   \
  X(SpeakerEffects, 11)            \
  X(KeepUIOpen, 12)                \
  X(Hotkeys, 16)                   \
  X(KeepGamePlayerListOpen, 17)    \
  X(DockIconOrder, 18)             \
  X(HideLobbyCodes, 19)            \
  X(MentionsPlayerEffects, 20)     \
  X(MentionsRoleEffects, 21)       \
  X(MentionsUseColors, 22)         \
  X(ChatFont, 23)                  \
  X(InnocentTriggerWords, 24)      \
  X(GuiltyTriggerWords, 25)        \
  X(AbstainTriggerWords, 26)       \
  X(ShowCinematics, 27)

class UserSettings {
 public:
  // The settings' names; they form the storage keys. 13 to 15 are not assigned.
  enum class Type : int32_t { ZIRE_USER_SETTING_TYPES(ZIRE_ENUM_MEMBER) };
  // The value's name; empty for a number that names no setting.
  static std::string_view TypeName(Type type);
  // "UserSettingV2." + the name, with "v1" after TextSize, Quality and ChatFont.
  static std::string StorageKey(Type type);

  // Options of the speaker-effects setting (0, 1 or 2).
  static constexpr int32_t SpeakerEffectsOptionCount = 3;
  // No list of options of the chat settings (text size, font, mention effects) is longer, so a
  // stored index above this cannot name an option.
  static constexpr int32_t MaxOptionIndex = 15;

  UserSettings() = default;
  UserSettings(const UserSettings&) = delete;
  UserSettings& operator=(const UserSettings&) = delete;

  // ---- values ---------------------------------------------------------------------------
  bool SoundEffectsMuted = false;
  bool MusicMuted = false;
  float SoundEffectsVolume = 0.5f;  // 0 to 1
  float MusicVolume = 0.5f;         // 0 to 1
  int32_t UILanguage = 0;           // interface language id; 0 is the default language
  bool VSyncEnabled = true;
  bool PlayerLogEnabled = true;
  int32_t QueueLanguage = 0;  // written by the localisation service, which also stores it
  int32_t Quality = 3;        // graphics quality level
  bool HideLobbyCodes = false;
  bool ChatFilterEnabled = true;
  int32_t SpeakerEffects = 2;  // option index
  int32_t TextSize = 1;        // option index
  int32_t ChatFont = 1;        // option index
  int32_t MentionsPlayerEffects = 2;
  int32_t MentionsRoleEffects = 0;
  bool MentionsUseColorsEnabled = true;
  bool KeepUIOpen = true;
  bool ShowCinematics = true;
  std::vector<DockFunctionType> DockOrder;
  std::string TwitchAbstainTriggerWordsDefault = "abstain";
  std::string TwitchGuiltyTriggerWordsDefault = "guilty";
  std::string TwitchInnocentTriggerWordsDefault = "innocent,inno";
  std::string TwitchAbstainTriggerWordsSetting;
  std::string TwitchGuiltyTriggerWordsSetting;
  std::string TwitchInnocentTriggerWordsSetting;
  bool TwitchSendChat = true;  // for this run only; never stored
  // The tip naming the walking keys was shown at a first game; it shows once per installation.
  bool ControlsTipShown = false;
  static constexpr std::string_view ControlsTipShownKey = "UserSettingV2.ControlsTipShown";

  // ---- events ---------------------------------------------------------------------------
  platform::Event<> OnMusicVolumeSettingChanged;
  platform::Event<float> OnEffectsVolumeSettingChanged;
  platform::Event<bool> OnMusicMutedSettingChanged;
  platform::Event<bool> OnEffectsMutedSettingChanged;
  platform::Event<int32_t> OnUILanguageSettingChanged;
  platform::Event<bool> OnVSyncEnabledSettingChanged;
  platform::Event<bool> OnHideLobbyCodesEnabledSettingChanged;
  platform::Event<bool> OnChatFilterEnabledSettingChanged;
  platform::Event<int32_t> OnSpeakerEffectsSettingChanged;
  platform::Event<int32_t> OnTextSizeSettingChanged;
  platform::Event<int32_t> OnFontSettingChanged;
  platform::Event<bool> OnMentionsUseColorsEnabledSettingChanged;
  platform::Event<int32_t> OnMentionsPlayerSettingChanged;
  platform::Event<int32_t> OnMentionsRoleSettingChanged;
  platform::Event<bool> OnPlayerLogEnabledSettingChanged;
  platform::Event<bool> OnKeepUIPinnedSettingChanged;
  platform::Event<bool> OnShowCinematicsSettingChanged;
  platform::Event<> OnDockOrderChanged;
  platform::Event<const std::string&> OnInnocentTriggerWordsSettingChanged;
  platform::Event<const std::string&> OnAbstainTriggerWordsSettingChanged;
  platform::Event<const std::string&> OnGuiltyTriggerWordsSettingChanged;
  platform::Event<bool> OnTwitchSendChatSettingChanged;
  platform::Event<int32_t> OnQualitySettingsChanged;
  platform::Event<> OnUserSettingsChanged;

  void RaiseOnMusicVolumeSettingChanged() { OnMusicVolumeSettingChanged.Raise(); }
  void RaiseOnEffectsVolumeSettingChanged(float volume) { OnEffectsVolumeSettingChanged.Raise(volume); }
  void RaiseOnMusicMutedSettingChanged(bool muted) { OnMusicMutedSettingChanged.Raise(muted); }
  void RaiseOnEffectsMutedSettingChanged(bool muted) { OnEffectsMutedSettingChanged.Raise(muted); }
  void RaiseOnUILanguageSettingChanged(int32_t languageId) { OnUILanguageSettingChanged.Raise(languageId); }
  void RaiseOnVSyncEnabledSettingChanged(bool enabled) { OnVSyncEnabledSettingChanged.Raise(enabled); }
  void RaiseOnHideLobbyCodesEnabledSettingChanged(bool hide) { OnHideLobbyCodesEnabledSettingChanged.Raise(hide); }
  void RaiseOnChatFilterEnabledSettingChanged(bool enabled) { OnChatFilterEnabledSettingChanged.Raise(enabled); }
  void RaiseOnSpeakerEffectsSettingChanged(int32_t option) { OnSpeakerEffectsSettingChanged.Raise(option); }
  void RaiseOnTextSizeSettingChanged(int32_t option) { OnTextSizeSettingChanged.Raise(option); }
  void RaiseOnFontSettingChanged(int32_t option) { OnFontSettingChanged.Raise(option); }
  void RaiseOnMentionsUseColorsEnabledSettingChanged(bool enabled) { OnMentionsUseColorsEnabledSettingChanged.Raise(enabled); }
  void RaiseOnMentionsPlayerSettingChanged(int32_t option) { OnMentionsPlayerSettingChanged.Raise(option); }
  void RaiseOnMentionsRoleSettingChanged(int32_t option) { OnMentionsRoleSettingChanged.Raise(option); }
  void RaiseOnPlayerLogEnabledSettingChanged(bool enabled) { OnPlayerLogEnabledSettingChanged.Raise(enabled); }
  void RaiseOnKeepUIPinnedSettingChanged(bool pinned) { OnKeepUIPinnedSettingChanged.Raise(pinned); }
  void RaiseOnShowCinematicsSettingChanged(bool show) { OnShowCinematicsSettingChanged.Raise(show); }
  void RaiseOnDockOrderChanged() { OnDockOrderChanged.Raise(); }
  void RaiseOnInnocentTriggerWordsSettingChanged(const std::string& words) { OnInnocentTriggerWordsSettingChanged.Raise(words); }
  void RaiseOnAbstainTriggerWordsSettingChanged(const std::string& words) { OnAbstainTriggerWordsSettingChanged.Raise(words); }
  void RaiseOnGuiltyTriggerWordsSettingChanged(const std::string& words) { OnGuiltyTriggerWordsSettingChanged.Raise(words); }
  void RaiseOnTwitchSendChatSettingChanged(bool send) { OnTwitchSendChatSettingChanged.Raise(send); }
  void RaiseOnQualitySettingsChanged(int32_t level) { OnQualitySettingsChanged.Raise(level); }
  void RaiseOnUserSettingsChanged() { OnUserSettingsChanged.Raise(); }

  // ---- loading and saving -----------------------------------------------------------------
  // The stored language, the phone's text size, then everything stored; raises
  // OnUserSettingsChanged and both volume events at the end.
  void Initialize();
  // Every stored setting through its setter, then the dock order and the hotkeys.
  void GetSettingsFromLocal();
  void SaveSettings() { SaveSettingsLocal(); }
  // Every stored setting, the dock order and the hotkeys, then one durable save of the store.
  void SaveSettingsLocal();

  // ---- setters ----------------------------------------------------------------------------
  // Changes below one percent step are ignored.
  void SetMusicVolume(float volume);
  void SetSoundEffectsVolume(float volume);
  void SetMusicMuted(bool muted);
  void SetSoundEffectsMuted(bool muted);
  void SetUILanguage(int32_t languageId);
  // These two always store and raise.
  void SetVSyncEnabled(bool enabled);
  void SetPlayerLogEnabled(bool enabled);
  void SetChatFilterEnabled(bool enabled);
  void SetHideLobbyCodes(bool hide);
  void SetSpeakerEffectsSetting(int32_t option);
  void SetMentionsPlayerEffectsSetting(int32_t option);
  void SetMentionsRoleEffectsSetting(int32_t option);
  void SetTextSize(int32_t option);
  void SetFont(int32_t fontSelection);
  void SetMentionsUseColorsEnabled(bool enabled);
  void SetKeepUIPinned(bool pinned);
  void SetShowCinematics(bool show);
  void SetTwitchSendChat(bool send);
  // Stored with the others; no event (nothing follows it).
  void SetControlsTipShown(bool shown) { ControlsTipShown = shown; }
  // Always store and raise their own event only.
  void SetInnocentTriggerWordsSetting(std::string_view words);
  void SetAbstainTriggerWordsSetting(std::string_view words);
  void SetGuiltyTriggerWordsSetting(std::string_view words);
  // A level outside 0..GetMaxQualityLevel() logs "Invalid Quality Level " + level and changes
  // nothing; otherwise applies it to the renderer, stores it and raises.
  void SetQualityLevel(int32_t level);
  int32_t GetMaxQualityLevel() const;

  // ---- dock order -------------------------------------------------------------------------
  // The six lobby buttons, then the seven in-game buttons in the stored or default order.
  // Appends: run once per object.
  void LoadDockOrder();
  // Writes DockOrder to the store (no flush).
  void SaveDockOrdering();
  void UseDefaultCustomizableDockOrder();
  static int32_t GetCountOfDefaultCustomizableDockOrders() { return 7; }
  // Moves the button one place, plus one per inactive neighbour, then saves and raises
  // OnDockOrderChanged. A button not in the order changes nothing and raises nothing.
  void MoveDockItemToLeft(DockFunctionType dockFunctionType, int32_t countInactiveToLeft);
  void MoveDockItemToRight(DockFunctionType dockFunctionType, int32_t countInactiveToRight);

 private:
  void SetBoolSetting(bool& field, bool value, platform::Event<bool>& event);
  void SetIntSetting(int32_t& field, int32_t value, platform::Event<int32_t>& event);
};

ZIRE_ENUM_TABLE(UserSettings::Type, ZIRE_USER_SETTING_TYPES)
