#pragma once
// The settings popup's decisions, as plain functions and small state classes that need no
// window: how a slider position maps to a stored volume and back, which quality level a slider
// value means, which rows a scene shows, the popup title, the texts of the leave and exit
// questions, where the player log lives, the chat preview line and the open/closed state of
// the drop-down lists. SettingsController wires them to its widgets.

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "rules/records/GamePhases.h"

namespace SettingsRules {

// The five views of the popup, in tab order.
enum class SettingsView : int32_t { SETTINGS = 0, CHAT = 1, HOTKEYS = 2, GAME_GUIDE = 3, TWITCH = 4 };

// ---- sound and graphics
// Sliders move on a square-root scale so the quiet end gets most of the travel: the stored
// volume is the square of the position, and anything below 0.001 is silence.
float VolumeFromSlider(float position);
float SliderFromVolume(float volume);
// The level a quality slider value stands for: the nearest whole number, halves to the even
// neighbour (2.5 is 2, 3.5 is 4).
int32_t QualityFromSlider(float value);

// ---- rows and title
struct Rows {
  bool returnHome = false;
  bool quit = true;
  bool deleteAccount = false;
  bool linkCode = false;
};
// Leaving a game only makes sense inside one; the account rows need a signed-in home side.
Rows RowsFor(bool isHomeScene, bool isGameScene);

// The title key of a view; empty for a number that names none.
std::string_view TitleKey(int32_t view);
// The localized title, then " - <size=80%>" and the account name when there is one.
std::string Title(std::string localizedTitle, std::string_view accountName);

// ---- the leave and exit questions
std::string_view ReturnHomeBlurbKey(GamePhase phase, bool alive, GameType type);
// Outside a game scene the plain text, whatever the last game was.
std::string_view ExitBlurbKey(bool inGameScene, GamePhase phase, bool alive, GameType type);

// ---- the player log
// The client's own log: "Player.log" in the folder the log was opened in; with no open log,
// "Player.log" in the persistent data folder.
std::filesystem::path PlayerLogPath(const std::filesystem::path& logFolder, const std::filesystem::path& persistentDataPath);

// ---- the chat preview
struct ChatPreviewChoices {
  int32_t speakerEffects = 2;
  int32_t playerEffects = 2;
  int32_t roleEffects = 0;
  bool useColors = true;   // the mention colours toggle as shown
  bool filterOn = true;    // the chat filter toggle as shown
};
inline constexpr std::string_view kSamplePlayerName = "Mara Quill";
// The preview line: the template with each placeholder replaced by its sample fragment.
std::string ChatPreview(std::string_view templateText, const ChatPreviewChoices& choices);

// ---- the drop-down lists of the chat view and the display-mode list
// At most one chat list is open; the blocker shows while one is. The display-mode list shares
// the blocker but a blocker click leaves it open.
class DropdownLists {
 public:
  enum List : int32_t { Font = 0, TextSize = 1, Speaker = 2, PlayerMentions = 3, RoleMentions = 4, Count = 5 };

  bool IsOpen(List list) const { return open_[list]; }
  bool DisplayModeOpen() const { return displayModeOpen_; }
  bool BlockerShown() const { return blocker_; }

  // A head click: the list flips; opening it closes the other chat lists.
  void HeadClick(List list);
  void DisplayModeHeadClick();
  // A value chosen in a list closes it and hides the blocker.
  void Chosen(List list);
  void DisplayModeChosen();
  // The blocker closes the first open chat list in list order; none when no chat list is open.
  std::optional<List> BlockerClick();
  void CloseAll();

 private:
  std::array<bool, Count> open_{};
  bool displayModeOpen_ = false;
  bool blocker_ = false;
};

}  // namespace SettingsRules
