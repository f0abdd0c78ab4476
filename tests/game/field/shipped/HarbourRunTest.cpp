// The harbour running on its own for some simulated minutes, on the shipped data and the
// shipped field scene: two production lines built (fishing spots, deliveries and stalls 1 and
// 2), the traffic, the entrance and the sales as they come. Every fish and every piece of gold
// is accounted for, sale by sale.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/assets/DataFolder.h"
#include "framework/core/events/EventManager.h"
#include "game/data/events/EventKeys.h"
#include "game/data/records/field/CorePlayDB.h"
#include "game/data/records/field/DeliveryDB.h"
#include "game/data/records/field/DockDB.h"
#include "game/data/records/field/FishingSpotDB.h"
#include "game/data/records/field/StallDB.h"
#include "game/data/tables/FishTable.h"
#include "game/data/tables/GameTableManager.h"
#include "game/data/tables/StallTable.h"
#include "game/field/delivery/Delivery.h"
#include "game/field/delivery/Transporter.h"
#include "game/field/fishing/FishingSpot.h"
#include "game/field/fishing/Ship.h"
#include "game/field/root/CoreGame.h"
#include "game/field/stalls/Stall.h"
#include "tests/game/field/FieldFixture.h"

namespace {

using field_test::FieldTest;
using Listener = Tamlib::Events::EventManager::Listener;

const bool kShippedData = (FieldTest::useShippedData(), true);

constexpr int kLines[] = {1, 2};

// One production line: its spot, delivery and stall, and what the ledger saw of them.
struct Line {
  FishingSpot* spot = nullptr;
  Delivery* delivery = nullptr;
  Stall* stall = nullptr;
  BigInteger fishPrice = 0;
  BigInteger stock = 0;  // the stall's stock at the last look
  int shipState = -1;
  int cartState = -1;
};

// Watches the harbour: every change of a stall's stock (the carts' deliveries and the sales,
// each announced by StallAmount right after it happened) and, once a frame, the ships' and
// carts' finished stops.
class Ledger {
 public:
  explicit Ledger(CoreGame& game) {
    for (int id : kLines) {
      Line line;
      line.spot = game.getFishingSpot(id);
      line.delivery = game.deliveries().find(id);
      line.stall = game.getStall(id);
      const StallRow* row = GameTableManager::instance()->getRow<StallRow>(eTable::Stall, id);
      const FishRow* fish = row ? GameTableManager::instance()->getRow<FishRow>(eTable::Fish, row->fishId()) : nullptr;
      if (fish) line.fishPrice = fish->price();
      line.stock = stock(id);
      m_lines.push_back(line);
      freeLoads += line.delivery->transporter()->curTransportVolume();
    }
    startGold = gold();
    startDock = dock();
    Tamlib::Events::EventManager::AddListener(eFieldUIEvent::StallAmount, Listener(this, &Ledger::onStallAmount));
  }
  ~Ledger() {
    Tamlib::Events::EventManager::RemoveListener(eFieldUIEvent::StallAmount, Listener(this, &Ledger::onStallAmount));
  }
  Ledger(const Ledger&) = delete;
  Ledger& operator=(const Ledger&) = delete;

  static BigInteger gold() { return DBHelper::get<CorePlayDB>()->getPlayData()->gold(); }
  static BigInteger dock() { return DBHelper::get<DockDB>()->get(1)->getTotalAmount(); }
  static BigInteger stock(int stallId) { return DBHelper::get<StallDB>()->get(stallId)->amount(); }

  // Once a frame: the stops that ended since the last frame, and the stocks.
  void afterFrame() {
    for (std::size_t i = 0; i < m_lines.size(); ++i) {
      Line& line = m_lines[i];
      const Ship* ship = line.spot->ship();
      const int shipState = ship->curState();
      if (line.shipState == static_cast<int>(Ship::eState::Unload) && shipState != line.shipState) {
        shipUnloads += ship->transportVolume();
      }
      line.shipState = shipState;
      const Transporter* cart = line.delivery->transporter();
      const int cartState = cart->curState();
      if (line.cartState == static_cast<int>(Transporter::eState::Load) &&
          cartState == static_cast<int>(Transporter::eState::Move)) {
        cartLoads += cart->curTransportVolume();
      }
      if (line.cartState == static_cast<int>(Transporter::eState::Unload) && cartState != line.cartState) {
        cartUnloads += cart->curTransportVolume();
      }
      line.cartState = cartState;
      EXPECT_GE(stock(kLines[i]), 0);
    }
    EXPECT_EQ(gold(), startGold + salesGold) << "gold comes from the sales alone";
  }

