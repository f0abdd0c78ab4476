#pragma once

#include "engine/objects/GameObject.h"

namespace engine {

// Sizes its rectangle to the preferred size of the layout group on its object, on the axes
// set to fit, each late update (and when asked), so that a list's content rectangle is as
// large as its rows and a scroll rect over it knows how far it may go. The layout group
// places its children from the rectangle's top-left corner: give the rectangle a pivot at
// the top for it to grow downwards.
class ContentSizeFitter : public MonoBehaviour {
 public:
  enum class FitMode { Unconstrained, PreferredSize };

  FitMode horizontalFit() const { return m_horizontalFit; }
  void setHorizontalFit(FitMode mode) { m_horizontalFit = mode; }
  FitMode verticalFit() const { return m_verticalFit; }
  void setVerticalFit(FitMode mode) { m_verticalFit = mode; }

  // Resizes now; nothing changes when the size is already the group's.
  void fit();
  void lateUpdate() override { fit(); }

 private:
  FitMode m_horizontalFit = FitMode::Unconstrained;
  FitMode m_verticalFit = FitMode::Unconstrained;
};

}  // namespace engine
