#pragma once

namespace engine {

// The phone as a handheld device: its one fixed vibration, whose length and strength the
// system chooses. Counted here, as a phone would buzz.
class Handheld {
 public:
  static void vibrate();
  static int vibrationCount();
  static void resetVibrationCount();
};

}  // namespace engine
