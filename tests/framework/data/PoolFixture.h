#pragma once

#include <gtest/gtest.h>

#include "engine/assets/Assets.h"
#include "engine/assets/Template.h"
#include "engine/objects/GameObject.h"
#include "engine/runtime/Runtime.h"
#include "framework/data/GamePoolManager.h"

namespace pool_fixture {

// A pooled object that returns itself through the game pool manager.
struct Pooled : Tamlib::BasePool {
 protected:
  void pushPool() override { Tamlib::GamePoolManager::pushOrDestroy(this); }
};

struct Hull : engine::MonoBehaviour {};

// The game pool manager with pool creation open to tests.
struct TestPools : Tamlib::GamePoolManager {
  using ObjectPoolManager::createPool;
};

// Templates: two pooled models, a pooled UI label and a model without a pooled component.
inline void registerTemplates() {
  auto pooled = [](engine::GameObject& root) {
    root.addComponent<Pooled>();
    root.addComponent<Hull>();
  };
  for (const char* path : {"Test/Model/Ship", "Test/Model/Cart", "Test/Other/Ship", "Test/Model/Car", "Test/UI/Label"}) {
    if (!engine::Templates::find(path)) engine::Templates::add(path, pooled);
  }
  if (!engine::Templates::find("Test/Model/Rock")) {
    engine::Templates::add("Test/Model/Rock", [](engine::GameObject& root) { root.addComponent<Hull>(); });
  }
}

class PoolTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Assets::reset();
    registerTemplates();
  }
  void TearDown() override { engine::Assets::reset(); }

  // A game pool manager on its own object, kept across scene loads.
  TestPools* makeManager() {
    return engine::GameObject::create("GamePoolManager")->addComponent<TestPools>();
  }

  engine::RuntimeScope scope;
};

}  // namespace pool_fixture
