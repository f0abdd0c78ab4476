#include "game/screens/manager/WindowTemplates.h"

#include "engine/assets/Template.h"
#include "game/screens/manager/eWindow.h"
#include "game/screens/messages/UIMsgWindow.h"
#include "game/screens/messages/UIToastWindow.h"

void WindowTemplates::registerAll() {
  auto add = [](std::string_view window, engine::Template::Builder builder) {
    // A test or an earlier start may have registered it already: that one stays.
    if (!engine::Templates::find(eWindow::path(window))) engine::Templates::add(eWindow::path(window), std::move(builder));
  };
  add(eWindow::MsgWindow, &UIMsgWindow::buildTemplate);
  add(eWindow::ToastWindow, &UIToastWindow::buildTemplate);
}
