/*
 * Peeks the type number at the front of a frame, looks up the maker for that type, and lets the
 * new observation read its own body. Two tables come from the single class list AllKinds: one
 * makes unique observations for Create and ReadObservation, the other makes pooled shared ones for
 * ReadObservationWithin. Both readers follow the same path, which is peek, make, read, then report
 * through `success`. A new observation class has to be added to AllKinds, because that list is the
 * source of the rows in both tables.
 */
#include "rules/observations/ObservationFactory.h"

#include <algorithm>

#include "rules/observations/ChatAvailability.h"
#include "rules/observations/GameObservations.h"
#include "rules/observations/PlayerObservations.h"
#include "rules/observations/ZireObservations.h"

namespace {

using Table = ObservationFactory::Table;

// Carries a list of classes as template arguments and holds nothing itself. Passing an empty
// KindList object lets BuildTable and BuildSharedTable deduce the pack `Kinds...` from it.
template <typename... Kinds>
struct KindList {};

// Every observation class, in type order.
using AllKinds = KindList<OwnInfoObservation,
                          GameInfoObservation,
                          DaytimeObservation,
                          MapTriggerObservation,
                          PlayerIdentityObservation,
                          RoleDeckBuilderObservation,
                          LobbyObservation,
                          MoveTokenObservation,
                          DiscussionPlayerObservation,
                          GameModeObservation,
                          PlayerMuteObservation,
                          LobbyInteractionObservation,
                          PlayerCustomizationSelectionsObservation,
                          RoleCardObservation,
                          LwdnObservation,
                          MenuChoiceObservation,
                          PlayerVotingObservation,
                          VotesNeededObservation,
                          RoleAlteringEffectsObservation,
                          ExecutionerTargetObservation,
                          PlayerEffectsObservation,
                          SpecialAbilityObservation,
                          ChatAvailableStagesObservation,
                          AvatarObservation,
                          GhostAvatarObservation,
                          DeadBodyObservation,
                          PreviousGameDataObservation,
                          InteractableObservation,
                          SilhouetteAvatarObservation,
                          BetInfoObservation,
                          BettingEscrowObservation,
                          EntertainObservation>;

// Each kind answers its type as an object, so building the table asks a default one of each.
template <typename... Kinds>
Table BuildTable(KindList<Kinds...>) {
  return Table::OfClasses<Kinds...>();
}

}  // namespace

const ObservationFactory::Table& ObservationFactory::Factory() {
  // A function-local static is built by the first call, and the language makes concurrent first
  // calls wait for that one construction.
  static const Table table = BuildTable(AllKinds{});
  return table;
}

namespace {
using SharedTable = ObservationFactory::SharedTable;

// A received observation, object and count in one recycled block. A kind that adds no fields
// to the observation it derives from, whose fields all have initializers, is made by default-
// rather than value-initialization: the zero fill that value-initialization of a class without
// a user-written constructor does first (a block store as large as the object) is only wasted.
template <typename Kind>
std::shared_ptr<IObservation> MakePooled() {
  if constexpr (sizeof(Kind) == sizeof(Observation<typename Kind::DataType>))
    return std::allocate_shared_for_overwrite<Kind>(decode_pool::Allocator<Kind>());
  else
    return std::allocate_shared<Kind>(decode_pool::Allocator<Kind>());
}

// Expands to one row per class, pairing the type number with a pointer to that class's own
// MakePooled instance. Nothing is allocated for an observation until a row is invoked.
template <typename... Kinds>
SharedTable BuildSharedTable(KindList<Kinds...>) {
  return SharedTable(std::vector<SharedTable::Row>{
      SharedTable::Row{platform::detail::TypeOfClass<Kinds>(), &MakePooled<Kinds>}...});
}

const SharedTable& SharedFactory() {
  static const SharedTable table = BuildSharedTable(AllKinds{});
  return table;
}

void LogUnhandled(ILogger* logger) {
  if (logger) logger->LogError("ObservationFactory::ReadObservation received an unhandled message type");
}
}  // namespace

// An unknown type passes without a log line here, unlike in the two readers, which log an error
// for it.
std::unique_ptr<IObservation> ObservationFactory::Create(ObservationType type) {
  return Factory().Invoke(type, platform::IgnoreUnknown{});
}

std::unique_ptr<IObservation> ObservationFactory::ReadObservation(std::shared_ptr<const ByteArray> bytes,
                                                                  ILogger* logger, bool& success, int32_t offset) {
  // Cleared before anything can return or throw, so an unknown type or a DecodeError leaves the
  // caller with false.
  success = false;
  // Stands in for null bytes, so the peek sees an empty array instead of dereferencing null. Both
  // arms of the conditional below are const lvalues, so choosing between them copies no bytes.
  static const ByteArray kEmpty;
  const auto type = static_cast<ObservationType>(ObservationBase::PeekHeader(bytes ? *bytes : kEmpty, offset));
  std::unique_ptr<IObservation> observation = Factory().Invoke(type, [logger](ObservationType) {
    if (logger) logger->LogError("ObservationFactory::ReadObservation received an unhandled message type");
  });
  if (!observation) return nullptr;
  // The pointer is handed over here, so the peek above has to come first; `bytes` must not be used
  // after this line.
  success = observation->ReadFrom(std::move(bytes), offset);
  if (!success && logger) logger->LogWarning("Failed to read observation!");
  return observation;
}

std::shared_ptr<IObservation> ObservationFactory::ReadObservationWithin(const std::shared_ptr<const ByteArray>& bytes,
                                                                        ILogger* logger, bool& success, int32_t offset,
                                                                        int32_t end) {
  success = false;
  std::span<const uint8_t> frame;
  if (bytes) {
    const std::span<const uint8_t> all(*bytes);
    // Cuts the frame to what the bytes hold. With 10 bytes, offset 4 and end 20, begin is 4, the
    // end is clamped to 10 and the frame has 6 bytes. With end 2 the end is raised to 4 and the
    // frame is empty. Limiting begin to the size first keeps the lower bound of std::clamp from
    // exceeding its upper bound, which would be undefined.
    const size_t begin = std::min(static_cast<size_t>(offset < 0 ? 0 : offset), all.size());
    frame = all.subspan(begin, std::clamp(static_cast<size_t>(end < 0 ? 0 : end), begin, all.size()) - begin);
  }
  // The frame already starts at `offset`, so the header is peeked at 0.
  const auto type = static_cast<ObservationType>(ObservationBase::PeekHeader(frame, 0));
  std::shared_ptr<IObservation> observation = SharedFactory().Invoke(type, [logger](ObservationType) { LogUnhandled(logger); });
  if (!observation) return nullptr;
  // Receives the whole bytes with the caller's own offset and end, not the clamped frame, which
  // serves only to find the type.
  success = observation->ReadFromWithin(bytes, offset, end);
  if (!success && logger) logger->LogWarning("Failed to read observation!");
  return observation;
}
