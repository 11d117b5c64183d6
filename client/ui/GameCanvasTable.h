/*
 * Expands one macro list twice, first into the HudCanvas enum and then into the kHudCanvases
 * array, so a canvas's enum value is also its index in the array. HudCanvasInfo relies on that
 * match to find a row without searching, and HudCanvasKey takes the row's name from there. The
 * table is constant and built at compile time, so it needs no setup and can be read at any moment.
 * A new canvas needs one new row in the list, and its place there matters.
 */
#pragma once
// The game scene's canvases: one table of every canvas with its template key, the rule group
// that decides when it exists and its GameCanvas appearance flags. Every screen folder names
// its canvases from here; when a canvas exists is the HUD's to decide (its canvas manager
// evaluates the rules), what a canvas holds is each folder's (see CanvasPanelRegistry.h).

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "client/ui/GameCanvas.h"

// The rule that handles a canvas; Start marks the canvases made once at start.
enum class HudCanvasRule : uint8_t {
  // The rows with this rule all carry kAlways, so once made they hide only for the admin scene or
  // the hide-all switch.
  Start,
  DevToggle,
  // Also covers PlayerListElementsCanvas, whose name does not mention the lobby.
  Lobby,
  Indicator,
  // Rows under this rule differ in their flags: the ability menu uses kHideDeaths, the jailor's
  // canvas kHidePlay, the header kHideCinematic. Sharing a rule therefore does not mean hiding
  // together.
  PlayPhase,
  Timer,
  PickNames,
  // Its canvas carries kAlways and stays up in the phase for which HideDuringWhoDied clears others
  // away.
  WhoDiedAndHow,
  Dock,
  // Of the two chat canvases only the pooled one has ShowAtEndGame, so only that one outlasts a
  // cinematic in the results.
  Chat,
  // Neither row has HideDuringTrial, which would blank these canvases in the very phase they
  // serve.
  Trial,
  PlayerPopup,
  RoleMenuPopup,
  KeywordMenuPopup,
  RoleCardPopup,
  RoleListPopup,
  // The banner's ShowAtEndGame comes without a Hide flag, so ShouldBeVisible does not confine it
  // to the results; that is left to this rule.
  Results,
  KeywordTooltip,
  GameModifierPopup,
  FriendsAndNotifications,
  GhostPlay,
  ReportPlayerPopup,
  AfkDetector,
};

// name, rule, GameCanvas appearance flags. Record order of the template records.
#define ZIRE_HUD_CANVASES(X)                                                                       \
  X(LobbyRoleDeckBuilderElementsCanvas, Lobby, kHideCinematic)                                     \
  X(LobbyRoleDeckElementsCanvas, Lobby, kHideCinematic)                                            \
  X(LobbyInfoElementsCanvas, Lobby, kHideCinematic)                                                \
  X(LobbyClassicElementsCanvas, Lobby, kHideCinematic)                                             \
  X(LobbyTimerElementsCanvas, Lobby, kHideCinematic)                                               \
  X(LobbyCustomizationElementsCanvas, Lobby, kHideCinematic)                                       \
  X(LobbyHouseIndicatorElementsCanvas, Indicator, kHidePlay)                                       \
  X(LobbyHouseOwnerElementsCanvas, Indicator, kHideCinematic)                                      \
  X(LobbyPreviousGameViewElementsCanvas, Lobby, kHideCinematic)                                    \
  X(PartyLobbyElementsCanvas, Lobby, kHideCinematic)                                               \
  X(AbilityMenuCanvas, PlayPhase, kHideDeaths)                                                     \
  X(RoleCardElementsCanvas, PlayPhase, kHideDeaths)                                                \
  X(RoleListAndGraveyardElementsCanvas, PlayPhase, kHideCinematic)                                 \
  X(TimerElementsCanvas, Timer, kHideCinematic)                                                    \
  X(DebugElementsCanvas, Start, kAlways)                                                           \
  X(DevElementsCanvas, DevToggle, kAlways)                                                         \
  X(PickNamesCanvas, PickNames, kHideCinematic)                                                    \
  X(PersistentElementsCanvas, Start, kAlways)                                                      \
  X(WhoDiedAndHowPhaseCanvas, WhoDiedAndHow, kAlways)                                              \
  X(DockElementsCanvas, Dock, kHideDeaths)                                                         \
  X(ChatElementsCanvas, Chat, kHideCinematic)                                                      \
  X(PooledChatElementsCanvas, Chat, kHideCinematic | GameCanvas::ShowAtEndGame)                    \
  X(TrialElementsCanvas, Trial, kHideCinematic)                                                    \
  X(JudgmentElementsCanvas, Trial, kHideCinematic)                                                 \
  X(HeaderElementsCanvas, PlayPhase, kHideCinematic)                                               \
  X(LastWillElementsCanvas, PlayPhase, kHideCinematic)                                             \
  X(DeathNoteElementsCanvas, PlayPhase, kHideCinematic)                                            \
  X(NotepadElementsCanvas, PlayPhase, kHideCinematic)                                              \
  X(PlayerListElementsCanvas, Lobby, kHideCinematic)                                               \
  X(JailorElementsCanvas, PlayPhase, kHidePlay)                                                    \
  X(YouDiedElementsCanvas, PlayPhase, kHideCinematic)                                              \
  X(PirateDuelElementsCanvas, PlayPhase, kHideCinematic)                                           \
  X(PlayerPopupElementsCanvas, PlayerPopup, kHideCinematic)                                        \
  X(RoleMenuPopupElementsCanvas, RoleMenuPopup, kHideCinematic)                                    \
  X(KeywordMenuPopupElementsCanvas, KeywordMenuPopup, kHideCinematic)                              \
  X(RoleCardPopupElementsCanvas, RoleCardPopup, kHideCinematic)                                    \
  X(RoleListPopupElementsCanvas, RoleListPopup, kHideCinematic)                                    \
  X(DockMenuPopupElementsCanvas, PlayPhase, kHideDeaths)                                           \
  X(EndGameBannerElementsCanvas, Results, GameCanvas::ShowAtEndGame)                               \
  X(AchievementsElementsCanvas, Start, kAlways)                                                    \
  X(TopBarFeedbackElementsCanvas, Start, kAlways)                                                  \
  X(KeywordTooltipElementsCanvas, KeywordTooltip, kHideCinematic)                                  \
  X(GameModifierPopupElementsCanvas, GameModifierPopup, kHideCinematic)                            \
  X(FriendsAndNotificationsElementsCanvas, FriendsAndNotifications, kHideCinematic)                \
  X(GhostPlayElementsCanvas, GhostPlay, kHideCinematic)                                            \
  X(ReportPlayerPopupElementsCanvas, ReportPlayerPopup, kAlways)                                   \
  X(AfkDetectorElementsCanvas, AfkDetector, kAlways)                                               \
  X(TooltipCanvas, Start, kAlways)                                                                 \
  X(SocialitePartyFXElementsCanvas, PlayPhase, kHideCinematic)

