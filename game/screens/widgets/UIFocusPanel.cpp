/*
 * Animates a mask that draws the eye to one UI object, and fades it away again. setLayout supplies
 * the hole and its sprites before focus can use them. focus sets the starting state at once and
 * then runs the fade and the shrink together, while unfocus only fades and leaves the hole where
 * it is. Both hand the end callback to the animation.
 */
#include "game/screens/widgets/UIFocusPanel.h"

#include <utility>

#include "engine/motion/Sequence.h"
#include "engine/motion/Tween.h"

void UIFocusPanel::setLayout(engine::RectTransform* circleMask, engine::Image* imgMask,
                             std::shared_ptr<engine::Sprite> circleSprite, std::shared_ptr<engine::Sprite> rectSprite) {
  m_circleMask = circleMask;
  m_imgMask = imgMask;
  m_circleSprite = std::move(circleSprite);
  m_rectSprite = std::move(rectSprite);
}

void UIFocusPanel::focus(engine::GameObject* target, eFocusType focusType, float fadeDuration, float scaleDuration,
                         std::function<void()> endCallback) {
  if (engine::Image* mask = m_imgMask.get()) {
    // Another focus type matches neither test, so the sprite in place stays.
    if (focusType == eFocusType::Rect) mask->setSprite(m_rectSprite);
    if (focusType == eFocusType::Circle) mask->setSprite(m_circleSprite);
  }
  auto* targetRect = target ? target->getComponent<engine::RectTransform>() : nullptr;
  engine::RectTransform* hole = m_circleMask.get();
  // Nothing to frame: the caller still goes on (a step waiting for the end would hold the
  // screen block for ever).
  if (!targetRect || !hole) {
    if (endCallback) endCallback();
    return;
  }
  // A target 100 wide gives 150 here, the final size. The hole starts at 225 and shrinks to 150.
  const float width = targetRect->rect().width * 1.5f;
  const float height = targetRect->rect().height * 1.5f;
  hole->setLocalScale({width * 1.5f, height * 1.5f, 0.0f});
  hole->setPosition(targetRect->position());
  engine::CanvasGroup* group = canvasGroup();
  group->setAlpha(0.0f);
  // append places the fade and join starts the scale alongside it, so completion waits for the
  // longer of the two.
  engine::Sequence sequence =
      engine::Sequence::create()
          .append(engine::Tween::fade(group, FocusAlpha, fadeDuration).setEase(engine::Ease::OutQuad))
          .join(engine::Tween::scale(hole, engine::Vector3(width, height, 0.0f), scaleDuration)
                    .setEase(engine::Ease::OutQuad));
  if (endCallback) sequence.onComplete(std::move(endCallback));
}

void UIFocusPanel::unfocus(float duration, std::function<void()> endCallback) {
  // Fades from whatever alpha the panel has now, so it can follow a focus that has not finished.
  engine::Tween fade = engine::Tween::fade(canvasGroup(), 0.0f, duration);
  if (endCallback) fade.onComplete(std::move(endCallback));
}

void UIFocusPanel::Dispose(bool disposing) {
  // Takes the whole object, not just this component.
  if (disposing) engine::Object::destroy(gameObject());
  UIPanel::Dispose(disposing);
}
