/*
 * Holds the player's settings in memory, loads them from Storage, saves them back and tells
 * listeners about changes. Initialize sets the language and platform defaults, then
 * GetSettingsFromLocal reads each stored value with the current field as its fallback and hands it
 * to the setter, so loading raises the same events as a change by the player. Setters change
 * memory only; SaveSettingsLocal writes the fields and flushes. The dock order is the exception:
 * moving a button also puts the new order into Storage at once, though without a flush. It is one
 * list, fixed lobby buttons first on load, stored as numbers joined by dots.
 */
#include "foundation/settings/UserSettings.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "foundation/extensions/HomeServicesSeams.h"
#include "foundation/text/NumberText.h"
#include "foundation/settings/Storage.h"
#include "platform/core/PlatformLog.h"

using Utils::Storage;

namespace {

// Put at the front of the list on each load, whatever order was stored. Its length is part of the
// piece count that LoadDockOrder expects, so adding or removing a button here makes orders stored
// earlier fall back to the default.
constexpr std::array<DockFunctionType, 6> kFixedDockOrder = {
    DockFunctionType::LOBBY_PREVIOUS_GAME_RESULTS, DockFunctionType::LOBBY_CUSTOMIZATION, DockFunctionType::LOBBY_PLAYERS,
    DockFunctionType::LOBBY_ROLE_DECK,             DockFunctionType::LOBBY_FRIENDS,       DockFunctionType::LOBBY_SETTINGS};

// Serves both as the default order and as the list of buttons that LoadDockOrder puts back when a
// stored order lacks them.
constexpr std::array<DockFunctionType, 7> kDefaultCustomizableDockOrder = {
    DockFunctionType::GHOST_PLAY, DockFunctionType::CHAT,    DockFunctionType::LAST_WILL, DockFunctionType::DEATH_NOTE,
    DockFunctionType::NOTEPAD,    DockFunctionType::FRIENDS, DockFunctionType::SETTINGS};

void Info(const std::string& text) { platform::PlatformLog(platform::LogLevel::Info, text); }
void Warn(const std::string& text) { platform::PlatformLog(platform::LogLevel::Warning, text); }

std::string Key(UserSettings::Type type) { return UserSettings::StorageKey(type); }

// Volumes compare in whole percent steps, truncated toward zero, as the sliders show them.
bool SameVolumeStep(float a, float b) {
  // 0.504 and 0.509 both truncate to 50 and count as equal; 0.509 and 0.515 give 50 and 51 and do
  // not.
  const float scaledA = a * 100.0f;
  const float scaledB = b * 100.0f;
  return std::trunc(scaledA) == std::trunc(scaledB);
}

// Returns the stored volume if it lies in 0 to 1. For an absent key or a bad value it returns
// current, which the volume setter then sees as no change. With 0.8 in use, a stored 1.5 is logged
// and 0.8 is kept. NaN and infinities are refused too.
float ReadVolume(UserSettings::Type type, float current) {
  const std::string key = Key(type);
  const float value = Storage::GetFloat(key, current);
  if (std::isfinite(value) && value >= 0.0f && value <= 1.0f) return value;
  Warn("Stored setting " + key + " is out of range (" + NumberText::FormatFloat(value) + "); keeping " +
       NumberText::FormatFloat(current) + ".");
  return current;
}

// maxIndex is the last valid index, not a count, which is why a caller holding an option count
// passes it less one. An absent key or a value outside 0 to maxIndex gives current.
int32_t ReadIndex(UserSettings::Type type, int32_t current, int32_t maxIndex) {
  const std::string key = Key(type);
  const int32_t value = Storage::GetInt(key, current);
  if (value >= 0 && value <= maxIndex) return value;
  Warn("Stored setting " + key + " is out of range (" + std::to_string(value) + "); keeping " + std::to_string(current) + ".");
  return current;
}

bool ReadBool(UserSettings::Type type, bool current) { return Storage::GetBool(Key(type), current); }

bool Contains(const std::vector<DockFunctionType>& order, DockFunctionType type) {
  return std::find(order.begin(), order.end(), type) != order.end();
}

}  // namespace

std::string_view UserSettings::TypeName(Type type) { return platform::EnumName(type); }

