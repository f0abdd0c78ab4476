#pragma once

#include "game/data/ports/FieldNotifyMark.h"
#include "game/screens/widgets/UINotifyMark.h"

// The dock overlay's mark: shown when the next purchase of the dock window can be paid in
// gold. The next purchase is the next fishing spot when there is one (the start spot of the
// current field's dock while none is bought, else the one after the last bought), whatever
// the next stall costs; otherwise the next stall, found the same way; with neither the mark
// hides. The dock is the current field's, as the dock window reads it. Nothing happens while
// dockId is 0 or less.
class UIDockNotifyMark : public UINotifyMark, public FieldNotifyMark {
 public:
  using UINotifyMark::apply;

  int dockId() const { return m_dockId; }
  void setDockId(int dockId) { m_dockId = dockId; }

  void setId(int id) override { m_dockId = id; }
  void apply() override { UINotifyMark::apply(); }
  void applyDock() override;

 private:
  int m_dockId = 0;
};
