/*
 * Routes the public Dispose through the virtual Dispose(bool), reaching the most derived override,
 * and makes awake mark its object as persistent.
 */
#include "framework/core/singletons/DisposableBehaviour.h"

#include <exception>

#include "engine/base/Log.h"
#include "engine/objects/GameObject.h"

namespace Tamlib {

void DisposableBehaviour::Dispose() {
  try {
    Dispose(true);
  } catch (const std::exception& error) {
    engine::Log::exception(error);
  }
}

void DontDestroyObject::awake() { engine::Object::dontDestroyOnLoad(gameObject()); }

}  // namespace Tamlib