// Builds the prefix, then the type's name, then "v1" for three of the types: Type::Quality gives
// "UserSettingV2.Qualityv1". A value without a name uses its number, so 99 would give
// "UserSettingV2.99". Renaming an enumerator changes its key, and the value stored under the old
// key is no longer found.
std::string UserSettings::StorageKey(Type type) {
  std::string key(Storage::Key::UserSettingKeyPrefix);
  const std::string_view name = TypeName(type);
  if (name.empty()) {
    key += std::to_string(static_cast<int32_t>(type));
  } else {
    key += name;
  }
  if (type == Type::TextSize || type == Type::Quality || type == Type::ChatFont) key += "v1";
  return key;
}

// ---- loading and saving -------------------------------------------------------------------

void UserSettings::Initialize() {
  int32_t language = HomeServicesSeams::DEFAULT_LANGUAGE_ENGLISH;
  if (Storage::HasKey(Storage::Key::SelectedLanguageID)) {
    language = Storage::GetInt(Storage::Key::SelectedLanguageID, HomeServicesSeams::DEFAULT_LANGUAGE_ENGLISH);
    // A number below the default is also replaced in the store, so the next start reads a valid
    // one. There is no upper check here.
    if (language < HomeServicesSeams::DEFAULT_LANGUAGE_ENGLISH) {
      Storage::SetInt(Storage::Key::SelectedLanguageID, HomeServicesSeams::DEFAULT_LANGUAGE_ENGLISH);
      language = HomeServicesSeams::DEFAULT_LANGUAGE_ENGLISH;
    }
  }
  UILanguage = language;
  // Must come before the load: it is only the fallback that ReadIndex gets for the text size, and
  // a stored size replaces it.
  if (HomeServicesSeams::Application().IsMobilePlatform()) TextSize = 2;
  GetSettingsFromLocal();
  // Raised whether or not anything changed, because most setters stay silent when the stored value
  // equals the field. Listeners thus get the starting volumes even when the defaults were kept.
  RaiseOnUserSettingsChanged();
  RaiseOnEffectsVolumeSettingChanged(SoundEffectsVolume);
  RaiseOnMusicVolumeSettingChanged();
}

// Each line passes the present field as the fallback, so an absent key changes nothing. Values
// from ReadIndex are range-checked there, because the integer setters take what they are given.
void UserSettings::GetSettingsFromLocal() {
  SetMusicVolume(ReadVolume(Type::MusicVolume, MusicVolume));
  SetSoundEffectsVolume(ReadVolume(Type::SoundEffectsVolume, SoundEffectsVolume));
  SetMusicMuted(ReadBool(Type::MusicMuted, MusicMuted));
  SetSoundEffectsMuted(ReadBool(Type::SoundEffectsMuted, SoundEffectsMuted));
  SetChatFilterEnabled(ReadBool(Type::ChatFilterEnabled, ChatFilterEnabled));
  SetSpeakerEffectsSetting(ReadIndex(Type::SpeakerEffects, SpeakerEffects, SpeakerEffectsOptionCount - 1));
  // The stored language is applied later by the localisation service.
  SetUILanguage(HomeServicesSeams::DEFAULT_LANGUAGE_ENGLISH);
  SetVSyncEnabled(ReadBool(Type::VSyncEnabled, VSyncEnabled));
  SetFont(ReadIndex(Type::ChatFont, ChatFont, MaxOptionIndex));
  SetTextSize(ReadIndex(Type::TextSize, TextSize, MaxOptionIndex));
  SetPlayerLogEnabled(ReadBool(Type::PlayerLogEnabled, PlayerLogEnabled));

  // Not read through ReadIndex: the found value is logged first, and the upper limit depends on
  // the graphics levels available at run time.
  const int32_t storedQuality = Storage::GetInt(Key(Type::Quality), Quality);
  Info("Found quality slider setting from storage: " + std::to_string(storedQuality));
  int32_t quality = storedQuality;
  // A value equal to the current field is not reported here, which covers the absent key, where
  // the fallback itself comes back. SetQualityLevel still checks the range of whatever is passed
  // on.
  if (storedQuality != Quality && (storedQuality < 0 || storedQuality > GetMaxQualityLevel())) {
    Warn("Stored setting " + Key(Type::Quality) + " is out of range (" + std::to_string(storedQuality) + "); keeping " +
         std::to_string(Quality) + ".");
    quality = Quality;
  }
  // Has to run even if the level is unchanged, since this call is what applies it to the graphics.
  SetQualityLevel(quality);

  SetKeepUIPinned(ReadBool(Type::KeepUIOpen, KeepUIOpen));
  SetShowCinematics(ReadBool(Type::ShowCinematics, ShowCinematics));
  // Uses a key of its own rather than one made by StorageKey; SaveSettingsLocal must use the same
  // one.
  SetControlsTipShown(Storage::GetBool(ControlsTipShownKey, ControlsTipShown));
  SetHideLobbyCodes(ReadBool(Type::HideLobbyCodes, HideLobbyCodes));
  SetMentionsUseColorsEnabled(ReadBool(Type::MentionsUseColors, MentionsUseColorsEnabled));
  SetMentionsPlayerEffectsSetting(ReadIndex(Type::MentionsPlayerEffects, MentionsPlayerEffects, MaxOptionIndex));
  SetMentionsRoleEffectsSetting(ReadIndex(Type::MentionsRoleEffects, MentionsRoleEffects, MaxOptionIndex));

  // One row for each word list: its key, the text used when nothing is stored, the log label and
  // the setter. The fallback is a reference, so the default texts must outlive the table.
  struct TriggerWords {
    Type type;
    const std::string& fallback;
    const char* logLabel;
    void (UserSettings::*set)(std::string_view);
  };
  const TriggerWords triggerWords[] = {
      {Type::AbstainTriggerWords, TwitchAbstainTriggerWordsDefault, "abstain from local settings: ",
       &UserSettings::SetAbstainTriggerWordsSetting},
      {Type::GuiltyTriggerWords, TwitchGuiltyTriggerWordsDefault, "guilty from local settings: ",
       &UserSettings::SetGuiltyTriggerWordsSetting},
      {Type::InnocentTriggerWords, TwitchInnocentTriggerWordsDefault, "innocent from local settings: ",
       &UserSettings::SetInnocentTriggerWordsSetting},
  };
  for (const TriggerWords& words : triggerWords) {
    const std::string text = Storage::GetString(Key(words.type), words.fallback);
    Info(words.logLabel + text);
    // A stored empty text leaves the setting as it was.
    if (!text.empty()) (this->*words.set)(text);
  }

  LoadDockOrder();
  HomeServicesSeams::Hotkeys().LoadHotKeys();
}

