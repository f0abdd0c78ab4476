/*
 * Builds the two touch-effect templates through one shared routine; they differ only in whether
 * the particle system loops.
 */
#include "engine/motion/ParticleSystem.h"
#include "engine/ui/RectTransform.h"
#include "game/field/root/FieldTemplates.h"
#include "game/screens/widgets/UITouchEffect.h"

namespace {

// A small UI point with its particle system, playing from its activation.
void buildEffect(engine::GameObject& root, bool loop) {
  TemplateBuild build(root);
  root.addComponent<engine::RectTransform>()->setSizeDelta({120.0f, 120.0f});
  auto* particle = root.addComponent<engine::ParticleSystem>();
  particle->main.duration = 0.5f;
  particle->main.startLifetime = 0.5f;
  particle->main.loop = loop;
  // UITouchEffect::awake looks up both the rectangle and the particle system, so the template has
  // to carry them along with it.
  root.addComponent<UITouchEffect>();
}

}  // namespace

void UITouchEffect::buildTemplate(engine::GameObject& root) { buildEffect(root, false); }
void UITouchEffect::buildLoopTemplate(engine::GameObject& root) { buildEffect(root, true); }
