/*
 * Exercises the static event bus: listeners are registered under an enumeration key, and raising
 * an argument object runs them in order. Argument objects come from one pool per type: Allocate
 * hands one out, Config fills it, and Invoke runs the listeners and then takes it back. Listeners,
 * pools and the interrupt flag are shared by the process, so the fixture clears the bus around
 * each test. Several tests depend on exact pool counts and on the order in which objects were
 * returned.
 */
#include "framework/core/events/EventManager.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "framework/core/events/EventManagerEx.h"

namespace {

using Tamlib::Events::BaseEventArgs;
using Tamlib::Events::EventManager;
using Tamlib::Events::EventManagerEx;

enum class eUIEvent { RefreshSlotPanel = 0, Close = 1 };
inline constexpr engine::EnumEntry<eUIEvent> eUIEventNames[] = {{eUIEvent::RefreshSlotPanel, "RefreshSlotPanel"},
                                                                {eUIEvent::Close, "Close"}};
// The argument's value is ignored; its type selects the overload, which is how the bus gets the
// text eUIEvent.Close for its warnings.
constexpr std::span<const engine::EnumEntry<eUIEvent>> enumEntries(eUIEvent) { return eUIEventNames; }
// Gold has the same number as RefreshSlotPanel, which lets a test prove that the enumeration's
// type is part of the key.
enum class eTextEvent { Gold = 0 };

struct CountArgs : BaseEventArgs {
  int count = 0;
  // Returns the object itself, so that allocating, filling and raising can be one expression.
  CountArgs& Config(Tamlib::Events::EventKey key, engine::GameObject* sender, int value) {
    BaseEventArgs::Config(key, sender);
    count = value;
    return *this;
  }
};
// A second argument type, used to show that filling one pool leaves the other empty.
struct OtherArgs : BaseEventArgs {};

// Records which of its handlers ran, in order, into a shared log.
struct Listener {
  std::string name;
  std::vector<std::string>* calls;
  void onEvent(BaseEventArgs*) { calls->push_back(name); }
  void onOther(BaseEventArgs*) { calls->push_back(name + ".other"); }
  void removeSelf(BaseEventArgs*) {
    calls->push_back(name + ".self");
    // Object and method together identify a registration, so an equal pair built afresh finds the
    // one added earlier.
    EventManager::RemoveListener(eUIEvent::Close, {this, &Listener::removeSelf});
  }
};

// A non-null address that is compared but must not be dereferenced, as there is no object behind
// it.
engine::GameObject* fakeSender() { return reinterpret_cast<engine::GameObject*>(0x1000); }

class EventBus : public ::testing::Test {
 protected:
  // Clears the pools as well as the listeners, so pool counts start from zero in each test.
  EventBus() { EventManager::RemoveAllListener(); }
  ~EventBus() override { EventManager::RemoveAllListener(); }

  void raise(eUIEvent key) { EventManagerEx::Invoke(EventManager::Allocate<CountArgs>()->Config(key, nullptr, 1)); }

