#include "tests/game/screens/ScreenFixture.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/base/Json.h"
#include "engine/audio/AudioMiddleware.h"
#include "engine/runtime/Input.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Screen.h"
#include "framework/core/events/EventManager.h"
#include "framework/data/TableManager.h"
#include "game/data/events/CameraEventArgs.h"
#include "game/data/events/EventKeys.h"
#include "game/data/kinds/NameConstants.h"
#include "game/data/ports/FieldScreens.h"
#include "game/data/ads/GameAdsManager.h"
#include "game/data/services/GameManager.h"
#include "game/data/tables/AttendanceTable.h"
#include "game/data/tables/BoosterTable.h"
#include "game/data/tables/ConfigTable.h"
#include "game/data/tables/DecoLevelsTable.h"
#include "game/data/tables/DecoTable.h"
#include "game/data/tables/DockTable.h"
#include "game/data/tables/FieldTable.h"
#include "game/data/tables/GameTableManager.h"
#include "game/data/tables/GoodsTable.h"
#include "game/data/tables/LinearQuestTable.h"
#include "game/data/tables/ManagerAbilityTable.h"
#include "game/data/tables/ManagerBoxTable.h"
#include "game/data/tables/RewardPackageTable.h"
#include "game/data/tables/RewardTable.h"
#include "game/data/tables/ShopTable.h"
#include "game/data/tables/PrestigeTable.h"
#include "game/field/camera/CameraStateMachineForceMove.h"
#include "game/field/root/CoreGame.h"
#include "game/field/root/FieldTemplates.h"
#include "game/screens/manager/GameScreenServices.h"
#include "game/screens/manager/UI3DController.h"
#include "game/screens/manager/WindowLayout.h"
#include "game/screens/manager/WindowTemplates.h"
#include "tests/support/TempDir.h"

