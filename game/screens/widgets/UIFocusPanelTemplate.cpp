#include <memory>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Texture2D.h"
#include "game/field/root/FieldTemplates.h"
#include "game/screens/manager/WindowLayout.h"
#include "game/screens/widgets/UIFocusPanel.h"

namespace {

// A small blank shape: the game ships no art, so the two shapes differ by name only.
std::shared_ptr<engine::Sprite> shape(const char* name) {
  std::shared_ptr<engine::Sprite> sprite = engine::Sprite::create(std::make_shared<engine::Texture2D>(4, 4),
                                                                  engine::Rect(0.0f, 0.0f, 4.0f, 4.0f), {0.5f, 0.5f});
  if (sprite) sprite->setName(name);
  return sprite;
}

}  // namespace

// A full-screen alpha group with the hole's image on a rectangle of one unit, so that the
// hole's scale is its size in canvas units.
void UIFocusPanel::buildTemplate(engine::GameObject& root) {
  TemplateBuild build(root);
  auto* rect = root.addComponent<engine::RectTransform>();
  rect->setAnchorMin({0.0f, 0.0f});
  rect->setAnchorMax({1.0f, 1.0f});
  rect->setOffsetMin({0.0f, 0.0f});
  rect->setOffsetMax({0.0f, 0.0f});
  root.addComponent<engine::CanvasGroup>();
  auto* panel = root.addComponent<UIFocusPanel>();
  engine::Image* mask = WindowLayout::panel(root, "CircleMask", {1.0f, 1.0f}, {0.0f, 0.0f}, {0.0f, 0.0f, 0.0f, 0.8f});
  panel->setLayout(mask->rectTransform(), mask, shape("UIFocusCircle"), shape("UIFocusRect"));
}
