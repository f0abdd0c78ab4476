#pragma once

#include <functional>
#include <memory>
#include <string>

#include "framework/data/LoadSceneData.h"

namespace Tamlib::Loading {

// Reports a step's progress; a value of 1 or more finishes the step.
using ProgressCallback = std::function<void(float progress)>;

// One step of a loading screen. The base does nothing, so it never finishes.
class LoadingItem {
 public:
  virtual ~LoadingItem() = default;
  // May report at once or at any later frame; the callback may be none.
  virtual void run(ProgressCallback progress) { (void)progress; }
};

// Runs an action, then reports 1: it finishes at once.
class LoadingItemAction : public LoadingItem {
 public:
  explicit LoadingItemAction(std::function<void()> runCallback) : m_runCallback(std::move(runCallback)) {}
  void run(ProgressCallback progress) override {
    if (m_runCallback) m_runCallback();
    if (progress) progress(1.0f);
  }

 private:
  std::function<void()> m_runCallback;
};

// Reports the function's value once per run.
class LoadingItemFunc : public LoadingItem {
 public:
  explicit LoadingItemFunc(std::function<float()> runCallback) : m_runCallback(std::move(runCallback)) {}
  void run(ProgressCallback progress) override {
    if (progress && m_runCallback) progress(m_runCallback());
  }

 private:
  std::function<float()> m_runCallback;
};

// A scene switch; subclasses start the load and report its progress.
class LoadingItemLoadScene : public LoadingItem {
 public:
  LoadingItemLoadScene(std::string sceneName, std::shared_ptr<LoadSceneData> loadSceneData)
      : m_sceneName(std::move(sceneName)), m_loadSceneData(std::move(loadSceneData)) {}

 protected:
  const std::string& sceneName() const { return m_sceneName; }
  const std::shared_ptr<LoadSceneData>& loadSceneData() const { return m_loadSceneData; }

 private:
  std::string m_sceneName;
  std::shared_ptr<LoadSceneData> m_loadSceneData;
};

}  // namespace Tamlib::Loading
