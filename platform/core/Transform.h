#pragma once
// Transform: every GameObject's first component. It holds the local position, rotation and scale
// and is the face of the object hierarchy: parent, ordered children and sibling index. The
// GameObject owns its children; reparenting moves that ownership.

#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace platform {

class Transform : public Component {
 public:
  Transform() = default;

  Transform* parent() const;
  // Reparents (null: a root of the object's scene). With worldPositionStays the world position,
  // rotation and scale are kept, otherwise the local ones. Refused with a log line when the new
  // parent is this transform or one of its descendants, or either side is being destroyed.
  bool SetParent(Transform* parent, bool worldPositionStays = true);
  Transform* root() const;
  bool IsChildOf(const Transform& ancestor) const;  // true for itself too

  int childCount() const;
  // Null, with a log line, when the index is out of range.
  Transform* GetChild(int index) const;
  // A descendant by name path ("Panel/Title"), or null.
  Transform* Find(std::string_view path) const;
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);  // clamped to the sibling range
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();

  // The setters stamp the object when the value changes (GameObject::NoteSubtreeChange).
  Vector3 localPosition() const { return localPosition_; }
  void SetLocalPosition(Vector3 p) {
    if (!(p == localPosition_)) NoteMoved();
    localPosition_ = p;
  }
  Quaternion localRotation() const { return localRotation_; }
  void SetLocalRotation(Quaternion q) {
    if (!(q == localRotation_)) NoteMoved();
    localRotation_ = q;
  }
  Vector3 localScale() const { return localScale_; }
  void SetLocalScale(Vector3 s) {
    if (!(s == localScale_)) NoteMoved();
    localScale_ = s;
  }

  Vector3 position() const;
  void SetPosition(Vector3 world);
  Quaternion rotation() const;
  void SetRotation(Quaternion world);
  // World scale, as the product of the scales up the chain.
  Vector3 lossyScale() const;

  Vector3 TransformPoint(Vector3 local) const;
  // The local space to the world: the chain's TRS matrices, root first. The inverse is
  // the zero matrix while any scale on the way is zero.
  Matrix4x4 localToWorldMatrix() const;
  Matrix4x4 worldToLocalMatrix() const { return localToWorldMatrix().Inverse(); }
  // The object's axes in the world: +z, +x and +y through the world rotation.
  Vector3 forward() const { return rotation() * Vector3::Forward(); }
  Vector3 right() const { return rotation() * Vector3::Right(); }
  Vector3 up() const { return rotation() * Vector3::Up(); }
  Vector3 InverseTransformPoint(Vector3 world) const;

 private:
  friend class GameObject;
  void NoteMoved();
  Vector3 localPosition_ = Vector3::Zero();
  Quaternion localRotation_ = Quaternion::Identity();
  Vector3 localScale_ = Vector3::One();
};

}  // namespace platform
