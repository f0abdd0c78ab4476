/*
 * Ties the currency counters to the panel's life: it listens before the first refresh and stops on
 * destruction or disposal, whichever comes, because the listener points at this panel. The shop
 * handler expects a valid tab value, as it casts without a check.
 */
#include "game/screens/main/UICurrencyPanel.h"

#include "engine/audio/AudioMiddleware.h"
#include "game/data/kinds/NameConstants.h"
#include "game/screens/manager/WindowHelper.h"
#include "game/screens/shop/UIShopWindowCreateData.h"

void UICurrencyPanel::start() {
  CurrencyCounters::listen(this, true);
  refresh();
}

void UICurrencyPanel::onDestroy() { CurrencyCounters::listen(this, false); }

void UICurrencyPanel::Dispose(bool disposing) {
  if (disposing) CurrencyCounters::listen(this, false);
  UIPanel::Dispose(disposing);
}

void UICurrencyPanel::onOpenShopWindow(int type) {
  UIShopWindowCreateData data;
  data.tab = static_cast<UIShopWindow::eTab>(type);
  WindowHelper::openShopWindow(data);
  engine::AudioMiddleware::playSound(eSound::Se_BtnSub);
}
