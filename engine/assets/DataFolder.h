#pragma once

#include <filesystem>
#include <optional>

namespace engine {

// The app's persistent data folder, where saves and preferences live. Resolved on first use:
// the folder set by `--data-dir` (setPath), else $HARBOUR_DATA_DIR, else
// $XDG_DATA_HOME/harbour, else ~/.local/share/harbour. Created when first asked for; then the
// temporary files of saves that a crash cut short are removed from it (logged).
class DataFolder {
 public:
  static const std::filesystem::path& path();
  // Pins the folder (the `--data-dir` option, tests); none resolves it again from the
  // environment on next use.
  static void setPath(std::optional<std::filesystem::path> folder);
  // `name` inside the data folder.
  static std::filesystem::path file(std::string_view name) { return path() / name; }
};

}  // namespace engine
