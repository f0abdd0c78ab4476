/*
 * Computes the time as an anchored wall-clock value plus the elapsed ticks since that anchor. The
 * first reading sets the anchor, from the state file if it can be used and from the wall clock
 * otherwise; `pause` writes that file. All state is process-wide behind one mutex that is not
 * recursive, so the public methods lock it and the helpers expect it held.
 */
#include "engine/services/TamperResistantClock.h"

#include <algorithm>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "engine/assets/Files.h"
#include "engine/base/Log.h"

namespace engine {
namespace {

struct StoredState {
  std::string bootId;
  std::int64_t reading = 0;
  std::int64_t elapsed = 0;
};

struct ClockState {
  ClockSource* source = nullptr;
  std::filesystem::path stateFile;
  bool anchored = false;
  std::int64_t anchorWall = 0;
  std::int64_t anchorElapsed = 0;
  std::int64_t lastReading = 0;
  bool paused = false;
};

std::mutex& clockMutex() {
  static std::mutex mutex;
  return mutex;
}

ClockState& clockState() {
  static ClockState state;
  return state;
}

ClockSource& activeSource(ClockState& state) {
  static SystemClockSource systemSource;
  return state.source != nullptr ? *state.source : systemSource;
}

std::optional<StoredState> readStoredState(const std::filesystem::path& file) {
  if (file.empty()) return std::nullopt;
  std::optional<std::string> text = Files::readAll(file);
  if (!text) return std::nullopt;
  try {
    nlohmann::json json = nlohmann::json::parse(*text);
    return StoredState{json.at("bootId").get<std::string>(), json.at("reading").get<std::int64_t>(),
                       json.at("elapsed").get<std::int64_t>()};
  } catch (const std::exception&) {
    Log::warning("Clock state unreadable, using the device clock: " + file.string());
    return std::nullopt;
  }
}

void writeStoredState(const std::filesystem::path& file, const StoredState& state) {
  nlohmann::json json = {
      {"bootId", state.bootId}, {"reading", state.reading}, {"elapsed", state.elapsed}};
  if (!Files::writeAtomically(file, json.dump())) Log::warning("Clock state not stored: " + file.string());
}

void anchor(ClockState& state, ClockSource& source, std::int64_t elapsed) {
  std::int64_t wall = source.wallTicks();
  state.anchorWall = wall;
  if (std::optional<StoredState> stored = readStoredState(state.stateFile)) {
    // An elapsed value below the stored one means the counter restarted, even if the boot id
    // matches, so the difference would be useless. Otherwise, with 1000 stored at elapsed 400, a
    // start at elapsed 450 anchors at 1050, whatever the wall clock says.
    if (stored->bootId == source.bootId() && elapsed >= stored->elapsed) {
      state.anchorWall = stored->reading + (elapsed - stored->elapsed);
    } else {
      state.anchorWall = std::max(wall, stored->reading);
    }
  }
  state.anchorElapsed = elapsed;
  state.lastReading = state.anchorWall;
  state.anchored = true;
}

std::int64_t read(ClockState& state, std::int64_t elapsed) {
  ClockSource& source = activeSource(state);
  if (!state.anchored) {
    anchor(state, source, elapsed);
  } else if (elapsed < state.anchorElapsed) {
    // The elapsed clock started again: carry on from the last reading.
    state.anchorWall = state.lastReading;
    state.anchorElapsed = elapsed;
  }
  // The maximum covers an elapsed clock that slips back but stays above the anchor. Anchored at
  // 1000 with elapsed 100, a reading at 150 gives 1050; one at 120 would give 1020, and 1050 is
  // returned again.
  state.lastReading = std::max(state.lastReading, state.anchorWall + (elapsed - state.anchorElapsed));
  return state.lastReading;
}

}  // namespace

std::int64_t TamperResistantClock::nowTicks() {
  std::lock_guard lock(clockMutex());
  ClockState& state = clockState();
  return read(state, activeSource(state).elapsedTicks());
}

void TamperResistantClock::pause() {
  std::lock_guard lock(clockMutex());
  ClockState& state = clockState();
  // The flag is only a record: readings keep advancing while it is set.
  state.paused = true;
  if (state.stateFile.empty()) return;
  ClockSource& source = activeSource(state);
  std::int64_t elapsed = source.elapsedTicks();
  std::int64_t reading = read(state, elapsed);
  // The reading was computed from this same elapsed sample, so the stored pair belongs together
  // and a later run can add the difference to it.
  writeStoredState(state.stateFile, StoredState{source.bootId(), reading, elapsed});
}

void TamperResistantClock::resume() {
  std::lock_guard lock(clockMutex());
  clockState().paused = false;
}

bool TamperResistantClock::isPaused() {
  std::lock_guard lock(clockMutex());
  return clockState().paused;
}

void TamperResistantClock::setStateFile(std::filesystem::path file) {
  std::lock_guard lock(clockMutex());
  clockState().stateFile = std::move(file);
}

void TamperResistantClock::setSource(ClockSource* source) {
  std::lock_guard lock(clockMutex());
  ClockState& state = clockState();
  std::filesystem::path stateFile = state.stateFile;
  // Replacing the whole state drops the anchor, the last reading and the paused flag, since values
  // from one source mean nothing against another. Only the state file is carried over.
  state = ClockState{source, std::move(stateFile)};
}

}  // namespace engine
