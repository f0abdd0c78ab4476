#pragma once

#include <memory>
#include <string>

#include "engine/services/ads/AdEvent.h"
#include "engine/services/ads/AdObject.h"
#include "engine/services/ads/AdTypes.h"

namespace engine {

// A full-screen ad shown between two moments of play. Load it, wait for OnAdLoaded, show
// it once; a shown ad is used up (isLoaded turns false at the show). Events come from the
// network's thread.
class InterstitialAd final : public AdObject<InterstitialAd> {
 public:
  static constexpr std::string_view Kind = "interstitial";

  static std::shared_ptr<InterstitialAd> create(std::string adUnitId) { return make(std::move(adUnitId)); }

  void loadAd(const AdRequest& request);
  // An ad that is not loaded fails to show.
  void show();
  // Drops every handler: no event of this ad is raised after destroy returns.
  void destroy();

  AdEvent<> OnAdLoaded{m_lock};
  AdEvent<const AdError&> OnAdFailedToLoad{m_lock};
  AdEvent<> OnAdOpening{m_lock};
  AdEvent<> OnAdClosed{m_lock};
  AdEvent<const AdError&> OnAdFailedToShow{m_lock};
  AdEvent<const AdValue&> OnPaidEvent{m_lock};

 private:
  friend class AdObject<InterstitialAd>;
  explicit InterstitialAd(std::string adUnitId) : AdObject(Kind, std::move(adUnitId)) {}
};

}  // namespace engine
