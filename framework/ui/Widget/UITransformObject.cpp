/*
 * Morphs one transform into the placement of another with a coroutine run on this component. start
 * ends any earlier morph and hands both transforms to coMove, which reads their placements once,
 * blends between them each frame and finishes by writing the target values. Position is blended in
 * world space, but scale and rotation are relative to each object's own parent.
 */
#include "framework/ui/Widget/UITransformObject.h"

#include <algorithm>

#include "engine/base/Quaternion.h"
#include "engine/objects/GameObject.h"
#include "engine/runtime/Time.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/helpers/CanvasHelper.h"
#include "framework/core/state/CoroutineHelper.h"

namespace Tamlib {

namespace {
struct Placement {
  engine::Vector3 position;
  engine::Vector3 scale;
  engine::Quaternion rotation;
  engine::Vector2 size;
};

// A transform without a rectangle reports size zero, and setSize leaves such a transform alone.
Placement placementOf(engine::Transform* transform) {
  auto* rect = dynamic_cast<engine::RectTransform*>(transform);
  return {transform->position(), transform->localScale(), transform->localRotation(),
          rect ? rect->sizeDelta() : engine::Vector2::zero()};
}

void setSize(engine::Transform* transform, engine::Vector2 size) {
  if (auto* rect = dynamic_cast<engine::RectTransform*>(transform)) rect->setSizeDelta(size);
}
}  // namespace

UITransformObject* UITransformObject::create(engine::Transform* parent) {
  auto* object = engine::GameObject::create("UITransformObject");
  object->addComponent<engine::RectTransform>();
  auto* component = object->addComponent<UITransformObject>();
  CanvasHelper::setParent(parent, object->transform());
  return component;
}

void UITransformObject::initialize(engine::Transform* parent) { CanvasHelper::setParent(parent, transform()); }

void UITransformObject::start(engine::Transform* src, engine::Transform* dest, float transformTime, bool isDoneDestroy,
                              Callback callback) {
  // Stopping comes before the null check, so a call with a missing end still halts the running
  // morph, and its own callback is not called.
  CoroutineHelper::stopCoroutine(this, m_coMove);
  if (!src || !dest) return;
  CoroutineHelper::startCoroutine(this, m_coMove, coMove(src, dest, transformTime, isDoneDestroy, std::move(callback)));
}

engine::Routine UITransformObject::coMove(engine::Ref<engine::Transform> src, engine::Ref<engine::Transform> dest,
                                          float transformTime, bool isDoneDestroy, Callback callback) {
  // Both ends are captured up front and dest is not read again, so moving or destroying it during
  // the morph does not change the goal.
  Placement from = placementOf(src.get());
  Placement to = placementOf(dest.get());
  float elapsed = 0.0f;
  while (elapsed < transformTime) {
    // src may be destroyed between two frames; the morph then ends without a final callback and
    // without destroying this object.
    if (!src) co_return;
    // The first pass has f at 0 and the loop ends before f reaches 1. At 0.25 of a 1 second morph,
    // a width going from 100 to 300 is 150. A time of zero skips the loop, so there is no division
    // by it.
    float f = std::clamp(elapsed / transformTime, 0.0f, 1.0f);
    src->setPosition(engine::Vector3::lerp(from.position, to.position, f));
    src->setLocalScale(engine::Vector3::lerp(from.scale, to.scale, f));
    setSize(src.get(), from.size + (to.size - from.size) * f);
    src->setLocalRotation(engine::Quaternion::lerp(from.rotation, to.rotation, f));
    elapsed += engine::Time::smoothDeltaTime();
    if (callback) callback(false);
    co_await engine::nextFrame();
  }
  if (!src) co_return;
  // The loop stops short of the goal, so the exact target values are written here.
  setSize(src.get(), to.size);
  src->setPosition(to.position);
  src->setLocalScale(to.scale);
  src->setLocalRotation(to.rotation);
  if (callback) callback(true);
  // Destruction comes last, after the callback has been told that the morph is done.
  if (isDoneDestroy) engine::Object::destroy(gameObject());
}

void UITransformObject::Dispose(bool disposing) {
  UIPanel::Dispose(disposing);
  if (disposing) CoroutineHelper::stopCoroutine(this, m_coMove);
}

}  // namespace Tamlib
