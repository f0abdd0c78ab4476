#pragma once

#include "game/data/ports/FieldNotifyMark.h"
#include "game/screens/widgets/UINotifyMark.h"

// The stall overlay's mark: shown when the stall or the delivery that serves it has an
// upgrade the gold covers and that is not at its last level. Nothing happens while stallId
// is 0 or less.
class UIStallNotifyMark : public UINotifyMark, public FieldNotifyMark {
 public:
  using UINotifyMark::apply;

  int stallId() const { return m_stallId; }
  void setStallId(int stallId) { m_stallId = stallId; }

  void setId(int id) override { m_stallId = id; }
  void apply() override { UINotifyMark::apply(); }
  void applyStall() override;

 private:
  int m_stallId = 0;
};
