#pragma once

#include <functional>

// Flies the harbour's camera (ForceMove) to a place of the running harbour: the dock, or the
// sign of a fishing spot or a stall, and runs the done action (when given) as the flight
// ends. Nothing happens without a harbour, its camera, or the place (a content the field does
// not hold, or one without its sign); the done action does not run then either.
class FieldCameraHelper {
 public:
  static void flyToDock();
  static void flyToFishingSpot(int spotId, std::function<void()> done = {});
  static void flyToStall(int stallId, std::function<void()> done = {});
};