// Copies the fields into Storage under the keys the loader reads, then flushes once. A setting
// added to one of the two methods needs its counterpart in the other, with the same key and type:
// a value stored as another type reads back as the default.
void UserSettings::SaveSettingsLocal() {
  Storage::SetBool(Key(Type::MusicMuted), MusicMuted);
  Storage::SetBool(Key(Type::SoundEffectsMuted), SoundEffectsMuted);
  Storage::SetFloat(Key(Type::MusicVolume), MusicVolume);
  Storage::SetFloat(Key(Type::SoundEffectsVolume), SoundEffectsVolume);
  Storage::SetBool(Key(Type::ChatFilterEnabled), ChatFilterEnabled);
  Storage::SetInt(Key(Type::SpeakerEffects), SpeakerEffects);
  // Goes under the shared language key that Initialize reads, not under a key made from a Type.
  Storage::SetInt(Storage::Key::SelectedLanguageID, UILanguage);
  Storage::SetBool(Key(Type::VSyncEnabled), VSyncEnabled);
  Storage::SetInt(Key(Type::ChatFont), ChatFont);
  Storage::SetInt(Key(Type::TextSize), TextSize);
  Storage::SetBool(Key(Type::PlayerLogEnabled), PlayerLogEnabled);
  Storage::SetInt(Key(Type::Quality), Quality);
  Storage::SetBool(Key(Type::KeepUIOpen), KeepUIOpen);
  Storage::SetBool(Key(Type::ShowCinematics), ShowCinematics);
  Storage::SetBool(ControlsTipShownKey, ControlsTipShown);
  Storage::SetBool(Key(Type::HideLobbyCodes), HideLobbyCodes);
  Storage::SetBool(Key(Type::MentionsUseColors), MentionsUseColorsEnabled);
  Storage::SetInt(Key(Type::MentionsPlayerEffects), MentionsPlayerEffects);
  Storage::SetInt(Key(Type::MentionsRoleEffects), MentionsRoleEffects);
  Storage::SetString(Key(Type::InnocentTriggerWords), TwitchInnocentTriggerWordsSetting);
  Storage::SetString(Key(Type::GuiltyTriggerWords), TwitchGuiltyTriggerWordsSetting);
  Storage::SetString(Key(Type::AbstainTriggerWords), TwitchAbstainTriggerWordsSetting);
  SaveDockOrdering();
  HomeServicesSeams::Hotkeys().SaveHotkeys();
  Info("Saving player settings to local storage.");
  // Must stay last: the Set calls above do not flush, and this one call writes them together.
  Storage::Save();
}

