#pragma once
// The world the chat and mention fuzz targets share, made once per process: an engine, a
// started game simulation in its play phase, and a chat mention engine over its seats. Each
// input names the seats anew, since names are text other players chose.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "client/game/GameObservations.h"
#include "client/game/GameServices.h"
#include "client/game/GameSimulation.h"
#include "client/ui/MentionsProvider.h"
#include "fuzz/FuzzQuietLog.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "rules/records/GamePhases.h"

namespace fuzzworld {

class World final : public IMentionPanelSeam {
 public:
  static World& Get() {
    static World world;
    return world;
  }

  // Seats 0..14 take the '\n'-separated names of `names` (account and game name alike); the
  // rest are emptied. The mention tables are rebuilt from them.
  void Seat(std::string_view names) {
    GameObservations& store = *GameServices::Instance().Sim().simulation()->observations;
    for (int32_t position = 0; position < GameObservations::kMaxPositions; ++position) {
      const size_t end = names.find('\n');
      const std::string name(names.substr(0, end));
      names = end == std::string_view::npos ? std::string_view() : names.substr(end + 1);
      DiscussionPlayerState& state = *store.discussionPlayers[static_cast<size_t>(position)].Data;
      state.position = position;
      state.valid = !name.empty();
      state.alive = position % 3 != 0;
      state.gameName = name;
      state.accountName = name;
    }
    mentions->RebuildTables(IMentionCodecSeam::kRebuildAll);
  }

  MentionsProvider& provider() { return *mentions; }
  IMentionsProviderSeam& mentionsProvider() override { return *mentions; }
  bool isOpen() const override { return false; }
  void Close() override {}

 private:
  World() {
    fuzzlog::Quiet();
    SimulationService& service = GameServices::Instance().Sim();
    service.Start();
    GameSimulation& game = *service.simulation();
    game.myPosition = 4;
    GameInfo& info = *game.observations->gameInfo.Data;
    info.gamePhase = GamePhase::PLAY;
    info.playPhase = PlayPhase::DISCUSSION;
    mentions = platform::GameObject::Create("Mentions").AddComponent<ChatMentionsProvider>();
    engine.RunFrame();  // starts the mention engine
  }

  platform::Engine engine;
  MentionsProvider* mentions = nullptr;
};

// The part of `input` before the first `separator` (all of it when there is none), and the rest.
inline std::string_view SplitOff(std::string_view& input, char separator) {
  const size_t at = input.find(separator);
  const std::string_view head = input.substr(0, at);
  input = at == std::string_view::npos ? std::string_view() : input.substr(at + 1);
  return head;
}

}  // namespace fuzzworld
