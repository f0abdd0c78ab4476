#pragma once

#include "engine/services/ads/AdTypes.h"
#include "framework/data/ads/AdsUnit.h"

namespace Tamlib {

// The base of the units of the ADX network.
class ADX : public AdsUnit {
 public:
  eCom comType() const override { return eCom::ADX; }
  // A plain request, with no extras.
  engine::AdRequest createAdRequest() const { return {}; }
};

}  // namespace Tamlib
