/*
 * Parses eight decimal texts into big integers and formats them to unit texts twice, first from
 * the integers and then from the digits, so the two forms of valueToUnit can be compared line by
 * line in the log. One coroutine runs the steps in order, with a break request after each of them.
 */
#include "app/debug/BigIntTest.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/BigInteger.h"
#include "engine/base/Log.h"
#include "engine/runtime/Application.h"
#include "framework/core/maths/BigIntHelper.h"

namespace {

constexpr std::array<std::string_view, 8> kAmounts = {
    "1200", "123000", "1234000", "12340000", "12345000000", "1000000000000", "1000000123000", "100012000000000"};

void logLine(std::size_t index, const std::string& unitText) {
  // Indexes count from 0 and the log from 1, so index 0 prints as "1. ".
  engine::Log::log(std::to_string(index + 1) + ". " + unitText);
}

}  // namespace

void BigIntTest::start() { engine::startCoroutine(*this, coRun()); }

engine::Routine BigIntTest::coRun() {
  co_await engine::waitSeconds(2.0);
  std::vector<BigInteger> values;
  // A text that does not parse becomes 0 instead of being dropped, so each value keeps the index
  // of its amount.
  for (std::string_view amount : kAmounts) values.push_back(engine::parseBigInteger(amount).value_or(BigInteger(0)));
  engine::Application::requestBreak();
  co_await engine::waitSeconds(2.0);

  for (std::size_t i = 0; i < values.size(); ++i) logLine(i, BigIntHelper::valueToUnit(values[i]));
  engine::Application::requestBreak();
  co_await engine::waitSeconds(2.0);

  std::vector<std::string> digits(kAmounts.begin(), kAmounts.end());
  engine::Application::requestBreak();
  co_await engine::waitSeconds(2.0);

  for (std::size_t i = 0; i < digits.size(); ++i) logLine(i, BigIntHelper::valueToUnit(std::string_view(digits[i])));
  engine::Application::requestBreak();
}
