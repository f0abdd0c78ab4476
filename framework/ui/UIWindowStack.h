#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/objects/Ref.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/ui/UIWindow.h"

namespace engine {
class Template;
}

namespace Tamlib {

// The body of the window managers: templates by resource path, open windows by name, the
// navigations (ordered lists of window names, oldest first) and the kept recycle windows.
// UIManagerTest<T> keeps named navigations; the older UIManager<T> keeps one list and
// ignores navigation names (Mode::Single): a named close removes the newest entry of the
// name, and emptying the list changes nothing else.
class UIWindowStack {
 public:
  static constexpr std::string_view DefaultNavigation = "Default";
  enum class Mode { Named, Single };

  // Tests whether a window is of the class the opener asks for.
  using ClassTest = bool (*)(const UIWindow&);

  explicit UIWindowStack(Mode mode = Mode::Named);
  ~UIWindowStack();
  UIWindowStack(const UIWindowStack&) = delete;
  UIWindowStack& operator=(const UIWindowStack&) = delete;

  void initialize(std::string_view rootCanvasTag, std::string_view messageBoxCanvasTag,
                  std::string_view screenBlockTag);
  static engine::Canvas* findCanvas(std::string_view tag);
  engine::Canvas* getRootCanvas() const { return m_rootCanvas.get(); }
  engine::Canvas* getMessageBoxCanvas() const { return m_messageBoxCanvas.get(); }
  engine::CanvasGroup* getScreenBlock() const { return m_screenBlock.get(); }
  void setActiveScreenBlock(bool active);

  // The window opened or found; none (with an error in the log) when its template is
  // missing or fails to build, or its name is taken by a window of another class.
  UIWindow* openWindow(std::string_view resPath, UIWindowCreateData& createData, ClassTest isClass);
  UIWindow* getWindow(std::string_view windowName) const;
  UIWindow* getLastWindow(std::string_view navigationName) const;
  UIWindow* getLastWindow() const { return getLastWindow(m_currentNavigationName); }
  UIWindow* getPrevWindow(std::string_view windowName, std::string_view navigationName) const;
  UIWindow* getPrevWindow(std::string_view windowName) const {
    return getPrevWindow(windowName, m_currentNavigationName);
  }
  UIWindow* getNextWindow(std::string_view windowName, std::string_view navigationName) const;
  UIWindow* getNextWindow(std::string_view windowName) const {
    return getNextWindow(windowName, m_currentNavigationName);
  }
  bool existWindow(std::string_view windowName) const { return getWindow(windowName) != nullptr; }
  int windowCount() const { return static_cast<int>(m_windows.size()); }
  void refreshWindow(std::string_view windowName);
  void closeLastWindow(std::function<void()> closeCallback = nullptr);
  void removeNavigation(std::string_view navigationName);
  void closeAllWindow();
  void destroyRecycleWindows();

  // Empty while there is none.
  const std::string& currentNavigationName() const { return m_currentNavigationName; }
  // The window names of a navigation, oldest first; empty for a missing one.
  std::vector<std::string> navigation(std::string_view navigationName) const;
  const std::vector<std::string>& navigationOrder() const { return m_navigationsNavi; }

  // Single mode: the one list, oldest first; moving a name's newest entry to the oldest or
  // the newest place.
  const std::vector<std::string>& singleNavigation() const { return m_single; }
  void setFirstNavigation(std::string_view windowName);
  void setLastNavigation(std::string_view windowName);

 private:
  using Navigation = std::vector<std::string>;

  std::string parseWindowName(std::string_view resPath, const UIWindowCreateData& createData) const;
  std::shared_ptr<const engine::Template> loadObject(std::string_view resPath);
  engine::Transform* getParent(const UIWindowCreateData& createData) const;
  UIWindow* instantiateWindow(const engine::Template& source, const std::string& windowName,
                              UIWindowCreateData& createData, ClassTest isClass);
  void openRecycleWindow(UIWindow& window, const std::string& windowName, UIWindowCreateData& createData);
  void pushNavigation(const std::string& windowName, const std::string& navigationName, bool lastWindowDeactive);
  // Takes back the last entry of a push whose window could not be made.
  void unpushNavigation(const std::string& windowName, const std::string& navigationName);
  void popNavigation(const std::string& windowName, const std::string& navigationName,
                     const std::function<void()>& lastCallback);
  WindowCloseCallback closeWindowCallback();
  void setActiveWindow(std::string_view windowName, bool active);
  int findNavigationCount(std::string_view windowName, std::string_view navigationName) const;
  bool isEmptyNavigation(std::string_view navigationName) const;
  const Navigation* findNavigation(std::string_view navigationName) const;
  // The entry the neighbour queries start from: the oldest in a named navigation, the newest
  // in the single list.
  Navigation::const_iterator occurrence(const Navigation& entries, std::string_view windowName) const;
  void disposeWindow(std::string_view windowName);
  void popSingle(const std::string& windowName, const std::function<void()>& lastCallback);
  // The newest entry of the name in the single list; end() when absent.
  std::vector<std::string>::iterator newestSingleEntry(std::string_view windowName);

  Mode m_mode;
  std::vector<std::string> m_single;

  std::map<std::string, std::shared_ptr<const engine::Template>, std::less<>> m_res;
  std::map<std::string, engine::Ref<UIWindow>, std::less<>> m_windows;
  std::map<std::string, engine::Ref<UIWindow>, std::less<>> m_recycleWindows;
  std::string m_currentNavigationName;
  std::vector<std::string> m_navigationsNavi;
  std::map<std::string, Navigation, std::less<>> m_navigations;
  engine::Ref<engine::Canvas> m_rootCanvas;
  engine::Ref<engine::Canvas> m_messageBoxCanvas;
  engine::Ref<engine::CanvasGroup> m_screenBlock;
  // Close callbacks handed to windows hold this weakly, so a window that outlives its
  // manager closes into nothing.
  std::shared_ptr<UIWindowStack*> m_alive;
};

}  // namespace Tamlib
