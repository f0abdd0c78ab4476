// Checks of the game data the app ships (assets/Table): every table loads through its row
// class, and the references between tables, the level chains, the curves and the texts hold.
// A broken reference names the table, the row and the column.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/assets/Resources.h"
#include "engine/base/Log.h"
#include "game/data/tables/AdsIdTable.h"
#include "game/data/tables/AdsSystemTable.h"
#include "game/data/tables/AttendanceTable.h"
#include "game/data/tables/BoosterTable.h"
#include "game/data/tables/ConfigTable.h"
#include "game/data/tables/CutSceneTable.h"
#include "game/data/tables/DecoAbilityTable.h"
#include "game/data/tables/DecoLevelsTable.h"
#include "game/data/tables/DecoTable.h"
#include "game/data/tables/DeliveryLevelsTable.h"
#include "game/data/tables/DeliveryTable.h"
#include "game/data/tables/DeliveryUpgradeTable.h"
#include "game/data/tables/DockTable.h"
#include "game/data/tables/FieldTable.h"
#include "game/data/tables/FishTable.h"
#include "game/data/tables/FishingSpotLevelsTable.h"
#include "game/data/tables/FishingSpotTable.h"
#include "game/data/tables/FishingSpotUpgradeTable.h"
#include "game/data/tables/GoodsTable.h"
#include "game/data/tables/LanguageTable.h"
#include "game/data/tables/LinearQuestTable.h"
#include "game/data/tables/ManagerAbilityTable.h"
#include "game/data/tables/ManagerBoxTable.h"
#include "game/data/tables/ManagerTable.h"
#include "game/data/tables/ObjectPoolTable.h"
#include "game/data/tables/PrestigeTable.h"
#include "game/data/tables/QuestTypeTable.h"
#include "game/data/tables/ResourceTable.h"
#include "game/data/tables/RewardPackageTable.h"
#include "game/data/tables/RewardTable.h"
#include "game/data/tables/ShopTable.h"
#include "game/data/tables/StallLevelsTable.h"
#include "game/data/tables/StallTable.h"
#include "game/data/tables/StallUpgradeTable.h"
#include "game/data/tables/StringTable.h"
#include "game/data/tables/TutorialTable.h"
#include "game/data/tables/UpgradeCurve.h"
#include "game/data/kinds/eAdsSystem.h"
#include "game/data/tables/eConfig.h"
#include "game/data/text/eString.h"
#include "game/data/tables/eTable.h"

namespace {

// The shipped tables, loaded once for all checks.
struct Shipped {
  // The members below are the real table objects, and the list of pointers further down refers to
  // them, so this object must not be copied or moved once it is filled.
  ConfigTable config;
  StringTable strings;
  LanguageTable languages;
  FieldTable fields;
  DockTable docks;
  DeliveryTable deliveries;
  DeliveryLevelsTable deliveryLevels;
  DeliveryUpgradeTable deliveryUpgrades;
  StallTable stalls;
  StallLevelsTable stallLevels;
  StallUpgradeTable stallUpgrades;
  FishingSpotTable spots;
  FishingSpotLevelsTable spotLevels;
  FishingSpotUpgradeTable spotUpgrades;
  DecoTable decos;
  DecoAbilityTable decoAbilities;
  DecoLevelsTable decoLevels;
  ManagerTable managers;
  ManagerAbilityTable managerAbilities;
  ManagerBoxTable managerBoxes;
  PrestigeTable prestiges;
  ShopTable shops;
  GoodsTable goods;
  RewardTable rewards;
  RewardPackageTable rewardPackages;
  ResourceTable resources;
  AdsSystemTable adsSystems;
  AdsIdTable adsIds;
  ObjectPoolTable objectPools;
  CutSceneTable cutScenes;
  AttendanceTable attendances;
  FishTable fishes;
  QuestTypeTable questTypes;
  LinearQuestTable linearQuests;
  TutorialTable tutorials;
  BoosterTable boosters;

  // Table name, table: the catalogue of what ships, with the errors its loading logged.
  std::vector<std::pair<std::string, Tamlib::ITable*>> all;
  std::string loadLog;

  // Loads straight into the members instead of the global table manager, so tables registered by
  // other tests, possibly from fixture data, have no influence on these checks.
  Shipped() {
    const std::filesystem::path previousRoot = engine::Resources::assetsRoot();
    engine::Resources::setAssetsRoot(engine::Resources::builtInAssetsRoot());
    // Has to exist before the first add(), so that messages logged while the tables load are
    // caught.
    engine::LogCapture capture;
    add("Config", config);
    add("String", strings);
    add("Language", languages);
    add("Field", fields);
    add("Dock", docks);
    add("Delivery", deliveries);
    add("DeliveryLevels", deliveryLevels);
    add("DeliveryUpgrade", deliveryUpgrades);
    add("Stall", stalls);
    add("StallLevels", stallLevels);
    add("StallUpgrade", stallUpgrades);
    add("FishingSpot", spots);
    add("FishingSpotLevels", spotLevels);
    add("FishingSpotUpgrade", spotUpgrades);
    add("Deco", decos);
    add("DecoAbility", decoAbilities);
    add("DecoLevels", decoLevels);
    add("Manager", managers);
    add("ManagerAbility", managerAbilities);
    add("ManagerBox", managerBoxes);
    add("Prestige", prestiges);
    add("Shop", shops);
    add("Goods", goods);
    add("Reward", rewards);
    add("RewardPackage", rewardPackages);
    add("Resource", resources);
    add("AdsSystem", adsSystems);
    add("AdsId", adsIds);
    add("ObjectPool", objectPools);
    add("CutScene", cutScenes);
    add("Attendance", attendances);
    add("Fish", fishes);
    add("QuestType", questTypes);
    add("LinearQuest", linearQuests);
    add("Tutorial", tutorials);
    add("Booster", boosters);
    loadLog = capture.text();
    // The assets root is process-wide; putting it back keeps other tests on the folder they had
    // chosen.
    engine::Resources::setAssetsRoot(previousRoot);
  }

  // The name gives the path: "Stall" is loaded from "Table/StallTable". A table whose load throws
  // is still listed, so the row-count check reaches it as well.
  template <class T>
  void add(const std::string& name, T& table) {
    try {
      table.load("Table/" + name + "Table", "", "");
    } catch (const std::exception& error) {
      loadLog += name + ": " + error.what() + "\n";
    }
    all.emplace_back(name, &table);
  }
};

// A function-local static: the tables are loaded on the first call and shared from then on. Later
// calls return the same object, which also keeps the stored table pointers valid.
const Shipped& shipped() {
  static const Shipped data;
  return data;
}

// Collects broken references as "<table> row <id> column <column>: <what>".
class Problems {
 public:
  // Produces one line, for example "Stall row 3 column nameId: names String row 99, which does not
  // exist". Problems are gathered instead of failing at once, so a single run shows them all.
  void add(const std::string& table, int row, const std::string& column, const std::string& what) {
    m_lines.push_back(table + " row " + std::to_string(row) + " column " + column + ": " + what);
  }

