#include "app/startup/HarbourOptions.h"

#include <charconv>
#include <cmath>
#include <string_view>

namespace {

constexpr std::string_view kQuitAfter = "--quit-after";
constexpr std::string_view kFolderOptions[] = {"--data-dir", "--assets", "--saved-games-dir"};

std::optional<double> parseSeconds(std::string_view text) {
  double seconds = 0.0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seconds);
  if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(seconds) || seconds <= 0.0) {
    return std::nullopt;
  }
  return seconds;
}

}  // namespace

HarbourOptions HarbourOptions::parse(int argc, const char* const* argv) {
  HarbourOptions options;
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    std::optional<std::string_view> quitAfter;
    if (argument == kQuitAfter) {
      if (i + 1 >= argc) {
        options.error = "--quit-after needs a number of seconds";
        return options;
      }
      quitAfter = argv[++i];
    } else if (argument.starts_with(kQuitAfter) && argument.size() > kQuitAfter.size() &&
               argument[kQuitAfter.size()] == '=') {
      quitAfter = argument.substr(kQuitAfter.size() + 1);
    }
    if (quitAfter) {
      options.quitAfterSeconds = parseSeconds(*quitAfter);
      if (!options.quitAfterSeconds) {
        options.error = "--quit-after needs a number of seconds above 0, not '" + std::string(*quitAfter) + "'";
        return options;
      }
      continue;
    }
    bool folderOption = false;
    for (std::string_view option : kFolderOptions) {
      if (argument == option) {
        ++i;  // its value
        folderOption = true;
      } else if (argument.starts_with(option) && argument.size() > option.size() && argument[option.size()] == '=') {
        folderOption = true;
      }
    }
    if (folderOption) continue;
    options.error = "unknown argument '" + std::string(argument) + "'";
    return options;
  }
  return options;
}
