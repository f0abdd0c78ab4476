#pragma once

#include <functional>

#include "engine/objects/Transform.h"
#include "engine/runtime/Routine.h"
#include "framework/ui/UIPanel.h"

namespace Tamlib {

// Morphs one UI object into the place, scale, rotation and rectangle size of another over
// a time of smoothed frames.
class UITransformObject : public UIPanel {
 public:
  using DisposableBehaviour::Dispose;
  using UIPanel::initialize;
  using Callback = std::function<void(bool done)>;

  // A new object named "UITransformObject" with this component, under the parent.
  static UITransformObject* create(engine::Transform* parent);
  void initialize(engine::Transform* parent);
  // Replaces a running morph. With isDoneDestroy this component's own object (not src) is
  // destroyed at the end.
  void start(engine::Transform* src, engine::Transform* dest, float transformTime, bool isDoneDestroy,
             Callback callback);
  using UIPanel::start;
  bool isMorphing() const { return m_coMove.isRunning(); }

 protected:
  void Dispose(bool disposing) override;

 private:
  engine::Routine coMove(engine::Ref<engine::Transform> src, engine::Ref<engine::Transform> dest, float transformTime,
                         bool isDoneDestroy, Callback callback);

  engine::Coroutine m_coMove;
};

}  // namespace Tamlib
