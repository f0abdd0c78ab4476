#pragma once

#include "game/data/kinds/eDB.h"
#include "game/data/records/GameDatabase.h"
#include "game/data/records/player/GoodsData.h"
#include "game/data/records/RecordMaps.h"

// The shop goods bought so far and how often, by Goods row id.
class GoodsDB : public GameDatabase {
 public:
  static constexpr eDB key = eDB::Goods;

  const EntryMap<int, GoodsData>& goodsData() const { return m_goodsDatas; }

  void addGoods(int goodsId, int count);
  bool tryGetGoods(int goodsId, GoodsData*& data) const {
    data = findEntry(m_goodsDatas, goodsId);
    return data != nullptr;
  }
  bool containGoods(int goodsId) const { return m_goodsDatas.contains(goodsId); }
  // Bought at least as often as the Goods row's limit; goods never bought are not limited.
  bool isLimited(int goodsId) const;

  void initialize(std::string dbName, Tamlib::Database::SaveAction onSave,
                  Tamlib::Database::DeserializeDoneAction& onDone) override;
  // Brings stored values back into range (RecordRepair).
  void checkAndModifyData() override;

  template <class Visitor>
  void describe(Visitor& v) {
    v("goodsData", m_goodsDatas);
    GameDatabase::describe(v);
  }

 protected:
  void onDeserializeDone() override;

 private:
  EntryMap<int, GoodsData> m_goodsDatas;
};
