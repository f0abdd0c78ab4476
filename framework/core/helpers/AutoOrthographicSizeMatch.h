#pragma once

#include "engine/objects/GameObject.h"
#include "engine/objects/Ref.h"

namespace engine {
class CanvasScaler;
}

namespace Tamlib {

// Widens the orthographic view of the camera on its object on screens narrower than the
// main canvas's reference resolution, once, when the component is made.
class AutoOrthographicSizeMatch : public engine::MonoBehaviour {
 public:
  explicit AutoOrthographicSizeMatch(engine::CanvasScaler* mainCanvasScaler = nullptr)
      : m_mainCanvasScaler(mainCanvasScaler) {}

  void awake() override { setMatch(); }
  // r = screen aspect / reference aspect; below 1 the orthographic size becomes size / r.
  void setMatch();

 private:
  engine::Ref<engine::CanvasScaler> m_mainCanvasScaler;
};

}  // namespace Tamlib
