#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Vector2.h"

// Timed input for the `harbour` program, read from a text file: one command a line, blank
// lines and lines starting with '#' skipped. Points are screen pixels with the origin at the
// bottom-left, as the engine's taps; times are the game's, not the wall clock's.
//
//   tap <x> <y>              a tap at that screen point
//   tap <button>             a tap at the centre of the active button of that name
//   hold <x> <y> <seconds>   a press held that long, then released
//   hold <button> <seconds>
//   drag <x1> <y1> <x2> <y2> [seconds]
//                            a finger down at the first point, moved evenly to the second
//                            over that long (a quarter of a second unless told), lifted there
//   back                     the back key
//   wait <seconds>           the game runs on that long
//   fast-forward <minutes>   the game runs on that many minutes, as fast as it can
//   background               the app goes to the background (time still passes)
//   foreground               and comes back
//   clock <date and time>    the device's clock is set to that local time ("2024-03-10
//                            12:00"); before the first frame it is the time the game starts at
//   quit                     the app quits (every record saved); so does the script's end
//
// A line that cannot be read stops the parse: `error` says "line N: " and why.
struct HarbourScript {
  struct Command {
    enum class Kind { Tap, Hold, Drag, Back, Wait, FastForward, Background, Foreground, Clock, Quit };
    Kind kind = Kind::Quit;
    // The line in the file, from 1.
    int line = 0;
    // Tap and Hold: the button's name, or the point when the name is empty.
    std::string button;
    // Drag: where it starts.
    engine::Vector2 point;
    // Drag: where it ends.
    engine::Vector2 to;
    // Hold, Drag, Wait and FastForward: the game seconds.
    double seconds = 0.0;
    // Clock: local time in 100 ns ticks.
    std::int64_t ticks = 0;
  };

  std::vector<Command> commands;
  std::string error;

  static HarbourScript parse(std::string_view text);
  // The file's commands; error says so when it cannot be read.
  static HarbourScript load(const std::filesystem::path& file);
};
