#pragma once

#include <functional>
#include <string>

#include "engine/base/Delegate.h"
#include "engine/objects/Ref.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/ui/UIWindowCreateData.h"
#include "framework/ui/UIWindowEvent.h"

namespace Tamlib {

// A screen the player opens and closes, made from a template by the window manager. It asks
// its manager to close it through the callback the manager installs.
class UIWindow : public UIEvent::UIWindowEvent {
 public:
  using CloseCallback = WindowCloseCallback;
  using UIWindowEvent::Dispose;

  const std::string& resourceName() const { return m_resourceName; }
  const std::string& navigationName() const { return m_navigationName; }
  bool isAlwaysActive() const { return m_isAlwaysActive; }
  bool isRecycleWindow() const { return m_isRecycleWindow; }
  bool lastWindowDeactive() const { return m_lastWindowDeactive; }
  engine::CanvasGroup* canvasGroup() const { return m_canvasGroup.get(); }
  // True from the first close until the window is initialised again.
  bool isClosed() const { return m_closed; }

  // The creation hook: takes the object's canvas group, adding one when there is none.
  void awake() override;

  // Copies what the window keeps of the create data and makes it interactable and
  // raycast-blocking. It neither registers events nor shows the object.
  virtual void initialize(UIWindowCreateData& createData);
  // Shows or hides the object, unless the window is always active.
  virtual void setActive(bool active);
  // Adds the callback to the ones that run after closing and asks the manager to close
  // the window. Only the first close counts: later ones are ignored with their callbacks,
  // so the callbacks never run twice.
  virtual void close(std::function<void()> closeCallback);
  void close() { close(nullptr); }
  // Handler of a close button.
  virtual void onClose() { close(nullptr); }
  // What the back key does; nothing here.
  virtual void back() {}
  // Handler of a back button.
  virtual void onBack() { back(); }
  virtual void refresh() {}

 protected:
  // With disposing: drops the events, then hides a recycle window or destroys any other.
  void Dispose(bool disposing) override;

 private:
  void takeCanvasGroup();

  CloseCallback m_managedCloseCallback;
  engine::Multicast<void()> m_closeLastCallback;
  std::string m_resourceName;
  std::string m_navigationName;
  bool m_isAlwaysActive = false;
  bool m_isRecycleWindow = false;
  bool m_lastWindowDeactive = false;
  bool m_closed = false;
  engine::Ref<engine::CanvasGroup> m_canvasGroup;
};

}  // namespace Tamlib
