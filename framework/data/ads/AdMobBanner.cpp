/*
 * Keeps one banner view per unit: a request replaces it and starts loading, and showing or hiding
 * acts on whichever view exists.
 */
#include "framework/data/ads/AdMobBanner.h"

#include <utility>

namespace Tamlib {

void AdMobBanner::request() {
  // The old view is destroyed explicitly before its pointer is overwritten, so a repeated request
  // does not leave two banners.
  if (m_bannerView) m_bannerView->destroy();
  m_bannerView =
      engine::BannerView::create(m_unitId, engine::AdSize{engine::AdSize::FullWidth, 50}, engine::AdPosition::Bottom);
  m_bannerView->loadAd(createAdRequest());
}

bool AdMobBanner::show(Callback callback) {
  if (!m_bannerView) return false;
  AdMob::show(std::move(callback));
  m_bannerView->show();
  return true;
}

void AdMobBanner::hide() {
  if (m_bannerView) m_bannerView->hide();
}

void AdMobBanner::onDestroy() {
  if (m_bannerView) m_bannerView->destroy();
}

}  // namespace Tamlib