namespace screens_test {

namespace {

using Listener = Tamlib::Events::EventManager::Listener;

// An empty tag leaves the object untagged. SetUp uses this for the field and view point canvases,
// which the game gets through service hooks and not by tag.
engine::Canvas* makeCanvas(std::string name, std::string_view tag, int sortingOrder) {
  engine::GameObject* object = engine::GameObject::create(std::move(name));
  if (!tag.empty()) object->setTag(std::string(tag));
  auto* canvas = object->addComponent<engine::Canvas>();
  canvas->setSortingOrder(sortingOrder);
  return canvas;
}

// "UITestAWindow" -> "TestA".
std::string shortName(std::string_view windowName) {
  std::string name(windowName);
  if (name.rfind("UI", 0) == 0) name.erase(0, 2);
  // The size test keeps a bare suffix from being emptied: "UIWindow" becomes "Window" after the
  // first step, is exactly 6 characters long, and stays as it is.
  if (name.size() > 6 && name.ends_with("Window")) name.erase(name.size() - 6);
  return name;
}

// A stand-in window template made as the real ones are, its content at `place`.
void addTestWindowTemplate(std::string_view path, engine::Vector2 place) {
  // Button names carry the window's short name, so windows open together can be told apart by
  // tapButton: a path ending in "UITestAWindow" gives "TestAActionButton" and "TestACloseButton".
  const std::string buttons = shortName(engine::resourceFileName(path));
  // The builder runs later, when a window is made from the template, so it captures the name and
  // the place by value; references to this function's locals would be dead by then.
  engine::Templates::add(std::string(path), [buttons, place](engine::GameObject& root) {
    auto* window = WindowLayout::window<ScreenTestWindow>(root);
    UIWindowBlock* backBlock = WindowLayout::backBlock(root);
    // The panel is 600 wide and each button 240. With centres at -150 and 150, the buttons reach
    // from -270 to -30 and from 30 to 270, so both fit and leave a gap of 60.
    engine::Image* content = WindowLayout::panel(root, "Content", {600.0f, 400.0f}, place);
    engine::GameObject& box = *content->gameObject();
    WindowLayout::button(box, buttons + "ActionButton", {240.0f, 120.0f}, {-150.0f, 0.0f},
                         {window, &ScreenTestWindow::onAction});
    // The cast makes the object pointer's type agree with the class that onClose is taken from.
    WindowLayout::button(box, buttons + "CloseButton", {240.0f, 120.0f}, {150.0f, 0.0f},
                         {static_cast<UIGameWindow*>(window), &UIGameWindow::onClose});
    window->setLayout(backBlock, WindowLayout::screenBlock(root), &box);
  });
}

// The whole file is read into a string before parsing, so a path that cannot be opened reaches the
// parser as empty text.
engine::json::Value readJson(const std::filesystem::path& path) {
  std::ifstream in(path);
  std::ostringstream text;
  text << in.rdbuf();
  return engine::json::parse(text.str());
}

// The stream is a temporary, so the file is flushed and closed when the statement ends. Later
// reads and loads of the same path rely on that.
void writeJson(const std::filesystem::path& path, const engine::json::Value& value) {
  std::ofstream(path) << value.dump();
}

// The asset path follows from the key while the row type comes from the template argument, so each
// call has to pair a table class with its own key.
template <class Table>
void loadTable(eTable key) {
  auto& tables = static_cast<Tamlib::TableManager<GameTableManager>&>(*GameTableManager::instance());
  tables.load<Table>(static_cast<int>(key), GameTableManager::assetPath(key), "", "");
}

// The screens' rows (see the fixture's header), registered before the rest of the fixture
// tables, which then keep these.
void registerScreenTables() {
  // The Field table stands for the whole set: once it is registered, nothing is written or loaded
  // again, and a second suite on this fixture goes on with the same tables.
  if (GameTableManager::instance()->isRegistered(eTable::Field)) return;
  // Static, so the directory object lives until the program ends and not just until this call
  // returns. The edits go to a copy in it, which leaves the shared fixture files untouched.
  static testing_support::TempDir assets;
  const std::filesystem::path tables = assets.path() / "Table";
  std::filesystem::copy(testing_support::fixturesDir() / "Table", tables, std::filesystem::copy_options::recursive);

  engine::json::Value field = readJson(tables / "FieldTable.json");
  // Both sides of the link change together: field rows point to dock 2 and dock rows take id 2.
  // startHarbour gives its Dock the same id, so the three must be kept in step.
  for (auto& row : field) row["dockId"] = 2;
  writeJson(tables / "FieldTable.json", field);
  engine::json::Value dock = readJson(tables / "DockTable.json");
  for (auto& row : dock) row["id"] = 2;
  writeJson(tables / "DockTable.json", dock);
  engine::json::Value decos = readJson(tables / "DecoTable.json");
  // Starting from a copy of an existing row gives valid values to the columns that are not set
  // here.
  engine::json::Value heartDeco = decos.front();
  heartDeco["id"] = 403;
  heartDeco["sortOrder"] = 3;
  heartDeco["nameId"] = 3503;
  heartDeco["iconName"] = "Deco_03";
  heartDeco["costType"] = "Heart";
  heartDeco["cost"] = "50";
  decos.push_back(heartDeco);
  // Taken from the first row again, which the push_back above has not moved, so the name, icon and
  // cost of the Heart row do not carry over.
  engine::json::Value farDeco = decos.front();
  farDeco["id"] = 404;
  farDeco["fieldId"] = 2;
  farDeco["sortOrder"] = 4;
  farDeco["costType"] = "Gem";
  farDeco["cost"] = "1500";
  decos.push_back(farDeco);
  writeJson(tables / "DecoTable.json", decos);
  // Replaces the table's rows instead of adding to them. The chain runs 1, 2, 3 and ends with
  // nextId 0; going from level 1 to level 3 costs 200 + 400 = 600.
  writeJson(tables / "DecoLevelsTable.json", engine::json::parse(R"([
    {"id": 1, "nextId": 2, "level": 1, "nextLevelCost": "200", "heart": "10"},
    {"id": 2, "nextId": 3, "level": 2, "nextLevelCost": "400", "heart": "20"},
    {"id": 3, "nextId": 0, "level": 3, "nextLevelCost": "0", "heart": "30"}
  ])"));
  engine::json::Value quests = readJson(tables / "LinearQuestTable.json");
  // Each of these rows has nextId 0, so none of them leads on to another quest.
  const engine::json::Value offLine = engine::json::parse(R"([
    {"id": 11, "nextId": 0, "questType": "StallProcessLevelByType", "questTypeArg": 302, "questValue": "2",
     "rewardType": "Gold", "rewardValue": "10", "descId": 0},
    {"id": 12, "nextId": 0, "questType": "DeliveryMoveLevelByType", "questTypeArg": 202, "questValue": "2",
     "rewardType": "Gold", "rewardValue": "10", "descId": 0},
    {"id": 13, "nextId": 0, "questType": "DecoBuyByType", "questTypeArg": 401, "questValue": "1",
     "rewardType": "Gold", "rewardValue": "10", "descId": 0}
  ])");
  for (const auto& row : offLine) quests.push_back(row);
  writeJson(tables / "LinearQuestTable.json", quests);
  // Manager 1004's levels go on from level 2 to level 31, a card and a heart a level.
  engine::json::Value abilities = readJson(tables / "ManagerAbilityTable.json");
  for (auto& row : abilities) {
    // Only row 42 is changed. Its nextId becomes 4203, which is the id the loop below gives to
    // level 3; without this link the new levels could not be reached from level 2.
    if (row["id"] != 42) continue;
    row["nextId"] = 4203;
    row["needCardCount"] = 1;
    row["needHeartCount"] = "1";
  }
  // Ids are 4200 plus the level, and each row points to the next: level 3 is 4203 and leads to
  // 4204. Level 31 closes the chain with nextId 0 and no cost. Since the rows of levels 2 to 30
  // each ask for one card and one heart, the way from level 2 to level 31 takes 29 of both.
  for (int level = 3; level <= 31; ++level) {
    engine::json::Value row = engine::json::parse(R"({"abilityTypes": ["ShipAmountUp", "ShipSpeedUp"],
      "descStringIds": [1101, 1102]})");
    row["id"] = 4200 + level;
    row["nextId"] = level == 31 ? 0 : 4201 + level;
    row["level"] = level;
    row["abilityValues"] = engine::json::parse("[0.1, 0.1]");
    // Only the first value, in the place of ShipAmountUp, grows with the level: 0.15 at level 3,
    // 0.5 at level 10, 1.55 at level 31. The second stays at 0.1.
    row["abilityValues"][0] = 0.05 * level;
    row["needCardCount"] = level == 31 ? 0 : 1;
    row["needHeartCount"] = level == 31 ? "0" : "1";
    abilities.push_back(row);
  }
  writeJson(tables / "ManagerAbilityTable.json", abilities);
  engine::json::Value config = readJson(tables / "ConfigTable.json");
  for (auto& row : config) {
    if (row["id"] == 208) row["value"] = "3600";  // MaxOfflineRewardTime, as the records' fixture has it
    if (row["id"] == 213) row["value"] = "180";   // AdRewardGoldLimitTime
  }
  writeJson(tables / "ConfigTable.json", config);
  engine::json::Value prestiges = readJson(tables / "PrestigeTable.json");
  // Each tier is copied from the one added just before it, then gets its own links and rate. Tier
  // 5, for example, has prevId 4, nextId 6 and goldRateValue 4, while tier 7 ends the chain with
  // nextId 0.
  for (int id = 3; id <= 7; ++id) {
    engine::json::Value tier = prestiges.back();
    tier["id"] = id;
    tier["prevId"] = id - 1;
    tier["nextId"] = id < 7 ? id + 1 : 0;
    tier["goldRateValue"] = id - 1;
    prestiges.push_back(tier);
  }
  writeJson(tables / "PrestigeTable.json", prestiges);
  engine::json::Value boosters = readJson(tables / "BoosterTable.json");
  // Copied before the loop changes row 4, so the new row keeps the sortOrder the first row had in
  // the file, whichever id that row has.
  engine::json::Value otherField = boosters.front();
  otherField["id"] = 5;
  otherField["fieldId"] = 2;
  for (auto& row : boosters) {
    if (row["id"] == 4) row["sortOrder"] = 0;
  }
  boosters.push_back(otherField);
  writeJson(tables / "BoosterTable.json", boosters);
  engine::json::Value attendance = readJson(tables / "AttendanceTable.json");
  // Rows 8 to 14 are the seven days of level 2, and day 7 leads to row 15, the one row added for
  // level 3. Row 15 names itself as its nextId, so following the links from there stays on that
  // row and never comes to 0.
  const engine::json::Value secondLevel = engine::json::parse(R"([
    {"id": 8, "level": 2, "day": 1, "nextId": 9, "iconName": "", "rewardLinkId": 2, "dayNameId": 9001},
    {"id": 9, "level": 2, "day": 2, "nextId": 10, "iconName": "", "rewardLinkId": 4, "dayNameId": 9002},
    {"id": 10, "level": 2, "day": 3, "nextId": 11, "iconName": "", "rewardLinkId": 3, "dayNameId": 9003},
    {"id": 11, "level": 2, "day": 4, "nextId": 12, "iconName": "", "rewardLinkId": 7, "dayNameId": 9004},
    {"id": 12, "level": 2, "day": 5, "nextId": 13, "iconName": "", "rewardLinkId": 5, "dayNameId": 9005},
    {"id": 13, "level": 2, "day": 6, "nextId": 14, "iconName": "", "rewardLinkId": 2, "dayNameId": 9006},
    {"id": 14, "level": 2, "day": 7, "nextId": 15, "iconName": "", "rewardLinkId": 3, "dayNameId": 9007},
    {"id": 15, "level": 3, "day": 1, "nextId": 15, "iconName": "", "rewardLinkId": 2, "dayNameId": 9001}
  ])");
  for (const auto& row : secondLevel) attendance.push_back(row);
  writeJson(tables / "AttendanceTable.json", attendance);

  // The shop's entries at the ids its window lays out, with goods, rewards and packages of
  // their own beside the fixture's rows.
  writeJson(tables / "ShopTable.json", engine::json::parse(R"([
    {"id": 1, "nameId": 8001, "onceGoodsId": 21, "manyGoodsId": 0, "iconName": "Shop_01"},
    {"id": 2, "nameId": 8001, "onceGoodsId": 22, "manyGoodsId": 23, "iconName": "Shop_01"},
    {"id": 3, "nameId": 8001, "onceGoodsId": 24, "manyGoodsId": 25, "iconName": "Shop_01"},
    {"id": 11, "nameId": 8002, "onceGoodsId": 31, "manyGoodsId": 0, "iconName": "Shop_02"},
    {"id": 12, "nameId": 8002, "onceGoodsId": 32, "manyGoodsId": 0, "iconName": "Shop_02"},
    {"id": 13, "nameId": 8002, "onceGoodsId": 33, "manyGoodsId": 0, "iconName": "Shop_02"},
    {"id": 14, "nameId": 8002, "onceGoodsId": 34, "manyGoodsId": 0, "iconName": "Shop_02"},
    {"id": 15, "nameId": 8002, "onceGoodsId": 35, "manyGoodsId": 0, "iconName": "Shop_02"},
    {"id": 16, "nameId": 8002, "onceGoodsId": 0, "manyGoodsId": 0, "iconName": "Shop_02"},
    {"id": 21, "nameId": 8003, "onceGoodsId": 12, "manyGoodsId": 0, "iconName": "Shop_03"},
    {"id": 22, "nameId": 8003, "onceGoodsId": 13, "manyGoodsId": 0, "iconName": "Shop_03"},
    {"id": 23, "nameId": 8003, "onceGoodsId": 14, "manyGoodsId": 0, "iconName": "Shop_03"},
    {"id": 24, "nameId": 8003, "onceGoodsId": 15, "manyGoodsId": 0, "iconName": "Shop_03"}
  ])"));
  // Adds rows behind those already in a copied table. Ids are not compared with the existing ones,
  // so the rows passed in must bring new ids.
  auto append = [&tables](const char* file, const char* rows) {
    engine::json::Value table = readJson(tables / file);
    for (const auto& row : engine::json::parse(rows)) table.push_back(row);
    writeJson(tables / file, table);
  };
  // Each row names either a reward or a package and leaves the other at 0; the Ads rows also name
  // an adsSystemId. Traced from the shop, entry 2 sells goods 22 for 1500 Heart, which is reward
  // 22 with two boxes of id 2, or goods 23 for 13500 Heart, which is reward 23 with ten boxes of
  // id 1. Shop entry 16 has no goods on either side.
  append("GoodsTable.json", R"([
    {"id": 12, "payType": 3, "nameId": 8003, "price": 0, "rewardId": 0, "rewardPackageId": 11, "adsSystemId": 0, "iconName": "Goods_12", "limit": 1},
    {"id": 13, "payType": 3, "nameId": 8003, "price": 0, "rewardId": 0, "rewardPackageId": 12, "adsSystemId": 0, "iconName": "Goods_13", "limit": 3},
    {"id": 14, "payType": 3, "nameId": 8003, "price": 0, "rewardId": 0, "rewardPackageId": 13, "adsSystemId": 0, "iconName": "Goods_14", "limit": 1},
    {"id": 15, "payType": 3, "nameId": 8003, "price": 0, "rewardId": 0, "rewardPackageId": 14, "adsSystemId": 0, "iconName": "Goods_15", "limit": 3},
    {"id": 21, "payType": "Ads", "nameId": 8001, "price": 0, "rewardId": 21, "rewardPackageId": 0, "adsSystemId": 2, "iconName": "Goods_21", "limit": 999999},
    {"id": 22, "payType": "Heart", "nameId": 8001, "price": 1500, "rewardId": 22, "rewardPackageId": 0, "adsSystemId": 0, "iconName": "Goods_22", "limit": 999999},
    {"id": 23, "payType": "Heart", "nameId": 8001, "price": 13500, "rewardId": 23, "rewardPackageId": 0, "adsSystemId": 0, "iconName": "Goods_23", "limit": 999999},
    {"id": 24, "payType": "Gem", "nameId": 8001, "price": 1500, "rewardId": 22, "rewardPackageId": 0, "adsSystemId": 0, "iconName": "Goods_24", "limit": 999999},
    {"id": 25, "payType": "Gem", "nameId": 8001, "price": 100, "rewardId": 23, "rewardPackageId": 0, "adsSystemId": 0, "iconName": "Goods_25", "limit": 999999},
    {"id": 31, "payType": 3, "nameId": 8002, "price": 0, "rewardId": 31, "rewardPackageId": 0, "adsSystemId": 0, "iconName": "Goods_31", "limit": 999999},
    {"id": 32, "payType": "Ads", "nameId": 8002, "price": 0, "rewardId": 32, "rewardPackageId": 0, "adsSystemId": 12, "iconName": "Goods_32", "limit": 5},
    {"id": 33, "payType": "Gem", "nameId": 8002, "price": 50, "rewardId": 33, "rewardPackageId": 0, "adsSystemId": 0, "iconName": "Goods_33", "limit": 999999},
    {"id": 34, "payType": "Heart", "nameId": 8002, "price": 1500, "rewardId": 34, "rewardPackageId": 0, "adsSystemId": 0, "iconName": "Goods_34", "limit": 999999},
    {"id": 35, "payType": "Gem", "nameId": 8002, "price": 1500, "rewardId": 37, "rewardPackageId": 0, "adsSystemId": 0, "iconName": "Goods_35", "limit": 999999}
  ])");
  // minCount equals maxCount in every row added here, so tests can expect exact amounts.
  append("RewardTable.json", R"([
    {"id": 21, "rewardType": "ManagerBox", "minCount": 1, "maxCount": 1, "managerboxId": 3, "managerLinkId": 0},
    {"id": 22, "rewardType": "ManagerBox", "minCount": 2, "maxCount": 2, "managerboxId": 2, "managerLinkId": 0},
    {"id": 23, "rewardType": "ManagerBox", "minCount": 10, "maxCount": 10, "managerboxId": 1, "managerLinkId": 0},
    {"id": 31, "rewardType": "Gem", "minCount": 100, "maxCount": 100, "managerboxId": 0, "managerLinkId": 0},
    {"id": 32, "rewardType": "Gem", "minCount": 10, "maxCount": 10, "managerboxId": 0, "managerLinkId": 0},
    {"id": 33, "rewardType": "Heart", "minCount": 500, "maxCount": 500, "managerboxId": 0, "managerLinkId": 0},
    {"id": 34, "rewardType": "Gold", "minCount": 1000, "maxCount": 1000, "managerboxId": 0, "managerLinkId": 0},
    {"id": 35, "rewardType": "Gem", "minCount": 1500, "maxCount": 1500, "managerboxId": 0, "managerLinkId": 0},
    {"id": 36, "rewardType": "Gem", "minCount": 50, "maxCount": 50, "managerboxId": 0, "managerLinkId": 0},
    {"id": 37, "rewardType": "Heart", "minCount": 2500, "maxCount": 2500, "managerboxId": 0, "managerLinkId": 0},
    {"id": 41, "rewardType": "ManagerBox", "minCount": 3, "maxCount": 3, "managerboxId": 1, "managerLinkId": 0},
    {"id": 42, "rewardType": "Manager", "minCount": 1, "maxCount": 1, "managerboxId": 0, "managerLinkId": 1003}
  ])");
  // Box 2 has a single grade at 1.0, which makes its grade certain. The three chances of box 3 add
  // up to 1: 0.125 + 0.1 + 0.775.
  append("ManagerBoxTable.json", R"([
    {"id": 2, "nameId": 6001, "iconName": "ManagerBox_02", "prefabResId": 2001, "gradeTypes": ["Legendary"], "probabilities": [1.0]},
    {"id": 3, "nameId": 6001, "iconName": "ManagerBox_03", "prefabResId": 2001, "gradeTypes": ["Common", "Rare", "Legendary"], "probabilities": [0.125, 0.1, 0.775]}
  ])");
  // Packages mix the rewards added above with rows 5 and 6, which the copied reward table has to
  // supply. Package 11 holds rewards 31 and 36, which together give 100 + 50 = 150 Gem, besides
  // reward 6.
  append("RewardPackageTable.json", R"([
    {"id": 11, "rewardIds": [6, 31, 36]},
    {"id": 12, "rewardIds": [34, 41, 35, 5]},
    {"id": 13, "rewardIds": [5, 42]},
    {"id": 14, "rewardIds": [21, 5]}
  ])");

  // The assets root is shared by all loading, so it points to the patched copy just for these
  // loads and is then put back. The loads have to follow the writes above, or they would read the
  // rows without the patches.
  const std::filesystem::path previous = engine::Resources::assetsRoot();
  engine::Resources::setAssetsRoot(assets.path());
  loadTable<FieldTable>(eTable::Field);
  loadTable<DockTable>(eTable::Dock);
  loadTable<DecoTable>(eTable::Deco);
  loadTable<DecoLevelsTable>(eTable::DecoLevels);
  loadTable<ConfigTable>(eTable::Config);
  loadTable<LinearQuestTable>(eTable::LinearQuest);
  loadTable<ShopTable>(eTable::Shop);
  loadTable<GoodsTable>(eTable::Goods);
  loadTable<RewardTable>(eTable::Reward);
  loadTable<RewardPackageTable>(eTable::RewardPackage);
  loadTable<ManagerBoxTable>(eTable::ManagerBox);
  loadTable<ManagerAbilityTable>(eTable::ManagerAbility);
  loadTable<PrestigeTable>(eTable::Prestige);
  loadTable<BoosterTable>(eTable::Booster);
  loadTable<AttendanceTable>(eTable::Attendance);
  engine::Resources::setAssetsRoot(previous);
}

