/*
 * Gives objects their ids, the shared record that tells holders whether an object still exists,
 * and the entry points for destroying or keeping them. The destroy calls find the object's engine
 * through EngineOf and hand the work to it. MarkDestroyed and the destructor both clear the
 * record's pointer, so a holder reads null afterwards.
 */
#include "platform/core/Object.h"

#include <cxxabi.h>

#include <atomic>
#include <cstdlib>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/PlatformLog.h"

namespace platform {
namespace {
std::atomic<int64_t> g_nextInstanceId{1};
}

std::string TypeName(const std::type_info& type) {
  int status = 0;
  char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
  // The demangled buffer comes from malloc: it is copied here, then freed. When demangling fails,
  // the raw name is used.
  std::string name = status == 0 && demangled ? demangled : type.name();
  std::free(demangled);
  // Drop namespaces, but not inside template arguments.
  size_t depth = 0, cut = 0;
  for (size_t i = 0; i < name.size(); ++i) {
    const char ch = name[i];
    if (ch == '<') ++depth;
    if (ch == '>' && depth > 0) --depth;
    // Moves the cut past each "::" outside angle brackets: "a::B<c::D>" becomes "B<c::D>".
    if (depth == 0 && ch == ':' && i + 1 < name.size() && name[i + 1] == ':') cut = i + 2;
  }
  return name.substr(cut);
}

namespace detail {
std::string ExceptionText(std::exception_ptr error) {
  try {
    // Rethrowing is how the held exception's type is reached; the pointer must not be null.
    std::rethrow_exception(error);
  } catch (const std::exception& e) {
    return e.what();
  } catch (...) {
    return "unknown exception";
  }
}
}  // namespace detail

Object::Object() : instanceId_(g_nextInstanceId.fetch_add(1)) {}

Object::~Object() {
  if (life_) life_->object = nullptr;
}

const std::shared_ptr<detail::ObjectLife>& Object::Life() {
  // The record is made on first request, so an object nobody tracks costs no allocation.
  if (!life_) {
    life_ = std::make_shared<detail::ObjectLife>();
    life_->object = this;
  }
  return life_;
}

void Object::MarkDestroyed() {
  destroyed_ = true;
  if (life_) life_->object = nullptr;
}

namespace {
Engine* EngineOf(Object& object) {
  if (auto* go = dynamic_cast<GameObject*>(&object)) return &go->engine();
  if (auto* c = dynamic_cast<Component*>(&object); c && c->gameObject()) return &c->gameObject()->engine();
  // Reached by a component with no game object too, and may give null, which callers check.
  return Engine::TryCurrent();
}
}  // namespace

void Object::Destroy(Object* object) {
  // Repeated calls, and calls made while the object is being torn down, do nothing.
  if (!object || object->destroyed_ || object->destroying_) return;
  if (Engine* e = EngineOf(*object)) e->RequestDestroy(*object);
}

void Object::DestroyImmediate(Object* object) {
  if (!object || object->destroyed_ || object->destroying_) return;
  Engine* e = EngineOf(*object);
  if (!e) return;
  if (auto* go = dynamic_cast<GameObject*>(object))
    e->DestroyObjectNow(*go);
  else if (auto* c = dynamic_cast<Component*>(object))
    e->DestroyComponentNow(*c);
}

void Object::DontDestroyOnLoad(Object* object) {
  if (!object || object->destroyed_ || object->destroying_) return;
  GameObject* go = dynamic_cast<GameObject*>(object);
  if (!go)
    if (auto* c = dynamic_cast<Component*>(object)) go = c->gameObject();
  if (!go) return;
  if (go->transform()->parent()) {
    PlatformLog(LogLevel::Warning, "DontDestroyOnLoad only works for root objects; '" + go->name() + "' has a parent.");
    return;
  }
  go->engine().MakePersistent(*go);
}

}  // namespace platform