  // The id is looked up as it stands, so 0 or a negative number is reported unless the target
  // table really has such a row. Columns that may be left blank go through optionalRef().
  template <class Table>
  void ref(const std::string& table, int row, const std::string& column, const Table& target,
           const std::string& targetName, int id) {
    if (!target.existRow(id)) add(table, row, column, "names " + targetName + " row " + std::to_string(id) + ", which does not exist");
  }

  // An id of 0 or less stands for "no reference" and passes; a positive one must exist.
  template <class Table>
  void optionalRef(const std::string& table, int row, const std::string& column, const Table& target,
                   const std::string& targetName, int id) {
    if (id > 0) ref(table, row, column, target, targetName, id);
  }

  // Takes the String table from shipped() itself, so callers do not pass it. With optional set, an
  // id of 0 or less means that there is no text.
  void text(const std::string& table, int row, const std::string& column, int id, bool optional = false) {
    if (optional && id <= 0) return;
    ref(table, row, column, shipped().strings, "String", id);
  }

  // Walks a chain from `start` through `next` until an id of 0 or less; a loop or a missing
  // row is a problem of the row that names it.
  template <class Table>
  void chain(const std::string& table, const Table& rows, int start, const std::string& column,
             const std::function<int(int)>& next) {
    // The ids visited so far; an id that comes up a second time proves a loop and ends the walk.
    std::set<int> seen;
    int from = start;
    // The variable from trails one step behind id, so the report names the row that holds the bad
    // link. For 1 -> 2 -> 1 it says that row 2 loops back to row 1. On the first step both are
    // equal, so a missing start row is reported under its own id.
    for (int id = start; id > 0; from = id, id = next(id)) {
      // Tested before next() is called, which lets the callbacks dereference the row without a
      // null check.
      if (!rows.existRow(id)) {
        add(table, from, column, "the chain names row " + std::to_string(id) + ", which does not exist");
        return;
      }
      if (!seen.insert(id).second) {
        add(table, from, column, "the chain loops back to row " + std::to_string(id));
        return;
      }
    }
  }

  std::string report() const {
    std::ostringstream out;
    for (const std::string& line : m_lines) out << line << "\n";
    return out.str();
  }
  bool empty() const { return m_lines.empty(); }

