/*
 * Reads a script of one command per line into a list of commands, or into an error that names the
 * line. The text is cut into lines, blank lines and comments are dropped, and each remaining line
 * is split into words and checked by command name. The helpers report failure as a reason text,
 * where an empty string means success. The first bad line ends the reading and discards the
 * commands before it.
 */
#include "app/player/HarbourScript.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <optional>
#include <sstream>

#include "engine/base/DateTime.h"

namespace {

using Command = HarbourScript::Command;
using Kind = Command::Kind;

// The carriage return counts as a blank because lines are cut at the newline alone; a file with
// Windows line ends then reads the same.
constexpr std::string_view Blanks = " \t\r";
constexpr double DefaultDragSeconds = 0.25;

// The words are views into the line, so they are valid only while the script's text is.
std::vector<std::string_view> words(std::string_view line) {
  std::vector<std::string_view> found;
  std::size_t at = line.find_first_not_of(Blanks);
  while (at != std::string_view::npos) {
    const std::size_t end = line.find_first_of(Blanks, at);
    found.push_back(line.substr(at, end == std::string_view::npos ? std::string_view::npos : end - at));
    at = end == std::string_view::npos ? end : line.find_first_not_of(Blanks, end);
  }
  return found;
}

std::string_view trim(std::string_view text) {
  const std::size_t first = text.find_first_not_of(Blanks);
  // An all-blank text must leave here, as substr would throw on a start of npos.
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(Blanks) - first + 1);
}

std::optional<double> number(std::string_view word) {
  double value = 0.0;
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
  // The whole word must be used up, so "1.5s" is refused though it starts with a number.
  // from_chars also accepts "inf" and "nan", which the last test turns away.
  if (error != std::errc() || end != word.data() + word.size() || !std::isfinite(value)) return std::nullopt;
  return value;
}

