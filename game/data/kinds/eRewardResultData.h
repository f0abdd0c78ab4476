#pragma once

#include <span>

#include "engine/base/EnumNames.h"

// What a granted reward carries besides its id: nothing, or the manager cards it gave.
enum class eRewardResultData { None = 0, Gacha = 1 };

inline constexpr engine::EnumEntry<eRewardResultData> eRewardResultDataNames[] = {
    {eRewardResultData::None, "None"},
    {eRewardResultData::Gacha, "Gacha"},
};
constexpr std::span<const engine::EnumEntry<eRewardResultData>> enumEntries(eRewardResultData) {
  return eRewardResultDataNames;
}