// ---- setters --------------------------------------------------------------------------------

void UserSettings::SetBoolSetting(bool& field, bool value, platform::Event<bool>& event) {
  if (field == value) return;
  field = value;
  event.Raise(value);
  RaiseOnUserSettingsChanged();
}

// The integer twin of SetBoolSetting. It checks no range, so callers must pass a valid option.
void UserSettings::SetIntSetting(int32_t& field, int32_t value, platform::Event<int32_t>& event) {
  if (field == value) return;
  field = value;
  event.Raise(value);
  RaiseOnUserSettingsChanged();
}

void UserSettings::SetMusicVolume(float volume) {
  // A change within the same whole percent is dropped entirely: going from 0.504 to 0.509 leaves
  // the field at 0.504 and raises nothing.
  if (SameVolumeStep(MusicVolume, volume)) return;
  MusicVolume = volume;
  RaiseOnMusicVolumeSettingChanged();
  RaiseOnUserSettingsChanged();
}

void UserSettings::SetSoundEffectsVolume(float volume) {
  if (SameVolumeStep(SoundEffectsVolume, volume)) return;
  SoundEffectsVolume = volume;
  RaiseOnEffectsVolumeSettingChanged(volume);
  RaiseOnUserSettingsChanged();
}

void UserSettings::SetMusicMuted(bool muted) { SetBoolSetting(MusicMuted, muted, OnMusicMutedSettingChanged); }
void UserSettings::SetSoundEffectsMuted(bool muted) { SetBoolSetting(SoundEffectsMuted, muted, OnEffectsMutedSettingChanged); }
void UserSettings::SetUILanguage(int32_t languageId) { SetIntSetting(UILanguage, languageId, OnUILanguageSettingChanged); }

void UserSettings::SetVSyncEnabled(bool enabled) {
  // No test for an equal value, unlike the settings that use SetBoolSetting: each call raises both
  // events, so the load announces the VSync state even if it matches the default.
  VSyncEnabled = enabled;
  RaiseOnVSyncEnabledSettingChanged(enabled);
  RaiseOnUserSettingsChanged();
}

void UserSettings::SetPlayerLogEnabled(bool enabled) {
  // As with VSync, announced on each call, changed or not.
  PlayerLogEnabled = enabled;
  RaiseOnPlayerLogEnabledSettingChanged(enabled);
  RaiseOnUserSettingsChanged();
}

void UserSettings::SetChatFilterEnabled(bool enabled) {
  SetBoolSetting(ChatFilterEnabled, enabled, OnChatFilterEnabledSettingChanged);
}
void UserSettings::SetHideLobbyCodes(bool hide) { SetBoolSetting(HideLobbyCodes, hide, OnHideLobbyCodesEnabledSettingChanged); }
void UserSettings::SetSpeakerEffectsSetting(int32_t option) {
  SetIntSetting(SpeakerEffects, option, OnSpeakerEffectsSettingChanged);
}
void UserSettings::SetMentionsPlayerEffectsSetting(int32_t option) {
  SetIntSetting(MentionsPlayerEffects, option, OnMentionsPlayerSettingChanged);
}
void UserSettings::SetMentionsRoleEffectsSetting(int32_t option) {
  SetIntSetting(MentionsRoleEffects, option, OnMentionsRoleSettingChanged);
}
void UserSettings::SetTextSize(int32_t option) { SetIntSetting(TextSize, option, OnTextSizeSettingChanged); }
void UserSettings::SetFont(int32_t fontSelection) { SetIntSetting(ChatFont, fontSelection, OnFontSettingChanged); }
void UserSettings::SetMentionsUseColorsEnabled(bool enabled) {
  SetBoolSetting(MentionsUseColorsEnabled, enabled, OnMentionsUseColorsEnabledSettingChanged);
}
void UserSettings::SetKeepUIPinned(bool pinned) { SetBoolSetting(KeepUIOpen, pinned, OnKeepUIPinnedSettingChanged); }
void UserSettings::SetShowCinematics(bool show) { SetBoolSetting(ShowCinematics, show, OnShowCinematicsSettingChanged); }
void UserSettings::SetTwitchSendChat(bool send) { SetBoolSetting(TwitchSendChat, send, OnTwitchSendChatSettingChanged); }

