#pragma once

#include <string>
#include <string_view>

#include "engine/base/BigInteger.h"
#include "game/data/services/ICoreGame.h"
#include "tests/game/screens/main/MainScreenFixture.h"

namespace screens_test {

// A harbour stand-in that earns a fixed profit per minute, for the rewards that count on it.
class FixedProfitHarbour : public ICoreGame {
 public:
  explicit FixedProfitHarbour(BigInteger profit) : m_profit(std::move(profit)) {}
  void initialize() override {}
  void Dispose() override {}
  BigInteger getTotalProfitPerMinute() const override { return m_profit; }

 private:
  BigInteger m_profit;
};

// The screen fixture with the real main window open, and readers of the toast and the
// message window.
class RewardWindowsFixture : public MainScreenFixture {
 protected:
  void SetUp() override {
    MainScreenFixture::SetUp();
    openMain();
    clearCaptures();
  }

  std::string toastText() const { return manager->existWindow("UIToastWindow") ? text("TextDesc", "UIToastWindow") : ""; }
  std::string messageText() const { return manager->existWindow("UIMsgWindow") ? text("TextDesc", "UIMsgWindow") : ""; }
  bool isOpen(std::string_view window) const { return manager->existWindow(window); }
  BigInteger gold() { return play().gold(); }
};

}  // namespace screens_test
