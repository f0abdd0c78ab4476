/*
 * Runs the shared panel for a single manager and ties the window's life to it: the panel's close
 * callback closes the window.
 */
#include "game/screens/shop/UINewManagerWindow.h"

#include <deque>

#include "game/screens/shop/UINewManagerInfoPanel.h"
#include "game/screens/shop/UINewManagerWindowCreateData.h"

void UINewManagerWindow::setInfoPanel(UINewManagerInfoPanel* panel) { m_infoPanel = panel; }

void UINewManagerWindow::initialize(Tamlib::UIWindowCreateData& createData) {
  UIGameWindow::initialize(createData);
  UINewManagerInfoPanel* panel = m_infoPanel.get();
  if (!panel) return;
  // Must come before open, because initialize deactivates the panel and open activates it again.
  panel->initialize();
  engine::Ref<UINewManagerWindow> self(this);
  panel->closeCallback = [self] {
    if (self) self->close(nullptr);
  };
  // Create data of another type yields a default GachaData instead of a failed cast being
  // dereferenced.
  const auto* data = dynamic_cast<const UINewManagerWindowCreateData*>(&createData);
  panel->open(std::deque<GachaData>{data ? data->gachaData : GachaData{}}, true);
}

void UINewManagerWindow::Dispose(bool disposing) {
  if (disposing && m_infoPanel) m_infoPanel->Dispose();
  UIGameWindow::Dispose(disposing);
}
