#include "game/field/camera/ViewPointSystem.h"

void ViewPointSystem::initialize() {}

void ViewPointSystem::view(int id) { (void)id; }
