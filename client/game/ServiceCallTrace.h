#pragma once
// An optional observer of the game services' whole-registry steps: every service notes its
// Init, Start and Shutdown here as they run. Nothing listens in a normal run; the registry's
// tests and start-up diagnostics install a sink to see the order. Main thread only.

#include <functional>
#include <string_view>

namespace ServiceCallTrace {

using Sink = std::function<void(std::string_view service, std::string_view operation)>;

// Installs the sink; an empty function removes it.
void SetSink(Sink sink);
void Note(std::string_view service, std::string_view operation);

}  // namespace ServiceCallTrace
