#pragma once

#include <functional>

namespace engine {
class Canvas;
}

// What the screens ask of parts that are not below them: the loading screens (how many are
// open), the tutorial (whether a step runs; starting a row), the play scene's field and
// view-point canvases and the cut scenes (whether one plays). The app fills each member as it
// sets the part up; a member left unset answers as a game without that part: no loading
// screen, no tutorial, no canvas, no cut scene.
struct GameScreenServices {
  std::function<int()> loadingCount;
  std::function<bool()> isTutorialRunning;
  // Runs the tutorial row unless it is completed.
  std::function<void(int tutorialId)> runTutorial;
  std::function<engine::Canvas*()> fieldCanvas;
  // The canvas of the view-point markers, beside the field canvas.
  std::function<engine::Canvas*()> viewPointCanvas;
  std::function<bool()> isCutScenePlaying;

  // The one set the screens use.
  static GameScreenServices& current() {
    static GameScreenServices services;
    return services;
  }

  // The answers, neutral while a member is unset.
  static int getLoadingCount() { return call(current().loadingCount, 0); }
  static bool tutorialRunning() { return call(current().isTutorialRunning, false); }
  static void startTutorial(int tutorialId) {
    if (const auto& run = current().runTutorial) run(tutorialId);
  }
  static engine::Canvas* getFieldCanvas() { return call(current().fieldCanvas, static_cast<engine::Canvas*>(nullptr)); }
  static engine::Canvas* getViewPointCanvas() {
    return call(current().viewPointCanvas, static_cast<engine::Canvas*>(nullptr));
  }
  static bool cutScenePlaying() { return call(current().isCutScenePlaying, false); }

 private:
  template <class R>
  static R call(const std::function<R()>& member, R none) {
    return member ? member() : none;
  }
};
