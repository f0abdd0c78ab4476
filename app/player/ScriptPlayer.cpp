/*
 * Plays a parsed script by turning each command into input, clock moves or frames. run(script)
 * sets the clock and the random seeds, starts the app, passes the commands to play() one by one
 * and quits. Whatever takes game time ends in frame(), which pumps the window, steps the app,
 * moves the manual clock by the same amount and lets the services catch up. Errors travel back as
 * strings, empty meaning success, while a closed window is remembered in m_windowClosed and stops
 * later frames.
 */
#include "app/player/ScriptPlayer.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <thread>

#include "app/startup/HarbourApp.h"
#include "engine/base/Random.h"
#include "engine/display/Display.h"
#include "engine/runtime/Input.h"
#include "engine/runtime/Application.h"
#include "engine/services/AndroidBridge.h"
#include "engine/services/ClockSource.h"
#include "engine/services/ads/AdService.h"
#include "engine/services/analytics/Analytics.h"
#include "engine/services/gaming/GamingServices.h"
#include "engine/ui/EventSystem.h"
#include "framework/core/maths/SystemRandom.h"

namespace {

using Command = HarbourScript::Command;
using Kind = Command::Kind;

// Both frame lengths are whole numbers of ticks, 156,250 for 1/64 s and 625,000 for 1/16 s, so the
// clock gathers no rounding drift over a long script.
constexpr std::int64_t TicksPerSecond = 10'000'000;
// A fast-forward in a window shows this many frames a real second.
constexpr double FastDrawnPerSecond = 30.0;

// Only differences between two readings mean anything. The steady clock is used because a change
// of the computer's time must not disturb the pacing.
double realSeconds() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

}  // namespace

// Keeps references to the app and the clock, so both must outlive the player.
ScriptPlayer::ScriptPlayer(HarbourApp& app, engine::ManualClockSource& clock, Options options)
    : m_app(app), m_clock(clock), m_options(std::move(options)) {}

std::string ScriptPlayer::run(const HarbourScript& script) {
  // The clock's first reading is the time the game starts at.
  auto command = script.commands.begin();
  // Of several leading clock lines the last one wins. Clock lines further down go through play()
  // and leave the seed alone.
  for (; command != script.commands.end() && command->kind == Kind::Clock; ++command) m_clock.setWallTicks(command->ticks);
  // The harbour's draws (a ship's way round, where a cart stops) come from generators that
  // seed themselves from the host's clock; seeded from the script's start instead, the same
  // script plays the same game.
  const std::int64_t start = m_clock.wallTicks();
  // Folds both halves of the tick count into 32 bits, so a change in either half changes the seed:
  // 0x0000000100000002 gives 1 ^ 2 = 3. The cast to unsigned comes first so that the shift brings
  // in zeros.
  const auto seed = static_cast<std::uint32_t>(static_cast<std::uint64_t>(start) ^ (static_cast<std::uint64_t>(start) >> 32));
  Tamlib::SystemRandom::setSeed(seed);
  engine::Random::initState(seed);
  // Must follow the seeding, so that draws made while the app starts are repeatable too.
  m_app.start();
  std::string error;
  // A closed window or an app that has quit ends the loop as well, but leaves the error empty;
  // hasWindowClosed() tells the first case apart.
  for (; command != script.commands.end() && error.empty() && !m_windowClosed && !m_app.hasQuit(); ++command) {
    if (command->kind == Kind::Quit) break;
    error = play(*command);
    if (!error.empty()) error = "line " + std::to_string(command->line) + ": " + error;
  }
  m_app.quit();
  return error;
}

