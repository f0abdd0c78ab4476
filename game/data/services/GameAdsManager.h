#pragma once

#include <functional>

#include "framework/core/singletons/MonoSingleton.h"
#include "game/data/kinds/eAdsSystem.h"

// Plays the ad of a placement (an AdsSystem row) and answers through a callback whether it
// counts as watched. This build has no ad network: an inactive placement answers false, a
// placement waived by no-ads answers true while the no-ads flag is set, and every other
// placement answers false, as a device on which no ad can be shown. Answers come before
// showAds returns.
class GameAdsManager : public Tamlib::MonoSingleton<GameAdsManager> {
 public:
  void showAds(eAdsSystem placement, std::function<void(bool)> callback);
  void showAds(int adsSystemId, std::function<void(bool)> callback);

  void setNoAds(bool isNoAds) { m_isNoAds = isNoAds; }
  bool isNoAds() const { return m_isNoAds; }

 private:
  bool m_isNoAds = false;
};
