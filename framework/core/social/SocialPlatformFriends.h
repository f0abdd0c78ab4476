#pragma once

namespace Tamlib {

// A place for a platform's friend data; it holds nothing.
class SocialPlatformFriends {};

}  // namespace Tamlib
