/*
 * Runs the shared window set-up first, then fills the list that the template handed over; when the
 * list reference is empty, the fill is skipped.
 */
#include "game/screens/decorations/UIDecoTotalAbilityWindow.h"

#include "game/screens/decorations/UIDecoTotalAbilityLayoutGroup.h"

void UIDecoTotalAbilityWindow::setAbilityLayout(UIDecoTotalAbilityLayoutGroup* layoutGroup) {
  m_layoutGroup = layoutGroup;
}

void UIDecoTotalAbilityWindow::initialize(Tamlib::UIWindowCreateData& createData) {
  UIGameWindow::initialize(createData);
  if (UIDecoTotalAbilityLayoutGroup* list = m_layoutGroup.get()) {
    Tamlib::UILayoutGroupCreateData data;
    list->initialize(&data);
  }
}
