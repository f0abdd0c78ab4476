#pragma once

#include "framework/core/social/SocialGoogleApple.h"

namespace Tamlib {

// The platform of the iOS social service.
class SocialApple : public SocialGoogleApple {
 public:
  ePlatform type() const override { return ePlatform::Apple; }
  void setPlatformUser() override { SocialGoogleApple::setPlatformUser(); }
};

}  // namespace Tamlib
