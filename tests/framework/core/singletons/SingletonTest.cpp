/*
 * Checks the lifetime rules of several singleton bases and of two small behaviours. The component
 * singleton registers when it wakes, searches or creates on demand, and forgets its instance on
 * quit or when a component is destroyed; the simple variant only remembers what woke. The asset
 * singleton looks in a resource folder for an asset of its type and caches what it finds for the
 * process, which is why the tests use a separate type per scenario. The component tests run in a
 * fresh runtime scope, the asset tests against a temporary assets folder.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/assets/Resources.h"
#include "engine/base/Log.h"
#include "engine/objects/Ref.h"
#include "engine/runtime/Runtime.h"
#include "framework/core/singletons/DisposableBehaviour.h"
#include "framework/core/singletons/MonoSingleton.h"
#include "framework/core/singletons/NonMonoSingleton.h"
#include "framework/core/singletons/ScriptableObjectSingleton.h"
#include "tests/support/TempDir.h"

namespace {

using engine::GameObject;
using engine::LogCapture;
using engine::LogType;
using engine::Object;

struct Manager : Tamlib::MonoSingleton<Manager> {
  int value = 0;
};

class MonoSingletonTest : public ::testing::Test {
 protected:
  engine::RuntimeScope scope;
};

TEST_F(MonoSingletonTest, InstanceCreatesAnObjectNamedAfterTheTypeThatSurvivesSceneLoads) {
  EXPECT_FALSE(Manager::isInstantiated());
  Manager* manager = Manager::instance();
  ASSERT_NE(manager, nullptr);
  EXPECT_TRUE(Manager::isInstantiated());
  EXPECT_EQ(manager->gameObject()->name(), "(anonymous namespace).Manager");
  EXPECT_EQ(manager->gameObject()->scene(), engine::World::dontDestroyOnLoadScene());
  EXPECT_EQ(Manager::instance(), manager);
}

TEST_F(MonoSingletonTest, TheFirstComponentWinsAndDestroyingADuplicateClearsTheCache) {
  // The first component registers as it wakes and moves to the scene that survives loads; the
  // second finds the place taken and stays in the active scene.
  GameObject* firstObject = GameObject::create("First");
  Manager* first = firstObject->addComponent<Manager>();
  EXPECT_TRUE(Manager::isInstantiated()) << "waking up is enough, without an instance() call";
  GameObject* secondObject = GameObject::create("Second");
  Manager* second = secondObject->addComponent<Manager>();
  EXPECT_EQ(Manager::instance(), first);
  EXPECT_EQ(firstObject->scene(), engine::World::dontDestroyOnLoadScene());
  EXPECT_EQ(secondObject->scene(), engine::World::activeScene()) << "a duplicate is not kept across loads";
  // Destroying the duplicate empties the cache although the first component is still alive, so
  // instance() has to search again instead of creating a third.
  Object::destroyImmediate(second);
  EXPECT_FALSE(Manager::isInstantiated());
  EXPECT_EQ(Manager::instance(), first) << "the next call finds the survivor";
}

TEST_F(MonoSingletonTest, QuitAndDestroyClearTheInstance) {
  Manager::instance();
  engine::World::sendApplicationQuit();
  EXPECT_FALSE(Manager::isInstantiated());
  Manager* again = Manager::instance();
  EXPECT_TRUE(Manager::isInstantiated());
  Object::destroyImmediate(again->gameObject());
  EXPECT_FALSE(Manager::isInstantiated());
}

TEST_F(MonoSingletonTest, InactiveComponentsAreNotFoundSoANewOneIsMade) {
  GameObject* hidden = GameObject::create("Hidden");
  // Deactivated before the component is added, so the component does not wake and cannot register
  // itself. The search passes over it too, which leaves creation as the only way.
  hidden->setActive(false);
  Manager* asleep = hidden->addComponent<Manager>();
  Manager* made = Manager::instance();
  EXPECT_NE(made, asleep);
  EXPECT_EQ(made->gameObject()->scene(), engine::World::dontDestroyOnLoadScene());
}

struct Simple : Tamlib::SimpleMonoSingleton<Simple> {};

TEST_F(MonoSingletonTest, SimpleSingletonNeverSearchesOrCreates) {
  EXPECT_EQ(Simple::Instance(), nullptr);
  Simple* first = GameObject::create("A")->addComponent<Simple>();
  Simple* second = GameObject::create("B")->addComponent<Simple>();
  EXPECT_EQ(Simple::Instance(), first);
  // Clears the remembered instance even though it was the other one. With no search to fall back
  // on, the living first component is not found again.
  Object::destroyImmediate(second);
  EXPECT_EQ(Simple::Instance(), nullptr) << "stays empty until another one is created";
}

struct Plain : Tamlib::NonMonoSingleton<Plain> {
  int counter = 0;
};

TEST(NonMonoSingleton, MadeOnFirstUseAndKept) {
  Plain* plain = Plain::instance();
  // The object lives outside the runtime scope and is never reset, so this value stays for later
  // users of Plain in the same process.
  plain->counter = 7;
  EXPECT_EQ(Plain::instance(), plain);
  EXPECT_EQ(Plain::instance()->counter, 7);
}

// Settings asset types, one per scenario, since a found asset stays cached for the process.
template <int N>
struct TestSettings : ScriptableObjectSingleton<TestSettings<N>> {
  // Must equal the "$type" written into the asset files. "NoSettings" appears in none of them,
  // which gives the scenario without an asset.
  static constexpr std::string_view assetTypeName =
      N == 1 ? "OneSettings" : (N == 2 ? "TwoSettings" : "NoSettings");
  int value = 0;
  // The qualification is needed: the base depends on N, so the compiler would not look for an
  // unqualified m_resourcePath there.
  TestSettings() { TestSettings::m_resourcePath = "Settings"; }
  template <class V>
  void describe(V& v) {
    v("value", value);
  }
};

class ScriptableObjectSingletonTest : public ::testing::Test {
 protected:
  void SetUp() override {
    previous = engine::Resources::assetsRoot();
    std::filesystem::create_directories(assets.path() / "Settings");
    std::filesystem::create_directories(assets.path() / "Elsewhere");
    // A decoy of the right type outside the Settings folder: a search that ignored the folder
    // could return 99 or warn about several assets.
    write("Elsewhere/One.json", R"({"$type": "OneSettings", "value": 99})");
    write("Settings/One.json", R"({"$type": "OneSettings", "value": 1})");
    write("Settings/TwoA.json", R"({"$type": "TwoSettings", "value": 21})");
    write("Settings/TwoB.json", R"({"$type": "TwoSettings", "value": 22})");
    engine::Resources::setAssetsRoot(assets.path());
  }
  // Restores the old root while the temporary folder still exists, because members are destroyed
  // after TearDown.
  void TearDown() override { engine::Resources::setAssetsRoot(previous); }
  void write(const char* name, const char* text) { std::ofstream(assets.path() / name) << text; }

  testing_support::TempDir assets;
  std::filesystem::path previous;
};

TEST_F(ScriptableObjectSingletonTest, FindsTheAssetOfItsTypeInItsFolderAndCachesIt) {
  LogCapture log;
  TestSettings<1>* settings = TestSettings<1>::instance();
  EXPECT_EQ(settings->value, 1);
  EXPECT_EQ(TestSettings<1>::instance(), settings);
  EXPECT_FALSE(log.contains(LogType::Warning, "Multiple"));
}

TEST_F(ScriptableObjectSingletonTest, SeveralAssetsWarnOnceAndTheFirstIsTaken) {
  LogCapture log;
  EXPECT_EQ(TestSettings<2>::instance()->value, 21);
  // Served from the cache, so the warning is not logged a second time.
  TestSettings<2>::instance();
  EXPECT_EQ(log.count(LogType::Warning, "Multiple instance of the singleton scriptable object found in the resource"), 1u);
}

TEST_F(ScriptableObjectSingletonTest, NoAssetThrowsOnEveryCall) {
  // The second round shows that a failed search is not remembered as a result: it throws again
  // instead of returning null.
  for (int call = 0; call < 2; ++call) {
    try {
      TestSettings<3>::instance();
      ADD_FAILURE() << "no exception";
    } catch (const std::runtime_error& error) {
      EXPECT_STREQ(error.what(), "Could not find any singleton scriptable object instance in the resource");
    }
  }
}

// The using declaration is needed because overriding Dispose(bool) hides the base's Dispose()
// without arguments, which the test calls.
struct Disposable : Tamlib::DisposableBehaviour {
  using DisposableBehaviour::Dispose;
  int calls = 0;
  bool fail = false;
  void Dispose(bool disposing) override {
    EXPECT_TRUE(disposing);
    ++calls;
    if (fail) throw std::runtime_error("release failed");
  }
};

TEST_F(MonoSingletonTest, DisposeRunsTheOverloadEachTimeAndLogsWhatItThrows) {
  auto* disposable = GameObject::create("D")->addComponent<Disposable>();
  disposable->Dispose();
  // Nothing guards against a second call, so an overload must cope with being run more than once.
  disposable->Dispose();
  EXPECT_EQ(disposable->calls, 2);
  disposable->fail = true;
  LogCapture log;
  EXPECT_NO_THROW(disposable->Dispose());
  EXPECT_TRUE(log.contains(LogType::Exception, "release failed"));
}

TEST_F(MonoSingletonTest, DontDestroyObjectKeepsItsObjectAcrossLoads) {
  engine::Scene* level = engine::World::createScene("Level");
  engine::World::setActiveScene(level);
  GameObject* object = GameObject::create("Kept");
  object->addComponent<Tamlib::DontDestroyObject>();
  // A raw pointer could not tell whether the object was destroyed, while the handle turns false.
  engine::Ref<GameObject> handle(object);
  // The object was created in Level while that was the active scene, so it would go with the scene
  // had the component not moved it out.
  engine::World::unloadScene(level);
  EXPECT_TRUE(handle);
}

}  // namespace