 private:
  std::vector<std::string> m_lines;
};

// Drops the key that forEach passes along and hands the row over by reference, so the checks below
// can be written against the row alone.
template <class Row, class Table, class F>
void each(const Table& table, F&& f) {
  table.template forEach<Row>([&](int, const Row* row) { f(*row); });
}

// Compares the loaded tables with the raw JSON, which is parsed a second time by a separate
// library. A row that the loader rejects is thereby noticed even if nothing else refers to it.
TEST(ShippedData, EveryTableLoadsEveryRowThroughItsRowClass) {
  const Shipped& data = shipped();
  // The number of add() calls in Shipped; adding or removing a table there has to change this
  // figure too.
  EXPECT_EQ(data.all.size(), 36u);
  EXPECT_EQ(data.loadLog, "") << "unknown keys, bad values or duplicate ids";
  for (const auto& [name, table] : data.all) {
    std::ifstream file(engine::Resources::builtInAssetsRoot() / "Table" / (name + "Table.json"));
    // Stops the test at once, because parsing an unopened stream would only throw and hide which
    // table is concerned.
    ASSERT_TRUE(file) << name;
    nlohmann::json rows = nlohmann::json::parse(file);
    EXPECT_GT(table->rowCount(), 0) << name;
    // If the file lists 10 rows and the loader keeps 9, the counts differ and the test fails.
    EXPECT_EQ(table->rowCount(), static_cast<int>(rows.size())) << name << ": rows lost to an unknown key, a bad value or a duplicate id";
  }
}

// First checks the single references of fields, docks, fishing spots, stalls, deliveries and fish,
// then follows the build orders from their start ids. Broken references are collected and reported
// together at the end.
TEST(ShippedData, ContentReferencesAndBuildOrder) {
  const Shipped& d = shipped();
  Problems p;
  each<FieldRow>(d.fields, [&](const FieldRow& r) {
    p.ref("Field", r.id(), "dockId", d.docks, "Dock", r.dockId());
    // Stricter than the reference check above: an existing dock with a different id is also a
    // problem.
    if (r.dockId() != r.id()) p.add("Field", r.id(), "dockId", "the dock must have the field's id");
    p.ref("Field", r.id(), "startPrestigeId", d.prestiges, "Prestige", r.startPrestigeId());
    p.ref("Field", r.id(), "startLinearQuestId", d.linearQuests, "LinearQuest", r.startLinearQuestId());
  });
  each<DockRow>(d.docks, [&](const DockRow& r) {
    p.ref("Dock", r.id(), "startFishingSpotId", d.spots, "FishingSpot", r.startFishingSpotId());
    p.ref("Dock", r.id(), "startDeliveryId", d.deliveries, "Delivery", r.startDeliveryId());
    p.ref("Dock", r.id(), "startStallId", d.stalls, "Stall", r.startStallId());
    for (int fish : r.fishIds()) p.ref("Dock", r.id(), "fishIds", d.fishes, "Fish", fish);
  });
  // The union of the fish of all docks, collected before the spot and stall checks that consult
  // it. A fish stocked by any dock counts, whichever field the spot or stall belongs to.
  std::set<int> dockFish;
  each<DockRow>(d.docks, [&](const DockRow& r) { dockFish.insert(r.fishIds().begin(), r.fishIds().end()); });
  each<FishingSpotRow>(d.spots, [&](const FishingSpotRow& r) {
    p.text("FishingSpot", r.id(), "nameId", r.nameId());
    p.text("FishingSpot", r.id(), "gradeNameId", r.gradeNameId());
    p.ref("FishingSpot", r.id(), "fieldId", d.fields, "Field", r.fieldId());
    p.ref("FishingSpot", r.id(), "fishId", d.fishes, "Fish", r.fishId());
    if (!dockFish.count(r.fishId())) p.add("FishingSpot", r.id(), "fishId", "the dock keeps no stock of this fish");
    p.ref("FishingSpot", r.id(), "startLevelsId", d.spotLevels, "FishingSpotLevels", r.startLevelsId());
    // The two ends of the build order have no neighbour, so nextId and prevId may be 0 or less.
    p.optionalRef("FishingSpot", r.id(), "nextId", d.spots, "FishingSpot", r.nextId());
    p.optionalRef("FishingSpot", r.id(), "prevId", d.spots, "FishingSpot", r.prevId());
  });
  each<StallRow>(d.stalls, [&](const StallRow& r) {
    p.text("Stall", r.id(), "nameId", r.nameId());
    p.ref("Stall", r.id(), "fieldId", d.fields, "Field", r.fieldId());
    p.ref("Stall", r.id(), "deliveryId", d.deliveries, "Delivery", r.deliveryId());
    p.ref("Stall", r.id(), "fishId", d.fishes, "Fish", r.fishId());
    if (!dockFish.count(r.fishId())) p.add("Stall", r.id(), "fishId", "the dock keeps no stock of this fish");
    p.ref("Stall", r.id(), "startLevelsId", d.stallLevels, "StallLevels", r.startLevelsId());
    p.optionalRef("Stall", r.id(), "nextId", d.stalls, "Stall", r.nextId());
  });
  each<DeliveryRow>(d.deliveries, [&](const DeliveryRow& r) {
    p.ref("Delivery", r.id(), "fieldId", d.fields, "Field", r.fieldId());
    p.ref("Delivery", r.id(), "startLevelsId", d.deliveryLevels, "DeliveryLevels", r.startLevelsId());
    p.optionalRef("Delivery", r.id(), "nextId", d.deliveries, "Delivery", r.nextId());
  });
  each<FishRow>(d.fishes, [&](const FishRow& r) { p.text("Fish", r.id(), "nameId", r.nameId()); });

  // Each build order runs from the dock's start id through every row, and a stall's delivery
  // is built with it, so stall n is served by delivery n of the delivery order.
  const DockRow* dock = d.docks.getRow<DockRow>(d.fields.getRow<FieldRow>(1)->dockId());
  // The start ids are read through this pointer below, so a null must end the test here.
  ASSERT_NE(dock, nullptr);
  // Lists the ids reached through nextId. The sample argument is a null pointer that is never
  // dereferenced; it only tells the generic lambda which row class to use.
  auto order = [](const auto& table, auto* sample, int start) {
    using Row = std::remove_const_t<std::remove_pointer_t<decltype(sample)>>;
    std::vector<int> ids;
    // The size limit ends the walk when the links form a loop. The list may grow to one more than
    // the row count, so with 3 rows a loop gives 4 ids, and the comparison of sizes below fails
    // instead of the test hanging.
    for (int id = start; id > 0 && ids.size() <= static_cast<std::size_t>(table.rowCount());) {
      ids.push_back(id);
      // An id without a row has been added to the list already; the walk then ends with it.
      const Row* row = table.template getRow<Row>(id);
      id = row ? row->nextId() : 0;
    }
    return ids;
  };
  std::vector<int> spotOrder = order(d.spots, static_cast<const FishingSpotRow*>(nullptr), dock->startFishingSpotId());
  std::vector<int> stallOrder = order(d.stalls, static_cast<const StallRow*>(nullptr), dock->startStallId());
  std::vector<int> deliveryOrder = order(d.deliveries, static_cast<const DeliveryRow*>(nullptr), dock->startDeliveryId());
  // Starting at the dock, the order must reach as many rows as the table has; a row that no link
  // leads to makes it too short.
  EXPECT_EQ(static_cast<int>(spotOrder.size()), d.spots.rowCount());
  EXPECT_EQ(static_cast<int>(stallOrder.size()), d.stalls.rowCount());
  // Must hold before the loop, which uses one index for both lists.
  ASSERT_EQ(stallOrder.size(), deliveryOrder.size());
  for (std::size_t i = 0; i < stallOrder.size(); ++i) {
    // Position decides, not id: the third stall of its order must name the third delivery of the
    // delivery order.
    EXPECT_EQ(d.stalls.getRow<StallRow>(stallOrder[i])->deliveryId(), deliveryOrder[i]) << "stall " << stallOrder[i];
  }
  // The counts stored in the field row have to match the table sizes, so adding a stall or spot
  // row means updating the field as well.
  EXPECT_EQ(d.fields.getRow<FieldRow>(1)->stallCount(), d.stalls.rowCount());
  EXPECT_EQ(d.fields.getRow<FieldRow>(1)->spotCount(), d.spots.rowCount());
  EXPECT_TRUE(p.empty()) << p.report();
}

// Follows each nextX column separately, since one levels row can be part of several chains. A
// chain passes when it reaches an id of 0 or less without meeting a missing row or one it has
// visited before.
TEST(ShippedData, LevelChainsEndAndNeverLoop) {
  const Shipped& d = shipped();
  Problems p;
  // Turns a getter of the levels row into a step function for chain(). The member pointer is
  // captured by value, because the parameter is gone by the time the returned lambda runs.
  auto spotNext = [&](int (FishingSpotLevelsRow::*next)() const) {
    return [&d, next](int id) { return (d.spotLevels.getRow<FishingSpotLevelsRow>(id)->*next)(); };
  };
  // Hiring, moving and processing start from the same levels row and then branch by column, so a
  // spot needs three walks.
  each<FishingSpotRow>(d.spots, [&](const FishingSpotRow& r) {
    p.chain("FishingSpotLevels", d.spotLevels, r.startLevelsId(), "nextAnglerHireId",
            spotNext(&FishingSpotLevelsRow::nextAnglerHireId));
    p.chain("FishingSpotLevels", d.spotLevels, r.startLevelsId(), "nextShipMoveId",
            spotNext(&FishingSpotLevelsRow::nextShipMoveId));
    p.chain("FishingSpotLevels", d.spotLevels, r.startLevelsId(), "nextShipProcessId",
            spotNext(&FishingSpotLevelsRow::nextShipProcessId));
  });
  each<DeliveryRow>(d.deliveries, [&](const DeliveryRow& r) {
    p.chain("DeliveryLevels", d.deliveryLevels, r.startLevelsId(), "nextMoveId",
            [&](int id) { return d.deliveryLevels.getRow<DeliveryLevelsRow>(id)->nextMoveId(); });
    p.chain("DeliveryLevels", d.deliveryLevels, r.startLevelsId(), "nextProcessId",
            [&](int id) { return d.deliveryLevels.getRow<DeliveryLevelsRow>(id)->nextProcessId(); });
  });
  each<StallRow>(d.stalls, [&](const StallRow& r) {
    p.chain("StallLevels", d.stallLevels, r.startLevelsId(), "nextProcessId",
            [&](int id) { return d.stallLevels.getRow<StallLevelsRow>(id)->nextProcessId(); });
  });
  each<DecoRow>(d.decos, [&](const DecoRow& r) {
    p.chain("DecoLevels", d.decoLevels, r.startLevelsId(), "nextId",
            [&](int id) { return d.decoLevels.getRow<DecoLevelsRow>(id)->nextId(); });
  });
  each<ManagerRow>(d.managers, [&](const ManagerRow& r) {
    p.chain("ManagerAbility", d.managerAbilities, r.abilityId(), "nextId",
            [&](int id) { return d.managerAbilities.getRow<ManagerAbilityRow>(id)->nextId(); });
  });
  // A card is at its last level only at exactly 0, so no ability chain may end on a negative id.
  each<ManagerAbilityRow>(d.managerAbilities, [&](const ManagerAbilityRow& r) {
    // chain() accepts a negative id as an ordinary end, so this case needs a check of its own.
    if (r.nextId() < 0) p.add("ManagerAbility", r.id(), "nextId", "a negative id is not the last level");
  });
  // The tiers are followed from row 1; if that row does not exist, the walk reports it.
  p.chain("Prestige", d.prestiges, 1, "nextId", [&](int id) { return d.prestiges.getRow<PrestigeRow>(id)->nextId(); });
  p.chain("LinearQuest", d.linearQuests, d.fields.getRow<FieldRow>(1)->startLinearQuestId(), "nextId",
          [&](int id) { return d.linearQuests.getRow<LinearQuestRow>(id)->nextId(); });
  // Walks from every row instead of known starting points, so steps that no other step leads to
  // are covered as well.
  each<TutorialRow>(d.tutorials, [&](const TutorialRow& r) {
    p.chain("Tutorial", d.tutorials, r.id(), "nextId",
            [&](int id) { return d.tutorials.getRow<TutorialRow>(id)->nextId(); });
  });
  EXPECT_TRUE(p.empty()) << p.report();
}

// Follows nextId from day 1 until an id repeats or has no row, then judges the calendar by where
// the walk stopped and by how many rows it visited.
TEST(ShippedData, AttendanceCalendarCyclesThroughEveryDay) {
  const Shipped& d = shipped();
  Problems p;
  std::set<int> seen;
  int id = 1;
  // The order of the two conditions matters: an id without a row must not enter the set, because
  // its size is compared with the row count below.
  while (d.attendances.existRow(id) && seen.insert(id).second) {
    const AttendanceRow* row = d.attendances.getRow<AttendanceRow>(id);
    p.ref("Attendance", id, "rewardLinkId", d.rewards, "Reward", row->rewardLinkId());
    p.text("Attendance", id, "dayNameId", row->dayNameId());
    // Looks the day up by calendar and day number and expects the very same row object. If two
    // rows share that pair, the lookup can return only one of them, and the other fails here.
    EXPECT_EQ(d.attendances.getRow(row->level(), row->day()), row) << "day " << row->day() << " of calendar "
                                                                   << row->level() << " is listed twice";
    id = row->nextId();
  }
  // In a week 1 -> 2 -> ... -> 7 -> 1 the walk stops at 1, the first repeated id. If day 7 led to
  // day 3 it would stop at 3, and with a broken link it would stop at the id that has no row.
  EXPECT_EQ(id, 1) << "the calendar must start over at its first day";
  EXPECT_EQ(static_cast<int>(seen.size()), d.attendances.rowCount()) << "some days are never reached";
  EXPECT_TRUE(p.empty()) << p.report();
}

// Covers managers, boxes, decos, prestige tiers, shop, goods, rewards and boosters. The pass over
// the managers comes first, because the box check needs to know which grades have any.
TEST(ShippedData, EconomyReferences) {
  const Shipped& d = shipped();
  Problems p;
  std::set<eGrade> gradesWithManagers;
  each<ManagerRow>(d.managers, [&](const ManagerRow& r) {
    gradesWithManagers.insert(r.grade());
    p.text("Manager", r.id(), "nameId", r.nameId());
    p.text("Manager", r.id(), "typeNameId", r.typeNameId());
    p.ref("Manager", r.id(), "abilityId", d.managerAbilities, "ManagerAbility", r.abilityId());
  });
  for (eGrade grade : {eGrade::Common, eGrade::Uncommon, eGrade::Rare, eGrade::Legendary}) {
    EXPECT_TRUE(gradesWithManagers.count(grade)) << "no managers of grade " << static_cast<int>(grade);
  }
  each<ManagerAbilityRow>(d.managerAbilities, [&](const ManagerAbilityRow& r) {
    // Entries at the same index belong together, so the three lists must have one length; a
    // shorter one would leave an ability without its text or value.
    if (r.abilityTypes().size() != r.descStringIds().size() || r.abilityTypes().size() != r.abilityValues().size())
      p.add("ManagerAbility", r.id(), "abilityTypes", "the parallel lists differ in length");
    for (int text : r.descStringIds()) p.text("ManagerAbility", r.id(), "descStringIds", text);
  });
  each<ManagerBoxRow>(d.managerBoxes, [&](const ManagerBoxRow& r) {
    p.text("ManagerBox", r.id(), "nameId", r.nameId());
    p.ref("ManagerBox", r.id(), "prefabResId", d.resources, "Resource", r.prefabResId());
    if (r.gradeTypes().size() != r.probabilities().size())
      p.add("ManagerBox", r.id(), "probabilities", "not one chance per grade");
    // A box that can draw a grade without managers would have nothing to hand out for it.
    for (eGrade grade : r.gradeTypes()) {
      if (!gradesWithManagers.count(grade))
        p.add("ManagerBox", r.id(), "gradeTypes", "grade " + std::to_string(static_cast<int>(grade)) + " has no managers");
    }
    float total = 0.0f;
    for (float chance : r.probabilities()) total += chance;
    // The chances are fractions of 1 summed in single precision, so a small tolerance is needed.
    // Chances of 0.6, 0.3 and 0.1 pass; 0.6, 0.3 and 0.05 are reported as about 95 %.
    if (std::fabs(total - 1.0f) > 1e-5f)
      p.add("ManagerBox", r.id(), "probabilities", "chances add up to " + std::to_string(total * 100) + " %");
  });
  each<DecoRow>(d.decos, [&](const DecoRow& r) {
    p.text("Deco", r.id(), "nameId", r.nameId());
    p.ref("Deco", r.id(), "fieldId", d.fields, "Field", r.fieldId());
    p.ref("Deco", r.id(), "startLevelsId", d.decoLevels, "DecoLevels", r.startLevelsId());
    p.ref("Deco", r.id(), "abilityLinkId", d.decoAbilities, "DecoAbility", r.abilityLinkId());
    p.ref("Deco", r.id(), "cutSceneId", d.cutScenes, "CutScene", r.cutSceneId());
    // The cost is a big integer, and the limit applies to gem prices alone; costs of another type
    // may be larger.
    if (r.costType() == eCostType::Gem && !r.cost().fits_sint_p())
      p.add("Deco", r.id(), "cost", "a gem price must fit in a 32-bit int");
  });
  each<DecoAbilityRow>(d.decoAbilities, [&](const DecoAbilityRow& r) {
    if (r.abilityDescIds().size() != r.abilityTypes().size() || r.abilityTypes().size() != r.abilityValues().size())
      p.add("DecoAbility", r.id(), "abilityTypes", "the parallel lists differ in length");
    for (int text : r.abilityDescIds()) p.text("DecoAbility", r.id(), "abilityDescIds", text);
  });
  each<PrestigeRow>(d.prestiges, [&](const PrestigeRow& r) {
    p.text("Prestige", r.id(), "nameId", r.nameId());
    p.text("Prestige", r.id(), "descStringId", r.descStringId());
    p.ref("Prestige", r.id(), "resId", d.resources, "Resource", r.resId());
    p.ref("Prestige", r.id(), "startLinearQuestId", d.linearQuests, "LinearQuest", r.startLinearQuestId());
  });
  int tiersWithBonus = 0;
  // The comparison adds 1 or 0, so this counts the tiers whose rate is above zero.
  each<PrestigeRow>(d.prestiges, [&](const PrestigeRow& r) { tiersWithBonus += r.goldRateValue() > 0; });
  EXPECT_GE(tiersWithBonus, 2) << "several prestige tiers multiply income";
  each<ShopRow>(d.shops, [&](const ShopRow& r) {
    p.text("Shop", r.id(), "nameId", r.nameId());
    p.optionalRef("Shop", r.id(), "onceGoodsId", d.goods, "Goods", r.onceGoodsId());
    p.optionalRef("Shop", r.id(), "manyGoodsId", d.goods, "Goods", r.manyGoodsId());
  });
  std::set<int> payTypes;
  each<GoodsRow>(d.goods, [&](const GoodsRow& r) {
    payTypes.insert(static_cast<int>(r.payType()));
    p.text("Goods", r.id(), "nameId", r.nameId());
    // A package takes precedence: when one is named, rewardId is not examined. Without a package
    // the single reward is mandatory, so a product that names neither is reported.
    if (r.rewardPackageId() > 0)
      p.ref("Goods", r.id(), "rewardPackageId", d.rewardPackages, "RewardPackage", r.rewardPackageId());
    else
      p.ref("Goods", r.id(), "rewardId", d.rewards, "Reward", r.rewardId());
    // The ad placement matters only for goods paid for by watching an ad, so other goods may leave
    // the column blank.
    if (r.payType() == ePay::Ads) p.ref("Goods", r.id(), "adsSystemId", d.adsSystems, "AdsSystem", r.adsSystemId());
  });
  // An exact comparison: a pay type without goods fails, and so does a value outside 0 to 3.
  EXPECT_EQ(payTypes, (std::set<int>{0, 1, 2, 3})) << "goods of every pay type";
  each<RewardRow>(d.rewards, [&](const RewardRow& r) {
    // Only the link column that belongs to the reward type is checked; for other reward types both
    // columns are ignored.
    if (r.rewardType() == eReward::ManagerBox)
      p.ref("Reward", r.id(), "managerboxId", d.managerBoxes, "ManagerBox", r.managerboxId());
    if (r.rewardType() == eReward::Manager)
      p.ref("Reward", r.id(), "managerLinkId", d.managers, "Manager", r.managerLinkId());
  });
  each<RewardPackageRow>(d.rewardPackages, [&](const RewardPackageRow& r) {
    for (int reward : r.rewardIds()) p.ref("RewardPackage", r.id(), "rewardIds", d.rewards, "Reward", reward);
  });
  std::set<std::pair<int, eBooster>> boosterKinds;
  each<BoosterRow>(d.boosters, [&](const BoosterRow& r) {
    // The insert fails when the same field and kind were seen before, so the second of two such
    // rows is the one reported.
    if (!boosterKinds.insert({r.fieldId(), r.type()}).second)
      p.add("Booster", r.id(), "type", "a field has one booster of each kind");
    p.ref("Booster", r.id(), "adsystemId", d.adsSystems, "AdsSystem", r.adsystemId());
    p.text("Booster", r.id(), "stringId", r.stringId());
  });
  // Counts pairs of field and kind over the whole table, so boosters for a second field would
  // raise the number and require a change here.
  EXPECT_EQ(boosterKinds.size(), 4u) << "the field has a booster of every kind";
  EXPECT_TRUE(p.empty()) << p.report();
}

// The meaning of questTypeArg depends on the quest kind, so the switch selects the table in which
// the argument is looked up. The kinds met on the way are collected to show that the quest line
// uses them all.
TEST(ShippedData, QuestLineCoversEveryKindAndNamesExistingContent) {
  const Shipped& d = shipped();
  Problems p;
  std::set<eQuestType> kinds;
  each<LinearQuestRow>(d.linearQuests, [&](const LinearQuestRow& r) {
    kinds.insert(r.questType());
    // Looked up by kind rather than by row id.
    if (!d.questTypes.getRow(r.questType()))
      p.add("LinearQuest", r.id(), "questType", "the kind has no QuestType row");
    // The description may be left out; a positive id must still have a text.
    p.text("LinearQuest", r.id(), "descId", r.descId(), true);
    int arg = r.questTypeArg();
    switch (r.questType()) {
      case eQuestType::FishingSpotBuyByType:
      case eQuestType::FishingSpotVolumeLevelByType:
      case eQuestType::FishingSpotMoveLevelByType:
      case eQuestType::FishingSpotProcessLevelByType:
      case eQuestType::FishingSpotHireLevelByType:
        p.ref("LinearQuest", r.id(), "questTypeArg", d.spots, "FishingSpot", arg);
        break;
      case eQuestType::StallBuyByType:
      case eQuestType::StallPriceLevelByType:
      case eQuestType::StallProcessLevelByType:
        p.ref("LinearQuest", r.id(), "questTypeArg", d.stalls, "Stall", arg);
        break;
      case eQuestType::DeliveryVolumeLevelByType:
      case eQuestType::DeliveryMoveLevelByType:
      case eQuestType::DeliveryProcessLevelByType:
        p.ref("LinearQuest", r.id(), "questTypeArg", d.deliveries, "Delivery", arg);
        break;
      case eQuestType::DecoBuyByType:
        p.ref("LinearQuest", r.id(), "questTypeArg", d.decos, "Deco", arg);
        break;
      case eQuestType::PrestigeOpenBytype:
        p.ref("LinearQuest", r.id(), "questTypeArg", d.prestiges, "Prestige", arg);
        break;
      // These two kinds name no content row, so their argument is not looked up anywhere.
      case eQuestType::GoldGet:
      case eQuestType::HeartGet:
        break;
    }
    if (r.rewardType() != eReward::Gold && r.rewardType() != eReward::Heart && r.rewardType() != eReward::Gem)
      p.add("LinearQuest", r.id(), "rewardType", "the quest panel pays gold, hearts or gems only");
  });
  // Matches the 15 cases of the switch above; a new quest kind needs a case there, a row in the
  // table and a higher number here.
  EXPECT_EQ(kinds.size(), 15u) << "the quest line runs through every quest kind";
  each<QuestTypeRow>(d.questTypes, [&](const QuestTypeRow& r) { p.text("QuestType", r.id(), "nameId", r.nameId()); });
  EXPECT_TRUE(p.empty()) << p.report();
}

// Checks rows that are addressed by fixed ids rather than by links from other tables: config
// entries, ad placements, ad units, tutorials and object pools. The lists are kept by hand, so a
// new fixed id has to be added here to be covered.
TEST(ShippedData, SystemRowsTheCodeNames) {
  const Shipped& d = shipped();
  Problems p;
  const std::vector<eConfig> read = {
      eConfig::VersionCheckCount, eConfig::DefaultFieldId, eConfig::AdRewardGoldTime,
      eConfig::AdRewardGoldTimeAfterOfflineRewared, eConfig::AdRewardGoldRate, eConfig::StallCutSceneId,
      eConfig::FishingSpotCutSceneId, eConfig::DefaultPrestigeId, eConfig::MinOfflineRewardTime,
      eConfig::MaxOfflineRewardTime, eConfig::BuildSkipCostIntervalTime, eConfig::LimitMoveSpeed,
      eConfig::LimitProcessTime, eConfig::AdRewardGoldLimitTime, eConfig::AdCustomerGoldRate, eConfig::AdCustomerGem,
      eConfig::AdCustomerIntervalTime};
  // The enum value is the row id itself, so the cast is the whole lookup.
  for (eConfig id : read) p.ref("Config", static_cast<int>(id), "id", d.config, "Config", static_cast<int>(id));
  // Dereferences the row without a check; it may be used only for ids whose Config row exists.
  auto configInt = [&](eConfig id) { return d.config.getRow<ConfigRow>(static_cast<int>(id))->intValue(); };
  // The number 2 is just the row named in a report. The id looked up among the fields is the value
  // stored in that config row, and the three lines below work the same way with 204, 205 and 206.
  p.ref("Config", 2, "value", d.fields, "Field", configInt(eConfig::DefaultFieldId));
  p.ref("Config", 204, "value", d.cutScenes, "CutScene", configInt(eConfig::StallCutSceneId));
  p.ref("Config", 205, "value", d.cutScenes, "CutScene", configInt(eConfig::FishingSpotCutSceneId));
  p.ref("Config", 206, "value", d.prestiges, "Prestige", configInt(eConfig::DefaultPrestigeId));
  EXPECT_GT(d.config.getRow<ConfigRow>(static_cast<int>(eConfig::LimitProcessTime))->floatVlaue(), 0.0f);

  for (int placement : {1, 2, 3, 4, 5, 6, 11, 12, 13, 14, 15}) {
    p.ref("AdsSystem", placement, "id", d.adsSystems, "AdsSystem", placement);
  }
  // Both ad formats need an Android unit for this ad network.
  for (auto unit : {Tamlib::AdsUnitTypes::eUnit::Interstitial, Tamlib::AdsUnitTypes::eUnit::Reward}) {
    EXPECT_NE(d.adsIds.findRow(Tamlib::AdsUnitTypes::eCom::AdMob, Tamlib::eAdsDevice::Android, unit, 0), nullptr)
        << "the ad manager registers this unit";
  }
  for (int tutorial : {1, 101, 201, 301, 401, 501, 601, 701, 801, 901, 1001, 2001, 3001, 4001}) {
    p.ref("Tutorial", tutorial, "id", d.tutorials, "Tutorial", tutorial);
  }
  each<TutorialRow>(d.tutorials, [&](const TutorialRow& r) {
    p.text("Tutorial", r.id(), "nameId", r.nameId(), true);
    p.text("Tutorial", r.id(), "descId", r.descId(), true);
    // The existence test guards the getRow() call after it. A next id without a row is left to the
    // chain test, so it is not reported twice.
    if (r.nextId() > 0 && d.tutorials.existRow(r.nextId()) &&
        d.tutorials.getRow<TutorialRow>(r.nextId())->groupId() != r.groupId())
      p.add("Tutorial", r.id(), "nextId", "the next step belongs to another group");
  });
  // Every pool name the tables hand out exists once among the ObjectPool rows.
  std::map<std::string, int> pools;
  each<ObjectPoolRow>(d.objectPools, [&](const ObjectPoolRow& r) {
    // emplace() keeps the first row of a name and refuses a second, so the later duplicate is the
    // one named in the report.
    if (!pools.emplace(r.fileName(), r.id()).second) p.add("ObjectPool", r.id(), "fileName", "a second pool " + r.fileName());
  });
  for (const char* overlay : {"UIFieldProcess", "UIFieldDock", "UIFieldFishingSpot", "UIFieldStall", "UIFieldHeart",
                              "UIGoldTextEffect", "UILevelUpTextEffect", "UIFieldEmojiHappy", "UIFieldEmojiWait",
                              "UIFieldEmojiAngry", "UIFieldEmojiUpset", "UIFieldBuild", "UIFieldBuildComplete",
                              "UIFieldAdCustomer", "UIFieldViewPoint"}) {
    // The names are compared as exact text, so renaming a pool in the table without changing this
    // list fails here.
    EXPECT_TRUE(pools.count(overlay)) << "no pool " << overlay;
  }
  EXPECT_TRUE(p.empty()) << p.report();
}

// The single-precision factor of a curve segment at its last level, times the fixed-point
// scale, stays finite: beyond that the value of the curve rule is garbage. A curve ends with an
// open-ended segment, or stops, and then the content's cost and volume curves stop at the same
// level: the counter's maximum.
template <class Row, class Table>
void checkCurve(const std::string& name, const Table& table, int (Row::*content)() const, Problems& p) {
  // Groups the rows by content id and category, one group per curve; a stall with a cost and a
  // volume curve has two entries.
  std::map<std::pair<int, int>, std::vector<const Row*>> byContent;
  table.template forEach<Row>([&](int, const Row* r) {
    byContent[{(r->*content)(), static_cast<int>(r->category())}].push_back(r);
  });
  std::map<int, std::set<long long>> ends;  // per content, the last level of each curve
  for (auto& [key, rows] : byContent) {
    // Coverage is checked from segment to segment, so the rows must be in order of their first
    // level whatever their order in the table.
    std::sort(rows.begin(), rows.end(), [](const Row* a, const Row* b) { return a->minLevel() < b->minLevel(); });
    // A 64-bit count, so that adding 1 to the largest int as a last level does not overflow.
    long long expected = 1;
    bool open = false;
    for (const Row* r : rows) {
      if (open) break;  // a bounded row after an open-ended one is never used
      // Finds gaps and overlaps alike. After a segment 1 to 10 the next must start at 11; a start
      // at 12 leaves level 11 out, and a start at 10 covers one level twice.
      if (r->minLevel() != expected) p.add(name, r->id(), "minLevel", "levels from " + std::to_string(expected) + " are not covered");
      // A maxLevel of 0 marks an open-ended segment, which is then judged at the highest level an
      // int can hold.
      long long end = r->maxLevel() == 0 ? std::numeric_limits<int>::max() : r->maxLevel();
      // The factor is (1 + rate) to the power of the steps inside the segment. A rate of 0.1 over
      // levels 1 to 100 gives 1.1^99, about 12,500, which stays finite after scaling. Over an
      // open-ended segment a rate of 0.1 overflows, while a rate of 0 gives exactly 1.
      float factor = std::pow(1.0f + r->riseRate(), static_cast<float>(end - r->minLevel()));
      float scaled = factor * 1000000.0f;
      if (!std::isfinite(scaled)) p.add(name, r->id(), "riseRate", "the factor overflows before the segment's end");
      open = r->maxLevel() == 0;
      // For an open-ended segment this value has no meaning; the loop breaks before using it, and
      // the end recorded below is then the largest int.
      expected = r->maxLevel() + 1LL;
    }
    // Expected is one past the last covered level, hence the minus 1: a curve whose last segment
    // ends at 50 is recorded as 50.
    ends[key.first].insert(open ? std::numeric_limits<int>::max() : expected - 1);
  }
  for (const auto& [id, last] : ends) {
    // Equal ends collapse into one set entry. Curves ending at 50 and 60 leave two entries and are
    // reported under the content's id, not under a row id.
    if (last.size() != 1) p.add(name, id, "maxLevel", "the cost and volume curves end at different levels");
  }
  // Three contents with two curves each give 6 groups; if one curve is absent there are 5, and the
  // odd number fails.
  EXPECT_EQ(byContent.size() % 2, 0u) << name << ": every content needs a cost and a volume curve";
}

// How far an open-ended curve is walked: its factor must stay finite, so its rise is tiny or
// none, and a flat one shows within its first steps.
constexpr int kFlatTailProbeLevel = 100000;

// No flat tail: up to the counter's maximum (or into an open-ended segment) every level sells,
// carries or catches more than the one before, so no step costs gold for nothing.
template <class Table, class Contents>
void checkEveryStepAddsValue(const std::string& name, const Table& table, const Contents& contents, Problems& p) {
  const UpgradeCurve curve(table);
  for (const auto& [id, row] : contents.rows()) {
    // The cap keeps the walk finite in practice for curves without an end; a bounded curve is
    // walked to its last level if that lies below the cap.
    const int last = std::min(curve.lastLevel(id), kFlatTailProbeLevel);
    BigInteger before, value;
    // Content without a volume at level 1 gives nothing to compare and is passed over here.
    if (!curve.value(id, eUpgradeValue::Volume, 1, before)) continue;
    for (int level = 2; level <= last; ++level) {
      if (!curve.value(id, eUpgradeValue::Volume, level, value)) break;
      // The values are whole numbers, so a rise that is lost in rounding counts as flat. For 10,
      // 12, 12 the report names level 3.
      if (value <= before) {
        p.add(name, id, "riseRate", "flat: level " + std::to_string(level) + " is worth no more than the one before");
        // One report per content is enough, as a flat tail would otherwise add a line for each
        // further level.
        break;
      }
      before = value;
    }
  }
}

// Runs both curve checks on the three upgrade tables, then makes sure that the upgrade rows belong
// to existing content. That last part is needed because checkEveryStepAddsValue() goes through the
// content tables and would not notice a curve with an unknown owner.
TEST(ShippedData, CurvesCoverEveryLevelAndStayFinite) {
  const Shipped& d = shipped();
  Problems p;
  checkCurve<StallUpgradeRow>("StallUpgrade", d.stallUpgrades, &StallUpgradeRow::stallId, p);
  checkCurve<DeliveryUpgradeRow>("DeliveryUpgrade", d.deliveryUpgrades, &DeliveryUpgradeRow::deliveryId, p);
  checkCurve<FishingSpotUpgradeRow>("FishingSpotUpgrade", d.spotUpgrades, &FishingSpotUpgradeRow::fishingSpotId, p);
  checkEveryStepAddsValue("StallUpgrade", d.stallUpgrades, d.stalls, p);
  checkEveryStepAddsValue("DeliveryUpgrade", d.deliveryUpgrades, d.deliveries, p);
  checkEveryStepAddsValue("FishingSpotUpgrade", d.spotUpgrades, d.spots, p);
  each<StallUpgradeRow>(d.stallUpgrades, [&](const StallUpgradeRow& r) {
    p.ref("StallUpgrade", r.id(), "stallId", d.stalls, "Stall", r.stallId());
  });
  each<DeliveryUpgradeRow>(d.deliveryUpgrades, [&](const DeliveryUpgradeRow& r) {
    p.ref("DeliveryUpgrade", r.id(), "deliveryId", d.deliveries, "Delivery", r.deliveryId());
  });
  each<FishingSpotUpgradeRow>(d.spotUpgrades, [&](const FishingSpotUpgradeRow& r) {
    p.ref("FishingSpotUpgrade", r.id(), "fishingSpotId", d.spots, "FishingSpot", r.fishingSpotId());
  });
  EXPECT_TRUE(p.empty()) << p.report();
}

// How many arguments each caller passes with the texts the code names.
const std::map<eString, int>& callerArguments() {
  // Has to agree with the calls that format these texts. A text that is neither listed here nor
  // added from a table column later is expected to take no arguments.
  static const std::map<eString, int> arguments = {
      {eString::Get, 1}, {eString::Percent, 1}, {eString::UpperX, 1}, {eString::Level, 1},
      {eString::MsgBuildSkipUsingGem, 1}, {eString::MsgNotEnoughSomething, 1}, {eString::BracketProgress, 2},
      {eString::Progress, 2}, {eString::MsgPurchase, 1}, {eString::ProfitPerMinute, 1}, {eString::ToastGetGold, 1},
      {eString::ToastGetHeart, 1}, {eString::ToastGetGem, 1}, {eString::ShipAmount, 1}, {eString::NeedPrestige, 1},
      {eString::ReduceBuildTime, 2}, {eString::Minute, 1}, {eString::ToastGetAttendanceRewarded, 1},
      {eString::Sec, 1}, {eString::MsgPurchaseManagerBoxCount, 1}, {eString::ToastPurchaseComplete, 1},
      {eString::PurchasableCount, 1}, {eString::PurchaseLimit, 2}};
  return arguments;
}

// The number of distinct {n} arguments of a format text; -1 when it is not a valid one.
int formatArguments(const std::string& text) {
  // A set, because a repeated index is still one argument: "{0} of {0}" counts as 1.
  std::set<int> indexes;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '{') {
      // A doubled brace stands for a literal one. The extra increment skips its second half, so
      // that it is not read as the start of an argument.
      if (i + 1 < text.size() && text[i + 1] == '{') {
        ++i;
        continue;
      }
      std::size_t end = text.find('}', i);
      // An opening brace that is never closed makes the text invalid.
      if (end == std::string::npos) return -1;
      std::string body = text.substr(i + 1, end - i - 1);
      // Cuts off alignment and number format: "0:0.##" and "0,5" both become "0". Without either
      // separator the body stays whole.
      body = body.substr(0, body.find_first_of(":,"));
      // Leaves only digits for stoi below, which would throw on an empty or non-numeric text.
      if (body.empty() || body.find_first_not_of("0123456789") != std::string::npos) return -1;
      indexes.insert(std::stoi(body));
      // Moves to the closing brace; the loop's own increment then steps past it, so it is not
      // mistaken for a stray one.
      i = end;
    } else if (text[i] == '}') {
      // Outside an argument a closing brace is valid only when doubled.
      if (i + 1 >= text.size() || text[i + 1] != '}') return -1;
      ++i;
    }
  }
  // The indexes must run from 0 without gaps, so the largest equals the count minus 1. For {0} and
  // {1} that is 1 = 2 - 1; for {1} alone it is 1 against 0, which gives -1.
  if (!indexes.empty() && *indexes.rbegin() != static_cast<int>(indexes.size()) - 1) return -1;
  return static_cast<int>(indexes.size());
}

