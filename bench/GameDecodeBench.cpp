// Decode throughput of game streams, each beside a plain copy of the same bytes.
//
// The busy second: what a client receives in one busy second of a 15-player day, 14 players
// walking (each step relayed as an avatar observation, 50 a second each), with chat, typing
// marks, votes and a trial; server-to-client kinds only. It is read the way a connection reads
// it, one clock reading per poll (60 polls a second) handed to the messages of that poll.
//
// The mixed stream is drawn, with fixed weights and a fixed seed, from filled messages of the kinds a
// game server sends most (avatar and state observations, chat-log lines, chat-like lines, trial
// and death events, cinematics), with a share of every other type the client takes from the
// server as the factory makes it. Kinds only the client sends (moves, menu choices, chat) are
// left out: the client never decodes them.

#include <benchmark/benchmark.h>

#include <cstring>
#include <functional>
#include <random>
#include <vector>

#include "bench/AllocationCounter.h"
#include "client/game/GameMessageRoutes.h"
#include "platform/core/Clock.h"
#include "protocol/game/MessageFactory.h"
#include "protocol/game/Messages.h"
#include "rules/observations/GameObservations.h"
#include "rules/observations/PlayerObservations.h"
#include "rules/observations/ZireObservations.h"

namespace {

struct Stream {
  std::vector<SharedBytes> packets;
  size_t totalBytes = 0;
};

using Maker = std::function<std::unique_ptr<GameMessage>(std::mt19937&)>;

struct Kind {
  int weight;
  Maker make;
};

std::string Words(std::mt19937& rng, int count) {
  static const char* const words[] = {"sheriff", "is",   "lying", "vote", "guilty", "I",      "saw",
                                      "them",    "visit", "2",    "last", "night",  "[[@3]]", "town"};
  std::string s;
  for (int i = 0; i < count; ++i) {
    if (i) s += ' ';
    s += words[rng() % std::size(words)];
  }
  return s;
}

// A type the game's client takes from the server: one with a row in the client's route table.
// The chat row only warns that chat goes the other way.
bool FromServer(MessageType type) { return FindGameMessageRoute(type) != nullptr && type != MessageType::CHAT; }

std::vector<Kind> Kinds() {
  std::vector<Kind> kinds;
  kinds.push_back({30, [](std::mt19937& rng) -> std::unique_ptr<GameMessage> {
                     auto o = std::make_shared<AvatarObservation>();
                     o->Data->playerPosition = static_cast<int32_t>(rng() % 15);
                     o->Data->guid = static_cast<int32_t>(rng());
                     o->Data->zoneId = static_cast<int32_t>(rng() % 12);
                     o->Data->location = Location(static_cast<float>(rng() % 500) / 10.0f, 0.0f, 3.5f);
                     o->Data->moving = true;
                     return std::make_unique<ObservationMessage>(ObservationStatus::UPDATED, o);
                   }});
  kinds.push_back({6, [](std::mt19937& rng) -> std::unique_ptr<GameMessage> {
                     auto o = std::make_shared<PlayerVotingObservation>();
                     o->Data->playerPosition = static_cast<int32_t>(rng() % 15);
                     o->Data->targetPosition = static_cast<int32_t>(rng() % 15);
                     return std::make_unique<ObservationMessage>(ObservationStatus::UPDATED, o);
                   }});
  kinds.push_back({4, [](std::mt19937& rng) -> std::unique_ptr<GameMessage> {
                     auto o = std::make_shared<GameInfoObservation>();
                     o->Data->gamePhase = GamePhase::PLAY;
                     o->Data->playPhase = static_cast<PlayPhase>(rng() % 23);
                     o->Data->playPhaseTimeRemaining = 30.0f;
                     return std::make_unique<ObservationMessage>(ObservationStatus::UPDATED, o);
                   }});
  kinds.push_back({14, [](std::mt19937& rng) -> std::unique_ptr<GameMessage> {
                     return std::make_unique<ChatLogMessage>(std::make_shared<ChatLogChatMessageEntry>(
                         static_cast<int32_t>(rng() % 15), true, Words(rng, 2 + rng() % 20)));
                   }});
  kinds.push_back({4, [](std::mt19937& rng) -> std::unique_ptr<GameMessage> {
                     auto e = std::make_shared<ChatLogTargetSelectionFeedbackEntry>();
                     e->currentRole = Role::SHERIFF;
                     e->playerNumber1 = static_cast<int32_t>(rng() % 15);
                     e->menuChoiceType = MenuChoiceType::NightAbility;
                     return std::make_unique<ChatLogMessage>(e);
                   }});
  kinds.push_back({1, [](std::mt19937& rng) -> std::unique_ptr<GameMessage> {
                     auto e = std::make_shared<AttackedCinematicEntry>();
                     e->Data.attackedPosition = static_cast<int32_t>(rng() % 15);
                     e->Data.attackerRole = Role::VETERAN;
                     return std::make_unique<PlayCinematicMessage>(e);
                   }});
  kinds.push_back({4, [](std::mt19937& rng) -> std::unique_ptr<GameMessage> {
                     return std::make_unique<WhisperMessage>(static_cast<uint8_t>(rng() % 15), Words(rng, 3 + rng() % 12));
                   }});
  kinds.push_back({4, [](std::mt19937& rng) -> std::unique_ptr<GameMessage> {
                     return std::make_unique<ChatStatusMessage>(static_cast<uint8_t>(rng() % 15), ChatStatus::TYPING);
                   }});
  kinds.push_back({4, [](std::mt19937& rng) -> std::unique_ptr<GameMessage> {
                     return std::make_unique<JudgmentVoteMessage>(static_cast<int32_t>(rng() % 15), false,
                                                                  JudgmentVote::JudgmentVoteEnum::GUILTY, false, 1);
                   }});
  kinds.push_back({3, [](std::mt19937& rng) -> std::unique_ptr<GameMessage> {
                     return std::make_unique<TrialStateMessage>(TrialData(static_cast<int32_t>(rng() % 15), -1, TrialPhase::DEFENSE,
                                                                          20.0f, TrialVerdict::NONE, false));
                   }});
  kinds.push_back({2, [](std::mt19937& rng) -> std::unique_ptr<GameMessage> {
                     KillRecord r;
                     r.playerId = static_cast<uint8_t>(rng() % 15);
                     r.playerRole = Role::SHERIFF;
                     r.killedByReasons = {KilledByReason::COVEN_ATTACKED};
                     r.dayNumber = 2;
                     return std::make_unique<KillRecordMessage>(r);
                   }});
  kinds.push_back({2, [](std::mt19937& rng) -> std::unique_ptr<GameMessage> {
                     return std::make_unique<LastWillMessage>(static_cast<uint8_t>(rng() % 15), Words(rng, 40 + rng() % 80));
                   }});
  kinds.push_back({2, [](std::mt19937& rng) -> std::unique_ptr<GameMessage> {
                     return std::make_unique<GeneralNotificationMessage>(uint8_t{4}, true, "GUI_NOTIFICATION_" + std::to_string(rng() % 40));
                   }});
  // Every other type the client takes from the server, as the factory makes it.
  kinds.push_back({3, [](std::mt19937& rng) -> std::unique_ptr<GameMessage> {
                     static const std::vector<MessageType> types = [] {
                       std::vector<MessageType> fromServer;
                       for (MessageType t : MessageFactory::GetMessageTypes())
                         if (FromServer(t)) fromServer.push_back(t);
                       return fromServer;
                     }();
                     return MessageFactory::Create(types[rng() % types.size()]);
                   }});
  return kinds;
}

const Stream& MixedStream() {
  static const Stream stream = [] {
    Stream s;
    const std::vector<Kind> kinds = Kinds();
    std::vector<int> weights;
    for (const Kind& k : kinds) weights.push_back(k.weight);
    std::discrete_distribution<size_t> pick(weights.begin(), weights.end());
    std::mt19937 rng(7);
    while (s.packets.size() < 4096) {
      auto m = kinds[pick(rng)].make(rng);
      auto bytes = std::make_shared<const ByteArray>(m->Write());
      // A default carrier without its record (an observation message without an
      // observation) does not decode; draw again.
      bool ok = false;
      MessageFactory::ReadMessage(bytes, nullptr, ok, 0);
      if (!ok) continue;
      s.totalBytes += bytes->size();
      s.packets.push_back(std::move(bytes));
    }
    return s;
  }();
  return stream;
}

// ---- The busy second ----

constexpr int kPollsPerSecond = 60;

struct BusySecond {
  // The messages of each poll, in order.
  std::vector<std::vector<SharedBytes>> polls;
  size_t messages = 0;
  size_t totalBytes = 0;
};

std::unique_ptr<GameMessage> Avatar(std::mt19937& rng, int player) {
  auto o = std::make_shared<AvatarObservation>();
  o->Data->playerPosition = player;
  o->Data->guid = 1000 + player;
  o->Data->zoneId = static_cast<int32_t>(rng() % 12);
  o->Data->location = Location(static_cast<float>(rng() % 500) / 10.0f, 0.0f, static_cast<float>(rng() % 300) / 10.0f);
  o->Data->moving = true;
  return std::make_unique<ObservationMessage>(ObservationStatus::UPDATED, o);
}

const BusySecond& TheBusySecond() {
  static const BusySecond second = [] {
    BusySecond s;
    std::mt19937 rng(15);
    s.polls.resize(kPollsPerSecond);
    const auto add = [&](int poll, std::unique_ptr<GameMessage> m) {
      auto bytes = std::make_shared<const ByteArray>(m->Write());
      s.totalBytes += bytes->size();
      ++s.messages;
      s.polls[static_cast<size_t>(poll)].push_back(std::move(bytes));
    };
    for (int poll = 0; poll < kPollsPerSecond; ++poll) {
      // 14 walkers at 50 steps a second: 700 avatar observations spread over the polls.
      for (int player = 1; player <= 14; ++player)
        if ((poll * 5 + player) % 6 != 0) add(poll, Avatar(rng, player));
      // The chat of a heated day: a line every third poll, typing marks, a whisper now and then.
      if (poll % 3 == 0)
        add(poll, std::make_unique<ChatLogMessage>(std::make_shared<ChatLogChatMessageEntry>(
                      static_cast<int32_t>(rng() % 15), true, Words(rng, 3 + static_cast<int>(rng() % 15)))));
      if (poll % 4 == 1) add(poll, std::make_unique<ChatStatusMessage>(static_cast<uint8_t>(rng() % 15), ChatStatus::TYPING));
      if (poll % 20 == 7) add(poll, std::make_unique<WhisperMessage>(static_cast<uint8_t>(rng() % 15), Words(rng, 6)));
      // The votes that put a player on trial, then the trial and its judgment votes.
      if (poll % 4 == 2) {
        auto o = std::make_shared<PlayerVotingObservation>();
        o->Data->playerPosition = static_cast<int32_t>(rng() % 15);
        o->Data->targetPosition = 3;
        add(poll, std::make_unique<ObservationMessage>(ObservationStatus::UPDATED, o));
      }
      if (poll == 30 || poll == 45)
        add(poll, std::make_unique<TrialStateMessage>(
                      TrialData(3, -1, poll == 30 ? TrialPhase::DEFENSE : TrialPhase::VOTING, 20.0f, TrialVerdict::NONE, false)));
      if (poll > 45 && poll % 2 == 0)
        add(poll, std::make_unique<JudgmentVoteMessage>(static_cast<int32_t>(rng() % 15), false,
                                                        JudgmentVote::JudgmentVoteEnum::GUILTY, false, 1));
      if (poll % 15 == 0) {
        auto o = std::make_shared<GameInfoObservation>();
        o->Data->gamePhase = GamePhase::PLAY;
        o->Data->playPhase = static_cast<PlayPhase>(poll / 15);
        o->Data->playPhaseTimeRemaining = 30.0f - static_cast<float>(poll) / 2.0f;
        add(poll, std::make_unique<ObservationMessage>(ObservationStatus::UPDATED, o));
      }
    }
    return s;
  }();
  return second;
}

// Rates over the measured time (CPU time, as the benchmark reports it); the time per message
// is printed in seconds ("65n" is 65 ns).
void SetSecondCounters(benchmark::State& state, const BusySecond& s, uint64_t allocations) {
  const double messages = static_cast<double>(state.iterations()) * static_cast<double>(s.messages);
  const double bytes = static_cast<double>(state.iterations()) * static_cast<double>(s.totalBytes);
  state.counters["messages"] = static_cast<double>(s.messages);
  state.counters["bytes_per_second"] = benchmark::Counter(bytes, benchmark::Counter::kIsRate);
  state.counters["messages_per_second"] = benchmark::Counter(messages, benchmark::Counter::kIsRate);
  state.counters["time_per_message"] =
      benchmark::Counter(messages, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  state.counters["allocations_per_message"] = static_cast<double>(allocations) / messages;
}

// The busy second decoded as a connection decodes it; fails the run when a message stops
// decoding or the count read differs from the count sent.
void BM_DecodeBusySecond(benchmark::State& state) {
  const BusySecond& s = TheBusySecond();
  size_t decoded = 0;
  uint64_t allocations = 0;
  for (auto _ : state) {
    const uint64_t allocationsBefore = bench::Allocations();
    for (const auto& poll : s.polls) {
      const platform::DateTime now = platform::CurrentClock().UtcNow();
      for (const auto& p : poll) {
        bool ok = false;
        auto m = MessageFactory::ReadMessage(p, nullptr, ok, 0, &now);
        decoded += ok ? 1 : 0;
        benchmark::DoNotOptimize(m);
      }
    }
    allocations += bench::Allocations() - allocationsBefore;
  }
  if (decoded != static_cast<size_t>(state.iterations()) * s.messages) {
    state.SkipWithError("some messages of the busy second did not decode");
    return;
  }
  SetSecondCounters(state, s, allocations);
}
BENCHMARK(BM_DecodeBusySecond);

// The same second through the packet form, as the game connection receives it.
void BM_DecodeBusySecondPackets(benchmark::State& state) {
  const BusySecond& s = TheBusySecond();
  size_t decoded = 0;
  uint64_t allocations = 0;
  NullLogger logger;
  for (auto _ : state) {
    const uint64_t allocationsBefore = bench::Allocations();
    for (const auto& poll : s.polls) {
      const platform::DateTime now = platform::CurrentClock().UtcNow();
      for (const auto& p : poll) {
        platform::net::PacketReader reader(p);
        bool ok = false;
        auto m = MessageFactory::ReadMessage(reader, logger, ok, false, &now);
        decoded += ok && reader.EndOfData() ? 1 : 0;
        benchmark::DoNotOptimize(m);
      }
    }
    allocations += bench::Allocations() - allocationsBefore;
  }
  if (decoded != static_cast<size_t>(state.iterations()) * s.messages) {
    state.SkipWithError("some packets of the busy second did not decode");
    return;
  }
  SetSecondCounters(state, s, allocations);
}
BENCHMARK(BM_DecodeBusySecondPackets);

// A copy of the busy second's bytes, message by message: the floor decoding is measured against.
void BM_CopyBusySecond(benchmark::State& state) {
  const BusySecond& s = TheBusySecond();
  std::vector<uint8_t> sink(4000);
  uint64_t copied = 0;
  for (auto _ : state) {
    for (const auto& poll : s.polls)
      for (const auto& p : poll) {
        std::memcpy(sink.data(), p->data(), p->size());
        copied += p->size();
        benchmark::ClobberMemory();
      }
  }
  if (copied != static_cast<uint64_t>(state.iterations()) * s.totalBytes) {
    state.SkipWithError("the copy missed bytes");
    return;
  }
  SetSecondCounters(state, s, 0);
}
BENCHMARK(BM_CopyBusySecond);


// ---- Chat lines ----

// The chat lines of a heated day, as the busy second draws them (3 to 17 words): time and heap
// allocations per line decoded. A line's text longer than fits in place needs its own block.
void BM_DecodeChatLines(benchmark::State& state) {
  static const std::vector<SharedBytes> lines = [] {
    std::vector<SharedBytes> out;
    std::mt19937 rng(21);
    for (int i = 0; i < 256; ++i) {
      ChatLogMessage m(std::make_shared<ChatLogChatMessageEntry>(static_cast<int32_t>(rng() % 15), true,
                                                                  Words(rng, 3 + static_cast<int>(rng() % 15))));
      out.push_back(std::make_shared<const ByteArray>(m.Write()));
    }
    return out;
  }();
  size_t decoded = 0;
  uint64_t allocations = 0;
  for (auto _ : state) {
    const uint64_t before = bench::Allocations();
    for (const auto& p : lines) {
      bool ok = false;
      auto m = MessageFactory::ReadMessage(p, nullptr, ok, 0);
      const auto* line = ok ? dynamic_cast<const ChatLogMessage*>(m.get()) : nullptr;
      decoded += line && dynamic_cast<const ChatLogChatMessageEntry*>(line->entry.get()) ? 1 : 0;
      benchmark::DoNotOptimize(m);
    }
    allocations += bench::Allocations() - before;
  }
  if (decoded != static_cast<size_t>(state.iterations()) * lines.size()) {
    state.SkipWithError("some chat lines did not decode to chat lines");
    return;
  }
  const double count = static_cast<double>(state.iterations()) * static_cast<double>(lines.size());
  state.counters["allocations_per_line"] = static_cast<double>(allocations) / count;
  state.counters["time_per_line"] = benchmark::Counter(count, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_DecodeChatLines);

// ---- The mixed stream ----

void BM_DecodeMixedStream(benchmark::State& state) {
  const Stream& s = MixedStream();
  size_t failed = 0;
  for (auto _ : state) {
    for (const auto& p : s.packets) {
      bool ok = false;
      auto m = MessageFactory::ReadMessage(p, nullptr, ok, 0);
      failed += ok ? 0 : 1;
      benchmark::DoNotOptimize(m);
    }
  }
  // A stream that does not decode measures the refusal path, not decoding.
  if (failed > 0) state.SkipWithError("some messages of the stream did not decode");
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * s.packets.size()));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * s.totalBytes));
}
BENCHMARK(BM_DecodeMixedStream);

void BM_DecodePacketReaderPath(benchmark::State& state) {
  const Stream& s = MixedStream();
  size_t failed = 0;
  for (auto _ : state) {
    for (const auto& p : s.packets) {
      platform::net::PacketReader reader(p);
      bool ok = false;
      NullLogger logger;
      auto m = MessageFactory::ReadMessage(reader, logger, ok, false);
      failed += ok ? 0 : 1;
      benchmark::DoNotOptimize(m);
    }
  }
  if (failed > 0) state.SkipWithError("some packets of the stream did not decode");
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * s.packets.size()));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * s.totalBytes));
}
BENCHMARK(BM_DecodePacketReaderPath);

void BM_MemcpyBaseline(benchmark::State& state) {
  const Stream& s = MixedStream();
  std::vector<uint8_t> sink(4000);
  for (auto _ : state) {
    for (const auto& p : s.packets) {
      std::memcpy(sink.data(), p->data(), p->size());
      benchmark::ClobberMemory();
    }
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * s.packets.size()));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * s.totalBytes));
}
BENCHMARK(BM_MemcpyBaseline);

}  // namespace
