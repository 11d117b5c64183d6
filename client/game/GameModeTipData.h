#pragma once
// One tip about the current game mode: the line shown in the lobby, and the title and text of
// its expanded description.

#include <string>

struct GameModeTipData {
  std::string TipLine;
  std::string TipTitle;
  std::string TipDesription;
  bool operator==(const GameModeTipData&) const = default;
};
