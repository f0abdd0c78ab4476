/*
 * Drives a progress gauge by two separate values: the fill shows the progress, the scale opens and
 * closes it.
 */
#include "game/field/overlays/UIFieldProcess.h"

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/data/ports/FieldScreens.h"

void UIFieldProcess::initialize(engine::Transform* target) {
  UIFieldObject::initialize(target, FieldScreens::current().rootCanvas());
  // A copy from the pool may still show the fill of its last job.
  setFillAmount(0.0f);
}

void UIFieldProcess::setFillAmount(float amount) {
  if (engine::Image* image = m_imgGauge.get()) image->setFillAmount(amount);
}

// Lets UIFieldObject::pushPool end a running open or close.
engine::Transform* UIFieldProcess::animatedPart() const { return m_rtGauge.get(); }

void UIFieldProcess::open(bool immediately) {
  scaleContent(m_rtGauge.get(), immediately, 0.0f, 1.0f, 0.15f, engine::Ease::OutQuad);
}

void UIFieldProcess::close(bool immediately) {
  scaleContent(m_rtGauge.get(), immediately, 1.0f, 0.0f, 0.15f, engine::Ease::InQuad);
}
