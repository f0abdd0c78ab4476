#pragma once

#include "framework/core/social/SocialGoogleApple.h"

namespace Tamlib {

// The platform of the Android saved-games and social service.
class SocialGoogle : public SocialGoogleApple {
 public:
  ePlatform type() const override { return ePlatform::Google; }
};

}  // namespace Tamlib