void UserSettings::SetInnocentTriggerWordsSetting(std::string_view words) {
  // The text is copied into the field first, and listeners get the field rather than the caller's
  // view. The three trigger word setters raise only their own event, not the general one, and do
  // so even for an unchanged text.
  TwitchInnocentTriggerWordsSetting = words;
  RaiseOnInnocentTriggerWordsSettingChanged(TwitchInnocentTriggerWordsSetting);
}
void UserSettings::SetAbstainTriggerWordsSetting(std::string_view words) {
  TwitchAbstainTriggerWordsSetting = words;
  RaiseOnAbstainTriggerWordsSettingChanged(TwitchAbstainTriggerWordsSetting);
}
void UserSettings::SetGuiltyTriggerWordsSetting(std::string_view words) {
  TwitchGuiltyTriggerWordsSetting = words;
  RaiseOnGuiltyTriggerWordsSettingChanged(TwitchGuiltyTriggerWordsSetting);
}

// Levels count from zero: four levels give 3. With no levels the result is -1, and SetQualityLevel
// then refuses each number.
int32_t UserSettings::GetMaxQualityLevel() const { return HomeServicesSeams::GraphicsQuality().LevelCount() - 1; }

void UserSettings::SetQualityLevel(int32_t level) {
  // A refused level leaves the field, the graphics and the listeners untouched.
  if (level < 0 || level > GetMaxQualityLevel()) {
    Warn("Invalid Quality Level " + std::to_string(level));
    return;
  }
  auto& quality = HomeServicesSeams::GraphicsQuality();
  Info("Setting Quality level to " + quality.LevelName(level));
  // Applied before the field and the events, so listeners run with the new level already in force.
  // An unchanged level is applied again.
  quality.ApplyLevel(level);
  Quality = level;
  RaiseOnQualitySettingsChanged(level);
  RaiseOnUserSettingsChanged();
}

// ---- dock order -----------------------------------------------------------------------------

void UserSettings::UseDefaultCustomizableDockOrder() {
  DockOrder.insert(DockOrder.end(), kDefaultCustomizableDockOrder.begin(), kDefaultCustomizableDockOrder.end());
}

// Builds the list as the fixed buttons followed by the stored order of the others. It appends
// without clearing, so DockOrder must be empty on entry; the count check below relies on that too.
// For a stored "1.2.3.4.13.5.7.6.10.11.12.15.14" the first six numbers are already present and
// skipped, and the rest follow as stored, with CHAT (7) ahead of GHOST_PLAY (6).
void UserSettings::LoadDockOrder() {
  DockOrder.insert(DockOrder.end(), kFixedDockOrder.begin(), kFixedDockOrder.end());
  const std::string key = Key(Type::DockIconOrder);
  if (!Storage::HasKey(key)) {
    UseDefaultCustomizableDockOrder();
    return;
  }
  const std::string text = Storage::GetString(key);
  std::vector<std::string_view> pieces;
  // Splits at each dot and keeps empty pieces, so an empty text gives one piece and a trailing dot
  // adds one; both affect the count. The pieces are views into text, which must stay alive and
  // unchanged until they are parsed.
  for (size_t begin = 0;;) {
    const size_t dot = text.find('.', begin);
    pieces.push_back(std::string_view(text).substr(begin, dot == std::string::npos ? std::string::npos : dot - begin));
    if (dot == std::string::npos) break;
    begin = dot + 1;
  }
  // At this point DockOrder holds just the six fixed buttons, so its size stands for their share
  // of the stored numbers.
  if (pieces.size() != DockOrder.size() + static_cast<size_t>(GetCountOfDefaultCustomizableDockOrders())) {
    Warn("Dock Icon Order retrieved from saved settings does not match the count of expected dock order items. "
         "Reverting to default dock order.");
    UseDefaultCustomizableDockOrder();
    // Replaces the rejected text in Storage, so that once it is flushed the next load does not
    // meet it again.
    SaveDockOrdering();
    return;
  }
  for (std::string_view piece : pieces) {
    const auto number = NumberText::ParseInt32(piece);
    const auto type = static_cast<DockFunctionType>(number.value_or(0));
    // A failed parse was turned into 0, the number of NONE, so number itself is tested to tell it
    // from a stored 0. The name test refuses numbers such as 99 that match no button. A bad piece
    // is skipped and the rest still count.
    if (!number || DockFunctionTypeName(type).empty()) {
      Warn("Dock Function Type could not be parsed from saved settings.");
      continue;
    }
    // Drops NONE and repeats. The fixed buttons are in the list already, so their stored positions
    // have no effect.
    if (type != DockFunctionType::NONE && !Contains(DockOrder, type)) DockOrder.push_back(type);
  }
  // A damaged order must not lose a button for good: put back any that is missing.
  for (DockFunctionType type : kDefaultCustomizableDockOrder) {
    // If 7 is stored twice and 15 is absent, the count still matches: the second 7 was dropped
    // above, and FRIENDS (15) is added here at the end.
    if (Contains(DockOrder, type)) continue;
    Warn("Dock Icon Order retrieved from saved settings lacks " + DockFunctionTypeToString(type) + "; adding it at the end.");
    DockOrder.push_back(type);
  }
}

