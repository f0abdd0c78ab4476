#pragma once

#include "framework/core/social/SocialPlatform.h"

namespace Tamlib {

// A shell for a Twitter sign-in: it has the type and the base's behaviour only.
class SocialTwitter : public SocialPlatform {
 public:
  ePlatform type() const override { return ePlatform::Twitter; }
};

}  // namespace Tamlib
