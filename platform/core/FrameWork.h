#pragma once
// What a frame spent its time on, for the warning about slow frames. The kinds of work that
// can make a frame long mark themselves with a FrameWork::Scope: a scene built, a template
// made (every canvas and panel is one), a server message handled, and the engine's own phases
// and the drawing as the catch-all. A scope costs two clock readings and allocates nothing: the
// longest of the frame keeps its name in a fixed buffer.
//
// SlowFrameWatch, run by the client's frame loop around each frame, logs one warning for a
// frame over its limit, naming the longest work in it; once per cause, so a scene that is
// slow to build each time it loads says so once. Main thread only.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

class Clock;

// From the most to the least telling: a frame's cause is its longest piece of named work
// (a scene, a template, a message), else its longest phase.
enum class FrameWorkKind : uint8_t {
  None,
  SceneBuild,
  Template,
  GameMessage,
  HomeMessage,
  // The engine's phases and the drawing: what a frame without longer named work spent on.
  Starts,
  FixedSteps,
  Updates,
  LateUpdates,
  EndOfFrame,
  Drawing,
};

// How the warning says what the frame did: "building the scene", "handling the game message".
std::string_view FrameWorkDoing(FrameWorkKind kind);

class FrameWork {
 public:
  static constexpr size_t kNameBytes = 48;

  struct Piece {
    FrameWorkKind kind = FrameWorkKind::None;
    std::array<char, kNameBytes> name{};  // cut to fit, ends in a zero byte
    double seconds = 0;
  };

  class Scope {
   public:
    Scope(FrameWorkKind kind, std::string_view name = {});
    ~Scope();
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

   private:
    FrameWorkKind kind_;
    std::string_view name_;
    double start_;
  };

  // Forgets the last frame's pieces (the watch calls it as a frame begins).
  static void BeginFrame();
  // The longest named work of the frame so far, and its longest phase (kind None when none).
  static const Piece& LongestWork();
  static const Piece& LongestPhase();
  // The clock the scopes read; the current clock unless one is set (null: back to it).
  static void SetClock(const Clock* clock);
  static double Now();
};

class SlowFrameWatch {
 public:
  static constexpr double kLimitSeconds = 0.05;

  void BeginFrame();
  // Logs the warning when the frame since BeginFrame took longer than the limit and its cause
  // has not been named before. True when it logged.
  bool EndFrame();

 private:
  double start_ = 0;
  // Causes already named, by a hash of kind and name; past the last slot nothing more is said.
  std::array<uint64_t, 64> named_{};
  size_t namedCount_ = 0;
};

}  // namespace platform
