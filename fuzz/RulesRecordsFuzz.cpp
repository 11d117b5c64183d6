// Feeds outside bytes to every record of the rules model that reads its own body. The first
// byte picks the record; a read either succeeds and writes back exactly its byte count, or
// fails with DecodeError.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <span>

#include "foundation/codec/ByteCodec.h"
#include "rules/records/DeathRecords.h"
#include "rules/decks/HostOptions.h"
#include "rules/records/MenuChoiceExtraData.h"
#include "rules/records/TrialRecords.h"

namespace {

template <typename R>
void RoundTrip(R& record, ReadBuffer& reader) {
  try {
    record.ReadBody(reader);
  } catch (const DecodeError&) {
    return;
  }
  ByteArray bytes;
  WriteBuffer writer(bytes);
  record.WriteBody(writer);
  if (static_cast<int32_t>(bytes.size()) != record.GetByteCount()) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const std::span<const uint8_t> body(data + 1, size - 1);
  ReadBuffer reader(body, 0);
  switch (data[0] % 8) {
    case 0: { TrialData r; RoundTrip(r, reader); break; }
    case 1: { TrialExecutionerData r; RoundTrip(r, reader); break; }
    case 2: { ZeraMeetingInfo r; RoundTrip(r, reader); break; }
    case 3: { KillRecord r; RoundTrip(r, reader); break; }
    case 4: { PlayerDoom r; RoundTrip(r, reader); break; }
    case 5: { PreDiscussionInfoRecord r; RoundTrip(r, reader); break; }
    case 6: { GameResults r; RoundTrip(r, reader); break; }
    default: {
      if (body.empty()) break;
      HostOptions options;
      RoundTrip(options, reader);
      ReadBuffer again(body, 0);
      const auto type = static_cast<MenuChoiceExtraDataType>(again.ReadByte());
      if (auto extra = MenuChoiceExtraDataFactory::CreateExtraData(type)) RoundTrip(*extra, again);
      break;
    }
  }
  return 0;
}
