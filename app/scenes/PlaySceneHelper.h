#pragma once

namespace engine {
class Canvas;
}

// The play scene's two overlay canvases, for the field overlays and the view points: those
// of the current scene's UI root when it is the play scene's, else none.
class PlaySceneHelper {
 public:
  PlaySceneHelper() = delete;

  static engine::Canvas* getFieldCanvas();
  static engine::Canvas* getVeiwPointCanvas();
};
