// The game model under the message stream of a whole 15-player game: the lobby snapshot,
// names, role reveal, four days (discussion with chat, voting, a trial with judgment votes)
// and four nights with deaths, the results and the return to the lobby, with the town's
// movement as sequenced avatar observations throughout.
//
//   BM_WholeGame       the whole stream into a fresh model: messages per second
//   BM_FrameAtGameRate one frame's share of the stream at the game's real pace (the stream
//                      spread over its play time at 60 frames a second): time per frame
//
// Both fail the run when the model turned a message away or does not end where the stream
// leaves it (back in the lobby, its own seat known, the 15 players named): a stream the model
// ignores would otherwise time how fast it ignores it.

#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

#include "client/game/CastService.h"
#include "client/game/GameObservations.h"
#include "client/game/GameSimulation.h"
#include "client/game/InteractablesService.h"
#include "protocol/game/Messages.h"

namespace {

using platform::net::DeliveryMethod;

struct Packet {
  std::shared_ptr<GameMessage> message;
  DeliveryMethod delivery = DeliveryMethod::ReliableOrdered;
};

struct Stream {
  std::vector<Packet> packets;
  double playSeconds = 0;  // how long the game takes at its real pace
};

class StreamBuilder {
 public:
  Stream stream;

  template <typename T, typename Fill>
  void Observe(ObservationStatus status, Fill fill, DeliveryMethod delivery = DeliveryMethod::ReliableOrdered) {
    auto observation = std::make_shared<T>();
    fill(*observation->Data);
    stream.packets.push_back({std::make_shared<ObservationMessage>(status, observation), delivery});
  }
  void Send(std::shared_ptr<GameMessage> message) { stream.packets.push_back({std::move(message)}); }

  void Phase(GamePhase game, PlayPhase play, float seconds) {
    Observe<GameInfoObservation>(ObservationStatus::UPDATED, [&](GameInfo& d) {
      d.gamePhase = game;
      d.playPhase = play;
      d.playPhaseTimeRemaining = seconds;
    });
    // The town moves while the phase lasts: each player about ten times a second.
    const int moves = static_cast<int>(seconds * 10);
    for (int m = 0; m < moves; ++m) {
      for (int32_t p = 0; p < 15; ++p) {
        Observe<AvatarObservation>(
            ObservationStatus::UPDATED,
            [&](AvatarState& d) {
              d.guid = 100 + p;
              d.playerPosition = p;
              d.location.x = static_cast<float>(rng_() % 100);
              d.moving = true;
            },
            DeliveryMethod::Sequenced);
      }
    }
    stream.playSeconds += seconds;
  }

  void Chat(int lines) {
    for (int i = 0; i < lines; ++i) {
      auto entry = std::make_shared<ChatLogChatMessageEntry>(static_cast<int32_t>(rng_() % 15), true,
                                                            "I saw them visit " + std::to_string(rng_() % 15));
      entry->showInChat = true;
      entry->showInChatLog = true;
      Send(std::make_shared<ChatLogMessage>(entry));
    }
  }

  // The lobby's phase first, then its players and avatars.
  void Lobby(ObservationStatus status) {
    Observe<GameInfoObservation>(status, [](GameInfo& d) { d.gamePhase = GamePhase::LOBBY; });
    Observe<OwnInfoObservation>(ObservationStatus::STARTED, [](OwnInfo& d) { d.myPosition = 3; });
    for (int32_t p = 0; p < 15; ++p) {
      Observe<DiscussionPlayerObservation>(ObservationStatus::UPDATED, [&](DiscussionPlayerState& d) {
        d.position = p;
        d.valid = d.alive = d.connected = true;
        d.gameName = "Player" + std::to_string(p);
      });
      Observe<PlayerCustomizationSelectionsObservation>(ObservationStatus::UPDATED,
                                                        [&](PlayerCustomizationSelections& d) { d.playerPosition = p; });
      Observe<AvatarObservation>(ObservationStatus::STARTED, [&](AvatarState& d) {
        d.guid = 100 + p;
        d.playerPosition = p;
      });
    }
    stream.playSeconds += 30;
  }

