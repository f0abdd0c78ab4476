#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/singletons/MonoSingleton.h"
#include "framework/ui/UIWindowStack.h"

namespace Tamlib {

// The window manager: creates windows from their templates, places them on its canvases,
// keeps them in named navigations, hides and shows them as the navigations change and closes
// them on request. A scene-object singleton of the derived class T.
template <class T>
class UIManagerTest : public MonoSingleton<T> {
 public:
  // An unused record of one navigation, kept for those who name it.
  struct Navigation {
    std::string navigationName;
    std::vector<std::string> navigation;
  };

  virtual void initialize(std::string_view rootCanvasTag, std::string_view messageBoxCanvasTag,
                          std::string_view screenBlockTag) {
    m_stack.initialize(rootCanvasTag, messageBoxCanvasTag, screenBlockTag);
  }
  // Closes every window and destroys the kept ones.
  virtual void Dispose() { Dispose(true); }

  static engine::Canvas* findCanvas(std::string_view tag) { return UIWindowStack::findCanvas(tag); }
  engine::Canvas* getRootCanvas() const { return m_stack.getRootCanvas(); }
  void setActiveScreenBlock(bool active) { m_stack.setActiveScreenBlock(active); }

  template <class W>
  W* openWindow(std::string_view resPath, UIWindowCreateData& createData) {
    return static_cast<W*>(m_stack.openWindow(resPath, createData, &isOf<W>));
  }
  template <class W>
  W* getWindow(std::string_view windowName) const {
    return dynamic_cast<W*>(m_stack.getWindow(windowName));
  }
  UIWindow* getLastWindow(std::string_view navigationName) const { return m_stack.getLastWindow(navigationName); }
  UIWindow* getLastWindow() const { return m_stack.getLastWindow(); }
  UIWindow* getPrevWindow(std::string_view windowName, std::string_view navigationName) const {
    return m_stack.getPrevWindow(windowName, navigationName);
  }
  UIWindow* getPrevWindow(std::string_view windowName) const { return m_stack.getPrevWindow(windowName); }
  UIWindow* getNextWindow(std::string_view windowName, std::string_view navigationName) const {
    return m_stack.getNextWindow(windowName, navigationName);
  }
  UIWindow* getNextWindow(std::string_view windowName) const { return m_stack.getNextWindow(windowName); }
  bool existWindow(std::string_view windowName) const { return m_stack.existWindow(windowName); }
  int windowCount() const { return m_stack.windowCount(); }
  void refreshWindow(std::string_view windowName) { m_stack.refreshWindow(windowName); }
  void closeLastWindow(std::function<void()> closeCallback) { m_stack.closeLastWindow(std::move(closeCallback)); }
  void closeLastWindow() { m_stack.closeLastWindow(); }
  void removeNavigation(std::string_view navigationName) { m_stack.removeNavigation(navigationName); }
  void closeAllWindow() { m_stack.closeAllWindow(); }

  const std::string& currentNavigationName() const { return m_stack.currentNavigationName(); }
  std::vector<std::string> navigation(std::string_view navigationName) const {
    return m_stack.navigation(navigationName);
  }
  // The navigation names in the order they were created.
  const std::vector<std::string>& navigationOrder() const { return m_stack.navigationOrder(); }

 protected:
  virtual void Dispose(bool disposing) {
    if (!disposing) return;
    m_stack.closeAllWindow();
    m_stack.destroyRecycleWindows();
  }
  UIWindowStack& stack() { return m_stack; }
  const UIWindowStack& stack() const { return m_stack; }

 private:
  template <class W>
  static bool isOf(const UIWindow& window) {
    return dynamic_cast<const W*>(&window) != nullptr;
  }

  UIWindowStack m_stack;
};

}  // namespace Tamlib
