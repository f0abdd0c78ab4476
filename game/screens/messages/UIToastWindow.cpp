/*
 * Shows a text and closes itself through a coroutine, which initialize starts last because it
 * reads the delay. Both ways of closing respect the opening event: the routine waits it out, and a
 * tap during it is ignored. A tap stops the routine before closing, so the timer does not ask for
 * a second close.
 */
#include "game/screens/messages/UIToastWindow.h"

#include "engine/runtime/Time.h"
#include "framework/core/state/CoroutineHelper.h"
#include "game/screens/manager/UIWindowBlock.h"
#include "game/screens/messages/UIToastWindowCreateData.h"

void UIToastWindow::initialize(Tamlib::UIWindowCreateData& createData) {
  UIGameWindow::initialize(createData);
  const UIToastWindowCreateData defaults;
  const auto* toastData = dynamic_cast<const UIToastWindowCreateData*>(&createData);
  if (!toastData) toastData = &defaults;
  if (m_desc) m_desc->setText(toastData->desc);
  m_closeDelay = toastData->closeDelay;
  if (toastData->useClickToClose && backBlock()) backBlock()->addClickEvent({this, &UIToastWindow::onClickBackBlock});
  Tamlib::CoroutineHelper::startCoroutine(this, m_coCloseDelay, coCloseDelay());
}

engine::Routine UIToastWindow::coCloseDelay() {
  while (isEventRunning()) co_await engine::nextFrame();
  // The first step is counted in the frame that found the fade over.
  float sum = 0.0f;
  // With a delay of 1.0 and frames of 0.4 s, sum goes 0.4, 0.8, 1.2 and the third counted frame
  // closes. A delay of 0 or less skips the loop.
  while (sum < m_closeDelay) {
    sum += engine::Time::deltaTime();
    if (sum < m_closeDelay) co_await engine::nextFrame();
  }
  m_coCloseDelay.reset();
  close(nullptr);
}

void UIToastWindow::onClickBackBlock() {
  if (isEventRunning()) return;
  Tamlib::CoroutineHelper::stopCoroutine(this, m_coCloseDelay);
  close(nullptr);
}
