/*
 * Keeps the shared list of enabled graphics and ties each graphic to its rectangle and canvas.
 * Enabling adds the graphic to the list, makes sure pointer input is hooked up and raises the
 * dirty notice; disabling takes it out again.
 */
#include "engine/ui/Graphic.h"

#include <algorithm>

#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

std::vector<Graphic*>& enabledGraphics() {
  static std::vector<Graphic*> graphics;
  return graphics;
}

}  // namespace

const std::vector<Graphic*>& Graphic::activeGraphics() { return enabledGraphics(); }

void Graphic::awake() {
  if (!dynamic_cast<RectTransform*>(transform())) gameObject()->addComponent<RectTransform>();
}

void Graphic::setColor(Color color) {
  // An equal colour raises no notice, so a callback that sets the same colour again does not loop.
  if (color == m_color) return;
  m_color = color;
  setVerticesDirty();
}

void Graphic::onEnable() {
  enabledGraphics().push_back(this);
  EventSystem::install();
  setVerticesDirty();
}

void Graphic::onDisable() { std::erase(enabledGraphics(), this); }

RectTransform* Graphic::rectTransform() const { return dynamic_cast<RectTransform*>(transform()); }

Canvas* Graphic::canvas() const {
  // Components are walked directly: this runs for every graphic a tap may hit.
  for (Transform* at = transform(); at; at = at->parent()) {
    // Starts at the graphic's own object; a disabled canvas is passed over and the search goes on
    // upwards.
    for (Component* component : at->gameObject()->components()) {
      auto* found = dynamic_cast<Canvas*>(component);
      if (found && found->isActiveAndEnabled()) return found;
    }
  }
  return nullptr;
}

}  // namespace engine
