#pragma once

#include <span>

#include "engine/base/EnumNames.h"

namespace Tamlib {

// The device kind an ad unit is set up for.
enum class eAdsDevice { None = 0, Android = 1, IOS = 2 };

inline constexpr engine::EnumEntry<eAdsDevice> eAdsDeviceNames[] = {
    {eAdsDevice::None, "None"}, {eAdsDevice::Android, "Android"}, {eAdsDevice::IOS, "IOS"}};
constexpr std::span<const engine::EnumEntry<eAdsDevice>> enumEntries(eAdsDevice) { return eAdsDeviceNames; }

// The ad network and ad format enumerations of the ad units. The design tables name them as
// column types too, so they stand apart from the unit class; AdsUnit derives from this type,
// so they read as AdsUnit::eCom and AdsUnit::eUnit there.
struct AdsUnitTypes {
  // Value 3 is a network that no unit class names.
  enum class eCom { None = 0, AdMob = 1, AdColony = 2, AppLovin = 4, Facebook = 5, ADX = 6 };
  enum class eUnit { None = 0, Banner = 1, Interstitial = 2, Reward = 3, Native = 4, RewardedInterstitial = 5 };

  static constexpr engine::EnumEntry<eCom> eComNames[] = {{eCom::None, "None"},         {eCom::AdMob, "AdMob"},
                                                          {eCom::AdColony, "AdColony"}, {eCom::AppLovin, "AppLovin"},
                                                          {eCom::Facebook, "Facebook"}, {eCom::ADX, "ADX"}};
  static constexpr engine::EnumEntry<eUnit> eUnitNames[] = {
      {eUnit::None, "None"},     {eUnit::Banner, "Banner"}, {eUnit::Interstitial, "Interstitial"},
      {eUnit::Reward, "Reward"}, {eUnit::Native, "Native"}, {eUnit::RewardedInterstitial, "RewardedInterstitial"}};
  friend constexpr std::span<const engine::EnumEntry<eCom>> enumEntries(eCom) { return eComNames; }
  friend constexpr std::span<const engine::EnumEntry<eUnit>> enumEntries(eUnit) { return eUnitNames; }
};

}  // namespace Tamlib
