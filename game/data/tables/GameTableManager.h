#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/ResourceRequest.h"
#include "framework/data/TableManager.h"
#include "game/data/tables/MissingRowLog.h"
#include "game/data/tables/eConfig.h"
#include "game/data/tables/eTable.h"

#include "engine/objects/MonoBehaviour.h"
#include "engine/objects/Ref.h"

namespace engine {
class Routine;
}

// The game's design tables under their eTable keys. The String and Language tables load at
// once at the first scene (loadStringTable); the other 34 load asynchronously in a fixed
// order (initialize), and the done callback runs once the last of them, the Booster table,
// is in. Lookups of rows that are not there log the table and the key once.
class GameTableManager : public Tamlib::TableManager<GameTableManager> {
 public:
  GameTableManager() = default;

  // One table of the catalogue: its key and its asset path.
  struct CatalogueEntry {
    eTable key;
    std::string path;
  };
  // All 36 tables in eTable order.
  static const std::vector<CatalogueEntry>& catalogue();
  // "Table/" + name + "Table".
  static const std::string& assetPath(eTable key);

  // Loads the String and then the Language table synchronously, then chooses the app
  // language (chooseAppLanguage) now that the Language table says which languages can be
  // shown. A duplicate id or language leaves the error to the caller, and isStringLoaded
  // stays false.
  void loadStringTable();

  // Stores both callbacks and starts the asynchronous load as a routine of `routineHost`
  // (the scene's manager component, which lives as long as the load).
  void initialize(engine::MonoBehaviour& routineHost, LoadingCallback loadingCallback,
                  LoadDoneCallback loadDoneCallback);
  // Starts the asynchronous load on the routine host given to initialize; without one (the
  // plain initialize) it logs an error and loads nothing.
  void load() override;

  bool isLoaded() const { return m_isLoaded; }
  bool isStringLoaded() const { return m_isStringLoaded; }

  // The table under `key` as a T (null when it is not a T); an unregistered key throws
  // Tamlib::TableKeyNotFound.
  template <class T>
  T* getTable(eTable key) const {
    return TableManager::getTable<T>(static_cast<int>(key));
  }
  template <class T>
  T* getTable(int key) const {
    return TableManager::getTable<T>(key);
  }

  // The row `row` of the table under `key` as a T; null (logged once) when absent. An
  // unregistered key throws Tamlib::TableKeyNotFound.
  template <class T>
  const T* getRow(eTable key, int row) const {
    const T* found = TableManager::getRow<T>(static_cast<int>(key), row);
    if (!found) MissingRowLog::report(key, row);
    return found;
  }
  template <class T>
  const T* getRow(int key, int row) const {
    return getRow<T>(static_cast<eTable>(key), row);
  }

  // The row for callers that use it without a test: an empty row of T, with every column at
  // its default, when the row or its table is missing (logged once). Never throws.
  template <class T>
  const T& getRowOrEmpty(eTable key, int row) const;

  // The Resource row's path joined with its file name; "" (logged) when there is no row.
  std::string getResourceFullPath(int resourceId) const;
  // The Resource row's file name; "" (logged) when there is no row.
  std::string getResourceFileName(int resourceId) const;

  // The Config row's value, read as text, int or float; "", 0 or 0.0 (logged once) when the
  // Config table or the row is missing.
  std::string getConfigStringValue(eConfig id) const;
  int getConfigIntValue(eConfig id) const;
  float getConfigFloatValue(eConfig id) const;

  // Whether a table is registered under `key`.
  bool isRegistered(eTable key) const;

 private:
  template <class T>
  void load(eTable key, std::string_view filename);
  template <class T>
  std::shared_ptr<engine::ResourceRequest> loadAsync(eTable key, std::string_view filename);

  struct AsyncStep {
    eTable key;
    std::shared_ptr<engine::ResourceRequest> (GameTableManager::*loader)(eTable, std::string_view);
  };

  // Issues the 34 asynchronous requests in the catalogue's order.
  std::vector<std::shared_ptr<engine::ResourceRequest>> startAsyncLoads();
  // Ends the asynchronous load: every table of the catalogue is checked, then done.
  void finishAsyncLoad();
  engine::Routine coLoad();

  bool m_isLoaded = false;
  bool m_isStringLoaded = false;
  engine::Ref<engine::MonoBehaviour> m_routineHost;
};

template <class T>
const T& GameTableManager::getRowOrEmpty(eTable key, int row) const {
  static const T empty{};
  if (!isRegistered(key)) {
    MissingRowLog::report(key, row);
    return empty;
  }
  const T* found = getRow<T>(key, row);
  return found ? *found : empty;
}
