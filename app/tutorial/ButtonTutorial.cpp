/*
 * Takes a step from finding its button to undoing what it did to that button. begin() looks the
 * button up through the row's tag and runs again through waitForButton() until tapReaches() holds;
 * then it lifts the button, listens for its click and brings in the focus panel. onClick() records
 * the row, takes the focus away and closes the step. Dispose() can come at any of these stages, so
 * whatever liftButton() changes has to be remembered in a member for releaseButton() to put back.
 */
#include "app/tutorial/ButtonTutorial.h"

#include "app/tutorial/TutorialManager.h"
#include "engine/base/Log.h"
#include "engine/motion/Tween.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "game/data/kinds/NameConstants.h"
#include "game/data/tables/TutorialTable.h"
#include "game/data/tutorial/TutorialObjectListener.h"
#include "game/screens/manager/GameUIManager.h"
#include "game/screens/widgets/UIFocusPanel.h"

void ButtonTutorial::begin() {
  const TutorialRow& row = *tutorialRow();
  TutorialObjectListener* listener = findListener();
  engine::Button* button = listener ? listener->getComponent<engine::Button>() : nullptr;
  // findListener() has already logged a missing object, so only an object without a button is
  // reported here.
  if (listener && !button) {
    engine::Log::error("Tutorial: row " + std::to_string(row.id()) + " points at \"" + row.tagName() +
                       "\", which has no button; the step passes");
  }
  if (!button) {
    Tutorial::begin();
    passOverMissingTarget();
    return;
  }
  // The base begin() has not run yet on this path, so the layout keeps the alpha of 0 from
  // initialize() and the step stays unseen while it waits.
  if (!tapReaches(*button)) {
    waitForButton();
    return;
  }
  Tutorial::begin();
  // Only a step that has waited took its own block off, so only then is it put back.
  if (m_waiting) setStepBlock(true);
  m_listener = listener;
  m_button = button;
  liftButton();
  m_button->onClick() += engine::Delegate<void()>(this, &ButtonTutorial::onClick);

  m_focusPanel = TutorialManager::instance()->getOrCreateFoucsPanel();
  UIFocusPanel* panel = m_focusPanel.get();
  if (!panel) return;  // nothing to dim: the block is already off
  setScreenBlock(true);
  // The screen block set above comes off only through `release`. Both ways out below have to pass
  // it on, the focus call and the fade, or the screen would stay blocked.
  auto release = whileAlive([] { setScreenBlock(false); });
  if (row.useFocus()) {
    panel->focus(listener->gameObject(), row.focusType(), row.focusFadeTime(), row.focusScaleTime(), release);
    return;
  }
  engine::CanvasGroup* group = panel->canvasGroup();
  group->setAlpha(0.0f);
  engine::Tween::fade(group, UIFocusPanel::FocusAlpha, row.focusFadeTime())
      .setEase(engine::Ease::OutQuad)
      .onComplete(release);
}

bool ButtonTutorial::tapReaches(const engine::Button& button) {
  const auto* rect = dynamic_cast<const engine::RectTransform*>(button.transform());
  // Without a RectTransform there is no screen rectangle to test, so the step goes on waiting.
  if (!rect) return false;
  // The screen block and the tutorial canvas are what steps put over the game; what lies
  // under them decides.
  const engine::Canvas* tutorialCanvas =
      GameUIManager::isInstantiated() ? GameUIManager::instance()->tutorialCanvas() : nullptr;
  const engine::Transform* tutorialLayer = tutorialCanvas ? tutorialCanvas->transform() : nullptr;
  // The first hit that does not belong to the tutorial decides. With the hits screen block,
  // tutorial graphic, shop window, button, the first two are skipped and the shop window gives
  // false.
  for (engine::Graphic* target : engine::EventSystem::raycastAll(engine::EventSystem::screenRect(*rect).center())) {
    if (target->gameObject()->compareTag(eTag::ScreenBlock)) continue;
    if (tutorialLayer && target->transform()->isChildOf(tutorialLayer)) continue;
    return engine::EventSystem::handlerOf<engine::PointerClickHandler>(*target->gameObject()) == &button;
  }
  // Nothing but the tutorial's own graphics lies at the centre, or nothing at all.
  return false;
}

