/*
 * Numbers the card grades and pairs them with their names.
 */
#pragma once

#include <span>

#include "engine/base/EnumNames.h"

// The grade of a manager card.
enum class eGrade { Common = 1, Uncommon = 2, Rare = 3, Legendary = 4 };

// Grades start at 1, so a zero-initialised eGrade matches no row, and Common sits at index 0.
inline constexpr engine::EnumEntry<eGrade> eGradeNames[] = {
    {eGrade::Common, "Common"},
    {eGrade::Uncommon, "Uncommon"},
    {eGrade::Rare, "Rare"},
    {eGrade::Legendary, "Legendary"},
};
constexpr std::span<const engine::EnumEntry<eGrade>> enumEntries(eGrade) { return eGradeNames; }
