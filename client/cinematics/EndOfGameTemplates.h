#pragma once
// The templates of the victory scenes and the wrap-ups.

void RegisterEndOfGameTemplates();
