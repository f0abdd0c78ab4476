/*
 * Passes config reads on to ConfigHelper and wraps the tamper-resistant clock's ticks in a
 * DateTime marked as local time.
 */
#include "game/data/records/RecordTables.h"

#include "engine/services/TamperResistantClock.h"
#include "game/data/tables/ConfigHelper.h"

int recordConfigInt(eConfig id) { return ConfigHelper::getConfigIntValue(id); }

float recordConfigFloat(eConfig id) { return ConfigHelper::getConfigFloatValue(id); }

engine::DateTime recordClockNow() {
  return engine::DateTime(engine::TamperResistantClock::nowTicks(), engine::DateTimeKind::Local);
}
