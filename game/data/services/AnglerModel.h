#pragma once

#include "game/data/services/GameBasePool.h"

// The model of one angler on a ship's deck. Its templates are listed per hire level in the
// game settings (GameSettings::AnglerModel); each is pooled under its object's name, which
// getModelName hands out. The harbour adds the fishing animation on top of this.
class AnglerModel : public GameBasePool {};
