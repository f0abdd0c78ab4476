/*
 * Implements each event as a one-state machine: initState registers the state's functions, run
 * copies the arguments and enters the state, and the update calls end when the time is up. The
 * fade and the zoom leave interpolation to a lerp helper, while the delay adds up frame times
 * itself. Since run refills the members, one event object can serve many runs.
 */
#include "framework/ui/Sample/UISampleEvents.h"

#include "engine/runtime/Time.h"

namespace Tamlib::UIEvent::Sample {

void UIAlphaEvent::initState() {
  StateFunctionCase stateCase;
  stateCase.setBegin({this, &UIAlphaEvent::beginChangeAlpha}).setUpdate({this, &UIAlphaEvent::updateChangeAlpha});
  addStateCase(ChangeAlpha, std::move(stateCase));
}

void UIAlphaEvent::run(const EventArgsPtr& args) {
  UIEvent::run(args);
  // The cast to a reference throws std::bad_cast when the arguments belong to another event.
  auto& alpha = dynamic_cast<UIAlphaEventArgs&>(*args);
  m_canvasGroup = alpha.canvsGroup;
  m_startAlpha = alpha.startAlpha;
  m_endAlpha = alpha.endAlpha;
  m_duration = alpha.duration;
  // With nothing to fade the event ends here, so whoever waits for it is not held up.
  if (!m_canvasGroup) {
    end();
    return;
  }
  // Entered last, because the state's begin function reads the members filled above.
  setStateCase(ChangeAlpha);
}

void UIAlphaEvent::beginChangeAlpha(const StateArgs&) {
  m_canvasGroup->setAlpha(m_startAlpha);
  m_lerp.initialize(m_startAlpha, m_endAlpha, m_duration);
}

void UIAlphaEvent::updateChangeAlpha() {
  // The canvas group can disappear in the middle of a fade, so it is checked again on each update.
  if (!m_canvasGroup) {
    end();
    return;
  }
  bool finished = false;
  m_lerp.update(engine::Time::unscaledDeltaTime(), [&](bool done, float value) {
    // The last step writes the exact end value rather than the interpolated one.
    m_canvasGroup->setAlpha(done ? m_endAlpha : value);
    finished = done;
  });
  if (finished) end();
}

void UIScaleEvent::initState() {
  StateFunctionCase stateCase;
  stateCase.setBegin({this, &UIScaleEvent::beginZoom}).setUpdate({this, &UIScaleEvent::updateZoom});
  addStateCase(Zoom, std::move(stateCase));
}

void UIScaleEvent::run(const EventArgsPtr& args) {
  UIEvent::run(args);
  auto& scale = dynamic_cast<UIScaleEventArgs&>(*args);
  m_eventObject = scale.eventObject;
  m_firstLocalScale = scale.firstLocalScale;
  m_zoomLocalScale = scale.zoomLocalScale;
  m_duration = scale.duration;
  setStateCase(Zoom);
}

void UIScaleEvent::beginZoom(const StateArgs&) {
  if (m_eventObject) m_eventObject->transform()->setLocalScale(m_firstLocalScale);
  m_lerp.initialize(m_firstLocalScale, m_zoomLocalScale, m_duration);
}

void UIScaleEvent::updateZoom() {
  bool finished = false;
  m_lerp.update(engine::Time::unscaledDeltaTime(), [&](bool done, engine::Vector3 value) {
    // Unlike the fade, the zoom keeps counting when its object is gone and ends at its normal
    // time.
    if (m_eventObject) m_eventObject->transform()->setLocalScale(value);
    finished = done;
  });
  if (finished) end();
}

void UIDelayEvent::initState() {
  StateFunctionCase stateCase;
  stateCase.setUpdate({this, &UIDelayEvent::updateDelay});
  addStateCase(Delay, std::move(stateCase));
}

void UIDelayEvent::run(const EventArgsPtr& args) {
  UIEvent::run(args);
  m_duration = dynamic_cast<UIDelayEventArgs&>(*args).duration;
  m_elapsed = 0.0f;
  setStateCase(Delay);
}

void UIDelayEvent::updateDelay() {
  m_elapsed += engine::Time::unscaledDeltaTime();
  // With a duration of 0.5 and frames of 0.2 seconds the sum goes 0.2, 0.4, 0.6, so it ends on the
  // third update, slightly late. A duration of 0 ends on the first.
  if (m_elapsed >= m_duration) end();
}

}  // namespace Tamlib::UIEvent::Sample