// Takes every entry of eUIEvent from the enum itself, so a new UI event is recorded with no change
// here. Of the camera events, SetActiveTouch is the one listed.
std::vector<Tamlib::Events::EventKey> busKeys() {
  std::vector<Tamlib::Events::EventKey> keys{eCameraEvent::SetActiveTouch};
  for (const auto& entry : enumEntries(eUIEvent{})) keys.emplace_back(entry.value);
  return keys;
}

}  // namespace

void ScreenTestWindow::back() {
  // Counted before the check, so a test can see that the press reached the window even when
  // closeOnBack keeps it open.
  ++backCount;
  if (closeOnBack) UIGameWindow::back();
}

void ScreenTestWindow::onAction() {
  // With no action set, a press does nothing.
  if (action) action();
}

void ScreenFixture::SetUpTestSuite() {
  // The patched tables go first: if the base setup registered the Field table before this call,
  // the guard in registerScreenTables would skip all of them.
  registerScreenTables();
  RulesTest::SetUpTestSuite();
}

void ScreenFixture::SetUp() {
  // Reset before the base setup, so whatever that setup makes in the runtime is not wiped again.
  engine::Runtime::reset();
  RulesTest::SetUp();
  // A fixed size keeps screen points, such as those from buttonCenter, the same from run to run.
  engine::Screen::setResolution(1080, 1920);

  fieldCanvas = makeCanvas("FieldCanvas", "", -10);
  viewPointCanvas = makeCanvas("ViewPointCanvas", "", -5);
  rootCanvas = makeCanvas("RootCanvas", eTag::RootCanvas, 0);
  messageBoxCanvas = makeCanvas("MessageBoxCanvas", eTag::MessageBoxCanvas, 10);
  tutorialCanvas = makeCanvas("TutorialCanvas", eTag::TutorialCanvas, 20);
  // This canvas has the highest sorting order of the six. Its image is fully clear, so it does not
  // hide the windows beneath it, and its CanvasGroup is kept for tests to look at.
  engine::Canvas* block = makeCanvas("ScreenBlock", eTag::ScreenBlock, 30);
  block->gameObject()->addComponent<engine::Image>()->setColor(engine::Color::clear());
  screenBlock = block->gameObject()->addComponent<engine::CanvasGroup>();

  GameScreenServices& services = GameScreenServices::current();
  // The hooks read the fixture's fields at each call, so a test can change loadingCount or
  // cutScenePlaying halfway through and the game sees the new value. They hold a pointer to this
  // fixture, which is why TearDown has to clear them.
  services.loadingCount = [this] { return loadingCount; };
  services.isCutScenePlaying = [this] { return cutScenePlaying; };
  services.isTutorialRunning = [this] { return tutorialRunning; };
  services.runTutorial = [this](int tutorialId) { tutorialRuns.push_back(tutorialId); };
  services.fieldCanvas = [this] { return fieldCanvas.get(); };
  services.viewPointCanvas = [this] { return viewPointCanvas.get(); };
  FieldScreens::install(&m_fieldScreens);
  GameAdsManager::setTestAnswer(GameAdsManager::TestAnswer{});

  WindowTemplates::registerAll();
  // Panels are 400 high and their places lie 600 apart, so the three windows' contents do not
  // overlap and a tap on one does not land on another's panel.
  addTestWindowTemplate(MainWindowPath, {0.0f, 600.0f});
  addTestWindowTemplate(TestAWindowPath, {0.0f, 0.0f});
  addTestWindowTemplate(TestBWindowPath, {0.0f, -600.0f});

  manager = GameUIManager::instance();
  // The manager is given tags and not canvases, so the tagged canvases have to be made before this
  // call.
  manager->initialize(eTag::RootCanvas, eTag::MessageBoxCanvas, eTag::TutorialCanvas, eTag::ScreenBlock);
  auto* controller = engine::GameObject::create("UI3DController")->addComponent<UI3DController>();
  boxDummy = engine::GameObject::create("BoxDummy", controller->transform())->transform();
  controller->setBoxDummy(boxDummy.get());
  manager->setUI3DController(controller);

  // Listening starts only now, and the sounds so far are dropped below, so neither recording holds
  // anything from the setup itself.
  for (const auto& key : busKeys()) {
    Tamlib::Events::EventManager::AddListener(key, Listener(this, &ScreenFixture::onBusEvent));
  }
  engine::AudioMiddleware::clearEvents();
}