  // The fish still on a cart: loaded (or the free first load) and not yet unloaded.
  BigInteger onCarts() const {
    BigInteger carried = 0;
    for (const Line& line : m_lines) {
      const Transporter* cart = line.delivery->transporter();
      const bool toStall = cart->curState() == static_cast<int>(Transporter::eState::Move) &&
                           line.delivery->path().endsAt(line.delivery->stallPoint());
      if (toStall || cart->curState() == static_cast<int>(Transporter::eState::Unload)) {
        carried += cart->curTransportVolume();
      }
    }
    return carried;
  }

  BigInteger startGold = 0;
  BigInteger startDock = 0;
  BigInteger freeLoads = 0;
  BigInteger shipUnloads = 0;
  BigInteger cartLoads = 0;
  BigInteger cartUnloads = 0;
  BigInteger delivered = 0;  // stock increases
  BigInteger sold = 0;       // stock taken by sales
  BigInteger salesGold = 0;
  int sales = 0;

 private:
  void onStallAmount(Tamlib::Events::BaseEventArgs*) {
    const BigInteger goldNow = gold();
    for (std::size_t i = 0; i < m_lines.size(); ++i) {
      Line& line = m_lines[i];
      const BigInteger now = stock(kLines[i]);
      if (now > line.stock) {
        delivered += now - line.stock;
      } else if (now < line.stock) {
        checkSale(line, line.stock, now, goldNow - (startGold + salesGold));
      }
      line.stock = now;
    }
  }

  // A sale took `before - after` of a stock of `before` for `price`.
  void checkSale(const Line& line, const BigInteger& before, const BigInteger& after, const BigInteger& price) {
    SCOPED_TRACE("stall " + std::to_string(line.stall->stallId()) + ", sale " + std::to_string(sales + 1));
    const BigInteger& volume = line.stall->productVolume();
    EXPECT_GT(before, 0) << "no sale from an empty stock";
    if (before > volume) {
      EXPECT_EQ(before - after, volume);
      EXPECT_EQ(price, line.stall->productPrice());
    } else {
      EXPECT_EQ(after, 0) << "the last portion empties the stock";
      EXPECT_EQ(price, before * line.fishPrice) << "the price of what was left";
    }
    ++sales;
    sold += before - after;
    salesGold += price;
  }

  std::vector<Line> m_lines;
};

class HarbourRunTest : public FieldTest {
 protected:
  // Builds the two lines in the records, starts the shipped scene, runs it for that many minutes of 1/32 s frames and answers the gold.
  BigInteger runHarbour(float minutes, const std::function<void(Ledger&, CoreGame&)>& check = nullptr) {
    for (int id : kLines) {
      db<FishingSpotDB>().add(id);
      db<FishingSpotDB>().get(id)->activated = true;
      db<DeliveryDB>().add(id);
      db<DeliveryDB>().get(id)->activated = true;
      db<StallDB>().add(id);
      db<StallDB>().get(id)->activated = true;
    }
    completeFirstTutorial();
    CoreGame& game = startHarbour();
    Ledger ledger(game);
    const int frameCount = static_cast<int>(minutes * 60.0f * 32.0f);
    for (int frame = 0; frame < frameCount; ++frame) {
      step();
      ledger.afterFrame();
    }
    if (check) check(ledger, game);
    return Ledger::gold();
  }
};

TEST_F(HarbourRunTest, EverySaleIsPaidForWhatItTookAndEveryFishIsAccounted) {
  runHarbour(5.0f, [](Ledger& ledger, CoreGame& game) {
    EXPECT_GE(ledger.sales, 10) << "the harbour sells";
    EXPECT_GT(Ledger::gold(), ledger.startGold);
    EXPECT_EQ(Ledger::gold(), ledger.startGold + ledger.salesGold);

    // The ships' catch is in the dock or was taken by the carts.
    EXPECT_GT(ledger.shipUnloads, 0);
    EXPECT_EQ(ledger.shipUnloads, Ledger::dock() - ledger.startDock + ledger.cartLoads);
    // The carts brought what they loaded and their free first loads, less what is on them.
    EXPECT_EQ(ledger.delivered, ledger.cartUnloads);
    EXPECT_EQ(ledger.delivered, ledger.cartLoads + ledger.freeLoads - ledger.onCarts());
    // The stalls hold what came in less what was sold.
    BigInteger stock = 0;
    for (int id : kLines) stock += Ledger::stock(id);
    EXPECT_EQ(stock, ledger.delivered - ledger.sold);
    (void)game;
  });
}

TEST_F(HarbourRunTest, TheSameSeedGivesTheSameGold) {
  const BigInteger first = runHarbour(2.0f);
  const std::filesystem::path records = engine::DataFolder::path();
  TearDown();
  for (const auto& entry : std::filesystem::directory_iterator(records)) {
    std::filesystem::remove_all(entry.path());
  }
  SetUp();
  const BigInteger second = runHarbour(2.0f);
  EXPECT_EQ(first, second);
}

}  // namespace
