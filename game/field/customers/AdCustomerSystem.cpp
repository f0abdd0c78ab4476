#include "game/field/customers/AdCustomerSystem.h"

void AdCustomerSystem::initialize() {}

// The ad car and its cool time are not on the field yet: there is nothing to restart.
void AdCustomerSystem::startSchedule() {}
