#pragma once
// The player list's templates on the ability-menu canvas: the panel with its filter tabs and
// effect popup, and its row. Plain coloured placeholder art.

#include <string_view>

#include "client/ui/GameCanvasTable.h"
#include "platform/core/GameObject.h"

inline constexpr std::string_view kPlayerListRowTemplateKey = "HxmAbilityPanelListItem";

void RegisterAbilityMenuTemplates();
void BuildAbilityMenuPanels(HudCanvas canvas, platform::GameObject& root);