void ScreenFixture::TearDown() {
  for (std::string_view path : {MainWindowPath, TestAWindowPath, TestBWindowPath}) engine::Templates::remove(path);
  // Drops the lambdas that point to this fixture, which is about to be destroyed.
  GameScreenServices::current() = {};
  FieldScreens::install(nullptr);
  GameAdsManager::setTestAnswer(std::nullopt);
  // Asked first, so that instance() is called only if a manager exists already. The core game is
  // taken off it before the runtime reset below, which would otherwise leave it pointing to a
  // destroyed object.
  if (GameManager::isInstantiated()) {
    GameManager::instance()->setCoreGame(nullptr);
    GameManager::instance()->setMode(GameManager::eMode::None);
  }
  RulesTest::TearDown();
  engine::Runtime::reset();
}

ScreenTestWindow* ScreenFixture::openMainWindow() {
  UIGameWindowCreateData data;
  data.activeBackBlock = false;
  data.navigationName = "Main";
  ScreenTestWindow* main = openTestWindow(MainWindowPath, data);
  main->closeOnBack = false;  // the main window asks whether to quit instead
  // Steps past the start of the opening, so the caller does not get a window still in its first
  // frame.
  frames(8);
  return main;
}

// Made on the first call and handed out again on later ones, so the add functions and
// cameraLooksAt can each call it without caring which comes first. A test that uses none of them
// has no harbour.
CoreGame& ScreenFixture::startHarbour() {
  if (CoreGame* made = m_harbour.get()) return *made;
  auto* game = engine::GameObject::create("CoreGame")->addComponent<CoreGame>();
  engine::GameObject* dock = engine::GameObject::create("Dock");
  // dockAt is read once, when the harbour is first made.
  dock->transform()->setPosition(dockAt);
  auto* dockObject = dock->addComponent<Dock>();
  dockObject->setId(2);
  game->setDock(dockObject);
  FieldTemplates::buildCamera(*game);
  game->viewPointSystem()->initialize();
  game->setAdGoldRewardSystem(engine::GameObject::create("AdGoldRewardSystem")->addComponent<AdGoldRewardSystem>());
  // The game is handed to the GameManager only after its dock, camera and ad system are set, so
  // code that reaches it that way finds it complete.
  GameManager::instance()->setMode(GameManager::eMode::Core);
  GameManager::instance()->setCoreGame(game);
  m_harbour = game;
  return *game;
}

