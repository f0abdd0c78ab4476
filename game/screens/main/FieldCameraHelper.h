#pragma once

// Flies the harbour's camera (ForceMove) to a place of the running harbour: the dock, or the
// sign of a fishing spot or a stall. Nothing happens without a harbour, its camera, or the
// place (a content the field does not hold, or one without its sign).
class FieldCameraHelper {
 public:
  static void flyToDock();
  static void flyToFishingSpot(int spotId);
  static void flyToStall(int stallId);
};
