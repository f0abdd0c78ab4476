#include "game/screens/widgets/UITouchEffect.h"

void UITouchEffect::awake() {
  m_cachedRectTransform = getComponent<engine::RectTransform>();
  m_particle = getComponentInChildren<engine::ParticleSystem>();
  if (engine::ParticleSystem* particle = m_particle.get()) {
    particle->setStoppedCallback([self = engine::Ref<UITouchEffect>(this)] {
      if (UITouchEffect* effect = self.get()) effect->Dispose();
    });
  }
}

void UITouchEffect::update() {
  engine::ParticleSystem* particle = m_particle.get();
  if (!particle) return;
  // Back in its pool the effect is inactive, so this runs no more until it is used again.
  if (!particle->isAlive() || particle->isStopped()) Dispose();
}
