/*
 * Shows how a window can animate its opening and closing with events registered by name.
 * initialize registers the events and starts coOpen; close starts coClose, which calls the base
 * close only after the fade has ended. Both share one coroutine handle, so at most one of the two
 * sequences is meant to run. The previous window is faded the opposite way when the manager
 * exists.
 */
#include "framework/ui/Sample/SampleUI.h"

#include <map>
#include <stdexcept>

#include "framework/core/state/CoroutineHelper.h"
#include "framework/ui/Sample/UISampleEvents.h"

namespace Tamlib::UIEvent::Sample {

const std::string& eWindow::path(std::string_view key) {
  // The transparent comparator std::less<> lets find take the string_view directly, without
  // building a string for each lookup.
  static const std::map<std::string, std::string, std::less<>> paths = {
      {std::string(MainWindow), "Window/MainWindow/" + std::string(MainWindow)},
      {std::string(LobbyWindow), "Window/LobbyWindow/" + std::string(LobbyWindow)},
  };
  auto found = paths.find(key);
  if (found == paths.end()) throw std::out_of_range("No sample window named " + std::string(key));
  return found->second;
}

void SampleUIWindow::initializeEvent() {
  addEvent("Alpha", std::make_unique<UIAlphaEvent>());
  addEvent("Scale", std::make_unique<UIScaleEvent>());
  addEvent("Delay", std::make_unique<UIDelayEvent>());
}

void SampleUIWindow::initialize(UIWindowCreateData& createData) {
  UIWindow::initialize(createData);
  initializeEvent();
  // Clears any sequence left from an earlier initialize before the handle is reused.
  CoroutineHelper::stopCoroutine(this, m_coRoutine);
  CoroutineHelper::startCoroutine(this, m_coRoutine, coOpen());
}

void SampleUIWindow::close(std::function<void()> closeCallback) {
  if (isClosed()) return;
  // The closing fades replace an opening still under way.
  CoroutineHelper::stopCoroutine(this, m_coRoutine);
  CoroutineHelper::startCoroutine(this, m_coRoutine, coClose(std::move(closeCallback)));
}

void SampleUIWindow::fade(UIWindow* window, float from, float to) {
  if (!window) return;
  // The event is looked up by the name given in initializeEvent, so the two strings must match. No
  // end callback is passed, because the coroutines poll isEventRunning instead.
  window->runEvent("Alpha", std::make_shared<UIAlphaEventArgs>(gameObject(), nullptr, window->canvasGroup(), from,
                                                               to, FadeSeconds));
}

engine::Routine SampleUIWindow::coOpen() {
  if (SampleUIManager::isInstantiated()) fade(SampleUIManager::instance()->getPrevWindow(name()), 1.0f, 0.0f);
  // The wait that follows asks only this window whether events run; the previous window's fade is
  // not waited for.
  fade(this, 0.0f, 1.0f);
  while (isEventRunning()) co_await engine::nextFrame();
}

engine::Routine SampleUIWindow::coClose(std::function<void()> closeCallback) {
  if (SampleUIManager::isInstantiated()) fade(SampleUIManager::instance()->getPrevWindow(name()), 0.0f, 1.0f);
  fade(this, 1.0f, 0.0f);
  while (isEventRunning()) co_await engine::nextFrame();
  // The qualified call is needed: a plain close would pick this class's override and start the
  // closing fades again.
  UIWindow::close(std::move(closeCallback));
}

}  // namespace Tamlib::UIEvent::Sample
