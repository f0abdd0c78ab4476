/*
 * Numbers the focus shapes and pairs them with their names.
 */
#pragma once

#include <span>

#include "engine/base/EnumNames.h"

// The shape of a tutorial step's focus cut-out.
enum class eFocusType { None = 0, Circle = 1, Rect = 2 };

// None is listed too, so a step without a shape still has a name.
inline constexpr engine::EnumEntry<eFocusType> eFocusTypeNames[] = {
    {eFocusType::None, "None"},
    {eFocusType::Circle, "Circle"},
    {eFocusType::Rect, "Rect"},
};
constexpr std::span<const engine::EnumEntry<eFocusType>> enumEntries(eFocusType) { return eFocusTypeNames; }
