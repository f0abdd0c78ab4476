#pragma once

#include <string>

#include "framework/core/server/IVirtualDB.h"

namespace Tamlib::Sample {

// The sample server's one database: the player's gold and level.
class SampleUserDB : public Tamlib::IVirtualDB {
 public:
  static constexpr const char* name = "SampleUserDB";

  int gold = 0;
  int level = 0;

  std::string getName() const override { return name; }
  void initialize() override {
    gold = 100;
    level = 1;
  }
  // A database written before levels existed starts at level 1.
  void checkMembers() override {
    if (level < 1) level = 1;
  }
  engine::json::Value toJsonValue() const override { return engine::json::write(*this); }

  template <class Visitor>
  void describe(Visitor& v) {
    v("gold", gold);
    v("level", level);
  }
};

}  // namespace Tamlib::Sample
