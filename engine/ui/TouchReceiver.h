#pragma once

#include "engine/objects/MonoBehaviour.h"

namespace engine {

// Lets a nested canvas that overrides its sorting take taps at its own sorting order. Taps
// reach a graphic under such a canvas only while the canvas's object carries an enabled
// receiver; without one the graphic is still drawn at that order but taps pass through it to
// what lies below. A root canvas, or a nested one that keeps its parent's sorting, needs none.
// Adding, enabling, disabling or removing one reorders the taps from the next tap on.
class TouchReceiver : public MonoBehaviour {
 public:
  void onEnable() override;
  void onDisable() override;
};

}  // namespace engine
