/*
 * Checks that a debug page keeps its controller and layout group, that the debug components can
 * sit on objects through a frame, and that two ways of building a long text agree. Each test opens
 * its own runtime scope before it creates objects.
 */
#include <gtest/gtest.h>

#include "app/debug/GameFps.h"
#include "app/debug/OptimizedStringOperationTest.h"
#include "app/debug/TestCompression.h"
#include "app/debug/UICurrencyCheatPanel.h"
#include "app/debug/UIDebugPage.h"
#include "app/debug/UIDebugPageController.h"
#include "app/debug/UIDebugPageLayoutGroupItem.h"
#include "app/debug/eDebugCell.h"
#include "engine/objects/GameObject.h"
#include "engine/runtime/Runtime.h"

namespace {

TEST(DebugPages, APageKeepsTheControllerThatMadeIt) {
  engine::RuntimeScope scope;
  engine::GameObject* object = engine::GameObject::create("Debug");
  auto* controller = object->addComponent<GameDebug::UIDebugPageController>();
  auto* page = engine::GameObject::create("MainPage")->addComponent<GameDebug::UIDebugMainPage>();
  page->m_layoutGroup = page->gameObject()->addComponent<Tamlib::UILayoutGroup>();
  page->initialize(controller);
  EXPECT_EQ(page->controller.get(), controller);
  EXPECT_EQ(page->layoutGroup(), page->m_layoutGroup.get());
  // The shells do nothing yet; they only have to sit on objects.
  object->addComponent<GameDebug::UICurrencyCheatPanel>();
  object->addComponent<GameFps>();
  object->addComponent<TestCompression>();
  engine::GameObject::create("Row")->addComponent<GameDebug::UIDebugPageLayoutGroupItem>();
  // Nothing is asserted after this: the test passes when creating a page and stepping one frame
  // with all these components go through.
  controller->createPage();
  engine::Runtime::step(1.0f / 32.0f);
}

TEST(OptimizedStringOperationTest, BothBuildersMakeTheSameText) {
  engine::RuntimeScope scope;
  auto* test = engine::GameObject::create("Strings")->addComponent<OptimizedStringOperationTest>();
  // The text is 20,005 characters long, and both builders are held to it rather than only to each
  // other.
  const std::string expected = "TESTD" + std::string(20000, 'A');
  EXPECT_EQ(test->UpdateSbtOn(), expected);
  EXPECT_EQ(test->UpdateSbtOff(), expected);
}

}  // namespace
