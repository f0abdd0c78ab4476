#include "engine/ui/Image.h"

#include "engine/base/Mathf.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Image::setFillAmount(float amount) { m_fillAmount = Mathf::clamp01(amount); }

void Image::setNativeSize() {
  RectTransform* rect = rectTransform();
  if (!rect) return;
  rect->setSizeDelta(m_sprite ? m_sprite->rect().size() : Vector2::zero());
}

}  // namespace engine
