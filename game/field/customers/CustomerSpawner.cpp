#include "game/field/customers/CustomerSpawner.h"

void CustomerSpawner::setTraffic(TrafficConfig config) {
  m_trafficType = config.type;
  m_trafficConfig = config;
}
