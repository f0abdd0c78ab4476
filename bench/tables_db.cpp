// Loading the design tables and saving the save records: the whole paths, and the parts
// (JSON, AES with Base64, Base64 alone, file I/O) measured alone in the same run.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "engine/assets/DataFolder.h"
#include "engine/assets/Files.h"
#include "engine/assets/Resources.h"
#include "engine/base/Base64.h"
#include "engine/base/BigInteger.h"
#include "engine/base/EnumNames.h"
#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "engine/base/OrderedMap.h"
#include "framework/core/codec/AES.h"
#include "framework/data/DatabaseManagerBase.h"
#include "framework/data/Table.h"
#include "framework/data/TableManager.h"

namespace {

enum class eBenchCost { Gold = 0, Heart = 1, Gem = 2 };
inline constexpr engine::EnumEntry<eBenchCost> eBenchCostNames[] = {
    {eBenchCost::Gold, "Gold"}, {eBenchCost::Heart, "Heart"}, {eBenchCost::Gem, "Gem"}};
// The parameter has no name because only its type matters: it picks this overload for eBenchCost.
constexpr std::span<const engine::EnumEntry<eBenchCost>> enumEntries(eBenchCost) { return eBenchCostNames; }

// A row like the content tables': ids, levels, costs, a kind, a list and a text.
class BenchRow : public Tamlib::TableRow {
 public:
  // One list of names and fields serves whatever visitor is passed in. The names must stay equal
  // to the keys tableText writes, and the base class adds its own fields first.
  template <class Visitor>
  void describe(Visitor& v) {
    Tamlib::TableRow::describe(v);
    v("fieldId", m_fieldId);
    v("level", m_level);
    v("cost", m_cost);
    v("costType", m_costType);
    v("value", m_value);
    v("time", m_time);
    v("nextIds", m_nextIds);
    v("prefabName", m_prefabName);
  }

