#pragma once

#include "framework/core/social/SocialFaceBook.h"

// The game's Facebook platform: the framework's shell as it is. The game never creates it.
class GameSocialFaceBook : public Tamlib::SocialFaceBook {};
