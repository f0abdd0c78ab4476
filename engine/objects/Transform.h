#pragma once

#include <string_view>
#include <vector>

#include "engine/base/Matrix4x4.h"
#include "engine/base/Quaternion.h"
#include "engine/base/Vector3.h"
#include "engine/objects/Component.h"
#include "engine/objects/SceneChanges.h"

namespace engine {

enum class Space { World, Self };

// Position, rotation and scale of a game object, relative to its parent, and its place in
// the hierarchy. Every game object has exactly one; a subclass (RectTransform) may take
// the place of the plain one through GameObject::addComponent.
class Transform : public Component {
 public:
  Transform() = default;

  // Hierarchy
  Transform* parent() const { return m_parent; }
  // Moves the object under `parent` (null: to the root of its scene). With
  // worldPositionStays the world position, rotation and scale are kept; otherwise the
  // local ones. A parent inside this object's own subtree is refused with an error.
  void setParent(Transform* parent, bool worldPositionStays = true);
  int childCount() const { return static_cast<int>(m_children.size()); }
  // Null outside 0..childCount-1.
  Transform* getChild(int index) const;
  const std::vector<Transform*>& children() const { return m_children; }
  // The descendant at a '/'-separated path of child names ("Panel/Button"), or null.
  Transform* find(std::string_view path) const;
  Transform* root() const;
  // True for this transform itself and for any descendant of `ancestor`.
  bool isChildOf(const Transform* ancestor) const;
  int getSiblingIndex() const;
  void setSiblingIndex(int index);
  void setAsFirstSibling() { setSiblingIndex(0); }
  void setAsLastSibling();
  void detachChildren();

  // Local values
  Vector3 localPosition() const { return m_localPosition; }
  void setLocalPosition(Vector3 position) {
    m_localPosition = position;
    SceneChanges::layoutChanged();
  }
  Quaternion localRotation() const { return m_localRotation; }
  void setLocalRotation(Quaternion rotation) {
    m_localRotation = rotation.normalized();
    SceneChanges::layoutChanged();
  }
  Vector3 localEulerAngles() const { return m_localRotation.eulerAngles(); }
  void setLocalEulerAngles(Vector3 angles) {
    m_localRotation = Quaternion::euler(angles);
    SceneChanges::layoutChanged();
  }
  Vector3 localScale() const { return m_localScale; }
  void setLocalScale(Vector3 scale) {
    m_localScale = scale;
    SceneChanges::layoutChanged();
  }

  // World values
  Vector3 position() const;
  void setPosition(Vector3 position);
  Quaternion rotation() const;
  void setRotation(Quaternion rotation);
  Vector3 eulerAngles() const { return rotation().eulerAngles(); }
  void setEulerAngles(Vector3 angles) { setRotation(Quaternion::euler(angles)); }
  // The world scale, exact without rotations in the chain.
  Vector3 lossyScale() const;
  Vector3 forward() const { return rotation() * Vector3::forward(); }
  Vector3 right() const { return rotation() * Vector3::right(); }
  Vector3 up() const { return rotation() * Vector3::up(); }

  // Maps the object's local points to world points: transformPoint as a matrix.
  Matrix4x4 localToWorldMatrix() const;
  Vector3 transformPoint(Vector3 point) const;
  Vector3 inverseTransformPoint(Vector3 point) const;
  Vector3 transformDirection(Vector3 direction) const { return rotation() * direction; }
  Vector3 inverseTransformDirection(Vector3 direction) const {
    return Quaternion::inverse(rotation()) * direction;
  }
  Vector3 transformVector(Vector3 vector) const;

  void translate(Vector3 translation, Space relativeTo = Space::Self);
  void rotate(Vector3 eulerAngles, Space relativeTo = Space::Self);
  void lookAt(Vector3 worldPosition, Vector3 worldUp = Vector3::up());

 protected:
  // After the parent changed; RectTransform recomputes its layout here.
  virtual void onParentChanged() {}
  // Takes over the place, local values and children of the transform it replaces.
  void takeOver(Transform& previous);

 private:
  friend class GameObject;
  friend class World;
  Transform* m_parent = nullptr;
  std::vector<Transform*> m_children;
  Vector3 m_localPosition;
  Quaternion m_localRotation;
  Vector3 m_localScale = Vector3::one();
};

}  // namespace engine

// The component lookups are defined with GameObject.
#include "engine/objects/GameObject.h"
