#pragma once

#include "engine/base/DateTime.h"
#include "game/data/tables/GameTableManager.h"
#include "game/data/tables/eConfig.h"

// What the records read from the design tables, the Config table and the clock.

// The row `id` of `table`; null (logged once) when the table has no such row.
template <class Row>
const Row* recordRow(eTable table, int id) {
  return GameTableManager::instance()->template getRow<Row>(table, id);
}

int recordConfigInt(eConfig id);
float recordConfigFloat(eConfig id);

// One reading of the tamper-resistant clock, as a local date-time.
engine::DateTime recordClockNow();
