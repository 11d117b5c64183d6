#pragma once
// The lobby's player list on its canvas and the player popup's host on the popup canvas, with
// the row and popup templates they copy.

#include <string_view>

#include "client/hud/GameCanvasManager.h"
#include "platform/core/GameObject.h"

inline constexpr std::string_view kPlayerListPlayerItemKey = "Hud/PlayerList/PlayerItem";
inline constexpr std::string_view kPlayerListRecentItemKey = "Hud/PlayerList/RecentPlayerItem";
inline constexpr std::string_view kPlayerPopupTemplateKey = "Hud/PlayerPopup/PlayerPopup";

void RegisterPlayerListTemplates();
// Adds the player list or the popup host to `canvas` when it is theirs.
void BuildPlayerListPanels(HudCanvas canvas, platform::GameObject& root);
void RegisterPlayerPopupTemplates();
// The popup host with its popup template and the read-only will and death-note views.
void BuildPlayerPopupHost(platform::GameObject& root);
