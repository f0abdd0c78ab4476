#pragma once

#include "framework/data/ads/AdMob.h"
#include "framework/data/ads/InterstitialUnit.h"

namespace Tamlib {

// The AdMob network's interstitial unit.
class AdMobInterstitial : public InterstitialUnit<AdMob> {};

}  // namespace Tamlib
