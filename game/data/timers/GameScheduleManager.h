#pragma once

#include "game/data/timers/ScheduleManager.h"

// The game's one timer manager: every timer of the records lives here. Kept across scene
// loads; the data reload empties it with Dispose.
class GameScheduleManager : public ScheduleManager<GameScheduleManager> {};
