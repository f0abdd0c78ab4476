#include "game/field/customers/AdCustomerSystem.h"

void AdCustomerSystem::initialize() {}
