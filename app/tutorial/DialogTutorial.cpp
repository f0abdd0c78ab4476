/*
 * Plays a dialog as a chain of callbacks, each link starting the next when it ends. begin() goes
 * to showDialog() directly or through the focus panel, showDialog() fades the dialog in and then
 * starts listening for the tap, and onClick() takes the focus away and calls close(), which fades
 * out before the base close. A link that does not call its successor leaves the step open.
 */
#include "app/tutorial/DialogTutorial.h"

#include "app/tutorial/TutorialManager.h"
#include "engine/audio/AudioMiddleware.h"
#include "game/data/kinds/NameConstants.h"
#include "game/data/tables/TutorialTable.h"
#include "game/data/text/StringHelper.h"
#include "game/data/tutorial/TutorialObjectListener.h"
#include "game/screens/widgets/UIFocusPanel.h"

void DialogTutorial::setTexts(engine::Text* textName, engine::Text* textDesc) {
  m_textName = textName;
  m_textDesc = textDesc;
}

void DialogTutorial::initialize(TutorialCreateData& createData) {
  Tutorial::initialize(createData);
  const TutorialRow* row = tutorialRow();
  if (!row) return;
  if (engine::Text* name = m_textName.get()) name->setText(StringHelper::get(row->nameId()));
  if (engine::Text* desc = m_textDesc.get()) desc->setText(StringHelper::get(row->descId()));
}

void DialogTutorial::begin() {
  Tutorial::begin();
  // The base begin() has just set the alpha to 1. It goes back to 0 so that the dialog is not seen
  // while the focus runs and fades in from nothing.
  if (engine::CanvasGroup* group = canvasGroup()) group->setAlpha(0.0f);
  const TutorialRow& row = *tutorialRow();
  if (!row.useFocus()) {
    showDialog();
    return;
  }
  TutorialObjectListener* listener = findListener();
  if (!listener) {
    passOverMissingTarget();
    return;
  }
  m_listener = listener;
  setScreenBlock(true);
  m_focusPanel = TutorialManager::instance()->getOrCreateFoucsPanel();
  UIFocusPanel* panel = m_focusPanel.get();
  if (!panel) {
    showDialog();
    return;
  }
  panel->transform()->setAsFirstSibling();  // behind the dialog
  panel->focus(listener->gameObject(), row.focusType(), row.focusFadeTime(), row.focusScaleTime(),
               whileAlive([this] { showDialog(); }));
}

void DialogTutorial::showDialog() {
  runAlpha(0.0f, 1.0f, DialogFadeSeconds, whileAlive([this] {
    runDelay(DialogTapDelaySeconds, whileAlive([this] {
      if (UIWindowBlock* tapBlock = block()) tapBlock->addClickEvent({this, &DialogTutorial::onClick});
      setScreenBlock(false);
    }));
  }));
}

void DialogTutorial::onClick() {
  // m_clicked is set only after both tests, so a tap refused because an event is running does not
  // use up the step's one tap.
  if (m_clicked || isEventRunning()) return;
  m_clicked = true;
  engine::AudioMiddleware::playSound(eSound::Se_BtnMain);
  complete();
  UIFocusPanel* panel = m_focusPanel.get();
  if (!panel) {
    close();
    return;
  }
  panel->unfocus(tutorialRow()->closeEventTime(), whileAlive([this] {
    if (!tutorialRow()->holdFocus()) {
      TutorialManager::instance()->removeFocusPanel();
      m_focusPanel = nullptr;
      m_listener = nullptr;
    }
    close();
  }));
}

void DialogTutorial::close() {
  // The base is named explicitly: a plain close() would come back to this override and start the
  // fade again, without end.
  runAlpha(1.0f, 0.0f, DialogFadeSeconds, whileAlive([this] { Tutorial::close(); }));
}

void DialogTutorial::Dispose(bool disposing) {
  if (disposing) {
    m_focusPanel = nullptr;
    m_listener = nullptr;
  }
  Tutorial::Dispose(disposing);
}
