/*
 * Forwards home log lines, reports how long service loads take and how much memory is reserved,
 * drives the home timers and measures the frame rate. A load's start record waits in Metrics under
 * its Id until the stop with the same Id reads it and erases it. Timers run only when Poll is
 * called, and the frame rate is counted once per Update.
 */
#include "client/shell/HomeLogging.h"

#include <malloc.h>

#include <cmath>

#include "foundation/extensions/HomeServicesSeams.h"
#include "foundation/extensions/WaitConditions.h"
#include "foundation/text/NumberText.h"
#include "platform/core/Clock.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/ui/UiElements.h"

void HomeLoggingService::Log(std::string_view message) {
  // Without an injected logger the message is dropped, so logging before set-up does no harm.
  if (logger) logger->Log(message);
}
void HomeLoggingService::LogWarning(std::string_view message) {
  if (logger) logger->LogWarning(message);
}
void HomeLoggingService::LogError(std::string_view message) {
  if (logger) logger->LogError(message);
}
void HomeLoggingService::LogException(const std::exception& exception) {
  if (logger) logger->LogException(exception);
}

// The division is done on integers, before the cast, so 3670016 bytes (3.5 MB) give 3 and 1048575
// bytes give 0.
float WholeMegabytes(int64_t bytes) { return static_cast<float>(bytes / 1048576); }

namespace {

MemoryCounters AllocatorCounters() {
  const struct mallinfo2 info = mallinfo2();
  MemoryCounters c;
  // Blocks mapped directly (hblkhd) lie outside the arena and are in use, so they are added to
  // both the reserved and the allocated total. With arena 10, hblkhd 4, uordblks 7 and fordblks 3
  // the totals are 14 reserved, 11 allocated and 3 unused.
  c.totalReserved = static_cast<int64_t>(info.arena + info.hblkhd);
  c.unusedReserved = static_cast<int64_t>(info.fordblks);
  c.totalAllocated = static_cast<int64_t>(info.uordblks + info.hblkhd);
  return c;
}

}  // namespace

void ClientMetricsService::Init() {
  Metrics.clear();
  // Only empty sources are filled in, so one that was set before Init stays. Loads still open are
  // forgotten.
  if (!memoryCounters) memoryCounters = &AllocatorCounters;
  if (!secondsSinceStart) secondsSinceStart = [] { return platform::Time::realtimeSinceStartup(); };
}

void ClientMetricsService::Fill(ServiceLoadEvent& record) const {
  const MemoryCounters c = memoryCounters ? memoryCounters() : MemoryCounters{};
  record.UnusedReservedMemMB = WholeMegabytes(c.unusedReserved);
  record.TotalReservedMemMB = WholeMegabytes(c.totalReserved);
  record.TotalAllocatedMemMB = WholeMegabytes(c.totalAllocated);
  // This is the moment of the event, not a duration; the stop event does the subtraction.
  record.LoadTimeSeconds = static_cast<float>(secondsSinceStart ? secondsSinceStart() : 0.0);
}

void ClientMetricsService::Write(const std::string& line) const {
  if (logger) logger->Log(line);
}

void ClientMetricsService::LogEvent(ServiceLoadEventStart metricEvent) {
  auto record = std::make_shared<ServiceLoadEventStart>(std::move(metricEvent));
  Fill(*record);
  using NumberText::FormatFloat;
  Write("Starting service load for " + record->Id + "; Total reserved memory MB: " + FormatFloat(record->TotalReservedMemMB) +
        ",Total unused reserved memory MB: " + FormatFloat(record->UnusedReservedMemMB) +
        ", Total allocated memory MB: " + FormatFloat(record->TotalAllocatedMemMB));
  // A second start of a load still running replaces the first: the newer start is the one its
  // end will be measured against.
  Metrics[record->Id] = std::move(record);
}

void ClientMetricsService::LogEvent(ServiceLoadEventStop metricEvent) {
  ServiceLoadEventStop record = std::move(metricEvent);
  Fill(record);
  auto found = Metrics.find(record.Id);
  // A stop without a recorded start writes no line, as there is nothing to measure against. A
  // start at 12.5 and a stop at 14 report 1.5 seconds.
  if (found != Metrics.end() && dynamic_cast<ServiceLoadEventStart*>(found->second.get())) {
    using NumberText::FormatFloat;
    Write("Ending service load for " + record.Id + "; Total reserved memory MB: " + FormatFloat(record.TotalReservedMemMB) +
          ",Total unused reserved memory MB: " + FormatFloat(record.UnusedReservedMemMB) +
          ", Total allocated memory MB: " + FormatFloat(record.TotalAllocatedMemMB) +
          ", LoadTimeSeconds: " + FormatFloat(record.LoadTimeSeconds - found->second->LoadTimeSeconds));
  }
  Metrics.erase(record.Id);
}

void SchedulerService::Init() { scheduler = std::make_unique<Scheduler>(); }

void SchedulerService::Poll() {
  if (scheduler) scheduler->Update(platform::CurrentClock().UtcNow());
}

std::shared_ptr<SchedulerTimer> SchedulerService::ScheduleCallback(float seconds, std::function<void()> callback) {
  // Creates the queue on demand, so a callback can be scheduled before Init. A later Init replaces
  // the queue, and with it the service's hold on the timers in it.
  if (!scheduler) Init();
  return scheduler->ScheduleCallback(seconds, std::move(callback));
}

void FpsCounter::OnEnableFPSChanged(bool enableDisplayFPS) {
  if (m_Text) m_Text->gameObject()->SetActive(enableDisplayFPS);
}

std::string FpsCounter::RateText(int32_t fps) {
  if (fps <= 0) return HomeServicesSeams::Localization().GetLocalizedString("GUI_SETTINGS_FPS_PENDING");
  return std::to_string(fps) + " FPS";
}

bool FpsCounter::Count(double now) {
  ++m_FpsAccumulator;
  // The comparison is strict: with the last interval at 10 and a period of 0.5, a frame at 10.5
  // only counts. If the 26th frame comes at 10.52, the rate is 26 / 0.52, shown as "50 FPS".
  if (!(now > m_LastInterval + m_fpsMeasurePeriod)) return false;
  const double rate = m_FpsAccumulator / (now - m_LastInterval);
  m_CurrentFps = static_cast<int16_t>(std::nearbyint(rate));
  if (m_Text) m_Text->SetText(RateText(m_CurrentFps));
  m_FpsAccumulator = 0;
  m_LastInterval = now;
  return true;
}

namespace {
platform::Routine FpsStart(FpsCounter& counter) {
  co_await WaitForServiceInitialization{};
  // Restarts the measurement once the services are ready, so that the wait does not lower the
  // first rate shown after it.
  counter.m_LastInterval = platform::Time::realtimeSinceStartup();
  counter.m_FpsAccumulator = 0;
  counter.OnEnableFPSChanged(false);
}
}  // namespace

void FpsCounter::Start() { StartRoutine(FpsStart(*this)); }

void FpsCounter::Update() { Count(platform::Time::realtimeSinceStartup()); }