 private:
  int m_fieldId = 0;
  int m_level = 0;
  BigInteger m_cost;
  eBenchCost m_costType = eBenchCost::Gold;
  BigInteger m_value;
  float m_time = 0;
  std::vector<int> m_nextIds;
  std::string m_prefabName;
};

class BenchTable : public Tamlib::Table<BenchRow> {};

// The public constructor lets loadAllTables make a new manager for each iteration, so no table is
// left over from the one before.
class BenchTableManager : public Tamlib::TableManager<BenchTableManager> {
 public:
  BenchTableManager() = default;
};

// Tables 0 and 1 are loaded at once and the other 34 through requests.
constexpr int kTables = 36;

// The byte count is the seed, so the same size gives the same text in each run, while the key and
// the IV, of different sizes, come from different seeds.
std::string randomBase64(std::size_t bytes) {
  std::mt19937 random(static_cast<unsigned>(bytes));
  std::string raw(bytes, '\0');
  for (char& byte : raw) byte = static_cast<char>(random());
  return engine::base64Encode(raw);
}

// The table pair of the encrypted variant.
const std::string& tableKey() {
  static const std::string key = randomBase64(32);
  return key;
}
const std::string& tableIv() {
  static const std::string iv = randomBase64(16);
  return iv;
}

// Rows per table: a few large level tables, many small ones; 480 rows in all.
int rowsOfTable(int table) { return table % 6 == 0 ? 40 : 6 + table % 5; }

// The table number seeds the generator, so repeated calls give the same text. The plain and the
// encrypted file of a table therefore hold equal rows.
std::string tableText(int table) {
  std::mt19937 random(static_cast<unsigned>(table));
  engine::json::Value rows = engine::json::Value::array();
  for (int i = 0; i < rowsOfTable(table); ++i) {
    // A number from 1 to 1000 followed by i % 25 zeros: 457 in row 3 becomes 457000, and row 24
    // has 24 zeros, far past 64 bits. Only the 40-row tables get that far, and from row 25 the
    // zeros start again at none.
    std::string cost = std::to_string(random() % 1000 + 1) + std::string(static_cast<std::size_t>(i % 25), '0');
    // Ids of different tables cannot meet, as no table has more than 40 rows: row 3 of table 2 is
    // 2003.
    rows.push_back({{"id", table * 1000 + i},
                    {"fieldId", 1},
                    {"level", i + 1},
                    {"cost", cost},
                    {"costType", "Gold"},
                    {"value", std::to_string(random())},
                    {"time", 1.5 + i},
                    {"nextIds", {i + 2, i + 3}},
                    {"prefabName", "Field/Stall_" + std::to_string(i)}});
  }
  return rows.dump();
}

// One temporary folder for the run's assets and data.
const std::filesystem::path& benchFolder() {
  // The lambda runs on the first call only. That call writes the files and sets both roots, so
  // whatever reads assets or save files must call benchFolder first.
  static const std::filesystem::path folder = [] {
    std::filesystem::path path = std::filesystem::temp_directory_path() / "harbour-bench-tables-db";
    // The folder's name is fixed, so files left by an earlier run are cleared before new ones are
    // written.
    std::filesystem::remove_all(path);
    for (int table = 0; table < kTables; ++table) {
      std::filesystem::path file = path / "assets/Table" / ("Bench" + std::to_string(table) + "Table.json");
      std::filesystem::create_directories(file.parent_path());
      // The stream is a temporary: it is flushed and closed at the end of the statement, before
      // anything reads the file.
      std::ofstream(file, std::ios::binary) << tableText(table);
      std::filesystem::path encrypted = path / "assets/Table" / ("Enc" + std::to_string(table) + "Table.txt");
      // This file lies in the same folder as the plain one, so the directory already exists.
      std::ofstream(encrypted, std::ios::binary) << Tamlib::AES::Encode(tableText(table), tableIv(), tableKey());
    }
    engine::Resources::setAssetsRoot(path / "assets");
    engine::DataFolder::setPath(path / "data");
    return path;
  }();
  return folder;
}

// These paths are relative to the assets root and leave out the .json or .txt ending that
// benchFolder gives the files.
std::string tablePath(int table) { return "Table/Bench" + std::to_string(table) + "Table"; }
std::string encryptedTablePath(int table) { return "Table/Enc" + std::to_string(table) + "Table"; }

// As the game starts: two tables at once, the others asynchronously, one per frame.
void loadAllTables(benchmark::State& state, bool encrypted) {
  // Called before the loop so that writing the files is not timed.
  benchFolder();
  const std::string iv = encrypted ? tableIv() : "";
  const std::string key = encrypted ? tableKey() : "";
  auto path = encrypted ? encryptedTablePath : tablePath;
  for (auto _ : state) {
    BenchTableManager manager;
    // Holds a share of each request until the iteration ends, while the loop below completes them.
    std::vector<std::shared_ptr<engine::ResourceRequest>> requests;
    manager.load<BenchTable>(0, path(0), iv, key);
    manager.load<BenchTable>(1, path(1), iv, key);
    for (int table = 2; table < kTables; ++table) {
      requests.push_back(manager.loadAsync<BenchTable>(table, path(table), iv, key));
    }
    // The work is done in the condition, which is why the body is empty; it goes on until the call
    // returns false.
    while (engine::Resources::completeNextRequest()) {
    }
    // The number of tables alone does not show that rows were read, so the last table is looked
    // into as well: table 35 should have 6 + 35 % 5 = 6 rows.
    if (manager.tableCount() != kTables || manager.getRowCount(kTables - 1) == 0) {
      state.SkipWithError("a table did not load");
    }
  }
  int rows = 0;
  for (int table = 0; table < kTables; ++table) rows += rowsOfTable(table);
  state.counters["rows"] = rows;
}

void BM_LoadAllTables(benchmark::State& state) { loadAllTables(state, false); }
BENCHMARK(BM_LoadAllTables)->Unit(benchmark::kMicrosecond);

void BM_LoadAllTablesEncrypted(benchmark::State& state) { loadAllTables(state, true); }
BENCHMARK(BM_LoadAllTablesEncrypted)->Unit(benchmark::kMicrosecond);

// The texts are encrypted before the loop, so only the decoding is timed, with no file read or
// JSON in it.
void BM_TablesPart_AesDecode(benchmark::State& state) {
  std::vector<std::string> texts;
  for (int table = 0; table < kTables; ++table) {
    texts.push_back(Tamlib::AES::Encode(tableText(table), tableIv(), tableKey()));
  }
  for (auto _ : state) {
    for (const std::string& text : texts) benchmark::DoNotOptimize(Tamlib::AES::Decode(text, tableIv(), tableKey()));
  }
}
BENCHMARK(BM_TablesPart_AesDecode)->Unit(benchmark::kMicrosecond);

// Reads the plain files only, the same ones that BM_LoadAllTables loads.
void BM_TablesPart_ReadFiles(benchmark::State& state) {
  benchFolder();
  for (auto _ : state) {
    for (int table = 0; table < kTables; ++table) {
      benchmark::DoNotOptimize(engine::Resources::loadTextAsset(tablePath(table)));
    }
  }
}
// Waiting for the disk costs no CPU time, so wall time decides the result and the number of
// iterations.
BENCHMARK(BM_TablesPart_ReadFiles)->Unit(benchmark::kMicrosecond)->UseRealTime();

// Times parsing and the filling of rows together, on texts already in memory.
void BM_TablesPart_Json(benchmark::State& state) {
  std::vector<std::string> texts;
  for (int table = 0; table < kTables; ++table) texts.push_back(tableText(table));
  for (auto _ : state) {
    for (const std::string& text : texts) {
      engine::json::Value rows = engine::json::parse(text);
      for (const engine::json::Value& element : rows) {
        // A new row for each element, so its strings and lists are allocated afresh as they are in
        // a table, instead of reusing the last row's memory.
        BenchRow row;
        engine::json::read(element, row, engine::json::KeyMode::Strict);
        benchmark::DoNotOptimize(row);
      }
    }
  }
}
BENCHMARK(BM_TablesPart_Json)->Unit(benchmark::kMicrosecond);

// --- Save records ---------------------------------------------------------------------

struct BenchEntry {
  int id = 0;
  int level = 1;
  int proudctLevel = 1;
  BigInteger stock;
  bool isActivated = false;
  std::string startTime;
  float rate = 0;
  template <class Visitor>
  void describe(Visitor& v) {
    v("id", id);
    v("level", level);
    v("proudctLevel", proudctLevel);
    v("stock", stock);
    v("isActivated", isActivated);
    v("startTime", startTime);
    v("rate", rate);
  }
};

// One class stands in for all the records; they differ only in name and in how many entries
// SaveFixture puts in datas.
class BenchDB : public Tamlib::Database::Database {
 public:
  BigInteger gold;
  int gem = 0;
  engine::OrderedMap<int, BenchEntry> datas;
  template <class Visitor>
  void describe(Visitor& v) {
    Database::describe(v);
    v("gold", gold);
    v("gem", gem);
    v("datas", datas);
  }
};

// The name is the key a record is registered and looked up under, and BM_SavePart_Write builds its
// file name from it. With 0 entries a record still has its gold and gem.
struct RecordSize {
  const char* name;
  int entries;
};
// The 18 records with entry counts like a mid-game harbour's.
constexpr RecordSize kRecords[] = {
    {"User", 0},       {"Setting", 0},      {"CorePlay", 5},  {"Manager", 60},     {"Dock", 3},
    {"Stall", 30},     {"FishingSpot", 24}, {"Delivery", 12}, {"Deco", 40},        {"Prestige", 3},
    {"ProfitBoost", 4}, {"AdsTimer", 12},   {"Attendance", 7}, {"OfflineReward", 1}, {"LinearQuest", 20},
    {"Tutorial", 30},  {"Booster", 6},      {"Goods", 20}};

class BenchDatabaseManager : public Tamlib::Database::DatabaseManagerBase {
 public:
  void initialize(eMode newMode, std::string key, std::string iv) override {
    // The base takes over the mode, key and IV first; the records are then registered, which has
    // to happen before loadOrCreate and getDB can find them.
    DatabaseManagerBase::initialize(newMode, std::move(key), std::move(iv));
    for (const RecordSize& record : kRecords) addDBInfo<BenchDB>(record.name);
  }
};

// Keeps the same records at each stage of a save: objects, JSON, encrypted text and the bytes
// under its Base64. Each part benchmark starts from the stage it needs, so the steps before it are
// not in its time.
struct SaveFixture {
  std::string key = randomBase64(32);
  std::string iv = randomBase64(16);
  BenchDatabaseManager manager;
  std::vector<std::string> jsonTexts;
  std::vector<std::string> cipherTexts;
  std::vector<std::string> cipherBytes;  // the AES output before Base64

