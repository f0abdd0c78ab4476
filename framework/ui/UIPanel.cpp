/*
 * Supplies a panel's canvas group on demand and runs its fades as a single coroutine whose handle
 * is kept in the panel. Each fade wraps the caller's callback in a report that also clears the
 * handle and, when fading out, switches the object off.
 */
#include "framework/ui/UIPanel.h"

#include "framework/core/state/CoroutineHelper.h"

namespace Tamlib {

void UIPanel::awake() {
  // A builder may add the group after the panel; canvasGroup() adds one if none came.
  if (!m_canvasGroup) m_canvasGroup = getComponent<engine::CanvasGroup>();
}

engine::CanvasGroup* UIPanel::canvasGroup() {
  if (!m_canvasGroup) m_canvasGroup = getComponent<engine::CanvasGroup>();
  if (!m_canvasGroup) m_canvasGroup = gameObject()->addComponent<engine::CanvasGroup>();
  return m_canvasGroup.get();
}

void UIPanel::setFadeInOutActive(bool isActive, float currentAlpha, float fadeInOutSpeed, FadeReport callback) {
  // Both directions share one handle, so stopping here keeps two fades from reporting opposing
  // values.
  CoroutineHelper::stopCoroutine(this, m_coFadeInOutActive);
  engine::Ref<UIPanel> self(this);
  if (isActive) {
    gameObject()->setActive(true);
    auto report = [self, callback](double value, bool done) {
      // Cleared before the callback, so a new fade started from the final report keeps its own
      // handle.
      if (done && self) self->m_coFadeInOutActive.reset();
      if (callback) callback(value, done);
    };
    CoroutineHelper::startCoroutine(this, m_coFadeInOutActive,
                                    CoroutineHelper::coValueUp(currentAlpha, 1.0, fadeInOutSpeed, report));
  } else {
    auto report = [self, callback](double value, bool done) {
      // The final value is delivered while the object is still active. The panel is tested
      // afterwards because the callback may destroy it.
      if (callback) callback(value, done);
      if (done && self) {
        self->m_coFadeInOutActive.reset();
        self->gameObject()->setActive(false);
      }
    };
    // The duration follows from distance and speed: from 0.75 at 0.5 per second, reaching 0 takes
    // 1.5 seconds.
    CoroutineHelper::startCoroutine(this, m_coFadeInOutActive,
                                    CoroutineHelper::coValueDown(currentAlpha, 0.0, fadeInOutSpeed, report));
  }
}

}  // namespace Tamlib
