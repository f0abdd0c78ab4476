#pragma once

#include <functional>

#include "engine/objects/Ref.h"
#include "engine/runtime/Routine.h"
#include "framework/ui/UIWindow.h"

class UIWindowBlock;

// The base of the game's windows. Opening, it registers the transition events "Alpha" and
// "Scale", shows its back block as the create data asks, turns camera touch off (unless it
// is the main window) and fades in while the window below fades out; closing, it fades out
// while the window below fades back in, then asks the manager to close it. Its screen block
// takes every touch over the window while either fade runs.
//
// Its template gives it the back block (behind the content), the screen block (over the
// window) and the content object through setLayout.
class UIGameWindow : public Tamlib::UIWindow {
 public:
  using UIWindow::close;
  using UIWindow::Dispose;

  static constexpr float FadeSeconds = 0.2f;

  // Set by the window's template.
  void setLayout(UIWindowBlock* backBlock, UIWindowBlock* screenBlock, engine::GameObject* content);
  UIWindowBlock* backBlock() const { return m_backBlock.get(); }
  UIWindowBlock* screenBlock() const { return m_screenBlock.get(); }
  engine::GameObject* content() const { return m_content.get(); }

  bool lockEscapeKey() const { return m_lockEscapeKey; }
  void setLockEscapeKey(bool value) { m_lockEscapeKey = value; }
  bool usePrevWindowEvent() const { return m_usePrevWindowEvent; }
  void setUsePrevWindowEvent(bool value) { m_usePrevWindowEvent = value; }

  // The framework part first (create data copied, input taken), then the events, the flags
  // of a UIGameWindowCreateData (the defaults for any other create data), the blocks, the
  // camera-touch event and the opening.
  void initialize(Tamlib::UIWindowCreateData& createData) override;
  void initializeEvent() override;
  // Stops the opening or closing under way and starts the closing: the fades, then the
  // manager's close, then the callbacks. The callback may be null.
  void close(std::function<void()> closeCallback) override;
  // Close-button handler: the close sound, then the closing without a callback.
  void onClose() override;
  // The back key: the closing without a callback.
  void back() override;
  // The window below comes back as on a closing, but this window goes at once, without its
  // fade. The window below comes back even when this window is not the last one: closing a
  // window at once under a message and a shop fades the main window in under them and turns
  // camera touch back on while they are open.
  void closeImmediately() { closeImmediately(nullptr); }
  void closeImmediately(std::function<void()> closeCallback);

  // Stops the routine under way and starts the opening.
  void open();

 protected:
  // Fades the previous window out (or only takes its input away without usePrevWindowEvent)
  // and this one in.
  virtual void onRunOpenEvent();
  // Gives the previous window its input back and fades it in, and turns camera touch back on
  // when it is the main window and no cut scene plays. A previous window still fading keeps
  // its fade and its input as they are.
  virtual void runPrevWindowOpenEvent();
  virtual void runWindowCloseEvent();

  // With disposing: both blocks (their callbacks cleared), then the framework part.
  void Dispose(bool disposing) override;

 private:
  engine::Routine coOpen();
  engine::Routine coClose(std::function<void()> closeCallback);
  // The window before this one in its navigation (the main window for the first of
  // "Default"); none without a manager.
  UIWindow* prevWindow() const;
  void fade(UIWindow& window, float from, float to);
  void setActiveScreenBlock(bool active);
  static void setInput(UIWindow& window, bool active);
  static void raiseActiveTouch(bool active);

  engine::Ref<UIWindowBlock> m_backBlock;
  engine::Ref<UIWindowBlock> m_screenBlock;
  engine::Ref<engine::GameObject> m_content;
  engine::Coroutine m_coEvent;
  bool m_lockEscapeKey = false;
  bool m_usePrevWindowEvent = true;
};