  SaveFixture() {
    // Sets the data folder, so it must come before the manager loads or creates its files.
    benchFolder();
    manager.initialize(BenchDatabaseManager::eMode::File, key, iv);
    manager.loadOrCreate();
    for (const RecordSize& size : kRecords) {
      BenchDB& record = *manager.getDB<BenchDB>(size.name);
      // This value and the stock below are both larger than 64 bits can hold, so writing them
      // exercises real big-number conversion.
      record.gold = BigInteger("123456789012345678901234567890");
      record.gem = 1500;
      for (int i = 0; i < size.entries; ++i) {
        BenchEntry entry;
        // Entries are keyed by this id, so it has to differ within a record: 100, 101 and so on.
        entry.id = 100 + i;
        entry.level = 25 + i;
        entry.proudctLevel = 10 + i;
        entry.stock = BigInteger("98765432109876543210");
        entry.isActivated = i % 2 == 0;
        entry.startTime = "2024-05-01T09:30:00.5+09:00";
        entry.rate = 1.25f;
        record.datas.add(entry.id, entry);
      }
      // The three lists grow together in the order of kRecords, so one index means the same record
      // in each of them. BM_SavePart_Write relies on this.
      jsonTexts.push_back(engine::json::dump(engine::json::write(record)));
      cipherTexts.push_back(*Tamlib::AES::tryEncode(jsonTexts.back(), iv, key));
      cipherBytes.push_back(*engine::base64Decode(cipherTexts.back()));
    }
  }
};

// Built by the first save benchmark that runs and shared by the rest, each of which fetches it
// before its loop.
SaveFixture& saveFixture() {
  static SaveFixture fixture;
  return fixture;
}

// Adds up the encrypted texts held in memory; the files on disk are not measured.
void reportBytes(benchmark::State& state) {
  std::size_t bytes = 0;
  for (const std::string& text : saveFixture().cipherTexts) bytes += text.size();
  state.counters["fileBytes"] = static_cast<double>(bytes);
}

// The whole path, to be compared with the sum of the parts below. The records do not change
// between iterations.
void BM_SaveAllRecords(benchmark::State& state) {
  SaveFixture& fixture = saveFixture();
  for (auto _ : state) fixture.manager.saveAll();
  reportBytes(state);
}
BENCHMARK(BM_SaveAllRecords)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_SavePart_JsonDump(benchmark::State& state) {
  SaveFixture& fixture = saveFixture();
  for (auto _ : state) {
    for (const RecordSize& size : kRecords) {
      // Two steps are timed here: write builds the JSON value from the record, and dump turns it
      // into text.
      benchmark::DoNotOptimize(engine::json::dump(engine::json::write(*fixture.manager.getDB<BenchDB>(size.name))));
    }
  }
}
BENCHMARK(BM_SavePart_JsonDump)->Unit(benchmark::kMicrosecond);

// Starts from the finished JSON, so building that text is not part of the time.
void BM_SavePart_AesWithBase64(benchmark::State& state) {
  SaveFixture& fixture = saveFixture();
  for (auto _ : state) {
    for (const std::string& json : fixture.jsonTexts) {
      benchmark::DoNotOptimize(Tamlib::AES::tryEncode(json, fixture.iv, fixture.key));
    }
  }
}
BENCHMARK(BM_SavePart_AesWithBase64)->Unit(benchmark::kMicrosecond);

void BM_SavePart_Base64(benchmark::State& state) {
  SaveFixture& fixture = saveFixture();
  for (auto _ : state) {
    // The input is the encrypted text decoded back to bytes, so this is the Base64 share of the
    // benchmark above.
    for (const std::string& bytes : fixture.cipherBytes) benchmark::DoNotOptimize(engine::base64Encode(bytes));
  }
}
BENCHMARK(BM_SavePart_Base64)->Unit(benchmark::kMicrosecond);

void BM_SavePart_Write(benchmark::State& state) {
  SaveFixture& fixture = saveFixture();
  for (auto _ : state) {
    for (std::size_t i = 0; i < fixture.cipherTexts.size(); ++i) {
      // The name and the text are paired by index, so Stall's text goes to StallDB.sav. Later
      // iterations replace the same files.
      engine::Files::writeAtomically(engine::DataFolder::file(std::string(kRecords[i].name) + "DB.sav"),
                                     fixture.cipherTexts[i]);
    }
  }
  reportBytes(state);
}
// Wall time again, because writing to disk is mostly waiting.
BENCHMARK(BM_SavePart_Write)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
