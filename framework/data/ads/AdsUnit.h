#pragma once

#include <functional>
#include <string>

#include "engine/objects/MonoBehaviour.h"
#include "framework/data/ads/AdsResults.h"
#include "framework/data/ads/AdsUnitTypes.h"

namespace Tamlib {

// One ad unit of one network and format: it loads an ad, shows it, and turns the network's
// events into exactly one answer per show. The network raises its events on its own thread;
// the units only set flags there and give their answers from their per-frame step, on the
// main thread.
//
// States: idle, loading, loaded (the network's ad object says so), showing (from the show
// until its answer has been given) and closed (from the network's close to the next frame).
class AdsUnit : public engine::MonoBehaviour, public AdsUnitTypes {
 public:
  using Callback = std::function<void(eAdsShowResult, eAdsPlayResult)>;

  int uuid() const { return m_uuid; }
  const std::string& appId() const { return m_appId; }
  const std::string& unitId() const { return m_unitId; }
  bool isShowing() const { return m_isShowing; }

  virtual void Dispose() { Dispose(true); }
  virtual eCom comType() const { return eCom::None; }
  virtual eUnit unitType() const { return eUnit::None; }
  virtual void initialize(int uuid, std::string appId, std::string unitId);
  // True when the unit took the show: the callback then receives one answer later. The
  // base keeps the callback as the pending answer and marks the unit showing; it returns
  // false, as the concrete units return their own result.
  virtual bool show(Callback callback);
  virtual void hide() {}
  virtual bool isLoaded() const { return false; }
  // Starts loading an ad.
  virtual void request() {}

 protected:
  virtual void Dispose(bool disposing) { (void)disposing; }

  // Clears the showing flag; the pending answer runs it after the caller's callback.
  void showCallback() { m_isShowing = false; }
  bool hasPendingAnswer() const { return static_cast<bool>(m_callback); }
  // Gives the pending answer, if any; it is forgotten before it runs, so that no path gives
  // it twice.
  void answerPending(eAdsShowResult showResult, eAdsPlayResult playResult);

  int m_uuid = 0;
  bool m_isShowing = false;
  std::string m_appId;
  std::string m_unitId;
  Callback m_callback;
};

}  // namespace Tamlib
