/*
 * Runs a fade as a single state: run copies the arguments and enters ChangeAlpha, whose begin step
 * prepares the updater and whose update step applies its value until it reports the finish.
 */
#include "game/screens/manager/UIAlphaEvent.h"

#include "engine/runtime/Time.h"

void UIAlphaEvent::initState() {
  Tamlib::StateFunctionCase stateCase;
  stateCase.setBegin({this, &UIAlphaEvent::beginChangeAlpha}).setUpdate({this, &UIAlphaEvent::updateChangeAlpha});
  addStateCase(ChangeAlpha, std::move(stateCase));
}

void UIAlphaEvent::run(const Tamlib::UIEvent::EventArgsPtr& args) {
  UIEvent::run(args);
  const auto* alpha = dynamic_cast<const UIAlphaEventArgs*>(args.get());
  if (!alpha) {  // arguments of another event: nothing to run
    end();
    return;
  }
  m_initAlpha = alpha->startAlpha;
  m_destAlpha = alpha->endAlpha;
  m_eventTime = alpha->duration;
  m_canvasGroup = alpha->canvsGroup;
  setStateCase(ChangeAlpha);
}

void UIAlphaEvent::beginChangeAlpha(const Tamlib::StateArgs&) {
  if (!m_canvasGroup) {
    end();
    return;
  }
  // Set here so the group does not keep its old alpha until the first update.
  m_canvasGroup->setAlpha(m_initAlpha);
  m_updater.initialize(m_initAlpha, m_destAlpha, m_eventTime);
}

void UIAlphaEvent::updateChangeAlpha() {
  engine::CanvasGroup* group = m_canvasGroup.get();
  if (!group) {  // destroyed while fading
    end();
    return;
  }
  bool done = false;
  // The callback only notes the finish; end() waits until the final alpha is set and the updater
  // has returned.
  m_updater.update(engine::Time::deltaTime(), [&](bool finished, float value) {
    group->setAlpha(value);
    done = finished;
  });
  if (done) end();
}
