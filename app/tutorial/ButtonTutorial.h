#pragma once

#include "app/tutorial/Tutorial.h"
#include "engine/objects/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/TouchReceiver.h"

class TutorialObjectListener;
class UIFocusPanel;

// A step that makes the player tap one button: the button of the object under the row's tag
// is lifted above the tutorial canvas (its own canvas sorting at the tutorial canvas's order
// + 1, with a touch receiver so it takes the tap there), the rest of the screen is dimmed by
// the focus panel (with a hole over the button when the row uses focus) and the step's block
// catches every other tap. The tap records the row and closes the step; the button's own
// actions run as well.
//
// The step begins only once a tap on the button would reach it. While another window lies
// over it (the box-opening window over the shop, say) or its own window is still moving, the
// step stays hidden and lets every tap through, so that the player can clear the way, and
// looks again each frame.
class ButtonTutorial : public Tutorial {
 public:
  using Tutorial::Dispose;

  void begin() override;
  void onClick();

  engine::Button* button() const { return m_button.get(); }
  engine::Canvas* buttonCanvas() const { return m_buttonCanvas.get(); }

 protected:
  // Forgets the focus panel and the listener, takes its action off the button, and removes
  // the canvas and touch receiver it added (one the button had already keeps its object and
  // gets back its sorting).
  void Dispose(bool disposing) override;

 private:
  // Whether a tap at the button's centre, under the screen block and the tutorial canvas,
  // reaches the button.
  static bool tapReaches(const engine::Button& button);
  // The step stays hidden and lets taps through (the screen block and its own block off)
  // and tries begin again next frame.
  void waitForButton();
  void setStepBlock(bool active);
  void liftButton();
  void releaseButton();

  engine::Ref<TutorialObjectListener> m_listener;
  engine::Ref<engine::Button> m_button;
  engine::Ref<engine::Canvas> m_buttonCanvas;
  engine::Ref<engine::TouchReceiver> m_buttonRaycaster;
  engine::Ref<UIFocusPanel> m_focusPanel;
  // What the button's own canvas was before the step took it; none added by the step.
  bool m_addedCanvas = false;
  bool m_addedRaycaster = false;
  bool m_canvasOverrideSorting = false;
  int m_canvasSortingOrder = 0;
  bool m_canvasPixelPerfect = false;
  bool m_clicked = false;
  bool m_waiting = false;
};
