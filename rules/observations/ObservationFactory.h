#pragma once
// Turns received observation bytes into the observation of the right kind, chosen by the
// type number in front of them. The table is built once, on first use, and never changes.

#include <cstdint>
#include <memory>

#include "foundation/codec/ByteCodec.h"
#include "foundation/logging/Logging.h"
#include "platform/core/TypeTable.h"
#include "rules/observations/Observation.h"

class ObservationFactory {
 public:
  using Creator = std::unique_ptr<IObservation> (*)();
  using Table = platform::TypeTable<ObservationType, Creator>;
  // The same rows making shared observations: object and count in one allocation.
  using SharedTable = platform::TypeTable<ObservationType, std::shared_ptr<IObservation> (*)()>;

  // One row per observation class, in type order; NONE and PLAYER_LOCATION have none.
  static const Table& Factory();

  // A new default observation of the type, or null when the type has no class.
  static std::unique_ptr<IObservation> Create(ObservationType type);

  // Reads the frame at `offset`. A type without a class: the error "ObservationFactory::
  // ReadObservation received an unhandled message type", null, success false. Otherwise the
  // new observation, also when its read failed (body refused or footer not 0: the warning
  // "Failed to read observation!" and success false); the caller decides by `success`.
  // The lines are logged only when a logger is given. Bytes that end early throw DecodeError
  // (the game message reader reports those); nothing outside the new object is touched.
  static std::unique_ptr<IObservation> ReadObservation(std::shared_ptr<const ByteArray> bytes, ILogger* logger,
                                                       bool& success, int32_t offset = 0);
  // The same for the frame [offset, end) inside larger bytes (a game message's), read in place
  // as if it had been cut out (IObservation::ReadFromWithin), into a shared observation.
  static std::shared_ptr<IObservation> ReadObservationWithin(const std::shared_ptr<const ByteArray>& bytes, ILogger* logger,
                                                             bool& success, int32_t offset, int32_t end);
};
