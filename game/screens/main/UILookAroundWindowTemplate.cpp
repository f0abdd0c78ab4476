#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/screens/main/UILookAroundWindow.h"
#include "game/screens/manager/UIWindowBlock.h"
#include "game/screens/manager/WindowLayout.h"

// Two buttons in the top corners over the field: back on the left, the marker switch with
// its forbid mark on the right. Nothing else takes taps, so the camera can be dragged around
// them.
void UILookAroundWindow::buildTemplate(engine::GameObject& root) {
  auto* window = WindowLayout::window<UILookAroundWindow>(root);
  UIWindowBlock* backBlock = WindowLayout::backBlock(root);
  engine::GameObject& content =
      *WindowLayout::rect(root, "Content", WindowLayout::ScreenSize, {0.0f, 0.0f})->gameObject();
  WindowLayout::button(content, "LookAroundBackButton", {160.0f, 120.0f}, {-420.0f, 840.0f},
                       {static_cast<Tamlib::UIWindow*>(window), &Tamlib::UIWindow::onBack});
  engine::Button* fieldUIs = WindowLayout::button(content, "LookAroundFieldUIButton", {160.0f, 120.0f},
                                                  {420.0f, 840.0f}, {window, &UILookAroundWindow::onActivateFieldUI});
  engine::Image* forbid = WindowLayout::panel(*fieldUIs->gameObject(), "ForbidMark", {80.0f, 80.0f}, {0.0f, 0.0f},
                                              {0.9f, 0.1f, 0.1f, 0.8f});
  forbid->setRaycastTarget(false);
  window->setLayout(backBlock, WindowLayout::screenBlock(root), &content);
  window->setLookAroundLayout(fieldUIs->gameObject(), forbid->gameObject());
}
