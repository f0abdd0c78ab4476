/*
 * Ties the language list to the window's life: the group is initialized after the window base and
 * disposed before it, and both steps are skipped while no group is set.
 */
#include "game/screens/settings/UILanguageWindow.h"

#include "framework/ui/UILayoutGroupItemCreateData.h"
#include "game/screens/settings/UILanguageLayoutGroup.h"

void UILanguageWindow::initialize(Tamlib::UIWindowCreateData& createData) {
  UIGameWindow::initialize(createData);
  Tamlib::UILayoutGroupCreateData listData;
  if (m_layoutGroup) m_layoutGroup->initialize(&listData);
}

void UILanguageWindow::Dispose(bool disposing) {
  if (disposing && m_layoutGroup) m_layoutGroup->Dispose();
  UIGameWindow::Dispose(disposing);
}
