/*
 * Gives the tutorial steps their common life, timed by window events. initialize() hides the
 * layout, blocks the screen and calls the virtual begin() after the row's open delay; a step then
 * calls complete() to record its row and close() to hand itself to the managed callback after the
 * close delay. setLayout() has to come before initialize(), which already uses the canvas group
 * and the skip button. Camera touch goes off in initialize() and comes back only in close(), when
 * the main window is the one window open.
 */
#include "app/tutorial/Tutorial.h"

#include <memory>
#include <string>

#include "app/tutorial/TutorialCreateData.h"
#include "app/tutorial/TutorialManager.h"
#include "engine/base/Log.h"
#include "game/data/records/DBHelper.h"
#include "game/data/records/player/TutorialDB.h"
#include "game/data/tables/TutorialTable.h"
#include "game/data/text/StringHelper.h"
#include "game/data/tutorial/TutorialObjectListener.h"
#include "game/field/camera/CameraController.h"
#include "game/field/root/CoreGame.h"
#include "game/screens/manager/GameUIManager.h"
#include "game/screens/manager/UIAlphaEvent.h"
#include "game/screens/manager/UIDelayEvent.h"
#include "game/screens/manager/UIGameWindow.h"
#include "game/screens/manager/UIScaleEvent.h"
#include "game/screens/manager/WindowHelper.h"
#include "game/screens/manager/eWindow.h"
#include "game/screens/manager/eWindowEvent.h"
#include "game/screens/messages/UIMsgWindowCreateData.h"

void Tutorial::setLayout(engine::CanvasGroup* canvasGroup, UIWindowBlock* block, engine::GameObject* objSkipButton) {
  m_canvasGroup = canvasGroup;
  m_block = block;
  m_objSkipButton = objSkipButton;
}

// The names given here are the ones runAlpha() and runDelay() ask for, so this has to run before
// the first of those calls.
void Tutorial::initializeEvent() {
  UIWindowEvent::initializeEvent();
  addEvent(std::string(engine::enumName(eWindowEvent::Alpha)), std::make_unique<UIAlphaEvent>());
  addEvent(std::string(engine::enumName(eWindowEvent::Scale)), std::make_unique<UIScaleEvent>());
  addEvent(std::string(engine::enumName(eWindowEvent::Delay)), std::make_unique<UIDelayEvent>());
}

void Tutorial::initialize(TutorialCreateData& createData) {
  m_tutorialRow = createData.tutorialRow;
  if (engine::GameObject* skip = m_objSkipButton.get()) skip->setActive(m_tutorialRow && m_tutorialRow->useSkip());
  // The callback is moved out, so the same create data cannot serve a second step.
  m_closeManagedCallback = std::move(createData.closeManagedCallback);
  initializeEvent();
  if (engine::CanvasGroup* group = m_canvasGroup.get()) group->setAlpha(0.0f);
  setCameraTouch(false);
  setScreenBlock(true);
  // A step without a row begins after a delay of 0, still by way of the delay event registered
  // above.
  runDelay(m_tutorialRow ? m_tutorialRow->openDelayTime() : 0.0f, whileAlive([this] { begin(); }));
}

void Tutorial::begin() {
  if (engine::CanvasGroup* group = m_canvasGroup.get()) group->setAlpha(1.0f);
  setScreenBlock(false);
}

void Tutorial::complete() {
  if (!m_tutorialRow) return;
  // Without the tutorial record nothing is stored and nothing is logged, and the step goes on.
  if (TutorialDB* record = DBHelper::get<TutorialDB>()) record->complete(m_tutorialRow->groupId(), m_tutorialRow->id());
}

void Tutorial::close() {
  runDelay(m_tutorialRow ? m_tutorialRow->closeDelayTime() : 0.0f, whileAlive([this] {
    if (GameUIManager::isInstantiated()) {
      const GameUIManager* ui = GameUIManager::instance();
      // A count of 1 is not enough, as the one window left may be another; the camera then stays
      // untouchable.
      if (ui->windowCount() == 1 && ui->existWindow(eWindow::MainWindow)) setCameraTouch(true);
    }
    // This comes last because the receiver is handed the step and may dispose of it.
    if (m_closeManagedCallback) m_closeManagedCallback(this);
  }));
}

