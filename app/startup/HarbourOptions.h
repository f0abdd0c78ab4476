#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// The `harbour` program's own options; the folder options (`--data-dir`, `--assets`,
// `--saved-games-dir`) are the engine's and are left for it. Usage is the text `--help`
// prints.
struct HarbourOptions {
  enum class Screen {
    // A window when a desktop is there, else headless.
    Auto,
    Window,
    Headless,
  };

  Screen screen = Screen::Auto;
  std::optional<double> quitAfterSeconds;
  // --screenshot FILE, with the frames drawn before it is taken (--frames N, 1 unless told).
  std::optional<std::filesystem::path> screenshot;
  int frames = 1;
  std::optional<std::filesystem::path> script;
  bool help = false;
  // Set when the arguments cannot be used: what is wrong, for the usage message.
  std::string error;

  static HarbourOptions parse(int argc, const char* const* argv);
  static std::string_view usage();
};
