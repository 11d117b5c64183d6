/*
 * Works out what the settings popup stores and shows: volumes, quality level, visible rows, text
 * keys, the log path, the chat preview and which drop-down list is open. Apart from DropdownLists
 * these are plain functions of their arguments, so they can be called in any order. DropdownLists
 * keeps one flag per chat list, one for the display-mode list and one for the blocker behind them;
 * each click method updates the list flags first and then the blocker. The text functions return
 * keys for the caller to localize, not finished sentences.
 */
#include "client/home/settings/SettingsRules.h"

#include <cmath>

#include "foundation/text/Replace.h"

namespace SettingsRules {

namespace {

constexpr std::string_view kSpeakerIcon = "<color=white><sprite=\"Cast\" name=\"Skin0\"></color><indent=1.3em>";
constexpr std::string_view kSpeakerNumber =
    "<color=white><sprite=\"PlayerNumbers\" name=\"PlayerNumbers_6\"></color><indent=1.3em>";
constexpr std::string_view kPlayerMentionIcon = "<color=white><sprite=\"Cast\" name=\"Skin4\"></color><space=0.3em>";
constexpr std::string_view kPlayerMentionNumber =
    "<color=white><sprite=\"PlayerNumbers\" name=\"PlayerNumbers_15\"></color><space=0.1em>";
constexpr std::string_view kKeywordMentionWhite = "<color=white><b>Sus</b></color>";
constexpr std::string_view kKeywordMentionColored = "<color=#007AFF><b>Sus</b></color>";
constexpr std::string_view kRoleIcon = "<color=white><sprite=\"RoleIcons\" name=\"Role29\"></color><space=0.3em>";
constexpr std::string_view kRoleNameWhite = "<b><color=white>Hex Master</color></b>";
constexpr std::string_view kRoleNameColored = "<b><color=#B545FF>Hex Master</color></b>";

}  // namespace

// Squaring maps position 0.5 to volume 0.25. Position 0.03 gives 0.0009, which is under the cut
// and becomes exactly 0, while 0.04 gives 0.0016 and stays audible.
float VolumeFromSlider(float position) {
  const float volume = position * position;
  return volume < 0.001f ? 0.0f : volume;
}

// Inverse of VolumeFromSlider above its cut: 0.25 goes back to 0.5. Zero and negative volumes give
// 0, so the square root never sees a negative number.
float SliderFromVolume(float volume) { return volume <= 0.0f ? 0.0f : std::sqrt(volume); }

int32_t QualityFromSlider(float value) {
  // The default rounding mode of the floating-point environment is to nearest, ties to even.
  return static_cast<int32_t>(std::nearbyint(value));
}

// With both flags false only the quit row remains.
Rows RowsFor(bool isHomeScene, bool isGameScene) {
  Rows rows;
  rows.returnHome = isGameScene;
  rows.quit = true;
  rows.deleteAccount = isHomeScene || isGameScene;
  rows.linkCode = isHomeScene || isGameScene;
  return rows;
}

std::string_view TitleKey(int32_t view) {
  switch (view) {
    case 0: return "GUI_SETTINGS_HEADER";
    case 1: return "GUI_SETTINGS_CHAT_SETTINGS_TITLE";
    case 2: return "GUI_SETTINGS_HOTKEYS_HEADER";
    case 3: return "GUI_SETTINGS_GAME_GUIDE_HEADER";
    case 4: return "GUI_SETTINGS_TWITCH_HEADER";
    default: return {};
  }
}

std::string Title(std::string localizedTitle, std::string_view accountName) {
  if (!accountName.empty()) {
    localizedTitle += " - <size=80%>";
    localizedTitle += accountName;
  }
  return localizedTitle;
}

std::string_view ReturnHomeBlurbKey(GamePhase phase, bool alive, GameType type) {
  // The ranked test comes before the alive test, so a ranked game in PLAY gets the ranked text
  // whether the player is alive or dead.
  if (phase == GamePhase::PLAY && type == GameType::Ranked) return "GUI_SETTINGS_RETURN_HOME_RANKED_BLURB";
  if (phase == GamePhase::PLAY && alive) return "GUI_SETTINGS_RETURN_HOME_ALIVE_BLURB";
  return "GUI_SETTINGS_RETURN_HOME_BLURB";
}

std::string_view ExitBlurbKey(bool inGameScene, GamePhase phase, bool alive, GameType type) {
  if (inGameScene && phase == GamePhase::PLAY && type == GameType::Ranked) return "GUI_SETTINGS_EXIT_RANKED_BLURB";
  if (inGameScene && phase == GamePhase::PLAY && alive) return "GUI_SETTINGS_EXIT_ALIVE_BLURB";
  return "GUI_SETTINGS_EXIT_BLURB";
}

std::filesystem::path PlayerLogPath(const std::filesystem::path& logFolder, const std::filesystem::path& persistentDataPath) {
  if (!logFolder.empty()) return logFolder / "Player.log";
  return persistentDataPath / "Player.log";
}

std::string ChatPreview(std::string_view templateText, const ChatPreviewChoices& choices) {
  std::string text(templateText);
  const std::string whiteName = "<b><color=white>" + std::string(kSamplePlayerName) + "</color></b>";
  const std::string coloredName = "<b><color=#FCCE3B>" + std::string(kSamplePlayerName) + "</color></b>";
  // Effect 1 picks the icon and 2 the number; another value replaces the placeholder with nothing,
  // so no raw marker stays in the line. The passes run one after another on the same text, so a
  // sample fragment must not contain a later placeholder.
  text = ReplaceAll(text, "%speaker_image%",
                    choices.speakerEffects == 1 ? kSpeakerIcon : choices.speakerEffects == 2 ? kSpeakerNumber : "");
  text = ReplaceAll(text, "%player_image%",
                    choices.playerEffects == 1 ? kPlayerMentionIcon : choices.playerEffects == 2 ? kPlayerMentionNumber : "");
  text = ReplaceAll(text, "%player_name%", choices.useColors ? coloredName : whiteName);
  text = ReplaceAll(text, "%keyword%", choices.useColors ? kKeywordMentionColored : kKeywordMentionWhite);
  text = ReplaceAll(text, "%profanity%", choices.filterOn ? "gee golly" : "damn");
  text = ReplaceAll(text, "%role_image%", choices.roleEffects == 1 ? kRoleIcon : "");
  text = ReplaceAll(text, "%role_name%", choices.useColors ? kRoleNameColored : kRoleNameWhite);
  return text;
}

// ---- DropdownLists

void DropdownLists::HeadClick(List list) {
  // The new state is read before the fill, which clears this list's flag too. With Font open, a
  // click on Speaker leaves only Speaker open; a second click on Speaker closes it.
  const bool opening = !open_[list];
  if (opening) open_.fill(false);
  open_[list] = opening;
  blocker_ = opening;
}

void DropdownLists::DisplayModeHeadClick() {
  displayModeOpen_ = !displayModeOpen_;
  blocker_ = displayModeOpen_;
}

void DropdownLists::Chosen(List list) {
  open_[list] = false;
  blocker_ = false;
}

void DropdownLists::DisplayModeChosen() {
  displayModeOpen_ = false;
  blocker_ = false;
}

std::optional<DropdownLists::List> DropdownLists::BlockerClick() {
  for (int32_t i = 0; i < Count; ++i) {
    if (!open_[i]) continue;
    open_[i] = false;
    // The display-mode list may be open as well, and then the blocker has to stay for it.
    blocker_ = displayModeOpen_;
    return static_cast<List>(i);
  }
  return std::nullopt;
}

void DropdownLists::CloseAll() {
  open_.fill(false);
  displayModeOpen_ = false;
  blocker_ = false;
}

}  // namespace SettingsRules