// Reads one line into `command`; the reason when it cannot.
std::string read(std::string_view line, Command& command) {
  const std::vector<std::string_view> parts = words(line);
  // Needs at least one word; parse passes over blank lines before calling.
  const std::string_view name = parts.front();
  const std::size_t arguments = parts.size() - 1;
  // Checks a length of time and stores it in the command's seconds only when it is good.
  auto positive = [&](std::string_view word, std::string_view what) -> std::string {
    const std::optional<double> value = number(word);
    if (!value || *value <= 0.0) return std::string(what) + " must be a number above 0, not '" + std::string(word) + "'";
    command.seconds = *value;
    return {};
  };
  // Tap and hold name a button or give a point; what follows them is left to the caller.
  auto target = [&](std::size_t trailing) -> std::string {
    // Callers check the argument count first, as this unsigned subtraction would wrap if there
    // were fewer than `trailing`. For "hold 100 200 1.5" it is 3 - 1 = 2, so a point is read.
    const std::size_t given = arguments - trailing;
    // A lone number is not taken as a button name: "tap 5" falls through to the message at the
    // end.
    if (given == 1 && !number(parts[1])) {
      command.button = parts[1];
      return {};
    }
    if (given == 2) {
      const std::optional<double> x = number(parts[1]);
      const std::optional<double> y = number(parts[2]);
      if (!x || !y || *x < 0.0 || *y < 0.0) {
        return "the point must be two numbers of 0 or more, not '" + std::string(parts[1]) + " " +
               std::string(parts[2]) + "'";
      }
      command.point = {static_cast<float>(*x), static_cast<float>(*y)};
      return {};
    }
    return "'" + std::string(name) + "' takes a button name or a point (x y)" +
           (trailing ? std::string(" and then seconds") : std::string());
  };
  auto bare = [&](Kind kind) -> std::string {
    command.kind = kind;
    return arguments == 0 ? std::string() : "'" + std::string(name) + "' takes nothing after it";
  };

  if (name == "tap") {
    command.kind = Kind::Tap;
    if (arguments < 1 || arguments > 2) return "'tap' takes a button name or a point (x y)";
    return target(0);
  }
  if (name == "hold") {
    command.kind = Kind::Hold;
    if (arguments < 2 || arguments > 3) return "'hold' takes a button name or a point (x y) and then seconds";
    // The target is read first, so when both parts are wrong its reason is the one reported.
    if (std::string reason = target(1); !reason.empty()) return reason;
    return positive(parts.back(), "the seconds held");
  }
  if (name == "drag") {
    command.kind = Kind::Drag;
    if (arguments != 4 && arguments != 5) return "'drag' takes two points (x1 y1 x2 y2) and then, if wanted, seconds";
    float coordinates[4] = {};
    for (std::size_t i = 0; i < 4; ++i) {
      const std::optional<double> value = number(parts[i + 1]);
      if (!value || *value < 0.0) {
        return "the points must be four numbers of 0 or more, not '" + std::string(parts[i + 1]) + "'";
      }
      coordinates[i] = static_cast<float>(*value);
    }
    command.point = {coordinates[0], coordinates[1]};
    command.to = {coordinates[2], coordinates[3]};
    // Set first and overwritten only when a fifth argument is given.
    command.seconds = DefaultDragSeconds;
    return arguments == 5 ? positive(parts[5], "the seconds of the drag") : std::string();
  }
  if (name == "wait" || name == "fast-forward") {
    command.kind = name == "wait" ? Kind::Wait : Kind::FastForward;
    if (arguments != 1) return "'" + std::string(name) + "' takes one number";
    if (std::string reason = positive(parts[1], name == "wait" ? "the seconds" : "the minutes"); !reason.empty()) {
      return reason;
    }
    // Minutes become seconds, so "fast-forward 2" is stored as 120.
    if (command.kind == Kind::FastForward) command.seconds *= 60.0;
    return {};
  }
  if (name == "clock") {
    command.kind = Kind::Clock;
    std::string why;
    // Takes the rest of the line, not a single word, since the date and the time have a space
    // between them. The name is the line's first word, so find meets it before anything in the
    // argument.
    const std::optional<engine::DateTime> time = engine::DateTime::parse(trim(line.substr(line.find(name) + name.size())), &why);
    if (!time) return "'clock' takes a local date and time (2024-03-10 12:00): " + why;
    command.ticks = time->ticks();
    return {};
  }
  if (name == "back") return bare(Kind::Back);
  if (name == "background") return bare(Kind::Background);
  if (name == "foreground") return bare(Kind::Foreground);
  if (name == "quit") return bare(Kind::Quit);
  return "unknown command '" + std::string(name) + "'";
}

}  // namespace

HarbourScript HarbourScript::parse(std::string_view text) {
  HarbourScript script;
  int number = 0;
  while (!text.empty()) {
    // Counted before blank lines and comments are skipped, so the number in an error matches the
    // file.
    ++number;
    const std::size_t end = text.find('\n');
    const std::string_view line = text.substr(0, end);
    // A last line without a newline leaves the text empty, which ends the loop.
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    const std::size_t first = line.find_first_not_of(Blanks);
    // A '#' opens a comment only as the first non-blank character; in "back # now" it is an
    // argument, and the line is refused.
    if (first == std::string_view::npos || line[first] == '#') continue;
    Command command;
    command.line = number;
    if (std::string reason = read(line, command); !reason.empty()) {
      // Emptied so that a script with an error never carries a part of its commands.
      script.commands.clear();
      script.error = "line " + std::to_string(number) + ": " + reason;
      return script;
    }
    script.commands.push_back(std::move(command));
  }
  return script;
}

HarbourScript HarbourScript::load(const std::filesystem::path& file) {
  // Opened as binary, so the bytes reach parse unchanged, carriage returns included.
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    HarbourScript script;
    script.error = "cannot read the script " + file.string();
    return script;
  }
  std::ostringstream text;
  text << in.rdbuf();
  return parse(text.str());
}
