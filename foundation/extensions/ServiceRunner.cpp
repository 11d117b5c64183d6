/*
 * Finds or creates the component that hosts service routines, remembering it in _instance so that
 * later calls return the same one while it lives.
 */
#include "foundation/extensions/ServiceRunner.h"

#include "platform/core/GameObject.h"

platform::Ref<ServiceRunner> ServiceRunner::_instance;

ServiceRunner& ServiceRunner::Instance() {
  if (ServiceRunner* live = _instance.Get()) return *live;
  platform::GameObject& object = platform::GameObject::Create("ServiceRunner");
  ServiceRunner* runner = object.AddComponent<ServiceRunner>();
  runner->_initialized = true;
  platform::Object::DontDestroyOnLoad(object);
  _instance = runner;
  return *runner;
}
