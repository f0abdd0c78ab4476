#include "game/field/fishing/Ship.h"

void Ship::refreshStatus() {}
