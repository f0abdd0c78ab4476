/*
 * Builds a small UI scene in memory and registers window templates by path, so that window
 * management can be tested without asset files. The constructor sets the screen size, makes three
 * tagged canvases with sorting orders 0, 10 and 20, and then adds a builder function per template
 * name. A builder runs on a root object and puts the window component and its close button on it.
 * The destructor unregisters the paths collected in the fixture, so templates do not outlive it.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/assets/Template.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "framework/ui/UIManagerTest.h"
#include "framework/ui/UIWindow.h"

namespace Tamlib::testing {

// The using-declaration gives Dispose public access here, so that a test can call it directly.
class TestUIManager : public UIManagerTest<TestUIManager> {
 public:
  using UIManagerTest::Dispose;
};

// A window that counts its initialisations and refreshes and closes on back.
class TestWindow : public UIWindow {
 public:
  // The base initialisation runs first, so the count covers calls in which it returned normally.
  void initialize(UIWindowCreateData& createData) override {
    UIWindow::initialize(createData);
    ++initializeCount;
  }
  void back() override { close(); }
  // Does not call the base refresh: a refresh of this window changes nothing but the count.
  void refresh() override { ++refreshCount; }
  int initializeCount = 0;
  int refreshCount = 0;
};

class OtherWindow : public UIWindow {};

// The three canvases of a UI scene and window templates at "UI/Window/<Name>/<Name>", each
// a full-screen image with a 100 x 100 "CloseButton" in the middle that closes it.
class WindowFixture {
 public:
  static constexpr const char* TemplateNames[] = {"MainWindow", "AWindow", "BWindow", "ToastWindow"};

  WindowFixture() {
    engine::Screen::setResolution(1080, 1920);
    rootCanvas = makeCanvas("RootCanvas", 0);
    messageBoxCanvas = makeCanvas("MessageBoxCanvas", 10);
    engine::Canvas* blockCanvas = makeCanvas("ScreenBlock", 20);
    blockCanvas->gameObject()->addComponent<engine::Image>();
    screenBlock = blockCanvas->gameObject()->addComponent<engine::CanvasGroup>();
    for (const char* name : TemplateNames) addWindowTemplate<TestWindow>(name);
    addWindowTemplate<OtherWindow>("OtherWindow");
  }
  ~WindowFixture() {
    for (const std::string& path : paths) engine::Templates::remove(path);
  }

  // The name appears twice, as folder and as template: "AWindow" gives
  // "UI/Window/AWindow/AWindow".
  static std::string pathOf(const std::string& name) { return "UI/Window/" + name + "/" + name; }

  template <class W>
  void addWindowTemplate(const std::string& name) {
    paths.push_back(pathOf(name));
    engine::Templates::add(paths.back(), [](engine::GameObject& root) {
      root.addComponent<engine::RectTransform>();
      root.addComponent<engine::Image>();
      auto* window = root.addComponent<W>();
      engine::GameObject* close = engine::GameObject::create("CloseButton", root.transform());
      close->addComponent<engine::RectTransform>();
      close->addComponent<engine::Image>();
      // The cast to UIWindow* makes the object match the base-class member pointer, so one line
      // serves every W.
      close->addComponent<engine::Button>()->onClick() += {static_cast<UIWindow*>(window), &UIWindow::onClose};
    });
  }

  // Declared first, so it is constructed before the constructor body creates objects and is
  // destroyed after the destructor body has removed the templates.
  engine::RuntimeScope scope;
  engine::Canvas* rootCanvas;
  engine::Canvas* messageBoxCanvas;
  engine::CanvasGroup* screenBlock;
  std::vector<std::string> paths;

 private:
  static engine::Canvas* makeCanvas(const char* tag, int order) {
    engine::GameObject* object = engine::GameObject::create(tag);
    object->setTag(tag);
    auto* canvas = object->addComponent<engine::Canvas>();
    canvas->setSortingOrder(order);
    return canvas;
  }
};

}  // namespace Tamlib::testing
