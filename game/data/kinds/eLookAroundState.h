#pragma once

#include <span>

#include "engine/base/EnumNames.h"

// States of the look-around window; the window names it `UILookAroundWindow::eState`
// (an alias of this type), and SetLookAroundWindowStateEventArgs carries it.
enum class eLookAroundState { None = 0, ViewPoint = 1 };
inline constexpr engine::EnumEntry<eLookAroundState> eLookAroundStateNames[] = {
    {eLookAroundState::None, "None"},
    {eLookAroundState::ViewPoint, "ViewPoint"},
};
constexpr std::span<const engine::EnumEntry<eLookAroundState>> enumEntries(eLookAroundState) {
  return eLookAroundStateNames;
}
