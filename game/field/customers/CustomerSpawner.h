#pragma once

#include <span>

#include "engine/base/EnumNames.h"
#include "framework/core/singletons/DisposableBehaviour.h"

// How busy a traffic route is.
enum class eTrafficType { VeryLight = 0, Light = 1, Normal = 2, Heavy = 3, VeryHeavy = 4, Custom = 5 };
inline constexpr engine::EnumEntry<eTrafficType> eTrafficTypeNames[] = {
    {eTrafficType::VeryLight, "VeryLight"}, {eTrafficType::Light, "Light"},
    {eTrafficType::Normal, "Normal"},       {eTrafficType::Heavy, "Heavy"},
    {eTrafficType::VeryHeavy, "VeryHeavy"}, {eTrafficType::Custom, "Custom"},
};
constexpr std::span<const engine::EnumEntry<eTrafficType>> enumEntries(eTrafficType) { return eTrafficTypeNames; }

// Puts the cars of one route on the field. So far only its traffic settings, which the
// harbour root reads for the profit per minute.
class CustomerSpawner : public Tamlib::DisposableBehaviour {
 public:
  struct TrafficConfig {
    eTrafficType type = eTrafficType::VeryLight;
    int spawnLimit = 0;      // the most cars of the spawner on the field at once
    int spawnPerMinute = 0;  // cars per minute
  };

  eTrafficType trafficType() const { return m_trafficType; }
  const TrafficConfig& trafficConfig() const { return m_trafficConfig; }
  void setTraffic(TrafficConfig config);

 private:
  eTrafficType m_trafficType = eTrafficType::VeryLight;
  TrafficConfig m_trafficConfig;
};
