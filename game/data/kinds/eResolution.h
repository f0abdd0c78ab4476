#pragma once

#include <span>

#include "engine/base/EnumNames.h"

// Render resolution of the graphics settings. `Midium` is spelled as stored.
enum class eResolution { Low = 0, Midium = 1, High = 2 };
inline constexpr engine::EnumEntry<eResolution> eResolutionNames[] = {
    {eResolution::Low, "Low"},
    {eResolution::Midium, "Midium"},
    {eResolution::High, "High"},
};
constexpr std::span<const engine::EnumEntry<eResolution>> enumEntries(eResolution) {
  return eResolutionNames;
}
