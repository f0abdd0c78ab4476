#pragma once

#include <functional>
#include <string_view>
#include <utility>

#include "engine/base/Delegate.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Ref.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/ui/UIWindowEvent.h"
#include "game/screens/manager/UIWindowBlock.h"

class TutorialObjectListener;
class TutorialRow;
struct TutorialCreateData;

// A tutorial step over the running game, on the tutorial canvas: made from its row's
// template by TutorialManager::run, it blocks touches and the camera's touch, waits the row's
// openDelayTime, begins (the subclass shows a dialog, lifts a button or flies the camera),
// records its row when the player has done what it asks (complete), and closes: after the
// row's closeDelayTime the camera's touch comes back when the main window is the only
// window, and the manager disposes it and runs the row's nextId.
//
// A step that is disposed (a scene switch, a skip) runs none of its pending callbacks: its
// UI events are dropped, and the tweens it started on the shared focus panel find it gone.
class Tutorial : public Tamlib::UIEvent::UIWindowEvent {
 public:
  using UIWindowEvent::Dispose;

  static constexpr float DialogFadeSeconds = 0.25f;
  static constexpr float DialogTapDelaySeconds = 0.35f;

  // The editor's values: the fade group, the full-screen block that takes taps, and the
  // skip button (may be null).
  void setLayout(engine::CanvasGroup* canvasGroup, UIWindowBlock* block, engine::GameObject* objSkipButton);
  // Adds an action run when the step is disposed.
  void addDisposeEvent(engine::Delegate<void()> action) { m_disposeEvent += std::move(action); }

  engine::CanvasGroup* canvasGroup() const { return m_canvasGroup.get(); }
  UIWindowBlock* block() const { return m_block.get(); }
  engine::GameObject* objSkipButton() const { return m_objSkipButton.get(); }
  const TutorialRow* tutorialRow() const { return m_tutorialRow; }
  bool isDisposed() const { return m_disposed; }

  // Registers "Alpha", "Scale" and "Delay".
  void initializeEvent() override;
  // Takes the row and the close callback, shows the skip button only when the row allows it,
  // hides the step, turns the camera's touch off and the screen block on, and begins after
  // the row's openDelayTime.
  virtual void initialize(TutorialCreateData& createData);
  // Shows the step and releases the screen block.
  virtual void begin();
  // Records the row in the tutorial record (in memory).
  virtual void complete();
  // Waits the row's closeDelayTime, gives the camera's touch back when only the main window
  // is open, then hands the step to the close callback.
  virtual void close();

  // The editor-bound actions. onSkip hides the step and asks whether to skip every tutorial:
  // confirming skips and reloads, cancelling shows the step again as it was.
  void onSkip();
  // Closes the last open window when it is a game window.
  void onCloseLastWindow();
  // Starts the harbour's pop-up sequence.
  void onStartPopupSequance();
  // Runs the dispose actions.
  void disposeEvent();

 protected:
  // Runs the dispose actions, destroys the step's object and drops its events.
  void Dispose(bool disposing) override;

  // The listener under the row's tag; none (logged with the row and the tag) when no object
  // carries that tag now.
  TutorialObjectListener* findListener() const;
  // What a step does when the object its row names is not there: it cannot point at it, so it
  // releases the screen block, records the row and closes, and the chain goes on.
  void passOverMissingTarget();

  static void setScreenBlock(bool active);
  static void setCameraTouch(bool active);
  void runAlpha(float from, float to, float duration, std::function<void()> done);
  void runDelay(float duration, std::function<void()> done);

  // The action as a callback that does nothing once this step is disposed (or destroyed).
  template <class F>
  std::function<void()> whileAlive(F action) {
    return [self = engine::Ref<Tutorial>(this), action = std::move(action)]() {
      const Tutorial* step = self.get();
      if (step && !step->m_disposed) action();
    };
  }

 private:
  engine::Ref<engine::CanvasGroup> m_canvasGroup;
  engine::Ref<engine::GameObject> m_objSkipButton;
  engine::Ref<UIWindowBlock> m_block;
  engine::Multicast<void()> m_disposeEvent;
  const TutorialRow* m_tutorialRow = nullptr;
  std::function<void(Tutorial*)> m_closeManagedCallback;
  bool m_disposed = false;
};
