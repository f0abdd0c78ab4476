// Design tables: the first byte picks one of the 36 table classes, the rest is its JSON text.
// Any text loads into a table (left empty, with a log line, when it is not such an array of
// rows) without a crash; a duplicate id ends the load with std::invalid_argument, as
// documented. The upgrade curves are built over the rows and read at a few levels.

#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <stdexcept>
#include <string>
#include <type_traits>

#include "engine/assets/TextAsset.h"
#include "fuzz/support/FuzzEnvironment.h"
#include "game/data/kinds/eUpgradeValue.h"
#include "game/data/tables/UpgradeCurve.h"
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

namespace {

// Loads one table from the input and looks up what it holds; results are thrown away, since only a
// crash or an unexpected exception matters here. std::invalid_argument is the one exception
// caught, so whatever else load throws leaves the function and ends the run.
template <class Table>
void readTable(const engine::TextAsset& asset) {
  // A new table for each input, so rows of one input cannot meet the next.
  Table table;
  try {
    table.load(&asset, "", "");
  } catch (const std::invalid_argument&) {
    // A refused load ends here, so the lookups below never run over a table whose load was cut
    // short.
    return;
  }
  // Goes from each held id back through getRow, which takes the lookup path instead of the
  // iteration.
  for (const auto& [id, row] : table.rows()) (void)table.getRow(id);
  // Decided at compile time: for the other table classes this block is discarded, so UpgradeCurve
  // need not accept them. A new upgrade table must be named here to have its curve read.
  if constexpr (std::is_same_v<Table, StallUpgradeTable> || std::is_same_v<Table, DeliveryUpgradeTable> ||
                std::is_same_v<Table, FishingSpotUpgradeTable>) {
    // Built only after the load, when the rows are in place.
    UpgradeCurve curve(table);
    for (const auto& [id, row] : table.rows()) {
      // The levels cover a negative one, zero, the first steps, two larger ones and the greatest
      // 32-bit int, where adding one to the level would overflow.
      for (int level : {-1, 0, 1, 2, 57, 1000, 2147483647}) {
        (void)curve.value(id, eUpgradeValue::Cost, level);
        (void)curve.value(id, eUpgradeValue::Volume, level);
      }
    }
  }
}

using Reader = void (*)(const engine::TextAsset&);
// One reader instance for each table class, all of one function type so that an index can choose
// among them. The order must match kNames entry for entry. Inserting or moving an entry also
// changes which table a saved input reaches.
constexpr Reader kReaders[] = {
    &readTable<AdsIdTable>,
    &readTable<AdsSystemTable>,
    &readTable<AttendanceTable>,
    &readTable<BoosterTable>,
    &readTable<ConfigTable>,
    &readTable<CutSceneTable>,
    &readTable<DecoAbilityTable>,
    &readTable<DecoLevelsTable>,
    &readTable<DecoTable>,
    &readTable<DeliveryLevelsTable>,
    &readTable<DeliveryTable>,
    &readTable<DeliveryUpgradeTable>,
    &readTable<DockTable>,
    &readTable<FieldTable>,
    &readTable<FishTable>,
    &readTable<FishingSpotLevelsTable>,
    &readTable<FishingSpotTable>,
    &readTable<FishingSpotUpgradeTable>,
    &readTable<GoodsTable>,
    &readTable<LanguageTable>,
    &readTable<LinearQuestTable>,
    &readTable<ManagerAbilityTable>,
    &readTable<ManagerBoxTable>,
    &readTable<ManagerTable>,
    &readTable<ObjectPoolTable>,
    &readTable<PrestigeTable>,
    &readTable<QuestTypeTable>,
    &readTable<ResourceTable>,
    &readTable<RewardPackageTable>,
    &readTable<RewardTable>,
    &readTable<ShopTable>,
    &readTable<StallLevelsTable>,
    &readTable<StallTable>,
    &readTable<StallUpgradeTable>,
    &readTable<StringTable>,
    &readTable<TutorialTable>,
};
// The asset name for the reader at the same index; index 4 is "ConfigTable" here and
// readTable<ConfigTable> above.
constexpr const char* kNames[] = {"AdsIdTable", "AdsSystemTable", "AttendanceTable", "BoosterTable", "ConfigTable", "CutSceneTable", "DecoAbilityTable", "DecoLevelsTable", "DecoTable", "DeliveryLevelsTable", "DeliveryTable", "DeliveryUpgradeTable", "DockTable", "FieldTable", "FishTable", "FishingSpotLevelsTable", "FishingSpotTable", "FishingSpotUpgradeTable", "GoodsTable", "LanguageTable", "LinearQuestTable", "ManagerAbilityTable", "ManagerBoxTable", "ManagerTable", "ObjectPoolTable", "PrestigeTable", "QuestTypeTable", "ResourceTable", "RewardPackageTable", "RewardTable", "ShopTable", "StallLevelsTable", "StallTable", "StallUpgradeTable", "StringTable", "TutorialTable"};

}  // namespace

// libFuzzer calls this once before the first input, and the replay main does the same.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
  FuzzEnvironment::start();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // Without a first byte there is nothing to choose a table by, and size - 1 below would wrap
  // around.
  if (size == 0) return 0;
  // The remainder keeps any byte in range: with 36 readers, byte 40 gives 40 % 36 = 4, the config
  // table.
  std::size_t kind = data[0] % std::size(kReaders);
  // An input of one byte gives an empty text, which is still loaded.
  engine::TextAsset asset{kNames[kind], std::string(FuzzEnvironment::text(data + 1, size - 1))};
  kReaders[kind](asset);
  return 0;
}