namespace {

// Only the sign is moved to signAt; the content's own transform is left alone. The sign is a child
// of the content and takes its name from it, as in "Stall_301" and "Stall_301Sign".
template <class Content>
Content& addContent(std::string name, engine::Vector3 signAt) {
  auto* content = engine::GameObject::create(name)->addComponent<Content>();
  engine::GameObject* sign = engine::GameObject::create(name + "Sign", content->transform());
  sign->transform()->setPosition(signAt);
  content->setObjSign(sign);
  return *content;
}

}  // namespace

// The id is the key in the harbour's list and part of the object's name; the Stall itself is not
// told it.
Stall& ScreenFixture::addStall(int id, engine::Vector3 signAt) {
  Stall& stall = addContent<Stall>("Stall_" + std::to_string(id), signAt);
  startHarbour().stalls().add(id, &stall);
  return stall;
}

// Goes from the camera along its view by the distance that the forced move uses. If that were 10,
// a camera at (0, 0, -10) facing along +z would give (0, 0, 0).
engine::Vector3 ScreenFixture::cameraLooksAt() {
  const engine::Transform& pose = *startHarbour().cameraController()->mainCamera()->transform();
  return pose.position() + pose.forward() * CameraStateMachineForceMove::kDistance;
}

FishingSpot& ScreenFixture::addFishingSpot(int id, engine::Vector3 signAt) {
  FishingSpot& spot = addContent<FishingSpot>("FishingSpot_" + std::to_string(id), signAt);
  startHarbour().spots().add(id, &spot);
  return spot;
}

