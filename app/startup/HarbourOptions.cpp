/*
 * Turns the command line into a HarbourOptions in one pass from left to right. An argument is
 * tried as a flag, then as an option with a value, then as a folder option, and one that matches
 * nothing ends the parse. The first error stops the pass and comes back in `error`, beside
 * whatever fields were already filled, so a caller has to look at `error` before using the rest.
 * Rules that need the whole command line, such as --frames without --screenshot, are checked after
 * the last argument, so the order of those options does not matter.
 */
#include "app/startup/HarbourOptions.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace {

// Listed only so that parse() can step over them and their values; nothing about them is stored
// here. A folder option missing from this list would be reported as an unknown argument.
constexpr std::string_view kFolderOptions[] = {"--data-dir", "--assets", "--saved-games-dir"};
// A name added here needs its own branch in apply(), whose last branch takes whatever is left as
// the script's path.
constexpr std::string_view kValueOptions[] = {"--quit-after", "--screenshot", "--frames", "--script"};

std::optional<double> parseSeconds(std::string_view text) {
  double seconds = 0.0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seconds);
  // The whole text has to be a number: "5s" stops at the 's' and is refused. from_chars also reads
  // "inf" and "nan" without an error, hence the isfinite test.
  if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(seconds) || seconds <= 0.0) {
    return std::nullopt;
  }
  return seconds;
}

std::optional<int> parseCount(std::string_view text) {
  int count = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), count);
  // "2.5" stops at the '.' and is refused, and a number too large for an int comes back as an
  // error instead of wrapping round.
  if (error != std::errc() || end != text.data() + text.size() || count <= 0) return std::nullopt;
  return count;
}

// "--name value" or "--name=value": whether `argument` is `option`, with its value.
bool matches(std::string_view option, std::string_view argument, std::optional<std::string_view>& inline_value) {
  // `inline_value` stays unset here, which tells parse() to take the next argument as the value.
  if (argument == option) return true;
  // The '=' has to follow the name directly, so "--framesync" is not taken for "--frames". In
  // "--frames=8" the name is 8 characters long and the value starts at index 9. "--frames=" gives
  // a value that is set but empty, so the next argument is not used in its place.
  if (argument.starts_with(option) && argument.size() > option.size() && argument[option.size()] == '=') {
    inline_value = argument.substr(option.size() + 1);
    return true;
  }
  return false;
}

// Reads one option and its value; the reason when it cannot be used.
std::string apply(std::string_view option, std::string_view value, HarbourOptions& options) {
  if (option == "--quit-after") {
    options.quitAfterSeconds = parseSeconds(value);
    if (!options.quitAfterSeconds) return "--quit-after needs a number of seconds above 0, not '" + std::string(value) + "'";
  } else if (option == "--frames") {
    const std::optional<int> frames = parseCount(value);
    if (!frames) return "--frames needs a whole number above 0, not '" + std::string(value) + "'";
    // Only the two file options can get here with an empty value, since the number parsers above
    // already refuse an empty text.
    options.frames = *frames;
  } else if (value.empty()) {
    return std::string(option) + " needs a file";
  } else if (option == "--screenshot") {
    options.screenshot = std::filesystem::path(value);
  } else {
    options.script = std::filesystem::path(value);
  }
  // An empty reason means that the value was taken.
  return {};
}

// Runs on the finished options. A screenshot goes with Headless and with Auto; only an explicit
// --window rules it out.
std::string checkCombination(const HarbourOptions& options) {
  if (options.screenshot && options.script) return "--screenshot and --script cannot be used together";
  if (options.screenshot && options.screen == HarbourOptions::Screen::Window) {
    return "--screenshot draws off-screen, without --window";
  }
  return {};
}

}  // namespace

