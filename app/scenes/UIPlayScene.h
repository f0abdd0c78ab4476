#pragma once

#include "app/scenes/UIGameScene.h"
#include "engine/objects/Ref.h"
#include "engine/ui/Canvas.h"

// The play scene's UI root: besides the window canvases, the canvas under which the
// overlays over field objects float and the one under which the view-point markers sit.
class UIPlayScene : public UIGameScene {
 public:
  // The editor's references.
  void setFieldCanvas(engine::Canvas* canvas) { m_fieldCanvas = canvas; }
  void setViewPointCanvas(engine::Canvas* canvas) { m_viewPointCanvas = canvas; }

  engine::Canvas* fieldCanvas() const { return m_fieldCanvas.get(); }
  engine::Canvas* viewPointCanvas() const { return m_viewPointCanvas.get(); }

 private:
  engine::Ref<engine::Canvas> m_fieldCanvas;
  engine::Ref<engine::Canvas> m_viewPointCanvas;
};
