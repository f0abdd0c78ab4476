#pragma once

#include "framework/data/ads/AdsUnit.h"

// A unit of the Facebook network with the base behaviour only: never loaded, and it takes no
// show. The game registers none.
class AdFacebook : public Tamlib::AdsUnit {
 public:
  eCom comType() const override { return eCom::Facebook; }
};
