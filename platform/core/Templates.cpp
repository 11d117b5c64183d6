/*
 * Builds objects from builder functions looked up by key in the current engine's registry. A
 * lookup gives a handle that shares ownership of the entry, and building goes through that handle:
 * create the root, run the builder between BeginBuild and EndBuild, then return the root if it is
 * still alive. The root keeps the same entry, so a copy can be built from it later.
 */
#include "platform/core/Templates.h"

#include <algorithm>
#include <map>

#include "platform/core/Engine.h"
#include "platform/core/FrameWork.h"
#include "platform/core/PlatformLog.h"
#include "platform/core/Scene.h"

namespace platform {

detail::TemplateRegistry* Templates::Registry(bool quiet) {
  Engine* e = Engine::TryCurrent();
  if (!e) {
    if (!quiet) PlatformLog(LogLevel::Error, "Templates need a platform::Engine; none exists.");
    return nullptr;
  }
  return e->templates_.get();
}

// Returns a reference, so the empty handle needs a string that outlives the call, hence the
// static.
const std::string& Template::key() const {
  static const std::string kNone;
  return entry_ ? entry_->key : kNone;
}

GameObject* Template::Instantiate(Transform* parent) const {
  if (!entry_) {
    PlatformLog(LogLevel::Error, "Cannot instantiate an empty template handle.");
    return nullptr;
  }
  FrameWork::Scope work(FrameWorkKind::Template, entry_->key);
  Engine& e = parent ? parent->gameObject()->engine() : Engine::Current();
  Engine::Dispatch d(e);
  GameObject& root = parent ? GameObject::Create(entry_->key, *parent) : GameObject::Create(entry_->key);
  root.template_ = entry_;
  // The builder can destroy the root, so it is tracked through a Ref and read again at the end.
  Ref<GameObject> alive(root);
  bool failed = false;
  e.BeginBuild(root.scene());
  try {
    if (entry_->builder) entry_->builder(root);
  } catch (const std::exception& ex) {
    PlatformLog(LogLevel::Error, "Exception in the builder of template '" + entry_->key + "': " + ex.what());
    failed = true;
  } catch (...) {
    PlatformLog(LogLevel::Error, "Exception in the builder of template '" + entry_->key + "': unknown exception");
    failed = true;
  }
  // A half-built tree is destroyed before EndBuild, so it is not awakened; EndBuild still runs to
  // match BeginBuild.
  if (failed && alive) Object::DestroyImmediate(alive.Get());
  e.EndBuild();
  return alive.Get();
}

void Template::MissingComponent(GameObject& root, const std::string& typeName) const {
  PlatformLog(LogLevel::Error, "Template '" + key() + "' has no " + typeName + " on its root; the instance is destroyed.");
  Object::DestroyImmediate(&root);
}

void Templates::Register(std::string key, TemplateBuilder builder) {
  detail::TemplateRegistry* r = Registry(false);
  if (!r) return;
  auto entry = std::make_shared<detail::TemplateEntry>();
  entry->key = key;
  entry->builder = std::move(builder);
  // Stores a new entry instead of editing the old one, so handles already given out keep building
  // with the earlier builder.
  r->entries[std::move(key)] = std::move(entry);
}

bool Templates::IsRegistered(std::string_view key) {
  detail::TemplateRegistry* r = Registry(true);
  return r && r->entries.find(key) != r->entries.end();
}

std::vector<std::string> Templates::Keys() {
  std::vector<std::string> out;
  if (detail::TemplateRegistry* r = Registry(true))
    for (const auto& [k, v] : r->entries) out.push_back(k);
  return out;
}

Template Templates::Get(std::string_view key) {
  detail::TemplateRegistry* r = Registry(false);
  if (!r) return {};
  auto it = r->entries.find(key);
  if (it == r->entries.end()) {
    PlatformLog(LogLevel::Error, "Template '" + std::string(key) + "' is not registered.");
    return {};
  }
  return Template(it->second);
}

// Runs the builder again, so changes made to the original since it was built are not carried over.
GameObject* Templates::InstantiateCopy(const GameObject& original, Transform* parent) {
  if (!original.template_) {
    PlatformLog(LogLevel::Error, "Cannot copy '" + original.name() + "': it was not made from a template.");
    return nullptr;
  }
  return Template(original.template_).Instantiate(parent);
}

}  // namespace platform
