/*
 * Drives two debug behaviours through game time and checks what they leave behind: log lines and
 * break requests for one, a count and its label for the other. The times are chosen to fall
 * shortly before and after the moments when something is due.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/debug/BigIntTest.h"
#include "app/debug/TestSchedule.h"
#include "engine/base/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Runtime.h"

namespace {

std::vector<std::string> plainLines(const engine::LogCapture& log) {
  std::vector<std::string> lines;
  for (const engine::LogEntry& entry : log.entries()) {
    // Warnings and errors are left out, so only the plain lines take part in the comparison.
    if (entry.type == engine::LogType::Log) lines.push_back(entry.message);
  }
  return lines;
}

TEST(BigIntTest, LogsBothUnitTextsTwoSecondsApartAndBreaksAfterEachStep) {
  engine::RuntimeScope scope;
  engine::LogCapture log;
  engine::GameObject::create("BigIntTest")->addComponent<BigIntTest>();
  const std::vector<std::string> units = {"1. 1.2 A", "2. 123 A", "3. 1.23 B", "4. 12.34 B",
                                          "5. 12.34 C", "6. 1 D",  "7. 1 D",    "8. 100.01 D"};

  // The checks fall between the steps: one break request and no text by 3.5 s, two requests and
  // the first eight lines by 4.5 s, four requests and all sixteen lines by 8.5 s.
  engine::Runtime::advance(3.5f);
  EXPECT_TRUE(plainLines(log).empty());
  EXPECT_EQ(engine::Application::breakRequestCount(), 1);

  engine::Runtime::advance(1.0f);
  EXPECT_EQ(plainLines(log), units);
  EXPECT_EQ(engine::Application::breakRequestCount(), 2);

  engine::Runtime::advance(4.0f);
  std::vector<std::string> both = units;
  both.insert(both.end(), units.begin(), units.end());
  EXPECT_EQ(plainLines(log), both) << "the digit-text overload gives the same texts";
  EXPECT_EQ(engine::Application::breakRequestCount(), 4);
}

TEST(TestSchedule, CountsTheIntervalsBehindItThenEachNewOne) {
  engine::RuntimeScope scope;
  auto* labels = engine::GameObject::create("Labels");
  auto* test = engine::GameObject::create("TestSchedule")->addComponent<TestSchedule>();
  test->m_textCompltedCount = labels->addComponent<engine::Text>();

  engine::Runtime::step(1.0f / 32.0f);
  EXPECT_EQ(test->completedCount, 2) << "25 s behind at 10 s per interval";
  // With the first frame this reaches about 4.78 s, just short of the 5 s left of the third
  // interval; the half second after it goes past.
  engine::Runtime::advance(4.75f);
  EXPECT_EQ(test->completedCount, 2);
  engine::Runtime::advance(0.5f);
  EXPECT_EQ(test->completedCount, 3) << "five seconds later";
  EXPECT_EQ(test->m_textCompltedCount->text(), "Completed Count: 3");
}

}  // namespace
