#pragma once
// The graveyard's list on the role-list-and-graveyard canvas, with its row and divider templates.

#include <string_view>

#include "client/hud/GameCanvasManager.h"
#include "platform/core/GameObject.h"

inline constexpr std::string_view kGraveyardItemTemplateKey = "GraveyardItem";
inline constexpr std::string_view kGraveyardDividerTemplateKey = "GraveyardLeftZeraDivider";

void RegisterGraveyardTemplates();
// Adds the graveyard to `canvas` when it is the graveyard's.
void BuildGraveyardPanels(HudCanvas canvas, platform::GameObject& root);
