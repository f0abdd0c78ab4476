#pragma once

namespace engine {

class Collider;

// Trigger callbacks. A component (usually a MonoBehaviour) that also derives from this
// interface hears of the trigger contacts of the colliders on its own game object:
//
//   class Gate : public engine::MonoBehaviour, public engine::TriggerListener {
//     void onTriggerEnter(engine::Collider& other) override;
//   };
//
// - onTriggerEnter: a collider began to touch a trigger volume; onTriggerExit: it stopped.
//   Both sides of the pair hear of it, each with the other's collider, when one of them is a
//   trigger (see Collider for when contacts are found).
// - The calls come after the fixed step's movement, once per change. A listener may
//   destroy or deactivate objects from inside a call; contacts of objects gone that way are
//   dropped without a call.
// - As the platform does, listeners hear of contacts whether or not they are enabled (their
//   collider's object is active, or there would be no contact).
class TriggerListener {
 public:
  virtual void onTriggerEnter(Collider& other) { (void)other; }
  virtual void onTriggerExit(Collider& other) { (void)other; }

 protected:
  TriggerListener() = default;
  TriggerListener(const TriggerListener&) = default;
  TriggerListener& operator=(const TriggerListener&) = default;
  ~TriggerListener() = default;
};

}  // namespace engine
