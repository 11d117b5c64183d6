#pragma once
// Placeholder templates of the special-ability popups, one key per popup kind.

#include <string>

#include "client/roles/SpecialAbilityTemplates.h"

std::string SpecialAbilityPopupTemplateKey(SpecialAbilityPopupKind kind);
// Registers every popup template not yet registered.
void RegisterSpecialAbilityPopupTemplates();
