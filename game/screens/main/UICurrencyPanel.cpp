#include "game/screens/main/UICurrencyPanel.h"

void UICurrencyPanel::start() {
  CurrencyCounters::listen(this, true);
  refresh();
}

void UICurrencyPanel::onDestroy() { CurrencyCounters::listen(this, false); }

void UICurrencyPanel::Dispose(bool disposing) {
  if (disposing) CurrencyCounters::listen(this, false);
  UIPanel::Dispose(disposing);
}
