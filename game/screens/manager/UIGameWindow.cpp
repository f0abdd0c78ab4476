#include "game/screens/manager/UIGameWindow.h"

#include <memory>
#include <string>

#include "game/screens/manager/UIAlphaEvent.h"
#include "game/screens/manager/UIScaleEvent.h"
#include "game/screens/manager/eWindowEvent.h"

void UIGameWindow::initialize(Tamlib::UIWindowCreateData& createData) {
  UIWindow::initialize(createData);
  initializeEvent();
}

void UIGameWindow::initializeEvent() {
  UIWindow::initializeEvent();
  addEvent(std::string(engine::enumName(eWindowEvent::Alpha)), std::make_unique<UIAlphaEvent>());
  addEvent(std::string(engine::enumName(eWindowEvent::Scale)), std::make_unique<UIScaleEvent>());
}
