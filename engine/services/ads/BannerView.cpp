/*
 * Keeps a banner's shown and destroyed flags under its own mutex and logs its calls through
 * AdService. It schedules nothing and is not registered with keepAlive, so liveAdCount leaves
 * banners out.
 */
#include "engine/services/ads/BannerView.h"

#include "engine/services/ads/AdService.h"

namespace engine {

std::shared_ptr<BannerView> BannerView::create(std::string adUnitId, AdSize size, AdPosition position) {
  return std::shared_ptr<BannerView>(new BannerView(std::move(adUnitId), size, position));
}

void BannerView::loadAd(const AdRequest& request) {
  (void)request;
  record("load");
}

void BannerView::show() {
  record("show");
  std::lock_guard guard(m_mutex);
  // Showing a destroyed banner is recorded but leaves it hidden.
  m_shown = !m_destroyed;
}

void BannerView::hide() {
  record("hide");
  std::lock_guard guard(m_mutex);
  m_shown = false;
}

void BannerView::destroy() {
  {
    std::lock_guard guard(m_mutex);
    // A repeated destroy returns before the record, so the log gets one destroy line per banner.
    if (m_destroyed) return;
    m_destroyed = true;
    m_shown = false;
  }
  record("destroy");
}

bool BannerView::isShown() const {
  std::lock_guard guard(m_mutex);
  return m_shown;
}

bool BannerView::isDestroyed() const {
  std::lock_guard guard(m_mutex);
  return m_destroyed;
}

void BannerView::record(std::string_view action) const {
  AdService::record(std::string(Kind) + " " + std::string(action) + " " + m_adUnitId);
}

}  // namespace engine
