#include "engine/ui/Screen.h"

#include "engine/ui/Canvas.h"

namespace engine {

void Screen::setResolution(int width, int height) {
  s_width = width;
  s_height = height;
  s_safeArea = {0.0f, 0.0f, static_cast<float>(width), static_cast<float>(height)};
  SceneChanges::layoutChanged();  // cameras map to pixels of the screen
  Canvas::forceUpdateCanvases();
}

}  // namespace engine
