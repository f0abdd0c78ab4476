/*
 * Gives a game one shared window manager by forwarding its calls to a UIWindowStack built in
 * single mode, so callers name windows but no navigation. The stack holds the windows; this layer
 * adds the window class as a template argument and turns the stack's plain UIWindow pointers into
 * that class. The canvas tags go to the stack through initialize, and disposing empties the stack
 * again.
 */
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/singletons/MonoSingleton.h"
#include "framework/ui/UIWindowStack.h"

namespace Tamlib {

// The older window manager with one list of windows instead of named navigations; only the
// framework's sample uses it. A scene-object singleton of T.
template <class T>
class UIManager : public MonoSingleton<T> {
 public:
  UIManager() : m_stack(UIWindowStack::Mode::Single) {}

  virtual void initialize(std::string_view rootCanvasTag, std::string_view messageBoxCanvasTag,
                          std::string_view screenBlockTag) {
    m_stack.initialize(rootCanvasTag, messageBoxCanvasTag, screenBlockTag);
  }
  virtual void Dispose() { Dispose(true); }

  static engine::Canvas* findCanvas(std::string_view tag) { return UIWindowStack::findCanvas(tag); }
  engine::Canvas* getRootCanvas() const { return m_stack.getRootCanvas(); }
  void setActiveScreenBlock(bool active) { m_stack.setActiveScreenBlock(active); }

  template <class W>
  W* openWindow(std::string_view resPath, UIWindowCreateData& createData) {
    // The cast itself checks nothing; its validity rests on isOf<W>, the class test handed to the
    // stack with the path.
    return static_cast<W*>(m_stack.openWindow(resPath, createData, &isOf<W>));
  }
  template <class W>
  W* getWindow(std::string_view windowName) const {
    // Null has two meanings here: no window of that name, or one whose class is not W.
    return dynamic_cast<W*>(m_stack.getWindow(windowName));
  }
  // The newest window.
  UIWindow* getLastWindow() const { return m_stack.getLastWindow(); }
  // The window opened before / after it.
  UIWindow* getPrevWindow(std::string_view windowName) const { return m_stack.getPrevWindow(windowName); }
  UIWindow* getNextWindow(std::string_view windowName) const { return m_stack.getNextWindow(windowName); }
  bool existWindow(std::string_view windowName) const { return m_stack.existWindow(windowName); }
  int windowCount() const { return m_stack.windowCount(); }
  void refreshWindow(std::string_view windowName) { m_stack.refreshWindow(windowName); }
  void closeLastWindow(std::function<void()> closeCallback) { m_stack.closeLastWindow(std::move(closeCallback)); }
  void closeLastWindow() { m_stack.closeLastWindow(); }
  void closeAllWindow() { m_stack.closeAllWindow(); }
  void setFirstNavigation(std::string_view windowName) { m_stack.setFirstNavigation(windowName); }
  void setLastNavigation(std::string_view windowName) { m_stack.setLastNavigation(windowName); }
  // The window names, newest first.
  std::vector<std::string> navigation() const {
    const std::vector<std::string>& oldestFirst = m_stack.singleNavigation();
    // Builds a reversed copy, so a stack holding A, B, C gives C, B, A, and later openings do not
    // change the caller's list.
    return {oldestFirst.rbegin(), oldestFirst.rend()};
  }

 protected:
  virtual void Dispose(bool disposing) {
    if (!disposing) return;
    // Closing comes first, because a recycle window is only hidden when disposed and still has to
    // be destroyed by the next call.
    m_stack.closeAllWindow();
    m_stack.destroyRecycleWindows();
  }

 private:
  template <class W>
  static bool isOf(const UIWindow& window) {
    // The pointer form yields null on a mismatch instead of throwing, and classes derived from W
    // pass too.
    return dynamic_cast<const W*>(&window) != nullptr;
  }

  UIWindowStack m_stack;
};

}  // namespace Tamlib