  std::vector<std::string> calls;
  Listener a{"a", &calls};
  Listener b{"b", &calls};
  engine::LogCapture log;
};

TEST_F(EventBus, ListenersRunInOrderOncePerRegistration) {
  EventManager::AddListener(eUIEvent::Close, {&a, &Listener::onEvent});
  EventManager::AddListener(eUIEvent::Close, {&b, &Listener::onEvent});  // same method, other object
  EventManager::AddListener(eUIEvent::Close, {&a, &Listener::onEvent});  // again: warned, ignored
  EventManager::AddListener(eUIEvent::Close, {&a, &Listener::onOther});
  raise(eUIEvent::Close);
  EXPECT_EQ(calls, (std::vector<std::string>{"a", "b", "a.other"}));
  // The literal is split because the e of eUIEvent is a hex digit and would otherwise be read as
  // part of the escape before it.
  EXPECT_EQ(log.count(engine::LogType::Warning, "Same action exist\xef\xbc\x9a" "eUIEvent.Close"), 1u) << log.text();
}

TEST_F(EventBus, EqualNumbersOfTwoEnumerationsAreDifferentKeys) {
  EventManager::AddListener(eUIEvent::RefreshSlotPanel, {&a, &Listener::onEvent});
  EventManager::AddListener(eTextEvent::Gold, {&b, &Listener::onEvent});
  raise(eUIEvent::RefreshSlotPanel);
  EXPECT_EQ(calls, (std::vector<std::string>{"a"}));
}

TEST_F(EventBus, RemovalsAndTheirWarnings) {
  EventManager::AddListener(eUIEvent::RefreshSlotPanel, {&a, &Listener::onEvent});
  EventManager::AddListener(eUIEvent::Close, {&a, &Listener::onEvent});
  EventManager::AddListener(eUIEvent::Close, {&b, &Listener::onEvent});

  // By listener alone: only the first key that holds it.
  EventManager::RemoveListener(EventManager::Listener(&a, &Listener::onEvent));
  raise(eUIEvent::RefreshSlotPanel);
  raise(eUIEvent::Close);
  // The listener a has left RefreshSlotPanel, the first key that held it, so both entries come
  // from Close, where a and b remain.
  EXPECT_EQ(calls, (std::vector<std::string>{"a", "b"}));

  EventManager::RemoveListener(eUIEvent::Close, {&b, &Listener::onOther});  // never added: silent
  EXPECT_TRUE(log.entries().empty()) << log.text();
  // Without a key, a listener that is not found is warned about, unlike the keyed removal above.
  EventManager::RemoveListener(EventManager::Listener(&b, &Listener::onOther));
  EXPECT_EQ(log.count(engine::LogType::Warning, "A satisfied index does not exist. \xef\xbc\x81"), 1u);
  EventManager::AddListener(eUIEvent::Close, nullptr);
  EventManager::RemoveListener(eUIEvent::Close, nullptr);
  EventManager::RemoveListener(EventManager::Listener(nullptr));
  // One warning for each of the three null calls: adding, removing by key, and removing by
  // listener.
  EXPECT_EQ(log.count(engine::LogType::Warning, "Action is null"), 3u);

  calls.clear();
  EventManager::RemoveListener(eUIEvent::Close);  // the whole key
  raise(eUIEvent::Close);
  EXPECT_TRUE(calls.empty());
}

TEST_F(EventBus, ChangesDuringARaiseCountFromTheNextRaise) {
  Listener c{"c", &calls};
  EventManager::AddListener(eUIEvent::Close, {&a, &Listener::removeSelf});
  EventManager::AddListener(eUIEvent::Close, {&b, &Listener::onEvent});
  // The third listener removes b and adds c while the raise runs.
  EventManager::AddListener(eUIEvent::Close, [&](BaseEventArgs*) {
    EventManager::RemoveListener(eUIEvent::Close, {&b, &Listener::onEvent});
    EventManager::AddListener(eUIEvent::Close, {&c, &Listener::onEvent});
  });
  raise(eUIEvent::Close);
  // The raise works on the listeners it started with: a removing itself does not make it skip b,
  // and c, added midway, does not run yet.
  EXPECT_EQ(calls, (std::vector<std::string>{"a.self", "b"}));
  calls.clear();
  raise(eUIEvent::Close);
  // The lambda runs again first, but b is already gone and c is a duplicate, so c runs once.
  EXPECT_EQ(calls, (std::vector<std::string>{"c"}));
}

TEST_F(EventBus, RaisesCarryTheirPayload) {
  int seen = 0;
  engine::GameObject* sender = nullptr;
  EventManager::AddListener(eTextEvent::Gold, [&](BaseEventArgs* args) {
    // The cast is unchecked, so a key has to be raised with the argument type its listeners
    // expect.
    seen = static_cast<CountArgs*>(args)->count;
    sender = args->sender();
    EXPECT_EQ(args->eventType().as<eTextEvent>(), eTextEvent::Gold);
    // Asking for another enumeration gives an empty result, even though the number 0 exists in
    // both.
    EXPECT_FALSE(args->eventType().as<eUIEvent>());
  });
  EventManagerEx::Invoke(EventManager::Allocate<CountArgs>()->Config(eTextEvent::Gold, fakeSender(), 250));
  EXPECT_EQ(seen, 250);
  EXPECT_EQ(sender, fakeSender());
}

TEST_F(EventBus, The61stAllocationReusesTheObjectReturnedFirst) {
  std::vector<std::shared_ptr<CountArgs>> held;
  // Holding all 60 keeps them alive, so comparing pointers later cannot be fooled by a reused
  // address.
  for (int i = 0; i < 60; ++i) held.push_back(EventManager::Allocate<CountArgs>());
  // Objects coming back early do not make allocations 1 to 60 reuse them.
  EventManager::Invoke(held[7]->Config(eUIEvent::Close, fakeSender(), 7));
  // The pool holds one object, far below 60, so this allocation is new.
  EXPECT_NE(EventManager::Allocate<CountArgs>(), held[7]);
  EventManager::Invoke(held[7]->Config(eUIEvent::Close, fakeSender(), 7));  // twice: kept once
  EXPECT_EQ(EventManager::pooledCount<CountArgs>(), 1u);

  for (int i = 0; i < 60; ++i) {
    if (i != 7) EventManager::Invoke(held[i]->Config(eUIEvent::Close, fakeSender(), i));
  }
  EXPECT_EQ(EventManager::pooledCount<CountArgs>(), 60u);
  EXPECT_EQ(EventManager::pooledCount<OtherArgs>(), 0u);

  // The pool now holds 60, so the object returned earliest is taken: number 7 went back before the
  // others.
  std::shared_ptr<CountArgs> reused = EventManager::Allocate<CountArgs>();
  EXPECT_EQ(reused, held[7]);
  EXPECT_EQ(reused->sender(), nullptr);  // disposed
  EXPECT_EQ(reused->count, 7);           // the payload stays until Config
  // 59 held now: the next allocation is new, until a raise brings the pool back to 60.
  std::shared_ptr<CountArgs> fresh = EventManager::Allocate<CountArgs>();
  for (const auto& old : held) EXPECT_NE(fresh, old);
  EventManager::Invoke(reused->Config(eUIEvent::Close, fakeSender(), 0));
  // Returning the reused object filled the pool to 60 again. It joined at the back, and after
  // number 7 the oldest return is number 0.
  EXPECT_EQ(EventManager::Allocate<CountArgs>(), held[0]);
}

TEST_F(EventBus, APoolNeverHoldsMoreThan60) {
  std::vector<std::shared_ptr<CountArgs>> held;
  for (int i = 0; i < 61; ++i) held.push_back(EventManager::Allocate<CountArgs>());
  for (auto& args : held) EventManager::Invoke(args->Config(eUIEvent::Close, fakeSender(), 0));
  EXPECT_EQ(EventManager::pooledCount<CountArgs>(), 60u);
  EXPECT_EQ(held[60]->sender(), nullptr);  // the one over the limit was disposed and dropped
  // A pooled object keeps its sender while it waits; it is cleared when the object is handed out
  // again.
  EXPECT_EQ(held[59]->sender(), fakeSender());
}

TEST_F(EventBus, AThrowingListenerStopsTheRaiseAndKeepsTheBusUsable) {
  // The plus turns the lambda into a plain function pointer.
  EventManager::AddListener(eUIEvent::Close, +[](BaseEventArgs*) { throw std::runtime_error("boom"); });
  EventManager::AddListener(eUIEvent::Close, {&a, &Listener::onEvent});
  EXPECT_THROW(raise(eUIEvent::Close), std::runtime_error);
  EXPECT_TRUE(calls.empty());
  // The exception leaves the raise before the argument object is returned, so the pool stays
  // empty.
  EXPECT_EQ(EventManager::pooledCount<CountArgs>(), 0u);
  EventManager::RemoveListener(eUIEvent::Close);
  EventManager::AddListener(eUIEvent::Close, {&a, &Listener::onEvent});
  raise(eUIEvent::Close);
  EXPECT_EQ(calls, (std::vector<std::string>{"a"}));
}

TEST_F(EventBus, InterruptSilencesRaisesAndResetForgetsEverything) {
  EventManager::AddListener(eUIEvent::Close, {&a, &Listener::onEvent});
  EventManager::setInterrupt(true);
  raise(eUIEvent::Close);
  EventManager::setInterrupt(false);
  EXPECT_TRUE(calls.empty());
  // An interrupted raise does not return its arguments to the pool either.
  EXPECT_EQ(EventManager::pooledCount<CountArgs>(), 0u);

  raise(eUIEvent::Close);
  EXPECT_EQ(EventManager::pooledCount<CountArgs>(), 1u);
  EventManager::RemoveAllListener();
  raise(eUIEvent::Close);
  EXPECT_EQ(calls, (std::vector<std::string>{"a"}));
  // A count of 2 here would mean that RemoveAllListener had left the pool alone.
  EXPECT_EQ(EventManager::pooledCount<CountArgs>(), 1u);  // filled from zero again
}

TEST_F(EventBus, ArgumentsNotFromThePoolAreDisposedAfterTheirRaise) {
  CountArgs local;
  local.Config(eUIEvent::Close, fakeSender(), 3);
  // Passed by reference, so the caller keeps ownership: the object is cleared after the raise and
  // does not enter the pool.
  EventManager::Invoke(local);
  EXPECT_EQ(local.sender(), nullptr);
  EXPECT_EQ(EventManager::pooledCount<CountArgs>(), 0u);
}

}  // namespace

