#pragma once

#include <memory>

#include "app/debug/UIDebugPage.h"
#include "engine/assets/Template.h"
#include "engine/objects/MonoBehaviour.h"

namespace GameDebug {

// Will make and show the debug pages from the page template; a shell for now, whose steps
// do nothing.
class UIDebugPageController : public engine::MonoBehaviour {
 public:
  // The template of a page (an object carrying a UIDebugPage).
  std::shared_ptr<const engine::Template> m_pagePrefab;

  void createPage() {}
  void showPages() {}
  void hidePages() {}
};

}  // namespace GameDebug
