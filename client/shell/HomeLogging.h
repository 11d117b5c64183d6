#pragma once
// The home side's logger and the small diagnostics services: the logging service, service-load
// metrics, the frame-rate display, the home timer queue and the bug-report record.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "foundation/logging/Logging.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "protocol/home/HomeEnums.h"
#include "rules/records/Timers.h"

namespace platform {
class TextLabel;
}

// The home logger: lines carry the prefix "[HOME] ".
class HomeLogger final : public Fwk::Logging::StandardLogger {};

class HomeLoggingService {
 public:
  ILogger* logger = nullptr;

  void InjectLogger(ILogger* newLogger) { logger = newLogger; }
  ILogger* GetLogger() const { return logger; }
  void Log(std::string_view message);
  void LogWarning(std::string_view message);
  void LogError(std::string_view message);
  void LogException(const std::exception& exception);
};

class ClientMetricEvent {
 public:
  explicit ClientMetricEvent(std::string id) : Id(std::move(id)) {}
  virtual ~ClientMetricEvent() = default;
  std::string Id;
};

class ServiceLoadEvent : public ClientMetricEvent {
 public:
  using ClientMetricEvent::ClientMetricEvent;
  float TotalReservedMemMB = 0;
  float UnusedReservedMemMB = 0;
  float TotalAllocatedMemMB = 0;
  float LoadTimeSeconds = 0;
};

class ServiceLoadEventStart final : public ServiceLoadEvent {
 public:
  using ServiceLoadEvent::ServiceLoadEvent;
};

class ServiceLoadEventStop final : public ServiceLoadEvent {
 public:
  using ServiceLoadEvent::ServiceLoadEvent;
};

// The process's memory figures in bytes.
struct MemoryCounters {
  int64_t totalReserved = 0;
  int64_t unusedReserved = 0;
  int64_t totalAllocated = 0;
};

class ClientMetricsService {
 public:
  void Init();
  void LogEvent(ServiceLoadEventStart metricEvent);
  void LogEvent(ServiceLoadEventStop metricEvent);

  // Where the figures come from: the allocator's counters unless replaced (tests).
  std::function<MemoryCounters()> memoryCounters;
  // Seconds since the application started: the engine's real time unless replaced.
  std::function<double()> secondsSinceStart;
  // Where the lines go: the home logger unless replaced.
  ILogger* logger = nullptr;

  std::map<std::string, std::shared_ptr<ServiceLoadEvent>> Metrics;

 private:
  void Fill(ServiceLoadEvent& record) const;
  void Write(const std::string& line) const;
};

// Whole megabytes of a byte count (the remainder dropped), as a float.
float WholeMegabytes(int64_t bytes);

class SchedulerService {
 public:
  void Init();
  // Runs every timer due at the current UTC time.
  void Poll();
  std::shared_ptr<SchedulerTimer> ScheduleCallback(float seconds, std::function<void()> callback);
  std::unique_ptr<Scheduler> scheduler;
};

// One bug report.
struct Bug {
  std::string Username;
  Home::Shared::Enums::DisconnectErrorReason Reason = Home::Shared::Enums::DisconnectErrorReason::None;
  std::string Summary;
  std::string Description;
  std::string StackTrace;
};

// The frame-rate display: counts frames and, every half second, shows the measured rate.
class FpsCounter final : public platform::Component {
 public:
  platform::TextLabel* m_Text = nullptr;
  float m_fpsMeasurePeriod = 0.5f;
  int32_t m_FpsAccumulator = 0;
  double m_LastInterval = 0;
  int32_t m_CurrentFps = 0;
  static constexpr std::string_view display = "{0} FPS";

  // Shows or hides the text's object.
  void OnEnableFPSChanged(bool enableDisplayFPS);
  // One frame counted at `now` (seconds since start); true when a measurement was taken.
  bool Count(double now);
  // The text the display shows for a rate.
  static std::string RateText(int32_t fps);

 protected:
  void Start() override;
  void Update() override;
};
