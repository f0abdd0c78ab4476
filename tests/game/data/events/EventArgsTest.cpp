/*
 * Checks how typed event arguments travel through the event manager: an object is allocated from
 * its class's pool, filled by Config, raised by Invoke to the listeners of its key, and then
 * returned to the pool. Listeners get a base pointer and cast it to the class they expect. The
 * listener table is shared by the whole process, so the fixture empties it around each test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <vector>

#include "framework/core/events/EventManager.h"
#include "framework/core/events/EventManagerEx.h"
#include "game/data/events/CameraEventArgs.h"
#include "game/data/events/EntranceEventArgs.h"
#include "game/data/events/FieldEventArgs.h"
#include "game/data/events/FieldUIEventArgs.h"
#include "game/data/events/TextEventArgs.h"
#include "game/data/events/UIEventArgs.h"

namespace {

using Tamlib::Events::BaseEventArgs;
using Tamlib::Events::EventManager;
using Tamlib::Events::EventManagerEx;

class EventArgsTest : public testing::Test {
 protected:
  // Clearing before as well as after keeps out listeners left by other tests. The ones added here
  // capture local variables and must not outlive their test.
  void SetUp() override { EventManager::RemoveAllListener(); }
  void TearDown() override { EventManager::RemoveAllListener(); }
};

TEST_F(EventArgsTest, ConfigSetsKeyAndPayloadAndLeavesSenderEmpty) {
  std::vector<std::string> heard;
  auto listener = [&heard](BaseEventArgs* args) {
    // A cast to a reference throws if the argument is of another class, so a wrong type fails the
    // test instead of being read as something else.
    auto& model = dynamic_cast<SetActiveManagerModelEventArgs&>(*args);
    heard.push_back(std::string(args->eventType().typeName()) + "." + args->eventType().valueName() +
                    " " + std::to_string(static_cast<int>(model.contentType())) + " " +
                    std::to_string(model.contentId()) + " " + std::to_string(model.managerId()) +
                    (model.active() ? " on" : " off") + (args->sender() ? " sender" : ""));
  };
  EventManager::AddListener(eFieldEvent::SetActiveManagerModel, EventManager::Listener(listener));

  EventManagerEx::Invoke(EventManager::Allocate<SetActiveManagerModelEventArgs>()->Config(
      eFieldEvent::SetActiveManagerModel, eFieldContent::Stall, 3, 12, true));
  EventManagerEx::Invoke(EventManager::Allocate<SetActiveManagerModelEventArgs>()->Config(
      eFieldEvent::SetActiveManagerModel, eFieldContent::Delivery, 4, 0, false));

  // The first line reads: key type and name, content type 2 for Stall, content id 3, manager 12,
  // active. A sender would have added a word at the end, so its absence is checked as well.
  EXPECT_EQ(heard, (std::vector<std::string>{"eFieldEvent.SetActiveManagerModel 2 3 12 on",
                                             "eFieldEvent.SetActiveManagerModel 3 4 0 off"}));
}

TEST_F(EventArgsTest, EqualNumbersOfDifferentKeyEnumerationsAreDifferentKeys) {
  int gold = 0;
  int slotPanel = 0;
  EventManager::AddListener(eTextEvent::Gold, EventManager::Listener([&gold](BaseEventArgs*) { ++gold; }));
  EventManager::AddListener(eUIEvent::RefreshSlotPanel, EventManager::Listener([&slotPanel](BaseEventArgs*) { ++slotPanel; }));

  // Only the slot panel's listener may run. If keys were matched by their number alone, an equal
  // number in the other enumeration would raise the gold count too.
  EventManagerEx::Invoke(EventManager::Allocate<RefreshManagerSlotPanelArgs>()->Config(
      eUIEvent::RefreshSlotPanel));
  EXPECT_EQ(gold, 0);
  EXPECT_EQ(slotPanel, 1);
}

TEST_F(EventArgsTest, TextLerpCarriesAmounts) {
  BigInteger from;
  BigInteger to;
  EventManager::AddListener(eTextEvent::Heart, EventManager::Listener([&](BaseEventArgs* args) {
    auto& lerp = dynamic_cast<UITextLerpEventArgs&>(*args);
    from = lerp.from();
    to = lerp.to();
    EXPECT_EQ(args->sender(), nullptr);
  }));
  // Thirty digits do not fit into 64 bits, so an amount narrowed anywhere on the way would not
  // compare equal.
  BigInteger big("123456789012345678901234567890");
  EventManagerEx::Invoke(EventManager::Allocate<UITextLerpEventArgs>()->Config(
      eTextEvent::Heart, nullptr, BigInteger(5), big));
  EXPECT_EQ(from, 5);
  EXPECT_EQ(to, big);
}

// Each class has its own pool: the 61st allocation of a class after 60 raises returns the
// object that came back first, while another class still makes new objects.
TEST_F(EventArgsTest, ArgumentsArePooledPerClass) {
  std::vector<BaseEventArgs*> raised;
  // Objects already returned are not reused while fewer than 60 are waiting, so the 60 rounds give
  // 60 different addresses.
  for (int i = 0; i < 60; ++i) {
    std::shared_ptr<UINotifyMarkEventArgs> args = EventManager::Allocate<UINotifyMarkEventArgs>();
    raised.push_back(args.get());
    EventManagerEx::Invoke(args->Config(eUIEvent::RefreshNotifyMark, eUINotifyMarkEvent::All));
  }
  EXPECT_EQ(std::set<BaseEventArgs*>(raised.begin(), raised.end()).size(), 60u);
  EXPECT_EQ(EventManager::pooledCount<UINotifyMarkEventArgs>(), 60u);

  std::shared_ptr<UINotifyMarkEventArgs> reused = EventManager::Allocate<UINotifyMarkEventArgs>();
  // The pool hands out the oldest object first.
  EXPECT_EQ(reused.get(), raised.front());
  EXPECT_EQ(reused->notifyType(), eUINotifyMarkEvent::All);  // kept until the next Config
  EXPECT_EQ(reused->Config(eUIEvent::RefreshNotifyMark, eUINotifyMarkEvent::Deco).notifyType(),
            eUINotifyMarkEvent::Deco);

  std::shared_ptr<UIRefreshCollectHeartEventArgs> other =
      EventManager::Allocate<UIRefreshCollectHeartEventArgs>();
  EXPECT_EQ(EventManager::pooledCount<UIRefreshCollectHeartEventArgs>(), 0u);
  EXPECT_EQ(std::find(raised.begin(), raised.end(), other.get()), raised.end());
}

}  // namespace
