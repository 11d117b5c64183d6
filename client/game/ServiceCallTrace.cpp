/*
 * Keeps one sink for the whole process and hands every noted step straight to it, doing nothing
 * while it is empty.
 */
#include "client/game/ServiceCallTrace.h"

#include <utility>

namespace ServiceCallTrace {

namespace {
Sink& CurrentSink() {
  static Sink sink;
  return sink;
}
}  // namespace

void SetSink(Sink sink) { CurrentSink() = std::move(sink); }

void Note(std::string_view service, std::string_view operation) {
  if (const Sink& sink = CurrentSink()) sink(service, operation);
}

}  // namespace ServiceCallTrace
