#pragma once

#include <string>

#include "engine/base/Color.h"
#include "engine/base/Delegate.h"
#include "engine/base/Vector2.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

class UIWindowBlock;

// The parts every window template is made of, so that each template reads as its layout.
// Sizes and positions are in canvas units of a 1080 x 1920 screen; a position is the offset
// of the part's centre from its parent's centre. A window's root fills its canvas (the
// manager stretches it); the back block goes first (behind everything), the content next and
// the screen block last (over everything):
//
//   auto* window = WindowLayout::window<UIMyWindow>(root);
//   UIWindowBlock* backBlock = WindowLayout::backBlock(root);
//   engine::Image* content = WindowLayout::panel(root, "Content", {880, 600}, {0, 0});
//   WindowLayout::button(*content->gameObject(), "MyWindowCloseButton", {120, 120}, {380, 240},
//                        {static_cast<UIGameWindow*>(window), &UIGameWindow::onClose});
//   window->setLayout(backBlock, WindowLayout::screenBlock(root), content->gameObject());
//
// Button names are unique among all windows (tests tap buttons by name): they start with the
// window's name without "UI" and "Window".
class WindowLayout {
 public:
  static constexpr engine::Vector2 ScreenSize{1080.0f, 1920.0f};
  static constexpr engine::Color BackBlockColor{0.0f, 0.0f, 0.0f, 0.6f};
  static constexpr engine::Color ButtonColor{0.16f, 0.47f, 0.82f, 1.0f};

  // The root's full-screen rectangle, its alpha group and the window component.
  template <class W>
  static W* window(engine::GameObject& root) {
    stretch(*root.addComponent<engine::RectTransform>());
    root.addComponent<engine::CanvasGroup>();
    return root.addComponent<W>();
  }

  // A dimming full-screen block named "BackBlock", and a clear one named "ScreenBlock".
  static UIWindowBlock* backBlock(engine::GameObject& root);
  static UIWindowBlock* screenBlock(engine::GameObject& root);

  // A child with a rectangle of that size at that position.
  static engine::RectTransform* rect(engine::GameObject& parent, std::string name, engine::Vector2 size,
                                     engine::Vector2 position);
  // The same with an image: a panel, white unless coloured.
  static engine::Image* panel(engine::GameObject& parent, std::string name, engine::Vector2 size,
                              engine::Vector2 position, engine::Color color = engine::Color::white());
  static engine::Text* label(engine::GameObject& parent, std::string name, engine::Vector2 size,
                             engine::Vector2 position, int fontSize = 40);
  // A button with its image, bound to the handler, and with a label "<name>Text" over it.
  static engine::Button* button(engine::GameObject& parent, std::string name, engine::Vector2 size,
                                engine::Vector2 position, engine::Delegate<void()> onClick);
  // The label a button() was made with.
  static engine::Text* buttonLabel(const engine::Button& button);

 private:
  static void stretch(engine::RectTransform& rect);
  static UIWindowBlock* block(engine::GameObject& root, std::string name, engine::Color color);
};
