#pragma once

#include <functional>

// What a queued cut scene is started with: callbacks run as it starts and when it ends; the
// manager sets its own dispose callback when the entry is queued.
class CutSceneCreateData {
 public:
  virtual ~CutSceneCreateData() = default;

  std::function<void()> managedDisposeCallback;
  std::function<void()> initializeCallback;
  std::function<void()> doneCallback;
};
