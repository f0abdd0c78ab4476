#pragma once

#include <span>

#include "engine/base/EnumNames.h"

namespace Tamlib {

// The two halves of every answer to an ad show: whether a unit took the show, and how the
// ad it showed ended.
enum class eAdsShowResult {
  Show = 0,                 // a unit took the show and answers when the ad ends
  Exhausted = 1,            // no unit of the package could show
  InternetNotRechable = 2,  // no network: nothing was tried
  InvalidPackage = 3,       // no package has that id
};
enum class eAdsPlayResult {
  None = 0,  // nothing was shown
  Done = 1,  // watched: an interstitial closed, or a reward was earned
  Fail = 2,  // the ad could not be shown
  Stop = 3,  // a rewarded ad closed before its reward
};

inline constexpr engine::EnumEntry<eAdsShowResult> eAdsShowResultNames[] = {
    {eAdsShowResult::Show, "Show"},
    {eAdsShowResult::Exhausted, "Exhausted"},
    {eAdsShowResult::InternetNotRechable, "InternetNotRechable"},
    {eAdsShowResult::InvalidPackage, "InvalidPackage"}};
constexpr std::span<const engine::EnumEntry<eAdsShowResult>> enumEntries(eAdsShowResult) { return eAdsShowResultNames; }

inline constexpr engine::EnumEntry<eAdsPlayResult> eAdsPlayResultNames[] = {{eAdsPlayResult::None, "None"},
                                                                            {eAdsPlayResult::Done, "Done"},
                                                                            {eAdsPlayResult::Fail, "Fail"},
                                                                            {eAdsPlayResult::Stop, "Stop"}};
constexpr std::span<const engine::EnumEntry<eAdsPlayResult>> enumEntries(eAdsPlayResult) { return eAdsPlayResultNames; }

}  // namespace Tamlib
