#pragma once

#include <memory>

#include "engine/services/ads/BannerView.h"
#include "framework/data/ads/AdMob.h"

namespace Tamlib {

// The AdMob network's banner unit (the game registers none): a full-width banner 50 high at
// the bottom of the screen. It counts as loaded while its banner view exists; a show takes
// the pending answer and the showing flag as every unit does, and the banner has no event
// that answers it.
class AdMobBanner : public AdMob {
 public:
  eUnit unitType() const override { return eUnit::Banner; }

  void request() override;
  bool show(Callback callback) override;
  void hide() override;
  bool isLoaded() const override { return m_bannerView != nullptr; }
  void setBannerPosition() {}
  void onDestroy() override;

  const engine::BannerView* bannerView() const { return m_bannerView.get(); }

 protected:
  std::shared_ptr<engine::BannerView> m_bannerView;
};

}  // namespace Tamlib
