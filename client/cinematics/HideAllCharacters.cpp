/*
 * Routes both moments through one helper, so the groups hidden at the start are exactly those
 * shown again on destruction.
 */
#include "client/cinematics/HideAllCharacters.h"

#include "client/cinematics/CinematicPlayer.h"

namespace {
void TintAll(platform::Color color) {
  CinematicPlayer::SetAllCharactersToColor(color);
  CinematicPlayer::SetAllPetsToColor(color);
  CinematicPlayer::SetAllBodiesToColor(color);
}
}  // namespace

void HideAllCharacters::Start() { TintAll(platform::Color::Clear()); }

void HideAllCharacters::OnDestroy() { TintAll(platform::Color::White()); }
