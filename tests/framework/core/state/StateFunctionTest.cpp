/*
 * Runs state switches and compares the exact sequence of begin, update and end steps they cause.
 * Recording cases append short texts to one event list, so a lost, doubled or misplaced call shows
 * up as a differing list. The first tests drive a machine built from callbacks; the last drives
 * one built from case objects and expects the same order. Several tests switch state from inside a
 * running handler, where the outcome depends on which step asked: begin and update may switch at
 * once, end may not.
 */
#include "framework/core/state/StateFunction.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "framework/core/state/StateMachine.h"

namespace {

using Tamlib::StateArgs;
using Tamlib::StateFunction;
using Tamlib::StateFunctionCase;
using Events = std::vector<std::string>;

// The handlers hold the event list by reference, so it must outlive the machine, while the name is
// copied because it is local. A begin argument, if given, must hold a std::string: any_cast throws
// on another type, a string literal included.
StateFunctionCase recordingCase(Events& events, int id) {
  std::string name = std::to_string(id);
  StateFunctionCase stateCase;
  stateCase.setBegin([&events, name](const StateArgs& args) {
        events.push_back("begin " + name + (args.empty() ? "" : " " + std::any_cast<std::string>(args[0])));
      })
      .setUpdate([&events, name] { events.push_back("update " + name); })
      .setEnd([&events, name] { events.push_back("end " + name); });
  return stateCase;
}

TEST(StateFunction, ANewMachineIsIdle) {
  StateFunction machine;
  EXPECT_EQ(machine.curType(), -1);
  EXPECT_EQ(machine.oldType(), -1);
  machine.update();
  machine.fixedUpdate();
}

TEST(StateFunction, SwitchesEndTheOldCaseBeforeTheNewBegins) {
  struct Step {
    int to;
    Events events;
    int cur, old;
  };
  // The rows run in order on one machine, so each old id is the current id of the row before.
  // State 9 has no case, hence the last row shows no end event when it is left.
  const Step steps[] = {
      {5, {"begin 5"}, 5, -1},
      {7, {"end 5", "begin 7"}, 7, 5},
      {7, {"end 7", "begin 7"}, 7, 7},  // the same state ends and begins again
      {9, {"end 7"}, 9, 7},             // no case: idle under the new id
      {5, {"begin 5"}, 5, 9},
  };
  Events events;
  StateFunction machine;
  machine.addCase(5, recordingCase(events, 5));
  machine.addCase(7, recordingCase(events, 7));
  for (const Step& step : steps) {
    events.clear();
    machine.setCase(step.to);
    EXPECT_EQ(events, step.events) << "to " << step.to;
    EXPECT_EQ(machine.curType(), step.cur);
    EXPECT_EQ(machine.oldType(), step.old);
  }
  machine.setCase(9);
  // The switch to 9 has just recorded "end 5", so the list is emptied before checking that an idle
  // update adds nothing.
  events.clear();
  machine.update();
  EXPECT_TRUE(events.empty());
}

TEST(StateFunction, AddCaseKeepsTheFirstAndBeginHandlersShareTheArguments) {
  Events events;
  StateFunction machine;
  StateFunctionCase* first = machine.addCase(1, recordingCase(events, 1));
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(machine.addCase(1, recordingCase(events, 100)), nullptr);
  // A second setBegin adds a handler rather than replacing the first. Both run in the order they
  // were added, on the case the machine stores, which the returned pointer refers to.
  first->setBegin([&events](const StateArgs& args) { events.push_back("second begin " + std::any_cast<std::string>(args[0])); });
  machine.setCase(1, {std::string("go")});
  EXPECT_EQ(events, (Events{"begin 1 go", "second begin go"}));
}

TEST(StateFunction, ASwitchFromBeginPassesOnAtOnceAndFromUpdateTakesEffectAtOnce) {
  Events events;
  StateFunction machine;
  // This handler runs after the recording one, so "begin 1" is listed before the switch ends state
  // 1 and begins state 2, all within the outer setCase(1).
  machine.addCase(1, recordingCase(events, 1))->setBegin([&machine](const StateArgs&) { machine.setCase(2); });
  machine.addCase(2, recordingCase(events, 2))->setUpdate([&machine, &events] {
    machine.setCase(3);
    events.push_back("rest of update 2");
  });
  machine.addCase(3, recordingCase(events, 3));
  machine.setCase(1);
  EXPECT_EQ(events, (Events{"begin 1", "end 1", "begin 2"}));
  EXPECT_EQ(machine.curType(), 2);
  EXPECT_EQ(machine.oldType(), 1);
  events.clear();
  machine.update();
  // The nested switch completes in the middle of the update handler: state 2 has ended and state 3
  // has begun before the rest of that handler runs.
  EXPECT_EQ(events, (Events{"update 2", "end 2", "begin 3", "rest of update 2"}));
}

TEST(StateFunction, InitializeForgetsTheIdButTheCaseRunsOn) {
  Events events;
  StateFunction machine;
  machine.addCase(4, recordingCase(events, 4));
  machine.setCase(4);
  // Only the reported id goes back to -1. The active case is kept without its end step, so the
  // next update still reaches state 4.
  machine.initialize();
  EXPECT_EQ(machine.curType(), -1);
  events.clear();
  machine.update();
  EXPECT_EQ(events, (Events{"update 4"}));
}

TEST(StateFunction, ASwitchFromAnEndHandlerIsRefusedInsteadOfRecursing) {
  Events events;
  StateFunction machine;
  machine.addCase(1, recordingCase(events, 1))->setEnd([&machine] { machine.setCase(3); });
  machine.addCase(2, recordingCase(events, 2));
  machine.addCase(3, recordingCase(events, 3));
  machine.setCase(1);
  engine::LogCapture log;
  machine.setCase(2);
  EXPECT_EQ(machine.curType(), 2);
  EXPECT_EQ(machine.oldType(), 1);
  // The refused request is not queued either: "begin 3" is absent, and the outer switch carries on
  // to state 2.
  EXPECT_EQ(events, (Events{"begin 1", "end 1", "begin 2"}));
  EXPECT_TRUE(log.contains(engine::LogType::Error, "a switch to state 3 asked for while state 1 ends is refused"));
  // The next legal switch works as before.
  machine.setCase(3);
  EXPECT_EQ(machine.curType(), 3);
}

TEST(StateFunction, AThrowingHandlerLeavesTheSwitchAsFarAsItGot) {
  StateFunction machine;
  machine.addCase(1, StateFunctionCase().setEnd([] { throw std::runtime_error("end failed"); }));
  machine.addCase(2, StateFunctionCase());
  machine.setCase(1);
  // The exception leaves setCase before the id changes. The second attempt must throw again; a
  // leftover mark that an end is in progress would turn it into a logged refusal.
  EXPECT_THROW(machine.setCase(2), std::runtime_error);
  EXPECT_EQ(machine.curType(), 1);
  EXPECT_THROW(machine.setCase(2), std::runtime_error) << "not refused as a switch from inside an end";
}

class Machine : public Tamlib::StateMachine {
 public:
  Events events;
  void initialize(const StateArgs& args) override;
};

class Case : public Tamlib::StateMachineCase {
 public:
  Case(Machine& machine, int id, int passOnTo = -1)
      : StateMachineCase(machine), m_machine(machine), m_id(std::to_string(id)), m_passOnTo(passOnTo) {}
  void begin(const StateArgs&) override {
    m_machine.events.push_back("begin " + m_id + " old " + std::to_string(getOldCase()));
    // The entry is recorded before passing on, because the nested switch adds this case's end and
    // the next begin at once. The default of -1 means stay.
    if (m_passOnTo >= 0) setCase(m_passOnTo);
  }
  void update() override { m_machine.events.push_back("update " + m_id); }
  void end() override {
    m_machine.events.push_back("end " + m_id);
    if (m_id == "9") setCase(1);
  }

