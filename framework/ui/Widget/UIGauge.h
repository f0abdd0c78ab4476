#pragma once

#include "engine/objects/MonoBehaviour.h"
#include "engine/runtime/Routine.h"
#include "engine/ui/Image.h"

namespace Tamlib {

// A filled image that can move toward its value at a speed (fill per second).
class UIGauge : public engine::MonoBehaviour {
 public:
  void awake() override { m_image = getComponent<engine::Image>(); }
  // Replaces a running animation; without isAni the fill is set at once.
  void setFillAmount(float value, bool isAni, float aniV);
  float getFillAmount() const { return m_image ? m_image->fillAmount() : 0.0f; }
  // Stops the animation where it is.
  void stopCoroutine();
  bool isAnimating() const { return m_coAni.isRunning(); }

 private:
  engine::Routine coAni(float value, float aniV);

  engine::Image* m_image = nullptr;
  engine::Coroutine m_coAni;
};

}  // namespace Tamlib
