/*
 * Builds the objects a window template is made of. The building helpers create a child object,
 * give it a rectangle and stack further components on it: button() starts from panel(), panel()
 * and label() start from rect(), and the two full-screen blocks go through block().
 */
#include "game/screens/manager/WindowLayout.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/screens/manager/UIWindowBlock.h"

UIWindowBlock* WindowLayout::backBlock(engine::GameObject& root) { return block(root, "BackBlock", BackBlockColor); }

UIWindowBlock* WindowLayout::screenBlock(engine::GameObject& root) {
  // Clear but still a touch target: UIWindowBlock::awake() turns the image's raycast on whatever
  // its colour.
  return block(root, "ScreenBlock", engine::Color::clear());
}

UIWindowBlock* WindowLayout::block(engine::GameObject& root, std::string name, engine::Color color) {
  engine::GameObject* object = engine::GameObject::create(std::move(name), root.transform());
  stretch(*object->addComponent<engine::RectTransform>());
  // The image comes before the block, because UIWindowBlock::awake() looks for it and sets nothing
  // when it is missing.
  object->addComponent<engine::Image>()->setColor(color);
  return object->addComponent<UIWindowBlock>();
}

engine::RectTransform* WindowLayout::rect(engine::GameObject& parent, std::string name, engine::Vector2 size,
                                          engine::Vector2 position) {
  engine::GameObject* object = engine::GameObject::create(std::move(name), parent.transform());
  auto* rect = object->addComponent<engine::RectTransform>();
  rect->setSizeDelta(size);
  rect->setAnchoredPosition(position);
  return rect;
}

engine::Image* WindowLayout::panel(engine::GameObject& parent, std::string name, engine::Vector2 size,
                                   engine::Vector2 position, engine::Color color) {
  engine::Image* image = rect(parent, std::move(name), size, position)->gameObject()->addComponent<engine::Image>();
  image->setColor(color);
  return image;
}

engine::Text* WindowLayout::label(engine::GameObject& parent, std::string name, engine::Vector2 size,
                                  engine::Vector2 position, int fontSize) {
  auto* text = rect(parent, std::move(name), size, position)->gameObject()->addComponent<engine::Text>();
  text->setFontSize(fontSize);
  text->setColor(engine::Color::black());
  // Labels never take a tap from the button or panel they sit on.
  text->setRaycastTarget(false);
  return text;
}

engine::Button* WindowLayout::button(engine::GameObject& parent, std::string name, engine::Vector2 size,
                                     engine::Vector2 position, engine::Delegate<void()> onClick) {
  // Built before name is moved into panel(), after which its content can no longer be relied on.
  // For ShopCloseButton the label is named ShopCloseButtonText.
  const std::string labelName = name + "Text";
  engine::Image* image = panel(parent, std::move(name), size, position, ButtonColor);
  auto* button = image->gameObject()->addComponent<engine::Button>();
  button->onClick() += std::move(onClick);
  engine::Text* text = label(*image->gameObject(), labelName, size, {0.0f, 0.0f});
  text->setColor(engine::Color::white());
  return button;
}

engine::Text* WindowLayout::buttonLabel(const engine::Button& button) {
  // Finds the label by type, not by name, so a second text added under a button could be returned
  // instead.
  return button.gameObject()->getComponentInChildren<engine::Text>(true);
}

void WindowLayout::stretch(engine::RectTransform& rect) {
  // Anchors at the parent's corners with zero offsets give the rectangle the parent's size, 1080 x
  // 1920 under a root of that size, and keep it so when the parent is resized.
  rect.setAnchorMin({0.0f, 0.0f});
  rect.setAnchorMax({1.0f, 1.0f});
  rect.setOffsetMin({0.0f, 0.0f});
  rect.setOffsetMax({0.0f, 0.0f});
}
