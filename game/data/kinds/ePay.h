#pragma once

#include <span>

#include "engine/base/EnumNames.h"

// How goods are paid: by watching an ad, with gems or with hearts. The value 3, which has no
// name and is written as the number 3, stands for goods granted outright, without payment.
enum class ePay { Ads = 0, Gem = 1, Heart = 2 };

inline constexpr engine::EnumEntry<ePay> ePayNames[] = {
    {ePay::Ads, "Ads"},
    {ePay::Gem, "Gem"},
    {ePay::Heart, "Heart"},
};
constexpr std::span<const engine::EnumEntry<ePay>> enumEntries(ePay) { return ePayNames; }