// Pins down the counting rules by example, since the check of the shipped texts is only as good as
// this helper.
TEST(ShippedData, FormatArgumentCountingCases) {
  struct Case {
    const char* text;
    int arguments;
  };
  for (const Case& c : std::initializer_list<Case>{{"plain", 0},
                                                   {"{0}", 1},
                                                   {"{0}/{1}", 2},
                                                   {"{0:0.##} and {0}", 1},
                                                   {"{{literal}}", 0},
                                                   {"{1}", -1},
                                                   {"{0", -1},
                                                   {"}", -1},
                                                   {"{x}", -1}}) {
    EXPECT_EQ(formatArguments(c.text), c.arguments) << c.text;
  }
}

// Works out how many language columns there must be and how many arguments each text takes, then
// checks every text in every column against both. A translation that drops or adds a placeholder
// is therefore found in its own column.
TEST(ShippedData, TextsExistInEveryColumnWithTheirCallersArguments) {
  const Shipped& d = shipped();
  Problems p;
  std::size_t columns = 0;
  int offered = 0;
  each<LanguageRow>(d.languages, [&](const LanguageRow& r) {
    // The column count follows from the highest index: if the last language uses index 16, each
    // String row must hold 17 texts.
    columns = std::max(columns, static_cast<std::size_t>(r.stringIndex()) + 1);
    // Adds 1 for each language that is switched on and 0 for the others.
    offered += r.use();
    p.text("Language", r.id(), "stringLinkId", r.stringLinkId());
  });
  EXPECT_EQ(d.languages.rowCount(), 17);
  EXPECT_GE(offered, 5) << "English and at least four more languages";
  // The row is tested for null before use() is called on it.
  EXPECT_TRUE(d.languages.getRow(eLanguage::En) && d.languages.getRow(eLanguage::En)->use());

  // Texts named by columns: the ability lines get the percent text, the prestige line its
  // bonus; every other column text is shown as it stands.
  std::map<int, int> expected;
  // Starts from the texts named in code; the two passes below add those named by table columns and
  // replace an entry if a text is named in both places.
  for (const auto& [id, arguments] : callerArguments()) expected[static_cast<int>(id)] = arguments;
  each<ManagerAbilityRow>(d.managerAbilities, [&](const ManagerAbilityRow& r) {
    for (int id : r.descStringIds()) expected[id] = 1;
  });
  each<PrestigeRow>(d.prestiges, [&](const PrestigeRow& r) { expected[r.descStringId()] = 1; });

  each<StringRow>(d.strings, [&](const StringRow& r) {
    if (r.text().size() != columns) {
      p.add("String", r.id(), "text", std::to_string(r.text().size()) + " texts for " + std::to_string(columns) + " language columns");
    }
    // Uses count() first, because operator[] on an unknown id would insert an entry.
    int arguments = expected.count(r.id()) ? expected[r.id()] : 0;
    for (std::size_t column = 0; column < r.text().size(); ++column) {
      const std::string& text = r.text()[column];
      // An invalid format yields -1, which matches no expected number, so it is reported as "-1
      // arguments".
      int found = formatArguments(text);
      if (found != arguments) {
        p.add("String", r.id(), "text[" + std::to_string(column) + "]",
              "\"" + text + "\" has " + std::to_string(found) + " arguments where callers pass " + std::to_string(arguments));
      }
      // An empty text has 0 arguments and would pass the comparison above wherever none are
      // expected, so it needs a check of its own.
      if (text.empty()) p.add("String", r.id(), "text[" + std::to_string(column) + "]", "empty text");
    }
  });
  // Every text the code names has a row; the columns that hold String ids are checked with
  // their tables.
  const eString named[] = {
      eString::Get, eString::Percent, eString::UpperX, eString::SpotNumber, eString::StallNumber,
      eString::Level, eString::MsgBuildSkipUsingGem, eString::MsgNotEnoughSomething, eString::BracketProgress,
      eString::Progress, eString::MsgPurchase, eString::ProfitPerMinute, eString::ToastGetGold,
      eString::ToastGetHeart, eString::ToastGetGem, eString::NewVersion, eString::Loading,
      eString::MsgQuitApp, eString::ShipAmountUp, eString::MoveSpeedUp, eString::ProcessUp,
      eString::StallSellAmountUp, eString::StallSellTimeDown, eString::TransportAmountUp, eString::HireAngler,
      eString::ShipAmount, eString::Common, eString::Uncommon, eString::Rare, eString::Legendary,
      eString::FishingSpot, eString::Dock, eString::Stall, eString::Transporter, eString::Free,
      eString::AllShipAmountUp, eString::AllShipSpeedUp, eString::AllShipTimeDown,
      eString::AllStallSellAmountUp, eString::AllStallSellTimeDown, eString::AllTransportAmountUp,
      eString::AllTransportSpeedUp, eString::AllTransportTimeDown, eString::PurchaseCompleted,
      eString::NeedPrestige, eString::MsgResetField, eString::AddBoostMinute, eString::ReduceBuildTime,
      eString::Minute, eString::MsgAskChangeLanguage, eString::ToastSaveSuccess, eString::ToastSaveFail,
      eString::ToastLoadSuccess, eString::ToastLoadFail, eString::MsgAskSave, eString::MsgAskLoad,
      eString::ToastNoCloudData, eString::ToastNoLoginGoogle, eString::ToastNoConnectInternet,
      eString::ToastGetAttendanceRewarded, eString::Gold, eString::Heart, eString::Gem, eString::Sec,
      eString::Cancle, eString::Confirm, eString::MsgPurchaseManagerBoxCount, eString::MsgGoToShop,
      eString::ToastPurchaseComplete, eString::MsgTutorialSkip, eString::LunchPushNotify,
      eString::DinnerPushNotify, eString::HeartPushNotify, eString::DecoPushNotify, eString::StallPushNotify,
      eString::FishingSpotPushNotify, eString::OfflineRewardPushNotify, eString::ShortTermOfflinePushNotify,
      eString::LongTermOfflinePushNotify, eString::TitlePushNotify, eString::PurchasableCount,
      eString::PurchaseLimit};
  // The enum value serves both as the row shown in the report and as the String id looked up;
  // "eString" in the report points to the enum rather than to a table.
  for (eString id : named) p.text("eString", static_cast<int>(id), "id", static_cast<int>(id));
  EXPECT_TRUE(p.empty()) << p.report();
}

}  // namespace