  Stream Build() {
    Send(std::make_shared<CapabilitiesMessage>(Capability::START | Capability::MOVE));
    Lobby(ObservationStatus::STARTED);
    Chat(20);
    Phase(GamePhase::PICK_NAMES, PlayPhase::NONE, 15);
    Phase(GamePhase::ROLE_REVEAL, PlayPhase::NONE, 10);
    for (int32_t p = 0; p < 15; ++p) {
      Observe<PlayerIdentityObservation>(ObservationStatus::STARTED, [&](PlayerIdentityData& d) {
        d.position = p;
        d.role = static_cast<Role>(1 + p);
      });
    }
    for (int day = 1; day <= 4; ++day) {
      Phase(GamePhase::PLAY, PlayPhase::WHO_DIED_AND_HOW, 10);
      Phase(GamePhase::PLAY, PlayPhase::DISCUSSION, 45);
      Chat(80);
      Phase(GamePhase::PLAY, PlayPhase::VOTING, 30);
      for (int32_t p = 0; p < 15; ++p) {
        Observe<PlayerVotingObservation>(ObservationStatus::UPDATED, [&](PlayerVotingState& d) {
          d.playerPosition = p;
          d.targetPosition = day;
        });
      }
      Phase(GamePhase::PLAY, PlayPhase::TRIAL, 20);
      TrialData trial;
      trial.defendantPosition = day;
      trial.trialPhase = TrialPhase::VOTING;
      Send(std::make_shared<TrialStateMessage>(trial));
      for (int32_t p = 0; p < 15; ++p) {
        Send(std::make_shared<JudgmentVoteMessage>(p, false, JudgmentVote::JudgmentVoteEnum::GUILTY, false, 1));
      }
      Chat(20);
      Phase(GamePhase::PLAY, PlayPhase::NIGHT, 30);
      for (int32_t p = 0; p < 15; ++p) {
        Observe<MenuChoiceObservation>(ObservationStatus::UPDATED, [&](MenuChoiceState& d) {
          d.choiceType = MenuChoiceType::NightAbility;
          d.choices = {p};
        });
      }
      KillRecord record;
      record.playerId = static_cast<uint8_t>(day + 5);
      Send(std::make_shared<KillRecordMessage>(record));
      Observe<DeadBodyObservation>(ObservationStatus::STARTED,
                                   [&](DeadBodyState& d) { d.playerPosition = static_cast<int8_t>(day + 5); });
    }
    Send(std::make_shared<GameResultsMessage>(GameResults{}));
    Phase(GamePhase::RESULTS, PlayPhase::NONE, 15);
    Lobby(ObservationStatus::STARTED);
    return stream;
  }

 private:
  std::mt19937 rng_{42};
};

const Stream& GameStream() {
  static const Stream stream = StreamBuilder().Build();
  return stream;
}

struct Model {
  CastService cast;
  InteractablesService interactables;
  std::unique_ptr<GameSimulation> sim;
  Model() {
    GameSimulationContext context;
    context.cast = &cast;
    context.interactables = &interactables;
    sim = std::make_unique<GameSimulation>(context);
  }
};

// Why the model's state is not the one the whole stream leaves; empty when it is.
std::string EndStateFault(const GameSimulation& sim) {
  const GameObservations& o = *sim.observations;
  if (o.gameInfo.Data->gamePhase != GamePhase::LOBBY) return "the model is not back in the lobby";
  if (o.ownInfoObservation.Data->myPosition != 3) return "the model lost its own position";
  for (int32_t p = 0; p < 15; ++p)
    if (o.discussionPlayers[static_cast<size_t>(p)].Data->gameName != "Player" + std::to_string(p))
      return "player " + std::to_string(p) + " has no name";
  return {};
}

void BM_WholeGame(benchmark::State& state) {
  const Stream& stream = GameStream();
  size_t refused = 0;
  std::string fault;
  for (auto _ : state) {
    Model model;
    for (const Packet& packet : stream.packets) refused += model.sim->HandleMessage(*packet.message, packet.delivery) ? 0 : 1;
    benchmark::DoNotOptimize(model.sim->chatMessages.Data().size());
    state.PauseTiming();
    if (fault.empty()) fault = EndStateFault(*model.sim);
    state.ResumeTiming();
  }
  if (refused > 0) fault = std::to_string(refused) + " messages were turned away";
  if (!fault.empty()) {
    state.SkipWithError(fault.c_str());
    return;
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * stream.packets.size()));
  state.counters["messages"] = static_cast<double>(stream.packets.size());
}
BENCHMARK(BM_WholeGame)->Unit(benchmark::kMillisecond);

void BM_FrameAtGameRate(benchmark::State& state) {
  const Stream& stream = GameStream();
  const double perFrame = static_cast<double>(stream.packets.size()) / (stream.playSeconds * 60.0);
  auto model = std::make_unique<Model>();
  size_t next = 0;
  double owed = 0;
  size_t refused = 0;
  std::string fault;
  for (auto _ : state) {
    owed += perFrame;
    while (owed >= 1.0) {
      if (next == stream.packets.size()) {
        state.PauseTiming();
        if (fault.empty()) fault = EndStateFault(*model->sim);
        model = std::make_unique<Model>();
        next = 0;
        state.ResumeTiming();
      }
      const Packet& packet = stream.packets[next++];
      refused += model->sim->HandleMessage(*packet.message, packet.delivery) ? 0 : 1;
      owed -= 1.0;
    }
  }
  // A run too short to reach the stream's end still checks the model took every message.
  if (refused > 0) fault = std::to_string(refused) + " messages were turned away";
  if (!fault.empty()) {
    state.SkipWithError(fault.c_str());
    return;
  }
  state.counters["messages_per_frame"] = perFrame;
  state.counters["play_seconds"] = stream.playSeconds;
}
BENCHMARK(BM_FrameAtGameRate)->Unit(benchmark::kMicrosecond);

}  // namespace
