#pragma once

#include <functional>

#include "engine/objects/Ref.h"
#include "engine/runtime/Routine.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/core/singletons/DisposableBehaviour.h"

namespace Tamlib {

// A sub-area of a window with its own canvas group, set up and redrawn by its owner.
class UIPanel : public DisposableBehaviour {
 public:
  using FadeReport = std::function<void(double alpha, bool done)>;

  // The creation hook: takes the object's canvas group.
  void awake() override;
  // The panel's canvas group; one is added when the object has none.
  engine::CanvasGroup* canvasGroup();

  virtual void initialize() {}
  virtual void refresh() {}

 protected:
  // Fades in (activating the object first) or out (deactivating it at the end) from
  // currentAlpha at fadeInOutSpeed per second of scaled time. The panel only reports the
  // values; the callback applies them. A new fade cuts the running one off.
  void setFadeInOutActive(bool isActive, float currentAlpha, float fadeInOutSpeed, FadeReport callback);
  bool isFading() const { return m_coFadeInOutActive.isRunning(); }

 private:
  engine::Ref<engine::CanvasGroup> m_canvasGroup;
  engine::Coroutine m_coFadeInOutActive;
};

}  // namespace Tamlib
