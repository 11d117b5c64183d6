/*
 * Implements the object hierarchy and the conversions between local and world space. Only local
 * values are stored; each world value is computed on request by walking the parent chain, so
 * nothing has to be refreshed when an ancestor moves. World setters convert into the parent's
 * space and go through the local setters, which stamp the object on a change. Reparenting and
 * reordering move the owning pointers between or within the child and root lists.
 */
#include "platform/core/Transform.h"

#include <algorithm>
#include <string>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/HierarchyEpoch.h"
#include "platform/core/PlatformLog.h"
#include "platform/core/Scene.h"

namespace platform {

Transform* Transform::parent() const {
  GameObject* p = gameObject() ? gameObject()->parent_ : nullptr;
  return p ? p->transform_ : nullptr;
}

void Transform::NoteMoved() {
  if (GameObject* g = gameObject()) g->NoteSubtreeChange();
}

Transform* Transform::root() const {
  const Transform* t = this;
  while (Transform* p = t->parent()) t = p;
  return const_cast<Transform*>(t);
}

// Starts at this transform, so it is true for itself; SetParent relies on that to refuse making an
// object its own parent.
bool Transform::IsChildOf(const Transform& ancestor) const {
  for (const Transform* t = this; t; t = t->parent())
    if (t == &ancestor) return true;
  return false;
}

bool Transform::SetParent(Transform* newParent, bool worldPositionStays) {
  GameObject& g = *gameObject();
  if (g.destroying_ || !g.IsAlive()) return false;
  GameObject* np = newParent ? newParent->gameObject() : nullptr;
  // Already there: this counts as success and leaves the sibling order alone.
  if (np == g.parent_) return true;
  if (np && (np->destroying_ || !np->IsAlive())) {
    PlatformLog(LogLevel::Error, "Cannot move '" + g.name() + "' under '" + np->name() + "': it is being destroyed.");
    return false;
  }
  if (np && newParent->IsChildOf(*this)) {
    PlatformLog(LogLevel::Error, "Cannot move '" + g.name() + "' under itself or its own descendant '" + np->name() + "'.");
    return false;
  }
  // Taken before the detach, because these values depend on the old parent chain.
  const Vector3 worldPos = position();
  const Quaternion worldRot = rotation();
  const Vector3 worldScale = lossyScale();

  Engine& e = g.engine();
  // From here until the push_back below, this local pointer is the object's only owner.
  std::unique_ptr<GameObject> owned = Engine::Detach(g);  // stamps the old parent
  if (!owned) return false;
  Scene& target = np ? *np->scene_ : *g.scene_;
  g.parent_ = np;
  HierarchyEpoch::NoteChange();
  if (np)
    np->children_.push_back(std::move(owned));
  else
    target.roots_.push_back(std::move(owned));
  if (&target != g.scene_) e.AssignScene(g, target);

  if (worldPositionStays) {
    // The setters convert through parent(), so parent_ must already name the new parent.
    SetPosition(worldPos);
    SetRotation(worldRot);
    // Written directly, without the setter's stamp; the NoteSubtreeChange below covers it.
    localScale_ = np ? Vector3::InverseScale(worldScale, newParent->lossyScale()) : worldScale;
  }
  g.NoteSubtreeChange();  // and through the object, the new parents
  e.Reconcile(g);
  return true;
}

int Transform::childCount() const { return static_cast<int>(gameObject()->children_.size()); }

Transform* Transform::GetChild(int index) const {
  const auto& children = gameObject()->children_;
  if (index < 0 || static_cast<size_t>(index) >= children.size()) {
    PlatformLog(LogLevel::Error, "Child index " + std::to_string(index) + " is out of range for '" + name() + "' (" +
                                     std::to_string(children.size()) + " children).");
    return nullptr;
  }
  return children[static_cast<size_t>(index)]->transform_;
}

// Takes one name per turn and matches direct children only, the first of equal names winning.
// "Panel/Title" looks for "Panel" here, then "Title" under it. An empty path returns this
// transform.
Transform* Transform::Find(std::string_view path) const {
  const Transform* t = this;
  while (!path.empty()) {
    const size_t slash = path.find('/');
    const std::string_view part = path.substr(0, slash);
    const Transform* next = nullptr;
    for (const auto& child : t->gameObject()->children_)
      if (child->name() == part) {
        next = child->transform_;
        break;
      }
    if (!next) return nullptr;
    t = next;
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  return const_cast<Transform*>(t);
}

int Transform::GetSiblingIndex() const {
  const auto& siblings = Engine::Siblings(*gameObject());
  for (size_t i = 0; i < siblings.size(); ++i)
    if (siblings[i].get() == gameObject()) return static_cast<int>(i);
  return 0;
}

void Transform::SetSiblingIndex(int index) {
  auto& siblings = Engine::Siblings(*gameObject());
  const int current = GetSiblingIndex();
  const int last = static_cast<int>(siblings.size()) - 1;
  // The inner max keeps the upper bound from falling below the lower one, which std::clamp
  // requires.
  index = std::clamp(index, 0, std::max(last, 0));
  if (index == current) return;
  auto owned = std::move(siblings[static_cast<size_t>(current)]);
  siblings.erase(siblings.begin() + current);
  // The index counts positions after the removal: moving A from 0 to 2 in A B C D leaves B C D,
  // then gives B C A D.
  siblings.insert(siblings.begin() + index, std::move(owned));
  gameObject()->NoteSubtreeChange();
}

void Transform::SetAsLastSibling() { SetSiblingIndex(static_cast<int>(Engine::Siblings(*gameObject()).size()) - 1); }

Vector3 Transform::TransformPoint(Vector3 local) const {
  Vector3 p = local;
  // Scale, then rotation, then translation, at each level going up. Unrotated, with scale 2 and
  // position 5, a local x of 1 becomes 7.
  for (const Transform* t = this; t; t = t->parent())
    p = t->localRotation_ * Vector3::Scale(t->localScale_, p) + t->localPosition_;
  return p;
}

Matrix4x4 Transform::localToWorldMatrix() const {
  Matrix4x4 m = Matrix4x4::TRS(localPosition_, localRotation_, localScale_);
  for (const Transform* t = parent(); t; t = t->parent())
    m = Matrix4x4::TRS(t->localPosition_, t->localRotation_, t->localScale_) * m;
  return m;
}

// Undoes TransformPoint from the root down: the recursion first brings the point into the parent's
// space, then this level removes translation, rotation and scale in that order.
Vector3 Transform::InverseTransformPoint(Vector3 world) const {
  const Transform* p = parent();
  const Vector3 inParent = p ? p->InverseTransformPoint(world) : world;
  return Vector3::InverseScale(localRotation_.Inverse() * (inParent - localPosition_), localScale_);
}

// An object's own rotation and scale do not affect its position, so the parent converts the local
// position.
Vector3 Transform::position() const {
  const Transform* p = parent();
  return p ? p->TransformPoint(localPosition_) : localPosition_;
}

void Transform::SetPosition(Vector3 world) {
  const Transform* p = parent();
  SetLocalPosition(p ? p->InverseTransformPoint(world) : world);
}

Quaternion Transform::rotation() const {
  Quaternion q = localRotation_;
  // Ancestors multiply on the left, so the rotation nearest the object applies first.
  for (const Transform* t = parent(); t; t = t->parent()) q = t->localRotation_ * q;
  return q;
}

void Transform::SetRotation(Quaternion world) {
  const Transform* p = parent();
  // World rotation is parent times local, so the parent's inverse goes on the left.
  SetLocalRotation(p ? p->rotation().Inverse() * world : world);
}

Vector3 Transform::lossyScale() const {
  Vector3 s = localScale_;
  for (const Transform* t = parent(); t; t = t->parent()) s = Vector3::Scale(t->localScale_, s);
  return s;
}

}  // namespace platform
