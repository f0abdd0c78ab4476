#pragma once

#include "game/data/records/DatabaseData.h"

// How often one shop goods was bought.
class GoodsData : public DatabaseData {
 public:
  int goodsId = 0;
  int count = 0;

  template <class Visitor>
  void describe(Visitor& v) {
    DatabaseData::describe(v);
    v("goodsId", goodsId);
    v("count", count);
  }
};
