/*
 * Answers picture queries from one process-wide optional set of tables, guarded by a mutex. No
 * tables at all makes a query throw, while tables without rows give an empty list.
 */
#include "engine/services/MediaStore.h"

#include <mutex>
#include <stdexcept>

namespace engine {

namespace {

std::mutex& storeMutex() {
  static std::mutex mutex;
  return mutex;
}

std::optional<MediaStore::Tables>& store() {
  static std::optional<MediaStore::Tables> tables;
  return tables;
}

}  // namespace

std::vector<std::string> MediaStore::imagePaths(ImageTable table) {
  std::lock_guard lock(storeMutex());
  if (!store()) throw std::runtime_error("This device has no media store");
  return table == ImageTable::External ? store()->external : store()->internal;
}

void MediaStore::setTables(std::optional<Tables> tables) {
  std::lock_guard lock(storeMutex());
  store() = std::move(tables);
}

}  // namespace engine
