/*
 * Guards a scene's start-up and passes its calls on to the UI root and the state machine. start
 * calls the virtual initialize, so exceptions from a derived scene's set-up are caught as well.
 * update tolerates a missing state machine, while the case methods go through requireStateMachine
 * and throw.
 */
#include "framework/data/Scene.h"

#include <exception>
#include <string>

#include "engine/base/Log.h"

namespace Tamlib {

void Scene::start() {
  try {
    initialize();
  } catch (const std::exception& error) {
    engine::Log::error("Scene " + name() + " failed to initialize: " + error.what());
  } catch (...) {
    engine::Log::error("Scene " + name() + " failed to initialize");
  }
}

void Scene::initialize() {
  UIScene* ui = m_ui.get();
  if (!ui) throw std::logic_error("the scene has no UI root");
  ui->initialize();
}

void Scene::update() {
  if (m_stateMachine) m_stateMachine->update();
}

StateMachine& Scene::requireStateMachine() const {
  if (!m_stateMachine) throw std::logic_error("Scene " + name() + " has no state machine");
  return *m_stateMachine;
}

void Scene::setStateMachineCase(int type, StateArgs args) { requireStateMachine().setCase(type, std::move(args)); }

int Scene::getCurStateMachineCase() const { return requireStateMachine().curType(); }

int Scene::getOldStateMachineCase() const { return requireStateMachine().oldType(); }

void Scene::Dispose(bool disposing) {
  // m_ui is tested because the UI root may never have been set.
  if (disposing && m_ui) m_ui->Dispose();
}

}  // namespace Tamlib
