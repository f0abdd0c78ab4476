/*
 * Numbers the two outcomes of a grant and names them; Success is 0, so cast to bool it reads
 * false.
 */
#pragma once

#include <span>

#include "engine/base/EnumNames.h"

// Whether a grant went through.
enum class eRewardResult { Success = 0, Fail = 1 };

inline constexpr engine::EnumEntry<eRewardResult> eRewardResultNames[] = {
    {eRewardResult::Success, "Success"},
    {eRewardResult::Fail, "Fail"},
};
constexpr std::span<const engine::EnumEntry<eRewardResult>> enumEntries(eRewardResult) { return eRewardResultNames; }
