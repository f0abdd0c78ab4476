#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

// What the fuzz targets share, set up once per process by start(): the shipped design tables
// (assets/), a data folder of the process's own in the temporary folder (removed at exit), a
// pinned tamper-resistant clock and local offset so that a run can be repeated, the engine
// log silenced (the loaders log every bad input they meet), and a file system whose fsync
// returns at once: a sync per input would slow the search a hundredfold, and what a sync
// promises is not what these targets look for.
class FuzzEnvironment {
 public:
  static void start();

  // Empties the data folder, so that one input's files (copies kept aside, saves) never meet
  // the next input.
  static void clearDataFolder();

  // A fixed Base64 AES key and IV for the targets' own encryption.
  static const std::string& key();
  static const std::string& iv();

  // The input as text.
  static std::string_view text(const std::uint8_t* data, std::size_t size) {
    return std::string_view(reinterpret_cast<const char*>(data), size);
  }
};