 private:
  Machine& m_machine;
  std::string m_id;
  int m_passOnTo;
};

void Machine::initialize(const StateArgs& args) {
  StateMachine::initialize(args);
  addCase(1, std::make_unique<Case>(*this, 1));
  addCase(1, std::make_unique<Case>(*this, 100));  // ignored: the first stays
  addCase(2, std::make_unique<Case>(*this, 2, 1));
  addCase(9, std::make_unique<Case>(*this, 9));
}

TEST(StateMachine, CaseObjectsFollowTheSameOrder) {
  Machine machine;
  machine.initialize({});
  machine.setCase(2);
  EXPECT_EQ(machine.events, (Events{"begin 2 old -1", "end 2", "begin 1 old 2"}));
  machine.events.clear();
  machine.update();
  EXPECT_EQ(machine.events, (Events{"update 1"}));
  machine.setCase(9);
  engine::LogCapture log;
  // State 2 then begins and passes on to 1 by itself. The old id 2 shows that 1 was reached that
  // way and not through the refused request.
  machine.setCase(2);  // the end of 9 asks for 1: refused
  EXPECT_TRUE(log.contains(engine::LogType::Error, "refused"));
  EXPECT_EQ(machine.curType(), 1);
  EXPECT_EQ(machine.oldType(), 2);
}

}  // namespace
