#pragma once

#include "game/field/overlays/UIFieldObject.h"

class FieldNotifyMark;

// The button over a revealed fishing spot with its notify mark; a tap opens the fishing
// spot window.
class UIFieldFishingSpot : public UIFieldObject {
 public:
  int fishingSpotId() const { return m_fishingSpotId; }

  // The editor's value.
  void setNotifyMark(FieldNotifyMark* mark) { m_notifyMark = mark; }

  void initialize(int fishingSpotId, engine::Transform* target);
  void onClick();

 private:
  int m_fishingSpotId = 0;
  FieldNotifyMark* m_notifyMark = nullptr;  // a part of this overlay's own object tree
};