std::string ScriptPlayer::play(const Command& command) {
  switch (command.kind) {
    case Kind::Tap:
    case Kind::Hold: {
      engine::Vector2 point;
      if (std::string error = tapPoint(command, point); !error.empty()) return error;
      press(point);
      // A tap has no frame between press and release, so one frame takes in both; a hold of 0.5 s
      // puts 32 frames between them.
      if (command.kind == Kind::Hold) run(command.seconds, FrameSeconds);
      release(point);
      frame(FrameSeconds);
      return {};
    }
    case Kind::Drag: {
      press(command.point);
      // The press gets a frame of its own, so the finger is down at the start point before the
      // first move.
      frame(FrameSeconds);
      // At least one step, which also keeps the division below from dividing by zero. A drag of
      // 0.25 s makes 16 steps, 18 frames with those of the press and the release.
      const long long steps = std::max(1LL, std::llround(command.seconds / FrameSeconds));
      for (long long i = 1; i <= steps; ++i) {
        // Counting from 1 makes the last step exactly 1, so the finger reaches the end point
        // before it is lifted.
        const float along = static_cast<float>(i) / static_cast<float>(steps);
        move(command.point + (command.to - command.point) * along);
        frame(FrameSeconds);
      }
      release(command.to);
      frame(FrameSeconds);
      return {};
    }
    case Kind::Back:
      if (engine::Display::isOpen()) {
        engine::Display::pushBack();
      } else {
        engine::Input::pressBack();
      }
      frame(FrameSeconds);
      return {};
    case Kind::Wait: run(command.seconds, FrameSeconds); return {};
    // Four times fewer frames than a wait: one minute is 960 frames instead of 3,840.
    case Kind::FastForward: run(command.seconds, FastFrameSeconds); return {};
    case Kind::Background: m_app.background(); return {};
    case Kind::Foreground: m_app.foreground(); return {};
    case Kind::Clock: m_clock.setWallTicks(command.ticks); return {};
    case Kind::Quit: m_app.quit(); return {};
  }
  return {};
}

std::string ScriptPlayer::tapPoint(const Command& command, engine::Vector2& point) const {
  if (command.button.empty()) {
    point = command.point;
    return {};
  }
  // Looked up when the command plays, not when the script is parsed, so a button that an earlier
  // command brought up is found.
  const std::optional<engine::Vector2> centre = engine::EventSystem::buttonCenter(command.button);
  if (!centre) return "no active button named '" + command.button + "'";
  point = *centre;
  return {};
}

void ScriptPlayer::press(engine::Vector2 point) {
  if (engine::Display::isOpen()) {
    engine::Display::pushPointer(true, point);
  } else {
    engine::Input::press(point);
  }
}

void ScriptPlayer::move(engine::Vector2 point) {
  if (engine::Display::isOpen()) {
    engine::Display::pushPointerMove(point);
  } else {
    engine::Input::move(point);
  }
}

void ScriptPlayer::release(engine::Vector2 point) {
  if (engine::Display::isOpen()) {
    engine::Display::pushPointer(false, point);
  } else {
    engine::Input::release(point);
  }
}

bool ScriptPlayer::run(double seconds, float frameSeconds) {
  // In one jump: 90 s moves the clock by 900,000,000 ticks without a step of the app.
  if (m_app.isInBackground()) {
    // No frames run away from the app; the time passes all the same.
    m_clock.advance(std::llround(seconds * TicksPerSecond));
    return !m_windowClosed && engine::Display::pumpEvents();
  }
  // Rounded to whole frames and never fewer than one: 0.1 s is 6.4 frames and runs 6, and a wait
  // of 0 still runs one.
  const long long count = std::max(1LL, std::llround(seconds / frameSeconds));
  for (long long i = 0; i < count; ++i) {
    if (!frame(frameSeconds)) return false;
  }
  return true;
}

bool ScriptPlayer::frame(float deltaTime) {
  if (m_windowClosed || m_app.hasQuit()) return false;
  if (!engine::Display::pumpEvents()) {
    m_windowClosed = true;
    return false;
  }
  const double started = realSeconds();
  m_app.step(deltaTime);
  // The app steps on the old time and the clock moves afterwards. The services follow, so their
  // work is settled before the next frame and not at a moment that depends on thread timing.
  m_clock.advance(std::llround(static_cast<double>(deltaTime) * TicksPerSecond));
  engine::Analytics::waitIdle();
  engine::GamingServices::waitIdle();
  engine::AndroidBridge::waitForUiThread();
  engine::AdService::flush();
  if (m_options.paced) {
    const bool fast = deltaTime > FrameSeconds;
    // Normal frames are always drawn; a fast one only when 1/30 of a real second has passed since
    // the last drawing.
    if (!fast || started - m_lastDrawn >= 1.0 / FastDrawnPerSecond) {
      engine::Display::present();
      m_lastDrawn = started;
    }
    if (!fast) {
      // Sleeps only for what the work and the drawing left over: after 6 ms of a 15.6 ms frame,
      // about 9.6 ms. A late frame is not made up for by later ones.
      const double left = static_cast<double>(deltaTime) - (realSeconds() - started);
      if (left > 0.0) std::this_thread::sleep_for(std::chrono::duration<double>(left));
    }
  }
  if (m_options.afterFrame) m_options.afterFrame();
  // The game asked to end (its quit question confirmed), or a signal did: the script ends.
  if (engine::Application::isQuitRequested() || HarbourApp::isQuitRequested()) m_app.quit();
  return !m_app.hasQuit();
}
