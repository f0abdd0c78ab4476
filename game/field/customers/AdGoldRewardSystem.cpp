#include "game/field/customers/AdGoldRewardSystem.h"

void AdGoldRewardSystem::initialize() {}

void AdGoldRewardSystem::startSchedule(float seconds) { (void)seconds; }
