#pragma once

#include <functional>
#include <vector>

#include "framework/data/ads/AdsUnit.h"

namespace Tamlib {

// An ordered group of ad units shown in turn. The index of the next unit to try persists
// across shows and wraps after the last unit, so consecutive shows start at consecutive
// units.
class AdsPackage {
 public:
  using UnitLookup = std::function<AdsUnit*(int unitUuid)>;

  virtual ~AdsPackage() = default;

  int uuid() const { return m_uuid; }
  const std::vector<int>& units() const { return m_units; }

  virtual void Dispose() { Dispose(true); }
  virtual void initialize(int uuid) { m_uuid = uuid; }

  void addUnit(int unitUuid) { m_units.push_back(unitUuid); }
  // Tries each unit once at most, starting at the next index: a loaded unit is asked to
  // show, an unloaded one to load. Returns whether a unit took the show (it then answers
  // the callback); false without units, or when none could show.
  bool show(const UnitLookup& getUnit, const AdsUnit::Callback& callback);

 protected:
  virtual void Dispose(bool disposing) { (void)disposing; }

  int m_uuid = 0;
  std::vector<int> m_units;
  int m_curShowIndex = 0;
};

}  // namespace Tamlib
