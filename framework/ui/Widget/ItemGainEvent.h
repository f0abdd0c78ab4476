#pragma once

#include <functional>
#include <string>

#include "engine/base/Vector2.h"
#include "engine/base/Vector3.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/MonoBehaviour.h"
#include "engine/objects/Ref.h"
#include "engine/runtime/Routine.h"
#include "framework/data/BasePool.h"

namespace Tamlib {

// Flies a number of item icons from a start object to a destination object on randomly
// bent curves, staggered, and pulses the destination as each arrives; then destroys its own
// object. A derived class supplies the items (pooled objects) in createItemObject.
class ItemGainEvent : public engine::MonoBehaviour {
 public:
  struct Data {
    engine::Ref<engine::GameObject> startObject;
    engine::Ref<engine::GameObject> destObject;
    float moveSpeed = 1.0f;  // units per second along the straight distance
    int eventCount = 0;
    int itemType = 0;
    std::string poolName;
    bool isRotation = false;
    float rotationSpeed = 0.0f;  // degrees per second
  };
  using DoneCallback = std::function<void()>;

  // A new object named "ItemGainEvent" with a T on it, already flying.
  template <class T>
  static T* create(const Data& data, DoneCallback doneCallback) {
    auto* component = engine::GameObject::create("ItemGainEvent")->addComponent<T>();
    component->initialize(data, std::move(doneCallback));
    return component;
  }

  // Positions and sizes are read once, here.
  virtual void initialize(const Data& data, DoneCallback doneCallback);
  virtual float getCenterPositionAngle();
  engine::Vector3 calcCenterPosition();
  engine::Vector3 getRotationDir();
  virtual BasePool* createItemObject(int itemType, const std::string& poolName);
  // Runs once per item, when it has arrived (or could not be made).
  virtual void doneMove();
  // Each frame's interpolated rectangle size while both objects have one; nothing here.
  virtual void setSizeDelta(engine::Vector2 size) { (void)size; }

  bool isAnimationSizeDelta() const { return m_isAnimationSizeDelta; }
  int endCount() const { return m_endCount; }

 protected:
  engine::Vector2 m_centerTRange{0.2f, 0.8f};
  engine::Vector2 m_centerScaleRange{0.0f, 3.0f};
  float m_destObjectMaxScale = 1.2f;
  float m_destObjectScaleV = 5.0f;
  engine::Vector2 m_delayRange{0.0f, 0.2f};

 private:
  void setSizeDelta(const Data& data);
  void setDestScale(float scale);
  engine::Routine coMoves();
  engine::Routine coMove();

  Data m_data;
  engine::Vector3 m_destPosition;
  engine::Vector3 m_startPosition;
  engine::Vector2 m_destSizeDelta;
  engine::Vector2 m_startSizeDelta;
  DoneCallback m_doneCallback;
  bool m_isAnimationSizeDelta = false;
  int m_endCount = 0;
};

}  // namespace Tamlib
