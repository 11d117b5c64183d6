// Decode throughput of a stream of mixed game messages, beside a plain copy of the same bytes.
// Every message class in the factory contributes default and filled instances, so the stream
// grows more realistic as message bodies are added.

#include <benchmark/benchmark.h>

#include <cstring>
#include <random>
#include <vector>

#include "protocol/game/MessageFactory.h"
#include "protocol/game/Messages.h"

namespace {

struct Stream {
  std::vector<SharedBytes> packets;
  size_t totalBytes = 0;
};

const Stream& MixedStream() {
  static const Stream stream = [] {
    Stream s;
    std::vector<std::unique_ptr<GameMessage>> samples;
    for (MessageType t : MessageFactory::GetMessageTypes()) samples.push_back(MessageFactory::Create(t));
    samples.push_back(std::make_unique<ConnectMessage>("5f0c2a7e-4f5b-4c1e-9a3e-2b7d9c1e8f00", "SomePlayer", false));
    samples.push_back(std::make_unique<LoginMessage>(4, 37, "QWERTY", GameType::Classic));
    std::mt19937 rng(7);
    for (int i = 0; i < 4096; ++i) {
      auto& m = samples[rng() % samples.size()];
      auto bytes = std::make_shared<const ByteArray>(m->Write());
      s.totalBytes += bytes->size();
      s.packets.push_back(std::move(bytes));
    }
    return s;
  }();
  return stream;
}

void BM_DecodeMixedStream(benchmark::State& state) {
  const Stream& s = MixedStream();
  for (auto _ : state) {
    for (const auto& p : s.packets) {
      bool ok = false;
      auto m = MessageFactory::ReadMessage(p, nullptr, ok, 0);
      benchmark::DoNotOptimize(m);
    }
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * s.packets.size()));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * s.totalBytes));
}
BENCHMARK(BM_DecodeMixedStream);

void BM_DecodePacketReaderPath(benchmark::State& state) {
  const Stream& s = MixedStream();
  for (auto _ : state) {
    for (const auto& p : s.packets) {
      platform::net::PacketReader reader(p);
      bool ok = false;
      struct Null final : ILogger {
        std::string TimeStampedLoggingPrefix() const override { return {}; }
        ILogger& Init(std::string_view) override { return *this; }
        ILogger& ChangePrefix(std::string_view) override { return *this; }
        void Log(std::string_view) override {}
        void LogVerbose(std::string_view) override {}
        void LogWarning(std::string_view) override {}
        void LogError(std::string_view) override {}
        void LogException(const std::exception&) override {}
      } logger;
      auto m = MessageFactory::ReadMessage(reader, logger, ok, false);
      benchmark::DoNotOptimize(m);
    }
  }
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
