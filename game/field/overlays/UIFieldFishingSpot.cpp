/*
 * Binds the button and its optional notify mark to a fishing spot, whose id a tap passes to the
 * window.
 */
#include "game/field/overlays/UIFieldFishingSpot.h"

#include "game/data/ports/FieldNotifyMark.h"
#include "game/data/ports/FieldScreens.h"

void UIFieldFishingSpot::initialize(int fishingSpotId, engine::Transform* target) {
  UIFieldObject::initialize(target, FieldScreens::current().rootCanvas());
  m_fishingSpotId = fishingSpotId;
  if (m_notifyMark) {
    // The mark gets its id before it is applied, so that it is applied for this spot.
    m_notifyMark->setId(fishingSpotId);
    m_notifyMark->apply();
  }
}

void UIFieldFishingSpot::onClick() { FieldScreens::current().openFishingSpotWindow(m_fishingSpotId); }
