// Splitting and parsing a burst of home frames, as the home socket receives them after sign-in:
// the stream is fed in reads of at most 4096 bytes, cut at every zero byte, and each frame is
// built into its message and dispatched by the connection service.

#include <benchmark/benchmark.h>

#include <random>
#include <string>
#include <vector>

#include "protocol/home/HomeFrameSplitter.h"
#include "protocol/home/HomeNetworkService.h"
#include "protocol/home/IncomingMessages.h"

namespace {

std::string UserInformationBody() {
  return R"({"AccountName":"SomePlayer","AccountID":123456,"UserLevel":1,"ZeraPoints":4500,"FriendsReferred":2,)"
         R"("UUID":"5f0c2a7e-4f5b-4c1e-9a3e-2b7d9c1e8f00","CharacterSelection":12,"CharacterSkinSelection":3,)"
         R"("HouseSelection":4,"MapSelection":1,"PetSelection":7,"LawnDecorationASelection":2,"LawnDecorationBSelection":5,)"
         R"("PathwaySelection":1,"WallpaperSelection":9,"FlooringSelection":3,"TrimSelection":2,"WallDecorationASelection":1,)"
         R"("WallDecorationBSelection":0,"WallDecorationCSelection":0,"FloorDecorationSelection":4,)"
         R"("CornerDecorationASelection":0,"CornerDecorationBSelection":1,"CornerDecorationCSelection":0,)"
         R"("CornerDecorationDSelection":2,"DeathAnimationSelection":6,"StreamerMode":false,"IncreaseScrollEquip1":0,)"
         R"("IncreaseScrollEquip2":0,"IncreaseScrollEquip3":11,"IncreaseScrollEquip4":0,"IncreaseScrollEquip5":0,)"
         R"("DecreaseScrollEquip1":0,"DecreaseScrollEquip2":3,"DecreaseScrollEquip3":0,"DecreaseScrollEquip4":0,)"
         R"("DecreaseScrollEquip5":0,"IsOffseason":false,"TrinketRoleSelection":14})";
}

struct Burst {
  std::vector<uint8_t> bytes;
  size_t frames = 0;

  // One frame as the home server writes it: the type byte, the JSON body, a zero byte.
  void Add(uint8_t type, const std::string& body) {
    bytes.push_back(type);
    bytes.insert(bytes.end(), body.begin(), body.end());
    bytes.push_back(0);
    ++frames;
  }
};

const Burst& SignInBurst() {
  static const Burst burst = [] {
    const std::vector<std::pair<uint8_t, std::string>> samples = {
        {1, R"({"Status":1,"SuspensionTime":0,"DeletionTime":0,"Reason":0,"Message":""})"},
        {3, R"({"Status":0})"},
        {9, UserInformationBody()},
        {24, R"({"Status":"Success","Reason":0,"IP":"127.0.0.1","Port":5055,"GameType":1})"},
        {4, R"({"Status":7})"},
    };
    Burst b;
    std::mt19937 rng(11);
    for (int i = 0; i < 2000; ++i) {
      const auto& [type, body] = samples[rng() % samples.size()];
      b.Add(type, body);
    }
    return b;
  }();
  return burst;
}

template <typename OnFrames>
void FeedInReads(Home::Services::HomeFrameSplitter& splitter, const Burst& b, OnFrames&& onFrames) {
  std::vector<SharedBytes> frames;
  for (size_t at = 0; at < b.bytes.size(); at += 4096) {
    const size_t n = std::min<size_t>(4096, b.bytes.size() - at);
    frames.clear();
    splitter.Feed(std::span<const uint8_t>(b.bytes).subspan(at, n), frames);
    onFrames(frames);
  }
}

void BM_SplitBurst(benchmark::State& state) {
  const Burst& b = SignInBurst();
  Home::Services::HomeFrameSplitter splitter(524800);
  for (auto _ : state) {
    FeedInReads(splitter, b, [](const std::vector<SharedBytes>& frames) { benchmark::DoNotOptimize(frames.data()); });
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * b.frames));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * b.bytes.size()));
}
BENCHMARK(BM_SplitBurst);

// Splits, parses and dispatches the burst once per iteration; fails the run unless every
// frame is dispatched.
void SplitParseAndDispatch(benchmark::State& state, const Burst& b) {
  Home::Services::HomeNetworkService service;
  service.Init(nullptr);
  int64_t handled = 0;
  auto sub = service.OnAnyMessage.Subscribe([&](const MessageBase&) { ++handled; });
  Home::Services::HomeFrameSplitter splitter(524800);
  for (auto _ : state) {
    FeedInReads(splitter, b, [&](const std::vector<SharedBytes>& frames) {
      for (const auto& f : frames) service.ProcessMessages(f);
    });
  }
  if (handled != static_cast<int64_t>(state.iterations() * b.frames)) {
    state.SkipWithError("a frame of the burst was not dispatched");
    return;
  }
  state.counters["frames"] = static_cast<double>(b.frames);
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * b.frames));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * b.bytes.size()));
}

void BM_SplitParseAndDispatchBurst(benchmark::State& state) { SplitParseAndDispatch(state, SignInBurst()); }
BENCHMARK(BM_SplitParseAndDispatchBurst);

// The sign-in burst as the home server sends it: the connection status and the login result,
// the one large account record, then the small frames of the account state, LoadHomePage last.
const Burst& RealSignIn() {
  static const Burst burst = [] {
    std::vector<std::pair<uint8_t, std::string>> frames = {
        {1, R"({"Status":1,"SuspensionTime":0,"DeletionTime":0,"Reason":0,"Message":""})"},
        {3, R"({"Status":0})"},
        {9, UserInformationBody()},
    };
    for (int i = 0; i < 24; ++i)
      frames.push_back({17, R"({"ZeraPoints":)" + std::to_string(500 + i) + R"(,"GhostPoints":0,"Source":0,"Type":)" +
                                (i % 2 ? "3" : "1") + "}"});
    frames.push_back({5, R"({"MapSelection":1})"});
    Burst b;
    for (const auto& [type, body] : frames) b.Add(type, body);
    return b;
  }();
  return burst;
}

// One sign-in as it arrives.
void BM_SignInBurst(benchmark::State& state) { SplitParseAndDispatch(state, RealSignIn()); }
BENCHMARK(BM_SignInBurst);

void BM_ParseUserInformation(benchmark::State& state) {
  const std::string body = "\x09" + UserInformationBody();
  const auto frame = std::make_shared<const ByteArray>(body.begin(), body.end());
  for (auto _ : state) {
    Home::Messages::Incoming::UserInformationMessage m(frame);
    benchmark::DoNotOptimize(m.Data);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * frame->size()));
}
BENCHMARK(BM_ParseUserInformation);

}  // namespace
