/*
 * Defines the camera modes and their name table.
 */
#pragma once

#include <span>

#include "engine/base/EnumNames.h"

// The camera's modes. In ForceMove the camera ignores eCameraEvent::SetActiveTouch.
enum class eCameraMode {
  Game = 0,
  Cinematic = 1,
  Prestige = 2,
  ForceMove = 3,
  ViewPointStart = 4,
  ViewPointEnd = 5,
};
inline constexpr engine::EnumEntry<eCameraMode> eCameraModeNames[] = {
    {eCameraMode::Game, "Game"},
    {eCameraMode::Cinematic, "Cinematic"},
    {eCameraMode::Prestige, "Prestige"},
    {eCameraMode::ForceMove, "ForceMove"},
    {eCameraMode::ViewPointStart, "ViewPointStart"},
    {eCameraMode::ViewPointEnd, "ViewPointEnd"},
};
// The unnamed parameter only selects this overload by its type; its value is ignored, so
// enumEntries(eCameraMode::Game) returns all six rows. The span stays valid because the table has
// static storage.
constexpr std::span<const engine::EnumEntry<eCameraMode>> enumEntries(eCameraMode) {
  return eCameraModeNames;
}
