#pragma once

#include "game/data/ads/AdFacebook.h"

// A Facebook rewarded unit holding a rewarded ad's state, with the base behaviour only. The
// game registers none.
class AdFacebookReward : public AdFacebook {
 public:
  bool isLoading() const { return m_isLoading; }
  // Builds nothing: the network needs no request.
  void createAdRequest() {}

 protected:
  bool m_isRecivedReward = false;
  bool m_isLoaded = false;
  bool m_isLoading = false;
};
