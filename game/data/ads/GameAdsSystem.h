#pragma once

#include <functional>

#include "game/data/kinds/eAdsSystem.h"

class GameAdsManager;

// The rules of the ad placements, from their AdsSystem rows; it holds no state. A request
// is answered with one boolean (through the callback, when there is one):
// - an inactive row answers false; a row waived by no-ads (isAffectNoads with the no-ads
//   flag set) answers true without an ad;
// - an Interstitial row shows the interstitial package of its unit index once stall 2 is
//   activated, and answers false before;
// - a Reward row shows the rewarded package of its unit index; on every answer, after the
//   caller's callback, the user record's isShowedRewardAd is set (and saved);
// - a row of another kind, and an id without a row, answer false (logged).
class GameAdsSystem {
 public:
  using Callback = std::function<void(bool)>;

  void initialize() {}

  void showAds(int adsSystemId, GameAdsManager& adsMgr, Callback callback);
  void showAds(eAdsSystem type, GameAdsManager& adsMgr, Callback callback);

  // The stall record holds stall 2, activated.
  static bool canShowInterstitial();
};
