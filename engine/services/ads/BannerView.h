#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <string_view>

#include "engine/services/ads/AdTypes.h"

namespace engine {

// A banner at the top or bottom of the screen. Only its state is kept: whether it was
// loaded, shown or hidden, its size and position.
class BannerView {
 public:
  static constexpr std::string_view Kind = "banner";

  static std::shared_ptr<BannerView> create(std::string adUnitId, AdSize size, AdPosition position);
  BannerView(const BannerView&) = delete;
  BannerView& operator=(const BannerView&) = delete;

  void loadAd(const AdRequest& request);
  void show();
  void hide();
  void destroy();

  const std::string& adUnitId() const { return m_adUnitId; }
  AdSize size() const { return m_size; }
  AdPosition position() const { return m_position; }
  bool isShown() const;
  bool isDestroyed() const;

 private:
  BannerView(std::string adUnitId, AdSize size, AdPosition position)
      : m_adUnitId(std::move(adUnitId)), m_size(size), m_position(position) {}
  void record(std::string_view action) const;

  std::string m_adUnitId;
  AdSize m_size;
  AdPosition m_position;
  mutable std::mutex m_mutex;
  bool m_shown = false;
  bool m_destroyed = false;
};

}  // namespace engine
