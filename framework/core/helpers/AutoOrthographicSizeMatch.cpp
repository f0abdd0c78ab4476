/*
 * Enlarges a camera's orthographic size on screens narrower than the reference layout, and leaves
 * it alone on others.
 */
#include "framework/core/helpers/AutoOrthographicSizeMatch.h"

#include "engine/base/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Camera.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Screen.h"

namespace Tamlib {

void AutoOrthographicSizeMatch::setMatch() {
  auto* camera = getComponent<engine::Camera>();
  if (!camera || !m_mainCanvasScaler) {
    engine::Log::warning("AutoOrthographicSizeMatch needs a camera and the main canvas scaler");
    return;
  }
  const engine::Vector2 reference = m_mainCanvasScaler->referenceResolution();
  const float screenAspect =
      static_cast<float>(engine::Screen::width()) / static_cast<float>(engine::Screen::height());
  // With a 1080 x 1920 reference (0.5625) and a 1080 x 2400 screen (0.45) the ratio is 0.8, so
  // size 5 becomes 6.25 and the visible width stays that of the reference.
  const float ratio = screenAspect / (reference.x / reference.y);
  // The current size is the input, so a further call on a narrow screen enlarges it again.
  if (ratio < 1.0f) camera->setOrthographicSize(camera->orthographicSize() / ratio);
}

}  // namespace Tamlib
