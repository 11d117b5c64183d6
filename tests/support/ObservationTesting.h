#pragma once
// Helpers for observation tests: write a kind and read it back through the factory, and show
// a kind's body as hex. Header only; include from tests that link zire_rules.

#include <gtest/gtest.h>

#include <memory>
#include <span>
#include <string>

#include "rules/observations/Observation.h"
#include "rules/observations/ObservationFactory.h"
#include "tests/support/Bytes.h"

namespace testsupport {

inline std::shared_ptr<const ByteArray> Share(ByteArray bytes) {
  return std::make_shared<const ByteArray>(std::move(bytes));
}

// The frame as the factory reads it, cast to the kind the test expects. Fails the test (and
// answers null) when the factory makes another kind or reports failure.
template <typename Kind>
std::unique_ptr<Kind> ReadKind(const ByteArray& frame) {
  bool success = false;
  std::unique_ptr<IObservation> read = ObservationFactory::ReadObservation(Share(frame), nullptr, success, 0);
  EXPECT_TRUE(success) << ToHex(frame);
  auto* kind = dynamic_cast<Kind*>(read.get());
  EXPECT_NE(kind, nullptr) << "factory made another kind for " << ToHex(frame);
  if (!success || !kind) return nullptr;
  read.release();
  return std::unique_ptr<Kind>(kind);
}

// Writes the observation, checks the frame against its announced size, and reads it back.
template <typename Kind>
std::unique_ptr<Kind> RoundTrip(Kind& written) {
  const ByteArray frame = written.Write();
  EXPECT_EQ(static_cast<int32_t>(frame.size()), written.GetTotalByteCount());
  EXPECT_EQ(static_cast<int32_t>(frame.size()), 3 + written.GetMessageBodyByteCount());
  return ReadKind<Kind>(frame);
}

// Round trip that compares the records (for kinds whose record has operator==).
template <typename Kind>
void ExpectRoundTrip(Kind& written) {
  auto read = RoundTrip(written);
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(*read->Data, *written.Data) << ToString(written.type());
}

// The body alone (frame without its two type bytes and its footer), as hex.
inline std::string BodyHex(ObservationBase& observation) {
  const ByteArray& frame = observation.Write();
  if (frame.size() < 3) return "<short frame>";
  return ToHex(std::span<const uint8_t>(frame).subspan(2, frame.size() - 3));
}

// A whole frame of `type` around the given body hex.
inline ByteArray Frame(ObservationType type, std::string_view bodyHex) {
  const auto t = static_cast<uint16_t>(type);
  ByteArray frame = {static_cast<uint8_t>(t & 0xFF), static_cast<uint8_t>(t >> 8)};
  const ByteArray body = Hex(bodyHex);
  frame.insert(frame.end(), body.begin(), body.end());
  frame.push_back(0);
  return frame;
}

}  // namespace testsupport
