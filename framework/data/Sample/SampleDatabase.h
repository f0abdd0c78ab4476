#pragma once

#include <memory>
#include <span>
#include <string>

#include "engine/base/EnumNames.h"
#include "engine/base/OrderedMap.h"
#include "framework/data/Database.h"

// A two-record example of the save-record framework; nothing in the game uses it.
namespace Tamlib::Database::Sample {

enum class eDB { SamplePlay = 0, SampleSetting = 1 };
inline constexpr engine::EnumEntry<eDB> eDBNames[] = {{eDB::SamplePlay, "SamplePlay"},
                                                      {eDB::SampleSetting, "SampleSetting"}};
constexpr std::span<const engine::EnumEntry<eDB>> enumEntries(eDB) { return eDBNames; }

class SampleDatabase : public Database {};

class SamplePlayDB : public SampleDatabase {
 protected:
  void onDeserializeDone() override {}
};

class SampleSettingDB : public SampleDatabase {
 protected:
  void onDeserializeDone() override {}
};

// Every record under its name, each headed by the "$type" of its class.
class CloudData {
 public:
  engine::OrderedMap<std::string, std::unique_ptr<Database>> datas;

  template <class Visitor>
  void describe(Visitor& v) {
    v("datas", datas);
  }
};

}  // namespace Tamlib::Database::Sample
