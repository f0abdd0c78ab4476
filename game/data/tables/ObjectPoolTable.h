#pragma once

#include <string>

#include <vector>

#include "framework/data/PoolSettings.h"
#include "framework/data/Table.h"
#include "framework/data/TableRow.h"

// One object pool created at start-up.
class ObjectPoolRow : public Tamlib::TableRow {
 public:
  const std::string& path() const { return m_path; }
  const std::string& fileName() const { return m_fileName; }
  // The folder joined with the file name; the file name alone when the folder is empty.
  std::string fullPath() const;
  int initCount() const { return m_initCount; }
  int maxCount() const { return m_maxCount; }
  bool isUi() const { return m_isUi; }

  template <class Visitor>
  void describe(Visitor& v) {
    Tamlib::TableRow::describe(v);
    v("path", m_path);
    v("fileName", m_fileName);
    v("initCount", m_initCount);
    v("maxCount", m_maxCount);
    v("isUi", m_isUi);
  }

 private:
  std::string m_path;      // folder of the pooled template in the resources
  std::string m_fileName;  // its file name
  int m_initCount = 0;     // copies made when the pool is created
  int m_maxCount = 0;      // most copies the pool holds; -1: no limit
  bool m_isUi = false;     // true for a pool of UI objects
};

class ObjectPoolTable : public Tamlib::Table<ObjectPoolRow> {
 public:
  // The pools of the registered ObjectPool table in table order, as the game pool manager
  // creates them (GamePoolManager::setTablePools); none (logged) without the table.
  static std::vector<PoolSettings::Pool> gamePools();
};
