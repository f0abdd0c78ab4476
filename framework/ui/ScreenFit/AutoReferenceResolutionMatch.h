#pragma once

#include "engine/objects/MonoBehaviour.h"

// Sets the canvas scaler on its object to fit the width on screens at most half as wide as
// high, and the height on wider ones; once, when created.
class AutoReferenceResolutionMatch : public engine::MonoBehaviour {
 public:
  void awake() override { setMatch(); }
  void setMatch();
};
