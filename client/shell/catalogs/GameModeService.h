#pragma once
// The display data of each game mode (banner and menu texts, picture) and the default role list
// of each. Nothing waits for this service to be ready: it is used once preloaded.

#include <optional>
#include <string>
#include <vector>

#include "client/shell/ServiceBase.h"
#include "rules/decks/RoleListData.h"
#include "rules/records/GamePhases.h"

struct GameModeDisplayData {
  GameType gameType = GameType::None;
  std::string bannerL10n;
  std::string menuL10n;
  std::string sprite;  // content key of the picture
};

// The catalog "GameModeData".
struct GameModeData {
  std::vector<GameModeDisplayData> displayData;
  RoleListDataCollection roleListDataCollection;
  static std::optional<GameModeData> FromCatalog(const nlohmann::json& json);
};

class GameModeService : public ServiceBase {
 public:
  int64_t Preload() override;

  // The first entry of the game type, in list order, or null.
  const GameModeDisplayData* GetGameModeDisplayData(GameType gameType) const;
  const RoleListData* GetRoleListData(GameType gameType) const;

  std::optional<GameModeData> gameModeData;
};