HarbourOptions HarbourOptions::parse(int argc, const char* const* argv) {
  HarbourOptions options;
  bool framesGiven = false;
  // Starts at 1, as argv[0] is the program's name.
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    if (argument == "--help" || argument == "-h") {
      // The pass goes on after this, so `help` and `error` can both be set when a later argument
      // is wrong.
      options.help = true;
      continue;
    }
    if (argument == "--window" || argument == "--headless") {
      const Screen screen = argument == "--window" ? Screen::Window : Screen::Headless;
      // Repeating the same flag is fine. Only a screen already chosen, and different from this
      // one, is a conflict.
      if (options.screen != Screen::Auto && options.screen != screen) {
        options.error = "--window and --headless cannot be used together";
        return options;
      }
      options.screen = screen;
      continue;
    }
    bool known = false;
    // There is no break after a match. `argument` still views the text it was set to even when `i`
    // moves on to the value, so the remaining names are compared with the option itself and do not
    // match.
    for (std::string_view option : kValueOptions) {
      std::optional<std::string_view> value;
      if (!matches(option, argument, value)) continue;
      known = true;
      if (!value) {
        // The option is the last argument, so there is no value to read: "--frames" at the end of
        // the line stops here.
        if (i + 1 >= argc) {
          options.error = std::string(option) + (option == "--quit-after" ? " needs a number of seconds"
                                                 : option == "--frames"   ? " needs a number of frames"
                                                                          : " needs a file");
          return options;
        }
        value = argv[++i];
      }
      // Kept apart from `frames`, whose default of 1 cannot tell "--frames 1" from no --frames at
      // all.
      framesGiven = framesGiven || option == "--frames";
      options.error = apply(option, *value, options);
      if (!options.error.empty()) return options;
    }
    if (known) continue;
    for (std::string_view option : kFolderOptions) {
      std::optional<std::string_view> value;
      if (!matches(option, argument, value)) continue;
      known = true;
      // "--assets DIR" takes up two arguments and "--assets=DIR" one. Without the step, DIR would
      // be read next and refused as unknown. When the option comes last, `i` passes argc and the
      // loop simply ends.
      if (!value) ++i;  // its value
    }
    if (known) continue;
    options.error = "unknown argument '" + std::string(argument) + "'";
    return options;
  }
  if (framesGiven && !options.screenshot) {
    options.error = "--frames counts the frames before a --screenshot";
    return options;
  }
  options.error = checkCombination(options);
  return options;
}

// The view is of a string literal, so it stays valid for the whole run. The raw string is printed
// with its line breaks and spaces as they stand, and nothing ties it to the option tables above,
// so a new option has to be added in both places.
std::string_view HarbourOptions::usage() {
  return R"(usage: harbour [options]

Runs the game from its first scene: in a window when a desktop is there, else headless.

  --window               open a window (the game's 1080 x 1920 screen, scaled to fit the
                         desktop): the mouse taps and holds, drags and the wheel move the
                         camera, Escape is the back key, closing the window quits, minimising
                         it sends the game to the background
  --headless             no window: one status line every 5 seconds (gold, hearts, gems,
                         profit per minute, the open windows)
  --screenshot FILE      draw off-screen, without a display, and write the last of
  --frames N             N frames (1 unless told, 1/64 s of game time each) as a PNG
  --script FILE          replay the timed input of FILE (in a window or headless), then quit;
                         one command a line, '#' starts a comment:
                           tap X Y | tap BUTTON          a tap at a screen point (pixels from
                                                         the bottom-left) or on a button
                           hold X Y SECONDS | hold BUTTON SECONDS
                           drag X1 Y1 X2 Y2 [SECONDS]    a finger moved from one point to the
                                                         other (0.25 s unless told), lifted
                           back                          the back key
                           wait SECONDS                  the game runs on
                           fast-forward MINUTES          the game runs on, as fast as it can
                           background | foreground       leave the app and come back
                           clock YYYY-MM-DD HH:MM[:SS]   set the device's clock (first line:
                                                         the time the game starts at)
                           quit
                         a line that cannot be read or run stops the script with its number
  --quit-after SECONDS   quit, as on SIGTERM, after that many real seconds
  --data-dir FOLDER      the player's data (else $HARBOUR_DATA_DIR, else
                         $XDG_DATA_HOME/harbour)
  --assets FOLDER        the game's assets (else the repository's assets/)
  --saved-games-dir FOLDER   the cloud copy's storage (else SavedGames/ in the data folder)
  --help                 this text

SIGINT and SIGTERM quit with every record saved; SIGUSR1 sends the game to the background
and SIGUSR2 brings it back.
)";
}
