/*
 * Tracks open windows by name in one map, and the order they were opened in as lists of those
 * names. Opening pushes the name first and then builds or reuses the window; a failed build takes
 * the push back. Closing comes back through the callback each window gets before it is
 * initialized: the name leaves its list, the window is disposed once that list no longer holds the
 * name, and the window now last is shown. State is updated before windows are disposed, because
 * Dispose can run code that calls back into this class.
 */
#include "framework/ui/UIWindowStack.h"

#include <algorithm>

#include "engine/assets/Template.h"
#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "framework/core/helpers/CanvasHelper.h"

namespace Tamlib {

// m_alive owns a cell with this pointer. It goes away with the stack, after which the weak copies
// in the close callbacks no longer lock.
UIWindowStack::UIWindowStack(Mode mode) : m_mode(mode), m_alive(std::make_shared<UIWindowStack*>(this)) {}

UIWindowStack::~UIWindowStack() = default;

void UIWindowStack::initialize(std::string_view rootCanvasTag, std::string_view messageBoxCanvasTag,
                               std::string_view screenBlockTag) {
  m_rootCanvas = findCanvas(rootCanvasTag);
  m_messageBoxCanvas = findCanvas(messageBoxCanvasTag);
  engine::GameObject* block = engine::GameObject::findWithTag(screenBlockTag);
  m_screenBlock = block ? block->getComponent<engine::CanvasGroup>() : nullptr;
  if (!m_rootCanvas) engine::Log::warning("UIManager: no canvas tagged " + std::string(rootCanvasTag));
  if (!m_messageBoxCanvas) engine::Log::warning("UIManager: no canvas tagged " + std::string(messageBoxCanvasTag));
  if (!m_screenBlock) engine::Log::warning("UIManager: no canvas group tagged " + std::string(screenBlockTag));
  setActiveScreenBlock(false);
}

engine::Canvas* UIWindowStack::findCanvas(std::string_view tag) {
  engine::GameObject* object = engine::GameObject::findWithTag(tag);
  return object ? object->getComponent<engine::Canvas>() : nullptr;
}

// Switches input only: an active block takes interaction and stops raycasts, an inactive one lets
// them through. Does nothing when initialize found no group.
void UIWindowStack::setActiveScreenBlock(bool active) {
  if (!m_screenBlock) return;
  m_screenBlock->setInteractable(active);
  m_screenBlock->setBlocksRaycasts(active);
}

// A forced copy gets the current number of open windows as its suffix: "Shop" opened while three
// windows are open becomes "Shop_3". Without forceInstantiate the plain file name is the key,
// which is what makes a second open find the first window.
std::string UIWindowStack::parseWindowName(std::string_view resPath, const UIWindowCreateData& createData) const {
  std::string fileName(engine::resourceFileName(resPath));
  if (!createData.forceInstantiate) return fileName;
  return fileName + "_" + std::to_string(windowCount());
}

// Writes resourceName, the default navigation name and the close callback into the caller's
// createData, the same object the window is then initialized with.
UIWindow* UIWindowStack::openWindow(std::string_view resPath, UIWindowCreateData& createData, ClassTest isClass) {
  createData.resourceName = std::string(engine::resourceFileName(resPath));
  if (m_mode == Mode::Named && createData.navigationName.empty()) {
    createData.navigationName = std::string(DefaultNavigation);
  }
  const std::string windowName = parseWindowName(resPath, createData);
  if (UIWindow* open = getWindow(windowName)) {
    // A window that is already open is returned as it stands: it is not initialized again, and its
    // place in the navigation does not change.
    if (!createData.forceInstantiate && isClass(*open)) return open;
    engine::Log::error("UIManager: the window name " + windowName + " is taken by an open window; " +
                       std::string(resPath) + " is not opened");
    return nullptr;
  }
  const std::string navigationName = createData.navigationName;

  if (createData.isRecycleWindow) {
    auto kept = m_recycleWindows.find(windowName);
    // The reference reads as null once the window's object has been destroyed. The stale entry is
    // dropped and the window is built from its template below, as on a first open.
    if (kept != m_recycleWindows.end() && !kept->second) m_recycleWindows.erase(kept);  // gone with its scene
    else if (kept != m_recycleWindows.end()) {
      UIWindow* window = kept->second.get();
      pushNavigation(windowName, navigationName, createData.lastWindowDeactive);
      openRecycleWindow(*window, windowName, createData);
      return isClass(*window) ? window : nullptr;
    }
  }

  std::shared_ptr<const engine::Template> source = loadObject(resPath);
  if (!source) {
    engine::Log::error("UIManager: no window template at " + std::string(resPath));
    return nullptr;
  }
  // The push comes before the build so that the name is already listed when the window's
  // initialize runs; a close from inside it would otherwise find no entry to remove.
  pushNavigation(windowName, navigationName, createData.lastWindowDeactive);
  UIWindow* window = instantiateWindow(*source, windowName, createData, isClass);
  if (!window) {
    unpushNavigation(windowName, navigationName);
    return nullptr;
  }
  if (createData.isRecycleWindow) m_recycleWindows[windowName] = window;
  return window;
}

// Only hits are cached, so a template that was missing is looked up again on the next open. A
// cached one is held for as long as this object lives.
std::shared_ptr<const engine::Template> UIWindowStack::loadObject(std::string_view resPath) {
  if (auto cached = m_res.find(resPath); cached != m_res.end()) return cached->second;
  std::shared_ptr<const engine::Template> loaded = engine::Templates::find(resPath);
  if (loaded) m_res.emplace(std::string(resPath), loaded);
  return loaded;
}

// A custom parent wins over isMessageBox. The result is null when the chosen canvas was not found
// or has been destroyed.
engine::Transform* UIWindowStack::getParent(const UIWindowCreateData& createData) const {
  if (createData.customParent) return createData.customParent->transform();
  engine::Canvas* canvas = createData.isMessageBox ? m_messageBoxCanvas.get() : m_rootCanvas.get();
  return canvas ? canvas->transform() : nullptr;
}

UIWindow* UIWindowStack::instantiateWindow(const engine::Template& source, const std::string& windowName,
                                           UIWindowCreateData& createData, ClassTest isClass) {
  engine::GameObject* copy = source.instantiate();
  if (!copy) return nullptr;  // the template logged why
  copy->setName(windowName);
  CanvasHelper::setParent(getParent(createData), copy->transform(), true, true, true, true);
  UIWindow* window = nullptr;
  // A template may carry several window components; the first that passes the class test becomes
  // the window.
  for (UIWindow* candidate : copy->getComponents<UIWindow>()) {
    if (isClass(*candidate)) {
      window = candidate;
      break;
    }
  }
  if (!window) {
    engine::Log::error("UIManager: the template " + source.path() + " has no window of the requested class");
    engine::Object::destroyImmediate(copy);
    return nullptr;
  }
  // Registration and callback come before initialize, so the window can be looked up by name, and
  // can close itself, while it is still initializing.
  m_windows[windowName] = window;
  createData.managedCloseCallback = closeWindowCallback();
  window->initialize(createData);
  return window;
}

// Follows the same order as a fresh window, registering it and setting the callback before
// initialize, but keeps the existing object and its parent.
void UIWindowStack::openRecycleWindow(UIWindow& window, const std::string& windowName,
                                      UIWindowCreateData& createData) {
  m_windows[windowName] = &window;
  createData.managedCloseCallback = closeWindowCallback();
  window.initialize(createData);
  // Closing hid it; a reopened window is shown again.
  window.setActive(true);
  // A kept window still has its old place among its siblings, which may be behind windows opened
  // since; the last sibling is drawn on top.
  window.transform()->setAsLastSibling();
}

// Every managed close returns to popNavigation through this function, with the names that the
// window passes. An empty window name there stands for the last entry.
WindowCloseCallback UIWindowStack::closeWindowCallback() {
  std::weak_ptr<UIWindowStack*> alive = m_alive;
  return [alive](const std::string& windowName, const std::string& navigationName,
                 const std::function<void()>& lastCallback) {
    if (std::shared_ptr<UIWindowStack*> stack = alive.lock()) (*stack)->popNavigation(windowName, navigationName, lastCallback);
  };
}

// Adds the name at the newest end and, with lastWindowDeactive, first hides the window that was
// last. A new navigation hides the last window of the current one instead: with "Default" holding
// [A, B], opening C in "Shop" hides B, makes the order [Default, Shop] and makes "Shop" current.
// Pushing onto an existing navigation changes neither the order nor the current name.
void UIWindowStack::pushNavigation(const std::string& windowName, const std::string& navigationName,
                                   bool lastWindowDeactive) {
  if (m_mode == Mode::Single) {
    if (lastWindowDeactive && !m_single.empty()) setActiveWindow(m_single.back(), false);
    m_single.push_back(windowName);
    return;
  }
  if (auto found = m_navigations.find(navigationName); found != m_navigations.end()) {
    if (lastWindowDeactive && !found->second.empty()) setActiveWindow(found->second.back(), false);
    found->second.push_back(windowName);
    return;
  }
  if (lastWindowDeactive && !isEmptyNavigation(m_currentNavigationName)) {
    const Navigation* current = findNavigation(m_currentNavigationName);
    if (current && !current->empty()) setActiveWindow(current->back(), false);
  }
  m_navigations.emplace(navigationName, Navigation{windowName});
  m_navigationsNavi.push_back(navigationName);
  m_currentNavigationName = navigationName;
}

// Undoes a push only while the pushed name is still the last entry; otherwise it changes nothing.
// The window that becomes last again is shown, since the push may have hidden it.
void UIWindowStack::unpushNavigation(const std::string& windowName, const std::string& navigationName) {
  if (m_mode == Mode::Single) {
    if (m_single.empty() || m_single.back() != windowName) return;
    m_single.pop_back();
    if (!m_single.empty()) setActiveWindow(m_single.back(), true);
    return;
  }
  auto found = m_navigations.find(navigationName);
  if (found == m_navigations.end() || found->second.empty() || found->second.back() != windowName) return;
  found->second.pop_back();
  if (!found->second.empty()) {
    setActiveWindow(found->second.back(), true);
    return;
  }
  // The failed push created the navigation: take it back as well.
  m_navigations.erase(found);
  auto at = std::find(m_navigationsNavi.begin(), m_navigationsNavi.end(), navigationName);
  // Read before the erase, which invalidates the iterator. In the order [Default, Shop, Bag],
  // removing "Shop" gives "Default"; removing "Default" gives an empty name, meaning that there is
  // no current navigation.
  std::string previous = at != m_navigationsNavi.begin() && at != m_navigationsNavi.end() ? *(at - 1) : std::string();
  if (at != m_navigationsNavi.end()) m_navigationsNavi.erase(at);
  if (m_currentNavigationName == navigationName) m_currentNavigationName = previous;
  if (const Navigation* current = findNavigation(m_currentNavigationName); current && !current->empty()) {
    setActiveWindow(current->back(), true);
  }
}

// Removes the oldest entry of the name, or the last entry for an empty name. From [A, B, A],
// closing A leaves [B, A]: A is still listed, so it is hidden rather than disposed, and then shown
// again as the last entry. A name that is not in the list is disposed all the same. If the
// navigation is unknown or empty, it returns without running lastCallback.
void UIWindowStack::popNavigation(const std::string& windowName, const std::string& navigationName,
                                  const std::function<void()>& lastCallback) {
  if (m_mode == Mode::Single) {
    popSingle(windowName, lastCallback);
    return;
  }
  auto found = m_navigations.find(navigationName);
  if (found == m_navigations.end() || found->second.empty()) return;
  Navigation& entries = found->second;
  // A copy, because the entry it may be taken from is popped right after.
  std::string name = windowName;
  if (name.empty()) {
    name = entries.back();
    entries.pop_back();
  } else if (auto at = std::find(entries.begin(), entries.end(), name); at != entries.end()) {
    entries.erase(at);
  }
  if (findNavigationCount(name, navigationName) == 0) {
    disposeWindow(name);
  } else {
    setActiveWindow(name, false);
  }
  // Disposing may have changed the navigations: look again.
  found = m_navigations.find(navigationName);
  // An emptied navigation is removed together with its place in the order, so that later opens
  // under this name start it anew at the end.
  if (found != m_navigations.end() && found->second.empty()) {
    auto at = std::find(m_navigationsNavi.begin(), m_navigationsNavi.end(), navigationName);
    std::string previous =
        at != m_navigationsNavi.begin() && at != m_navigationsNavi.end() ? *(at - 1) : std::string();
    if (at != m_navigationsNavi.end()) m_navigationsNavi.erase(at);
    m_navigations.erase(found);
    m_currentNavigationName = previous;
    // A window hidden when the emptied navigation began is shown again.
    if (const Navigation* current = findNavigation(m_currentNavigationName); current && !current->empty()) {
      setActiveWindow(current->back(), true);
    }
  } else if (found != m_navigations.end()) {
    setActiveWindow(found->second.back(), true);
  }
  // Runs last, when the window is disposed and the lists are settled, so the callback can open
  // windows or ask for the last one.
  if (lastCallback) lastCallback();
}

std::vector<std::string>::iterator UIWindowStack::newestSingleEntry(std::string_view windowName) {
  auto newest = std::find(m_single.rbegin(), m_single.rend(), windowName);
  // A reverse iterator's base() points one past its element. In [A, B, A] the search for A stops
  // at index 2 with base() at the end, and prev brings it back to index 2.
  return newest == m_single.rend() ? m_single.end() : std::prev(newest.base());
}

// The single-list counterpart of popNavigation, which takes the newest entry instead of the
// oldest: closing A in [A, B, A] leaves [A, B], hides A because it is still listed, and shows B.
void UIWindowStack::popSingle(const std::string& windowName, const std::function<void()>& lastCallback) {
  if (m_single.empty()) return;
  std::string name = windowName;
  if (name.empty()) {
    name = m_single.back();
    m_single.pop_back();
  } else if (auto at = newestSingleEntry(name); at != m_single.end()) {
    m_single.erase(at);
  }
  if (std::find(m_single.begin(), m_single.end(), name) == m_single.end()) {
    disposeWindow(name);
  } else {
    setActiveWindow(name, false);
  }
  if (!m_single.empty()) setActiveWindow(m_single.back(), true);
  if (lastCallback) lastCallback();
}

// Reorders names only; no window is shown or hidden. Moving C in [A, B, C] gives [C, A, B]. The
// name is copied out first because the erase invalidates the iterator.
void UIWindowStack::setFirstNavigation(std::string_view windowName) {
  auto at = newestSingleEntry(windowName);
  if (at == m_single.end()) return;
  std::string name = *at;
  m_single.erase(at);
  m_single.insert(m_single.begin(), std::move(name));
}

// Moving A in [A, B, C] gives [B, C, A], which makes A the window that getLastWindow and
// closeLastWindow work on. Visibility and sibling order stay as they are.
void UIWindowStack::setLastNavigation(std::string_view windowName) {
  auto at = newestSingleEntry(windowName);
  if (at == m_single.end()) return;
  std::string name = *at;
  m_single.erase(at);
  m_single.push_back(std::move(name));
}

// The entry leaves the map before Dispose runs, so a nested call for the same name finds nothing
// and returns, and the name is free again. The reference is copied because erasing destroys the
// one in the map. m_recycleWindows is not touched.
void UIWindowStack::disposeWindow(std::string_view windowName) {
  auto open = m_windows.find(windowName);
  if (open == m_windows.end()) return;
  engine::Ref<UIWindow> window = open->second;
  m_windows.erase(open);
  if (window) window->Dispose();
}

void UIWindowStack::setActiveWindow(std::string_view windowName, bool active) {
  if (UIWindow* window = getWindow(windowName)) window->setActive(active);
}

// Single mode ignores the name and always yields the one list. The pointer leads into the member
// containers, so it must not be used after that navigation has been erased.
const UIWindowStack::Navigation* UIWindowStack::findNavigation(std::string_view navigationName) const {
  if (m_mode == Mode::Single) return &m_single;
  auto found = m_navigations.find(navigationName);
  return found == m_navigations.end() ? nullptr : &found->second;
}

int UIWindowStack::findNavigationCount(std::string_view windowName, std::string_view navigationName) const {
  const Navigation* entries = findNavigation(navigationName);
  return entries ? static_cast<int>(std::count(entries->begin(), entries->end(), windowName)) : 0;
}

bool UIWindowStack::isEmptyNavigation(std::string_view navigationName) const {
  const Navigation* entries = findNavigation(navigationName);
  return !entries || entries->empty();
}

// Null for an unknown name and also for a window whose object was destroyed without a close. Such
// an entry stays in the map, and windowCount still counts it, until it is disposed or replaced.
UIWindow* UIWindowStack::getWindow(std::string_view windowName) const {
  auto found = m_windows.find(windowName);
  return found == m_windows.end() ? nullptr : found->second.get();
}

UIWindow* UIWindowStack::getLastWindow(std::string_view navigationName) const {
  const Navigation* entries = findNavigation(navigationName);
  return entries && !entries->empty() ? getWindow(entries->back()) : nullptr;
}

// For A in [A, B, A], named mode answers index 0 and single mode index 2, so the neighbours
// differ: the next window is B in the first case and none in the second.
UIWindowStack::Navigation::const_iterator UIWindowStack::occurrence(const Navigation& entries,
                                                                  std::string_view windowName) const {
  if (m_mode == Mode::Named) return std::find(entries.begin(), entries.end(), windowName);
  auto newest = std::find(entries.rbegin(), entries.rend(), windowName);
  return newest == entries.rend() ? entries.end() : std::prev(newest.base());
}

// Before the first entry, the search goes on to the last window of the navigation that precedes
// this one in the order: with "Default" [A, B] and then "Shop" [C], the window before C is B. In
// single mode the order is empty, so the first entry has none before it.
UIWindow* UIWindowStack::getPrevWindow(std::string_view windowName, std::string_view navigationName) const {
  const Navigation* entries = findNavigation(navigationName);
  if (!entries) return nullptr;
  auto at = occurrence(*entries, windowName);
  if (at == entries->end()) return nullptr;
  if (at != entries->begin()) return getWindow(*(at - 1));
  auto order = std::find(m_navigationsNavi.begin(), m_navigationsNavi.end(), navigationName);
  if (order == m_navigationsNavi.begin() || order == m_navigationsNavi.end()) return nullptr;
  return getLastWindow(*(order - 1));
}

// Stays within one navigation, unlike getPrevWindow: in that example the window after B is none,
// not C.
UIWindow* UIWindowStack::getNextWindow(std::string_view windowName, std::string_view navigationName) const {
  const Navigation* entries = findNavigation(navigationName);
  if (!entries) return nullptr;
  auto at = occurrence(*entries, windowName);
  if (at == entries->end() || at + 1 == entries->end()) return nullptr;
  return getWindow(*(at + 1));
}

void UIWindowStack::refreshWindow(std::string_view windowName) {
  if (UIWindow* window = getWindow(windowName)) window->refresh();
}

// Only asks the window to close; the lists change when the window calls its managed callback.
// Without a last window nothing happens, and closeCallback is not run.
void UIWindowStack::closeLastWindow(std::function<void()> closeCallback) {
  if (UIWindow* window = getLastWindow()) window->close(std::move(closeCallback));
}

// Works on a copy of the entries and settles the lists before disposing, so a close callback that
// arrives during Dispose finds no such navigation and returns. A name listed twice is disposed
// once, as the second lookup fails. No other window is shown afterwards. In single mode there are
// no named navigations, so this does nothing.
void UIWindowStack::removeNavigation(std::string_view navigationName) {
  auto found = m_navigations.find(navigationName);
  if (found == m_navigations.end()) return;
  const Navigation entries = found->second;
  m_navigations.erase(found);
  // Also out of the order, and the current navigation moves back as when one empties.
  auto at = std::find(m_navigationsNavi.begin(), m_navigationsNavi.end(), navigationName);
  std::string previous = at != m_navigationsNavi.begin() && at != m_navigationsNavi.end() ? *(at - 1) : std::string();
  if (at != m_navigationsNavi.end()) m_navigationsNavi.erase(at);
  if (m_currentNavigationName == navigationName) m_currentNavigationName = previous;
  for (const std::string& name : entries) disposeWindow(name);
}

// All lists are emptied before the first Dispose, so calls back into this class see no open
// windows. Each reference is tested again in the loop because disposing one window may destroy
// another. Kept recycle windows and cached templates stay registered.
void UIWindowStack::closeAllWindow() {
  std::vector<engine::Ref<UIWindow>> open;
  for (auto& entry : m_windows) open.push_back(entry.second);
  m_windows.clear();
  m_single.clear();
  m_navigations.clear();
  m_navigationsNavi.clear();
  m_currentNavigationName.clear();
  for (engine::Ref<UIWindow>& window : open) {
    if (window) window->Dispose();
  }
}

// The swap empties the member before any object is destroyed, so no kept window can be picked for
// reuse meanwhile. This covers recycle windows that are open as well as hidden ones.
void UIWindowStack::destroyRecycleWindows() {
  std::map<std::string, engine::Ref<UIWindow>, std::less<>> kept;
  kept.swap(m_recycleWindows);
  for (auto& entry : kept) {
    if (entry.second) engine::Object::destroy(entry.second->gameObject());
  }
}

// Returns a copy, which stays valid while windows open and close.
std::vector<std::string> UIWindowStack::navigation(std::string_view navigationName) const {
  const Navigation* entries = findNavigation(navigationName);
  return entries ? *entries : std::vector<std::string>{};
}

}  // namespace Tamlib
