/*
 * Defines the gold request and reply whose describe methods give the JSON layer their fields, so a
 * request's amount comes back as a gold total.
 */
#pragma once

#include "framework/core/server/Packet.h"

namespace Tamlib::Sample {

enum class ePid { AddGold = 1, SpendGold = 2 };
// The sample's own error: not enough gold.
inline constexpr int kNotEnoughGold = 3;

class GoldC2S : public Tamlib::C2S {
 public:
  explicit GoldC2S(ePid pid = ePid::AddGold, int amount = 0) : amount(amount) { setProtocol(static_cast<int>(pid)); }
  int amount;

  engine::json::Value toJsonValue() const override { return engine::json::write(*this); }
  template <class Visitor>
  void describe(Visitor& v) {
    // The base describes its own fields first; without this call they would be missing from the
    // packet's JSON.
    C2S::describe(v);
    v("amount", amount);
  }
};

class GoldS2C : public Tamlib::S2C {
 public:
  int gold = 0;

  engine::json::Value toJsonValue() const override { return engine::json::write(*this); }
  template <class Visitor>
  void describe(Visitor& v) {
    S2C::describe(v);
    v("gold", gold);
  }
};

}  // namespace Tamlib::Sample
