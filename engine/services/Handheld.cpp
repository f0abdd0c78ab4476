/*
 * Counts vibration requests in an atomic, so that calls from several threads are not lost.
 */
#include "engine/services/Handheld.h"

#include <atomic>

namespace engine {

namespace {
std::atomic<int> g_vibrations{0};
}  // namespace

void Handheld::vibrate() { ++g_vibrations; }
int Handheld::vibrationCount() { return g_vibrations; }
void Handheld::resetVibrationCount() { g_vibrations = 0; }

}  // namespace engine