#include "framework/core/Example/ExampleEventArgs.h"

namespace {

// Unlike CountArgs, which keeps its count until the next Config, these arguments reset their
// payload when reused. All 60 must be raised first, since a smaller pool would hand out a new
// object.
TEST_F(EventBus, StylusArgumentsClearTheirPayloadWhenReused) {
  using namespace Tamlib::Events::Example;
  std::vector<std::shared_ptr<StylusEventArgs>> held;
  for (int i = 0; i < 60; ++i) held.push_back(EventManager::Allocate<StylusEventArgs>());
  int buttons = 0;
  EventManager::AddListener(StylusEvent::Press,
                            [&](BaseEventArgs* args) { buttons += static_cast<StylusEventArgs*>(args)->ButtonID; });
  for (auto& args : held) {
    EventManagerEx::Invoke(args->Config(StylusEvent::Press, fakeSender(), fakeSender(), 2, {{1, 2, 3}, {0, 1, 0}, 4}));
  }
  // 60 raises, each with button 2.
  EXPECT_EQ(buttons, 120);
  auto reused = EventManager::Allocate<StylusEventArgs>();
  EXPECT_EQ(reused, held[0]);
  EXPECT_EQ(reused->Selected, nullptr);
  EXPECT_EQ(reused->ButtonID, -1);
  EXPECT_EQ(reused->hitInfo, HitInfo{});
  EXPECT_EQ(reused->eventType(), Tamlib::Events::EventKey(StylusEvent::Press));  // the key stays
}

}  // namespace
