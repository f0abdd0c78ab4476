/*
 * Records the colours of the listed images and texts in awake and swaps them with a single grey in
 * setInteractable, which reads the records by index and so needs awake to have run.
 */
#include "framework/ui/Widget/UIInteractableButton.h"

namespace Tamlib {

void UIInteractableButton::awake() {
  m_button = getComponent<engine::Button>();
  setOriColors();
}

void UIInteractableButton::setOriColors() {
  // A null entry still gets a colour, white, to keep both lists the same length and in step.
  for (engine::Image* image : m_images) m_oriImageColors.push_back(image ? image->color() : engine::Color::white());
  for (engine::Text* text : m_texts) m_oriTextColors.push_back(text ? text->color() : engine::Color::white());
}

void UIInteractableButton::setInteractable(bool isInteractable) {
  if (m_button) m_button->setInteractable(isInteractable);
  for (std::size_t i = 0; i < m_images.size(); ++i)
    if (m_images[i]) m_images[i]->setColor(isInteractable ? m_oriImageColors[i] : m_notInteractableColor);
  for (std::size_t i = 0; i < m_texts.size(); ++i)
    if (m_texts[i]) m_texts[i]->setColor(isInteractable ? m_oriTextColors[i] : m_notInteractableColor);
}

}  // namespace Tamlib
