/*
 * Plays a floating text once and returns it to its pool. initialize sets the text, places the root
 * over the world point and starts two tweens on the content, a fade and a rise. The end of the
 * rise disposes the effect.
 */
#include "game/field/overlays/UITextEffect.h"

#include "engine/motion/Tween.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/field/overlays/UIFieldObject.h"

void UITextEffect::awake() { m_rectTransform = getComponent<engine::RectTransform>(); }

void UITextEffect::initialize(std::string text, engine::Vector3 worldPosition, engine::Canvas* rootCanvas) {
  if (engine::Text* label = m_text.get()) label->setText(std::move(text));
  m_mainCamera = engine::Camera::main();
  m_rectCanvas = rootCanvas ? rootCanvas->rectTransform() : nullptr;
  engine::RectTransform* content = m_content.get();
  m_cgContent = content ? content->getComponent<engine::CanvasGroup>() : nullptr;

  engine::Camera* camera = m_mainCamera.get();
  engine::RectTransform* canvas = m_rectCanvas.get();
  if (engine::RectTransform* self = m_rectTransform.get(); self && camera && canvas) {
    self->setAnchoredPosition(UIFieldObject::viewportToCanvasPosition(*camera, *canvas, worldPosition));
  }

  if (engine::CanvasGroup* group = m_cgContent.get()) {
    // A reused copy was left transparent by its last fade.
    group->setAlpha(1.0f);
    // The delay of 0.3 and the fade of 0.7 add up to 1 s, so the text vanishes just as the rise
    // ends.
    engine::Tween::fade(group, 0.0f, 0.7f).setDelay(0.3f).setUnscaledTime();
  }
  if (!content) return;
  // Undoes the 50 units the last rise left behind.
  content->setAnchoredPosition(engine::Vector2::zero());
  // The callback holds a Ref, which reads as null if the effect is gone by then.
  engine::Tween::anchorPosY(content, 50.0f, 1.0f).setUnscaledTime().onComplete(
      [self = engine::Ref<UITextEffect>(this)] {
        if (UITextEffect* effect = self.get()) effect->Dispose();
      });
}

void UITextEffect::pushPool() {
  if (engine::CanvasGroup* group = m_cgContent.get()) engine::Tween::kill(group);
  if (engine::RectTransform* content = m_content.get()) engine::Tween::kill(content);
  GameBasePool::pushPool();
}
