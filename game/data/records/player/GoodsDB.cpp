/*
 * Counts purchases per goods id and compares them with the limit in the Goods row. An entry
 * appears with the first purchase, so a missing entry means never bought.
 */
#include "game/data/records/player/GoodsDB.h"

#include "game/data/tables/GoodsTable.h"
#include "game/data/records/RecordRepair.h"
#include "game/data/records/RecordTables.h"
#include "game/data/kinds/SaturatingInt.h"

void GoodsDB::addGoods(int goodsId, int count) {
  if (GoodsData* data = findEntry(m_goodsDatas, goodsId)) {
    // Widened before adding, so 2147483647 plus 1 stays at 2147483647 instead of wrapping to a
    // negative count that would lift the limit.
    data->count = saturateToInt(std::int64_t{data->count} + count);
    return;
  }
  auto data = std::make_unique<GoodsData>();
  data->goodsId = goodsId;
  data->count = count;
  m_goodsDatas.add(goodsId, std::move(data));
}

bool GoodsDB::isLimited(int goodsId) const {
  const GoodsData* data = findEntry(m_goodsDatas, goodsId);
  if (!data) return false;
  const GoodsRow* row = recordRow<GoodsRow>(eTable::Goods, goodsId);
  // Goods bought before but without a row count as limited, as there is no limit to compare with.
  if (!row) return true;
  // With a limit of 3, a count of 2 is still open and 3 is closed.
  return data->count >= row->limit();
}

void GoodsDB::checkAndModifyData() {
  for (auto& [id, data] : m_goodsDatas) {
    RecordRepair repair("Goods", id);
    repair.knownRow("goodsId", eTable::Goods, id);
    repair.atLeastZero("count", data->count);
  }
}

void GoodsDB::initialize(std::string dbName, Tamlib::Database::SaveAction onSave,
                         Tamlib::Database::DeserializeDoneAction& onDone) {
  GameDatabase::initialize(std::move(dbName), std::move(onSave), onDone);
  dropNullEntries(m_goodsDatas, "Goods");
}

void GoodsDB::onDeserializeDone() {
  for (auto& [id, data] : m_goodsDatas) data->deserializeDone();
}
