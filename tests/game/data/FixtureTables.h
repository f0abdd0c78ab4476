#pragma once

#include <filesystem>

// The fixture data set under tests/fixtures (Table/ and Settings/): one field with two
// fishing spots and stalls, every manager grade, one box, two prestige tiers, a cyclic
// attendance week, a short quest line, boosters, every Config id, String and Language rows.
namespace fixture_tables {

// Registers every fixture table that GameTableManager::instance() does not hold yet (loaded
// at once, plain text), and leaves the assets folder at the fixture folder. The start-up path
// itself is tested on managers of their own.
void loadFixtureTables();

// Runs frames until `done` returns true or `maxFrames` have run; returns the frames run.
template <class Done>
int runFramesUntil(Done&& done, int maxFrames);

// Runs one frame of the engine loop.
void runFrame();

}  // namespace fixture_tables

template <class Done>
int fixture_tables::runFramesUntil(Done&& done, int maxFrames) {
  int frames = 0;
  while (!done() && frames < maxFrames) {
    runFrame();
    ++frames;
  }
  return frames;
}