Deco& ScreenFixture::addDeco(int id, engine::Vector3 signAt) {
  Deco& deco = addContent<Deco>("Deco_" + std::to_string(id), signAt);
  // A Deco is told its id as well as being listed under it, and this is done before the harbour
  // gets it.
  deco.setDecoId(id);
  startHarbour().decos().add(id, &deco);
  return deco;
}

ScreenTestWindow* ScreenFixture::openTestWindow(std::string_view path, UIGameWindowCreateData createData) {
  return GameUIManager::instance()->openWindow<ScreenTestWindow>(path, createData);
}

// Each step is the same length, so how far a test has moved on depends on the number of frames and
// not on the clock.
void ScreenFixture::frame() { engine::Runtime::step(kFrame); }

void ScreenFixture::frames(int count) {
  for (int i = 0; i < count; ++i) frame();
}

bool ScreenFixture::tapButton(std::string_view name) {
  // A tap that is not taken returns without stepping, so a failed try leaves the game where it
  // was.
  if (!engine::EventSystem::tapButton(name)) return false;
  frame();
  return true;
}

void ScreenFixture::tapAt(engine::Vector2 point) {
  // Input gets the tap before the step, so that this very frame can handle it.
  engine::Input::tap(point);
  frame();
}

engine::Vector2 ScreenFixture::buttonCenter(std::string_view name) {
  // A button that is not found gives (0, 0), so a test that must tell the two cases apart needs to
  // check for the button some other way.
  return engine::EventSystem::buttonCenter(name).value_or(engine::Vector2(0.0f, 0.0f));
}

void ScreenFixture::pressBack() {
  engine::Input::pressBack();
  frame();
}

// Keeps Play events alone, in the order they happened and with repeats, counted from the last time
// the recording was cleared.
std::vector<std::string> ScreenFixture::sounds() const {
  std::vector<std::string> names;
  for (const engine::SoundEvent& event : engine::AudioMiddleware::events()) {
    if (event.kind == engine::SoundEvent::Kind::Play) names.push_back(event.name);
  }
  return names;
}

// Empties both recordings together, so later checks see only what follows this call.
void ScreenFixture::clearCaptures() {
  engine::AudioMiddleware::clearEvents();
  m_bus.clear();
}

void ScreenFixture::onBusEvent(Tamlib::Events::BaseEventArgs* args) {
  std::string line(args->eventType().valueName());
  // The cast gives null for any other event, which is then recorded by name alone. A touch event
  // also shows its state, as in "SetActiveTouch(false)", so tests can compare switching on and off
  // as plain text.
  if (auto* touch = dynamic_cast<SetActiveTouchEventArgs*>(args)) line += touch->active() ? "(true)" : "(false)";
  m_bus.push_back(std::move(line));
}

}  // namespace screens_test
