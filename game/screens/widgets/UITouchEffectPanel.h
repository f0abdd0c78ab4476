#pragma once

#include <vector>

#include "engine/objects/Ref.h"
#include "framework/ui/UIPanel.h"
#include "game/screens/widgets/UITouchEffect.h"

// The panel that holds the touch effects of a screen: the effects shown and the one that
// loops. It places no effect by itself.
class UITouchEffectPanel : public Tamlib::UIPanel {
 public:
  std::vector<engine::Ref<UITouchEffect>>& effects() { return m_effects; }
  UITouchEffect* loopEffect() const { return m_loopEffect.get(); }
  void setLoopEffect(UITouchEffect* effect) { m_loopEffect = effect; }

 private:
  std::vector<engine::Ref<UITouchEffect>> m_effects;
  engine::Ref<UITouchEffect> m_loopEffect;
};
