/*
 * Scales an emotion bubble in over its target and out again, and disposes it at the end of
 * closing, so its user must not keep using it after close.
 */
#include "game/field/overlays/UIFieldEmoji.h"

#include "engine/motion/Tween.h"
#include "engine/ui/RectTransform.h"
#include "game/data/ports/FieldScreens.h"

void UIFieldEmoji::initialize(engine::Transform* target) {
  UIFieldObject::initialize(target, FieldScreens::current().rootCanvas());
}

engine::Transform* UIFieldEmoji::animatedPart() const { return m_rtContent.get(); }

void UIFieldEmoji::open(bool immediately) {
  scaleContent(m_rtContent.get(), immediately, 0.0f, 1.0f, 0.5f, engine::Ease::OutBack);
}

void UIFieldEmoji::close(bool immediately) {
  if (immediately) {
    Dispose();
    return;
  }
  scaleContent(m_rtContent.get(), false, 1.0f, 0.0f, 0.5f, engine::Ease::InBack,
               [self = engine::Ref<UIFieldEmoji>(this)] {
                 if (UIFieldEmoji* emoji = self.get()) emoji->Dispose();
               });
}
