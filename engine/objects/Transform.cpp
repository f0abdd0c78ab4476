/*
 * Keeps each pose relative to the parent and works out world values on demand by walking up the
 * parent chain. Nothing is cached, so a read costs more the deeper the transform sits. World
 * setters convert back to local values through the parent. Changes to pose or hierarchy move the
 * SceneChanges counts, which tells caches to rebuild.
 */
#include "engine/objects/Transform.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/objects/GameObject.h"

namespace engine {

namespace {
// An axis with a zero divisor gives 0 instead of infinity or NaN, which matters for objects scaled
// flat.
Vector3 divide(Vector3 a, Vector3 b) {
  auto safe = [](float x, float y) { return y == 0.0f ? 0.0f : x / y; };
  return {safe(a.x, b.x), safe(a.y, b.y), safe(a.z, b.z)};
}
}  // namespace

Transform* Transform::getChild(int index) const {
  if (index < 0 || index >= childCount()) return nullptr;
  return m_children[index];
}

// Each path part takes the first child of that name, active or not, without backtracking: with two
// children "A" of which only the second holds "B", "A/B" finds nothing. An empty path returns this
// transform.
Transform* Transform::find(std::string_view path) const {
  const Transform* at = this;
  while (!path.empty()) {
    std::size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    const Transform* next = nullptr;
    for (Transform* child : at->m_children) {
      if (child->name() == part) {
        next = child;
        break;
      }
    }
    if (!next) return nullptr;
    at = next;
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
  }
  return const_cast<Transform*>(at);
}

Transform* Transform::root() const {
  const Transform* at = this;
  while (at->m_parent) at = at->m_parent;
  return const_cast<Transform*>(at);
}

// A transform counts as a child of itself, so setParent also refuses to make an object its own
// parent.
bool Transform::isChildOf(const Transform* ancestor) const {
  for (const Transform* at = this; at; at = at->m_parent) {
    if (at == ancestor) return true;
  }
  return false;
}

void Transform::setParent(Transform* parent, bool worldPositionStays) {
  if (parent == m_parent) return;
  if (parent && parent->isChildOf(this)) {
    Log::error("Cannot make '" + name() + "' a child of its own descendant '" + parent->name() + "'.");
    return;
  }
  // The world pose has to be read while the old parent is still linked, since it is computed
  // through m_parent.
  Vector3 worldPosition = position();
  Quaternion worldRotation = rotation();
  Vector3 worldScale = lossyScale();
  GameObject* object = gameObject();
  SceneChanges::orderChanged();
  SceneChanges::layoutChanged();
  if (m_parent) {
    auto& siblings = m_parent->m_children;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  } else {
    World::removeRoot(object);
  }
  m_parent = parent;
  if (parent) {
    parent->m_children.push_back(this);
  } else {
    // A root that leaves its parent stays in the scene it was in.
    Scene* scene = object->m_scene;
    World::addRoot(object, scene ? scene : World::activeScene());
  }
  if (worldPositionStays) {
    setPosition(worldPosition);
    setRotation(worldRotation);
    // World scale 6 under a parent of world scale 2 becomes local scale 3.
    m_localScale = parent ? divide(worldScale, parent->lossyScale()) : worldScale;
  }
  onParentChanged();
  // The new parent may be inactive or active where the old one was not, so the state is worked out
  // again once the links are final.
  World::refreshActivation(object);
}

int Transform::getSiblingIndex() const {
  const std::vector<Transform*>* siblings = m_parent ? &m_parent->m_children : nullptr;
  if (siblings) {
    return static_cast<int>(std::find(siblings->begin(), siblings->end(), this) - siblings->begin());
  }
  Scene* scene = gameObject()->m_scene;
  if (!scene) return 0;
  auto& roots = scene->m_roots;
  return static_cast<int>(std::find(roots.begin(), roots.end(), gameObject()) - roots.begin());
}

namespace {
// The index counts positions after the item is taken out. In [A, B, C], moving A to 1 gives [B, A,
// C], and any index from 2 up puts it last.
template <class T>
void moveTo(std::vector<T*>& list, T* item, int index) {
  auto at = std::find(list.begin(), list.end(), item);
  if (at == list.end()) return;
  list.erase(at);
  index = std::clamp(index, 0, static_cast<int>(list.size()));
  list.insert(list.begin() + index, item);
}
}  // namespace

void Transform::setSiblingIndex(int index) {
  SceneChanges::orderChanged();
  if (m_parent) {
    moveTo(m_parent->m_children, this, index);
  } else if (Scene* scene = gameObject()->m_scene) {
    moveTo(scene->m_roots, gameObject(), index);
  }
}

// The huge index relies on the clamp in moveTo.
void Transform::setAsLastSibling() { setSiblingIndex(1 << 30); }

// setParent removes the child from m_children, so the loop ends once the list is empty; an
// iterator over the list would be invalidated.
void Transform::detachChildren() {
  while (!m_children.empty()) m_children.back()->setParent(nullptr);
}

Matrix4x4 Transform::localToWorldMatrix() const {
  Matrix4x4 local = Matrix4x4::trs(m_localPosition, m_localRotation, m_localScale);
  return m_parent ? m_parent->localToWorldMatrix() * local : local;
}

// Scales, rotates, then moves, and passes the result up to the parent. With local position x 1,
// scale 2 and no rotation, x 3 becomes 7.
Vector3 Transform::transformPoint(Vector3 point) const {
  Vector3 inParent = m_localPosition + m_localRotation * Vector3::scale(m_localScale, point);
  return m_parent ? m_parent->transformPoint(inParent) : inParent;
}

// Undoes transformPoint in reverse, outermost parent first: x 7 goes back to (7 - 1) / 2 = 3. An
// axis scaled to 0 cannot be recovered and comes back as 0.
Vector3 Transform::inverseTransformPoint(Vector3 point) const {
  Vector3 inParent = m_parent ? m_parent->inverseTransformPoint(point) : point;
  return divide(Quaternion::inverse(m_localRotation) * (inParent - m_localPosition), m_localScale);
}

Vector3 Transform::transformVector(Vector3 vector) const {
  Vector3 inParent = m_localRotation * Vector3::scale(m_localScale, vector);
  return m_parent ? m_parent->transformVector(inParent) : inParent;
}

Vector3 Transform::position() const {
  return m_parent ? m_parent->transformPoint(m_localPosition) : m_localPosition;
}

void Transform::setPosition(Vector3 position) {
  m_localPosition = m_parent ? m_parent->inverseTransformPoint(position) : position;
  SceneChanges::layoutChanged();
}

Quaternion Transform::rotation() const {
  return m_parent ? m_parent->rotation() * m_localRotation : m_localRotation;
}

// Normalizing keeps rounding errors from building up over repeated turns.
void Transform::setRotation(Quaternion rotation) {
  m_localRotation = (m_parent ? Quaternion::inverse(m_parent->rotation()) * rotation : rotation).normalized();
  SceneChanges::layoutChanged();
}

Vector3 Transform::lossyScale() const {
  return m_parent ? Vector3::scale(m_parent->lossyScale(), m_localScale) : m_localScale;
}

void Transform::translate(Vector3 translation, Space relativeTo) {
  setPosition(position() + (relativeTo == Space::Self ? transformDirection(translation) : translation));
}

void Transform::rotate(Vector3 eulerAngles, Space relativeTo) {
  Quaternion turn = Quaternion::euler(eulerAngles);
  // Multiplying on the right turns about the object's own axes, on the left about the world's.
  if (relativeTo == Space::Self) {
    m_localRotation = (m_localRotation * turn).normalized();
    SceneChanges::layoutChanged();
  } else {
    setRotation(turn * rotation());
  }
}

void Transform::lookAt(Vector3 worldPosition, Vector3 worldUp) {
  Vector3 direction = worldPosition - position();
  // A target at this very position gives no direction, so the rotation is kept.
  if (direction.sqrMagnitude() > 0.0f) setRotation(Quaternion::lookRotation(direction, worldUp));
}

// Leaves the previous transform without parent or children, ready to be deleted. Replacing the
// pointer in the parent's list, rather than removing and appending, keeps the sibling index.
void Transform::takeOver(Transform& previous) {
  SceneChanges::orderChanged();
  SceneChanges::layoutChanged();
  m_parent = previous.m_parent;
  m_children = std::move(previous.m_children);
  previous.m_children.clear();
  for (Transform* child : m_children) child->m_parent = this;
  if (m_parent) std::replace(m_parent->m_children.begin(), m_parent->m_children.end(), &previous, this);
  previous.m_parent = nullptr;
  m_localPosition = previous.m_localPosition;
  m_localRotation = previous.m_localRotation;
  m_localScale = previous.m_localScale;
}

}  // namespace engine
