#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/runtime/Routine.h"
#include "framework/ui/Loading/UILoadingCreateData.h"
#include "framework/ui/UIPanel.h"

namespace Tamlib::Loading {

// A full-screen overlay that shows itself, runs its steps one after another, reports the
// progress after each, then hides and removes itself, or stays until forceDone.
class UILoading : public UIPanel {
 public:
  using UIPanel::Dispose;

  const std::string& loadingName() const { return m_name; }
  float progress() const { return m_progress; }

  virtual void start(std::string name, UILoadingCreateData& createData);
  // Finishes early: at once (immediate) or through the hide animation. Ignored once the
  // normal hide has begun (the callback given is dropped) or after the release.
  void forceDone(bool immediate, std::function<void()> doneCallback = nullptr);

 protected:
  const std::shared_ptr<LoadingContainer>& loadingContainer() const { return m_loadingContainer; }
  // Draws the progress; empty here.
  virtual void setProgress(int index, float progress) {
    (void)index;
    (void)progress;
  }
  // The show and hide animations; here each waits one frame.
  virtual engine::Routine coShow();
  virtual engine::Routine coHide();
  // With disposing: the dispose callback with the name, then the object is destroyed.
  void Dispose(bool disposing) override;

 private:
  engine::Routine coRun();
  engine::Routine coStep(int index);
  engine::Routine coForceHide();
  void finish();

  std::string m_name;
  float m_progress = 0.0f;
  std::function<void(const std::string&)> m_disposeCallback;
  std::vector<std::function<void()>> m_doneCallback;
  std::shared_ptr<LoadingContainer> m_loadingContainer;
  engine::Coroutine m_coHide;
  bool m_allowHide = true;
  bool m_released = false;
};

}  // namespace Tamlib::Loading
