/*
 * Extends the record fixture to the full set of fixture tables and to freshly created records, and
 * captures the side effects of game rules as text. Set-up runs the base steps first, loads or
 * creates the records, and then routes analytics into a vector; tear-down unhooks that route
 * before the base dismantles the managers. The content helpers write straight into the records and
 * return references to the stored data, so a test can adjust it in place. A separate event log
 * listens to a fixed set of keys and must live only as long as the events it is to record.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Json.h"
#include "framework/core/events/EventManager.h"
#include "game/data/services/AnalyticsHelper.h"
#include "game/data/records/field/CorePlayDB.h"
#include "game/data/records/field/DecoDB.h"
#include "game/data/records/field/DeliveryDB.h"
#include "game/data/events/FieldEventArgs.h"
#include "game/data/records/field/FishingSpotDB.h"
#include "game/data/ads/GameAdsManager.h"
#include "game/data/tables/MissingRowLog.h"
#include "game/data/records/field/StallDB.h"
#include "game/data/events/TextEventArgs.h"
#include "game/data/events/UIEventArgs.h"
#include "tests/game/data/FixtureTables.h"
#include "tests/game/data/RecordsFixture.h"

namespace rules_test {

// The records of a fresh install over every fixture table, with helpers that buy and
// activate content, and analytics events caught as "name|parameter|value".
class RulesTest : public records_test::RecordsTest {
 protected:
  // The base goes first so that its Config, with the changed offline limit, is registered before
  // loadFixtureTables() reaches that key and skips it. The second call also moves the assets root
  // to the fixture folder; the inherited suite tear-down restores the root saved by the first.
  static void SetUpTestSuite() {
    RecordsTest::SetUpTestSuite();
    fixture_tables::loadFixtureTables();
  }

  void SetUp() override {
    RecordsTest::SetUp();
    manager().loadOrCreate();
    // Cleared after the records are loaded, so entries from set-up are not taken for results of
    // the test.
    MissingRowLog::clear();
    GameAdsManager::instance()->setNoAds(false);
    AnalyticsHelper::setInitialized(true);  // the fixture's debug mode is off
    // The string views are copied into owned text, because they need not stay valid after the
    // call. The lambda holds this, so it must be removed before the fixture ends.
    AnalyticsHelper::setSender([this](std::string_view name, std::string_view parameter, std::string_view value) {
      analytics.push_back(std::string(name) + "|" + std::string(parameter) + "|" + std::string(value));
    });
  }

  // Reverses SetUp: the sender goes first, so nothing can write into the vector while the base
  // destroys the managers.
  void TearDown() override {
    AnalyticsHelper::setSender(nullptr);
    AnalyticsHelper::setInitialized(false);
    RecordsTest::TearDown();
  }

  CorePlayData& play() { return *db<CorePlayDB>(eDB::CorePlay).getPlayData(); }

  // Writes the record directly, with no purchase and no cost. The flag is set in both cases, so
  // passing false gives content that is owned but not activated.
  StallData& stall(int id, bool activated = true) {
    auto& record = db<StallDB>(eDB::Stall);
    record.add(id);
    record.get(id)->activated = activated;
    return *record.get(id);
  }
  DeliveryData& delivery(int id, bool activated = true) {
    auto& record = db<DeliveryDB>(eDB::Delivery);
    record.add(id);
    record.get(id)->activated = activated;
    return *record.get(id);
  }
  FishingSpotData& spot(int id, bool activated = true) {
    auto& record = db<FishingSpotDB>(eDB::FishingSpot);
    record.add(id);
    record.get(id)->activated = activated;
    return *record.get(id);
  }
  // Unlike the helpers above it sets no activated flag; adding the deco is all it does.
  DecoData& deco(int id) {
    auto& record = db<DecoDB>(eDB::Deco);
    record.add(id);
    return *record.get(id);
  }

  // A design row read from its JSON form, as a table would.
  template <class Row>
  static Row row(std::string_view json) {
    Row read;
    engine::json::read(engine::json::parse(json), read, engine::json::KeyMode::Strict);
    return read;
  }

  // Starts empty in each test, since the test framework builds a new fixture object for every one.
  std::vector<std::string> analytics;
};

// Every raise of the keys the rules touch, as "Key" or "Key(payload)".
class RuleEventLog {
 public:
  // Uses the same keys() list as the destructor. If the two lists differed, a listener would stay
  // registered with a pointer to a destroyed log.
  RuleEventLog() {
    for (const auto& key : keys()) {
      Tamlib::Events::EventManager::AddListener(key, Listener(this, &RuleEventLog::onEvent));
    }
  }
  ~RuleEventLog() {
    for (const auto& key : keys()) {
      Tamlib::Events::EventManager::RemoveListener(key, Listener(this, &RuleEventLog::onEvent));
    }
  }
  RuleEventLog(const RuleEventLog&) = delete;
  RuleEventLog& operator=(const RuleEventLog&) = delete;

  const std::vector<std::string>& lines() const { return m_lines; }

  // Formats the payload by event class: content events give type and id separated by a space, a
  // hired angler gives the fishing spot id, and text events give "from->to". Other events keep the
  // bare key name.
  void onEvent(Tamlib::Events::BaseEventArgs* args) {
    std::string line(args->eventType().valueName());
    if (auto* lerp = dynamic_cast<UITextLerpEventArgs*>(args)) {
      line += "(" + engine::toString(lerp->from()) + "->" + engine::toString(lerp->to()) + ")";
    } else if (auto* quest = dynamic_cast<UIRefreshLinearQuestEvent*>(args)) {
      line += "(" + engine::enumToString(quest->questType()) + ")";
    } else if (auto* status = dynamic_cast<RefreshContentStatusEventArgs*>(args)) {
      line += "(" + engine::enumToString(status->contentType()) + " " + std::to_string(status->contentId()) + ")";
    } else if (auto* effect = dynamic_cast<ShowLevelUpFieldEffectEventArgs*>(args)) {
      line += "(" + engine::enumToString(effect->contentType()) + " " + std::to_string(effect->contentId()) + ")";
    } else if (auto* hire = dynamic_cast<HireAnglerEventArgs*>(args)) {
      line += "(" + std::to_string(hire->fishingspotId()) + ")";
    }
    m_lines.push_back(std::move(line));
  }

 private:
  using Listener = Tamlib::Events::EventManager::Listener;

  // To log a further event, add its key here; a payload also needs a branch in onEvent().
  static std::vector<Tamlib::Events::EventKey> keys() {
    return {eTextEvent::Gold,
            eTextEvent::Heart,
            eTextEvent::Gem,
            eUIEvent::RefreshQuickUpgradeButton,
            eUIEvent::RefreshLinearQuest,
            eUIEvent::RefreshGoldCostButton,
            eFieldEvent::HireAngler,
            eFieldEvent::RefreshContentStatus,
            eFieldEvent::ShowLevelUpEffect};
  }

  std::vector<std::string> m_lines;
};

}  // namespace rules_test
