/*
 * Registers the floating text effects, which share one object tree and differ in pool name and
 * preset text. The root is what gets placed over the field, while the content below it fades and
 * rises.
 */
#include <string>
#include <string_view>

#include "engine/assets/Template.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/data/kinds/NameConstants.h"
#include "game/field/overlays/UITextEffect.h"
#include "game/field/root/FieldTemplates.h"

namespace {

void registerEffect(std::string_view poolName, std::string_view presetText) {
  // The view is captured without copying its characters, so the preset must outlive the
  // registration, as the string literals passed below do.
  engine::Templates::add("UI/Effect/" + std::string(poolName), [presetText](engine::GameObject& root) {
    TemplateBuild build(root);
    FieldTemplates::makeRect(root, {200.0f, 60.0f});
    engine::RectTransform& content = FieldTemplates::uiChild(root, "Content", {200.0f, 60.0f});
    // The group sits on the content, where UITextEffect::initialize looks for it.
    content.gameObject()->addComponent<engine::CanvasGroup>();
    engine::RectTransform& label = FieldTemplates::uiChild(*content.gameObject(), "Text", {200.0f, 60.0f});
    auto* text = label.gameObject()->addComponent<engine::Text>();
    text->setRaycastTarget(false);
    text->setText(std::string(presetText));
    root.addComponent<UITextEffect>()->setParts(&content, text);
  });
}

}  // namespace

void FieldTemplates::registerTextEffects() {
  registerEffect(ePool::UIGoldTextEffect, "");
  registerEffect(ePool::UIHeartTextEffect, "");
  registerEffect(ePool::UILevelUpTextEffect, "Level Up");
}
