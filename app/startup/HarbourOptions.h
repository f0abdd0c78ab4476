#pragma once

#include <optional>
#include <string>

// The `harbour` program's own options; the folder options (`--data-dir`, `--assets`,
// `--saved-games-dir`) are the engine's and are left for it.
//
//   --quit-after <seconds>   quit, as on SIGTERM, after that many real seconds (> 0)
struct HarbourOptions {
  std::optional<double> quitAfterSeconds;
  // Set when the arguments cannot be used: what is wrong, for the usage message.
  std::string error;

  static HarbourOptions parse(int argc, const char* const* argv);
};
