/*
 * Turns Tutorial rows into live steps and keeps the chain moving. run checks the id, the record
 * and the debug settings, instantiates the row's template on the tutorial canvas, stores the step
 * as current and starts it with a callback to closeManaged, which drops the step and calls run
 * again with the next id. m_current names the newest step, while m_steps holds every one started
 * and not yet forgotten, so an older step can finish without disturbing a newer one. References
 * are tested for null before use, because a step or the focus panel may be destroyed from outside.
 */
#include "app/tutorial/TutorialManager.h"

#include <algorithm>
#include <string>

#include "app/scenes/SceneHelper.h"
#include "app/tutorial/Tutorial.h"
#include "app/tutorial/TutorialCreateData.h"
#include "engine/assets/Template.h"
#include "engine/base/FailIf.h"
#include "game/data/records/DBHelper.h"
#include "game/data/records/player/TutorialDB.h"
#include "game/data/settings/DebugSettings.h"
#include "game/data/tables/GameTableManager.h"
#include "game/data/tables/TutorialTable.h"
#include "game/data/tutorial/TutorialTagRegistry.h"
#include "game/screens/manager/GameUIManager.h"
#include "game/screens/widgets/UIFocusPanel.h"

namespace {

// Asks isInstantiated first, so instance() is reached only when the window manager already exists;
// callers must handle null.
engine::Canvas* tutorialCanvas() {
  return GameUIManager::isInstantiated() ? GameUIManager::instance()->tutorialCanvas() : nullptr;
}

}  // namespace

void TutorialManager::Dispose() {
  // Disposing a step can reach back here (its dispose actions): work on a copy.
  std::vector<engine::Ref<Tutorial>> steps;
  // The swap leaves m_steps empty before the first step is disposed: a nested Dispose finds no
  // steps, and a nested forget cannot invalidate the loop below.
  steps.swap(m_steps);
  m_current = nullptr;
  bool disposedAny = false;
  for (const engine::Ref<Tutorial>& step : steps) {
    Tutorial* alive = step.get();
    // An earlier step's dispose actions may already have destroyed or disposed this one.
    if (!alive || alive->isDisposed()) continue;
    alive->Dispose();
    disposedAny = true;
  }
  // Comes after the loop, so a panel that a dispose action asks for is removed as well.
  removeFocusPanel();
  // A step cut off while it held the screen block would leave the window manager, which
  // outlives the scene, refusing every touch.
  if (disposedAny && GameUIManager::isInstantiated()) GameUIManager::instance()->setActiveScreenBlock(false);
}

void TutorialManager::run(int id, bool forceRun) {
  // Also the normal end of a chain: closeManaged passes 0 for a step without a row.
  if (id <= 0) return;
  const TutorialDB* record = DBHelper::get<TutorialDB>();
  // A recorded row stops the chain here; its nextId is not looked up. forceRun passes this check
  // only, not the debug one below.
  if (!forceRun && record && record->contain(id)) return;
  const DebugSettings* debug = DebugSettings::instance();
  if (debug && debug->isDebugMode() && debug->skipTutorial()) return;
  // A missing row is logged by the table's lookup.
  const auto* row = GameTableManager::instance()->getRow<TutorialRow>(eTable::Tutorial, id);
  if (!row) return;
  engine::Canvas* canvas = tutorialCanvas();
  HARBOUR_FAIL_IF(!canvas, , "Tutorial: no tutorial canvas for row {0}; no step runs", id);
  const std::string path = std::string(ResourceFolder) + "/" + row->prefabName();
  std::shared_ptr<const engine::Template> source = engine::Templates::find(path);
  HARBOUR_FAIL_IF(!source, , "Tutorial: the resource {0} of row {1} is missing; no step runs", path, id);
  engine::GameObject* object = source->instantiate(canvas->transform());
  Tutorial* step = object ? object->getComponent<Tutorial>() : nullptr;
  if (!step) {
    // Without this the instantiated object would stay on the canvas with nothing holding or
    // closing it.
    if (object) engine::Object::destroyImmediate(object);
    HARBOUR_FAIL_IF(true, , "Tutorial: the resource {0} of row {1} holds no step; no step runs", path, id);
  }
  // Stored before initialize, so current() and forget already know the step if starting it leads
  // back into the manager.
  m_current = step;
  m_steps.emplace_back(step);
  TutorialCreateData data{row, [](Tutorial* closed) { TutorialManager::instance()->closeManaged(closed); }};
  step->initialize(data);
}

void TutorialManager::close(std::function<void()> callback) {
  // The callback does not wait for the row's closeDelayTime: it runs as soon as close() returns,
  // possibly before closeManaged has disposed the step.
  if (Tutorial* step = current()) step->close();
  if (callback) callback();
}

void TutorialManager::closeManaged(Tutorial* step) {
  if (!step) return;
  const TutorialRow* row = step->tutorialRow();
  // Read before Dispose, which destroys the step's object.
  const int nextId = row ? row->nextId() : 0;
  // Forgotten first, so dispose actions no longer see this step as current.
  forget(step);
  step->Dispose();
  // forceRun covers just the row it was given for; the rows that follow are checked against the
  // record.
  run(nextId, false);
}

void TutorialManager::skip() {
  TutorialDB* record = DBHelper::get<TutorialDB>();
  // The group is recorded while the step still exists, since its id comes from the step's row.
  if (Tutorial* step = current()) {
    if (record && step->tutorialRow()) record->completeGroup(step->tutorialRow()->groupId());
    forget(step);
    step->Dispose();
  }
  if (record) record->comleteAll();
  // Reloads even when there was no current step or no record.
  SceneHelper::loadLoadDataScene(eLoadData::Reload);
}

void TutorialManager::addTagListener(TutorialObjectListener* listener) { TutorialTagRegistry::add(listener); }

void TutorialManager::removeTagListener(TutorialObjectListener* listener) { TutorialTagRegistry::remove(listener); }

TutorialObjectListener* TutorialManager::getTagListener(std::string_view tagName) const {
  return TutorialTagRegistry::find(tagName);
}

UIFocusPanel* TutorialManager::getOrCreateFoucsPanel() {
  // A panel destroyed elsewhere reads as null here, and a new one is made.
  if (UIFocusPanel* panel = m_focusPanel.get()) return panel;
  engine::Canvas* canvas = tutorialCanvas();
  std::shared_ptr<const engine::Template> source = engine::Templates::find(UIFocusPanel::FocusPanelPath);
  HARBOUR_FAIL_IF(!canvas || !source, nullptr, "Tutorial: the focus panel cannot be made");
  engine::GameObject* object = source->instantiate(canvas->transform());
  if (!object) return nullptr;
  engine::Transform* placement = object->transform();
  placement->setLocalPosition({0.0f, 0.0f, 0.0f});
  placement->setLocalRotation(engine::Quaternion::identity());
  placement->setLocalScale({1.0f, 1.0f, 1.0f});
  m_focusPanel = object->getComponent<UIFocusPanel>();
  return m_focusPanel.get();
}

void TutorialManager::removeFocusPanel() {
  if (UIFocusPanel* panel = m_focusPanel.get()) panel->Dispose();
  m_focusPanel = nullptr;
}

void TutorialManager::forget(Tutorial* step) {
  // Clears the current step only if it is this one; when step 2 started while step 1 ran, closing
  // step 1 leaves step 2 current. The erase also sweeps out references whose object is gone.
  if (m_current.get() == step) m_current = nullptr;
  std::erase_if(m_steps, [step](const engine::Ref<Tutorial>& held) { return !held.get() || held.get() == step; });
}
