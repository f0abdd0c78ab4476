#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/screens/manager/UIWindowBlock.h"
#include "game/screens/manager/WindowLayout.h"
#include "game/screens/messages/UIToastWindow.h"

// A clear full-screen back block with a dark strip in the lower third carrying the text.
// Neither the strip nor the text takes taps, so a tap anywhere lands on the back block.
void UIToastWindow::buildTemplate(engine::GameObject& root) {
  auto* window = WindowLayout::window<UIToastWindow>(root);
  UIWindowBlock* backBlock = WindowLayout::backBlock(root);
  backBlock->getComponent<engine::Image>()->setColor(engine::Color::clear());

  engine::Image* content =
      WindowLayout::panel(root, "Content", {960.0f, 160.0f}, {0.0f, -480.0f}, engine::Color(0.0f, 0.0f, 0.0f, 0.75f));
  content->setRaycastTarget(false);
  engine::Text* desc = WindowLayout::label(*content->gameObject(), "TextDesc", {900.0f, 140.0f}, {0.0f, 0.0f}, 40);
  desc->setColor(engine::Color::white());

  window->setLayout(backBlock, WindowLayout::screenBlock(root), content->gameObject());
  window->setToastLayout(desc);
}
