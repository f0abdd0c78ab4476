#pragma once

#include "game/data/ports/FieldNotifyMark.h"
#include "game/screens/widgets/UINotifyMark.h"

// The fishing-spot overlay's mark: shown when the spot has an upgrade the gold covers and
// that is not at its last level. Nothing happens while spotId is 0 or less.
class UIFishingSpotNotifyMark : public UINotifyMark, public FieldNotifyMark {
 public:
  using UINotifyMark::apply;

  int spotId() const { return m_spotId; }
  void setSpotId(int spotId) { m_spotId = spotId; }

  void setId(int id) override { m_spotId = id; }
  void apply() override { UINotifyMark::apply(); }
  void applyFishingSpot() override;

 private:
  int m_spotId = 0;
};
