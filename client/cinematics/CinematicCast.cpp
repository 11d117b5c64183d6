#include "client/cinematics/CinematicCast.h"

#include "client/cinematics/CinematicPlayer.h"
#include "client/game/CastService.h"
#include "client/game/GameServices.h"
#include "client/game/RichText.h"
#include "client/game/Gamewise.h"
#include "client/world/cast/CastWorld.h"
#include "client/world/cast/CharacterModel.h"
#include "client/world/cast/HxmCharacter.h"
#include "foundation/text/Replace.h"
#include "platform/core/Engine.h"
#include "platform/render/WorldRenderers.h"

namespace CinematicCast {

std::string NameOf(int32_t position) { return GameServices::Instance().Cast().GetPlayerName(position, false); }

int32_t SkinOf(int32_t position) { return Gamewise::GetSkinIdByPosition(position); }

HxmCharacter* CharacterAt(int32_t position) {
  CastWorld* cast = CastWorld::Current();
  return cast ? cast->GetCharacterByPosition(position) : nullptr;
}

void Tint(HxmCharacter* character, platform::Color color) {
  if (character && character->characterModel && character->characterModel->Character)
    character->characterModel->Character->SetColor(color);
}

void TintAt(int32_t position, platform::Color color) { Tint(CharacterAt(position), color); }

std::string Named(std::string text, int32_t position) {
  // The name is the player's own choice and the text goes to a rich-text label: escaped, it is
  // drawn as typed instead of opening markup of its own.
  return ReplaceAll(text, "%name%", RichText::EscapeMarkup(NameOf(position)));
}

}  // namespace CinematicCast

namespace CinematicTiming {

void CountDownUnlessPreviewing(CinematicPlayer& player) {
  player.totalDuration -= static_cast<float>(platform::Time::deltaTime());
  if (player.totalDuration <= 0 && !player.isEmulationMode) player.Cleanup();
}

}  // namespace CinematicTiming
