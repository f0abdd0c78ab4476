/*
 * Lets table tests write JSON text to disk and load it the way a table loads any resource. SetUp
 * makes the temporary folder the assets root and put writes files below it; a load then fills each
 * row through describe, which pairs column names with members, and calls initialize on it.
 * Requests still waiting at the end are completed in TearDown before the built-in root comes back.
 */
#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/base/BigInteger.h"
#include "engine/base/EnumNames.h"
#include "framework/data/Table.h"
#include "framework/data/TableManager.h"
#include "tests/support/TempDir.h"

// A row class with one column of each kind, its table, and a manager over a temporary
// assets folder.
namespace table_fixture {

enum class eKind { None = 0, Fish = 1, Ship = 2 };
inline constexpr engine::EnumEntry<eKind> eKindNames[] = {
    {eKind::None, "None"}, {eKind::Fish, "Fish"}, {eKind::Ship, "Ship"}};
// The parameter selects this overload by its type; its value is not used.
constexpr std::span<const engine::EnumEntry<eKind>> enumEntries(eKind) { return eKindNames; }

class StallRow : public Tamlib::TableRow {
 public:
  int fieldId() const { return m_fieldId; }
  const BigInteger& cost() const { return m_cost; }
  eKind kind() const { return m_kind; }
  const std::vector<int>& nextIds() const { return m_nextIds; }
  const std::string& name() const { return m_name; }
  // Derived in initialize.
  int fieldKey() const { return m_fieldKey; }

  // Needs the columns to be filled already. The key is unique only for ids from 0 to 999: field 1
  // with id 1004 gives 2004, and so does field 2 with id 4.
  void initialize() override { m_fieldKey = m_fieldId * 1000 + id(); }

  template <class Visitor>
  void describe(Visitor& v) {
    // Adds the base class's columns. A key in the JSON that no column matches fails the whole
    // load, so a new member has to be listed here too.
    Tamlib::TableRow::describe(v);
    v("fieldId", m_fieldId);
    v("cost", m_cost);
    v("kind", m_kind);
    v("nextIds", m_nextIds);
    v("name", m_name);
  }

 private:
  int m_fieldId = 0;
  BigInteger m_cost;
  eKind m_kind = eKind::None;
  std::vector<int> m_nextIds;
  std::string m_name;
  int m_fieldKey = 0;
};

class OtherRow : public Tamlib::TableRow {
 public:
  template <class Visitor>
  void describe(Visitor& v) {
    Tamlib::TableRow::describe(v);
  }
};

class StallTable : public Tamlib::Table<StallRow> {
 public:
  int loadDoneCount = 0;
  void loadDone() override { ++loadDoneCount; }
};

class OtherTable : public Tamlib::Table<OtherRow> {};

class TestTableManager : public Tamlib::TableManager<TestTableManager> {
 public:
  TestTableManager() = default;
};

class TableTest : public testing::Test {
 protected:
  void SetUp() override { engine::Resources::setAssetsRoot(dir.path()); }
  void TearDown() override {
    // The condition does the work: each turn completes one request, until none is left.
    while (engine::Resources::completeNextRequest()) {
    }
    engine::Resources::setAssetsRoot(engine::Resources::builtInAssetsRoot());
  }
  void put(const std::string& resourcePath, const std::string& text) {
    // Resource paths carry no extension, so "Table/A" becomes Table/A.json below the root.
    std::filesystem::path file = dir.path() / (resourcePath + ".json");
    std::filesystem::create_directories(file.parent_path());
    // The temporary stream closes at the end of the statement, so the file is complete before a
    // load reads it. Binary mode keeps the bytes as given.
    std::ofstream(file, std::ios::binary) << text;
  }
  testing_support::TempDir dir;
};

}  // namespace table_fixture
