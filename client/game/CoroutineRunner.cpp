/*
 * Hands out one shared component for running routines, made on first use and again once the
 * previous one is destroyed.
 */
#include "client/game/CoroutineRunner.h"

#include "platform/core/GameObject.h"

platform::Ref<CoroutineRunner> CoroutineRunner::instance_;

CoroutineRunner& CoroutineRunner::Instance() {
  if (CoroutineRunner* live = instance_.Get()) return *live;
  platform::GameObject& object = platform::GameObject::Create("CoroutineRunner");
  CoroutineRunner* runner = object.AddComponent<CoroutineRunner>();
  instance_ = runner;
  return *runner;
}
