/*
 * Answers the foundation's selection calls from whichever event system is current at that moment,
 * keeping no pointer to it between calls.
 */
#include "client/ui/UiEventSystemAdapter.h"

#include "platform/ui/EventSystem.h"

platform::GameObject* UiEventSystemAdapter::currentSelectedGameObject() const {
  platform::EventSystem* events = platform::EventSystem::current();
  return events ? events->currentSelectedGameObject() : nullptr;
}

void UiEventSystemAdapter::SetSelectedGameObject(platform::GameObject* selected) {
  if (platform::EventSystem* events = platform::EventSystem::current()) events->SetSelectedGameObject(selected);
}

namespace {
UiEventSystemAdapter& Instance() {
  static UiEventSystemAdapter adapter;
  return adapter;
}
}  // namespace

void UiEventSystemAdapter::Install() { RtxUtils::SetEventSystem(&Instance()); }

void UiEventSystemAdapter::Uninstall() {
  // Clears the slot only while this adapter still holds it, so an event system installed later by
  // others stays.
  if (RtxUtils::CurrentEventSystem() == &Instance()) RtxUtils::SetEventSystem(nullptr);
}