void ButtonTutorial::waitForButton() {
  // The blocks are dropped in the first round only. m_waiting then stays true, which is how
  // begin() knows that it has to restore the step's block.
  if (!m_waiting) {
    m_waiting = true;
    setScreenBlock(false);
    setStepBlock(false);
  }
  // The retry goes through a delay event even at 0 seconds; calling begin() directly would recurse
  // without end while the button is covered.
  runDelay(0.0f, whileAlive([this] { begin(); }));
}

void ButtonTutorial::setStepBlock(bool active) {
  if (UIWindowBlock* stepBlock = block()) stepBlock->setActive(active);
}

void ButtonTutorial::onClick() {
  // The step may stay open for a while as the focus fades, and a second click in that time must
  // not record and close it again.
  if (m_clicked) return;
  m_clicked = true;
  complete();
  if (engine::Button* button = m_button.get()) button->onClick() -= engine::Delegate<void()>(this, &ButtonTutorial::onClick);
  UIFocusPanel* panel = m_focusPanel.get();
  if (!panel) {
    Tutorial::close();
    return;
  }
  panel->unfocus(tutorialRow()->closeEventTime(), whileAlive([this] {
    // With holdFocus the panel is left in place when the step closes, and this step does not
    // remove it.
    if (!tutorialRow()->holdFocus()) {
      TutorialManager::instance()->removeFocusPanel();
      m_focusPanel = nullptr;
      m_listener = nullptr;
    }
    Tutorial::close();
  }));
}

void ButtonTutorial::liftButton() {
  engine::GameObject* object = m_button->gameObject();
  engine::Canvas* canvas = object->getComponent<engine::Canvas>();
  m_addedCanvas = !canvas;
  if (!canvas) canvas = object->addComponent<engine::Canvas>();
  // The old values have to be read before the setters below overwrite them, as releaseButton()
  // restores from these members.
  m_canvasOverrideSorting = canvas->overrideSorting();
  m_canvasSortingOrder = canvas->sortingOrder();
  m_canvasPixelPerfect = canvas->pixelPerfect();
  engine::TouchReceiver* receiver = object->getComponent<engine::TouchReceiver>();
  m_addedRaycaster = !receiver;
  if (!receiver) receiver = object->addComponent<engine::TouchReceiver>();
  m_buttonCanvas = canvas;
  m_buttonRaycaster = receiver;

  const engine::Canvas* tutorialCanvas =
      GameUIManager::isInstantiated() ? GameUIManager::instance()->tutorialCanvas() : nullptr;
  canvas->setPixelPerfect(false);
  canvas->setOverrideSorting(true);
  // With the tutorial canvas at order 100 the button sorts at 101; without that canvas it sorts at
  // 1.
  canvas->setSortingOrder((tutorialCanvas ? tutorialCanvas->sortingOrder() : 0) + 1);
}

void ButtonTutorial::releaseButton() {
  // Covers a step disposed of before its tap. Each reference is tested by itself, so this also
  // does nothing for a step that never lifted a button.
  if (engine::Button* button = m_button.get()) button->onClick() -= engine::Delegate<void()>(this, &ButtonTutorial::onClick);
  if (engine::TouchReceiver* receiver = m_buttonRaycaster.get(); receiver && m_addedRaycaster) {
    engine::Object::destroy(receiver);
  }
  if (engine::Canvas* canvas = m_buttonCanvas.get()) {
    if (m_addedCanvas) {
      engine::Object::destroy(canvas);
    } else {
      canvas->setOverrideSorting(m_canvasOverrideSorting);
      canvas->setSortingOrder(m_canvasSortingOrder);
      canvas->setPixelPerfect(m_canvasPixelPerfect);
    }
  }
  m_button = nullptr;
  m_buttonCanvas = nullptr;
  m_buttonRaycaster = nullptr;
}

void ButtonTutorial::Dispose(bool disposing) {
  // The base sets the disposed flag, so this test and the release have to come before the base
  // call.
  if (disposing && !isDisposed()) {
    m_focusPanel = nullptr;
    m_listener = nullptr;
    releaseButton();
  }
  Tutorial::Dispose(disposing);
}
