#pragma once

#include "framework/data/ads/ADX.h"
#include "framework/data/ads/InterstitialUnit.h"

// The framework's interstitial unit on the ADX network, with ADX's plain request. The game
// registers none.
class ADXAdMobInterstitial : public Tamlib::InterstitialUnit<Tamlib::ADX> {};
