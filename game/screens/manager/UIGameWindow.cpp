/*
 * Drives a window's opening and closing as coroutines built around alpha fades. initialize
 * registers the events, applies the create data and then calls open; close runs its fades first
 * and hands over to the framework's close at the end. Both directions share m_coEvent, so starting
 * one stops the other. The previous window is looked up through the manager at each use, and its
 * fade and input are changed from here too.
 */
#include "game/screens/manager/UIGameWindow.h"

#include <memory>
#include <string>

#include "engine/audio/AudioMiddleware.h"
#include "framework/core/events/EventManager.h"
#include "framework/core/events/EventManagerEx.h"
#include "framework/core/state/CoroutineHelper.h"
#include "game/data/events/CameraEventArgs.h"
#include "game/data/kinds/NameConstants.h"
#include "game/screens/manager/GameScreenServices.h"
#include "game/screens/manager/GameUIManager.h"
#include "game/screens/manager/UIAlphaEvent.h"
#include "game/screens/manager/UIGameWindowCreateData.h"
#include "game/screens/manager/UIScaleEvent.h"
#include "game/screens/manager/UIWindowBlock.h"
#include "game/screens/manager/eWindow.h"
#include "game/screens/manager/eWindowEvent.h"

namespace {

// Must equal the name registered in initializeEvent, or fade would ask for an unknown event; both
// are built from the same enum value.
const std::string AlphaEvent(engine::enumName(eWindowEvent::Alpha));

}  // namespace

void UIGameWindow::setLayout(UIWindowBlock* backBlock, UIWindowBlock* screenBlock, engine::GameObject* content) {
  m_backBlock = backBlock;
  m_screenBlock = screenBlock;
  m_content = content;
}

void UIGameWindow::initialize(Tamlib::UIWindowCreateData& createData) {
  UIWindow::initialize(createData);
  initializeEvent();
  // Declared outside the test below because gameData may point to it for the rest of the function.
  const UIGameWindowCreateData defaults;
  const auto* gameData = dynamic_cast<const UIGameWindowCreateData*>(&createData);
  if (!gameData) gameData = &defaults;
  m_lockEscapeKey = gameData->lockEscapeKey;
  m_usePrevWindowEvent = gameData->usePrevWindowEvent;
  if (m_backBlock) m_backBlock->setActive(gameData->activeBackBlock);
  setActiveScreenBlock(false);
  // Camera touch stays on only under the main window.
  if (resourceName() != eWindow::MainWindow) raiseActiveTouch(false);
  // Comes last: the opening reads m_usePrevWindowEvent and runs the Alpha event, so both must be
  // in place.
  open();
}

void UIGameWindow::initializeEvent() {
  UIWindow::initializeEvent();
  addEvent(std::string(engine::enumName(eWindowEvent::Alpha)), std::make_unique<UIAlphaEvent>());
  addEvent(std::string(engine::enumName(eWindowEvent::Scale)), std::make_unique<UIScaleEvent>());
}

void UIGameWindow::open() {
  Tamlib::CoroutineHelper::stopCoroutine(this, m_coEvent);
  Tamlib::CoroutineHelper::startCoroutine(this, m_coEvent, coOpen());
}

void UIGameWindow::close(std::function<void()> closeCallback) {
  Tamlib::CoroutineHelper::stopCoroutine(this, m_coEvent);
  Tamlib::CoroutineHelper::startCoroutine(this, m_coEvent, coClose(std::move(closeCallback)));
}

void UIGameWindow::onClose() {
  engine::AudioMiddleware::playSound(eSound::Se_BtnClose);
  UIWindow::onClose();
}

void UIGameWindow::back() { UIWindow::close(); }

// The qualified call bypasses this class's close override, so neither the fade nor the wait in
// coClose takes place.
void UIGameWindow::closeImmediately(std::function<void()> closeCallback) {
  runPrevWindowOpenEvent();
  UIWindow::close(std::move(closeCallback));
}

engine::Routine UIGameWindow::coOpen() {
  onRunOpenEvent();
  setActiveScreenBlock(true);
  // Tests after waiting, so the screen block stays up for at least one frame even if no event is
  // running. Only this window's events are watched; the previous window's fade has the same
  // length.
  do {
    co_await engine::nextFrame();
  } while (isEventRunning());
  setActiveScreenBlock(false);
}

engine::Routine UIGameWindow::coClose(std::function<void()> closeCallback) {
  // Both fades start before the first wait, so the two windows cross-fade instead of taking turns.
  runPrevWindowOpenEvent();
  runWindowCloseEvent();
  setActiveScreenBlock(true);
  while (isEventRunning()) co_await engine::nextFrame();
  // Lowered while the window still exists, since the close that follows disposes it. If no event
  // was running, the loop above does not wait at all.
  setActiveScreenBlock(false);
  // The framework close: the manager disposes this window, then the callbacks run.
  UIWindow::close(std::move(closeCallback));
}

void UIGameWindow::onRunOpenEvent() {
  if (UIWindow* prev = prevWindow()) {
    // The fade is optional but the loss of input is not: a previous window that stays visible must
    // not react to touches.
    if (m_usePrevWindowEvent) fade(*prev, 1.0f, 0.0f);
    setInput(*prev, false);
  }
  fade(*this, 0.0f, 1.0f);
}

void UIGameWindow::runPrevWindowOpenEvent() {
  UIWindow* prev = prevWindow();
  if (!prev) return;
  // Raised ahead of the returns below, so camera touch comes back even when the main window is
  // still fading or does not use the fade.
  if (prev->resourceName() == eWindow::MainWindow && !GameScreenServices::cutScenePlaying()) raiseActiveTouch(true);
  if (!m_usePrevWindowEvent) {
    setInput(*prev, true);
    return;
  }
  // A window still fading keeps its fade.
  if (prev->isEventRunning()) return;
  fade(*prev, 0.0f, 1.0f);
  setInput(*prev, true);
}

void UIGameWindow::runWindowCloseEvent() { fade(*this, 1.0f, 0.0f); }

void UIGameWindow::Dispose(bool disposing) {
  if (disposing) {
    if (m_backBlock) m_backBlock->Dispose();
    if (m_screenBlock) m_screenBlock->Dispose();
  }
  UIWindow::Dispose(disposing);
}

Tamlib::UIWindow* UIGameWindow::prevWindow() const {
  // Without a manager there is no previous window, and both transitions then touch only this one.
  if (!GameUIManager::isInstantiated()) return nullptr;
  return GameUIManager::instance()->getPrevWindow(name());
}

// The event runs on the window passed in, while the sender is this window's object.
void UIGameWindow::fade(UIWindow& window, float from, float to) {
  window.runEvent(AlphaEvent, std::make_shared<UIAlphaEventArgs>(gameObject(), window.canvasGroup(), from, to,
                                                                 FadeSeconds, nullptr));
}

void UIGameWindow::setActiveScreenBlock(bool active) {
  if (m_screenBlock) m_screenBlock->setActive(active);
}

// The two flags change together, so a window without input neither reacts to touches nor catches
// them. A window without a group is left alone.
void UIGameWindow::setInput(UIWindow& window, bool active) {
  if (engine::CanvasGroup* group = window.canvasGroup()) {
    group->setInteractable(active);
    group->setBlocksRaycasts(active);
  }
}

void UIGameWindow::raiseActiveTouch(bool active) {
  Tamlib::Events::EventManagerEx::Invoke(
      Tamlib::Events::EventManager::Allocate<SetActiveTouchEventArgs>()->Config(eCameraEvent::SetActiveTouch, active));
}
