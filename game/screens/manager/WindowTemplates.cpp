#include "game/screens/manager/WindowTemplates.h"

#include "engine/assets/Template.h"
#include "game/screens/content/UIBuildSkipWindow.h"
#include "game/screens/manager/eWindow.h"
#include "game/screens/messages/UIMsgWindow.h"
#include "game/screens/messages/UIToastWindow.h"

void WindowTemplates::registerAll() {
  auto add = [](std::string_view window, engine::Template::Builder builder) {
    // A test or an earlier start may have registered it already: that one stays.
    const std::string& path = eWindow::path(window);
    if (!engine::Templates::find(path)) engine::Templates::add(path, std::move(builder));
  };
  add(eWindow::MsgWindow, &UIMsgWindow::buildTemplate);
  add(eWindow::ToastWindow, &UIToastWindow::buildTemplate);
  add(eWindow::BuildSkipWindow, &UIBuildSkipWindow::buildTemplate);
}
