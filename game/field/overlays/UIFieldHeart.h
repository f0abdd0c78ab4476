#pragma once

#include "engine/objects/Ref.h"
#include "engine/ui/RectTransform.h"
#include "game/field/overlays/UIFieldObject.h"


// The heart over a revealed decoration whose hearts are ready. A tap collects them (when
// the heart timer has ended), restarts the timer and floats a "+" text; the heart then
// closes in any case.
class UIFieldHeart : public UIFieldObject {
 public:
  int decoId() const { return m_decoId; }
  engine::RectTransform* content() const { return m_rtContent.get(); }

  // The editor's value.
  void setContent(engine::RectTransform* content) { m_rtContent = content; }

  void initialize(int decoId, engine::Transform* target);
  // Animated: grows from 0 to 1 over 0.25 s (out-back); immediately: scale 1.
  void open(bool immediately) override;
  // Animated: shrinks from 1 to 0 over 0.25 s (in-back); immediately: scale 0.
  void close(bool immediately) override;
  void onClick();

 protected:
  engine::Transform* animatedPart() const override;

 private:
  // Adds the hearts of one collection and restarts the timer, when the decoration's record
  // exists, its timer has ended and its level row exists; otherwise nothing.
  void collect();

  engine::Ref<engine::RectTransform> m_rtContent;
  int m_decoId = 0;
};
