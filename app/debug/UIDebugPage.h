#pragma once

#include "engine/objects/Ref.h"
#include "framework/ui/UILayoutGroup.h"
#include "framework/ui/UIPanel.h"

namespace GameDebug {

class UIDebugPageController;

// One page of the debug pages: a list, and the controller that made it.
class UIDebugPage : public Tamlib::UIPanel {
 public:
  using Tamlib::UIPanel::initialize;

  engine::Ref<Tamlib::UILayoutGroup> m_layoutGroup;
  engine::Ref<UIDebugPageController> controller;

  Tamlib::UILayoutGroup* layoutGroup() const { return m_layoutGroup.get(); }
  virtual void initialize(UIDebugPageController* pageController) { controller = pageController; }
};

// The first debug page; nothing of its own yet.
class UIDebugMainPage : public UIDebugPage {};

}  // namespace GameDebug