// Values follow the row order from 0, and HudLayout.cpp compares them to pick sorting orders.
// NotepadElementsCanvas is 27, the highest of the editor canvases, so PlayerListElementsCanvas at
// 28 and everything after it draws above the editors. Moving a row across that point changes what
// covers what.
enum class HudCanvas : uint8_t {
// Uses the name and drops the rest, so the flag constants can be declared further down.
#define ZIRE_HUD_CANVAS_ENUM(name, rule, flags) name,
  ZIRE_HUD_CANVASES(ZIRE_HUD_CANVAS_ENUM)
#undef ZIRE_HUD_CANVAS_ENUM
};

// One row of the table. It owns nothing: the name points to a string literal, which lives as long
// as the program.
struct HudCanvasEntry {
  HudCanvas canvas;
  const char* name;  // the desktop template's key; the phone one adds "Mobile" in front
  HudCanvasRule rule;
  // A combination of GameCanvas::AppearanceBehavior bits, in the form ShouldBeVisible takes.
  uint32_t appearanceBehavior;
};

namespace detail {
inline constexpr uint32_t kAlways = GameCanvas::Always;
inline constexpr uint32_t kHideCinematic = GameCanvas::HideDuringCinematics;
// 1 | 2 | 4 = 7, every Hide flag at once.
inline constexpr uint32_t kHidePlay =
    GameCanvas::HideDuringCinematics | GameCanvas::HideDuringTrial | GameCanvas::HideDuringWhoDied;
// The juror's own panels (the player list with the viewers' judgment feed, the role card, the
// dock) stay through the trial and make room only for the death announcements.
inline constexpr uint32_t kHideDeaths = GameCanvas::HideDuringCinematics | GameCanvas::HideDuringWhoDied;
}  // namespace detail

// The flags are worked out in a lambda called on the spot, because a using directive cannot stand
// inside a plain expression; it lets the rows write kHideCinematic without detail:: in front. The
// cast gives a bare enumerator and a combination the same type. The pooled chat's row, for
// example, ends up with 1 | 8 = 9.
inline constexpr std::array kHudCanvases = {
#define ZIRE_HUD_CANVAS_ENTRY(name, rule, flags) \
  HudCanvasEntry{HudCanvas::name, #name, HudCanvasRule::rule, [] { using namespace detail; return static_cast<uint32_t>(flags); }()},
    ZIRE_HUD_CANVASES(ZIRE_HUD_CANVAS_ENTRY)
#undef ZIRE_HUD_CANVAS_ENTRY
};
// Follows the number of rows by itself, since the array's size is deduced.
inline constexpr size_t kHudCanvasCount = kHudCanvases.size();

// The index is not checked, so the argument must be one of the enumerators, never a number cast
// from outside. The reference stays valid for the whole run.
inline const HudCanvasEntry& HudCanvasInfo(HudCanvas canvas) { return kHudCanvases[static_cast<size_t>(canvas)]; }
// The template key of a canvas in a layout.
std::string HudCanvasKey(HudCanvas canvas, bool phoneLayout);
// Stands outside the table: it has no HudCanvas value, rule or flags, and HudCanvasKey cannot
// produce it.
inline constexpr std::string_view kSettingsElementsCanvasKey = "SettingsElementsCanvas";
