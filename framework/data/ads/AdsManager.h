#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>

#include "engine/base/TypeName.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Ref.h"
#include "engine/objects/Transform.h"
#include "framework/core/helpers/SystemHelper.h"
#include "framework/core/singletons/MonoSingleton.h"
#include "framework/data/UUID.h"
#include "framework/data/ads/AdsPackage.h"
#include "framework/data/ads/AdsUnit.h"

namespace Tamlib {

// The ad manager singleton: it owns the ad units (engine components under its object, one
// per network and format) and the packages that show them in turn, and answers every show
// with a pair of results. T is the game's class deriving from it.
//
// Units and packages draw their ids from one counter: the first id after initialize is 1,
// and ids are not reused until initialize starts the counter again. Units and packages live
// until Dispose.
template <class T>
class AdsManager : public MonoSingleton<T> {
 public:
  using Callback = AdsUnit::Callback;

  bool isNoAds() const { return m_isNoAds; }

  virtual void Dispose() { Dispose(true); }
  // Starts the id counter again and stores the no-ads flag.
  virtual void initialize(bool isNoAds) {
    m_uuid.initialize();
    setNoAds(isNoAds);
  }
  virtual void setNoAds(bool isNoAds) { m_isNoAds = isNoAds; }

  // A new package of type P with the next id; returns the id.
  template <class P = AdsPackage>
  int addPackage() {
    auto package = std::make_unique<P>();
    int id = m_uuid.make();
    package->initialize(id);
    m_packages[id] = std::move(package);
    return id;
  }

  // A new unit of type U on an object of its own under the manager's object, with the next
  // id and the two ids of its network; appended to the package when there is one. Returns
  // the unit's id.
  template <class U>
  int addUnit(int packageUuid, std::string appId, std::string unitId) {
    engine::GameObject* object = engine::GameObject::create(engine::typeName<U>());
    return addUnit(placeUnder(object)->template addComponent<U>(), packageUuid, std::move(appId), std::move(unitId));
  }
  // The same with a unit that exists: its object takes U's name and moves under the
  // manager's object.
  template <class U>
  int addUnit(U* unit, int packageUuid, std::string appId, std::string unitId) {
    unit->gameObject()->setName(engine::typeName<U>());
    placeUnder(unit->gameObject());
    int id = m_uuid.make();
    unit->initialize(id, std::move(appId), std::move(unitId));
    m_units[id] = unit;
    if (AdsPackage* package = getPackage(packageUuid)) package->addUnit(id);
    return id;
  }

  AdsUnit* getUnit(int uuid) const {
    auto found = m_units.find(uuid);
    return found != m_units.end() ? found->second.get() : nullptr;
  }
  AdsPackage* getPackage(int uuid) const {
    auto found = m_packages.find(uuid);
    return found != m_packages.end() ? found->second.get() : nullptr;
  }
  // The first registered unit of that network and format that is a U.
  template <class U>
  U* getUnit(AdsUnit::eCom com, AdsUnit::eUnit unit) const {
    for (const auto& [id, registered] : m_units) {
      AdsUnit* found = registered.get();
      if (found && found->comType() == com && found->unitType() == unit) {
        if (U* typed = dynamic_cast<U*>(found)) return typed;
      }
    }
    return nullptr;
  }

  // Asks the unit to load; an unknown id does nothing.
  void request(int unitUuid) {
    if (AdsUnit* unit = getUnit(unitUuid)) unit->request();
  }

  // Shows the package's next loaded unit. Without internet: (InternetNotRechable, None);
  // an unknown package: (InvalidPackage, None); no unit could show: (Exhausted, None), each
  // unloaded unit having been asked to load. These come at once; otherwise the unit answers
  // when its ad ends. Nothing is answered without a callback.
  void show(int packageUuid, Callback callback) {
    auto answer = [&callback](eAdsShowResult showResult) {
      if (callback) callback(showResult, eAdsPlayResult::None);
    };
    if (!SystemHelper::isInternetReachable()) {
      answer(eAdsShowResult::InternetNotRechable);
      return;
    }
    AdsPackage* package = getPackage(packageUuid);
    if (!package) {
      answer(eAdsShowResult::InvalidPackage);
      return;
    }
    if (!package->show([this](int unitUuid) { return getUnit(unitUuid); }, callback)) answer(eAdsShowResult::Exhausted);
  }

  // Whether any registered unit is showing.
  bool isShowing() const {
    for (const auto& [id, unit] : m_units) {
      if (unit && unit->isShowing()) return true;
    }
    return false;
  }

 protected:
  virtual void Dispose(bool disposing) {
    if (!disposing) return;
    for (auto& [id, unit] : m_units) {
      if (unit) unit->Dispose();
    }
    m_units.clear();
    for (auto& [id, package] : m_packages) package->Dispose();
    m_packages.clear();
  }

  std::map<int, engine::Ref<AdsUnit>> m_units;
  std::map<int, std::unique_ptr<AdsPackage>> m_packages;
  UUID m_uuid;
  bool m_isNoAds = false;

 private:
  engine::GameObject* placeUnder(engine::GameObject* object) {
    object->transform()->setParent(this->transform(), false);
    object->transform()->setLocalPosition(engine::Vector3{});
    return object;
  }
};

}  // namespace Tamlib
