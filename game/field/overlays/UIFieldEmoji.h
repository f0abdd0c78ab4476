#pragma once

#include "engine/objects/Ref.h"
#include "engine/ui/RectTransform.h"
#include "game/field/overlays/UIFieldObject.h"


// An emotion bubble over a customer or a waiting transporter (one pool per emotion). The
// only overlay that returns itself to its pool: when it closes.
class UIFieldEmoji : public UIFieldObject {
 public:
  engine::RectTransform* content() const { return m_rtContent.get(); }

  // The editor's value.
  void setContent(engine::RectTransform* content) { m_rtContent = content; }

  void initialize(engine::Transform* target);
  // Animated: grows from 0 to 1 over 0.5 s (out-back); immediately: scale 1.
  void open(bool immediately) override;
  // Animated: shrinks from 1 to 0 over 0.5 s (in-back), then back to its pool; immediately:
  // back to its pool in this call.
  void close(bool immediately) override;

 protected:
  engine::Transform* animatedPart() const override;

 private:
  engine::Ref<engine::RectTransform> m_rtContent;
};
