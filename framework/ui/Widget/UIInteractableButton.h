#pragma once

#include <vector>

#include "engine/base/Color.h"
#include "engine/objects/MonoBehaviour.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Tamlib {

// A button that greys out its listed images and texts while not interactable and gives
// them back the colours they had when the component was created.
class UIInteractableButton : public engine::MonoBehaviour {
 public:
  UIInteractableButton() = default;
  UIInteractableButton(std::vector<engine::Image*> images, std::vector<engine::Text*> texts)
      : m_images(std::move(images)), m_texts(std::move(texts)) {}

  void awake() override;
  void setInteractable(bool isInteractable);
  bool isInteractable() const { return m_button && m_button->interactable(); }
  engine::Button* button() const { return m_button; }

  engine::Color m_notInteractableColor{0.5f, 0.5f, 0.5f, 1.0f};

 private:
  void setOriColors();

  std::vector<engine::Image*> m_images;
  std::vector<engine::Text*> m_texts;
  std::vector<engine::Color> m_oriImageColors;
  std::vector<engine::Color> m_oriTextColors;
  engine::Button* m_button = nullptr;
};

}  // namespace Tamlib
