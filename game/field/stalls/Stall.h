#pragma once

#include "engine/base/BigInteger.h"
#include "game/field/root/FieldObject.h"

// A market stall of the harbour: unbuilt, building, built and then activated, when it sells
// its stock to customers. So far only what the harbour root and the overlays call;
// `activated` follows initialize, activate and Dispose, and the price stays 0 until the
// stall computes it.
class Stall : public FieldObject {
 public:
  using FieldObject::Dispose;

  bool activated() const { return m_activated; }
  // The gold one full sale pays.
  const BigInteger& productPrice() const { return m_productPrice; }

  // Back to the unbuilt look.
  void initialize();
  void activate(bool playCutScene);
  // Starts (or, with `immediately`, resumes the display of) the build from the stall's record.
  void startbuild(bool immediately);
  // Recomputes the sale volume, price and time from the records and tables.
  void refreshStatus();

 protected:
  void Dispose(bool disposing) override;

 private:
  bool m_activated = false;
  BigInteger m_productPrice = 0;
};
