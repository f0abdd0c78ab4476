#pragma once

#include <string_view>

#include "engine/objects/Ref.h"
#include "engine/ui/Canvas.h"
#include "framework/ui/UIManagerTest.h"
#include "game/screens/manager/UI3DController.h"

// The game's window manager: the framework's manager with the tutorial canvas, the anchor
// of the 3D UI models, the main and field interfaces shown and hidden, and the back key.
// Windows open only through WindowHelper.
//
// The back key (Escape released) goes each frame to the last window of the current
// navigation, unless a loading screen is open, a cut scene plays or a tutorial step runs,
// and only when that window is a game window with no transition running and the key not
// locked.
class GameUIManager : public Tamlib::UIManagerTest<GameUIManager> {
 public:
  using UIManagerTest::Dispose;
  using UIManagerTest::initialize;

  static constexpr float CanvasFadeSeconds = 0.5f;

  // The framework's three-tag start (the canvases and the screen block found by tag, the
  // screen block released), then the tutorial canvas by its tag.
  void initialize(std::string_view rootCanvasTag, std::string_view messageBoxCanvasTag,
                  std::string_view tutorialCanvasTag, std::string_view screenBlockTag);

  engine::Canvas* tutorialCanvas() const { return m_tutorialCanvas.get(); }
  UI3DController* ui3DController() const { return m_ui3DController.get(); }
  // Set by the UI scene.
  void setUI3DController(UI3DController* controller) { m_ui3DController = controller; }

  // The root canvas's alpha group (added when missing): input on and alpha to 1, or input
  // off and alpha to 0, at once or over CanvasFadeSeconds of game time.
  void showMainUIs(bool immediately);
  void hideMainUIs(bool immediately);
  // The same on the play scene's field canvas; nothing without one.
  void showFieldUIs(bool immediately);
  void hideFieldUIs(bool immediately);

  void update() override { updateEscapeKey(); }
  void updateEscapeKey();

 private:
  static void showCanvas(engine::Canvas* canvas, bool show, bool immediately);

  engine::Ref<UI3DController> m_ui3DController;
  engine::Ref<engine::Canvas> m_tutorialCanvas;
};
