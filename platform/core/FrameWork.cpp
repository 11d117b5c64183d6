/*
 * Times marked stretches of a frame and logs a warning when the frame ran long. Each Scope hands
 * its duration to Keep as it closes, which retains just the longest named work and the longest
 * phase in two variables shared by the whole file. SlowFrameWatch::BeginFrame empties both and
 * EndFrame reads them to choose a cause, so a scope counts toward a frame when it closes between
 * those two calls.
 */
#include "platform/core/FrameWork.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/core/Clock.h"
#include "platform/core/PlatformLog.h"

namespace platform {

namespace {

const Clock* watchClock = nullptr;
FrameWork::Piece longestWork;
FrameWork::Piece longestPhase;

// Relies on the order of the enum: a new kind of named work has to be declared before Starts, or
// it would compete with the phases.
bool IsPhase(FrameWorkKind kind) { return kind >= FrameWorkKind::Starts; }

void Keep(FrameWork::Piece& piece, FrameWorkKind kind, std::string_view name, double seconds) {
  // On a tie the earlier piece stays. The test on kind lets the first piece in even when it took 0
  // seconds.
  if (piece.kind != FrameWorkKind::None && seconds <= piece.seconds) return;
  piece.kind = kind;
  piece.seconds = seconds;
  // One byte is held back for the terminator: a 60-character name keeps 47 characters and gets its
  // zero at index 47.
  const size_t n = std::min(name.size(), FrameWork::kNameBytes - 1);
  if (n > 0) std::memcpy(piece.name.data(), name.data(), n);
  piece.name[n] = '\0';
}

uint64_t CauseHash(const FrameWork::Piece& piece) {
  // FNV-1a over the kind and the name.
  uint64_t h = 1469598103934665603ull ^ static_cast<uint64_t>(piece.kind);
  h *= 1099511628211ull;
  for (const char* p = piece.name.data(); *p; ++p) {
    h ^= static_cast<unsigned char>(*p);
    h *= 1099511628211ull;
  }
  return h;
}

}  // namespace

std::string_view FrameWorkDoing(FrameWorkKind kind) {
  switch (kind) {
    case FrameWorkKind::SceneBuild: return "building the scene";
    case FrameWorkKind::Template: return "making the template";
    case FrameWorkKind::GameMessage: return "handling the game message";
    case FrameWorkKind::HomeMessage: return "handling the home message";
    case FrameWorkKind::Starts: return "starting new components";
    case FrameWorkKind::FixedSteps: return "the fixed steps (physics)";
    case FrameWorkKind::Updates: return "the per-frame updates";
    case FrameWorkKind::LateUpdates: return "the late updates";
    case FrameWorkKind::EndOfFrame: return "the end of the frame (the interface's layout)";
    case FrameWorkKind::Drawing: return "drawing the frame";
    case FrameWorkKind::None: break;
  }
  return {};
}

// Only a view of the name is held until the destructor copies it, so the caller's characters must
// outlive the scope.
FrameWork::Scope::Scope(FrameWorkKind kind, std::string_view name) : kind_(kind), name_(name), start_(Now()) {}

FrameWork::Scope::~Scope() {
  const double seconds = Now() - start_;
  Keep(IsPhase(kind_) ? longestPhase : longestWork, kind_, name_, seconds);
}

void FrameWork::BeginFrame() {
  longestWork = Piece{};
  longestPhase = Piece{};
}

const FrameWork::Piece& FrameWork::LongestWork() { return longestWork; }
const FrameWork::Piece& FrameWork::LongestPhase() { return longestPhase; }

void FrameWork::SetClock(const Clock* clock) { watchClock = clock; }

double FrameWork::Now() { return (watchClock ? *watchClock : CurrentClock()).MonotonicSeconds(); }

void SlowFrameWatch::BeginFrame() {
  FrameWork::BeginFrame();
  start_ = FrameWork::Now();
}

bool SlowFrameWatch::EndFrame() {
  const double seconds = FrameWork::Now() - start_;
  if (!(seconds > kLimitSeconds)) return false;
  // Named work that took a good part of the frame is the cause; else the longest phase.
  const FrameWork::Piece& work = FrameWork::LongestWork();
  const FrameWork::Piece& phase = FrameWork::LongestPhase();
  // In an 80 ms frame, named work of 20 ms is already the cause, even if a phase took 60 ms,
  // because a phase's time can include the work done inside it.
  const bool byWork = work.kind != FrameWorkKind::None && work.seconds >= seconds / 4;
  const FrameWork::Piece& cause = byWork ? work : phase;
  const uint64_t hash = CauseHash(cause);
  if (std::find(named_.begin(), named_.begin() + static_cast<std::ptrdiff_t>(namedCount_), hash) !=
      named_.begin() + static_cast<std::ptrdiff_t>(namedCount_))
    return false;
  // With all 64 slots used a new cause could not be remembered and would be logged on every slow
  // frame, so it is dropped instead.
  if (namedCount_ == named_.size()) return false;
  named_[namedCount_++] = hash;
  const auto ms = [](double s) { return std::to_string(static_cast<long long>(std::lround(s * 1000))); };
  std::string line = "Slow frame: " + ms(seconds) + " ms";
  if (cause.kind == FrameWorkKind::None) {
    line += ", in work that names itself nowhere";
  } else {
    line += ", most of it " + std::string(FrameWorkDoing(cause.kind));
    if (cause.name[0]) line += " \"" + std::string(cause.name.data()) + "\"";
    line += " (" + ms(cause.seconds) + " ms)";
  }
  line += "; not said again for this cause";
  PlatformLog(LogLevel::Warning, line);
  return true;
}

}  // namespace platform
