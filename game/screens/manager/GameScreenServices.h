#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "game/data/kinds/eLoadData.h"
#include "game/data/kinds/eSocialResult.h"

namespace engine {
class Canvas;
}

// What the screens ask of parts that are not below them: the loading screens (how many are
// open), the tutorial (whether a step runs; starting a row), the play scene's field and
// view-point canvases, the cut scenes (whether one plays), the cloud copy and the reload. The
// app fills each member as it sets the part up; a member left unset answers as a game without
// that part: no loading screen, no tutorial, no canvas, no cut scene, a cloud request that
// fails at once (Fail, no bytes), a reload that does nothing.
struct GameScreenServices {
  using CloudSaveCallback = std::function<void(eSocialResult)>;
  using CloudLoadCallback = std::function<void(eSocialResult, std::vector<std::uint8_t>)>;

  std::function<int()> loadingCount;
  std::function<bool()> isTutorialRunning;
  // Runs the tutorial row unless it is completed.
  std::function<void(int tutorialId)> runTutorial;
  std::function<engine::Canvas*()> fieldCanvas;
  // The canvas of the view-point markers, beside the field canvas.
  std::function<engine::Canvas*()> viewPointCanvas;
  std::function<bool()> isCutScenePlaying;
  // The cloud copy: uploads the blob, or downloads it; each request is answered exactly once,
  // on the main thread.
  std::function<void(CloudSaveCallback callback, std::vector<std::uint8_t> bytes)> saveData;
  std::function<void(CloudLoadCallback callback)> loadData;
  // The reload through the LoadData scene, with the cloud copy for a Cloud reload.
  std::function<void(eLoadData type, std::vector<std::uint8_t> bytes)> loadLoadDataScene;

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
  static void saveCloudData(CloudSaveCallback callback, std::vector<std::uint8_t> bytes) {
    if (const auto& save = current().saveData) return save(std::move(callback), std::move(bytes));
    if (callback) callback(eSocialResult::Fail);
  }
  static void loadCloudData(CloudLoadCallback callback) {
    if (const auto& load = current().loadData) return load(std::move(callback));
    if (callback) callback(eSocialResult::Fail, {});
  }
  static void reload(eLoadData type, std::vector<std::uint8_t> bytes = {}) {
    if (const auto& load = current().loadLoadDataScene) load(type, std::move(bytes));
  }

 private:
  template <class R>
  static R call(const std::function<R()>& member, R none) {
    return member ? member() : none;
  }
};
