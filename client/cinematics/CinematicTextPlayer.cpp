/*
 * Replaces the shown text by clearing first, then adding one line.
 */
#include "client/cinematics/CinematicTextPlayer.h"

void CinematicTextPlayer::ShowText(const std::string& text) {
  Clear();
  AddLine(text);
}
