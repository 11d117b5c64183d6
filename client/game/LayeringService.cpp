/*
 * Keeps one character-layering component behind a reference and drives it through a game. Init,
 * Start and ManualUpdate make sure the component exists before using it, so each can be the first
 * call or follow the component's destruction. Shutdown works only with a component that is still
 * there.
 */
#include "client/game/LayeringService.h"

#include "client/game/ServiceCallTrace.h"
#include "foundation/extensions/ServiceRunner.h"
#include "platform/core/GameObject.h"
#include "platform/core/PlatformLog.h"

void LayeringService::EnsureExists() {
  // A live component ends the call here, so calling this repeatedly does not add a second one to
  // the host.
  if (characterLayering_) return;
  characterLayering_ = ServiceRunner::Instance().gameObject()->AddComponent<CharacterLayering>();
}

void LayeringService::Init() {
  ServiceCallTrace::Note("LayeringService", "Init");
  platform::PlatformLog(platform::LogLevel::Info, "Initializing LayeringService...");
  EnsureExists();
}

void LayeringService::Start() {
  ServiceCallTrace::Note("LayeringService", "Start");
  EnsureExists();
  characterLayering_->StartGame();
}

void LayeringService::Shutdown() {
  ServiceCallTrace::Note("LayeringService", "Shutdown");
  // Stopping must not bring a destroyed component back, so only forgetting the registered
  // objects depends on the component still being there.
  if (CharacterLayering* layering = characterLayering_.Get()) layering->ShutdownGame();
  platform::PlatformLog(platform::LogLevel::Info, "Shutting down layering service");
  if (CharacterLayering* layering = characterLayering_.Get()) layering->Shutdown();
}

void LayeringService::ManualUpdate(const platform::Vector3& cameraPosition) {
  EnsureExists();
  characterLayering_->ScheduleManualUpdate(cameraPosition);
}
