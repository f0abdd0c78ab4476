#include <gtest/gtest.h>

#include "engine/objects/GameObject.h"
#include "engine/runtime/Runtime.h"
#include "game/data/tutorial/TutorialObjectListener.h"
#include "game/data/tutorial/TutorialTagRegistry.h"

namespace {

class TutorialTagRegistryTest : public ::testing::Test {
 protected:
  void TearDown() override { TutorialTagRegistry::clear(); }

  static TutorialObjectListener* tagged(const char* name, const char* tag) {
    auto* listener = engine::GameObject::create(name)->addComponent<TutorialObjectListener>();
    listener->setTutorialTagName(tag);
    return listener;
  }

  engine::RuntimeScope scope;
};

// A window opened again before its old copy is destroyed: the new copy takes the tag, and
// the old copy's destruction leaves it with the new one.
TEST_F(TutorialTagRegistryTest, TheLatestListenerHoldsItsTagUntilItIsDestroyed) {
  TutorialObjectListener* old = tagged("Old", "Tutorial_Test");
  TutorialObjectListener* fresh = tagged("Fresh", "Tutorial_Test");
  EXPECT_EQ(TutorialTagRegistry::find("Tutorial_Test"), fresh);
  engine::Object::destroyImmediate(old->gameObject());
  EXPECT_EQ(TutorialTagRegistry::find("Tutorial_Test"), fresh);
  engine::Object::destroyImmediate(fresh->gameObject());
  EXPECT_EQ(TutorialTagRegistry::find("Tutorial_Test"), nullptr);
}

// A pooled overlay moves its tag as it is set up and clears it when it goes back.
TEST_F(TutorialTagRegistryTest, ATagMovesWithItsListenerAndAnEmptyTagIsNeverRegistered) {
  TutorialObjectListener* overlay = tagged("Overlay", "");
  EXPECT_EQ(TutorialTagRegistry::find(""), nullptr);
  overlay->setTutorialTagName("Tutorial_Spot");
  EXPECT_EQ(TutorialTagRegistry::find("Tutorial_Spot"), overlay);
  overlay->setTutorialTagName("Tutorial_Stall");
  EXPECT_EQ(TutorialTagRegistry::find("Tutorial_Spot"), nullptr);
  EXPECT_EQ(TutorialTagRegistry::find("Tutorial_Stall"), overlay);
  overlay->setTutorialTagName("");
  EXPECT_EQ(TutorialTagRegistry::find("Tutorial_Stall"), nullptr);
}

}  // namespace
