#pragma once

#include "framework/data/ads/ADX.h"

namespace Tamlib {

// An ADX unit with no behaviour of its own: never loaded, and it takes no show.
class ADXInterstitial : public ADX {};

}  // namespace Tamlib
