#pragma once

#include "engine/objects/MonoBehaviour.h"

namespace Tamlib {

// The base of scene components released by an explicit Dispose. The base holds nothing:
// each class releases its own listeners, routines and objects in its override of
// Dispose(bool) and calls the base. A class that overrides Dispose(bool) hides Dispose()
// from its own name lookup, so it adds `using DisposableBehaviour::Dispose;`.
class DisposableBehaviour : public engine::MonoBehaviour {
 public:
  // Runs Dispose(true); an exception thrown there is logged and goes no further. May be
  // called any number of times.
  void Dispose();

 protected:
  virtual void Dispose(bool disposing) { (void)disposing; }
};

// Keeps its game object alive across scene loads from the moment it is created.
class DontDestroyObject : public engine::MonoBehaviour {
 public:
  void awake() override;
};

}  // namespace Tamlib