// Writes the whole list, fixed buttons included, because the loader counts them. The default order
// becomes "1.2.3.4.13.5.6.7.10.11.12.15.14". Storage::Save must still follow for it to last.
void UserSettings::SaveDockOrdering() {
  std::string text;
  for (DockFunctionType type : DockOrder) {
    if (!text.empty()) text += '.';
    text += std::to_string(static_cast<int32_t>(type));
  }
  Storage::SetString(Key(Type::DockIconOrder), text);
}

// Moves one button toward the front, past the given number of inactive neighbours; a button not in
// the list changes nothing and raises nothing. A negative count is taken as 0.
void UserSettings::MoveDockItemToLeft(DockFunctionType dockFunctionType, int32_t countInactiveToLeft) {
  auto it = std::find(DockOrder.begin(), DockOrder.end(), dockFunctionType);
  if (it == DockOrder.end()) return;
  size_t i = static_cast<size_t>(it - DockOrder.begin());
  if (i > 0) {
    // One place, then one more for each inactive button passed over.
    const size_t steps = std::min<size_t>(i, 1 + static_cast<size_t>(std::max(countInactiveToLeft, 0)));
    // Takes the button out and shifts those it passes one place right, keeping their order. With i
    // = 8 and one inactive button, steps is 2 and places 6, 7, 8 go from A B X to X A B. The limit
    // of i steps stops the move at the front.
    std::rotate(DockOrder.begin() + static_cast<std::ptrdiff_t>(i - steps), DockOrder.begin() + static_cast<std::ptrdiff_t>(i),
                DockOrder.begin() + static_cast<std::ptrdiff_t>(i + 1));
  }
  // Also reached when the button was already first: the order is then stored and announced
  // unchanged.
  SaveDockOrdering();
  RaiseOnDockOrderChanged();
}

void UserSettings::MoveDockItemToRight(DockFunctionType dockFunctionType, int32_t countInactiveToRight) {
  auto it = std::find(DockOrder.begin(), DockOrder.end(), dockFunctionType);
  if (it == DockOrder.end()) return;
  const size_t i = static_cast<size_t>(it - DockOrder.begin());
  // Cannot wrap below zero, since finding the button proves the list is not empty.
  const size_t last = DockOrder.size() - 1;
  if (i < last) {
    // Limited to the places left on the right: with last = 12, i = 11 and three inactive buttons,
    // the smaller of 1 and 4 gives one step. The end of the rotated range, i + steps + 1,
    // therefore never passes the end of the list.
    const size_t steps = std::min<size_t>(last - i, 1 + static_cast<size_t>(std::max(countInactiveToRight, 0)));
    // The mirror of the left move: the button goes behind those it passes, so X A B becomes A B X.
    std::rotate(DockOrder.begin() + static_cast<std::ptrdiff_t>(i), DockOrder.begin() + static_cast<std::ptrdiff_t>(i + 1),
                DockOrder.begin() + static_cast<std::ptrdiff_t>(i + steps + 1));
  }
  SaveDockOrdering();
  RaiseOnDockOrderChanged();
}
