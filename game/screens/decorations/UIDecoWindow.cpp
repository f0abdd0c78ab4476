/*
 * Fills the decoration rows after the shared window set-up, then starts the tutorial and plays the
 * opening sound; a button press opens the ability totals on top of that. The list arrives through
 * setDecoLayout, which has to come before initialize: with no list the rows are skipped, while the
 * tutorial and the sound still run.
 */
#include "game/screens/decorations/UIDecoWindow.h"

#include "engine/audio/AudioMiddleware.h"
#include "game/data/kinds/NameConstants.h"
#include "game/data/kinds/eTutorial.h"
#include "game/screens/decorations/UIDecoLayoutGroup.h"
#include "game/screens/manager/GameScreenServices.h"
#include "game/screens/manager/UIGameWindowCreateData.h"
#include "game/screens/manager/WindowHelper.h"

void UIDecoWindow::setDecoLayout(UIDecoLayoutGroup* layoutGroup) { m_layoutgroup = layoutGroup; }

void UIDecoWindow::initialize(Tamlib::UIWindowCreateData& createData) {
  UIGameWindow::initialize(createData);
  if (UIDecoLayoutGroup* list = m_layoutgroup.get()) {
    Tamlib::UILayoutGroupCreateData data;
    list->initialize(&data);
  }
  GameScreenServices::startTutorial(static_cast<int>(eTutorial::OpenDecoWindow));
  engine::AudioMiddleware::playSound(eSound::Se_BtnDeco);
}

void UIDecoWindow::onOpenDecoTotalAbilityWindow() {
  UIGameWindowCreateData data;
  WindowHelper::openDecoTotalAbilityWindow(data);
  engine::AudioMiddleware::playSound(eSound::Se_BtnMain);
}
