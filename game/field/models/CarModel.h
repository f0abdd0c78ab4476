#pragma once

#include <span>

#include "engine/base/EnumNames.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Ref.h"
#include "game/data/services/GameBasePool.h"


enum class eVehicleType { Car = 0, Truck = 1 };
inline constexpr engine::EnumEntry<eVehicleType> eVehicleTypeNames[] = {
    {eVehicleType::Car, "Car"},
    {eVehicleType::Truck, "Truck"},
};
constexpr std::span<const engine::EnumEntry<eVehicleType>> enumEntries(eVehicleType) { return eVehicleTypeNames; }

// The pooled vehicle of a customer or the ad car.
class CarModel : public GameBasePool {
 public:
  eVehicleType type() const { return m_type; }
  // The rear of the vehicle: where a following car stops.
  engine::Transform* tailPoint() const { return m_tailPoint.get(); }

  // The editor's values.
  void setType(eVehicleType type) { m_type = type; }
  void setTailPoint(engine::Transform* point) { m_tailPoint = point; }

 private:
  eVehicleType m_type = eVehicleType::Car;
  engine::Ref<engine::Transform> m_tailPoint;
};
