#pragma once

#include "engine/objects/Ref.h"
#include "engine/ui/Image.h"
#include "framework/core/singletons/DisposableBehaviour.h"

namespace Tamlib {

// The UI root of a scene, with an optional full-screen blocker image.
class UIScene : public DisposableBehaviour {
 public:
  using DisposableBehaviour::Dispose;

  // The blocker (set up like an editor field; may stay unset).
  void setBlock(engine::Image* block) { m_block = block; }
  engine::Image* block() const { return m_block.get(); }

  virtual void initialize() {}
  virtual void back() {}
  // Shows or hides the blocker; shown, it is black at `alpha` and in front of every other
  // child of the UI root. Nothing without a blocker.
  virtual void setActiveBlock(bool active, float alpha);
  // Whether the blocker's own object is active; false without a blocker.
  bool isActiveBlock() const;

 protected:
  void Dispose(bool disposing) override { (void)disposing; }

 private:
  engine::Ref<engine::Image> m_block;
};

}  // namespace Tamlib
