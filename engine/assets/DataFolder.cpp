/*
 * Resolves the data folder on first use and caches it, creating it, clearing stale temporaries and
 * telling Application the path. A pinned folder wins over the environment.
 */
#include "engine/assets/DataFolder.h"

#include <cstdlib>
#include <system_error>

#include "engine/assets/Files.h"
#include "engine/base/Log.h"
#include "engine/runtime/Application.h"

namespace engine {

namespace {

std::optional<std::filesystem::path> pinned;
std::optional<std::filesystem::path> resolved;

std::filesystem::path fromEnvironment() {
  auto variable = [](const char* name) -> const char* {
    const char* value = std::getenv(name);
    // A variable set to an empty string counts as unset, so the next choice is tried.
    return value && *value ? value : nullptr;
  };
  if (const char* folder = variable("HARBOUR_DATA_DIR")) return folder;
  if (const char* xdg = variable("XDG_DATA_HOME")) return std::filesystem::path(xdg) / "harbour";
  if (const char* home = variable("HOME")) return std::filesystem::path(home) / ".local/share/harbour";
  return std::filesystem::current_path() / "harbour-data";
}

}  // namespace

const std::filesystem::path& DataFolder::path() {
  if (!resolved) {
    resolved = pinned ? *pinned : fromEnvironment();
    std::error_code error;
    std::filesystem::create_directories(*resolved, error);
    // A failure is only logged: the path is still cached and returned, and creation is not tried
    // again until setPath() clears the cache.
    if (error) Log::error("Could not create the data folder " + resolved->string() + ": " + error.message());
    // A save cut short by a crash leaves its temporary file behind; nothing else removes it.
    Files::removeStaleTemporaries(*resolved);
    Application::setPersistentDataPath(resolved->string());
  }
  return *resolved;
}

void DataFolder::setPath(std::optional<std::filesystem::path> folder) {
  pinned = std::move(folder);
  // Dropping the cache makes the next path() call repeat the whole setup for the new folder.
  resolved.reset();
}

}  // namespace engine
