#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/screens/manager/WindowLayout.h"
#include "game/screens/managers/UIAbilityLayoutGroupItem.h"

// A line of 640 x 60 on a pale background: the description with its value on the left, an
// arrow and the next level's value on the right.
void UIAbilityLayoutGroupItem::buildTemplate(engine::GameObject& root) {
  root.addComponent<engine::RectTransform>()->setSizeDelta(LineSize);
  auto* line = root.addComponent<UIAbilityLayoutGroupItem>();
  Layout layout;
  layout.bg = WindowLayout::panel(root, "ImgBg", LineSize, {0.0f, 0.0f}, {0.9f, 0.93f, 1.0f, 1.0f});
  layout.bg->setRaycastTarget(false);
  layout.ability = WindowLayout::label(root, "TextAbility", {440.0f, 50.0f}, {-95.0f, 0.0f}, 28);
  engine::Image* arrow = WindowLayout::panel(root, "ObjArrow", {30.0f, 30.0f}, {160.0f, 0.0f}, {0.2f, 0.7f, 0.2f, 1.0f});
  arrow->setRaycastTarget(false);
  layout.arrow = arrow->gameObject();
  layout.nextAbilityValue = WindowLayout::label(root, "TextNextAbilityValue", {130.0f, 50.0f}, {250.0f, 0.0f}, 28);
  layout.catalogModeTextColor = engine::Color::black();
  layout.selectModeTextColor = {0.25f, 0.25f, 0.25f, 1.0f};
  line->setLineLayout(layout);
}
