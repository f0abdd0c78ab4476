#pragma once

#include <span>

#include "engine/base/EnumNames.h"

// The transition events of windows and tutorial steps; a value's name is the key under
// which its event is registered on the host and run.
enum class eWindowEvent { Alpha = 0, Scale = 1, Delay = 2 };

inline constexpr engine::EnumEntry<eWindowEvent> eWindowEventNames[] = {
    {eWindowEvent::Alpha, "Alpha"},
    {eWindowEvent::Scale, "Scale"},
    {eWindowEvent::Delay, "Delay"},
};
constexpr std::span<const engine::EnumEntry<eWindowEvent>> enumEntries(eWindowEvent) { return eWindowEventNames; }
