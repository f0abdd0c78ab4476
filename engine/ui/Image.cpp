/*
 * Changes what an image draws, raising the dirty notice only when the sprite, type or fill really
 * differs.
 */
#include "engine/ui/Image.h"

#include "engine/base/Mathf.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Image::setSprite(std::shared_ptr<Sprite> sprite) {
  if (sprite == m_sprite) return;
  m_sprite = std::move(sprite);
  setVerticesDirty();
}

void Image::setType(Type type) {
  if (type == m_type) return;
  m_type = type;
  setVerticesDirty();
}

void Image::setFillAmount(float amount) {
  // Clamped before the comparison: at a fill of 1, setting 1.5 becomes 1 and raises no notice.
  amount = Mathf::clamp01(amount);
  if (amount == m_fillAmount) return;
  m_fillAmount = amount;
  setVerticesDirty();
}

void Image::setNativeSize() {
  RectTransform* rect = rectTransform();
  if (!rect) return;
  rect->setSizeDelta(m_sprite ? m_sprite->rect().size() : Vector2::zero());
}

}  // namespace engine
