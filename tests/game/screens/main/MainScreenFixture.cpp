/*
 * Opens the main window for a test and looks objects up by name beneath a named window. The text
 * and visibility queries both go through that lookup, so a window, object or label that is absent
 * reads as an empty string or as not shown.
 */
#include "tests/game/screens/main/MainScreenFixture.h"

#include "game/screens/manager/UIGameWindowCreateData.h"
#include "game/screens/manager/WindowHelper.h"

namespace screens_test {

namespace {

// Depth first, starting with the root itself, so of several objects with one name the first in
// child order wins. Activity is not checked: hidden objects are found too.
engine::GameObject* findUnder(engine::GameObject& root, std::string_view name) {
  if (root.name() == name) return &root;
  for (engine::Transform* child : root.transform()->children()) {
    if (engine::GameObject* found = findUnder(*child->gameObject(), name)) return found;
  }
  return nullptr;
}

}  // namespace

UIMainWindow* MainScreenFixture::openMain() {
  UIGameWindowCreateData data;
  WindowHelper::openMainWindow(data);
  frames(8);
  main = manager->getWindow<UIMainWindow>("UIMainWindow");
  return main;
}

engine::GameObject* MainScreenFixture::find(std::string_view objectName, std::string_view windowName) const {
  Tamlib::UIWindow* window = manager->getWindow<Tamlib::UIWindow>(windowName);
  return window ? findUnder(*window->gameObject(), objectName) : nullptr;
}

std::string MainScreenFixture::text(std::string_view labelName, std::string_view windowName) const {
  engine::GameObject* object = find(labelName, windowName);
  auto* label = object ? object->getComponent<engine::Text>() : nullptr;
  return label ? label->text() : "";
}

bool MainScreenFixture::shown(std::string_view objectName, std::string_view windowName) const {
  engine::GameObject* object = find(objectName, windowName);
  return object && object->activeInHierarchy();
}

}  // namespace screens_test
