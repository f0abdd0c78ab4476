/*
 * Carries a window from initialisation to disposal. initialize copies the opening's settings and
 * reopens a closed window; close gathers the callbacks and hands them to the manager's close
 * operation, which is left to run them. Dispose then either hides the object for reuse or destroys
 * it.
 */
#include "framework/ui/UIWindow.h"

namespace Tamlib {

void UIWindow::takeCanvasGroup() {
  if (m_canvasGroup) return;
  m_canvasGroup = getComponent<engine::CanvasGroup>();
  if (!m_canvasGroup) m_canvasGroup = gameObject()->addComponent<engine::CanvasGroup>();
}

void UIWindow::awake() {
  // A builder may add the group after the window; initialize adds one if none came.
  if (!m_canvasGroup) m_canvasGroup = getComponent<engine::CanvasGroup>();
}

void UIWindow::initialize(UIWindowCreateData& createData) {
  takeCanvasGroup();  // also for a template saved inactive, whose creation hook waits
  m_resourceName = createData.resourceName;
  m_navigationName = createData.navigationName;
  m_lastWindowDeactive = createData.lastWindowDeactive;
  m_isAlwaysActive = createData.isAlwaysActive;
  m_isRecycleWindow = createData.isRecycleWindow;
  // A recycled window still holds the callbacks of its last opening, which must not run again.
  m_closeLastCallback.clear();
  if (createData.closeLastCallback) m_closeLastCallback += createData.closeLastCallback;
  m_managedCloseCallback = createData.managedCloseCallback;
  m_closed = false;
  m_canvasGroup->setInteractable(true);
  m_canvasGroup->setBlocksRaycasts(true);
}

void UIWindow::setActive(bool active) {
  if (!m_isAlwaysActive) gameObject()->setActive(active);
}

void UIWindow::close(std::function<void()> closeCallback) {
  if (m_closed) return;
  // Set before the manager is called, so a close made from within that call is ignored.
  m_closed = true;
  if (closeCallback) m_closeLastCallback += std::move(closeCallback);
  if (!m_managedCloseCallback) return;
  // Everything the call needs is copied to locals, and the lambda owns its own copy of the
  // callbacks, so they outlive the window. With no callbacks, last stays empty.
  engine::Multicast<void()> callbacks = m_closeLastCallback;
  std::function<void()> last;
  if (callbacks) last = [callbacks] { callbacks(); };
  CloseCallback managed = m_managedCloseCallback;  // the manager may dispose the window
  const std::string windowName = name();
  const std::string navigationName = m_navigationName;
  managed(windowName, navigationName, last);
}

void UIWindow::Dispose(bool disposing) {
  // The events go in both cases, so a recycled window must register them again for its next
  // opening.
  UIWindowEvent::Dispose(disposing);
  if (!disposing) return;
  if (m_isRecycleWindow) {
    setActive(false);
  } else {
    engine::Object::destroy(gameObject());
  }
}

}  // namespace Tamlib