void Tutorial::onSkip() {
  // The step is hidden, not closed, so that cancelling can show it again where it was. Confirming
  // goes to the manager and needs nothing from this step.
  gameObject()->setActive(false);
  UIMsgWindowCreateData data;
  data.mode = UIMsgWindow::eMode::ConfirmAndCancle;
  data.desc = StringHelper::get(eString::MsgTutorialSkip);
  data.confirmCallback = [] { TutorialManager::instance()->skip(); };
  data.cancelCallback = whileAlive([this] { gameObject()->setActive(true); });
  WindowHelper::openMsgWindow(data);
}

void Tutorial::onCloseLastWindow() {
  if (!GameUIManager::isInstantiated()) return;
  // The cast gives null when there is no last window or it is of another kind, and then nothing is
  // closed.
  if (auto* window = dynamic_cast<UIGameWindow*>(GameUIManager::instance()->getLastWindow())) window->close();
}

void Tutorial::onStartPopupSequance() {
  if (CoreGame* game = CoreGame::current()) game->startPopupSequance();
}

void Tutorial::disposeEvent() { m_disposeEvent(); }

void Tutorial::Dispose(bool disposing) {
  if (m_disposed) return;
  // Set before the dispose event is raised, so a handler that disposes of the step again returns
  // at once. The event also comes before the destroy call, while the object has not yet been given
  // up.
  m_disposed = true;
  if (disposing) {
    disposeEvent();
    engine::Object::destroy(gameObject());
  }
  UIWindowEvent::Dispose(disposing);
}

TutorialObjectListener* Tutorial::findListener() const {
  // The two branches make one temporary string, which the reference keeps alive to the end of the
  // method. Without a row the tag looked up is empty.
  const std::string& tag = m_tutorialRow ? m_tutorialRow->tagName() : std::string();
  TutorialObjectListener* listener = TutorialManager::instance()->getTagListener(tag);
  if (!listener) {
    engine::Log::error("Tutorial: row " + std::to_string(m_tutorialRow ? m_tutorialRow->id() : 0) +
                       " points at the tag \"" + tag + "\", which no object carries now; the step passes");
  }
  return listener;
}

// The row is recorded although the player saw nothing of it, so that a missing object does not
// leave the step unfinished.
void Tutorial::passOverMissingTarget() {
  setScreenBlock(false);
  complete();
  // The base is named to go past an override: DialogTutorial's close() would fade from an alpha of
  // 1 and so flash a dialog that was never shown.
  Tutorial::close();
}

void Tutorial::setScreenBlock(bool active) {
  if (GameUIManager::isInstantiated()) GameUIManager::instance()->setActiveScreenBlock(active);
}

// Does nothing when no harbour is running or it has no camera.
void Tutorial::setCameraTouch(bool active) {
  CoreGame* game = CoreGame::current();
  if (CameraController* camera = game ? game->cameraController() : nullptr) camera->setActiveTouch(active);
}

// `done` goes along with the event's arguments, and this is how DialogTutorial chains its fades.
void Tutorial::runAlpha(float from, float to, float duration, std::function<void()> done) {
  runEvent(engine::enumName(eWindowEvent::Alpha),
           std::make_shared<UIAlphaEventArgs>(gameObject(), m_canvasGroup.get(), from, to, duration, std::move(done)));
}

// The open and close delays go through here, and so does ButtonTutorial's retry with a duration of
// 0.
void Tutorial::runDelay(float duration, std::function<void()> done) {
  runEvent(engine::enumName(eWindowEvent::Delay),
           std::make_shared<UIDelayEventArgs>(gameObject(), duration, std::move(done)));
}
