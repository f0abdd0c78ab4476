#pragma once

#include "engine/objects/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/field/overlays/UIFieldObject.h"


// The progress bar of a job (a ship's or transporter's stop, a stall's sale, a decoration's
// heart timer): its owner sets the fill.
class UIFieldProcess : public UIFieldObject {
 public:
  engine::RectTransform* gauge() const { return m_rtGauge.get(); }
  engine::Image* gaugeImage() const { return m_imgGauge.get(); }

  // The editor's values.
  void setGauge(engine::RectTransform* gauge) { m_rtGauge = gauge; }
  void setGaugeImage(engine::Image* image) { m_imgGauge = image; }

  // Also empties the gauge.
  void initialize(engine::Transform* target);
  // Animated: the gauge grows from 0 to 1 over 0.15 s (out-quad); immediately: scale 1.
  void open(bool immediately) override;
  // Animated: the gauge shrinks from 1 to 0 over 0.15 s (in-quad); immediately: scale 0.
  void close(bool immediately) override;
  // 0 to 1.
  void setFillAmount(float amount);

 protected:
  engine::Transform* animatedPart() const override;

 private:
  engine::Ref<engine::RectTransform> m_rtGauge;
  engine::Ref<engine::Image> m_imgGauge;
};
