#pragma once

#include "app/tutorial/Tutorial.h"
#include "engine/objects/Ref.h"

class TutorialObjectListener;

// A step that flies the harbour's camera (ForceMove) to the object under the row's tag; the
// row is recorded and the step closes when the camera has arrived, at once without a
// harbour camera.
class MoveCameraTutorial : public Tutorial {
 public:
  void begin() override;

 private:
  engine::Ref<TutorialObjectListener> m_listener;
};
